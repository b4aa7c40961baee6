// Cached updates of Query: writing the cached rows through the UpdateSql (prepared
// once, sent in one round trip, guarded against lost updates), and committing,
// cancelling or reverting them.
#include "Query.h"

#include "DatabaseError.h"
#include "SqlParams.h"
#include "Retry.h"
#include "Transaction.h"
#include "VersionCheck.h"

#include <QPointer>
#include <optional>

namespace db {
namespace {

// Types whose values compare by equality in their own type; a column of another type
// (json, geometric...) takes no part in the lost-update check.
bool comparable(Oid oid)
{
    switch (oid) {
    case 16: case 17: case 18: case 19: case 20: case 21: case 23: case 25: case 26:
    case 700: case 701: case 1042: case 1043: case 1082: case 1083: case 1114: case 1184:
    case 1700:
        return true;
    default:
        return false;
    }
}

struct Statement {
    QString text; // positional
    QStringList names;
    QString source; // as the update object has it, for messages
};

} // namespace

bool Query::updatesPending() const
{
    if (!m_deleted.empty())
        return true;
    for (const Row &r : m_rows)
        if (r.kind != UpdateKind::Unmodified)
            return true;
    return (m_state == State::Edit || m_state == State::Insert) && m_modified;
}

UpdateKind Query::updateStatus() const
{
    return m_cur >= 0 ? m_rows[size_t(m_cur)].kind : UpdateKind::Unmodified;
}

BoundValue Query::bindUpdateParam(const Row &r, const QString &name) const
{
    const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
    const QString fieldName = old ? name.mid(4) : name;
    const int c = fieldIndex(fieldName);
    if (c < 0)
        throw UsageError(QStringLiteral("Parâmetro '%1' sem campo correspondente").arg(name));
    const FieldDef &f = m_fields[size_t(c)];
    if (old && r.old.empty() && r.source >= 0) {
        // The value exactly as the server sent it, in its own type: no rounding of
        // numbers or times can make an unchanged row look changed.
        BoundValue b;
        PGresult *res = m_result.get();
        if (PQgetisnull(res, r.source, c)) {
            b.oid = comparable(f.oid) ? f.oid : 0;
            return b;
        }
        b.null = false;
        b.oid = comparable(f.oid) ? f.oid : 0;
        b.bytes = QByteArray(PQgetvalue(res, r.source, c), PQgetlength(res, r.source, c));
        return b;
    }
    return bindValue(old ? rowOldValue(r, c) : rowValue(r, c), f.type);
}

void Query::writeRows(const std::vector<std::pair<const Row *, UpdateKind>> &rows)
{
    if (rows.empty())
        return;
    if (!m_update)
        throw UsageError(QStringLiteral("Não há instruções de atualização para esta consulta"));

    // The columns the modify statement writes back are what a concurrent change could
    // lose; both modify and delete compare them with the values as read.
    QList<AssignedColumn> checked;
    for (const AssignedColumn &a : assignedColumns(m_update->modifySql())) {
        const int c = fieldIndex(a.field);
        if (c >= 0 && comparable(m_fields[size_t(c)].oid))
            checked << a;
    }
    Statement statements[3];
    const auto statementFor = [&](UpdateKind kind) -> const Statement & {
        Statement &s = statements[kind == UpdateKind::Inserted ? 0 : kind == UpdateKind::Deleted ? 2 : 1];
        if (s.source.isEmpty()) {
            s.source = m_update->sqlFor(kind);
            if (s.source.trimmed().isEmpty())
                throw UsageError(QStringLiteral("Não há instrução de atualização para esta operação"));
            const ParsedSql parsed = parseNamedParams(
                kind == UpdateKind::Inserted ? s.source : withVersionCheck(s.source, checked));
            s.text = parsed.text;
            s.names = parsed.names;
        }
        return s;
    };

    std::vector<Database::PipelineItem> items(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Statement &s = statementFor(rows[i].second);
        items[i].sql = &s.text;
        for (const QString &name : s.names)
            items[i].params.add(bindUpdateParam(*rows[i].first, name));
    }

    Database &db = database();
    // All rows or none: a savepoint inside the caller's transaction, a transaction of
    // its own otherwise (one row alone is all or nothing by itself). The real commit
    // stays with whoever owns the transaction. A transaction of its own that lost to
    // another session was undone whole and is written once more (Retry.h); one row alone
    // is the pipeline's own transaction, which repeats itself.
    const bool propria = !db.inTransaction() && rows.size() > 1;
    std::optional<Transaction> tx;
    retryOnce(propria, [&] {
        if (rows.size() > 1 || db.inTransaction())
            tx.emplace(db);
        std::vector<PgResultPtr> results = db.execPipeline(items);
        for (size_t i = 0; i < results.size(); ++i) {
            if (rows[i].second == UpdateKind::Inserted || !results[i]
                || PQresultStatus(results[i].get()) != PGRES_COMMAND_OK)
                continue;
            const char *n = PQcmdTuples(results[i].get());
            if (n && *n && QByteArray(n).toInt() == 0)
                throw ConflictError(statementFor(rows[i].second).source);
        }
        if (tx)
            tx->commit();
    }, [&] { tx.reset(); });
}

void Query::applyRow(const Row &r, UpdateKind kind)
{
    writeRows({{&r, kind}});
}

void Query::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    std::vector<std::pair<const Row *, UpdateKind>> rows;
    for (const Row &r : m_deleted)
        rows.emplace_back(&r, UpdateKind::Deleted);
    for (const Row &r : m_rows)
        if (r.kind != UpdateKind::Unmodified)
            rows.emplace_back(&r, r.kind);
    writeRows(rows);
}

void Query::commitUpdates()
{
    if (!isActive())
        return;
    m_deleted.clear();
    for (Row &r : m_rows) {
        if (r.kind == UpdateKind::Unmodified)
            continue;
        r.old = r.cur;
        r.kind = UpdateKind::Unmodified;
    }
}

void Query::commitUpdatesAfterCommit()
{
    QPointer<Query> self(this);
    database().afterCommit([self] {
        if (self)
            self->commitUpdates();
    });
}

void Query::cancelUpdates()
{
    if (!isActive())
        return;
    cancel();
    // Deleted rows come back where they were, the last deleted first out.
    for (auto it = m_deleted.rbegin(); it != m_deleted.rend(); ++it) {
        Row r = *it;
        r.kind = UpdateKind::Unmodified;
        r.deletedFrom = -1;
        r.cur.clear();
        const int at = std::clamp(it->deletedFrom, 0, recordCount());
        m_rows.insert(m_rows.begin() + at, std::move(r));
    }
    m_deleted.clear();
    for (size_t i = m_rows.size(); i-- > 0;) {
        Row &r = m_rows[i];
        if (r.kind == UpdateKind::Inserted) {
            m_rows.erase(m_rows.begin() + qsizetype(i));
        } else if (r.kind == UpdateKind::Modified) {
            r.cur = r.old; // as read (empty when the values still come from the result)
            r.kind = UpdateKind::Unmodified;
        }
    }
    m_cur = m_rows.empty() ? -1 : std::clamp(m_cur, 0, recordCount() - 1);
    m_eof = m_rows.empty();
    emitReset();
    if (!m_disabled)
        emit currentRowChanged(m_cur);
}

void Query::revertRecord()
{
    requireRow();
    cancel();
    if (m_cur < 0)
        return;
    Row &r = m_rows[size_t(m_cur)];
    if (r.kind == UpdateKind::Inserted) {
        dropInsertedRow();
    } else if (r.kind == UpdateKind::Modified) {
        r.cur = r.old;
        r.kind = UpdateKind::Unmodified;
        if (!m_disabled)
            emit rowChanged(m_cur);
    }
}

} // namespace db
