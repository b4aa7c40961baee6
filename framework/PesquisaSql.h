// The SQL the search dialogs write: the word pattern bound by the simple search, the
// caller's statement wrapped with its markers, the condition of a word search with its
// letter case and operator, and the title-click sorts. Pure: text and choices in, text
// out.
#pragma once

#include "Value.h"

#include <QString>
#include <QStringList>

namespace pesquisasql {

// Modes of the simple search's word: contains, starts with, ends with.
enum class Modo { Conteudo, Iniciado, Finalizado };
// The value bound to :WordSearch: the word trimmed and in capitals, with its % signs.
QString padraoPalavra(const QString &palavra, Modo modo);

enum class Caixa { Maiusculas, Minusculas, Identico };
enum class Operador { Contendo, Iniciado, Finalizado, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };

// "SELECT * FROM (", the caller's statement, ") X", the WHERE and ORDER BY markers, and
// "ORDER BY <campo>" when a sort field is given.
QStringList sqlInicial(const QString &sql, const QString &campoOrdem = {});

// The condition of a word search on a column (as the server names it, of a type): the
// column in its case, the operator and the word as a quoted literal. Words compared
// with a number or a date column as such when they read as one, else with the column's
// text form.
QString predicado(const QString &coluna, db::DataType tipo, Caixa caixa, Operador op, const QString &palavra);

// The lines with the previous search removed and this one in its place, just after the
// WHERE marker.
QStringList aplicaPesquisa(const QStringList &sql, const QString &condicao);

// Title click: the last ORDER BY marker line and what follows go, the marker and
// "ORDER BY <campo>" close the text.
QStringList ordenaTitulo(const QStringList &sql, const QString &campo);

// The simple search's own title click, on its one-piece text: the text split at its
// first "where" and first "order by", rebuilt with the condition and a sort on the
// field, ascending, or descending when the text is already sorted ascending by it.
QString ordenaPesquisa(const QString &sql, const QString &campo);

} // namespace pesquisasql
