#include "LogAuditoria.h"

#include "Auditoria.h" // LogAuditoriaHabilitado

#include "Consultas.h"
#include "Database.h"
#include "DatabaseError.h"
#include "Sessao.h"

namespace {
// The working role may not write the log table itself: the database's routine appends
// the row and sets who and when on the server.
constexpr const char *InsereLog = "SELECT orben.grava_log_orben(:form, :action, :log)";
} // namespace

void GravaLogAuditoria(const QString &log, const QString &acao, const QString &form)
{
    // The switch reads 0 for "on"; a 1, a null or no configuration row writes nothing.
    const QVariant ativa = ValorConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (ativa.isNull() || ativa.toLongLong() != 0)
        return;
    if (UsuarioAtual() == QLatin1String("ORBEN"))
        return;
    if (!LogAuditoriaHabilitado)
        return;

    auto q = NovaQuery(QString::fromLatin1(InsereLog));
    q->param(QStringLiteral("form")).setAsString(form);
    q->param(QStringLiteral("action")).setAsString(acao);
    q->param(QStringLiteral("log")).setAsString(log);
    db::Database &banco = q->database();
    if (!banco.inTransaction()) {
        // Autocommit: the row commits by itself and nothing else is pending.
        try {
            q->execSql();
        } catch (const db::DatabaseError &) {
        }
        return;
    }
    // Inside the caller's transaction a failed insert must not abort it: the savepoint
    // takes the failure back and the caller's work goes on untouched.
    banco.exec(QStringLiteral("SAVEPOINT grava_log_auditoria"));
    try {
        q->execSql();
        banco.exec(QStringLiteral("RELEASE SAVEPOINT grava_log_auditoria"));
    } catch (const db::DatabaseError &) {
        banco.exec(QStringLiteral("ROLLBACK TO SAVEPOINT grava_log_auditoria"));
        banco.exec(QStringLiteral("RELEASE SAVEPOINT grava_log_auditoria"));
    }
}

bool VerificaPermissao(const QString &, const QString &)
{
    return true;
}
