// The search dialogs' SQL, row by row on strings.
#include "PesquisaSql.h"

#include "../ui/QtApp.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace pesquisasql;

// Checks the text functions behind the search dialogs without a database. sqlInicial wraps the
// caller's select in a sub-select followed by two marker comments, predicado builds a condition,
// and aplicaPesquisa and ordenaTitulo write a search or a sort below its marker. The markers let a
// later search or title click find and replace the earlier one, so these two need the lines that
// sqlInicial made. ordenaPesquisa serves the simple search and works without markers, on the
// caller's own text.
TEST(PesquisaSql, WordPatternOfTheSimpleSearch)
{
    struct Row { QString palavra; Modo modo; QString out; };
    // The word is trimmed, put in capitals and given its percent signs by mode. The apostrophe
    // stays single because this pattern is bound as a parameter, unlike the literals of predicado.
    // An empty word gives %%, which matches any name that is not null.
    for (const Row &r : {Row{" ávila ", Modo::Conteudo, "%ÁVILA%"},
                         Row{"d'avi", Modo::Iniciado, "D'AVI%"},
                         Row{"ção", Modo::Finalizado, "%ÇÃO"},
                         Row{"", Modo::Conteudo, "%%"}})
        EXPECT_EQ(padraoPalavra(r.palavra, r.modo), r.out);
}

TEST(PesquisaSql, CallersSelectIsWrappedWithTheMarkers)
{
    // Both markers are written even with nothing to search or sort yet, so that a later step has a
    // place to write to.
    EXPECT_EQ(sqlInicial("select 1 as \"Código\""),
              (QStringList{"SELECT * FROM (", "select 1 as \"Código\"", ") X", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */"}));
    // The order field is trimmed before it is quoted; blanks kept inside the quotes would name
    // another column.
    EXPECT_EQ(sqlInicial("select 1", " Descrição ").last(), "ORDER BY \"Descrição\"");
}

TEST(PesquisaSql, PredicateByCaseOperatorAndKind)
{
    using C = Caixa;
    using O = Operador;
    using T = db::DataType;
    struct Row { QString col; T tipo; C caixa; O op; QString palavra, out; };
    // Contendo, Iniciado and Finalizado use LIKE, which needs text, so numbers are cast and dates
    // go through TO_CHAR. The other operators compare in the column's own type and ignore the case
    // choice for numbers and dates: 12 gives "Código" >= 12. A word that is no number, such as
    // abc, falls back to comparing the column as text, since a bare abc would be read as a column
    // name.
    for (const Row &r : {
             Row{"Nome", T::String, C::Maiusculas, O::Contendo, " d'ávila ", "Upper(\"Nome\") LIKE Upper('%d''ávila%')"},
             Row{"Nome", T::String, C::Minusculas, O::Iniciado, "Ab", "Lower(\"Nome\") LIKE Lower('Ab%')"},
             Row{"Nome", T::String, C::Identico, O::Finalizado, "ca", "\"Nome\" LIKE '%ca'"},
             Row{"Nome", T::String, C::Maiusculas, O::Igual, "x", "Upper(\"Nome\") = Upper('x')"},
             Row{"Nome", T::String, C::Identico, O::Diferente, "x", "\"Nome\" <> 'x'"},
             Row{"Código", T::Integer, C::Maiusculas, O::Iniciado, "12", "Upper(CAST(\"Código\" AS text)) LIKE Upper('12%')"},
             Row{"Código", T::Integer, C::Maiusculas, O::MaiorIgual, "12", "\"Código\" >= 12"},
             Row{"Código", T::Integer, C::Identico, O::Menor, "1,5", "\"Código\" < 1.5"},
             Row{"Código", T::Integer, C::Identico, O::Igual, "abc", "CAST(\"Código\" AS text) = 'abc'"},
             Row{"Data", T::Date, C::Maiusculas, O::Maior, "15/01/2026", "\"Data\" > TO_DATE('15/01/2026', 'DD/MM/YYYY')"},
             Row{"Data", T::Date, C::Identico, O::Contendo, "01/2026", "TO_CHAR(\"Data\", 'DD/MM/YYYY') LIKE '%01/2026%'"},
             Row{"x\"y", T::String, C::Identico, O::MenorIgual, "'); drop table t; --",
                 "\"x\"\"y\" <= '''); drop table t; --'"}})
        EXPECT_EQ(predicado(r.col, r.tipo, r.caixa, r.op, r.palavra), r.out) << r.out.toStdString();
}

TEST(PesquisaSql, SearchingAgainReplacesThePreviousSearch)
{
    const QStringList inicial = sqlInicial("select * from t", "nome");
    const QStringList uma = aplicaPesquisa(inicial, "\"nome\" LIKE 'a%'");
    EXPECT_EQ(uma, (QStringList{"SELECT * FROM (", "select * from t", ") X", "/* Clausula WHERE */",
                                "WHERE \"nome\" LIKE 'a%'", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    const QStringList duas = aplicaPesquisa(uma, "\"nome\" LIKE 'b%'");
    EXPECT_EQ(duas.filter(QRegularExpression("^WHERE ")).size(), 1);
    // Index 4 is the line right after the WHERE marker; the three lines of the wrapped select and
    // the marker itself come before it.
    EXPECT_EQ(duas[4], "WHERE \"nome\" LIKE 'b%'");
    EXPECT_EQ(duas.size(), uma.size());
    // A text without the marker is left alone.
    EXPECT_EQ(aplicaPesquisa({"select 1"}, "x"), QStringList{"select 1"});
}

TEST(PesquisaSql, TitleSortReplacesTheLastSort)
{
    const QStringList s = aplicaPesquisa(sqlInicial("select * from t", "nome"), "\"nome\" LIKE 'a%'");
    const QStringList o = ordenaTitulo(s, "Código");
    EXPECT_EQ(o.mid(o.size() - 2), (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"Código\""}));
    EXPECT_EQ(o.filter("ORDER BY").size(), 2); // the marker and the clause
    // Sorting a text that is already sorted must not add a second marker, or the next sort would
    // have two places to choose from.
    EXPECT_EQ(ordenaTitulo(o, "nome").filter("/* Clausula ORDER BY */").size(), 1);
    EXPECT_TRUE(o.contains("WHERE \"nome\" LIKE 'a%'"));
}

TEST(PesquisaSql, SimpleSearchSortToggles)
{
    struct Row { QString in, campo, out; };
    // The first three rows form a chain in which each input is the output before it: ASC, then
    // DESC, then ASC again. Another field starts at ASC whatever the last direction was. The where
    // and order by found are rewritten in small letters on lines of their own, and somewhere is
    // not taken for a where.
    for (const Row &r : {
             Row{"select nome, id from t Where nome like :wordsearch", "nome",
                 "select nome, id from t\nwhere nome like :wordsearch\norder by \"nome\" ASC /* ORDER ASC */"},
             Row{"select nome, id from t\nwhere nome like :wordsearch\norder by \"nome\" ASC /* ORDER ASC */", "nome",
                 "select nome, id from t\nwhere nome like :wordsearch\norder by \"nome\" DESC /* ORDER DESC */"},
             Row{"select nome, id from t\nwhere nome like :wordsearch\norder by \"nome\" DESC /* ORDER DESC */", "nome",
                 "select nome, id from t\nwhere nome like :wordsearch\norder by \"nome\" ASC /* ORDER ASC */"},
             Row{"select nome, id from t\nwhere nome like :w\norder by \"nome\" ASC /* ORDER ASC */", "id",
                 "select nome, id from t\nwhere nome like :w\norder by \"id\" ASC /* ORDER ASC */"},
             Row{"select a, somewhere from t ORDER  BY a", "a",
                 "select a, somewhere from t\norder by \"a\" ASC /* ORDER ASC */"},
             // Sorted by the bare field already: that is ascending, so the click turns it.
             Row{"select a from t order by \"a\"", "a", "select a from t\norder by \"a\" DESC /* ORDER DESC */"}})
        EXPECT_EQ(ordenaPesquisa(r.in, r.campo), r.out) << r.in.toStdString();
}

TEST(PesquisaSql, AWordHoldingAMarkersTextDoesNotBreakLaterSearchesOrSorts)
{
    // The word becomes a literal; the markers are the comments of their own.
    // A word pasted with line breaks keeps them in its literal; the line counting of the
    // markers must not be thrown off by them.
    for (const char *palavra : {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "x' /* Clausula WHERE */ '",
                                "linha um\nlinha dois", "a\r\nb\n\nc"}) {
        const QString cond = predicado("nome", db::DataType::String, Caixa::Identico, Operador::Contendo,
                                       QString::fromUtf8(palavra));
        const QStringList uma = aplicaPesquisa(sqlInicial("select * from t", "nome"), cond);
        // The second search must remove the whole earlier condition, even one whose literal runs
        // over several lines. The expected text is the same for every word, so any leftover piece
        // of the first search shows up.
        const QStringList duas = aplicaPesquisa(uma, "\"nome\" LIKE 'b%'");
        EXPECT_EQ(duas, (QStringList{"SELECT * FROM (", "select * from t", ") X", "/* Clausula WHERE */",
                                     "WHERE \"nome\" LIKE 'b%'", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}))
            << palavra;
        const QStringList ordenada = ordenaTitulo(uma, "id");
        // The first five entries are the wrapped select, the WHERE marker and the start of the
        // condition.
        EXPECT_EQ(ordenada.mid(0, 5), uma.mid(0, 5)) << palavra; // the search stays
        EXPECT_EQ(ordenada.last(), "ORDER BY \"id\"") << palavra;
    }
    // The simple search splits at the words outside literals only.
    EXPECT_EQ(ordenaPesquisa("select a from t where a <> 'order by x' and b = 'where'", "a"),
              "select a from t\nwhere a <> 'order by x' and b = 'where'\norder by \"a\" ASC /* ORDER ASC */");
}

TEST(PesquisaSql, ACallersTextOfSeveralLinesKeepsTheSearchAfterTheSubSelect)
{
    // The caller's text is split at its line breaks, which moves the closing ") X" from index 2 to
    // index 5. The search therefore has to be placed by its marker and not by a fixed position,
    // and the caller's own where stays inside the sub-select.
    const QStringList s = aplicaPesquisa(sqlInicial("select a as \"A\",\n       b\n  from t\n where c = 1", "A"), "x");
    EXPECT_EQ(s, (QStringList{"SELECT * FROM (", "select a as \"A\",", "       b", "  from t", " where c = 1", ") X",
                              "/* Clausula WHERE */", "WHERE x", "/* Clausula ORDER BY */", "ORDER BY \"A\""}));
}
