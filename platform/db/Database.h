// A database connection as the screens see it: either a host's open libpq connection,
// adopted and never closed here, or a connection of its own opened from a parameter
// list. Autocommit unless a transaction was started.
#pragma once

#include "Param.h"
#include "PgResult.h"

#include <QString>
#include <QStringList>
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

    // Runs only for connections this object opens itself, never for adopted ones.
    std::function<void(Database &)> afterConnect;

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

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

private:
    friend class Query;
    PGconn *requireConnection() const;

    QString m_alias;
    QStringList m_params;
    PGconn *m_conn = nullptr;
    bool m_owns = false;
    std::vector<Query *> m_datasets;
};

// Throws DatabaseError for a failed result (or a missing one) of `statement`.
void checkResult(PGconn *conn, PGresult *r, const QString &statement);

} // namespace db
