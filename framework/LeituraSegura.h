// Opening a query whose text holds what a person typed (a filter condition) so that it
// can only read: the statement runs through the database layer's read-only run (its own
// read-only transaction, or a read-only savepoint inside the screen's, with a time limit,
// the session's role kept and advisory locks given back), after a check of its text for
// calls of functions that would change the session's role or settings or run SQL text of
// their own. Also the names of a query's columns exactly as the server spells them.
#pragma once

#include "LiteralSql.h"

#include <QList>

namespace db {
class Database;
class Query;
} // namespace db

// Opens the query (closed first) read-only, and keeps it read-only for every later
// opening; throws what the server said, or a DatabaseError (42501) naming a function
// the text may not call.
void AbreSomenteLeitura(db::Query &query);

// The query's columns with the server's own spelling (the query itself reports them
// in capitals), without reading its rows; the query's parameter values are bound.
QList<sqllit::Coluna> ColunasServidor(db::Query &query);

// The server's spelling of the query's column `campo` (a name as the query reports it),
// for SQL text that names it in double quotes; the name in lower case (how the server
// folds a bare name) when the query has no such column.
QString NomeServidor(db::Query &query, const QString &campo);

// Throws the DatabaseError (42501) of AbreSomenteLeitura when the text calls a function
// no read of typed text may call.
void VerificaChamadas(const QString &sql);
