// suite-host as a person runs it: its command line, the headless advice, and a whole
// run that renders the opened screen into a picture.
#include "OpcoesHost.h"
#include "TestDatabase.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SuiteHostOpcoes, CommandLine)
{
    QString erro;
    auto o = leOpcoes({QStringLiteral("host=/s dbname=x"), QStringLiteral("--language"), QStringLiteral("2"),
                       QStringLiteral("--modeless"), QStringLiteral("--png"), QStringLiteral("/tmp/a.png")},
                      erro);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->conexao, QStringLiteral("host=/s dbname=x"));
    EXPECT_EQ(o->idioma, 2);
    EXPECT_FALSE(o->modal);
    EXPECT_EQ(o->png, QStringLiteral("/tmp/a.png"));
    EXPECT_EQ(o->empresa, 1);

    o = leOpcoes({QStringLiteral("--language"), QStringLiteral("PT")}, erro);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->idiomaTexto, QStringLiteral("PT")); // the module decides what it means
    EXPECT_TRUE(o->modal);

    for (const QStringList &ruim : {QStringList{QStringLiteral("--png")}, QStringList{QStringLiteral("--company"), QStringLiteral("x")},
                                    QStringList{QStringLiteral("--nada")}, QStringList{QStringLiteral("a"), QStringLiteral("b")}}) {
        erro.clear();
        EXPECT_FALSE(leOpcoes(ruim, erro)) << qPrintable(ruim.join(u' '));
        EXPECT_FALSE(erro.isEmpty());
    }
}

TEST(SuiteHost, WithoutADisplayItSaysHowToRunHeadless)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SUITE_HOST), {QStringLiteral("dbname=nao_usado")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("QT_QPA_PLATFORM=offscreen"));
}

TEST(SuiteHost, RendersTheOpenedScreenAndLeavesNoParameterRows)
{
    test::TestDatabase tdb;
    QTemporaryDir pasta;
    const QString png = pasta.filePath(QStringLiteral("tela.png"));
    QProcess p;
    // logged in as a buyer, as the run command does: the working role's rights suffice
    p.start(QStringLiteral(SUITE_HOST), {QString::fromStdString(tdb.conninfoComprador()), QStringLiteral("--language"),
                                         QStringLiteral("3"), QStringLiteral("--png"), png});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QImage imagem(png);
    EXPECT_FALSE(imagem.isNull());
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM orben.orben_session_dados WHERE name LIKE '*BDE*%'"), "0");
}
