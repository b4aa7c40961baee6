// Text rewriting: replacement without rescanning, and switching named SQL blocks.
#include "TextoSql.h"

#include "Query.h"

#include <gtest/gtest.h>

// One case per row, written as UTF-8 and converted with fromUtf8, so that accented letters are
// compared as characters and not as bytes.
struct CasoSubstitui {
    const char *texto, *procurado, *substituto, *esperado;
};

TEST(SubstituiTexto, ReplacesLeftToRightWithoutRescanning)
{
    // The search goes on after the end of each match. In "aaa" the first two letters become "b",
    // the third finds no partner and stays, which gives "ba".
    const CasoSubstitui casos[] = {
        {"a::b", ":", "::", "a::::b"},          // inserted text is never searched again
        {"aaaa", "aa", "b", "bb"},              // no overlapping matches
        {"aaa", "aa", "b", "ba"},
        {"Abc abc", "abc", "x", "Abc x"},       // case-sensitive
        {"abc", "", "x", "abc"},                // empty search changes nothing
        {"", "a", "x", ""},
        {"xyz", "q", "w", "xyz"},
        {"ab", "ab", "", ""},
        {"ação ação", "ção", "cao", "acao acao"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.texto), QString::fromUtf8(c.procurado),
                                 QString::fromUtf8(c.substituto)),
                  QString::fromUtf8(c.esperado))
            << c.texto << " / " << c.procurado;
}

namespace {
// Switched off, a block is one SQL comment between two markers of its name with (R), and its
// parameters are written with a double colon. FILTRO appears twice with OUTRO between, so a switch
// that stopped at the first block would show.
const QString Inativo = QStringLiteral(
    "select * from t where 1 = 1\n"
    "/*FILTRO(R) and a = ::a FILTRO(R)*/\n"
    "/*OUTRO(R) and b = ::b OUTRO(R)*/\n"
    "/*FILTRO(R) and c = ::a FILTRO(R)*/");
// Switched on, each marker becomes a closed comment of its own, (I) before and (F) after, which
// leaves the condition between them live and turns "::a" into ":a". OUTRO keeps its markers and
// its "::b".
const QString FiltroAtivo = QStringLiteral(
    "select * from t where 1 = 1\n"
    "/*FILTRO(I)*/ and a = :a /*FILTRO(F)*/\n"
    "/*OUTRO(R) and b = ::b OUTRO(R)*/\n"
    "/*FILTRO(I)*/ and c = :a /*FILTRO(F)*/");
} // namespace

TEST(AtivaBlocoSQL, SwitchesEveryBlockOfTheNameAndOnlyThose)
{
    EXPECT_EQ(AtivaBlocoSQL(Inativo, {QStringLiteral("FILTRO")}, true), FiltroAtivo);
    // Again: already active, nothing changes.
    EXPECT_EQ(AtivaBlocoSQL(FiltroAtivo, {QStringLiteral("FILTRO")}, true), FiltroAtivo);
    // Back: the text it started from, exactly.
    EXPECT_EQ(AtivaBlocoSQL(FiltroAtivo, {QStringLiteral("FILTRO")}, false), Inativo);
    // Several names in one call; unknown names are ignored.
    const QString tudo = AtivaBlocoSQL(Inativo, {QStringLiteral("FILTRO"), QStringLiteral("NADA"),
                                                 QStringLiteral("OUTRO")}, true);
    EXPECT_TRUE(tudo.contains(QStringLiteral("/*OUTRO(I)*/ and b = :b /*OUTRO(F)*/")));
    // No (R) left means that all three blocks were switched.
    EXPECT_FALSE(tudo.contains(QStringLiteral("(R)")));
}

TEST(AtivaBlocoSQL, BrokenOrMissingMarkersLeaveTheTextAlone)
{
    // A block needs both markers in the right order. With the end missing, or standing before the
    // start as in the next case, the text comes back as it was, not half switched.
    const QString semFim = QStringLiteral("select 1 /*F(R) and x = ::x");
    EXPECT_EQ(AtivaBlocoSQL(semFim, {QStringLiteral("F")}, true), semFim);
    const QString invertido = QStringLiteral("select 1 F(R)*/ and x = ::x /*F(R)");
    EXPECT_EQ(AtivaBlocoSQL(invertido, {QStringLiteral("F")}, true), invertido);
    EXPECT_EQ(AtivaBlocoSQL(QStringLiteral("select 1"), {}, true), QStringLiteral("select 1"));
}

TEST(AtivaBlocoSQL, QueryParametersFollowTheBlocks)
{
    db::Query q;
    q.setSqlText(Inativo);
    // The parameters sit inside comments, so the query has none yet.
    EXPECT_EQ(q.paramCount(), 0);
    AtivaBlocoSQL(q, {QStringLiteral("FILTRO")}, true);
    // Two conditions use :a, but it is one parameter with one name.
    EXPECT_EQ(q.params().names(), QStringList{QStringLiteral("a")});
    AtivaBlocoSQL(q, {QStringLiteral("OUTRO")}, true);
    EXPECT_EQ(q.paramCount(), 2);
    // Switching both off takes the parameters away again and restores the starting text exactly.
    AtivaBlocoSQL(q, {QStringLiteral("FILTRO"), QStringLiteral("OUTRO")}, false);
    EXPECT_EQ(q.paramCount(), 0);
    EXPECT_EQ(q.sqlText(), Inativo);
}
