// Recognising a lost session; see ConnectionLoss.h.
#include "ConnectionLoss.h"

#include <cstring>

namespace db {

bool isConnectionLoss(PGconn *conn, const PGresult *result)
{
    if (!conn || PQstatus(conn) != CONNECTION_OK)
        return true;
    if (!result)
        return false;
    const char *state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char *severity = PQresultErrorField(result, PG_DIAG_SEVERITY_NONLOCALIZED);
    const bool lost = (state && std::strncmp(state, "08", 2) == 0)
                      || (severity && (std::strcmp(severity, "FATAL") == 0 || std::strcmp(severity, "PANIC") == 0));
    if (lost) {
        // The server closes the socket right after its last word: let libpq see it, so
        // that the connection reports itself as bad from now on.
        PQconsumeInput(conn);
    }
    return lost;
}

} // namespace db
