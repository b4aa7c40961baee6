/*
 * Runs a parameterised statement and keeps its rows in memory to browse and edit. open, openOn,
 * and beginOpen with finishOpen all end in adopt, which builds fields and rows over a shared
 * PGresult. Cells are converted from that result when asked for, until a post stores a row's
 * values in the row itself. edit and insert fill m_buffer, and post or cancel empties it; the
 * navigation methods call checkBrowseMode first, so the buffer belongs to the row at m_cur. With
 * m_cached set, changes stay in m_rows and m_deleted; otherwise applyRow handles each one at once.
 */
#include "Query.h"

#include "DatabaseError.h"
#include "SqlParams.h"

#include <algorithm>

namespace db {

Query::Query(QObject *parent) : QObject(parent) {}
Query::Query(Database &db, QObject *parent) : QObject(parent), m_db(&db) {}
Query::~Query()
{
    // Looks the database up without database(), which throws when the alias is unknown; an
    // exception must not leave a destructor.
    if (m_abrindo)
        if (Database *d = m_db ? m_db : Database::findByAlias(m_alias))
            d->discard();
    forgetOpenedOn();
}

// Undoes the registration made in adopt, so that the database does not keep a pointer to a closed
// or destroyed query. It goes by m_openedOn, since the alias may lead to another database by now.
void Query::forgetOpenedOn()
{
    if (!m_openedOn)
        return;
    auto &list = m_openedOn->m_datasets;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    m_openedOn = nullptr;
}

Database &Query::database() const
{
    if (m_db)
        return *m_db;
    if (Database *d = Database::findByAlias(m_alias))
        return *d;
    throw UsageError(QStringLiteral("Banco de dados '%1' não encontrado").arg(m_alias));
}

// --- SQL text --------------------------------------------------------------------------

void Query::sqlChanged()
{
    // The open rows, or a statement still on its way, belong to the old text and go first.
    close();
    const ParsedSql parsed = parseNamedParams(sqlText());
    m_parsedText = parsed.text;
    m_params.rebuild(parsed.names);
}

void Query::setSql(const QStringList &lines) { m_sql = lines; sqlChanged(); }
void Query::setSqlText(const QString &text) { setSql(text.split(u'\n')); }
// Each single-line change parses the whole text again, so a parameter whose name is missing after
// one step loses its value even if the next step brings the name back.
void Query::addSql(const QString &line) { m_sql << line; sqlChanged(); }
void Query::setSqlLine(int i, const QString &line) { m_sql[i] = line; sqlChanged(); }
void Query::insertSqlLine(int i, const QString &line) { m_sql.insert(i, line); sqlChanged(); }
void Query::removeSqlLine(int i) { m_sql.removeAt(i); sqlChanged(); }

// --- running ---------------------------------------------------------------------------

BoundParams Query::boundParams() const
{
    BoundParams bound;
    for (int i = 0; i < m_params.count(); ++i)
        bound.add(m_params[i].bound());
    return bound;
}

void Query::open()
{
    if (isActive())
        return;
    // beginOpen has already sent the statement and fired beforeOpen, so only its result is
    // collected.
    if (m_abrindo) {
        finishOpen();
        return;
    }
    // Fires before the database is looked up and the parameters are bound, so a handler can still
    // set them.
    fire(beforeOpen);
    Database &db = database();
    BoundParams bound = boundParams();
    PgResultPtr r;
    if (m_readOnlyOpen)
        db.readOnly([&] { r = db.exec(m_parsedText, bound); });
    else
        r = db.exec(m_parsedText, bound);
    adoptResult(std::move(r), db);
}

void Query::beginOpen()
{
    if (isActive() || m_abrindo)
        return;
    // A read-only open has to run inside the db.readOnly call, so it is done at once instead of
    // being sent ahead.
    if (m_readOnlyOpen) {
        open();
        return;
    }
    fire(beforeOpen);
    Database &db = database();
    BoundParams bound = boundParams();
    if (db.send(m_parsedText, bound)) {
        m_abrindo = true;
        return;
    }
    // When send returns false the statement runs here and now. Either way a later open or
    // finishOpen is harmless: it collects a pending result or finds nothing to do.
    adoptResult(db.exec(m_parsedText, bound), db);
}

void Query::finishOpen()
{
    if (!m_abrindo)
        return;
    // Cleared before receive, so that if it throws the query counts as closed and neither close
    // nor the destructor discards again.
    m_abrindo = false;
    Database &db = database();
    PgResultPtr r;
    try {
        r = db.receive();
    } catch (const RetryableError &) {
        // Lost to another session as a statement of its own: run once more, as exec does.
        if (db.inTransaction())
            throw;
        // Inside a transaction, a rerun of this one statement would not bring back those before
        // it, so only a statement on its own gets here.
        BoundParams bound = boundParams();
        r = db.exec(m_parsedText, bound);
    }
    adoptResult(std::move(r), db);
}

void Query::adoptResult(PgResultPtr r, Database &db)
{
    // A statement that yields no result set, such as an UPDATE without RETURNING, ends here;
    // execSql is the call for those.
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw UsageError(QStringLiteral("A instrução não devolve registros: %1").arg(sqlText()));
    const int nr = PQntuples(r.get());
    // Every result row in its own order: three rows give 0, 1, 2. openOn passes a chosen list
    // instead.
    std::vector<int> rows(static_cast<size_t>(nr));
    for (int i = 0; i < nr; ++i)
        rows[size_t(i)] = i;
    adopt(share(std::move(r)), rows, db);
}

// Opens on a result that has already been read, without running the SQL. The rows may be a subset,
// in any order.
void Query::openOn(SharedPgResult result, const std::vector<int> &rows)
{
    if (isActive())
        return;
    if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throw UsageError(QStringLiteral("A instrução não devolve registros: %1").arg(sqlText()));
    const int nr = PQntuples(result.get());
    // All row numbers are checked before the first event and before any member changes, so a bad
    // one leaves the query closed.
    for (int i : rows)
        if (i < 0 || i >= nr)
            throw UsageError(QStringLiteral("Linha %1 fora do resultado lido").arg(i));
    fire(beforeOpen);
    adopt(std::move(result), rows, database());
}

void Query::adopt(SharedPgResult result, const std::vector<int> &rows, Database &db)
{
    m_result = std::move(result);
    PGresult *res = m_result.get();
    m_fields.clear();
    m_fieldIndex.clear();
    const int nf = PQnfields(res);
    for (int c = 0; c < nf; ++c) {
        FieldDef f;
        f.name = QString::fromUtf8(PQfname(res, c)).toUpper();
        f.oid = PQftype(res, c);
        f.type = dataTypeFromOid(f.oid);
        f.scale = numericScaleOf(f.oid, PQfmod(res, c));
        m_fields.push_back(f);
    }
    // Of equal names, the first column wins. Names are found in any case; the
    // upper-case form, the one the screens write, is kept too so that it is found
    // without lowering it first.
    for (int c = nf - 1; c >= 0; --c) {
        // Going backwards lets the lower column overwrite the higher: for ID, NAME, ID the entry
        // "id" is first 2 and ends as 0.
        m_fieldIndex.insert(m_fields[size_t(c)].name.toLower(), c);
        m_fieldIndex.insert(m_fields[size_t(c)].name, c);
    }

    const int nr = int(rows.size());
    m_rows.clear();
    m_deleted.clear();
    m_rows.resize(size_t(nr));
    for (int i = 0; i < nr; ++i) {
        // Ids go on counting when the query is opened again, so a bookmark from an earlier opening
        // does not match a new row.
        m_rows[size_t(i)].id = m_nextId++;
        m_rows[size_t(i)].source = rows[size_t(i)];
    }
    m_state = State::Browse;
    m_openedOn = &db;
    db.m_datasets.push_back(this);
    m_cur = nr > 0 ? 0 : -1;
    m_bof = true;
    m_eof = nr == 0;
    m_modified = false;
    // Rows, position and flags are complete by now, because listeners and handlers may read the
    // query straight away.
    emitReset();
    emit stateChanged();
    fire(afterOpen);
    fire(afterScroll);
}

void Query::close()
{
    // A statement sent but not collected is dropped without close events, as the query was never
    // active.
    if (m_abrindo) {
        m_abrindo = false;
        database().discard();
    }
    if (!isActive())
        return;
    fire(beforeClose);
    forgetOpenedOn();
    m_state = State::Inactive;
    m_rows.clear();
    m_deleted.clear();
    m_fields.clear();
    m_fieldIndex.clear();
    // Gives up this query's share only; the PGresult lives on while another owner holds it.
    m_result.reset();
    m_buffer.clear();
    m_blobModified.clear();
    m_modified = false;
    m_cur = -1;
    // Both flags are true on a closed query, so a loop that runs until the end stops at once.
    m_eof = m_bof = true;
    emitReset();
    emit stateChanged();
    fire(afterClose);
}

int Query::execSql()
{
    BoundParams bound;
    for (int i = 0; i < m_params.count(); ++i)
        bound.add(m_params[i].bound());
    PgResultPtr r = database().exec(m_parsedText, bound);
    const char *n = PQcmdTuples(r.get());
    // libpq gives an empty string for commands that count no rows, such as CREATE TABLE, and that
    // becomes 0.
    return n && *n ? QByteArray(n).toInt() : 0;
}

// --- fields ----------------------------------------------------------------------------

int Query::fieldIndex(const QString &name) const
{
    // Upper-case and lower-case names hit on the first lookup; only mixed case or an unknown name
    // pays for the lowering.
    if (const auto it = m_fieldIndex.constFind(name); it != m_fieldIndex.constEnd())
        return *it;
    return m_fieldIndex.value(name.toLower(), -1);
}

Field Query::field(int i)
{
    requireActive();
    if (i < 0 || i >= fieldCount())
        throw UsageError(QStringLiteral("Campo %1 fora do intervalo").arg(i));
    return Field(this, i);
}

Field Query::field(const QString &name)
{
    requireActive();
    const int i = fieldIndex(name);
    if (i < 0)
        throw UsageError(QStringLiteral("Campo '%1' não encontrado").arg(name));
    return Field(this, i);
}

QStringList Query::fieldNames() const
{
    QStringList out;
    for (const auto &f : m_fields)
        out << f.name;
    return out;
}

// Adds an entry on first use. close leaves the options alone, so they last through reopening and
// changes of SQL.
FieldOptions &Query::fieldOptions(const QString &name)
{
    ++m_optionsVersion; // the caller may change them through the reference
    return m_fieldOptions[name.toLower()];
}

const FieldOptions &Query::fieldOptions(const QString &name) const
{
    // One shared object, so the reference stays valid and asking for options does not create an
    // entry.
    static const FieldOptions defaults;
    const auto it = m_fieldOptions.constFind(name.toLower());
    return it == m_fieldOptions.constEnd() ? defaults : *it;
}

QVariant Query::resultValue(int source, int column) const
{
    PGresult *r = m_result.get();
    const DataType t = m_fields[size_t(column)].type;
    if (PQgetisnull(r, source, column))
        return QVariant(metaTypeOf(t));
    return valueFromText(t, PQgetvalue(r, source, column), PQgetlength(r, source, column));
}

// Posted values win over the result. A row with neither, one inserted and not yet posted, reads as
// typed nulls.
QVariant Query::rowValue(const Row &r, int column) const
{
    if (!r.cur.empty())
        return r.cur[size_t(column)];
    if (r.source >= 0)
        return resultValue(r.source, column);
    return QVariant(metaTypeOf(m_fields[size_t(column)].type));
}

QVariant Query::rowOldValue(const Row &r, int column) const
{
    // Filled by a direct post with the values just written; otherwise the old values are those of
    // the result row.
    if (!r.old.empty())
        return r.old[size_t(column)];
    if (r.source >= 0)
        return resultValue(r.source, column);
    return QVariant(metaTypeOf(m_fields[size_t(column)].type));
}

std::vector<QVariant> Query::rowValues(const Row &r) const
{
    std::vector<QVariant> v;
    v.reserve(m_fields.size());
    for (int c = 0; c < fieldCount(); ++c)
        v.push_back(rowValue(r, c));
    return v;
}

QVariant Query::valueAt(int row, int column) const
{
    // While a row is being edited its values come from the buffer, so views show what has been
    // typed before it is posted.
    if ((m_state == State::Edit || m_state == State::Insert) && row == m_cur)
        return m_buffer[size_t(column)];
    return rowValue(m_rows[size_t(row)], column);
}

QVariant Query::oldValueAt(int row, int column) const { return rowOldValue(m_rows[size_t(row)], column); }
UpdateKind Query::updateKindAt(int row) const { return m_rows[size_t(row)].kind; }

QVariant Query::currentValue(int column) const
{
    if (m_cur < 0)
        return QVariant(metaTypeOf(m_fields[size_t(column)].type));
    return valueAt(m_cur, column);
}

QVariant Query::currentOldValue(int column) const
{
    if (m_cur < 0)
        return QVariant(metaTypeOf(m_fields[size_t(column)].type));
    return oldValueAt(m_cur, column);
}

bool Query::currentBlobModified(int column) const
{
    // The state is tested first because m_blobModified is empty outside editing and could not be
    // indexed.
    return (m_state == State::Edit || m_state == State::Insert) && m_blobModified[size_t(column)];
}

void Query::setCurrentValue(int column, const QVariant &v)
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw UsageError(QStringLiteral("A consulta não está em modo de edição ou inclusão"));
    const FieldDef &f = m_fields[size_t(column)];
    const QVariant value = coerce(v, f.type, f.name, f.scale);
    QVariant &slot = m_buffer[size_t(column)];
    // Nullness is compared apart, since a null string and an empty one can compare as equal.
    const bool changed = slot.isNull() != value.isNull() || slot != value;
    slot = value;
    m_modified = true;
    // Once set, the mark stays for the whole edit, even when the first value is put back.
    if (f.type == DataType::Blob || f.type == DataType::Memo)
        m_blobModified[size_t(column)] = m_blobModified[size_t(column)] || changed;
    if (!m_disabled)
        emit rowChanged(m_cur);
    if (onFieldChange) {
        Field fld(this, column);
        Database::EventScope inEvent;
        onFieldChange(fld);
    }
}

// --- navigation --------------------------------------------------------------------------

void Query::requireActive() const
{
    if (!isActive())
        throw UsageError(QStringLiteral("A consulta não está aberta"));
}

void Query::requireRow() const
{
    requireActive();
    if (m_cur < 0)
        throw UsageError(QStringLiteral("Não há registro corrente"));
}

void Query::moveTo(int row)
{
    if (row == m_cur)
        return;
    fire(beforeScroll);
    m_cur = row;
    if (!m_disabled)
        emit currentRowChanged(m_cur);
    fire(afterScroll);
}

bool Query::setRow(int row)
{
    requireActive();
    // Comes before the range check, because cancelling an untouched insert removes a row and
    // changes recordCount.
    checkBrowseMode();
    if (row < 0 || row >= recordCount())
        return false;
    m_bof = m_eof = false;
    moveTo(row);
    return true;
}

void Query::first()
{
    requireActive();
    checkBrowseMode();
    if (!m_rows.empty()) moveTo(0);
    m_bof = true;
    m_eof = m_rows.empty();
}

void Query::last()
{
    requireActive();
    checkBrowseMode();
    if (!m_rows.empty()) moveTo(recordCount() - 1);
    m_eof = true;
    m_bof = m_rows.empty();
}

void Query::next()
{
    requireActive();
    checkBrowseMode();
    if (m_cur + 1 < recordCount()) {
        moveTo(m_cur + 1);
        m_bof = m_eof = false;
    } else {
        // On the last row the position stays and only the flag changes, so a loop of next until
        // the end handles that row once.
        m_eof = true;
    }
}

void Query::prior()
{
    requireActive();
    checkBrowseMode();
    if (m_cur > 0) {
        moveTo(m_cur - 1);
        m_bof = m_eof = false;
    } else {
        m_bof = true;
    }
}

void Query::moveBy(int n)
{
    requireActive();
    checkBrowseMode();
    if (m_rows.empty()) return;
    // With 5 rows and m_cur 3, moving by 4 aims at 7: the target is held at 4 and m_eof is set.
    // Moving by 1 lands on row 4 with m_eof false.
    const int target = std::clamp(m_cur + n, 0, recordCount() - 1);
    m_bof = m_cur + n < 0;
    m_eof = m_cur + n >= recordCount();
    moveTo(target);
}

Query::Bookmark Query::bookmark() const
{
    // An id, not an index, so it still finds its row after others are inserted or deleted.
    return m_cur >= 0 ? m_rows[size_t(m_cur)].id : 0;
}

bool Query::bookmarkValid(Bookmark b) const
{
    for (const Row &r : m_rows)
        if (r.id == b) return true;
    return false;
}

bool Query::gotoBookmark(Bookmark b)
{
    for (int i = 0; i < recordCount(); ++i)
        if (m_rows[size_t(i)].id == b)
            return setRow(i);
    return false;
}

bool Query::locate(const QString &fields, const QVariantList &values, int options)
{
    requireActive();
    checkBrowseMode();
    const QStringList names = fields.split(u';', Qt::SkipEmptyParts);
    std::vector<int> cols;
    for (const QString &n : names) {
        const int c = fieldIndex(n.trimmed());
        if (c < 0) throw UsageError(QStringLiteral("Campo '%1' não encontrado").arg(n));
        cols.push_back(c);
    }
    if (cols.size() != size_t(values.size()))
        throw UsageError(QStringLiteral("Número de valores diferente do número de campos"));
    const Qt::CaseSensitivity cs = options & CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int r = 0; r < recordCount(); ++r) {
        bool all = true;
        for (size_t k = 0; k < cols.size() && all; ++k) {
            const QVariant v = rowValue(m_rows[size_t(r)], cols[k]);
            const QVariant &want = values[qsizetype(k)];
            // A null matches only a null; a mismatch ends the inner loop through its condition.
            if (v.isNull() || want.isNull()) { all = v.isNull() && want.isNull(); continue; }
            const DataType t = m_fields[size_t(cols[k])].type;
            if (isNumeric(t) && dataTypeOfValue(want) != DataType::String) {
                // Exactly, so that a price is found by the value it was read with.
                const auto a = toDecimal(v), b = toDecimal(want);
                // Falls back to comparing doubles when either side has no decimal form.
                all = a && b ? *a == *b : v.toDouble() == want.toDouble();
            } else if (t == DataType::String || t == DataType::Memo) {
                const QString a = v.toString(), b = want.toString();
                all = options & PartialKey ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
            } else {
                // Also takes numeric columns searched with a string: the string is coerced to the
                // column's type first, so that both sides are written alike.
                all = textOf(v) == textOf(coerce(want, t, m_fields[size_t(cols[k])].name));
            }
        }
        if (all) {
            m_bof = m_eof = false;
            moveTo(r);
            return true;
        }
    }
    return false;
}

// --- editing ------------------------------------------------------------------------------

void Query::checkBrowseMode()
{
    if (m_state == State::Edit || m_state == State::Insert) {
        // post can throw, for instance on an empty required field, and that stops the move or
        // search that called this.
        if (m_modified) post();
        else cancel();
    }
}

void Query::edit()
{
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_rows.empty()) {
        insert();
        return;
    }
    fire(beforeEdit);
    // Edits go to a copy, so cancel only has to throw the buffer away.
    m_buffer = rowValues(m_rows[size_t(m_cur)]);
    m_blobModified.assign(m_fields.size(), false);
    m_modified = false;
    m_state = State::Edit;
    emit stateChanged();
    fire(afterEdit);
}

void Query::insert()
{
    requireActive();
    checkBrowseMode();
    fire(beforeInsert);
    fire(beforeScroll);
    Row r;
    r.id = m_nextId++;
    r.kind = UpdateKind::Inserted;
    // The new row goes before the current one; append puts m_cur past the end first, so that it
    // comes last.
    const int at = m_cur < 0 ? 0 : m_cur;
    m_rows.insert(m_rows.begin() + at, r);
    m_cur = at;
    m_buffer.clear();
    for (const auto &f : m_fields)
        m_buffer.emplace_back(metaTypeOf(f.type));
    m_blobModified.assign(m_fields.size(), false);
    m_state = State::Insert;
    m_bof = m_eof = false;
    if (!m_disabled) {
        emit rowInserted(at);
        emit currentRowChanged(at);
    }
    emit stateChanged();
    fire(onNewRecord);
    // Cleared after onNewRecord, so defaults set by the handler do not count as input; moving away
    // from such a row cancels it instead of posting it.
    m_modified = false;
    fire(afterInsert);
    fire(afterScroll);
}

void Query::append()
{
    requireActive();
    checkBrowseMode();
    // With 3 rows m_cur becomes 3, an index without a row, which holds only until insert places
    // the new one there.
    if (!m_rows.empty())
        m_cur = recordCount(); // the new row goes after the last
    insert();
}

void Query::dropInsertedRow()
{
    const int at = m_cur;
    m_rows.erase(m_rows.begin() + at);
    // The row that followed becomes current, or the new last one; when none is left the result is
    // -1.
    m_cur = std::min(at, recordCount() - 1);
    if (!m_disabled) {
        emit rowRemoved(at);
        emit currentRowChanged(m_cur);
    }
}

void Query::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    fire(beforeCancel);
    const bool wasInsert = m_state == State::Insert;
    m_state = State::Browse;
    m_buffer.clear();
    m_blobModified.clear();
    m_modified = false;
    // Empty cur means the row was never posted, so there are no values to fall back on and the row
    // itself goes.
    if (wasInsert && m_rows[size_t(m_cur)].kind == UpdateKind::Inserted && m_rows[size_t(m_cur)].cur.empty())
        dropInsertedRow();
    else if (!m_disabled)
        emit rowChanged(m_cur);
    m_eof = m_rows.empty();
    emit stateChanged();
    fire(afterCancel);
    if (wasInsert)
        fire(afterScroll);
}

void Query::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // Runs before the required check, so a handler can still fill in missing values.
    fire(beforePost);
    for (int c = 0; c < fieldCount(); ++c) {
        const FieldOptions *o = m_fieldOptions.contains(m_fields[size_t(c)].name.toLower())
                                    ? &m_fieldOptions[m_fields[size_t(c)].name.toLower()] : nullptr;
        // Throwing here leaves state and buffer untouched, so the user can complete the field and
        // post again.
        if (o && o->required && m_buffer[size_t(c)].isNull())
            throw UsageError(QStringLiteral("O campo '%1' deve ter um valor")
                                 .arg(o->displayLabel.isEmpty() ? m_fields[size_t(c)].name : o->displayLabel));
    }
    Row &r = m_rows[size_t(m_cur)];
    const bool inserting = m_state == State::Insert;
    if (!m_cached) {
        if (!m_update)
            throw UsageError(QStringLiteral("Consulta somente para leitura"));
        // Works on a copy: if applyRow throws, the row, its kind and the buffer are as before and
        // the edit goes on.
        Row probe = r;
        probe.cur = m_buffer;
        applyRow(probe, inserting ? UpdateKind::Inserted : UpdateKind::Modified);
        r.cur = m_buffer;
        // The values just written become the old values for the next change to this row.
        r.old = m_buffer;
        r.kind = UpdateKind::Unmodified;
    } else {
        r.cur = m_buffer;
        // A row inserted in the cache stays Inserted however often it is edited, as the database
        // does not have it yet.
        if (r.kind == UpdateKind::Unmodified)
            r.kind = UpdateKind::Modified;
    }
    m_state = State::Browse;
    m_buffer.clear();
    m_blobModified.clear();
    m_modified = false;
    if (!m_disabled)
        emit rowChanged(m_cur);
    emit stateChanged();
    fire(afterPost);
}

void Query::remove()
{
    requireRow();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit)
        cancel();
    fire(beforeDelete);
    fire(beforeScroll);
    Row &r = m_rows[size_t(m_cur)];
    if (!m_cached) {
        if (!m_update)
            throw UsageError(QStringLiteral("Consulta somente para leitura"));
        // Runs before the row is erased, so a failed delete leaves it in place.
        applyRow(r, UpdateKind::Deleted);
    } else if (r.kind != UpdateKind::Inserted) {
        // Kept aside as a pending delete, with the index it had. A row that was only inserted in
        // the cache has nothing to delete in the database and simply disappears.
        Row gone = r;
        gone.kind = UpdateKind::Deleted;
        gone.deletedFrom = m_cur;
        m_deleted.push_back(std::move(gone));
    }
    const int at = m_cur;
    m_rows.erase(m_rows.begin() + at);
    m_cur = std::min(at, recordCount() - 1);
    m_eof = m_rows.empty();
    if (!m_disabled) {
        emit rowRemoved(at);
        emit currentRowChanged(m_cur);
    }
    fire(afterDelete);
    fire(afterScroll);
}

void Query::enableControls()
{
    // Calls nest: only the one that brings the count to zero sends the reset, which stands for the
    // row signals held back meanwhile. Surplus calls do nothing.
    if (m_disabled > 0 && --m_disabled == 0)
        emit reset();
}

} // namespace db
