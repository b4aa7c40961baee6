// The audit trail of manual interventions (orben.log_orben) and the screen permission
// question of the print screens.
#pragma once

#include <QString>

// Writes one audit row when the configuration's ativa_log_auditoria is 0, the session's
// user is not the schema owner ORBEN, and the audit is enabled (LogAuditoriaHabilitado,
// switched on by the list screens). A failing insert is
// dropped without a word. The row joins the caller's open transaction, if any, so it is
// kept or undone with the change it describes; the caller's work is never committed
// here.
void GravaLogAuditoria(const QString &log, const QString &acao, const QString &form);

// Every action on every screen is allowed.
bool VerificaPermissao(const QString &acao, const QString &form);
