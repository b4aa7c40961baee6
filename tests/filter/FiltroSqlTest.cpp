// The filter dialogs' SQL, row by row on strings: the pieces of the condition editor,
// the combined condition and sort, the wrapped statements, the criteria lines and the
// marker editing of the criteria table.
#include "FiltroSql.h"

#include "../ui/QtApp.h"

#include <gtest/gtest.h>

using namespace filtrosql;

// comparacao and periodo put their values in as they are, so the caller must pass finished
// literals with quotes and doubled apostrophes. expressaoLike takes the raw text and does the
// quoting itself.
TEST(FiltroSql, ConditionPieces)
{
    EXPECT_EQ(comparacao("nome", "=", "'D''Ávila'"), " \"nome\" = 'D''Ávila'");
    EXPECT_EQ(periodo("preco", "1", "2.5"), " \"preco\" BETWEEN 1 AND 2.5");
    // opcao places the wildcard: 1 for starts with, 2 for contains, 3 for ends with. Blanks around
    // the value are trimmed, so " Par " gives 'Par%'.
    struct Row { int opcao; QString valor, out; };
    for (const Row &r : {Row{1, " Par ", " \"nome\" like 'Par%'"},
                         Row{2, "D'Á", " \"nome\" like '%D''Á%'"},
                         Row{3, "ela", " \"nome\" like '%ela'"}})
        EXPECT_EQ(expressaoLike("nome", db::DataType::String, r.opcao, r.valor), r.out);
    // Other kinds are matched in their text form, which PostgreSQL needs for LIKE.
    EXPECT_EQ(expressaoLike("preco", db::DataType::Float, 2, "5"), " CAST(\"preco\" AS text) like '%5%'");
}

// Without its own parentheses, an OR in one part would let rows escape the other: a OR b AND c
// reads as a OR (b AND c).
TEST(FiltroSql, CombinedConditionKeepsEachPartInItsOwnParentheses)
{
    // A part made only of blanks counts as empty and leaves no "()" or dangling AND. Each closing
    // parenthesis is on a new line, out of reach of a "--" comment at the end of the part.
    struct Row { QString m, c, out; };
    for (const Row &r : {Row{" a = 1 ", " b = 2 ", "(\na = 1\n) AND (\nb = 2\n)"},
                         Row{"a = 1", "", "(\na = 1\n)"},
                         Row{"  ", "b = 2", "(\nb = 2\n)"},
                         Row{"", " ", ""}})
        EXPECT_EQ(condicao(r.m, r.c), r.out) << r.m.toStdString() << "|" << r.c.toStdString();
}

// The reader splits at commas outside quotes only, so "Razão, Social" stays one column, and a
// doubled quote inside a name becomes a single one. DESC is accepted in either case; without it
// the order is ascending.
TEST(FiltroSql, SortListsReadAndWrite)
{
    struct Row { QString in; QList<ItemOrdem> out; };
    for (const Row &r : {Row{"nome", {{"nome", false}}},
                         Row{"\"nome\"", {{"nome", false}}},
                         Row{"nome desc, preco", {{"nome", true}, {"preco", false}}},
                         Row{"\"Razão, Social\" DESC,\"id\"", {{"Razão, Social", true}, {"id", false}}},
                         Row{"\"a\"\"b\" desc", {{"a\"b", true}}},
                         Row{"", {}}})
        EXPECT_EQ(leOrdem(r.in), r.out) << r.in.toStdString();
    const QList<ItemOrdem> itens{{"Razão Social", true}, {"id", false}};
    // Writing and reading back must give the same list, since a sort kept as text is offered again
    // as entries.
    EXPECT_EQ(leOrdem(escreveOrdem(itens)), itens);
    // This is the form shown in the dialog's lists, without quotes; leItem turns it back into a
    // name and a direction.
    EXPECT_EQ(textoItem({"nome", true}), "nome desc");
    EXPECT_EQ(leItem("nome desc"), (ItemOrdem{"nome", true}));
    EXPECT_EQ(clausulaOrdem(itens), "\n/* Clausula ORDER BY */ order by \"Razão Social\" desc, \"id\"");
    // No entries give no clause at all, since a bare "order by" would be a syntax error.
    EXPECT_EQ(clausulaOrdem({}), "");
}

// The base ends in a "--" comment on purpose: were the closing parenthesis on the same line, it
// would become part of that comment.
TEST(FiltroSql, WrappedStatementAndItsTest)
{
    const QString base = "select * from t -- comentário";
    EXPECT_EQ(comandoFiltro(base, "", ""), "SELECT * FROM ( select * from t -- comentário\n) X");
    // 1 = 0 lets the server check names and syntax without returning a row. With no condition it
    // needs a where of its own; with one it is joined by and.
    EXPECT_EQ(comandoTeste(base, "", ""), "SELECT * FROM ( select * from t -- comentário\n) X where 1 = 0");
    const QString cond = condicao("a = 1 --", "");
    const QString ordem = clausulaOrdem({{"a", false}});
    EXPECT_EQ(comandoFiltro(base, cond, ordem),
              "SELECT * FROM ( select * from t -- comentário\n) X where (\na = 1 --\n)"
              "\n/* Clausula ORDER BY */ order by \"a\"");
    // The false condition stands outside the parentheses of cond, so an OR inside them cannot get
    // round it. The sort is kept, so its columns are checked too.
    EXPECT_EQ(comandoTeste(base, cond, ordem),
              "SELECT * FROM ( select * from t -- comentário\n) X where (\na = 1 --\n) and 1 = 0"
              "\n/* Clausula ORDER BY */ order by \"a\"");
}

namespace {
// The lookup ignores case but returns the stored spelling, and that is what gets quoted: NOME
// becomes "nome" and descrição becomes "Descrição". An unknown name gives nullopt, which makes the
// criterion invalid.
std::optional<Coluna> colunas(const QString &nome)
{
    static const QList<Coluna> c{{"nome", db::DataType::String},
                                 {"preco", db::DataType::Float},
                                 {"criado", db::DataType::Date},
                                 {"Descrição", db::DataType::String}};
    for (const Coluna &x : c)
        if (x.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return x;
    return std::nullopt;
}
} // namespace

TEST(FiltroSql, CriteriaLinesByOperator)
{
    const db::FormatSettings br = db::FormatSettings::brazilian();
    // The fields of a criterion are connector, column, operator and two values, the second used by
    // ENTRE. An empty linha marks a row that must be refused.
    struct Row { Criterio c; QString linha; };
    // Numbers are read in the Brazilian format and written for SQL, so 1,5 becomes 1.5. DENTRO
    // splits at commas, trims and quotes each piece: "a, b'c ,d" gives 'a', 'b''c', 'd'. Operator
    // words match in either case.
    for (const Row &r : {Row{{"E", "NOME", "IGUAL", "D'Ávila", ""}, "  \"nome\" = 'D''Ávila'"},
                         Row{{"E", "preco", "DIFERENTE", "1,5", ""}, "  \"preco\" <> 1.5"},
                         Row{{"E", "preco", "MAIOR", "2", ""}, "  \"preco\" > 2"},
                         Row{{"E", "preco", "MAIOR IGUAL", "2", ""}, "  \"preco\" >= 2"},
                         Row{{"E", "preco", "MENOR", "2", ""}, "  \"preco\" < 2"},
                         Row{{"E", "preco", "MENOR IGUAL", "2", ""}, "  \"preco\" <= 2"},
                         Row{{"E", "nome", "INICIADO", "Par", ""}, "  \"nome\" LIKE 'Par%'"},
                         Row{{"E", "nome", "FINALIZADO", "ca", ""}, "  \"nome\" LIKE '%ca'"},
                         Row{{"E", "descrição", "contendo", "x'y", ""}, "  \"Descrição\" LIKE '%x''y%'"},
                         Row{{"E", "criado", "ENTRE", "01/01/2026", "31/01/2026"},
                             "  \"criado\" BETWEEN TO_DATE('01/01/2026', 'DD/MM/YYYY') AND TO_DATE('31/01/2026', 'DD/MM/YYYY')"},
                         Row{{"E", "nome", "DENTRO", "a, b'c ,d", ""}, "  \"nome\" IN ('a', 'b''c', 'd')"},
                         Row{{"E", "preco", "DENTRO", "1; 2", ""}, ""},
                         Row{{"E", "preco", "NULO", "", ""}, "  \"preco\" IS NULL"}}) {
        const LinhasCriterios l = linhasCriterios({r.c}, colunas, br);
        if (r.linha.isEmpty()) {
            EXPECT_EQ(l.erro, LinhasCriterios::Erro::CriterioInvalido) << r.c.operador.toStdString();
            continue;
        }
        ASSERT_EQ(l.erro, LinhasCriterios::Erro::Nenhum) << r.c.operador.toStdString();
        EXPECT_EQ(l.linhas, (QStringList{"/* Clausula WHERE */", "WHERE ", r.linha}));
    }
}

// A connector belongs to the line of its own criterion, and the first one is dropped because
// nothing precedes it. OU becomes OR, E becomes AND, and an unknown word such as "?" falls back to
// AND.
TEST(FiltroSql, CriteriaConnectorsAndRefusals)
{
    const db::FormatSettings br = db::FormatSettings::brazilian();
    const LinhasCriterios l = linhasCriterios({{"OU", "nome", "IGUAL", "a", ""},
                                               {"OU", "preco", "MAIOR", "1", ""},
                                               {"E", "preco", "MENOR", "9", ""},
                                               {"?", "nome", "NULO", "", ""}},
                                              colunas, br);
    EXPECT_EQ(l.linhas, (QStringList{"/* Clausula WHERE */", "WHERE ", "  \"nome\" = 'a'", "OR  \"preco\" > 1",
                                     "AND  \"preco\" < 9", "AND  \"nome\" IS NULL"}));

    struct Row { Criterio c; LinhasCriterios::Erro erro; };
    // A bad date has an error of its own, even a partial one under CONTENDO. A value that is not a
    // number, a text operator on a number, an unknown column and an unknown operator all count as
    // an invalid criterion.
    for (const Row &r : {Row{{"E", "criado", "CONTENDO", "01/2026", ""}, LinhasCriterios::Erro::DataInvalida},
                         Row{{"E", "criado", "IGUAL", "32/01/2026", ""}, LinhasCriterios::Erro::DataInvalida},
                         Row{{"E", "criado", "ENTRE", "01/01/2026", "x"}, LinhasCriterios::Erro::DataInvalida},
                         Row{{"E", "preco", "IGUAL", "1 or 1=1", ""}, LinhasCriterios::Erro::CriterioInvalido},
                         Row{{"E", "preco", "INICIADO", "1", ""}, LinhasCriterios::Erro::CriterioInvalido},
                         Row{{"E", "nome; drop table t", "IGUAL", "1", ""}, LinhasCriterios::Erro::CriterioInvalido},
                         Row{{"E", "nome", "PARECIDO", "1", ""}, LinhasCriterios::Erro::CriterioInvalido}}) {
        // A good criterion goes first to show that one bad one discards all the lines, so a
        // half-built WHERE is never returned.
        const LinhasCriterios e = linhasCriterios({{"E", "nome", "IGUAL", "ok", ""}, r.c}, colunas, br);
        EXPECT_EQ(e.erro, r.erro) << r.c.campo.toStdString() << " " << r.c.valor1.toStdString();
        EXPECT_TRUE(e.linhas.isEmpty());
    }
    // Without criteria not even the marker and the WHERE line are produced.
    EXPECT_TRUE(linhasCriterios({}, colunas, br).linhas.isEmpty());
}

TEST(FiltroSql, MarkerEditingOfTheCriteriaTable)
{
    const QStringList sql{"select * from t", "/* Clausula WHERE */", "WHERE ", "  \"a\" = 1",
                          "/* Clausula ORDER BY */", "order by id"};
    // The cut keeps what precedes the WHERE marker and what starts at the ORDER BY marker. The old
    // criteria between them are dropped, so "a" = 1 does not come back when new lines are put in.
    const Corte c = corta(sql);
    EXPECT_EQ(c.antes, QStringList{"select * from t"});
    EXPECT_EQ(c.ordem, (QStringList{"/* Clausula ORDER BY */", "order by id"}));
    const QStringList linhas{"/* Clausula WHERE */", "WHERE ", "  \"b\" = 2", "OR  \"c\" = 3"};
    EXPECT_EQ(sqlCriterios(c, linhas), (QStringList{"select * from t", "/* Clausula WHERE */", "WHERE ", "  \"b\" = 2",
                                                   "OR  \"c\" = 3", "/* Clausula ORDER BY */", "order by id"}));
    // The test keeps the criteria behind a false condition, ORs included, and no sort.
    EXPECT_EQ(sqlTesteCriterios(c, linhas), (QStringList{"select * from t", "/* Clausula WHERE */",
                                                        "WHERE 1 = 0 AND (", "  \"b\" = 2", "OR  \"c\" = 3", ")"}));
    // No criteria: the query goes back to what preceded its WHERE marker, sort kept.
    EXPECT_EQ(sqlCriterios(c, {}), (QStringList{"select * from t", "/* Clausula ORDER BY */", "order by id"}));
    // With nothing to enclose, the false condition is the whole WHERE.
    EXPECT_EQ(sqlTesteCriterios(c, {}), (QStringList{"select * from t", "WHERE 1 = 0"}));

    // A marker on line 0 counts as none; the last of each marker counts.
    const Corte z = corta({"/* Clausula WHERE */ select 1", "/* Clausula ORDER BY */"});
    // The first line stays in antes although it holds the marker text, since a cut there would
    // leave no statement before it.
    EXPECT_EQ(z.antes, QStringList{"/* Clausula WHERE */ select 1"});
    EXPECT_EQ(z.ordem, QStringList{"/* Clausula ORDER BY */"});
    const Corte semMarcas = corta({"select 1", "from t"});
    // Without markers the whole text counts as the part before the criteria.
    EXPECT_EQ(semMarcas.antes, (QStringList{"select 1", "from t"}));
    EXPECT_TRUE(semMarcas.ordem.isEmpty());
}

TEST(FiltroSql, OperatorWordsAreListedSorted)
{
    QStringList o = operadores();
    // These are the 12 operator words tried in CriteriaLinesByOperator; a new one changes this
    // number and needs a row there.
    EXPECT_EQ(o.size(), 12);
    QStringList sorted = o;
    sorted.sort();
    EXPECT_EQ(o, sorted);
    EXPECT_EQ(operadorSql("maior igual"), ">=");
    // An unknown word gives an empty string and no error; it is linhasCriterios that refuses it,
    // as with PARECIDO.
    EXPECT_EQ(operadorSql("xyz"), "");
}
