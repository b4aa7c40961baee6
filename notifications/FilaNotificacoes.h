// The one writer of the notification queue (orben.notificacao and its attachments in
// orben.notificacao_anexo), which the suite's mail service reads. A call writes every
// notification it is given with all its attachments in one transaction, or nothing:
// the checks, the reading of the files and their sizes come first, and a failure of
// any write rolls the whole call back, so the mail service never finds a notification
// without the attachments it announces.
#pragma once

#include "Notificacoes.h"

#include <QString>
#include <vector>

namespace db { class Database; }

namespace notificacao {

// Why a notification cannot be queued as it stands (a text for the user), or empty:
// the checks of the composer's list (message, sender, subject, addresses) and those
// that keep the queue's rows sound (no line break in the subject, every placeholder
// with a value in the subject and body).
QString problemaDaNotificacao(const TNotificacoes &n);

// The largest attachment the queue accepts, in bytes (a setting of the database).
qint64 tamanhoMaximoAnexo(db::Database &banco);

// Writes the list. Throws ErroAplicacao with a message for the user when a
// notification or an attachment is refused (nothing written), and DatabaseError when
// the database refuses (rolled back). With a transaction already open, the call takes
// a savepoint inside it and leaves the commit to that transaction's owner.
void gravaFila(db::Database &banco, const std::vector<TNotificacoes> &lista);

// Registers the recipients' addresses that their entities do not have yet under the
// kind of the notification process (FI for process 1, CP for process 2, else PE), in
// lower case. Best effort: a refusal leaves the addresses as they were.
void gravaEmailsEntidade(db::Database &banco, const std::vector<TNotificacoes> &lista);

} // namespace notificacao
