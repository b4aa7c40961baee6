// The model reads values on demand; the only per-row work is summing footers, done once
// per change and only for columns that have one.
#include "QueryModel.h"
#include "Guard.h"

#include "Format.h"
#include "Query.h"

#include <algorithm>

namespace ui {

QueryModel::QueryModel(QObject *parent) : QAbstractTableModel(parent) {}

void QueryModel::setQuery(db::Query *query)
{
    for (auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_query = query;
    if (query) {
        m_connections.push_back(connect(query, &db::Query::reset, this, &QueryModel::queryReset));
        m_connections.push_back(connect(query, &db::Query::stateChanged, this, [this] {
            // Opening and closing change the columns as well as the rows.
            if (m_query && (!m_query->isActive() || int(m_fieldIndex.size()) != columnCount()))
                queryReset();
        }));
        m_connections.push_back(connect(query, &db::Query::rowChanged, this, [this](int r) {
            if (r >= 0 && r < rowCount()) {
                emit dataChanged(index(r, 0), index(r, columnCount() - 1));
                invalidateFooters();
            }
        }));
        m_connections.push_back(connect(query, &db::Query::rowInserted, this, [this](int r) {
            beginInsertRows({}, r, r);
            endInsertRows();
            invalidateFooters();
        }));
        m_connections.push_back(connect(query, &db::Query::rowRemoved, this, [this](int r) {
            beginRemoveRows({}, r, r);
            endRemoveRows();
            invalidateFooters();
        }));
    }
    queryReset();
}

void QueryModel::setColumns(std::vector<GridColumn> columns)
{
    m_columns = std::move(columns);
    m_explicitColumns = true;
    queryReset();
}

void QueryModel::refresh()
{
    queryReset();
}

void QueryModel::queryReset()
{
    beginResetModel();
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
    m_sums.assign(m_columns.size(), std::nullopt);
    endResetModel();
    emit footersChanged();
}

void QueryModel::invalidateFooters()
{
    bool any = false;
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].footer == GridColumn::Footer::Sum) {
            if (i < m_sums.size())
                m_sums[i].reset();
            any = true;
        }
    if (any || std::any_of(m_columns.begin(), m_columns.end(),
                           [](const GridColumn &c) { return c.footer == GridColumn::Footer::Count; }))
        emit footersChanged();
}

int QueryModel::columnOf(const QString &fieldName) const
{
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
    if (parent.isValid() || !m_query || !m_query->isActive())
        return 0;
    return m_query->recordCount();
}

int QueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString QueryModel::displayText(int row, int column) const
{
    const int f = fieldIndexOf(column);
    if (f < 0)
        return {};
    const QVariant v = m_query->valueAt(row, f);
    if (v.isNull())
        return {};
    const db::FieldOptions &opt = m_query->fieldOptions(m_query->fieldDef(f).name);
    if (!opt.displayFormat.isEmpty()) {
        if (db::isNumeric(m_query->fieldDef(f).type))
            return db::formatFloat(opt.displayFormat, v.toDouble());
        if (v.canConvert<QDateTime>() && (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate))
            return v.toDateTime().toString(opt.displayFormat);
    }
    return db::textOf(v);
}

QVariant QueryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_query || !m_query->isActive() || index.row() >= m_query->recordCount())
        return {};
    const int col = index.column();
    const GridColumn &c = m_columns[size_t(col)];
    const int f = fieldIndexOf(col);
    if (f < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return c.checkBox ? QVariant() : QVariant(displayText(index.row(), col));
    case Qt::EditRole:
        return m_query->valueAt(index.row(), f);
    case Qt::CheckStateRole:
        if (!c.checkBox)
            return {};
    {
        // Compared as text, so that "1" matches a numeric field and "S" a char(1) one.
        const QVariant v = m_query->valueAt(index.row(), f);
        return !v.isNull() && db::textOf(v) == db::textOf(c.checkedValue) ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
        if (db::isNumeric(m_query->fieldDef(f).type))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        if (!onCellStyle)
            return {};
        CellStyle s;
        onCellStyle(index.row(), col, s);
        if (role == Qt::BackgroundRole && s.background)
            return *s.background;
        if (role == Qt::ForegroundRole && s.foreground)
            return *s.foreground;
        if (role == Qt::FontRole && s.font)
            return *s.font;
        return {};
    }
    default:
        return {};
    }
}

bool QueryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const GridColumn &c = m_columns[size_t(index.column())];
    const int f = fieldIndexOf(index.column());
    QVariant v = value;
    if (role == Qt::CheckStateRole) {
        if (!c.checkBox)
            return false;
        v = value.toInt() == Qt::Checked ? c.checkedValue : c.uncheckedValue;
    } else if (role != Qt::EditRole) {
        return false;
    }
    // Called from the view's editor inside the event loop: errors go to the guard, and
    // the cell keeps the query's value.
    bool ok = false;
    guarded([&] {
        db::Query &q = *m_query;
        if (q.row() != index.row())
            q.setRow(index.row());
        if (q.state() == db::State::Browse)
            q.edit();
        q.field(f).setValue(v);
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
    const int f = fieldIndexOf(index.column());
    if (m_readOnly || c.readOnly || f < 0 || m_query->fieldOptions(m_query->fieldDef(f).name).readOnly)
        return fl;
    return fl | (c.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole)
        return {};
    const GridColumn &c = m_columns[size_t(section)];
    if (!c.caption.isEmpty())
        return c.caption;
    if (m_query && fieldIndexOf(section) >= 0)
        return m_query->field(fieldIndexOf(section)).displayLabel();
    return c.fieldName;
}

QString QueryModel::footerText(int column) const
{
    if (column < 0 || size_t(column) >= m_columns.size())
        return {};
    const GridColumn &c = m_columns[size_t(column)];
    if (c.footer == GridColumn::Footer::None)
        return {};
    double value = 0;
    if (c.footer == GridColumn::Footer::Count) {
        value = rowCount();
    } else {
        if (m_sums.size() != m_columns.size())
            m_sums.assign(m_columns.size(), std::nullopt);
        auto &sum = m_sums[size_t(column)];
        if (!sum) {
            double s = 0;
            const int f = fieldIndexOf(column);
            if (f >= 0)
                for (int r = 0, n = rowCount(); r < n; ++r)
                    s += m_query->valueAt(r, f).toDouble();
            sum = s;
        }
        value = *sum;
    }
    if (!c.footerFormat.isEmpty())
        return db::formatFloat(c.footerFormat, value);
    return db::floatToStr(value);
}

} // namespace ui
