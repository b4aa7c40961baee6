// Opening a statement that holds a typed condition: it may read, never write, as one
// statement; the screen's own transaction survives a refused attempt.
#include "FiltroFixture.h"
#include "DatabaseError.h"
#include "LeituraSegura.h"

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
