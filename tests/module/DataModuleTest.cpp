// The shared data module: the session set-up of a connection of its own, the company,
// the secondary connection, and the grid-text file.
#include "BancoLeitura.h"
#include "Consultas.h"
#include "Database.h"
#include "DatabaseError.h"
#include "LocalizadorGrade.h"
#include "TDataModule_Library.h"
#include "TestDatabase.h"

#include "QtApp.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs TDataModule_Library against a real PostgreSQL database and judges the outcome mostly by
// asking the server about its session, through valor(). Database1 is either opened from its own
// parameters or attached to a libpq connection the test owns; the secondary and read connections
// are then derived from the attached one. The tests that attach hold the host connection in a
// unique_ptr declared after the data module, so it is closed first and Database1 has to be
// detached before the test ends. The parameter-copying and grid-text tests need no database and do
// without the fixture.
class DataModule : public ::testing::Test {
protected:
    void SetUp() override { test::qtApp(); }
    QString dbname() const { return QStringLiteral("dbname=") + QString::fromStdString(tdb.name()); }
    QVariant valor(db::Database &b, const char *sql) { return b.scalar(QString::fromUtf8(sql)); }

    test::TestDatabase tdb;
};

TEST_F(DataModule, OwnConnectionRunsTheSessionSetUp)
{
    // Company 2 reaches the session; a value that is not a number and a missing entry both end up
    // as company 1.
    const struct { const char *empresa; int esperada; } casos[] = {
        {"DEFAULT COMPANY=2", 2}, {"DEFAULT COMPANY=abc", 1}, {nullptr, 1},
    };
    for (const auto &c : casos) {
        TDataModule_Library dm;
        QStringList params{dbname()};
        if (c.empresa)
            params << QString::fromUtf8(c.empresa);
        dm.Database1->setParams(params);
        dm.Database1->open();
        EXPECT_EQ(valor(*dm.Database1, "SELECT current_user::text").toString(), QStringLiteral("orben_user"));
        EXPECT_EQ(valor(*dm.Database1, "SELECT current_setting('DateStyle')").toString(), QStringLiteral("ISO, DMY"));
        EXPECT_EQ(valor(*dm.Database1, "SELECT pkg_orben.get_empresa()").toInt(), c.esperada)
            << (c.empresa ? c.empresa : "none");
        // Changes the company on a connection already open. Only the first case shows a real
        // change, from 2 to 1; the others are at 1 already.
        dm.SetEmpresa(1);
        EXPECT_EQ(valor(*dm.Database1, "SELECT pkg_orben.get_empresa()").toInt(), 1);
    }
}

TEST_F(DataModule, FailingSetUpFailsTheConnection)
{
    TDataModule_Library dm;
    // 999 is a number, so it does not fall back to company 1 as abc does. The error has to come
    // out of open() and leave no half-prepared connection behind.
    dm.Database1->setParams({dbname(), QStringLiteral("DEFAULT COMPANY=999")});
    EXPECT_THROW(dm.Database1->open(), db::DatabaseError);
    EXPECT_FALSE(dm.Database1->connected());
}

TEST_F(DataModule, SecondaryConnectionReachesTheHostsDatabaseUnderTheRoleWithoutTheCompany)
{
    TDataModule_Library dm;
    std::unique_ptr<PGconn, decltype(&PQfinish)> host(tdb.connect(), &PQfinish);
    dm.Database1->attach(host.get());
    // The same handle is attached again two lines below, so detach() must let go of the host's
    // connection without closing it.
    dm.Database1->detach();
    dm.Database1->setParams({QStringLiteral("DEFAULT COMPANY=2"), QStringLiteral("LANGUAGE=2")});
    dm.Database1->attach(host.get());

    auto anexo = dm.AbreConexaoSecundaria(QStringLiteral("dbAnexo"));
    ASSERT_TRUE(anexo->connected());
    EXPECT_TRUE(anexo->ownsConnection());
    // Different backend processes prove a second server session rather than a shared handle.
    EXPECT_NE(PQbackendPID(anexo->handle()), PQbackendPID(host.get()));
    EXPECT_EQ(valor(*anexo, "SELECT current_database()::text").toString(), QString::fromStdString(tdb.name()));
    // session_user is the login, the same as the host's; current_user is the role taken on after
    // it.
    EXPECT_EQ(valor(*anexo, "SELECT session_user::text").toString(), QString::fromUtf8(PQuser(host.get())));
    EXPECT_EQ(valor(*anexo, "SELECT current_user::text").toString(), QStringLiteral("orben_user"));
    // With true as second argument an unset setting comes back as NULL, read here as an empty
    // string, instead of raising an error. The company is thus not applied to this session, though
    // its parameter is carried along.
    EXPECT_EQ(valor(*anexo, "SELECT current_setting('orben.empresa', true)").toString(), QString());
    EXPECT_EQ(anexo->param(QStringLiteral("LANGUAGE")), QString()); // not the host's other options
    EXPECT_EQ(anexo->param(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("2"));
    anexo.reset();
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);

    dm.Database1->detach();
    // With Database1 detached there is no host connection to copy from, so the call throws.
    EXPECT_THROW(dm.AbreConexaoSecundaria(QStringLiteral("dbAnexo")), db::DatabaseError);
}

TEST(ParametrosCopiados, AConnectionOfTheModulesOwnReachesTheServerTheHostsRulesChoose)
{
    // application_name, options and the empty password are left out of the result; the other
    // entries keep the host's order.
    const QList<QPair<QString, QString>> host = {
        {"host", "db1,db2"}, {"port", "5432,5433"}, {"dbname", "orben"}, {"user", "ana"},
        {"target_session_attrs", "read-write"}, {"connect_timeout", "5"}, {"application_name", "suite-host"},
        {"options", "-c search_path=x"}, {"sslmode", "prefer"}, {"password", ""}};
    EXPECT_EQ(TDataModule_Library::ParametrosCopiados(host),
              QStringList({"host=db1,db2", "port=5432,5433", "dbname=orben", "user=ana", "target_session_attrs=read-write",
                           "connect_timeout=5", "sslmode=prefer"}));
    // The read connection prefers a standby of the same list, whatever the host asked.
    EXPECT_EQ(TDataModule_Library::ParametrosCopiados(host, true),
              QStringList({"host=db1,db2", "port=5432,5433", "dbname=orben", "user=ana", "connect_timeout=5",
                           "sslmode=prefer", "target_session_attrs=prefer-standby"}));
    // The preference is added even when the host gave no target_session_attrs.
    EXPECT_EQ(TDataModule_Library::ParametrosCopiados({{"dbname", "orben"}}, true),
              QStringList({"dbname=orben", "target_session_attrs=prefer-standby"}));
}

TEST_F(DataModule, WithoutTheSettingReadsUseTheMainConnection)
{
    TDataModule_Library dm;
    std::unique_ptr<PGconn, decltype(&PQfinish)> host(tdb.connect(), &PQfinish);
    dm.Database1->attach(host.get());
    dm.AbreConexaoLeitura();
    // The call is harmless with the setting off: no connection is made, and the read alias names
    // the main one.
    EXPECT_EQ(dm.DatabaseLeitura, nullptr);
    EXPECT_EQ(AliasLeitura(), QString(AliasBancoPrincipal));
    dm.Database1->detach();
}

TEST_F(DataModule, TheReadConnectionIsReadOnlyWithTheSessionsCompanyAndFollowsItsChanges)
{
    ConfiguracaoModulo c;
    // Switched on directly in the object, so neither a file nor the environment plays a part.
    c.setLeituraStandby(true);
    TDataModule_Library dm(c);
    std::unique_ptr<PGconn, decltype(&PQfinish)> host(tdb.connect(), &PQfinish);
    dm.Database1->attach(host.get());
    // Chosen before the read connection exists, so that session has to pick up company 2 when it
    // opens.
    dm.SetEmpresa(2);
    dm.AbreConexaoLeitura();
    ASSERT_NE(dm.DatabaseLeitura, nullptr);
    db::Database &l = *dm.DatabaseLeitura;
    EXPECT_EQ(AliasLeitura(), QString(AliasBancoLeitura));
    EXPECT_NE(PQbackendPID(l.handle()), PQbackendPID(host.get()));
    EXPECT_EQ(valor(l, "SELECT current_user::text").toString(), QStringLiteral("orben_user"));
    EXPECT_EQ(valor(l, "SELECT pkg_orben.get_empresa()").toInt(), 2);
    try {
        // Reaching the next line means the write was accepted. A refusal for another reason, such
        // as a missing privilege, would carry a different SQLSTATE and fail the comparison in the
        // handler.
        l.exec(QStringLiteral("CREATE TEMP TABLE escrita (x int)"));
        ADD_FAILURE() << "wrote through the read connection";
    } catch (const db::DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("25006")); // read-only transaction
    }
    // One call has to change both sessions; the check asks the read one. This is also the last use
    // of l, whose pointer is reset below.
    dm.SetEmpresa(1);
    EXPECT_EQ(valor(l, "SELECT pkg_orben.get_empresa()").toInt(), 1);
    // Gone with the data module's reopening when the setting is off.
    dm.DatabaseLeitura.reset();
    EXPECT_EQ(AliasLeitura(), QString(AliasBancoPrincipal));
    dm.Database1->detach();
}

TEST(LocalizadorGrade, ReadsTheSecondSectionOfTheFile)
{
    test::qtApp();
    QTemporaryDir pasta;
    {
        QFile f(pasta.filePath(QStringLiteral("traducaodevexpress.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The same key has a different text in each section, so the result tells which section was
        // read. In the second, the spaces around the equals sign are trimmed, an escaped equals
        // sign belongs to the key, and the line without a context is skipped, which leaves 2
        // entries.
        f.write("; grid texts\n"
                "[Português]\n"
                "ui::DBGrid|Sem dados=Sem dados\n"
                "[Español]\n"
                "ui::DBGrid|Sem dados = Sin datos\n"
                "ui::DBGrid|Soma\\=Total = Suma\\nTotal\n"
                "sem contexto=ignorada\n"
                "[English]\n"
                "ui::DBGrid|Sem dados=No data\n");
    }
    TDataModule_Library dm;
    EXPECT_FALSE(dm.cxLocalizer->ativo()); // no file beside the test program
    EXPECT_EQ(QCoreApplication::translate("ui::DBGrid", "Sem dados"), QStringLiteral("Sem dados"));

    dm.DataModuleCreate(pasta.path());
    ASSERT_TRUE(dm.cxLocalizer->ativo());
    EXPECT_EQ(dm.cxLocalizer->quantidade(), 2);
    EXPECT_EQ(QCoreApplication::translate("ui::DBGrid", "Sem dados"), QStringLiteral("Sin datos"));
    // The file's Soma\=Total is looked up as Soma=Total, and the \n in its text becomes a real
    // line break.
    EXPECT_EQ(QCoreApplication::translate("ui::DBGrid", "Soma=Total"), QStringLiteral("Suma\nTotal"));
    // The context is part of the key: the same text under another context stays untranslated.
    EXPECT_EQ(QCoreApplication::translate("Outro", "Sem dados"), QStringLiteral("Sem dados"));

    LocalizadorGrade curto;
    // The file has only three sections, so asking for 5 fails, as does a file that does not exist.
    EXPECT_FALSE(curto.carrega(pasta.filePath(QStringLiteral("traducaodevexpress.ini")), 5));
    EXPECT_FALSE(curto.carrega(pasta.filePath(QStringLiteral("nao_existe.ini")), 1));
}
