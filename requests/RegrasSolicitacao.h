// The rules a purchase request must satisfy: the block state of a material, the
// warehouse check shared by several fields, the classification of an account, and the
// whole chain of checks and defaults that runs each time a request row is stored. A
// refusal tells the person why (through the Dialogs service) and stops silently, so the
// store is cancelled and the screen stays on the row with what was typed.
#pragma once

#include "Dialogs.h"

#include <QString>
#include <QVariant>

class QWidget;
namespace db { class Query; }

namespace solicitacoes {

// Shows the message and stops the current action silently.
[[noreturn]] void Recusa(ui::MessageKind tipo, const QString &texto, QWidget *parent = nullptr);

// A number as the messages write it: its shortest decimal form ("0" for empty).
QString NumeroCurto(const QVariant &v);
// A code column's value as a number, 0 when empty or not a number.
double Codigo(const QVariant &v);
// Whether a code column holds a code (not empty and not 0).
bool TemCodigo(const QVariant &v);

// True when the newest entry of the material's block history is a block.
bool Material_Bloqueado(double codigo_material);

// The warehouse must be one of the company's active warehouses holding a stock row of
// the material (material 0: any), and that stock row must be active.
void ValidaAlmoxarifado(double codigo_material, double codigo_empresa, double codigo_almoxarifado,
                        QWidget *parent = nullptr);

// An account number's classification for a company (Q_ContaContabil).
struct ClassificacaoConta {
    bool encontrada = false;
    int possuiCentroCusto = 0;   // 1: the account demands a cost object
    int possuiObjetoCusto = 0;   // how many cost objects the account allows
    QVariant objetoCusto;        // the one allowed, when exactly one is
    QString descricao;           // its description
    QVariant codigoContaContabil;
};
ClassificacaoConta LeClassificacaoConta(const QVariant &conta, const QVariant &codigo_empresa);

// What the store checks need to know of the screen that stores the row.
struct ContextoGravacao {
    bool planoContasUnificado = false;
    bool usaBaixa = false;           // write-offs in use
    bool classificacaoVisivel = true; // the "Classificação Consumo" box is shown
    bool pendencias = false;         // pending requests or orders of the material
    QWidget *parent = nullptr;
};

// The store checks, in order; defaults are written into the row as they are decided
// and stay there when a later check refuses.
void VerificaGravacao(db::Query &q, const ContextoGravacao &c);

// Copies the stored approval of an existing request into the row.
void AtualizaAprovacao(db::Query &q);

} // namespace solicitacoes
