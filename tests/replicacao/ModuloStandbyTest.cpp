// The module's own connections on two servers in streaming replication, given to the
// host as "host=<standby>,<primary> target_session_attrs=read-write" (the standby listed
// first, so that a connection that does not keep the host's rule lands on it): the
// attachments' connection reaches the primary like the host's, and the read connection
// prefers the standby, or takes the primary when no standby answers. Run by
// modulo_standby.sh, which makes the two clusters.
#include "BancoLeitura.h"
#include "Consultas.h"
#include "Database.h"
#include "Query.h"
#include "TDataModule_Library.h"

#include "QtApp.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

QString pasta(const char *variavel) { return qEnvironmentVariable(variavel); }

bool emStandby(db::Database &b) { return b.scalar(QStringLiteral("SELECT pg_is_in_recovery()")).toBool(); }

class ModuloStandby : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        ASSERT_FALSE(pasta("COMPRAS_REPL_PRIMARIO").isEmpty()) << "run by modulo_standby.sh";
        const QString conninfo = QStringLiteral("host=%1/socket,%2/socket target_session_attrs=read-write dbname=orben")
                                     .arg(pasta("COMPRAS_REPL_STANDBY"), pasta("COMPRAS_REPL_PRIMARIO"));
        m_host.reset(PQconnectdb(conninfo.toUtf8().constData()));
        ASSERT_EQ(PQstatus(m_host.get()), CONNECTION_OK) << PQerrorMessage(m_host.get());
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> m_host{nullptr, &PQfinish};
};

TEST_F(ModuloStandby, TheAttachmentsConnectionKeepsTheHostsRuleAndReachesThePrimary)
{
    TDataModule_Library dm;
    dm.Database1->attach(m_host.get());
    ASSERT_FALSE(emStandby(*dm.Database1));
    auto anexo = dm.AbreConexaoSecundaria(QStringLiteral("dbAnexo"));
    EXPECT_FALSE(emStandby(*anexo));
    dm.Database1->detach();
}

TEST_F(ModuloStandby, ReadsGoToTheStandbyAndToThePrimaryWhenNoStandbyAnswers)
{
    ConfiguracaoModulo c;
    c.setLeituraStandby(true);
    TDataModule_Library dm(c);
    dm.Database1->attach(m_host.get());
    dm.SetEmpresa(1);
    dm.AbreConexaoLeitura();
    ASSERT_NE(dm.DatabaseLeitura, nullptr);
    EXPECT_TRUE(emStandby(*dm.DatabaseLeitura));
    // A read that may come from a standby does, in the session's company.
    db::Query q;
    q.setDatabaseName(AliasLeitura());
    q.setSqlText(QStringLiteral("SELECT pg_is_in_recovery() AS standby, pkg_orben.get_empresa() AS empresa"));
    q.open();
    EXPECT_TRUE(q.field(QStringLiteral("STANDBY")).value().toBool());
    EXPECT_EQ(q.field(QStringLiteral("EMPRESA")).asInteger(), 1);
    q.close();

    // The standby stops: the next opening reads from the primary, still read-only.
    QProcess parada;
    parada.start(QStringLiteral("bash"), {pasta("COMPRAS_REPL_PGCLUSTER"), QStringLiteral("stop"), pasta("COMPRAS_REPL_STANDBY")});
    ASSERT_TRUE(parada.waitForFinished(60000));
    ASSERT_EQ(parada.exitCode(), 0) << parada.readAllStandardError().toStdString();
    dm.AbreConexaoLeitura();
    ASSERT_NE(dm.DatabaseLeitura, nullptr);
    EXPECT_FALSE(emStandby(*dm.DatabaseLeitura));
    EXPECT_EQ(dm.DatabaseLeitura->scalar(QStringLiteral("SHOW transaction_read_only")).toString(), QStringLiteral("on"));
    dm.Database1->detach();
}

} // namespace
