// The user's preferences against a real database: a value per key stored, replaced,
// read by prefix and removed; and, through two buyers' own logins (holding only the
// working role), that a buyer reaches only their own rows whatever the statement says.
#include "CommonDb.h"

#include "DatabaseError.h"
#include "PreferenciasUsuario.h"

namespace {

const QString kChave = QStringLiteral("tela.larguras");

} // namespace

class PreferenciasUsuarioTest : public CommonDbTest {
protected:
    // A database component logged in as a buyer of the fixture.
    std::unique_ptr<db::Database> comprador(const char *login)
    {
        auto b = std::make_unique<db::Database>(QStringLiteral("Banco_") + QLatin1String(login));
        b->setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name()),
                      QStringLiteral("user=") + QLatin1String(login)});
        b->open();
        return b;
    }
    QString linhas()
    {
        return scalar(QStringLiteral("SELECT string_agg(usuario || ':' || chave || '=' || valor, ' ' ORDER BY usuario, chave) "
                                     "FROM orben.preferencia_usuario")).toString();
    }
};

TEST_F(PreferenciasUsuarioTest, AValueIsStoredReplacedReadByPrefixAndRemoved)
{
    PreferenciasUsuario p;
    EXPECT_FALSE(p.valor(kChave).has_value());
    p.grava(kChave, QStringLiteral("A=1"));
    p.grava(kChave, QStringLiteral("A=2"));
    p.grava(QStringLiteral("tela_larguras"), QStringLiteral("x"));
    p.grava(QStringLiteral("outra.coisa"), QString()); // an empty value is a value
    EXPECT_EQ(p.valor(kChave).value_or(QStringLiteral("?")), QStringLiteral("A=2"));
    EXPECT_EQ(p.valor(QStringLiteral("outra.coisa")).value_or(QStringLiteral("?")), QString());
    const QString usuario = scalar(QStringLiteral("SELECT orben.usuario_atual()")).toString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM orben.preferencia_usuario WHERE usuario = orben.usuario_atual() "
                                    "AND abs(extract(epoch FROM atualizado_em - orben.sysdate())) < 60")).toInt(), 3);

    // A prefix is text, not a pattern: "_" is no wildcard.
    const struct { const char *prefixo; QStringList chaves; } casos[] = {
        {"tela.", {kChave}},
        {"tela", {kChave, QStringLiteral("tela_larguras")}},
        {"tela_", {QStringLiteral("tela_larguras")}},
        {"%", {}},
        {"", {kChave, QStringLiteral("tela_larguras"), QStringLiteral("outra.coisa")}},
    };
    for (const auto &c : casos) {
        QStringList chaves = p.valores(QLatin1String(c.prefixo)).keys();
        QStringList esperadas = c.chaves;
        chaves.sort();
        esperadas.sort();
        EXPECT_EQ(chaves, esperadas) << c.prefixo;
    }

    EXPECT_TRUE(p.apaga(kChave));
    EXPECT_FALSE(p.apaga(kChave));
    EXPECT_FALSE(p.valor(kChave).has_value());
    // A key must be named, and a value is bounded; neither leaves a row behind.
    EXPECT_THROW(p.grava(QString(), QStringLiteral("x")), db::DatabaseError);
    EXPECT_THROW(p.grava(kChave, QString(4001, u'x')), db::DatabaseError);
    EXPECT_FALSE(p.valor(kChave).has_value());
    EXPECT_EQ(linhas(), usuario + QStringLiteral(":outra.coisa= ") + usuario + QStringLiteral(":tela_larguras=x"));
}

TEST_F(PreferenciasUsuarioTest, ABuyerReachesOnlyTheirOwnRows)
{
    auto ana = comprador("comprador_teste");
    auto bia = comprador("comprador_teste2");
    PreferenciasUsuario deAna(*ana), deBia(*bia);
    deAna.grava(kChave, QStringLiteral("da Ana"));
    deBia.grava(kChave, QStringLiteral("da Bia"));
    // The session that loaded the fixture is a user too, with a row of its own.
    PreferenciasUsuario().grava(kChave, QStringLiteral("do teste"));

    EXPECT_EQ(deAna.valor(kChave).value_or(QString()), QStringLiteral("da Ana"));
    EXPECT_EQ(deBia.valor(kChave).value_or(QString()), QStringLiteral("da Bia"));
    EXPECT_EQ(deBia.valores(QString()).size(), 1);
    EXPECT_TRUE(deBia.apaga(kChave));
    EXPECT_FALSE(deBia.apaga(kChave));

    // Whatever Bia writes by hand touches none of Ana's, nor writes under her name.
    EXPECT_EQ(bia->scalar(QStringLiteral("SELECT count(*) FROM orben.preferencia_usuario")).toInt(), 0);
    EXPECT_EQ(bia->scalar(QStringLiteral("WITH m AS (UPDATE orben.preferencia_usuario SET valor = 'x' RETURNING 1) "
                                         "SELECT count(*) FROM m")).toInt(), 0);
    EXPECT_EQ(bia->scalar(QStringLiteral("WITH m AS (DELETE FROM orben.preferencia_usuario RETURNING 1) "
                                         "SELECT count(*) FROM m")).toInt(), 0);
    EXPECT_THROW(bia->exec(QStringLiteral("INSERT INTO orben.preferencia_usuario (usuario, chave, valor) "
                                          "VALUES ('COMPRADOR_TESTE', 'outra', 'x')")),
                 db::DatabaseError);
    bia->exec(QStringLiteral("INSERT INTO orben.preferencia_usuario (chave, valor) VALUES ('k', 'x')"));
    EXPECT_THROW(bia->exec(QStringLiteral("UPDATE orben.preferencia_usuario SET usuario = 'COMPRADOR_TESTE'")),
                 db::DatabaseError);

    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(chave || '=' || valor, ' ') FROM orben.preferencia_usuario "
                                    "WHERE usuario = 'COMPRADOR_TESTE'")).toString(),
              QStringLiteral("tela.larguras=da Ana"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(chave || '=' || valor, ' ') FROM orben.preferencia_usuario "
                                    "WHERE usuario = 'COMPRADOR_TESTE2'")).toString(),
              QStringLiteral("k=x"));
    EXPECT_EQ(PreferenciasUsuario().valor(kChave).value_or(QString()), QStringLiteral("do teste"));
}
