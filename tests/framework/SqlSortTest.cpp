// Title-click sort rewrites, row by row on strings.
#include "SqlSort.h"

#include <gtest/gtest.h>

using namespace sqlsort;

TEST(SqlSort, QuoteFieldKeepsTheSpellingAndDoublesInnerQuotes)
{
    EXPECT_EQ(quoteField("nome"), "\"nome\"");
    // A quoted alias is found only by its own spelling.
    EXPECT_EQ(quoteField("Preço Unitário"), "\"Preço Unitário\"");
    EXPECT_EQ(quoteField("a\"b"), "\"a\"\"b\"");
}

TEST(SqlSort, MarkersInsideLiteralsAreNotMarkers)
{
    const QStringList sql{"select * from t", "where nome <> '" + kOrderByMarker + "'", "and x = '" + kWhereMarker + "'"};
    // No marker of its own: nothing is cut and the WHERE marker is added.
    const QStringList esperado = sql + QStringList{kWhereMarker, kOrderByMarker, "ORDER BY \"id\""};
    EXPECT_EQ(consultSort(sql, "id"), esperado);
    EXPECT_EQ(gridSort(sql, "id"), esperado);
    const QString texto = sql.join('\n');
    EXPECT_EQ(entrySort(texto, "id", false),
              "SELECT * FROM (" + texto + "\n) X\n" + kOrderByMarker + "\nORDER BY \"id\"");
}

TEST(SqlSort, ConsultSortAppendsMarkersOnceAndReplacesTheOldSort)
{
    const QStringList plain{"select id, nome", "from t"};
    EXPECT_EQ(consultSort(plain, "nome"),
              (QStringList{"select id, nome", "from t", kWhereMarker, kOrderByMarker, "ORDER BY \"nome\""}));

    // Two clicks on two columns: one marker, one ORDER BY.
    const QStringList twice = consultSort(consultSort(plain, "nome"), "id");
    EXPECT_EQ(twice.filter(kOrderByMarker).size(), 1);
    EXPECT_EQ(twice.filter("ORDER BY").size(), 2); // the marker line itself contains the words
    EXPECT_EQ(twice.last(), "ORDER BY \"id\"");
    EXPECT_EQ(twice.filter(kWhereMarker).size(), 1);

    // A marker on line 0 counts as none: nothing is cut and the WHERE marker is added.
    const QStringList onTop{kOrderByMarker + " select 1"};
    EXPECT_EQ(consultSort(onTop, "x"),
              (QStringList{kOrderByMarker + " select 1", kWhereMarker, kOrderByMarker, "ORDER BY \"x\""}));
}

TEST(SqlSort, GridSortAddsTheWhereMarkerOnlyWhenMissing)
{
    struct Row { QStringList in; QString direction; QStringList out; };
    const Row rows[] = {
        {{"select * from t"}, "", {"select * from t", kWhereMarker, kOrderByMarker, "ORDER BY \"c\""}},
        {{"select * from t", kWhereMarker, "and a = 1"}, "DESC",
         {"select * from t", kWhereMarker, "and a = 1", kOrderByMarker, "ORDER BY \"c\" DESC"}},
        {{"select * from t", kWhereMarker, kOrderByMarker, "ORDER BY \"b\""}, "ASC",
         {"select * from t", kWhereMarker, kOrderByMarker, "ORDER BY \"c\" ASC"}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(gridSort(r.in, "c", r.direction), r.out) << r.in.join(" | ").toStdString();
}

TEST(SqlSort, EntrySortTogglesAndWrapsOnlyOnce)
{
    const QString base = "select id, nome from t";
    const QString first = entrySort(base, "nome", true);
    EXPECT_EQ(first, "SELECT * FROM (select id, nome from t\n) X\n" + kOrderByMarker +
                         "\nORDER BY \"nome\" ASC /* ORDER ASC */");
    const QString second = entrySort(first, "nome", true);
    EXPECT_TRUE(second.endsWith("ORDER BY \"nome\" DESC /* ORDER DESC */"));
    EXPECT_EQ(second.count("SELECT * FROM ("), 1); // the marker is reused, no second wrap
    const QString third = entrySort(second, "nome", true);
    EXPECT_TRUE(third.endsWith("ORDER BY \"nome\" ASC /* ORDER ASC */"));
    // Another column starts ascending.
    EXPECT_TRUE(entrySort(first, "id", true).endsWith("ORDER BY \"id\" ASC /* ORDER ASC */"));
    // Without the toggle the order is plain.
    EXPECT_TRUE(entrySort(base, "id", false).endsWith(kOrderByMarker + "\nORDER BY \"id\""));
    // A text with the marker is cut before it, not wrapped.
    const QString marked = "select * from t\n" + kOrderByMarker + "\norder by 1";
    EXPECT_EQ(entrySort(marked, "id", false), "select * from t\n" + kOrderByMarker + "\nORDER BY \"id\"");
}
