// A database connection as the screens see it: either a host's open libpq connection,
// adopted and never closed here, or a connection of its own opened from a parameter
// list. Autocommit unless a transaction was started.
//
// Transactions nest: the outermost level is BEGIN/COMMIT, inner levels are savepoints
// (db::Transaction). Work that must wait for the real commit (forgetting cached
// updates) is queued with afterCommit and dropped by a rollback. Nothing that runs
// inside a query event may commit.
#pragma once

#include "Param.h"
#include "PgResult.h"

#include <QString>
#include <QStringList>
#include <QHash>
#include <functional>
#include <vector>

namespace db {

class Query;

class Database {
public:
    explicit Database(QString alias = {});
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // The name queries use to find this database; matched without regard to case.
    const QString &alias() const { return m_alias; }
    void setAlias(const QString &alias) { m_alias = alias; }
    // The database registered under an alias (any letter case), or null.
    static Database *findByAlias(const QString &alias);

    // NAME=VALUE parameters. The list can only be replaced while no connection is held.
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &params);
    QString param(const QString &name) const; // "" when absent; names match in any case
    void setParam(const QString &name, const QString &value);

    // Adopts a connection that someone else opened and will close.
    void attach(PGconn *handle);
    // Drops an adopted connection (left open) or closes an own one.
    void detach();
    // Opens a connection of its own from the parameters (libpq keywords such as host,
    // port, dbname, user; also SERVER NAME, DATABASE NAME, USER NAME and PASSWORD) and
    // then runs the after-connect hook; a failing hook closes the connection again.
    void open();
    void close() { detach(); }
    bool connected() const { return m_conn != nullptr; }
    bool ownsConnection() const { return m_owns; }
    PGconn *handle() const { return m_conn; }

    // The session set-up. Runs for connections this object opens itself, never when a
    // connection is adopted; after reconnect() it runs for both kinds, since the server
    // session it prepared is gone.
    std::function<void(Database &)> afterConnect;

    // True when libpq reports the connection broken (server restart, terminated backend).
    bool connectionLost() const;
    // Makes the connection again with the same settings (PQreset, so an adopted handle
    // stays the host's) and repeats the session set-up. Whatever transaction was open is
    // gone; queries keep their rows and cached changes, so a save can be tried again.
    void reconnect();

    // The outermost level of a transaction. Usage errors: starting one while one is
    // open, committing without one or from inside a query event.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    // Levels of db::Transaction open now (0 outside a transaction).
    int transactionDepth() const { return int(m_levels.size()); }
    // Statements sent to the server so far (each of a pipeline counts), for measuring
    // how a screen's work grows.
    quint64 statementsSent() const { return m_statementsSent; }
    // Runs `f` once the outermost transaction has committed (at once when none is open);
    // a rollback of the level it was queued in drops it.
    void afterCommit(std::function<void()> f);

    // Held while a query event runs: a commit then is a usage error, since the event's
    // caller (a save) owns the transaction.
    class EventScope {
    public:
        EventScope() { ++s_eventDepth; }
        ~EventScope() { --s_eventDepth; }
        EventScope(const EventScope &) = delete;
        EventScope &operator=(const EventScope &) = delete;
    };
    static bool insideQueryEvent() { return s_eventDepth > 0; }

    // The queries currently open on this database, in the order they were opened.
    // Closing them all is what a caller does before swapping the connection underneath.
    const std::vector<Query *> &openDatasets() const { return m_datasets; }
    void closeDatasets();

    // Runs `read` so that nothing it does can write: in a read-only transaction of its
    // own, or behind a read-only savepoint when a transaction is already open (which is
    // left as it was). Whatever was done is rolled back; an error comes back as raised.
    void readOnly(const std::function<void()> &read);

    // One statement with positional parameters ($1...). Throws DatabaseError.
    PgResultPtr exec(const QString &sql, BoundParams &params);
    PgResultPtr exec(const QString &sql);
    // Named parameters (":name") bound from a list of values in order of appearance.
    PgResultPtr execNamed(const QString &sql, const QList<QVariant> &values);
    // The first value of the first row (null when there is no row).
    QVariant scalar(const QString &sql, const QList<QVariant> &values = {});

    // A statement sent without waiting for its rows, so that the client does its own
    // work while the server runs it; receive() reads them and throws what exec would.
    // Anything else done on the connection meanwhile reads them first and keeps them for
    // receive(). One at a time: sending again, or discard(), drops rows nobody read.
    // send() gives false when the statement could not go out (the caller then uses exec).
    bool send(const QString &sql, BoundParams &params);
    PgResultPtr receive();
    void discard();

    // Runs many statements in one round trip (libpq's pipeline mode): each statement
    // text is prepared once per session and every item only binds its values. All items
    // run or none (one implicit transaction when none is open); the first failure is
    // thrown with the index of its item in `failedItem`. The results come back in order.
    struct PipelineItem {
        const QString *sql = nullptr; // positional text ($1...)
        BoundParams params;
    };
    std::vector<PgResultPtr> execPipeline(std::vector<PipelineItem> &items, int *failedItem = nullptr);

private:
    friend class Query;
    friend class Transaction;
    PGconn *requireConnection() const;
    // Reads the rows of a statement sent by send() and keeps them for receive().
    void settle() const;
    std::vector<PgResultPtr> execPipeline(std::vector<PipelineItem> &items, int *failedItem, bool retried);
    // Savepoint levels for db::Transaction.
    void beginLevel();
    void releaseLevel();
    void rollbackLevel();
    void resetTransactionState();

    struct Level {
        QString savepoint; // empty for the outermost level
        std::vector<std::function<void()>> afterCommit;
    };
    std::vector<Level> m_levels;
    int m_savepointSerial = 0;
    quint64 m_statementsSent = 0;
    static thread_local int s_eventDepth;

    // Statements prepared on this session: text and parameter types -> name.
    QHash<QByteArray, QByteArray> m_prepared;
    int m_preparedSerial = 0;

    QString m_alias;
    QStringList m_params;
    PGconn *m_conn = nullptr;
    bool m_owns = false;
    std::vector<Query *> m_datasets;

    // The statement sent by send(): on the wire, or its result read and kept.
    struct Enviada {
        bool noFio = false;
        bool lida = false;
        QString sql;
        PgResultPtr resultado;
    };
    mutable Enviada m_enviada;
};

// Throws DatabaseError for a failed result (or a missing one) of `statement`.
void checkResult(PGconn *conn, PGresult *r, const QString &statement);

} // namespace db
