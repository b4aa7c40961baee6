// The SQL the filter dialogs write: the pieces the operator buttons append to a
// condition, the combined condition, the sort clause and the wrapped statement of the
// condition editor, and the criteria lines and marker editing of the criteria table.
// Pure: text and choices in, text out.
#pragma once

#include "LiteralSql.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace filtrosql {

// --- condition editor --------------------------------------------------------------------

// " "col" = literal" (the operator as given).
QString comparacao(const QString &coluna, const QString &operador, const QString &literal);
// The trimmed value with its % signs: 1 starts with, 2 contains, 3 ends with.
QString padraoLike(int opcao, const QString &valor);
// " col like 'pattern'"; a column that is not text is compared in its text form.
QString expressaoLike(const QString &coluna, db::DataType tipo, int opcao, const QString &valor);
// " "col" BETWEEN a AND b".
QString periodo(const QString &coluna, const QString &literal1, const QString &literal2);

// The condition of the criteria text and the caller's extra condition, each trimmed and
// each inside parentheses of its own lines, so a line comment in one cannot reach what
// follows; empty when there is neither.
QString condicao(const QString &criterio, const QString &extra);

// One entry of the sort list.
struct ItemOrdem {
    QString campo;
    bool desc = false;
    bool operator==(const ItemOrdem &) const = default;
};
// Reads a comma-separated sort list: names bare or in double quotes, each optionally
// followed by "desc" (any case).
QList<ItemOrdem> leOrdem(const QString &lista);
// The sort list as comma-separated text that leOrdem reads back: quoted names, " desc".
QString escreveOrdem(const QList<ItemOrdem> &itens);
// An entry as the sort list shows it: the name, followed by " desc" when descending.
QString textoItem(const ItemOrdem &item);
ItemOrdem leItem(const QString &texto);
// "/* Clausula ORDER BY */" and " order by" with the quoted names; empty for no items.
QString clausulaOrdem(const QList<ItemOrdem> &itens);

// The filtered statement: the base as a sub-select, the condition, the sort.
QString comandoFiltro(const QString &base, const QString &cond, const QString &ordem);
// The same statement made to return no rows, to check it before use.
QString comandoTeste(const QString &base, const QString &cond, const QString &ordem);

// --- criteria table ----------------------------------------------------------------------

struct Criterio {
    QString conector; // "E" or "OU"
    QString campo;
    QString operador; // IGUAL, DIFERENTE, MAIOR, ... NULO
    QString valor1;
    QString valor2;
};

// The operator words, in the order the table lists them, and their SQL.
const QStringList &operadores();
QString operadorSql(const QString &operador); // empty for an unknown word

using sqllit::Coluna;
// The column of a criterion by name, in any letter case; none when unknown.
using BuscaColuna = std::function<std::optional<Coluna>(const QString &)>;

struct LinhasCriterios {
    enum class Erro { Nenhum, DataInvalida, CriterioInvalido };
    QStringList linhas; // "WHERE " first, then one line per criterion; empty for no rows
    Erro erro = Erro::Nenhum;
};
LinhasCriterios linhasCriterios(const QList<Criterio> &criterios, const BuscaColuna &coluna,
                                const db::FormatSettings &fs = db::FormatSettings::current());

// The query's lines cut at its markers: what comes before the WHERE marker (the marker
// line gone) and, kept apart, the ORDER BY marker line and what follows it. A marker on
// line 0 counts as none.
struct Corte {
    QStringList antes;
    QStringList ordem;
};
Corte corta(const QStringList &sql);
// The filtered lines: the cut query, the WHERE marker and the criteria lines, then the
// kept sort lines.
QStringList sqlCriterios(const Corte &corte, const QStringList &criterios);
// The lines of the test: the cut query with the criteria behind a condition that is
// never true (and no sort).
QStringList sqlTesteCriterios(const Corte &corte, const QStringList &criterios);

} // namespace filtrosql
