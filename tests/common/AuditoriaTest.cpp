// The audit row: its three conditions, and that it never commits or breaks the work of
// the caller's transaction.
#include "CommonDb.h"

#include "Auditoria.h"
#include "LogAuditoria.h"
#include "Transaction.h"

class Auditoria : public CommonDbTest {
protected:
    int linhas() { return scalar(QStringLiteral("select count(*) from orben.log_orben")).toInt(); }
    void grava() { GravaLogAuditoria(QStringLiteral("Vencedor alterado"), QStringLiteral("UPDATE"),
                                     QStringLiteral("F_CotacaoCompraDetalhe")); }
};

TEST_F(Auditoria, WritesOnlyWhenAllThreeConditionsHold)
{
    // The switch is off when the library starts; every case below but the last keeps
    // one condition false.
    LogAuditoriaHabilitado = false;
    exec(QStringLiteral("UPDATE orben.config_orben SET ativa_log_auditoria = 0"));
    grava();
    EXPECT_EQ(linhas(), 0) << "audit not enabled yet";

    LogAuditoriaHabilitado = true; // a list screen was created
    exec(QStringLiteral("UPDATE orben.config_orben SET ativa_log_auditoria = 1"));
    grava();
    EXPECT_EQ(linhas(), 0) << "configuration 1 means off";

    exec(QStringLiteral("DELETE FROM orben.config_orben"));
    grava();
    EXPECT_EQ(linhas(), 0) << "no configuration row";

    exec(QStringLiteral("INSERT INTO orben.config_orben (id, ativa_log_auditoria) VALUES (1, 0)"));
    // The owner may read the switch and write the log, so only the user rule stops it.
    exec(QStringLiteral("GRANT SELECT ON orben.config_orben TO orben"));
    exec(QStringLiteral("GRANT INSERT ON orben.log_orben TO orben"));
    exec(QStringLiteral("GRANT EXECUTE ON FUNCTION orben.usuario_atual() TO orben")); // routines are nobody's by default
    exec(QStringLiteral("SET SESSION AUTHORIZATION orben"));
    grava();
    exec(QStringLiteral("RESET SESSION AUTHORIZATION"));
    EXPECT_EQ(linhas(), 0) << "the schema owner is not audited";

    grava();
    ASSERT_EQ(linhas(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select usuario || '|' || form || '|' || action || '|' || observacao "
                                    "from orben.log_orben")).toString(),
              scalar(QStringLiteral("select upper(session_user::text)")).toString() +
                  QStringLiteral("|F_CotacaoCompraDetalhe|UPDATE|Vencedor alterado"));
}

TEST_F(Auditoria, JoinsTheCallersTransactionWithoutCommittingOrBreakingIt)
{
    LogAuditoriaHabilitado = true;
    exec(QStringLiteral("UPDATE orben.config_orben SET ativa_log_auditoria = 0"));
    exec(QStringLiteral("CREATE TABLE trabalho (id integer)"));
    {
        db::Transaction t(banco);
        exec(QStringLiteral("INSERT INTO trabalho VALUES (1)"));
        grava();
        EXPECT_TRUE(banco.inTransaction()) << "the caller's transaction is still its own";
        // rolled back here: the half-done work and its audit row go together
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from trabalho")).toInt(), 0);
    EXPECT_EQ(linhas(), 0);

    {
        db::Transaction t(banco);
        exec(QStringLiteral("INSERT INTO trabalho VALUES (2)"));
        // Too long for the column: the insert fails, silently, and the work goes on.
        GravaLogAuditoria(QString(5000, u'x'), QStringLiteral("UPDATE"), QStringLiteral("F"));
        exec(QStringLiteral("INSERT INTO trabalho VALUES (3)"));
        grava();
        t.commit();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from trabalho")).toInt(), 2);
    EXPECT_EQ(linhas(), 1);

    // Outside a transaction a failing insert is dropped just the same.
    GravaLogAuditoria(QString(5000, u'x'), QStringLiteral("UPDATE"), QStringLiteral("F"));
    EXPECT_EQ(linhas(), 1);
    EXPECT_FALSE(banco.inTransaction());
}

TEST(VerificaPermissao, GrantsEverything)
{
    EXPECT_TRUE(VerificaPermissao(QStringLiteral("print"), QStringLiteral("F_Qualquer")));
}
