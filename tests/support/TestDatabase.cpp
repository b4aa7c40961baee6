/*
 * Clones a template into a database with a fresh name on construction and drops it on destruction.
 * Statements run on short-lived connections from open(), which throws unless the connection
 * succeeds, and run() turns the result into one text value or an exception. Creating and dropping
 * go through the postgres database, because PostgreSQL cannot drop the database a session is
 * connected to.
 */
#include "TestDatabase.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace test {
namespace {

std::string env(const char *name, const char *fallback)
{
    // A variable set to the empty string counts as unset.
    const char *v = std::getenv(name);
    return v && *v ? v : fallback;
}

struct ConnDeleter { void operator()(PGconn *c) const { PQfinish(c); } };
using ConnPtr = std::unique_ptr<PGconn, ConnDeleter>;

ConnPtr open(const std::string &conninfo)
{
    // Owned before the status check, since libpq wants PQfinish even for a failed connection.
    ConnPtr c(PQconnectdb(conninfo.c_str()));
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error("test database unreachable (" + conninfo + "): "
                                 + PQerrorMessage(c.get()));
    return c;
}

std::string run(PGconn *c, const std::string &sql)
{
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c, sql.c_str()), &PQclear);
    auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(sql + ": " + PQresultErrorMessage(r.get()));
    // A NULL value comes out as "" too, because PQgetvalue gives an empty string for it.
    if (st == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 && PQnfields(r.get()) > 0)
        return PQgetvalue(r.get(), 0, 0);
    return {};
}

std::string quoteIdent(const std::string &s) { return "\"" + s + "\""; }

} // namespace

TestDatabase::TestDatabase()
{
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, the counter the objects within one.
    m_name = "t_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    auto admin = open("dbname=postgres");
    run(admin.get(), "CREATE DATABASE " + quoteIdent(m_name) + " TEMPLATE "
                         + quoteIdent(env("COMPRAS_TEST_TEMPLATE", "compras_template")));
}

TestDatabase::~TestDatabase()
{
    try {
        auto admin = open("dbname=postgres");
        // FORCE ends sessions that are still connected; they would otherwise make the drop fail.
        run(admin.get(), "DROP DATABASE IF EXISTS " + quoteIdent(m_name) + " WITH (FORCE)");
    } catch (...) {
        // the cluster is removed at the end of the run anyway
    }
}

std::string TestDatabase::conninfo() const { return "dbname=" + m_name; }

std::string TestDatabase::conninfoComprador() const { return conninfo() + " user=comprador_teste"; }

PGconn *TestDatabase::connect() const { return open(conninfo()).release(); }

std::string TestDatabase::scalar(const std::string &sql) const
{
    auto c = open(conninfo());
    return run(c.get(), sql);
}

void TestDatabase::exec(const std::string &sql) const { scalar(sql); }

} // namespace test
