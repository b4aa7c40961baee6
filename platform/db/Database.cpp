#include "Database.h"
#include "Retry.h"

#include "ConnectionLoss.h"

#include "DatabaseError.h"
#include "Query.h"
#include "SqlParams.h"
#include "Value.h"

#include <QMap>
#include <algorithm>

namespace db {
namespace {

std::vector<Database *> &registry()
{
    static std::vector<Database *> all;
    return all;
}

QString field(const PGresult *r, int code)
{
    const char *v = r ? PQresultErrorField(r, code) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
}

} // namespace

void checkResult(PGconn *conn, PGresult *r, const QString &statement)
{
    const ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY)
        return;
    QString state = field(r, PG_DIAG_SQLSTATE);
    QString message = field(r, PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty())
        message = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(conn)).trimmed();
    const QString detail = field(r, PG_DIAG_MESSAGE_DETAIL), hint = field(r, PG_DIAG_MESSAGE_HINT);
    if (isConnectionLoss(conn, r)) {
        // A terminated backend says 57P01 before it goes; either way nothing more runs.
        throw ConnectionLostError(state.isEmpty() ? QStringLiteral("08006") : state, message, statement,
                                  detail, hint);
    }
    throwDatabaseError(state, message, statement, detail, hint);
}

thread_local int Database::s_eventDepth = 0;

Database::Database(QString alias) : m_alias(std::move(alias)) { registry().push_back(this); }

Database::~Database()
{
    closeDatasets();
    detach();
    auto &all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Database *Database::findByAlias(const QString &alias)
{
    for (Database *d : registry())
        if (d->m_alias.compare(alias, Qt::CaseInsensitive) == 0)
            return d;
    return nullptr;
}

void Database::setParams(const QStringList &params)
{
    if (m_conn)
        throw UsageError(QStringLiteral("Os parâmetros de uma conexão ativa não podem ser trocados"));
    m_params = params;
}

QString Database::param(const QString &name) const
{
    for (const QString &p : m_params) {
        const qsizetype eq = p.indexOf(u'=');
        if (eq >= 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return {};
}

void Database::setParam(const QString &name, const QString &value)
{
    for (QString &p : m_params) {
        const qsizetype eq = p.indexOf(u'=');
        if (eq >= 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            p = name + u'=' + value;
            return;
        }
    }
    m_params << name + u'=' + value;
}

void Database::attach(PGconn *handle)
{
    detach();
    m_conn = handle;
    m_owns = false;
}

void Database::detach()
{
    m_enviada = {};
    if (m_conn && m_owns)
        PQfinish(m_conn);
    m_conn = nullptr;
    m_owns = false;
    resetTransactionState();
    m_prepared.clear();
}

bool Database::connectionLost() const
{
    return m_conn && PQstatus(m_conn) != CONNECTION_OK;
}

void Database::reconnect()
{
    if (!m_conn) {
        if (m_params.isEmpty())
            throw DatabaseError(QStringLiteral("08003"), QStringLiteral("Não há conexão com o banco de dados"));
        open();
        return;
    }
    // The old session took its transaction, savepoints and prepared statements along.
    m_enviada = {};
    resetTransactionState();
    m_prepared.clear();
    PQreset(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw ConnectionLostError(QStringLiteral("08001"), QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
    PQsetClientEncoding(m_conn, "UTF8");
    if (afterConnect)
        afterConnect(*this);
}

void Database::open()
{
    detach();
    static const QMap<QString, QString> aliases{
        {QStringLiteral("SERVER NAME"), QStringLiteral("host")},
        {QStringLiteral("DATABASE NAME"), QStringLiteral("dbname")},
        {QStringLiteral("USER NAME"), QStringLiteral("user")},
        {QStringLiteral("PASSWORD"), QStringLiteral("password")},
    };
    static const QStringList keywords{
        QStringLiteral("host"), QStringLiteral("hostaddr"), QStringLiteral("port"),
        QStringLiteral("dbname"), QStringLiteral("user"), QStringLiteral("password"),
        QStringLiteral("passfile"), QStringLiteral("connect_timeout"),
        QStringLiteral("application_name"), QStringLiteral("sslmode"),
        QStringLiteral("service"), QStringLiteral("options"),
        // With several servers in host/port: which of them to take.
        QStringLiteral("target_session_attrs"), QStringLiteral("load_balance_hosts")};
    std::vector<QByteArray> keys, values;
    for (const QString &p : m_params) {
        const qsizetype eq = p.indexOf(u'=');
        if (eq < 0)
            continue;
        QString key = p.left(eq).trimmed();
        const QString value = p.mid(eq + 1);
        if (aliases.contains(key.toUpper()))
            key = aliases.value(key.toUpper());
        else if (!keywords.contains(key.toLower()))
            continue; // driver options of other layers
        if (value.isEmpty())
            continue;
        keys.push_back(key.toLower().toUtf8());
        values.push_back(value.toUtf8());
    }
    std::vector<const char *> k, v;
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn *c = PQconnectdbParams(k.data(), v.data(), 0);
    if (PQstatus(c) != CONNECTION_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throwDatabaseError(QStringLiteral("08001"), msg);
    }
    PQsetClientEncoding(c, "UTF8");
    m_conn = c;
    m_owns = true;
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            detach();
            throw;
        }
    }
}

void Database::closeDatasets()
{
    // Closing a query removes it from the list; a close handler may open or close
    // others, so take them one at a time from the end.
    while (!m_datasets.empty())
        m_datasets.back()->close();
}

PGconn *Database::requireConnection() const
{
    settle();
    if (!m_conn)
        throw DatabaseError(QStringLiteral("08003"),
                            QStringLiteral("Não há conexão com o banco de dados"));
    return m_conn;
}

void Database::resetTransactionState()
{
    m_levels.clear();
}

void Database::startTransaction()
{
    if (inTransaction())
        throw UsageError(QStringLiteral("Já existe uma transação aberta"));
    exec(QStringLiteral("BEGIN"));
    m_levels.assign(1, Level{});
}

void Database::commit()
{
    // PostgreSQL only warns about a COMMIT outside a transaction; here it is a fault.
    if (!inTransaction())
        throw UsageError(QStringLiteral("Não há transação aberta"));
    // An event runs in the middle of its caller's work; ending the transaction there
    // would leave the rest of that work in autocommit.
    if (insideQueryEvent())
        throw UsageError(QStringLiteral("Uma transação não pode ser confirmada dentro de um evento de consulta"));
    try {
        exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // A refused COMMIT ends the transaction all the same: nothing it queued may run.
        if (!inTransaction())
            m_levels.clear();
        throw;
    }
    std::vector<std::function<void()>> later;
    for (Level &l : m_levels)
        for (auto &f : l.afterCommit)
            later.push_back(std::move(f));
    m_levels.clear();
    for (auto &f : later)
        f();
}

void Database::rollback()
{
    settle();
    m_levels.clear();
    if (m_conn && PQtransactionStatus(m_conn) != PQTRANS_IDLE)
        exec(QStringLiteral("ROLLBACK"));
}

bool Database::inTransaction() const
{
    if (!m_conn)
        return false;
    settle(); // a statement on the wire would read as a transaction
    const auto st = PQtransactionStatus(m_conn);
    return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

void Database::afterCommit(std::function<void()> f)
{
    if (!inTransaction()) {
        m_levels.clear();
        f();
        return;
    }
    if (m_levels.empty())
        m_levels.push_back(Level{}); // a transaction begun outside this object
    m_levels.back().afterCommit.push_back(std::move(f));
}

void Database::beginLevel()
{
    if (!inTransaction()) {
        m_levels.clear();
        startTransaction();
        return;
    }
    if (m_levels.empty())
        m_levels.push_back(Level{}); // a transaction begun outside this object
    Level l;
    l.savepoint = QStringLiteral("compras_nivel_%1").arg(++m_savepointSerial);
    exec(QStringLiteral("SAVEPOINT ") + l.savepoint);
    m_levels.push_back(std::move(l));
}

void Database::releaseLevel()
{
    if (m_levels.size() <= 1) {
        commit();
        return;
    }
    exec(QStringLiteral("RELEASE SAVEPOINT ") + m_levels.back().savepoint);
    // What waits for the commit now waits for the level around this one.
    Level done = std::move(m_levels.back());
    m_levels.pop_back();
    for (auto &f : done.afterCommit)
        m_levels.back().afterCommit.push_back(std::move(f));
}

void Database::rollbackLevel()
{
    if (m_levels.size() <= 1) {
        rollback();
        return;
    }
    const QString sp = m_levels.back().savepoint;
    m_levels.pop_back();
    exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);
    exec(QStringLiteral("RELEASE SAVEPOINT ") + sp);
}

void Database::readOnly(const std::function<void()> &read)
{
    // What runs here holds text a person typed. Besides being unable to write, it gets a
    // time limit armed before it starts (a lower one the session already has is kept),
    // may not leave the session's role (a change is refused and undone), and gives back
    // the session-level advisory locks it took, which no rollback releases.
    static const QString kSavepoint = QStringLiteral("compras_somente_leitura");
    constexpr int kLimiteMs = 30000;
    const bool propria = !inTransaction();
    exec(propria ? QStringLiteral("BEGIN READ ONLY") : QStringLiteral("SAVEPOINT ") + kSavepoint);
    const auto desfaz = [&] {
        // A rollback undoes even what a read-only transaction allows (settings, the role).
        if (propria) {
            exec(QStringLiteral("ROLLBACK"));
        } else {
            exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
            exec(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
        }
    };
    QString papel, travasAntes;
    bool medido = false; // the locks held before are known
    const auto liberaTravas = [&] {
        if (!medido)
            return;
        if (travasAntes.isEmpty()) {
            exec(QStringLiteral("SELECT pg_advisory_unlock_all()"));
            return;
        }
        // Locks held before stay; each new one is released as often as it was taken,
        // until its release says there is none left. Those last releases warn; the
        // warnings are silenced in a scope of their own, which a rollback ends (a
        // session-level release stands whatever becomes of the transaction).
        const bool emTransacao = inTransaction();
        exec(emTransacao ? QStringLiteral("SAVEPOINT compras_travas") : QStringLiteral("BEGIN"));
        try {
            exec(QStringLiteral("SET LOCAL client_min_messages = error"));
            BoundParams antes;
            antes.add(bindValue(travasAntes));
            exec(QStringLiteral(
                     "WITH RECURSIVE novas AS ("
                     " SELECT objsubid, mode = 'ShareLock' AS partilhada,"
                     "  (classid::bigint << 32) | objid::bigint AS chave,"
                     "  (classid::bigint - CASE WHEN classid::bigint >= 2147483648 THEN 4294967296 ELSE 0 END)::int AS k1,"
                     "  (objid::bigint - CASE WHEN objid::bigint >= 2147483648 THEN 4294967296 ELSE 0 END)::int AS k2"
                     " FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid() AND granted"
                     "  AND concat_ws(':', classid, objid, objsubid, mode) <> ALL (string_to_array($1, ','))),"
                     " solta(objsubid, partilhada, chave, k1, k2, feito) AS ("
                     "  SELECT n.*, true FROM novas n"
                     "  UNION ALL"
                     "  SELECT s.objsubid, s.partilhada, s.chave, s.k1, s.k2,"
                     "   CASE WHEN s.objsubid = 1 AND s.partilhada THEN pg_advisory_unlock_shared(s.chave)"
                     "    WHEN s.objsubid = 1 THEN pg_advisory_unlock(s.chave)"
                     "    WHEN s.partilhada THEN pg_advisory_unlock_shared(s.k1, s.k2)"
                     "    ELSE pg_advisory_unlock(s.k1, s.k2) END"
                     "  FROM solta s WHERE s.feito)"
                     " SELECT count(*) FROM solta"),
                 antes);
        } catch (...) {
            try { exec(emTransacao ? QStringLiteral("ROLLBACK TO SAVEPOINT compras_travas") : QStringLiteral("ROLLBACK")); } catch (...) {}
            throw;
        }
        if (emTransacao) {
            exec(QStringLiteral("ROLLBACK TO SAVEPOINT compras_travas"));
            exec(QStringLiteral("RELEASE SAVEPOINT compras_travas"));
        } else {
            exec(QStringLiteral("ROLLBACK"));
        }
    };
    try {
        if (!propria)
            exec(QStringLiteral("SET TRANSACTION READ ONLY"));
        PgResultPtr r = exec(QStringLiteral(
            "SELECT current_user::text,"
            " set_config('statement_timeout', CASE WHEN setting::bigint > 0 AND setting::bigint < %1"
            "  THEN setting ELSE '%1' END, true),"
            " (SELECT coalesce(string_agg(concat_ws(':', classid, objid, objsubid, mode), ','), '')"
            "  FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid() AND granted)"
            " FROM pg_settings WHERE name = 'statement_timeout'").arg(kLimiteMs));
        papel = QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
        travasAntes = QString::fromUtf8(PQgetvalue(r.get(), 0, 2));
        medido = true;
        read();
        // A role given up inside the read is still in force here; refusing the read
        // keeps whatever it obtained that way from reaching the screen.
        r = exec(QStringLiteral("SELECT current_user::text"));
        if (QString::fromUtf8(PQgetvalue(r.get(), 0, 0)) != papel)
            throw DatabaseError(QStringLiteral("42501"),
                                QStringLiteral("A leitura tentou trocar o papel da sessão no banco de dados"));
    } catch (...) {
        try {
            desfaz();
            liberaTravas();
        } catch (...) {
        }
        throw;
    }
    desfaz();
    liberaTravas();
}

PgResultPtr Database::exec(const QString &sql, BoundParams &params)
{
    PGconn *c = requireConnection();
    params.prepare();
    const QByteArray text = sql.toUtf8();
    // A statement outside any transaction is a transaction of its own: lost to another
    // session, nothing of it stayed, and it runs once more (Retry.h).
    return retryOnce(PQtransactionStatus(c) == PQTRANS_IDLE, [&] {
        ++m_statementsSent;
        // Always the extended protocol: one statement per call, values never in the text.
        PgResultPtr r(PQexecParams(c, text.constData(), params.count(), params.types.data(),
                                   params.pointers.data(), params.lengths.data(),
                                   params.formats.data(), 0));
        checkResult(c, r.get(), sql);
        return r;
    });
}

bool Database::send(const QString &sql, BoundParams &params)
{
    PGconn *c = requireConnection();
    m_enviada = {};
    params.prepare();
    const QByteArray text = sql.toUtf8();
    if (!PQsendQueryParams(c, text.constData(), params.count(), params.types.data(), params.pointers.data(),
                           params.lengths.data(), params.formats.data(), 0))
        return false;
    ++m_statementsSent;
    m_enviada.noFio = true;
    m_enviada.sql = sql;
    return true;
}

void Database::settle() const
{
    if (!m_enviada.noFio)
        return;
    m_enviada.noFio = false;
    m_enviada.lida = true;
    // One statement, one result; should more come, the first failure or else the last
    // one is what the statement gave.
    const auto falhou = [](const PGresult *r) {
        return r && (PQresultStatus(r) == PGRES_FATAL_ERROR || PQresultStatus(r) == PGRES_BAD_RESPONSE);
    };
    PgResultPtr escolhido;
    while (PGresult *r = PQgetResult(m_conn)) {
        PgResultPtr atual(r);
        if (!falhou(escolhido.get()))
            escolhido = std::move(atual);
        if (PQstatus(m_conn) != CONNECTION_OK)
            break;
    }
    m_enviada.resultado = std::move(escolhido);
}

PgResultPtr Database::receive()
{
    settle();
    if (!m_enviada.lida)
        throw UsageError(QStringLiteral("Nenhuma instrução enviada espera ser lida"));
    Enviada e = std::move(m_enviada);
    m_enviada = {};
    checkResult(m_conn, e.resultado.get(), e.sql);
    return std::move(e.resultado);
}

void Database::discard()
{
    settle();
    m_enviada = {};
}

PgResultPtr Database::exec(const QString &sql)
{
    BoundParams none;
    return exec(sql, none);
}

PgResultPtr Database::execNamed(const QString &sql, const QList<QVariant> &values)
{
    const ParsedSql parsed = parseNamedParams(sql);
    if (parsed.names.size() != values.size())
        throw UsageError(QStringLiteral("A instrução tem %1 parâmetros e foram dados %2 valores")
                             .arg(parsed.names.size()).arg(values.size()));
    BoundParams b;
    for (const QVariant &v : values)
        b.add(bindValue(v));
    return exec(parsed.text, b);
}

QVariant Database::scalar(const QString &sql, const QList<QVariant> &values)
{
    PgResultPtr r = execNamed(sql, values);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) == 0 || PQnfields(r.get()) == 0)
        return {};
    if (PQgetisnull(r.get(), 0, 0))
        return QVariant(metaTypeOf(dataTypeFromOid(PQftype(r.get(), 0))));
    return valueFromText(dataTypeFromOid(PQftype(r.get(), 0)), PQgetvalue(r.get(), 0, 0),
                         PQgetlength(r.get(), 0, 0));
}

} // namespace db
