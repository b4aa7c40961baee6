// A database of a test's own, cloned from the template that the ctest fixture loaded,
// and dropped again when the object goes. The cluster is found through PGHOST/PGUSER;
// a test that cannot reach it fails (it is never skipped).
#pragma once

#include <string>

typedef struct pg_conn PGconn;

namespace test {

class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    const std::string &name() const { return m_name; }
    // libpq connection string for this database.
    std::string conninfo() const;
    // The same database as the fixture's buyer login (comprador_teste: only the working
    // role's membership), for tests that drive the module as a person's session does.
    std::string conninfoComprador() const;
    // Opens a new connection to this database; the caller owns it (PQfinish).
    PGconn *connect() const;

    // Runs one statement on a throwaway connection and returns the first value of
    // the first row ("" when there is none); throws on error.
    std::string scalar(const std::string &sql) const;
    void exec(const std::string &sql) const;

private:
    std::string m_name;
};

} // namespace test
