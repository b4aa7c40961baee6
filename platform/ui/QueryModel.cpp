// The model reads values on demand; per-column work happens once per reset or change
// of field options, and the per-row work of sum footers once per changed row.
#include "QueryModel.h"
#include "Guard.h"

#include "Format.h"
#include "Query.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace ui {

// Presents a query as a Qt table and keeps views in step with it. The query's signals either
// rebuild everything through queryReset or report one row; data() then reads values on demand, and
// setData writes edits back through the query's edit state. Per-column vectors share the column
// number as index: m_columns, m_resolved for field options, m_sums for footers, and m_fieldIndex,
// which is empty while the query is closed. m_generation rises with each change reported, so that
// a cached cell style is not used beyond it.
QueryModel::QueryModel(QObject *parent) : QAbstractTableModel(parent) {}

void QueryModel::setQuery(db::Query *query)
{
    // The handles are kept because a connected lambda cannot be disconnected by naming it; without
    // this step the previous query would go on driving the model.
    for (auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_query = query;
    if (query) {
        m_connections.push_back(connect(query, &db::Query::reset, this, &QueryModel::queryReset));
        m_connections.push_back(connect(query, &db::Query::stateChanged, this, [this] {
            // Going into edit state must not reset the view, so the sizes are compared. With 12
            // explicit columns and a closed query m_fieldIndex is empty; on opening, 0 differs
            // from 12 and the model is rebuilt.
            ++m_generation;
            // Opening and closing change the columns as well as the rows.
            if (m_query && (!m_query->isActive() || int(m_fieldIndex.size()) != columnCount()))
                queryReset();
        }));
        m_connections.push_back(connect(query, &db::Query::rowChanged, this, [this](int r) {
            ++m_generation;
            // The range test also protects rowValuesChanged, which uses the row as an unsigned
            // index.
            if (r >= 0 && r < rowCount()) {
                emit dataChanged(index(r, 0), index(r, columnCount() - 1));
                rowValuesChanged(r);
            }
        }));
        m_connections.push_back(connect(query, &db::Query::rowInserted, this, [this](int r) {
            ++m_generation;
            beginInsertRows({}, r, r);
            endInsertRows();
            rowAdded(r);
        }));
        m_connections.push_back(connect(query, &db::Query::rowRemoved, this, [this](int r) {
            ++m_generation;
            beginRemoveRows({}, r, r);
            endRemoveRows();
            rowDropped(r);
        }));
        // No cell value changes here; only the cached style goes stale, as a style handler may
        // look at the current row.
        m_connections.push_back(connect(query, &db::Query::currentRowChanged, this, [this] { ++m_generation; }));
    }
    queryReset();
}

void QueryModel::setColumns(std::vector<GridColumn> columns)
{
    m_columns = std::move(columns);
    // From here on queryReset keeps these columns, even for another query. An empty list counts as
    // explicit too and gives a model without columns.
    m_explicitColumns = true;
    queryReset();
}

void QueryModel::refresh()
{
    queryReset();
}

void QueryModel::refreshOptions()
{
    // Rows and columns stay as they are, so changes are announced instead of a reset, which would
    // cost the view its selection.
    ++m_generation;
    m_resolvedFor = ~quint64(0);
    resolve();
    m_sums.assign(m_columns.size(), Sum{});
    const int rows = rowCount(), columns = columnCount();
    if (columns > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
        if (rows > 0)
            emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
    }
    emit footersChanged();
}

void QueryModel::queryReset()
{
    // Columns, field indexes, options and sums are replaced between begin and end of the reset, in
    // this order because each builds on the one before. Footers are announced afterwards, when
    // listeners can read the finished state.
    beginResetModel();
    ++m_generation;
    if (!m_explicitColumns) {
        m_columns.clear();
        if (m_query && m_query->isActive())
            for (const QString &name : m_query->fieldNames())
                m_columns.push_back(GridColumn{name});
    }
    m_fieldIndex.clear();
    if (m_query && m_query->isActive())
        for (const auto &c : m_columns)
            m_fieldIndex.push_back(m_query->fieldIndex(c.fieldName));
    // The all-ones value marks the options as not resolved; resolve() overwrites it with the
    // query's version, or leaves it when there is no query.
    m_resolvedFor = ~quint64(0);
    resolve();
    m_sums.assign(m_columns.size(), Sum{});
    endResetModel();
    emit footersChanged();
}

void QueryModel::resolve() const
{
    if (!m_query)
        return;
    const db::Query &q = *m_query;
    m_resolved.assign(m_columns.size(), Resolved{});
    // With a closed query m_fieldIndex is empty, the loop does not run and each column keeps a
    // default entry.
    for (size_t i = 0; i < m_columns.size() && i < m_fieldIndex.size(); ++i) {
        Resolved &r = m_resolved[i];
        r.field = m_fieldIndex[i];
        r.checkedText = db::textOf(m_columns[i].checkedValue);
        if (r.field < 0)
            continue;
        const db::FieldDef &def = q.fieldDef(r.field);
        const db::FieldOptions &opt = q.fieldOptions(def.name);
        r.type = def.type;
        r.numeric = db::isNumeric(def.type);
        r.readOnly = opt.readOnly;
        if (r.numeric) {
            r.alignment = int(Qt::AlignRight | Qt::AlignVCenter);
            r.number = db::NumberFormat(opt.displayFormat);
        } else if (!opt.displayFormat.isEmpty()
                   && (def.type == db::DataType::Date || def.type == db::DataType::DateTime)) {
            r.dateFormat = true;
            r.picture = opt.displayFormat;
            // A date turned into a date-time looks up the local time zone for every cell.
            static const QRegularExpression timeLetters(QStringLiteral("[hHmszaApt]"));
            // Example: "dd/MM/yyyy" has none of these letters, as capital M is not among them, so
            // a Date field is formatted as a plain date; "dd/MM/yyyy hh:mm" has h and goes through
            // toDateTime.
            r.dateOnly = def.type == db::DataType::Date && !r.picture.contains(timeLetters);
        }
    }
    m_resolvedFor = q.optionsVersion();
}

const QueryModel::Resolved &QueryModel::resolved(int column) const
{
    // Screens may set field options after the query opened (in its after-open event).
    if (m_query && m_query->optionsVersion() != m_resolvedFor)
        resolve();
    // The caller gets a reference, so a column out of range is answered with one shared entry that
    // outlives the call.
    static const Resolved none;
    return size_t(column) < m_resolved.size() ? m_resolved[size_t(column)] : none;
}

// --- footers ---------------------------------------------------------------------------

db::Decimal QueryModel::contribution(int row, int field) const
{
    // A value that gives no number counts as a default Decimal, so each row still has an entry and
    // the entries stay aligned with row numbers.
    return db::toDecimal(m_query->valueAt(row, field)).value_or(db::Decimal());
}

// Built when a footer first asks for it, then kept up to date row by row. The column must be in
// range: it is not checked here.
const QueryModel::Sum &QueryModel::sum(int column) const
{
    if (m_sums.size() != m_columns.size())
        m_sums.assign(m_columns.size(), Sum{});
    Sum &s = m_sums[size_t(column)];
    if (!s.valid) {
        s.rows.clear();
        s.total = db::Decimal();
        const int f = fieldIndexOf(column);
        if (f >= 0 && m_query && m_query->isActive()) {
            const int n = m_query->recordCount();
            s.rows.reserve(size_t(n));
            for (int r = 0; r < n; ++r) {
                s.rows.push_back(contribution(r, f));
                s.total += s.rows.back();
            }
        }
        s.valid = true;
    }
    return s;
}

void QueryModel::rowValuesChanged(int row)
{
    // Only the difference is applied: with a total of 50, a row going from 10 to 12 adds 2 and
    // gives 52. Sums not yet built are skipped, as sum() will read the new value anyway.
    for (size_t i = 0; i < m_sums.size(); ++i) {
        Sum &s = m_sums[i];
        if (!s.valid || size_t(row) >= s.rows.size())
            continue;
        const db::Decimal now = contribution(row, fieldIndexOf(int(i)));
        s.total += now - s.rows[size_t(row)];
        s.rows[size_t(row)] = now;
    }
    footersMoved();
}

void QueryModel::rowAdded(int row)
{
    for (size_t i = 0; i < m_sums.size(); ++i) {
        Sum &s = m_sums[i];
        // A row equal to the size is an append and is accepted, hence > and not >=. With 3
        // entries, row 3 is added at the end; row 4 means the cache is out of step, so it is
        // dropped and sum() rebuilds it.
        if (!s.valid || size_t(row) > s.rows.size()) {
            s.valid = false;
            continue;
        }
        const db::Decimal now = contribution(row, fieldIndexOf(int(i)));
        s.rows.insert(s.rows.begin() + row, now);
        s.total += now;
    }
    footersMoved();
}

void QueryModel::rowDropped(int row)
{
    for (Sum &s : m_sums) {
        if (!s.valid || size_t(row) >= s.rows.size()) {
            s.valid = false;
            continue;
        }
        // Works from the remembered share alone, so the query need not still hold the row;
        // subtract before erasing it.
        s.total -= s.rows[size_t(row)];
        s.rows.erase(s.rows.begin() + row);
    }
    footersMoved();
}

void QueryModel::footersMoved()
{
    // Count footers change with the rows as well, so any kind of footer is enough to send the
    // signal.
    if (std::any_of(m_columns.begin(), m_columns.end(),
                    [](const GridColumn &c) { return c.footer != GridColumn::Footer::None; }))
        emit footersChanged();
}

int QueryModel::columnOf(const QString &fieldName) const
{
    // Without columns of its own the model's columns are the query's fields, in order:
    // the query's index answers without a walk over hundreds of names.
    if (!m_explicitColumns && m_query && m_query->isActive() && m_fieldIndex.size() == m_columns.size())
        return m_query->fieldIndex(fieldName);
    // The first match wins when two columns show the same field. The result is a model column, not
    // a field index.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int QueryModel::fieldIndexOf(int column) const
{
    if (column < 0 || size_t(column) >= m_fieldIndex.size())
        return -1;
    return m_fieldIndex[size_t(column)];
}

QString QueryModel::fieldNameOf(int column) const
{
    if (column < 0 || size_t(column) >= m_columns.size())
        return {};
    return m_columns[size_t(column)].fieldName;
}

int QueryModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so Qt expects 0 for a valid parent.
    if (parent.isValid() || !m_query || !m_query->isActive())
        return 0;
    return m_query->recordCount();
}

int QueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString QueryModel::displayText(int row, const Resolved &r) const
{
    // Needs a resolved field (r.field not negative), which data() checks before calling.
    const QVariant v = m_query->valueAt(row, r.field);
    if (v.isNull())
        return {};
    if (r.numeric)
        return db::formatNumber(r.number, v);
    if (r.dateOnly)
        return v.toDate().toString(r.picture);
    if (r.dateFormat)
        return v.toDateTime().toString(r.picture);
    return db::textOf(v);
}

QVariant QueryModel::styleRole(int row, int column, int role) const
{
    if (!onCellStyle)
        return {};
    const unsigned bit = role == Qt::BackgroundRole ? 1u : (role == Qt::ForegroundRole ? 2u : 4u);
    // A view asks the three style roles of a cell one after the other: the handler runs
    // once for them. Asked again (a new paint), it runs again.
    if (m_style.row != row || m_style.column != column || m_style.generation != m_generation
        || (m_style.served & bit)) {
        m_style.row = row;
        m_style.column = column;
        m_style.generation = m_generation;
        m_style.served = 0;
        // Cleared before the call, so a handler that sets nothing does not leave the previous
        // cell's colours here.
        m_style.style = CellStyle{};
        onCellStyle(row, column, m_style.style);
    }
    // Background, foreground and font requests take served from 0 to 1, 3 and 7; a second
    // background request finds its bit set and runs the handler again.
    m_style.served |= bit;
    const CellStyle &s = m_style.style;
    if (role == Qt::BackgroundRole && s.background)
        return *s.background;
    if (role == Qt::ForegroundRole && s.foreground)
        return *s.foreground;
    if (role == Qt::FontRole && s.font)
        return *s.font;
    return {};
}

QVariant QueryModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the query itself, since an index may have been kept from before
    // rows went away.
    if (!index.isValid() || !m_query || !m_query->isActive() || index.row() >= m_query->recordCount())
        return {};
    const int col = index.column();
    const Resolved &r = resolved(col);
    if (r.field < 0)
        return {};
    const GridColumn &c = m_columns[size_t(col)];
    switch (role) {
    case Qt::DisplayRole:
        if (c.checkBox)
            return {};
        // shownText receives the formatted text and affects display only; editing still starts
        // from the field's value.
        return c.shownText ? QVariant(c.shownText(displayText(index.row(), r))) : QVariant(displayText(index.row(), r));
    case Qt::EditRole: {
        // A number is edited as a person types it, in the active conventions ("1,23456"),
        // which is what writing it back reads; its plain form would be refused.
        const QVariant v = m_query->valueAt(index.row(), r.field);
        return r.numeric && !v.isNull() ? QVariant(db::textOf(v)) : v;
    }
    case Qt::CheckStateRole:
        if (!c.checkBox)
            return {};
    {
        // Compared as text, so that "1" matches a numeric field and "S" a char(1) one.
        const QVariant v = m_query->valueAt(index.row(), r.field);
        // A null is unchecked even when the checked value's own text is empty.
        return !v.isNull() && db::textOf(v) == r.checkedText ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
        return r.alignment;
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
        return styleRole(index.row(), col, role);
    default:
        return {};
    }
}

bool QueryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Asking flags() again applies the read-only rules to direct calls too, and ensures that the
    // column has a field before the query is read below.
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const GridColumn &c = m_columns[size_t(index.column())];
    const int f = fieldIndexOf(index.column());
    QVariant v = value;
    if (role == Qt::CheckStateRole) {
        if (!c.checkBox)
            return false;
        // Any state other than Checked, a partial one included, writes uncheckedValue.
        v = value.toInt() == Qt::Checked ? c.checkedValue : c.uncheckedValue;
    } else if (role != Qt::EditRole) {
        return false;
    }
    // Called from the view's editor inside the event loop: errors go to the guard, and
    // the cell keeps the query's value.
    bool ok = false;
    // An editor closed on an unchanged value writes nothing: the row must not go into
    // edit (and ask to be stored) only because a cell was visited.
    const QVariant atual = m_query->valueAt(index.row(), f);
    // Nullness is compared apart from the text, so replacing an empty string with null still
    // counts as a change.
    if (atual.isNull() == v.isNull() && db::textOf(atual) == db::textOf(v))
        return true;
    guarded([&] {
        db::Query &q = *m_query;
        // Moving comes before edit(), which acts on the current row. A query already editing or
        // inserting is not in Browse, so edit() is not called a second time.
        if (q.row() != index.row())
            q.setRow(index.row());
        if (q.state() == db::State::Browse)
            q.edit();
        q.field(f).setValue(v);
        // Reached only if nothing above threw; otherwise the view is told false.
        ok = true;
    });
    return ok;
}

Qt::ItemFlags QueryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn &c = m_columns[size_t(index.column())];
    const Resolved &r = resolved(index.column());
    if (m_readOnly || c.readOnly || r.field < 0 || r.readOnly)
        return fl;
    // The handler is asked last, and only about cells that are otherwise editable: it can withdraw
    // permission but not grant it.
    if (onCellEditable && !onCellEditable(index.row(), index.column()))
        return fl;
    // A check box column is not ItemIsEditable, so no text editor opens over the box.
    return fl | (c.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Qt's base class numbers the sections from 1, which serves as the row header.
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole)
        return {};
    const GridColumn &c = m_columns[size_t(section)];
    // The caption wins, then the field's label; with the query closed there is no field index and
    // the plain field name is shown.
    if (!c.caption.isEmpty())
        return c.caption;
    if (m_query && fieldIndexOf(section) >= 0)
        return m_query->field(fieldIndexOf(section)).displayLabel();
    return c.fieldName;
}

db::Decimal QueryModel::footerSum(int column) const
{
    // Other footer kinds get a default Decimal, without a walk over the rows to build a sum.
    if (column < 0 || size_t(column) >= m_columns.size()
        || m_columns[size_t(column)].footer != GridColumn::Footer::Sum)
        return {};
    return sum(column).total;
}

QString QueryModel::footerText(int column) const
{
    if (column < 0 || size_t(column) >= m_columns.size())
        return {};
    const GridColumn &c = m_columns[size_t(column)];
    if (c.footer == GridColumn::Footer::None)
        return {};
    // Count takes the row count, 0 for a closed query, and does not touch the cached sums.
    const db::Decimal value = c.footer == GridColumn::Footer::Count ? db::Decimal(rowCount()) : sum(column).total;
    if (!c.footerFormat.isEmpty())
        return db::formatDecimal(c.footerFormat, value);
    return db::decimalToStr(value);
}

} // namespace ui
