// Whether a failed statement means that the session is gone: the one rule by which the
// module's database layer offers to reconnect and the services open their connection
// again and repeat a call. Kept apart from the rules for retrying a transaction (a
// serialization failure or deadlock keeps the session).
//
// Besides a connection libpq already reports as bad, a server that stops or restarts
// ends each session with a FATAL message (57P01 for a shutdown, 57P02 after another
// process crashed) that may reach the client before libpq has seen the connection close;
// the first statement after an immediate restart fails with it while the connection
// still looks open. Class 08 is the connection's own trouble. And a send that failed on
// the closed socket is an error of libpq's own (no SQLSTATE) while the connection still
// reports itself as open.
#pragma once

#include <libpq-fe.h>

namespace db {

// `result`: the failed statement's result, or null when sending it failed.
bool isConnectionLoss(PGconn *conn, const PGresult *result);

} // namespace db
