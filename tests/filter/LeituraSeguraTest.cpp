// Opening a statement that holds a typed condition: it may read, never write, as one
// statement, within a time limit, in the working role, giving back the advisory locks it
// took; the screen's own transaction survives a refused attempt.
#include "FiltroFixture.h"
#include "DatabaseError.h"
#include "LeituraSegura.h"

#include <QElapsedTimer>

class LeituraSeguraTest : public FiltroTest {};

TEST_F(LeituraSeguraTest, ReadsButNeverWritesOutsideATransaction)
{
    db::Query q(db);
    q.setSqlText("select * from t_cli where id = :id");
    q.param("id").setAsInteger(2);
    AbreSomenteLeitura(q);
    EXPECT_EQ(nomes(q), QStringList{"AÇÃO Comercial"});
    EXPECT_FALSE(db.inTransaction());

    db.exec("create sequence s_teste");
    struct Row { const char *sql, *estado; };
    for (const Row &r : {Row{"select * from t_cli where f_que_escreve()", "25006"},
                         Row{"select * from t_cli where (select f_que_escreve())", "25006"},
                         Row{"select * from t_cli where 1=1; delete from x", "42601"},
                         Row{"select nextval('s_teste')", "25006"}}) {
        q.setSqlText(r.sql);
        try {
            AbreSomenteLeitura(q);
            ADD_FAILURE() << r.sql;
        } catch (const db::DatabaseError &e) {
            EXPECT_EQ(e.sqlState(), r.estado) << r.sql << ": " << e.message().toStdString();
        }
        EXPECT_FALSE(q.isActive());
        EXPECT_FALSE(db.inTransaction()) << r.sql;
    }
    EXPECT_EQ(count("t_log"), 0);
    EXPECT_EQ(count("x"), 2);
    // Reopened later by a screen of its own accord, the query is still read-only.
    q.setSqlText("select * from t_cli where f_que_escreve()");
    EXPECT_THROW(q.open(), db::DatabaseError);
    EXPECT_EQ(count("t_log"), 0);
    // The session writes again as before.
    db.exec("insert into x values (3)");
    EXPECT_EQ(count("x"), 3);
}

TEST_F(LeituraSeguraTest, InsideAScreensTransactionOnlyTheReadIsRefused)
{
    db.startTransaction();
    db.exec("insert into x values (10)");
    db::Query q(db);
    q.setSqlText("select * from t_cli where f_que_escreve()");
    EXPECT_THROW(AbreSomenteLeitura(q), db::DatabaseError);
    ASSERT_TRUE(db.inTransaction());
    q.setSqlText("select * from t_cli order by id");
    AbreSomenteLeitura(q);
    EXPECT_EQ(q.recordCount(), 4);
    // Neither aborted nor left read-only: the screen's own work goes on and commits.
    db.exec("insert into x values (11)");
    db.commit();
    EXPECT_EQ(count("x"), 4);
    EXPECT_EQ(count("t_log"), 0);
}

TEST_F(LeituraSeguraTest, ColumnsWithTheServersSpellingAndType)
{
    db::Query q(db);
    q.setSqlText("select id as \"Código\", nome as \"Razão Social\", criado, valor from t_cli where id = :id");
    q.param("id").setAsInteger(1);
    const QList<sqllit::Coluna> c = ColunasServidor(q);
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0].nome, "Código");
    EXPECT_EQ(c[0].tipo, db::DataType::Integer);
    EXPECT_EQ(c[1].nome, "Razão Social");
    EXPECT_EQ(c[1].tipo, db::DataType::String);
    EXPECT_EQ(c[2].tipo, db::DataType::Date);
    EXPECT_EQ(c[3].tipo, db::DataType::Decimal);
    EXPECT_FALSE(q.isActive());
}

TEST_F(LeituraSeguraTest, ATypedReadCannotLeaveTheWorkingRole)
{
    db.exec("grant select on t_cli to orben_user");
    // A function of the database that gives up the role: the text check cannot see
    // inside it, the read-only run still refuses what it did.
    db.exec("create function f_sai() returns boolean language sql as "
            "$$ select set_config('role', 'none', true) is not null $$");
    db.exec("set role orben_user");
    const auto papel = [&] { return db.scalar("select current_user::text").toString(); };
    db::Query q(db);
    struct Row { const char *sql, *trecho; };
    for (const Row &r : {Row{"select * from t_cli where set_config('role', 'none', true) is not null", "set_config"},
                         Row{"select * from t_cli where query_to_xml('select set_config(''role'', ''none'', true)', "
                             "true, false, '') is not null", "query_to_xml"},
                         Row{"select current_user::text as quem from t_cli where f_sai()", "papel"}}) {
        q.setSqlText(r.sql);
        try {
            AbreSomenteLeitura(q);
            ADD_FAILURE() << r.sql;
        } catch (const db::DatabaseError &e) {
            EXPECT_EQ(e.sqlState(), "42501") << r.sql;
            EXPECT_TRUE(e.message().contains(r.trecho)) << e.message().toStdString();
        }
        EXPECT_FALSE(q.isActive()) << r.sql;
        EXPECT_FALSE(db.inTransaction()) << r.sql;
        EXPECT_EQ(papel(), "orben_user") << r.sql;
    }
    // SET ROLE and RESET ROLE are statements: a condition cannot hold one.
    for (const char *sql : {"select * from t_cli where true; reset role", "select * from t_cli where true; set role none"}) {
        q.setSqlText(sql);
        EXPECT_THROW(AbreSomenteLeitura(q), db::DatabaseError) << sql;
        EXPECT_EQ(papel(), "orben_user") << sql;
    }
    // Inside a screen's transaction the same, and the transaction goes on.
    db.startTransaction();
    q.setSqlText("select * from t_cli where f_sai()");
    EXPECT_THROW(AbreSomenteLeitura(q), db::DatabaseError);
    EXPECT_TRUE(db.inTransaction());
    EXPECT_EQ(papel(), "orben_user");
    db.rollback();
    db.exec("reset role");
}

TEST_F(LeituraSeguraTest, ATypedReadStopsAtItsTimeLimitAndGivesBackItsAdvisoryLocks)
{
    db::Query q(db);
    // A session without a limit of its own: the read gets one.
    q.setSqlText("select current_setting('statement_timeout') as limite");
    AbreSomenteLeitura(q);
    EXPECT_EQ(q.valueAt(0, 0).toString(), "30s");
    EXPECT_EQ(db.scalar("select current_setting('statement_timeout')").toString(), "0");
    // A lower limit of the session's is kept: a typed pg_sleep stops there.
    db.exec("set statement_timeout = '200ms'");
    q.setSqlText("select * from t_cli where pg_sleep(20) is not null");
    QElapsedTimer relogio;
    relogio.start();
    try {
        AbreSomenteLeitura(q);
        ADD_FAILURE();
    } catch (const db::DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), "57014") << e.message().toStdString();
    }
    EXPECT_LT(relogio.elapsed(), 10000);
    EXPECT_FALSE(db.inTransaction());
    db.exec("set statement_timeout = 0");

    const auto travas = [&] {
        return db.scalar("select string_agg(objid::text || ':' || mode, ',' order by objid, mode) from pg_locks "
                         "where locktype = 'advisory' and pid = pg_backend_pid()")
            .toString();
    };
    q.setSqlText("select * from t_cli where pg_advisory_lock(42) is not null "
                 "and pg_advisory_lock_shared(43) is not null and pg_advisory_lock(1, 44) is not null");
    // None held before.
    AbreSomenteLeitura(q);
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(travas(), "");
    // One of the session's own held before stays; each taken by the read goes, however
    // often it was taken (once per row here).
    db.exec("select pg_advisory_lock(7)");
    q.close();
    AbreSomenteLeitura(q);
    EXPECT_EQ(travas(), "7:ExclusiveLock");
    db.startTransaction();
    q.close();
    AbreSomenteLeitura(q);
    EXPECT_EQ(travas(), "7:ExclusiveLock");
    EXPECT_TRUE(db.inTransaction());
    db.commit();
    EXPECT_TRUE(db.scalar("select pg_advisory_unlock(7)").toBool());
    EXPECT_EQ(travas(), "");
}
