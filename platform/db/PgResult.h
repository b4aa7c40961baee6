// Ownership of libpq results: a PGresult lives in a smart pointer that calls PQclear.
#pragma once

#include <libpq-fe.h>
#include <memory>

namespace db {

struct PgResultDeleter {
    void operator()(PGresult *r) const { PQclear(r); }
};
using PgResultPtr = std::unique_ptr<PGresult, PgResultDeleter>;
// Several owners (a query's rows and the copies of its fields) may share one result.
using SharedPgResult = std::shared_ptr<PGresult>;

inline SharedPgResult share(PgResultPtr r) { return SharedPgResult(r.release(), PgResultDeleter{}); }

} // namespace db
