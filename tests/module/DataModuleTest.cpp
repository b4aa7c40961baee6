// The shared data module: the session set-up of a connection of its own, the company,
// the secondary connection, and the grid-text file.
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

class DataModule : public ::testing::Test {
protected:
    void SetUp() override { test::qtApp(); }
    QString dbname() const { return QStringLiteral("dbname=") + QString::fromStdString(tdb.name()); }
    QVariant valor(db::Database &b, const char *sql) { return b.scalar(QString::fromUtf8(sql)); }

    test::TestDatabase tdb;
};

TEST_F(DataModule, OwnConnectionRunsTheSessionSetUp)
{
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
        dm.SetEmpresa(1);
        EXPECT_EQ(valor(*dm.Database1, "SELECT pkg_orben.get_empresa()").toInt(), 1);
    }
}

TEST_F(DataModule, FailingSetUpFailsTheConnection)
{
    TDataModule_Library dm;
    dm.Database1->setParams({dbname(), QStringLiteral("DEFAULT COMPANY=999")});
    EXPECT_THROW(dm.Database1->open(), db::DatabaseError);
    EXPECT_FALSE(dm.Database1->connected());
}

TEST_F(DataModule, SecondaryConnectionReachesTheHostsDatabaseUnderTheRoleWithoutTheCompany)
{
    TDataModule_Library dm;
    std::unique_ptr<PGconn, decltype(&PQfinish)> host(tdb.connect(), &PQfinish);
    dm.Database1->attach(host.get());
    dm.Database1->detach();
    dm.Database1->setParams({QStringLiteral("DEFAULT COMPANY=2"), QStringLiteral("LANGUAGE=2")});
    dm.Database1->attach(host.get());

    auto anexo = dm.AbreConexaoSecundaria(QStringLiteral("dbAnexo"));
    ASSERT_TRUE(anexo->connected());
    EXPECT_TRUE(anexo->ownsConnection());
    EXPECT_NE(PQbackendPID(anexo->handle()), PQbackendPID(host.get()));
    EXPECT_EQ(valor(*anexo, "SELECT current_database()::text").toString(), QString::fromStdString(tdb.name()));
    EXPECT_EQ(valor(*anexo, "SELECT session_user::text").toString(), QString::fromUtf8(PQuser(host.get())));
    EXPECT_EQ(valor(*anexo, "SELECT current_user::text").toString(), QStringLiteral("orben_user"));
    EXPECT_EQ(valor(*anexo, "SELECT current_setting('orben.empresa', true)").toString(), QString());
    EXPECT_EQ(anexo->param(QStringLiteral("LANGUAGE")), QString()); // not the host's other options
    EXPECT_EQ(anexo->param(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("2"));
    anexo.reset();
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);

    dm.Database1->detach();
    EXPECT_THROW(dm.AbreConexaoSecundaria(QStringLiteral("dbAnexo")), db::DatabaseError);
}

TEST(LocalizadorGrade, ReadsTheSecondSectionOfTheFile)
{
    test::qtApp();
    QTemporaryDir pasta;
    {
        QFile f(pasta.filePath(QStringLiteral("traducaodevexpress.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
    EXPECT_EQ(QCoreApplication::translate("ui::DBGrid", "Soma=Total"), QStringLiteral("Suma\nTotal"));
    EXPECT_EQ(QCoreApplication::translate("Outro", "Sem dados"), QStringLiteral("Sem dados"));

    LocalizadorGrade curto;
    EXPECT_FALSE(curto.carrega(pasta.filePath(QStringLiteral("traducaodevexpress.ini")), 5));
    EXPECT_FALSE(curto.carrega(pasta.filePath(QStringLiteral("nao_existe.ini")), 1));
}
