// Rewriting of SQL text: replacing text without rescanning what was inserted, and
// switching the named optional blocks of a query on and off. Pure except for the
// overload that rewrites a query.
//
// A block is written inactive as
//     /*NOME(R) ... NOME(R)*/          (one comment; parameters written "::nome")
// and active as
//     /*NOME(I)*/ ... /*NOME(F)*/      (live SQL; parameters written ":nome")
// Switching a block turns the colons of its parameters as well, so a PostgreSQL cast
// inside an inactive block must be written with four colons ("x::::int") to come out
// as "x::int" once active.
#pragma once

#include <QString>
#include <QStringList>

namespace db { class Query; }

// Every occurrence of `procurado` replaced by `substituto`, left to right, never
// searching the text already inserted; case-sensitive; an empty `procurado` changes
// nothing.
QString SubstituiTexto(const QString &texto, const QString &procurado, const QString &substituto);

// The text with every block of each name switched to active (`ativa`) or inactive.
// A block already in that state is left as it is.
QString AtivaBlocoSQL(const QString &sql, const QStringList &blocos, bool ativa);

// Rewrites the query's SQL text; its parameter list follows the new text.
void AtivaBlocoSQL(db::Query &query, const QStringList &blocos, bool ativa);
