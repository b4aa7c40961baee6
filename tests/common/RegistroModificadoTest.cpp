// Whether a record holds unsaved changes, by state and field kind.
#include "CommonDb.h"

#include "Query.h"
#include "Datasets.h" // RegistroModificado

// Every test starts with one row in reg and a query that has its SQL but is still closed, so the
// test itself picks the state (closed, browse, edit, insert) in which RegistroModificado is asked.
class RegistroModificadoTest : public CommonDbTest {
protected:
    void SetUp() override
    {
        CommonDbTest::SetUp();
        exec(QStringLiteral("CREATE TABLE reg (id integer, nome varchar(20), valor numeric(10,2), "
                            "obs text, foto bytea)"));
        // valor is stored as 1.50 and foto as null; the edit test writes 1.5 over the first and an
        // empty array over the second.
        exec(QStringLiteral("INSERT INTO reg VALUES (1, 'A', 1.50, 'x', null)"));
        q.setDatabase(&banco);
        q.setSqlText(QStringLiteral("select * from reg"));
    }
    db::Query q;
};

TEST_F(RegistroModificadoTest, NothingToAskAbout)
{
    EXPECT_FALSE(RegistroModificado(nullptr));
    EXPECT_FALSE(RegistroModificado(&q)); // closed
    q.setSqlText(QStringLiteral("select * from reg where false"));
    q.open();
    EXPECT_FALSE(RegistroModificado(&q)); // no current record
}

TEST_F(RegistroModificadoTest, EditStateComparesTextForms)
{
    q.open();
    EXPECT_FALSE(RegistroModificado(&q)); // browse
    q.edit();
    EXPECT_FALSE(RegistroModificado(&q));
    // Assigning is not yet a change here: 1.5 over the stored 1.50 has the same text form.
    q.field(QStringLiteral("VALOR")).setValue(1.5); // the same number
    EXPECT_FALSE(RegistroModificado(&q));
    q.field(QStringLiteral("NOME")).setValue(QStringLiteral("B"));
    EXPECT_TRUE(RegistroModificado(&q));
    // Cancelling drops the NOME change, so the next true answer can come from OBS alone.
    q.cancel();
    q.edit();
    q.field(QStringLiteral("OBS")).setValue(QStringLiteral("y")); // memo: its own flag
    EXPECT_TRUE(RegistroModificado(&q));
    q.cancel();
    q.edit();
    q.field(QStringLiteral("FOTO")).setValue(QByteArray()); // written, though still empty
    EXPECT_TRUE(RegistroModificado(&q));
}

TEST_F(RegistroModificadoTest, InsertStateCountsAnyValue)
{
    q.open();
    q.append();
    EXPECT_FALSE(RegistroModificado(&q)); // all null, blobs untouched
    // With no stored row to compare against, one filled field is enough.
    q.field(QStringLiteral("ID")).setValue(2);
    EXPECT_TRUE(RegistroModificado(&q));
}
