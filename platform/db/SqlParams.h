// Finds the named parameters (":name") of an SQL text and rewrites them into libpq's
// positional form ($1, $2, ...). Pure: no database.
//
// Not parameters: anything inside string literals ('...', E'...', $tag$...$tag$),
// quoted identifiers and comments (-- and nested /* */), and the cast operator "::".
// Names are letters, digits and underscores (":1" is a parameter named "1") and are
// matched without regard to case: ":Empresa" and ":EMPRESA" are one parameter.
// Identifiers and dollar-quote tags are read as PostgreSQL's lexer reads them: any
// character outside ASCII counts as a letter, and a "$" inside an identifier
// ("valor$a$") is part of it, never the start of a quote.
#pragma once

#include <QString>
#include <QStringList>

namespace db {

struct ParsedSql {
    QString text;      // the statement with $n in place of each :name
    QStringList names; // distinct parameter names, in order of first appearance ($1 first)
};

ParsedSql parseNamedParams(const QString &sql);

} // namespace db
