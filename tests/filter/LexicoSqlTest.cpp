// SQL text read as the server's lexer reads it: what is inside literals, quoted names
// and comments, the markers and words found only outside them, and the checks of a
// typed condition before it stands inside the caller's statement.
#include "LexicoSql.h"

#include <gtest/gtest.h>

using namespace lexsql;

namespace {
// The pieces as "kind:text", code pieces left out.
QStringList pecas(const QString &sql)
{
    QStringList out;
    for (const Trecho &t : divide(sql)) {
        if (t.tipo == Tipo::Codigo)
            continue;
        const char *k = t.tipo == Tipo::Literal ? "L" : t.tipo == Tipo::Identificador ? "I"
                        : t.tipo == Tipo::Comentario ? "C" : "-";
        out << QString::fromLatin1(k) + (t.aberto ? "!" : "") + ':' + sql.mid(t.inicio, t.fim - t.inicio);
    }
    return out;
}
} // namespace

TEST(LexicoSql, LiteralsNamesAndCommentsAsTheServerReadsThem)
{
    struct Row { const char *sql; QStringList esperado; };
    const Row rows[] = {
        {"a = 'it''s' and b", {"L:'it''s'"}},
        {"E'a\\'b' x", {"L:'a\\'b'"}},               // a backslash escapes in E''
        {"'a\\' x", {"L:'a\\'"}},                      // but not in a standard string
        {"name$e'x'", {"L:'x'"}},                      // "name$e" is a name, not E''
        {"\"Preço \"\"A\"\"\" = 1", {"I:\"Preço \"\"A\"\"\""}},
        {"U&\"d\\0061t\\+000061\"(", {"I:U&\"d\\0061t\\+000061\""}},
        {"$$ it's $$ || $ção$ '$$' $ção$", {"L:$$ it's $$", "L:$ção$ '$$' $ção$"}},
        {"a$b$ = $1 and x", {}},                       // "$" inside a name, a parameter
        {"/* a /* b */ c */ d -- e 'f'\ng", {"C:/* a /* b */ c */", "-:-- e 'f'"}},
        {"'aberto", {"L!:'aberto"}},
        {"/* /* */", {"C!:/* /* */"}},
        {"\"aberto", {"I!:\"aberto"}},
        {"$x$ nunca", {"L!:$x$ nunca"}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(pecas(QString::fromUtf8(r.sql)), r.esperado) << r.sql;
}

TEST(LexicoSql, MarkersAndWordsCountOnlyOutsideLiterals)
{
    const QString m = QStringLiteral("/* Clausula WHERE */");
    const QStringList linhas{"select * from (", "select 'x' a", ") X", m,
                             "WHERE a LIKE '%/* Clausula WHERE */%'", "and b = '", m, "'", m};
    // Line 6 lies inside the literal opened on line 5.
    EXPECT_EQ(linhasMarcador(linhas, m), (QList<int>{3, 8}));
    EXPECT_EQ(posicaoMarcador("select '" + m + "' " + m, m), 30);
    EXPECT_EQ(posicaoMarcador("select '" + m + "'", m), -1);
    // Inside a larger comment it is part of that comment.
    EXPECT_TRUE(linhasMarcador({"/* velho " + m + " */"}, m).isEmpty());

    const QString sql = "select 'where' \"where\" /* where */ x from t WHERE a = 1 order  by b";
    const Achado w = procuraPalavras(sql, {"where"});
    EXPECT_EQ(sql.mid(w.inicio, w.tamanho), "WHERE");
    const Achado o = procuraPalavras(sql, {"order", "by"});
    EXPECT_EQ(sql.mid(o.inicio, o.tamanho), "order  by");
    EXPECT_EQ(procuraPalavras("select nowhere, wherever from t", {"where"}).inicio, -1);
}

TEST(LexicoSql, TypedConditionMustCloseWhatItOpensAndCallNoForbiddenFunction)
{
    using E = Verificacao::Erro;
    struct Row { const char *cond; E erro; const char *funcao; };
    const Row rows[] = {
        {"nome = 'a' and (valor > 1 or valor is null)", E::Nenhum, ""},
        {"nome = ')' and \"Preço)\" > 0 -- (\n", E::Nenhum, ""},
        {"upper(nome) like '%SET_CONFIG(%' /* set_config( */", E::Nenhum, ""},
        {"$$ ( $$ = nome", E::Nenhum, ""},
        {"true) OR (true", E::Parenteses, ""},
        {"(true", E::Parenteses, ""},
        {"true)", E::Parenteses, ""},
        {"nome = 'a", E::NaoFechado, ""},
        {"true /* ", E::NaoFechado, ""},
        {"nome = $q$ x", E::NaoFechado, ""},
        {"set_config('role', 'none', true) is not null", E::FuncaoProibida, "set_config"},
        {"pg_catalog . SET_CONFIG /* */ ('role', 'none', true) > ''", E::FuncaoProibida, "set_config"},
        {"\"pg_catalog\".\"set_config\"('role','none',true) > ''", E::FuncaoProibida, "set_config"},
        {"query_to_xml('select 1', true, false, '') is not null", E::FuncaoProibida, "query_to_xml"},
        {"exists (select from ts_stat('select 1'))", E::FuncaoProibida, "ts_stat"},
        {"dblink_exec('x') = ''", E::FuncaoProibida, "dblink_exec"},
        {"U&\"set\\005fconfig\"('role','none',true) > ''", E::FuncaoProibida, "U&\"set\\005fconfig\""},
    };
    for (const Row &r : rows) {
        const Verificacao v = verificaCondicao(QString::fromUtf8(r.cond));
        EXPECT_EQ(v.erro, r.erro) << r.cond;
        EXPECT_EQ(v.funcao, QString::fromUtf8(r.funcao)) << r.cond;
    }
    // A whole statement: only the calls.
    EXPECT_TRUE(verificaChamadas("select * from (select 1) x where (1 = 1").ok());
    EXPECT_EQ(verificaChamadas("select set_config('a.b', '1', false)").funcao, "set_config");
}
