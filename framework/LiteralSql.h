// How a value a person typed is written inside SQL text: text as a quoted literal,
// dates through TO_DATE, numbers checked and written with a decimal point, names as
// quoted identifiers. Pure: no database.
#pragma once

#include "Format.h"
#include "Value.h"

#include <QString>
#include <optional>

namespace sqllit {

// A column of a query as the server knows it: its exact name and its type.
struct Coluna {
    QString nome;
    db::DataType tipo = db::DataType::Unknown;
};

// The kinds of column the filter and the searches tell apart.
enum class TipoCampo { Texto, Data, Numero, Outro };
TipoCampo tipoCampo(db::DataType t);

// A text literal: apostrophes doubled; a text holding backslashes is written as an
// escape string with them doubled too, so it reads the same whatever the server's
// standard_conforming_strings says. NUL characters, which no text column can hold,
// are dropped.
QString literalTexto(const QString &valor);

// A name between double quotes, inner double quotes doubled; the name is kept exactly.
QString identificador(const QString &nome);

// A date typed in the short date format, as TO_DATE('dd/mm/yyyy', 'DD/MM/YYYY'); none
// when the text is not a date.
std::optional<QString> literalData(const QString &valor,
                                   const db::FormatSettings &fs = db::FormatSettings::current());

// A number typed in the current conventions, written with a decimal point and no
// grouping; none when the text is not a number.
std::optional<QString> literalNumero(const QString &valor,
                                     const db::FormatSettings &fs = db::FormatSettings::current());

// The literal of a value for a column of a kind: text, date or number as above; any
// other kind (booleans, unknown types) as a text literal, which the server reads in the
// column's own type.
struct Literal {
    enum class Erro { Nenhum, DataInvalida, NumeroInvalido };
    QString sql;
    Erro erro = Erro::Nenhum;
    bool ok() const { return erro == Erro::Nenhum; }
};
Literal literal(TipoCampo tipo, const QString &valor,
                const db::FormatSettings &fs = db::FormatSettings::current());

// A column as text, for LIKE patterns: text columns as they are, dates in the short
// date format, anything else cast to text.
QString colunaComoTexto(const QString &nome, db::DataType tipo);

} // namespace sqllit
