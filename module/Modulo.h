// The module's global objects and what its entry points do: the start block, DBSync
// with the connection parameters of the host, the opening of the purchase screen with
// its clock check, and the release of everything before the library is unloaded.
#pragma once

#include <QString>
#include <libpq-fe.h>

class QWidget;
class TDataModule_Library;
class TF_Erro;

// Global objects, created by the start block in the order of this list and destroyed by
// LibExit in the same order, the data module last: the global search dialogs
// (F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report,
// declared with their classes in the framework), then F_Erro, then the data module.
extern TF_Erro *F_Erro;
extern TDataModule_Library *DataModule_Library;
// The purchase-process list most recently opened (null while there is none).
extern QWidget *F_CotacaoCompra;

namespace modulo {

// Creates the global objects and sets the short date format. Needs the host's
// QApplication; without one it does nothing and DBSync tries again.
void BlocoInicial();
bool iniciado();

void DBSync(PGconn *conexao);
// The host's "*BDE*" rows as NAME=VALUE lines (the marker removed), in n_value order;
// the rows are deleted.
QString CarregaParametrosConexao();

void Ex_F_CotacaoCompra(bool modal);
void ExibeCotacaoCompra(QWidget *form, bool modal);

void LibExit();

} // namespace modulo
