// Work that loses to another session (serialization failure, deadlock) runs once more
// when the transaction it lost was its own: a statement in autocommit, the pipeline of
// one cached row, the layer's own transaction around several; inside a caller's
// transaction the loss goes to the caller. The losing run is made by a function that
// fails on its first call: a sequence counts the calls, whatever the rollback undoes.
#include "DbFixture.h"
#include "DatabaseError.h"
#include "Transaction.h"

using namespace db;

class RetryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db.exec("create sequence s_chamada");
        db.exec("create function perde(p_estado text, p_vezes integer) returns integer language plpgsql as $$"
                " begin if nextval('s_chamada') <= p_vezes then"
                "   raise exception 'perdeu para outra sessão' using errcode = p_estado; end if;"
                " return currval('s_chamada'); end $$");
    }
    int chamadas() { return scalar("select case when is_called then last_value else 0 end from s_chamada").toInt(); }
    void zera() { db.exec("alter sequence s_chamada restart"); }
    QString names() { return scalar("select string_agg(id || ':' || nome, ',' order by id) from t_item").toString(); }
};

TEST_F(RetryTest, AStatementOfItsOwnRunsOnceMore)
{
    for (const char *estado : {"40001", "40P01"}) {
        zera();
        EXPECT_EQ(db.scalar(QStringLiteral("select perde(:e, 1)"), {QString::fromLatin1(estado)}).toInt(), 2) << estado;
        EXPECT_EQ(chamadas(), 2) << estado;
    }
    // A second loss goes on, after two runs.
    zera();
    EXPECT_THROW(db.scalar(QStringLiteral("select perde('40P01', 2)")), RetryableError);
    EXPECT_EQ(chamadas(), 2);
    // Other errors are not run again.
    zera();
    EXPECT_THROW(db.scalar(QStringLiteral("select perde('23505', 1)")), IntegrityError);
    EXPECT_EQ(chamadas(), 1);
}

TEST_F(RetryTest, InsideACallersTransactionTheLossGoesToTheCaller)
{
    {
        Transaction tx(db);
        db.exec("insert into t_item (id, nome) values (7, 'Sete')");
        EXPECT_THROW(db.scalar(QStringLiteral("select perde('40001', 1)")), RetryableError);
    }
    EXPECT_EQ(chamadas(), 1) << "what else the transaction did is the caller's to redo";
}

TEST_F(RetryTest, CachedRowsAreWrittenOnceMoreInTheLayersOwnTransaction)
{
    db.exec("create function t_item_perde() returns trigger language plpgsql as $$"
            " begin perform perde('40P01', 1); return new; end $$");
    db.exec("create trigger t_item_perde before insert on t_item for each row execute function t_item_perde()");
    UpdateSql upd("insert into t_item (id, nome) values (:ID, :NOME)", "", "");
    Query q{db};
    q.setSqlText("select id, nome from t_item order by id");
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    for (int id : {4, 5}) {
        q.append();
        q.field("id").setValue(id);
        q.field("nome").setValue(QStringLiteral("Item %1").arg(id));
        q.post();
    }
    q.applyUpdates(); // two rows: a transaction of the layer's own
    q.commitUpdates();
    EXPECT_EQ(names(), "1:Parafuso,2:Porca,3:D'Ávila,4:Item 4,5:Item 5");
    EXPECT_EQ(chamadas(), 3) << "the lost first row, then both rows once";

    zera();
    q.append();
    q.field("id").setValue(6);
    q.field("nome").setValue(QStringLiteral("Item 6"));
    q.post();
    q.applyUpdates(); // one row: the pipeline's own transaction
    q.commitUpdates();
    EXPECT_EQ(chamadas(), 2);
    EXPECT_EQ(scalar("select count(*) from t_item where id = 6").toInt(), 1);

    // Inside a save's transaction the loss goes to the save, which keeps its rows.
    zera();
    q.append();
    q.field("id").setValue(8);
    q.field("nome").setValue(QStringLiteral("Item 8"));
    q.post();
    {
        Transaction tx(db);
        EXPECT_THROW(q.applyUpdates(), RetryableError);
    }
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(scalar("select count(*) from t_item where id = 8").toInt(), 0);
}
