// Recognising a lost session; see ConnectionLoss.h.
#include "ConnectionLoss.h"

#include <cstring>

namespace db {

bool isConnectionLoss(PGconn *conn, const PGresult *result)
{
    if (!conn)
        return true;
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *severity = result ? PQresultErrorField(result, PG_DIAG_SEVERITY_NONLOCALIZED) : nullptr;
    const bool lost = (state && std::strncmp(state, "08", 2) == 0)
                      || (severity && (std::strcmp(severity, "FATAL") == 0 || std::strcmp(severity, "PANIC") == 0));
    if (PQstatus(conn) == CONNECTION_OK && (lost || !state)) {
        // libpq sees a closed socket only when it reads: the server's last word, or an
        // error of libpq's own (no SQLSTATE: a send that failed on the dead socket), may
        // come first. Reading now lets the connection report itself as bad.
        PQconsumeInput(conn);
    }
    return lost || PQstatus(conn) != CONNECTION_OK;
}

} // namespace db
