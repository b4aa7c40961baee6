// The exception types of the database layer. A database error carries what the server
// said; its SQLSTATE class picks the type, so that a caller can tell "try again"
// (serialization failure, deadlock) from "tell the user" (integrity, lost update) and
// from "the connection is gone". The silent abort stops an action without a message,
// and a usage error is a programming fault or a value that cannot be stored.
#pragma once

#include <QString>
#include <stdexcept>

namespace db {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(QString sqlState, QString message, QString statement = {},
                  QString detail = {}, QString hint = {});

    // Five-character SQLSTATE ("23505"); "08006" when the connection is gone; empty for
    // conditions the layer itself detects (a lost update).
    const QString &sqlState() const { return m_sqlState; }
    // The server's primary message, as it said it.
    const QString &message() const { return m_message; }
    const QString &statement() const { return m_statement; }
    const QString &detail() const { return m_detail; }
    const QString &hint() const { return m_hint; }

private:
    QString m_sqlState, m_message, m_statement, m_detail, m_hint;
};

// Class 23: a key, foreign key, not-null or check constraint refused the change.
class IntegrityError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// 40001 and 40P01: the transaction lost to another one and may simply be run again.
class RetryableError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Class 08 (and a connection libpq reports as bad): nothing more runs until the
// connection is made again (Database::reconnect).
class ConnectionLostError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// A cached change to a row that another session changed or removed since it was read.
// Detected by the layer, so it has no SQLSTATE of its own; the person has to reopen.
class ConflictError : public DatabaseError {
public:
    explicit ConflictError(QString statement);
    static QString text();
};

// Throws the type that fits the SQLSTATE.
[[noreturn]] void throwDatabaseError(const QString &sqlState, const QString &message,
                                     const QString &statement = {}, const QString &detail = {},
                                     const QString &hint = {});

// Raised by a handler that only wants to stop the current action; the error handler
// swallows it.
class SilentAbort : public std::exception {
public:
    const char *what() const noexcept override { return "operation aborted"; }
};

// A usage error of the layer (wrong state, unknown field, a commit from inside a query
// event): a programming fault or a value that cannot be stored, shown to the user like
// any other error.
class UsageError : public std::logic_error {
public:
    explicit UsageError(const QString &message)
        : std::logic_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace db
