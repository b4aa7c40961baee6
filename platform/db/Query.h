// A query as the screens use it: SQL text as editable lines with named parameters,
// all rows read into memory on open, navigation and bookmarks, the browse/edit/insert
// states, and cached updates written back through an UpdateSql.
//
// Rows keep their operation (insert, modify, delete), their values as read and their
// current values; ApplyUpdates writes them and leaves the cache as it was, so that a
// failed save can be rolled back and tried again; CommitUpdates then forgets them.
#pragma once

#include "Database.h"
#include "Field.h"
#include "Param.h"
#include "PgResult.h"
#include "QueryEvent.h"
#include "UpdateSql.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace db {

enum class State { Inactive, Browse, Edit, Insert };

struct FieldDef {
    QString name;
    DataType type = DataType::Unknown;
    Oid oid = 0;
    int scale = -1; // decimals of a NUMERIC(p,s) column; -1 when it has no fixed scale
};

class Query : public QObject {
    Q_OBJECT
public:
    using Event = EventList<Query &>;

    explicit Query(QObject *parent = nullptr);
    explicit Query(Database &db, QObject *parent = nullptr);
    ~Query() override;

    // --- database --------------------------------------------------------------------
    // The database is found by alias at open time unless one is set directly.
    void setDatabaseName(const QString &alias) { m_alias = alias; }
    const QString &databaseName() const { return m_alias; }
    void setDatabase(Database *db) { m_db = db; }
    Database &database() const;

    // --- SQL text ----------------------------------------------------------------------
    // Any change closes the query and re-reads its parameters, keeping the values of
    // parameters whose names stay.
    const QStringList &sql() const { return m_sql; }
    QString sqlText() const { return m_sql.join(u'\n'); }
    void setSql(const QStringList &lines);
    void setSqlText(const QString &text);
    void clearSql() { setSql({}); }
    void addSql(const QString &line);
    void setSqlLine(int i, const QString &line);
    void insertSqlLine(int i, const QString &line);
    void removeSqlLine(int i);

    ParamList &params() { return m_params; }
    Param &param(const QString &name) { return m_params.byName(name); }
    Param &param(int i) { return m_params[i]; }
    int paramCount() const { return m_params.count(); }

    // --- running -----------------------------------------------------------------------
    void open();  // no-op when already open
    // open() in two steps around the caller's own work: beginOpen sends the statement
    // and finishOpen reads its rows, firing the events open() fires. A query that opens
    // read-only, or whose statement could not go out, opens at once in beginOpen;
    // closing it in between drops the rows on their way.
    void beginOpen();
    void finishOpen();
    // Opens on some rows of a result already read (by one statement that reads the rows
    // of several queries at once), without sending anything; the query's own statement
    // and parameters stay for its next reopen. `rows` are row numbers of `result`, in
    // the order the query shows them. Events fire as on open().
    void openOn(SharedPgResult result, const std::vector<int> &rows);
    // A query whose text holds what a person typed (a filter condition) opens read-only
    // from then on, every time, whoever reopens it (Database::readOnly).
    void setReadOnlyOpen(bool on) { m_readOnlyOpen = on; }
    bool readOnlyOpen() const { return m_readOnlyOpen; }
    void close();
    void reopen() { close(); open(); }
    bool isActive() const { return m_state != State::Inactive; }
    // Runs a statement that returns no rows; gives the number of rows it touched.
    int execSql();

    // --- fields --------------------------------------------------------------------------
    int fieldCount() const { return int(m_fields.size()); }
    const FieldDef &fieldDef(int i) const { return m_fields[size_t(i)]; }
    Field field(int i);
    Field field(const QString &name);     // throws UsageError when unknown
    Field operator[](const QString &name) { return field(name); }
    int fieldIndex(const QString &name) const; // -1 when unknown
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    QStringList fieldNames() const;
    // Display options by field name; they survive closing and reopening.
    FieldOptions &fieldOptions(const QString &name);
    const FieldOptions &fieldOptions(const QString &name) const; // defaults when none were set
    // Moves whenever the options may have changed, so that views resolve them again.
    quint64 optionsVersion() const { return m_optionsVersion; }

    // Values by row for views over all rows (grids). Row `r` in [0, recordCount()).
    QVariant valueAt(int row, int column) const;
    QVariant oldValueAt(int row, int column) const;
    UpdateKind updateKindAt(int row) const;

    // --- navigation ----------------------------------------------------------------------
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int row() const { return m_cur; } // -1 when there is no current row
    bool setRow(int row);            // posts a pending edit first
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int n);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }

    using Bookmark = qint64;
    Bookmark bookmark() const;            // 0 when there is no current row
    bool bookmarkValid(Bookmark b) const;
    bool gotoBookmark(Bookmark b);
    enum LocateOption { CaseInsensitive = 1, PartialKey = 2 };
    // Moves to the first row whose fields ("A;B") equal the values; false if none.
    bool locate(const QString &fields, const QVariantList &values, int options = 0);

    // --- editing -----------------------------------------------------------------------
    State state() const { return m_state; }
    bool modified() const { return m_modified; }
    void edit();   // on an empty query, inserts
    void insert(); // a new row at the current position
    void append(); // a new row at the end
    void post();
    void cancel();
    void remove(); // deletes the current row
    void checkBrowseMode(); // posts a modified edit, cancels an unmodified one

    // --- cached updates --------------------------------------------------------------------
    void setCachedUpdates(bool on) { m_cached = on; }
    bool cachedUpdates() const { return m_cached; }
    void setUpdateObject(UpdateSql *u) { m_update = u; }
    UpdateSql *updateObject() const { return m_update; }
    bool updatesPending() const;
    UpdateKind updateStatus() const; // of the current row
    // Writes every cached change in the order deletes, then rows top to bottom, in one
    // round trip, all or nothing (a savepoint inside the caller's transaction, or a
    // transaction of its own). The cache is left untouched, so a failure leaves it as
    // it was. A modified or deleted row that another session changed since it was read
    // (any column the modify statement writes back) or removed is refused with a
    // ConflictError instead of overwriting that change.
    void applyUpdates();
    // Forgets the cached changes. Call it after the real commit: inside a transaction
    // use commitUpdatesAfterCommit, which waits for the outermost commit.
    void commitUpdates();
    void commitUpdatesAfterCommit();
    // Throws away every cached change, restoring the rows as read.
    void cancelUpdates();
    // Restores the current row as read (an inserted row disappears).
    void revertRecord();

    // Suppress the view signals during bulk work; the last enable resets the views.
    void disableControls() { ++m_disabled; }
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

    // --- events (a listener may throw to stop the operation) ---------------------------------
    // Listeners are added (`q.afterPost += ...`); a derived screen adds its own next to
    // its base's. Nothing in a listener may commit: the caller owns the transaction.
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, onNewRecord;
    Event beforeEdit, afterEdit, beforePost, afterPost;
    Event beforeCancel, afterCancel, beforeDelete, afterDelete;
    Event beforeScroll, afterScroll;
    EventList<Field &> onFieldChange;

signals:
    void reset();                   // opened, closed or rows replaced
    void rowChanged(int row);       // values of a row changed
    void rowInserted(int row);
    void rowRemoved(int row);
    void currentRowChanged(int row);
    void stateChanged();

private:
    friend class Field;
    struct Row {
        qint64 id = 0;
        int source = -1;                // row in m_result, -1 for rows inserted here
        UpdateKind kind = UpdateKind::Unmodified;
        std::vector<QVariant> cur;      // empty: as read
        std::vector<QVariant> old;      // empty: as read (null for inserted rows)
        int deletedFrom = -1;           // position before a cached delete
    };

    void sqlChanged();
    QVariant resultValue(int source, int column) const;
    QVariant rowValue(const Row &r, int column) const;
    QVariant rowOldValue(const Row &r, int column) const;
    std::vector<QVariant> rowValues(const Row &r) const;
    QVariant currentValue(int column) const;
    QVariant currentOldValue(int column) const;
    void setCurrentValue(int column, const QVariant &v);
    bool currentBlobModified(int column) const;
    void requireActive() const;
    void requireRow() const;
    void fire(const Event &e)
    {
        if (!e)
            return;
        Database::EventScope inEvent;
        e(*this);
    }
    void moveTo(int row);
    void applyRow(const Row &r, UpdateKind kind);
    void writeRows(const std::vector<std::pair<const Row *, UpdateKind>> &rows);
    BoundValue bindUpdateParam(const Row &r, const QString &name) const;
    void emitReset() { if (!m_disabled) emit reset(); }
    BoundParams boundParams() const;
    void adoptResult(PgResultPtr r, Database &db);
    void adopt(SharedPgResult result, const std::vector<int> &rows, Database &db);
    void dropInsertedRow();
    void forgetOpenedOn();

    Database *m_db = nullptr;
    Database *m_openedOn = nullptr; // the database whose open list holds this query
    QString m_alias;
    QStringList m_sql;
    QString m_parsedText;
    ParamList m_params;

    State m_state = State::Inactive;
    SharedPgResult m_result;
    std::vector<FieldDef> m_fields;
    QHash<QString, int> m_fieldIndex;            // lower- and upper-case name -> column
    QHash<QString, FieldOptions> m_fieldOptions; // lower-case name -> options
    quint64 m_optionsVersion = 0;
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted;
    qint64 m_nextId = 1;
    int m_cur = -1;
    bool m_eof = true, m_bof = true;

    std::vector<QVariant> m_buffer;   // edit/insert buffer of the current row
    std::vector<bool> m_blobModified; // per column, while editing
    bool m_modified = false;

    bool m_cached = false;
    bool m_readOnlyOpen = false;
    bool m_abrindo = false; // sent by beginOpen, rows not read yet
    UpdateSql *m_update = nullptr;
    int m_disabled = 0;
};

} // namespace db
