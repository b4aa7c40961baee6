// Cached updates of Query: writing the cached rows through the UpdateSql, and
// committing, cancelling or reverting them.
#include "Query.h"

#include "DatabaseError.h"
#include "SqlParams.h"

namespace db {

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

void Query::applyRow(const Row &r, UpdateKind kind)
{
    if (!m_update)
        throw UsageError(QStringLiteral("Não há instruções de atualização para esta consulta"));
    const QString &sql = m_update->sqlFor(kind);
    if (sql.trimmed().isEmpty())
        throw UsageError(QStringLiteral("Não há instrução de atualização para esta operação"));
    const ParsedSql parsed = parseNamedParams(sql);
    BoundParams bound;
    for (const QString &name : parsed.names) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        const int c = fieldIndex(fieldName);
        if (c < 0)
            throw UsageError(QStringLiteral("Parâmetro '%1' sem campo correspondente").arg(name));
        const QVariant v = old ? rowOldValue(r, c) : rowValue(r, c);
        bound.add(bindValue(v, m_fields[size_t(c)].type));
    }
    PgResultPtr res = database().exec(parsed.text, bound);
    // A row that another session changed or removed meanwhile is not found by its old
    // values: report it instead of losing the change silently.
    if (PQresultStatus(res.get()) == PGRES_COMMAND_OK && kind != UpdateKind::Inserted) {
        const char *n = PQcmdTuples(res.get());
        if (n && *n && QByteArray(n).toInt() == 0)
            throw DatabaseError(QStringLiteral("P0002"),
                                QStringLiteral("O registro foi alterado ou excluído por outro usuário. "
                                               "Reabra a tela e tente novamente."),
                                sql);
    }
}

void Query::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    for (const Row &r : m_deleted)
        applyRow(r, UpdateKind::Deleted);
    for (const Row &r : m_rows)
        if (r.kind != UpdateKind::Unmodified)
            applyRow(r, r.kind);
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
