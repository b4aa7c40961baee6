/*
 * Turns an SQLSTATE into the exception type that callers catch, with the server's texts carried
 * along in it.
 */
#include "DatabaseError.h"
#include "Retry.h"

namespace db {

// The base class is built before any member, so what() gets its UTF-8 copy before `message` is
// moved from.
DatabaseError::DatabaseError(QString sqlState, QString message, QString statement,
                             QString detail, QString hint)
    : std::runtime_error(message.toStdString()),
      m_sqlState(std::move(sqlState)), m_message(std::move(message)),
      m_statement(std::move(statement)), m_detail(std::move(detail)), m_hint(std::move(hint))
{
}

QString ConflictError::text()
{
    return QStringLiteral("O registro foi alterado ou excluído por outro usuário. "
                          "Reabra a tela e tente novamente.");
}

// Has no SQLSTATE, so handlers must tell it by its type.
ConflictError::ConflictError(QString statement)
    : DatabaseError(QString(), text(), std::move(statement))
{
}

// Never returns normally. The class is the state's first two characters: 23505 gives
// IntegrityError.
void throwDatabaseError(const QString &sqlState, const QString &message, const QString &statement,
                        const QString &detail, const QString &hint)
{
    if (sqlState.startsWith(QLatin1String("23")))
        throw IntegrityError(sqlState, message, statement, detail, hint);
    if (isRetryableState(sqlState))
        throw RetryableError(sqlState, message, statement, detail, hint);
    // checkResult throws for a lost session itself; a failed open() arrives here with 08001.
    if (sqlState.startsWith(QLatin1String("08")))
        throw ConnectionLostError(sqlState, message, statement, detail, hint);
    throw DatabaseError(sqlState, message, statement, detail, hint);
}

} // namespace db
