// The lost-update check written into modify and delete statements: which assignments
// count, where the comparison goes, and what is left alone.
#include "VersionCheck.h"

#include <gtest/gtest.h>

using db::AssignedColumn;

TEST(VersionCheck, AssignmentsOfAFieldCountAndOthersDoNot)
{
    const auto cols = db::assignedColumns(
        "UPDATE orben_mat.t SET a = :A, b = :B + 1, \"Cor\" = :COR, d = :OLD_D, e = f(:E),\n"
        "       g = (SELECT x FROM y WHERE z = :Z), h=:H WHERE id = :OLD_ID");
    ASSERT_EQ(cols.size(), 3);
    EXPECT_EQ(cols[0].column, "a");
    EXPECT_EQ(cols[0].field, "A");
    EXPECT_EQ(cols[1].column, "\"Cor\"");
    EXPECT_EQ(cols[1].field, "COR");
    EXPECT_EQ(cols[2].column, "h");
    EXPECT_TRUE(db::assignedColumns("DELETE FROM t WHERE id = :OLD_ID").isEmpty());
    EXPECT_TRUE(db::assignedColumns("select 'SET a = :A'").isEmpty());
}

struct CheckCase {
    const char *sql;
    const char *expected;
};

class VersionCheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(VersionCheckCases, ComparesTheWrittenColumnsNextToTheKey)
{
    const QList<AssignedColumn> cols{{"a", "A"}, {"\"Cor\"", "COR"}};
    EXPECT_EQ(db::withVersionCheck(QString::fromUtf8(GetParam().sql), cols).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionCheckCases, ::testing::Values(
    CheckCase{"UPDATE orben_mat.t SET a = :A WHERE id = :OLD_ID",
              "UPDATE orben_mat.t SET a = :A WHERE (id = :OLD_ID\n)\n"
              "   AND t.a IS NOT DISTINCT FROM :OLD_A AND t.\"Cor\" IS NOT DISTINCT FROM :OLD_COR"},
    // an alias qualifies the columns; a condition ending in a comment stays whole
    CheckCase{"update s.t as x set a = :A where x.id = :OLD_ID -- chave",
              "update s.t as x set a = :A where (x.id = :OLD_ID -- chave\n)\n"
              "   AND x.a IS NOT DISTINCT FROM :OLD_A AND x.\"Cor\" IS NOT DISTINCT FROM :OLD_COR"},
    // WHERE inside a literal or a sub-select is not the statement's; OR stays bracketed
    CheckCase{"DELETE FROM t WHERE id IN (SELECT id FROM u WHERE k = 'WHERE') OR id = :OLD_ID;",
              "DELETE FROM t WHERE (id IN (SELECT id FROM u WHERE k = 'WHERE') OR id = :OLD_ID\n)\n"
              "   AND t.a IS NOT DISTINCT FROM :OLD_A AND t.\"Cor\" IS NOT DISTINCT FROM :OLD_COR\n;"},
    CheckCase{"DELETE FROM ONLY t RETURNING id",
              "DELETE FROM ONLY t\n WHERE t.a IS NOT DISTINCT FROM :OLD_A AND t.\"Cor\" IS NOT DISTINCT FROM :OLD_COR\n"
              "RETURNING id"},
    // statements that are no single-table modify or delete come back as they were
    CheckCase{"insert into t (a) values (:A)", "insert into t (a) values (:A)"},
    CheckCase{"select 1", "select 1"},
    CheckCase{"/* alteração em memória */", "/* alteração em memória */"},
    CheckCase{"with x as (select 1) update t set a = :A", "with x as (select 1) update t set a = :A"}));
