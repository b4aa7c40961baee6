#include "DatabaseError.h"

namespace db {

DatabaseError::DatabaseError(QString sqlState, QString message, QString statement,
                             QString detail, QString hint)
    : std::runtime_error(message.toStdString()),
      m_sqlState(std::move(sqlState)), m_message(std::move(message)),
      m_statement(std::move(statement)), m_detail(std::move(detail)), m_hint(std::move(hint))
{
}

} // namespace db
