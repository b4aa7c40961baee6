// The open-query list of a database: what a caller closes before it swaps the
// connection underneath (a repeated attach) and what goes when the database goes.
#include "DbFixture.h"

using DatasetsTest = DbTest;

TEST_F(DatasetsTest, OpenQueriesAreListedAndClosedTogether)
{
    db::Query a(db), b(db), never(db);
    a.setSqlText(QStringLiteral("select id from t_item"));
    b.setSqlText(QStringLiteral("select nome from t_item"));
    never.setSqlText(QStringLiteral("select 1"));
    a.open();
    b.open();
    ASSERT_EQ(db.openDatasets().size(), 2u);

    int closedEvents = 0;
    a.afterClose += [&](db::Query &) { ++closedEvents; };
    db.closeDatasets();
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    EXPECT_EQ(closedEvents, 1);
    EXPECT_TRUE(db.openDatasets().empty());

    // Reopening lists the query again, once.
    a.open();
    a.reopen();
    EXPECT_EQ(db.openDatasets().size(), 1u);
}

TEST_F(DatasetsTest, QueryFoundByAliasAndDestroyedQueryLeaveTheListRight)
{
    {
        db::Query q;
        q.setDatabaseName(QStringLiteral("data_base"));
        q.setSqlText(QStringLiteral("select id from t_item"));
        q.open();
        ASSERT_EQ(db.openDatasets().size(), 1u);
        EXPECT_EQ(db.openDatasets().front(), &q);
    }
    EXPECT_TRUE(db.openDatasets().empty());
}

TEST(DatasetsLifetime, DestroyingTheDatabaseClosesItsQueries)
{
    test::TestDatabase tdb;
    db::Query q;
    {
        db::Database d(QStringLiteral("Outra_Base"));
        d.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        d.open();
        q.setDatabase(&d);
        q.setSqlText(QStringLiteral("select 1 as um"));
        q.open();
        ASSERT_TRUE(q.isActive());
    }
    EXPECT_FALSE(q.isActive());
}
