// The two exception types of the database layer: a database error carrying what the
// server said, and the silent abort that handlers raise to stop without a message.
#pragma once

#include <QString>
#include <stdexcept>

namespace db {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(QString sqlState, QString message, QString statement = {},
                  QString detail = {}, QString hint = {});

    // Five-character SQLSTATE ("23505"); "08006" when the connection is gone.
    const QString &sqlState() const { return m_sqlState; }
    // The server's primary message, as it said it.
    const QString &message() const { return m_message; }
    const QString &statement() const { return m_statement; }
    const QString &detail() const { return m_detail; }
    const QString &hint() const { return m_hint; }

private:
    QString m_sqlState, m_message, m_statement, m_detail, m_hint;
};

// Raised by a handler that only wants to stop the current action; the error handler
// swallows it.
class SilentAbort : public std::exception {
public:
    const char *what() const noexcept override { return "operation aborted"; }
};

// A usage error of the layer (wrong state, unknown field): a programming fault or a
// value that cannot be stored, shown to the user like any other error.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace db
