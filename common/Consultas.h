// Short-lived queries on the shared database and the small look-ups every screen uses:
// configuration values, single values of a table, active entities, sequence numbers.
//
// Table, column, sequence names and extra conditions are spliced into SQL text and must
// come from the calling code, never from what a person typed; values always travel as
// bound parameters.
#pragma once

#include "Query.h"

#include <QString>
#include <QVariant>
#include <memory>

// The alias every query of the module names its database by (any letter case).
// A constant (not a QString object) so that it is usable while the library's static
// objects are still being built.
inline constexpr QLatin1StringView AliasBancoPrincipal{"Data_Base"};

// A closed query on the shared database, owned by the caller.
std::unique_ptr<db::Query> NovaQuery(const QString &sql = {});

// A new open query on the shared database running `sql`; the caller owns it.
std::unique_ptr<db::Query> AbreQuery(const QString &sql);

// The column of the configuration row; null when the table has no row.
QVariant ValorConfiguracao(const QString &coluna);

// The first column of the first row of `tabela` whose `colunaChave` equals `chave`
// (and that meets `condicao` when given); null when none does.
QVariant BuscaValor(const QString &tabela, const QString &coluna, const QString &colunaChave,
                    const QString &condicao, const QVariant &chave);

// ATIVA of an entity; 0 when the entity does not exist.
int EntidadeAtiva(double idEntidade);

// The next value of a sequence. Any failure is reported as "Sequence <name> não existe!".
double ProximaSequencia(const QString &sequencia);
