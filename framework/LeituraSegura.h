// Opening a query whose text holds what a person typed (a filter condition) so that it
// can only read: the statement runs in a read-only transaction of its own, or behind a
// read-only savepoint when the screen already has a transaction open; either way
// nothing it tried to write survives, and an attempt fails with the server's error.
// Also the names of a query's columns exactly as the server spells them.
#pragma once

#include "LiteralSql.h"

#include <QList>

namespace db {
class Database;
class Query;
} // namespace db

// Opens the query (closed first) read-only, and keeps it read-only for every later
// opening; throws what the server said.
void AbreSomenteLeitura(db::Query &query);

// The query's columns with the server's own spelling (the query itself reports them
// in capitals), without reading its rows; the query's parameter values are bound.
QList<sqllit::Coluna> ColunasServidor(db::Query &query);
