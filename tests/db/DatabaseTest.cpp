// Connections: adopting a host's handle, opening one's own with its after-connect hook,
// parameters, transactions, and what a second session sees.
#include "DbFixture.h"
#include "DatabaseError.h"
#include "Transaction.h"

#include <libpq-fe.h>

using namespace db;

// The test owns the handle throughout: the Database only borrows it. It is attached twice, so both
// ways of letting go are covered, an explicit detach and destruction while still attached.
TEST_F(DbTest, AnAdoptedConnectionStaysOpenAfterDetachAndRunsNoHook)
{
    PGconn *host = tdb.connect();
    int hookRuns = 0;
    {
        Database adopted;
        // Set before attach, so an attach that ran the hook would be counted.
        adopted.afterConnect = [&](Database &) { ++hookRuns; };
        adopted.attach(host);
        EXPECT_TRUE(adopted.connected());
        EXPECT_FALSE(adopted.ownsConnection());
        EXPECT_EQ(adopted.scalar("select 40 + 2").toInt(), 42);
        adopted.detach();
        EXPECT_FALSE(adopted.connected());
        adopted.attach(host);
    } // destroyed while attached: still not closed
    EXPECT_EQ(hookRuns, 0);
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    // PQstatus only reads what libpq holds locally; running a statement shows that the server
    // session still answers.
    PGresult *r = PQexec(host, "select 1");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    PQfinish(host);
}

TEST_F(DbTest, OwnConnectionsRunTheHookAndAFailingHookLeavesNoConnection)
{
    Database own;
    own.setParams({"DATABASE NAME=" + QString::fromStdString(tdb.name()), "ROWSET SIZE=20"});
    QStringList ran;
    own.afterConnect = [&](Database &d) {
        ran << "hook";
        d.exec("set application_name = 'compras'");
    };
    own.open();
    EXPECT_EQ(ran, QStringList{"hook"});
    EXPECT_EQ(own.scalar("select current_setting('application_name')").toString(), "compras");
    EXPECT_THROW(own.setParams({}), UsageError); // only while detached
    // The refused setParams left the earlier list in place, and a parameter name is found in any
    // case.
    EXPECT_EQ(own.param("rowset size"), "20");

    // The connection from the first open is still up here, so this open has to run the hook again.
    // Its failure leaves the object detached, which is what allows the setParams below.
    own.afterConnect = [](Database &d) { d.exec("select * from tabela_que_nao_existe"); };
    EXPECT_THROW(own.open(), DatabaseError);
    EXPECT_FALSE(own.connected());
    own.setParams({"dbname=banco_que_nao_existe"});
    try {
        own.open();
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), "08001");
    }
}

TEST_F(DbTest, OtherSessionsSeeRowsOnlyAfterCommit)
{
    // A second session with the same parameters, in the same test database but outside db's
    // transactions. The fixture's three rows are its starting count.
    Database other;
    other.setParams(db.params());
    other.open();
    auto count = [&] { return other.scalar("select count(*) from t_item").toInt(); };

    db.startTransaction();
    EXPECT_TRUE(db.inTransaction());
    db.exec("insert into t_item (id, nome) values (7, 'Sete')");
    EXPECT_EQ(count(), 3);
    db.commit();
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(), 4);

    // autocommit outside a transaction
    db.exec("insert into t_item (id, nome) values (8, 'Oito')");
    EXPECT_EQ(count(), 5);

    // a guard that is not committed rolls back; an open transaction is left to its owner
    {
        // No transaction is open, so the guard starts one and owns it. Leaving the scope without a
        // commit undoes the delete, and all five rows remain.
        Transaction tx(db);
        EXPECT_TRUE(tx.ownsTransaction());
        db.exec("delete from t_item");
    }
    EXPECT_EQ(count(), 5);
    db.startTransaction();
    {
        // Here one is already open, so the guard only joins it. Its commit ends nothing: the other
        // session still counts 5 until db.commit(), then 4.
        Transaction inner(db);
        EXPECT_FALSE(inner.ownsTransaction());
        db.exec("delete from t_item where id = 8");
        inner.commit();
    }
    EXPECT_TRUE(db.inTransaction());
    EXPECT_EQ(count(), 5);
    db.commit();
    EXPECT_EQ(count(), 4);
    EXPECT_THROW(db.commit(), UsageError);
}
