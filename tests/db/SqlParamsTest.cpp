// Named-parameter parsing: what counts as a parameter and what is left alone.
#include "SqlParams.h"

#include <gtest/gtest.h>

using db::parseNamedParams;

struct ParamCase {
    const char *sql;
    const char *text;
    QStringList names;
};

class SqlParamsCases : public ::testing::TestWithParam<ParamCase> {};

TEST_P(SqlParamsCases, RewritesOnlyRealParameters)
{
    const ParamCase &c = GetParam();
    const auto parsed = parseNamedParams(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.text.toStdString(), c.text);
    EXPECT_EQ(parsed.names, c.names);
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlParamsCases, ::testing::Values(
    ParamCase{"select * from t where a = :a and b = :B", "select * from t where a = $1 and b = $2", {"a", "B"}},
    // same name in another case is the same parameter
    ParamCase{"where a = :Empresa or b = :EMPRESA", "where a = $1 or b = $1", {"Empresa"}},
    ParamCase{"where x = ':nao' and y = :sim", "where x = ':nao' and y = $1", {"sim"}},
    ParamCase{"where x = 'D''Ávila :nao' and y = :sim", "where x = 'D''Ávila :nao' and y = $1", {"sim"}},
    ParamCase{"where x = E'a\\' :nao' and y = :sim", "where x = E'a\\' :nao' and y = $1", {"sim"}},
    ParamCase{"select \"col:nao\" from t where a = :a", "select \"col:nao\" from t where a = $1", {"a"}},
    ParamCase{"select 1 -- :nao\nwhere a = :a", "select 1 -- :nao\nwhere a = $1", {"a"}},
    ParamCase{"select /* :nao /* :aninhado */ :ainda */ :a", "select /* :nao /* :aninhado */ :ainda */ $1", {"a"}},
    ParamCase{"select a::numeric, :b::text", "select a::numeric, $1::text", {"b"}},
    ParamCase{"select $$ :nao $$, $f$ :nao $f$, :a", "select $$ :nao $$, $f$ :nao $f$, $1", {"a"}},
    ParamCase{"where chave = :1", "where chave = $1", {"1"}},
    // an inactive optional block keeps its doubled colons, which are no parameters
    ParamCase{"select 1 /*BLOCO(R) and x = ::x BLOCO(R)*/", "select 1 /*BLOCO(R) and x = ::x BLOCO(R)*/", {}},
    ParamCase{"select 1 /*B(I)*/ and x = :x /*B(F)*/", "select 1 /*B(I)*/ and x = $1 /*B(F)*/", {"x"}},
    ParamCase{"select ':' || :a, ':'", "select ':' || $1, ':'", {"a"}},
    ParamCase{"select 'sem fim :a", "select 'sem fim :a", {}},
    // dollar-quote tags as PostgreSQL reads them: any character outside ASCII is a letter
    ParamCase{"select $ação$ :nao $ação$, :a", "select $ação$ :nao $ação$, $1", {"a"}},
    ParamCase{"select $€$ :nao $€$, :a", "select $€$ :nao $€$, $1", {"a"}},
    ParamCase{"select $_1$ :nao $_1$, :a", "select $_1$ :nao $_1$, $1", {"a"}},
    // "$" inside an identifier belongs to it and opens no quote
    ParamCase{"select custo$a$b, valor$1 from t where x = :x and y = :y",
              "select custo$a$b, valor$1 from t where x = $1 and y = $2", {"x", "y"}},
    ParamCase{"select ação$x$ from t where :p = 1", "select ação$x$ from t where $1 = 1", {"p"}}));
