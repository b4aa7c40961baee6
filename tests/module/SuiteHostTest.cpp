// suite-host as a person runs it: its command line, the headless advice, a whole run
// that renders the opened screen into a picture, a run whose module fails before its
// screen, and the connection secrets it never shows.
#include "OpcoesHost.h"
#include "TestDatabase.h"
#include "TextoConexao.h"
#include "Vigia.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

QProcessEnvironment semTela()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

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

TEST(SuiteHostConexao, SecretsAreMaskedInTheStringItsMessagesAndTheCommandLine)
{
    struct Caso { const char *conninfo; bool temSenha; const char *mostrado; };
    for (const Caso &c : {
             Caso{"host=/s dbname=orben", false, "host=/s dbname=orben"},
             Caso{"host=/s password=Segredo-1 dbname=orben", true, "host=/s dbname=orben password=********"},
             Caso{"password = 'Seg redo\\'1' user=ana", true, "user=ana password=********"},
             Caso{"sslpassword=Segredo-1 dbname=x", true, "dbname=x sslpassword=********"},
             Caso{"postgresql://ana:Segredo-1@db.example:5433/orben", true,
                  "user=ana password=******** dbname=orben host=db.example port=5433"},
             Caso{"postgresql:///orben?host=/s&password=Segredo-1", true, "password=******** dbname=orben host=/s"},
             Caso{"application_name='a b' dbname=x", false, "dbname=x application_name='a b'"},
             // Strings libpq cannot read: its error would quote them.
             Caso{"password Segredo-1", true, nullptr},
             Caso{"postgresql://ana:Segredo-1@db.example:porta/orben", true, nullptr},
         }) {
        const QString conninfo = QString::fromUtf8(c.conninfo);
        EXPECT_EQ(conexaoTemSenha(conninfo), c.temSenha) << c.conninfo;
        const QString mostrado = conexaoSemSenha(conninfo);
        EXPECT_FALSE(mostrado.contains(QLatin1String("Segredo"))) << c.conninfo;
        if (c.mostrado) {
            // Same settings whatever the order libpq lists them in.
            QStringList esperado = QString::fromUtf8(c.mostrado).split(u' '), obtido = mostrado.split(u' ');
            esperado.sort();
            obtido.sort();
            EXPECT_EQ(obtido.join(u' '), esperado.join(u' ')) << c.conninfo;
        }
        const QString mensagem = QStringLiteral("FATAL: something about \"%1\"").arg(c.conninfo);
        EXPECT_FALSE(mensagemSemSenha(mensagem, conninfo).contains(QLatin1String("Segredo"))) << c.conninfo;

        QByteArray argumento(c.conninfo);
        EXPECT_EQ(escondeSenhaDoArgumento(argumento.data()), c.temSenha) << c.conninfo;
        EXPECT_EQ(argumento.size(), qstrlen(c.conninfo));
        EXPECT_FALSE(argumento.contains("Segredo")) << argumento.constData();
    }
    // A message about a string without secrets stays as libpq wrote it.
    EXPECT_EQ(mensagemSemSenha(QStringLiteral("missing \"=\" after \"abc\""), QStringLiteral("abc")),
              QStringLiteral("missing \"=\" after \"abc\""));
}

TEST(SuiteHost, AFailedConnectionNeverShowsItsPassword)
{
    for (const QString &conninfo : {QStringLiteral("dbname=nao_existe_xyz password=Segredo-987"),
                                    QStringLiteral("postgresql://%1:Segredo-987@/nao_existe_xyz?host=%2")
                                        .arg(qEnvironmentVariable("PGUSER", QStringLiteral("postgres")),
                                             qEnvironmentVariable("PGHOST"))}) {
        QProcess p;
        p.setProcessEnvironment(semTela());
        p.start(QStringLiteral(SUITE_HOST), {conninfo});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QByteArray saida = p.readAllStandardError() + p.readAllStandardOutput();
        EXPECT_EQ(p.exitCode(), 1) << saida.constData();
        EXPECT_TRUE(saida.contains("cannot connect (")) << saida.constData();
        EXPECT_TRUE(saida.contains("nao_existe_xyz")) << saida.constData();
        EXPECT_TRUE(saida.contains("password=********")) << saida.constData();
        EXPECT_TRUE(saida.contains("~/.pgpass")) << saida.constData();
        EXPECT_FALSE(saida.contains("Segredo")) << saida.constData();
    }
}

TEST(SuiteHost, AnErrorBeforeTheScreenIsRenderedAndReportedInsteadOfWaitedOn)
{
    test::TestDatabase tdb;
    // The list cannot open: its first reading fails while the screen is being shown.
    tdb.exec("ALTER VIEW orben_mat.v_processo_compra RENAME TO v_processo_compra_fora");
    QTemporaryDir pasta;
    const QString png = pasta.filePath(QStringLiteral("erro.png"));
    QProcess p;
    p.start(QStringLiteral(SUITE_HOST), {QString::fromStdString(tdb.conninfo()), QStringLiteral("--png"), png});
    ASSERT_TRUE(p.waitForFinished(90000)) << "suite-host still waits for a person";
    const QByteArray erro = p.readAllStandardError();
    EXPECT_EQ(p.exitCode(), 3) << erro.constData();
    EXPECT_TRUE(erro.contains("the module showed a message instead of its screen")) << erro.constData();
    EXPECT_FALSE(QImage(png).isNull());
}

TEST(SuiteHostVigia, EndsAStuckRunWithItsCodeAndLetsAFinishedOneGo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Vigia v(std::chrono::milliseconds(100), QStringLiteral("preso no laco"), 4);
            std::this_thread::sleep_for(std::chrono::seconds(30));
        },
        ::testing::ExitedWithCode(4), "suite-host: preso no laco");
    {
        Vigia v(std::chrono::milliseconds(100), QStringLiteral("nunca"), 4);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    SUCCEED(); // still running
}
