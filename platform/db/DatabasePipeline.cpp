// Many statements in one round trip: libpq's pipeline mode over statements prepared
// once per session. Used to write a query's cached rows, where a round trip per row
// would cost more than the writing itself.
#include "Database.h"

#include "ConnectionLoss.h"

#include "DatabaseError.h"
#include "Retry.h"

#include <QCryptographicHash>

namespace db {
namespace {

// Drains what a failed or finished pipeline still owes, up to and including its sync.
void drainToSync(PGconn *c)
{
    for (;;) {
        PGresult *r = PQgetResult(c);
        if (!r) {
            if (PQstatus(c) != CONNECTION_OK)
                return;
            continue;
        }
        const ExecStatusType st = PQresultStatus(r);
        PQclear(r);
        if (st == PGRES_PIPELINE_SYNC)
            return;
    }
}

struct PipelineMode {
    PGconn *c;
    explicit PipelineMode(PGconn *conn) : c(conn)
    {
        if (!PQenterPipelineMode(c))
            throw UsageError(QStringLiteral("Não foi possível entrar no modo pipeline: %1")
                                 .arg(QString::fromUtf8(PQerrorMessage(c)).trimmed()));
    }
    ~PipelineMode() { PQexitPipelineMode(c); }
};

} // namespace

std::vector<PgResultPtr> Database::execPipeline(std::vector<PipelineItem> &items, int *failedItem)
{
    return execPipeline(items, failedItem, false);
}

std::vector<PgResultPtr> Database::execPipeline(std::vector<PipelineItem> &items, int *failedItem, bool retried)
{
    m_statementsSent += items.size();
    bool retry = false;
    if (failedItem)
        *failedItem = -1;
    std::vector<PgResultPtr> out;
    if (items.empty())
        return out;
    PGconn *c = requireConnection();

    // One name per statement text and parameter types; preparing is what the server
    // plans, so it happens once per session and not once per row.
    struct Prep {
        QByteArray key, name, text;
        std::vector<Oid> types;
    };
    std::vector<Prep> toPrepare;
    std::vector<QByteArray> names(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        PipelineItem &it = items[i];
        it.params.prepare();
        QByteArray key = it.sql->toUtf8();
        key += '\0';
        key.append(reinterpret_cast<const char *>(it.params.types.data()),
                   qsizetype(it.params.types.size() * sizeof(Oid)));
        auto found = m_prepared.constFind(key);
        if (found == m_prepared.constEnd()) {
            Prep p;
            p.key = key;
            p.name = "compras_p" + QByteArray::number(++m_preparedSerial);
            p.text = it.sql->toUtf8();
            p.types = it.params.types;
            found = m_prepared.insert(key, p.name);
            toPrepare.push_back(std::move(p));
        }
        names[i] = found.value();
    }

    std::vector<int> prepareFailed;
    {
        PipelineMode mode(c);
        bool sent = true;
        for (const Prep &p : toPrepare)
            sent = sent && PQsendPrepare(c, p.name.constData(), p.text.constData(), int(p.types.size()),
                                         p.types.data());
        for (size_t i = 0; i < items.size() && sent; ++i) {
            const BoundParams &b = items[i].params;
            sent = PQsendQueryPrepared(c, names[i].constData(), b.count(), b.pointers.data(), b.lengths.data(),
                                       b.formats.data(), 0);
        }
        sent = sent && PQpipelineSync(c);
        if (!sent) {
            for (const Prep &p : toPrepare)
                m_prepared.remove(p.key);
            const QString msg = QString::fromUtf8(PQerrorMessage(c)).trimmed();
            if (isConnectionLoss(c, nullptr))
                throw ConnectionLostError(QStringLiteral("08006"), msg);
            if (PQpipelineSync(c))
                drainToSync(c);
            throw DatabaseError(QString(), msg);
        }

        // Results come in the order sent: the prepares, then one per item, then the
        // sync. After a failure the server skips the rest ("aborted").
        PgResultPtr error;
        QString errorSql;
        int errorItem = -1;
        const auto next = [c]() -> PgResultPtr {
            PgResultPtr r(PQgetResult(c));
            PgResultPtr end(PQgetResult(c)); // the NULL that closes each command's results
            return r;
        };
        for (const Prep &p : toPrepare) {
            PgResultPtr r = next();
            const ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
            if (st != PGRES_COMMAND_OK) {
                m_prepared.remove(p.key); // the next apply prepares it under a new name
                if (!error && st != PGRES_PIPELINE_ABORTED) {
                    error = std::move(r);
                    errorSql = QString::fromUtf8(p.text);
                }
            }
        }
        out.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            PgResultPtr r = next();
            const ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
            if (!error && st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY
                && st != PGRES_PIPELINE_ABORTED) {
                error = std::move(r);
                errorSql = *items[i].sql;
                errorItem = int(i);
                out.emplace_back();
                continue;
            }
            out.push_back(std::move(r));
            if (PQstatus(c) != CONNECTION_OK)
                break;
        }
        if (PQstatus(c) == CONNECTION_OK)
            drainToSync(c);
        if (error || PQstatus(c) != CONNECTION_OK) {
            if (failedItem)
                *failedItem = errorItem;
            // A failed statement may leave prepared names behind or not; either way the
            // names prepared here are not trusted again.
            for (const Prep &p : toPrepare)
                m_prepared.remove(p.key);
            // Someone dropped the session's prepared statements (DISCARD ALL, a reset by
            // the host): prepare everything anew next time.
            const char *state = error ? PQresultErrorField(error.get(), PG_DIAG_SQLSTATE) : nullptr;
            if (state && qstrcmp(state, "26000") == 0) {
                m_prepared.clear();
                // Outside a transaction nothing was written, so it simply runs again.
                if (!retried && PQstatus(c) == CONNECTION_OK && PQtransactionStatus(c) == PQTRANS_IDLE)
                    retry = true;
            }
            // Lost to another session in the pipeline's own transaction: all of it was
            // undone, so it runs once more (Retry.h).
            if (state && isRetryableState(QString::fromLatin1(state)) && !retried && PQstatus(c) == CONNECTION_OK
                && PQtransactionStatus(c) == PQTRANS_IDLE)
                retry = true;
            if (!retry)
                checkResult(c, error.get(), errorSql);
        }
    }
    if (retry)
        return execPipeline(items, failedItem, true);
    return out;
}

} // namespace db
