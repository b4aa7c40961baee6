// The module's globals and its screen opening, driven from inside (the scripted
// Dialogs and a workstation clock of the test's own): the clock check at its edges with
// the server clock moved, and the release of the globals.
#include "Database.h"
#include "FabricaCotacaoCompra.h"
#include "LanguageDispatcher.h"
#include "Modulo.h"
#include "Query.h"
#include "RelogioModulo.h"
#include "ScriptedDialogs.h"
#include "ServicosImpressao.h"
#include "Sessao.h"
#include "TDataModule_Library.h"
#include "TF_Erro.h"
#include "TestDatabase.h"

#include "QtApp.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>

namespace {
const QString AvisoRelogio = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");
// What the scripted dialogs record when the screen itself is shown modally.
const QString TelaMostrada = QStringLiteral("modal:TelaDeTeste");
} // namespace

class ModuloCarregado : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        modulo::BlocoInicial();
        ASSERT_NE(DataModule_Library, nullptr);
        // The host's connection is a buyer's, as the run command makes it; the clock is
        // moved by the superuser, as an administrator would.
        conexao.reset(PQconnectdb(tdb.conninfoComprador().c_str()));
        ASSERT_EQ(PQstatus(conexao.get()), CONNECTION_OK) << PQerrorMessage(conexao.get());
        zona = QTimeZone(tdb.scalar("SELECT COALESCE((SELECT fuso FROM orben.relogio_servidor), "
                                    "orben.fuso_instalacao())").c_str());
        ASSERT_TRUE(zona.isValid());
    }
    void TearDown() override
    {
        defineRelogioLocal({});
        modulo::LibExit();
    }

    void moveRelogioServidor(const char *intervalo)
    {
        tdb.exec(std::string("DELETE FROM orben.relogio_servidor; INSERT INTO orben.relogio_servidor "
                             "(deslocamento) VALUES (interval '") + intervalo + "')");
    }

    // The administrator's zone for the server clock (empty: the installation's).
    void mudaFusoServidor(const QByteArray &fuso)
    {
        tdb.exec(std::string("DELETE FROM orben.relogio_servidor; INSERT INTO orben.relogio_servidor "
                             "(fuso) VALUES (") + (fuso.isEmpty() ? std::string("NULL") : "'" + fuso.toStdString() + "'")
                 + ")");
    }

    // Opens a modal screen with the workstation's clock read in the server's time
    // zone, and returns what was said and shown. The server reads its clock a moment before the
    // workstation does; when a second boundary falls between the two, the readings are
    // a second apart for reasons of timing alone, and the attempt is repeated.
    QStringList abreModal()
    {
        for (int tentativa = 0; tentativa < 10; ++tentativa) {
            QDateTime antes, lido;
            defineRelogioLocal([&] {
                lido = QDateTime::currentDateTime().toTimeZone(zona);
                return QDateTime(lido.date(), lido.time());
            });
            ui::ScopedScriptedDialogs dialogs;
            auto *tela = new QDialog;
            tela->setObjectName(QStringLiteral("TelaDeTeste"));
            antes = QDateTime::currentDateTime();
            modulo::ExibeCotacaoCompra(tela, true); // takes the screen and destroys it
            if (antes.toSecsSinceEpoch() == lido.toSecsSinceEpoch()) {
                QStringList dito;
                for (const auto &s : dialogs->shown())
                    dito << (s.kind == ui::ScriptedDialogs::Kind::Modal ? QStringLiteral("modal:") + s.text
                                                                         : s.text);
                return dito;
            }
        }
        ADD_FAILURE() << "the clocks never met within one second";
        return {};
    }

    test::TestDatabase tdb;
    struct Fecha { void operator()(PGconn *c) const { PQfinish(c); } };
    std::unique_ptr<PGconn, Fecha> conexao;
    QTimeZone zona;
};

TEST_F(ModuloCarregado, ClockCheckAtExactlyAnEighthOfADayAndOneSecondMore)
{
    modulo::DBSync(conexao.get());
    const struct { const char *deslocamento; QString dito; } casos[] = {
        {"0", TelaMostrada},
        {"3 hours", TelaMostrada},
        {"-3 hours", TelaMostrada},
        {"3 hours 1 second", AvisoRelogio},
        {"-3 hours -1 second", AvisoRelogio},
    };
    for (const auto &c : casos) {
        moveRelogioServidor(c.deslocamento);
        EXPECT_EQ(abreModal(), QStringList{c.dito}) << c.deslocamento;
    }
}

// The administrator's zone moves the server clock the check compares: half a day away
// from the workstation's zone refuses the screen; the installation's zone opens it again.
TEST_F(ModuloCarregado, ClockCheckFollowsTheAdministratorsZone)
{
    modulo::DBSync(conexao.get());
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const QByteArray longe = zona.offsetFromUtc(agora) >= 0 ? "Etc/GMT+12" : "Etc/GMT-12";
    mudaFusoServidor(longe);
    EXPECT_EQ(abreModal(), QStringList{AvisoRelogio}) << longe.constData();
    mudaFusoServidor({});
    EXPECT_EQ(abreModal(), QStringList{TelaMostrada});
}

TEST_F(ModuloCarregado, DBSyncAdoptsTheHostsConnectionWithoutItsOwnSessionSetUp)
{
    modulo::DBSync(conexao.get());
    db::Database &banco = *DataModule_Library->Database1;
    EXPECT_EQ(banco.handle(), conexao.get());
    EXPECT_FALSE(banco.ownsConnection());
    // None of the set-up statements ran on the host's session.
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT current_user::text")).toString(), QStringLiteral("comprador_teste"));
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT current_setting('orben.empresa', true)")).toString(),
              QString());
    // A query naming the alias in another letter case runs on it.
    db::Query q;
    q.setDatabaseName(QStringLiteral("data_base"));
    q.setSqlText(QStringLiteral("SELECT pg_backend_pid() AS pid"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), PQbackendPID(conexao.get()));

    // Its open queries are closed by the next DBSync, and the host's connection stays.
    modulo::DBSync(conexao.get());
    EXPECT_FALSE(q.isActive());
    EXPECT_EQ(PQstatus(conexao.get()), CONNECTION_OK);
}

TEST_F(ModuloCarregado, ParameterRowsBecomeTheDatabasesParameterList)
{
    auto exec = [&](const char *sql) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conexao.get(), sql), &PQclear);
        ASSERT_EQ(PQresultStatus(r.get()), PGRES_COMMAND_OK) << PQresultErrorMessage(r.get());
    };
    exec("INSERT INTO orben.orben_session (name, c_value, n_value) VALUES "
         "('*BDE*SERVER NAME', '/tmp/x', 3), ('*BDE*USER NAME', 'COMPRADOR', 1), "
         "('*BDE*A*BDE*B', 'dois marcadores', 2), ('*BDE*VAZIO', NULL, 4), ('OUTRO', 'y', 0)");
    modulo::DBSync(conexao.get());
    EXPECT_EQ(DataModule_Library->Database1->params(),
              (QStringList{QStringLiteral("USER NAME=COMPRADOR"), QStringLiteral("AB=dois marcadores"),
                           QStringLiteral("SERVER NAME=/tmp/x"), QStringLiteral("VAZIO=")}));
    // Consumed: a second reading in the same session finds none.
    EXPECT_EQ(modulo::CarregaParametrosConexao(), QString());
}

TEST_F(ModuloCarregado, LibExitClearsEveryGlobalAndDestroysTheDataModuleLast)
{
    modulo::DBSync(conexao.get());
    QStringList destruidos;
    for (QObject *o : {static_cast<QObject *>(F_Erro), static_cast<QObject *>(DataModule_Library)})
        QObject::connect(o, &QObject::destroyed, [&destruidos, nome = o->objectName()] { destruidos << nome; });
    ASSERT_EQ(i18n::activeLanguage(), 1);
    // The printing screens reach the company logo, the permission and the server clock.
    ASSERT_TRUE(ServicosImpressao::logotipoEmpresa && ServicosImpressao::verificaPermissao
                && ServicosImpressao::dataHoraServidor);
    EXPECT_EQ(ServicosImpressao::agora().date(), DataHoraServidor().date());
    modulo::LibExit();
    EXPECT_FALSE(ServicosImpressao::logotipoEmpresa || ServicosImpressao::verificaPermissao
                 || ServicosImpressao::dataHoraServidor);
    EXPECT_EQ(destruidos, (QStringList{QStringLiteral("F_Erro"), QStringLiteral("DataModule_Library")}));
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(F_CotacaoCompra, nullptr);
    EXPECT_FALSE(modulo::iniciado());
    // The host's connection is the host's to close.
    EXPECT_EQ(PQstatus(conexao.get()), CONNECTION_OK);
    modulo::BlocoInicial(); // for TearDown
}

TEST_F(ModuloCarregado, ARefusedSettingsFileIsNamedWhenThePurchaseListOpens)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("compras.conf"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[compras]\nUsuarioProcessoWeb=web\nSenhaProcessoWeb=s3gr3d0\n");
        f.close();
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    }
    // The module reads its settings when it starts.
    modulo::LibExit();
    qputenv("COMPRAS_CONFIG", arquivo.toUtf8());
    modulo::BlocoInicial();
    qunsetenv("COMPRAS_CONFIG");
    modulo::DBSync(conexao.get());
    ui::ScopedScriptedDialogs dialogs;
    std::unique_ptr<QWidget> lista(CriaCotacaoCompra(nullptr));
    ASSERT_TRUE(lista);
    const QStringList ditos = dialogs->messageTexts();
    ASSERT_EQ(ditos.size(), 1);
    EXPECT_TRUE(ditos[0].contains(arquivo)) << qPrintable(ditos[0]);
    EXPECT_FALSE(ditos[0].contains(QLatin1String("s3gr3d0")));
}
