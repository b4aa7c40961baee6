// Transactions and what hangs on them: nested guards (the outermost commits, inner ones
// are savepoints), work queued for the real commit, no commit from inside a query
// event, error types by SQLSTATE class, query events with several listeners, and
// reconnecting after the server dropped the session.
#include "DbFixture.h"
#include "DatabaseError.h"
#include "Transaction.h"

#include <type_traits>

using namespace db;

namespace {

// Joins the ids in t_item into one string in id order, as the session passed in sees them, so one
// comparison shows which inserts and deletes took effect. An empty table gives a null from
// string_agg and so an empty string. Pass a second session to see committed rows only; the session
// that made the changes would see its own uncommitted ones too.
QString ids(Database &d)
{
    return d.scalar("select string_agg(id::text, ',' order by id) from t_item").toString();
}

} // namespace

TEST_F(DbTest, OnlyTheOutermostGuardCommitsAndInnerOnesAreSavepoints)
{
    Database other;
    other.setParams(db.params());
    other.open();
    // Declared before the guards because the queued lambdas hold it by reference and run as late
    // as the outer commit.
    QStringList done;
    {
        Transaction outer(db);
        EXPECT_TRUE(outer.ownsTransaction());
        db.exec("insert into t_item (id, nome) values (7, 'Sete')");
        {
            // Opened while outer is active, so it raises the depth to 2 without owning the
            // transaction. Its commit keeps row 8 within the outer transaction only.
            Transaction inner(db);
            EXPECT_FALSE(inner.ownsTransaction());
            EXPECT_EQ(db.transactionDepth(), 2);
            db.exec("insert into t_item (id, nome) values (8, 'Oito')");
            inner.afterCommit([&] { done << "inner"; });
            inner.commit();
        }
        EXPECT_TRUE(done.isEmpty()) << "queued work waits for the real commit";
        {
            // Never committed, so leaving the block undoes row 9. That is why 9 is absent from the
            // final list and "failed" never reaches done.
            Transaction failed(db);
            db.exec("insert into t_item (id, nome) values (9, 'Nove')");
            failed.afterCommit([&] { done << "failed"; });
        } // back to its savepoint, its queued work dropped
        {
            // a failed statement inside a level leaves the outer transaction usable
            Transaction broken(db);
            // Id 1 already exists, so the insert breaks the primary key. PostgreSQL then refuses
            // further statements until a rollback; the guard's return to its savepoint provides
            // it, and the insert of row 10 below depends on that.
            EXPECT_THROW(db.exec("insert into t_item (id, nome) values (1, 'De novo')"), IntegrityError);
        }
        db.exec("insert into t_item (id, nome) values (10, 'Dez')");
        // Read from the other session before the outer commit: rows 7, 8 and 10 exist by now, but
        // only the three starting rows may be visible there.
        EXPECT_EQ(ids(other), "1,2,3");
        outer.commit();
    }
    EXPECT_EQ(done, QStringList{"inner"});
    EXPECT_EQ(ids(other), "1,2,3,7,8,10");
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.transactionDepth(), 0);

    // The outer level rolling back takes the committed inner level and its work along.
    {
        Transaction outer(db);
        // Declared after outer and so destroyed first. Only inner commits here; outer leaves the
        // block without a commit, which brings row 7 back and discards the queued "lost".
        Transaction inner(db);
        db.exec("delete from t_item where id = 7");
        inner.afterCommit([&] { done << "lost"; });
        inner.commit();
    }
    EXPECT_EQ(done, QStringList{"inner"});
    EXPECT_EQ(ids(other), "1,2,3,7,8,10");

    // Outside any transaction queued work runs at once.
    db.afterCommit([&] { done << "now"; });
    EXPECT_EQ(done, (QStringList{"inner", "now"}));
}

TEST_F(DbTest, ACommitFromInsideAQueryEventIsAUsageError)
{
    static_assert(std::is_base_of_v<std::logic_error, UsageError>);
    Query q(db);
    q.setSqlText("select id, nome from t_item order by id");
    q.setCachedUpdates(true);
    bool committed = false;
    // The flag is set after the commit call, so it stays false only if the commit throws instead
    // of returning.
    q.afterPost += [&](Query &) {
        db.commit();
        committed = true;
    };
    q.beforeDelete += [&](Query &) {
        Transaction own(db); // begins one, since none is open...
        own.commit();        // ...but the event may not end it
    };
    q.open();
    // Gives the afterPost listener an open transaction to try to end. After the refusal it must
    // still be open, so the rollback below is left to this guard.
    Transaction save(db);
    q.edit();
    q.field("nome").setValue("Parafuso M6");
    EXPECT_THROW(q.post(), UsageError);
    EXPECT_FALSE(committed);
    EXPECT_TRUE(db.inTransaction());
    // Has to come before the remove: with no transaction open, the guard inside beforeDelete
    // becomes the outermost one, which is the second case under test.
    save.rollback();
    EXPECT_THROW(q.remove(), UsageError);
    EXPECT_FALSE(db.inTransaction()) << "the event's own guard rolled back";
    // Outside events the same commit is fine.
    db.startTransaction();
    db.commit();
}

TEST_F(DbTest, ErrorsTakeTheTypeOfTheirSqlStateClass)
{
    enum Kind { Plain, Integrity, Retryable };
    struct Case {
        const char *sql;
        const char *state;
        Kind kind;
    };
    // Duplicate key (23505) and missing nome (23502) share class 23 and must arrive as
    // IntegrityError; 40001 and 40P01 share class 40 and must arrive as RetryableError; division
    // by zero belongs to neither. The do blocks raise on each run, so running a lost statement
    // once more cannot hide the error.
    for (const Case &c : {Case{"insert into t_item (id, nome) values (1, 'x')", "23505", Integrity},
                          Case{"insert into t_item (id) values (50)", "23502", Integrity},
                          Case{"do $$ begin raise exception 'perdeu' using errcode = '40001'; end $$", "40001", Retryable},
                          Case{"do $$ begin raise exception 'impasse' using errcode = '40P01'; end $$", "40P01", Retryable},
                          Case{"select 1 / 0", "22012", Plain}}) {
        try {
            db.exec(c.sql);
            // Without this a statement that raised nothing would pass unnoticed, since the checks
            // are all in the handler.
            ADD_FAILURE() << c.sql;
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.sqlState(), c.state) << c.sql;
            // Compares the cast's success with the expected kind, so a wrong extra type fails just
            // as a missing one does.
            EXPECT_EQ(dynamic_cast<const IntegrityError *>(&e) != nullptr, c.kind == Integrity) << c.sql;
            EXPECT_EQ(dynamic_cast<const RetryableError *>(&e) != nullptr, c.kind == Retryable) << c.sql;
            EXPECT_EQ(dynamic_cast<const ConnectionLostError *>(&e), nullptr) << c.sql;
        }
    }
    // Built from a statement text with no server error behind it, hence the empty SQLSTATE.
    const ConflictError conflict("update t_item set nome = 'x'");
    EXPECT_TRUE(conflict.sqlState().isEmpty());
    EXPECT_TRUE(conflict.message().contains("alterado ou excluído por outro usuário"));
}

TEST_F(DbTest, EveryListenerOfAnEventRunsInTheOrderAdded)
{
    Query q(db);
    q.setSqlText("select id, nome from t_item order by id");
    q.setCachedUpdates(true);
    QStringList log;
    q.afterPost += [&](Query &) { log << "base"; };
    // The number returned by add is kept because remove needs it to take out this one listener and
    // leave "base" in place.
    const int derived = q.afterPost.add([&](Query &) { log << "derived"; });
    q.open();
    q.edit();
    q.field("nome").setValue("Parafuso M6");
    q.post();
    EXPECT_EQ(log, (QStringList{"base", "derived"}));
    q.afterPost.remove(derived);
    q.edit();
    q.field("nome").setValue("Parafuso M8");
    q.post();
    EXPECT_EQ(log, (QStringList{"base", "derived", "base"}));
}

TEST_F(DbTest, AfterTheServerDroppedTheSessionReconnectingRepeatsTheSetUpAndASaveCanBeRetried)
{
    // A session of its own, because it gets killed; db stays alive to do the killing and to check
    // the result.
    Database own;
    own.setParams(db.params());
    int setUps = 0;
    // The application name belongs to the server session and dies with it, so it shows whether the
    // set-up ran again. Assigned before open so that the first connection counts as well.
    own.afterConnect = [&](Database &d) {
        ++setUps;
        d.exec("set application_name = 'compras_reconexao'");
    };
    own.open();
    UpdateSql upd("insert into t_item (id, nome) values (:ID, :NOME)",
                  "update t_item set nome = :NOME where id = :OLD_ID", "delete from t_item where id = :OLD_ID");
    Query q(own);
    q.setSqlText("select id, nome from t_item order by id");
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    q.edit();
    q.field("nome").setValue("Parafuso salvo depois");
    q.post();
    PGconn *handle = own.handle();

    const QVariant pid = own.scalar("select pg_backend_pid()");
    // The second argument makes the server wait up to 5000 ms for the backend to end. The result
    // is true only if it ended in time, so the next statement on own is sure to meet a dead
    // session.
    ASSERT_TRUE(db.scalar("select pg_terminate_backend(cast(:pid as integer), 5000)", {pid}).toBool());
    // The whole save sits in one block because the test does not fix which of its steps notices
    // the loss.
    EXPECT_THROW(
        {
            Transaction save(own);
            q.applyUpdates();
            save.commit();
        },
        ConnectionLostError);
    EXPECT_TRUE(own.connectionLost());
    EXPECT_TRUE(q.updatesPending()) << "the unsaved change waits for the retry";
    EXPECT_EQ(q.field("nome").asString(), "Parafuso salvo depois");

    own.reconnect();
    EXPECT_FALSE(own.connectionLost());
    EXPECT_EQ(own.handle(), handle) << "an adopted handle stays the host's";
    // One run for open and one for reconnect.
    EXPECT_EQ(setUps, 2);
    EXPECT_EQ(own.scalar("select current_setting('application_name')").toString(), "compras_reconexao");
    {
        Transaction save(own);
        q.applyUpdates();
        // Called before the commit, inside the transaction. The check after the block expects the
        // change to be no longer pending once the commit has gone through.
        q.commitUpdatesAfterCommit();
        save.commit();
    }
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(db.scalar("select nome from t_item where id = 1").toString(), "Parafuso salvo depois");
}
