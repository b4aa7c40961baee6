/*
 * Serves report rows by index from lists in memory or from a database query. A Row only holds a
 * pointer and an index and asks its source on each access. For a query, beginRun and endRun
 * bracket the run, and in between refresh reopens it with the parent's values and setCurrent moves
 * its cursor.
 */
#include "DataSource.h"

#include "Query.h"
#include "Value.h"

#include <stdexcept>
#include <utility>

namespace report {

bool Row::valid() const { return data && index >= 0 && index < data->rowCount(); }

// Without a valid row the field name is not checked either, so even an unknown field gives an
// empty value.
QVariant Row::value(const QString &field) const
{
    if (!valid())
        return {};
    return data->value(index, field);
}

QString Row::text(const QString &field) const { return db::textOf(value(field)); }

TableData::TableData(QStringList fields, std::vector<QVariantList> rows)
    : m_fields(std::move(fields))
{
    // Names differing only in case share one key, and the last column takes it.
    for (int i = 0; i < m_fields.size(); ++i)
        m_index.insert(m_fields[i].toLower(), i);
    for (auto &r : rows)
        addRow(std::move(r));
}

void TableData::addRow(QVariantList values)
{
    // value() indexes a row by column without a check and relies on this width.
    if (values.size() != m_fields.size())
        throw std::invalid_argument("TableData: row width differs from the field list");
    m_rows.push_back(std::move(values));
}

bool TableData::hasField(const QString &field) const { return m_index.contains(field.toLower()); }

QVariant TableData::value(int row, const QString &field) const
{
    const auto it = m_index.constFind(field.toLower());
    // Tested before the row, so an unknown field raises even when the table is empty.
    if (it == m_index.cend())
        throw std::invalid_argument("unknown report field: " + field.toStdString());
    if (row < 0 || row >= rowCount())
        return {};
    return m_rows[size_t(row)][*it];
}

QueryData &QueryData::bind(const QString &param, const QString &parentField)
{
    m_bindings.emplace_back(param, parentField);
    return *this;
}

int QueryData::rowCount() const { return m_query.isActive() ? m_query.recordCount() : 0; }

bool QueryData::hasField(const QString &field) const { return m_query.hasField(field); }

QVariant QueryData::value(int row, const QString &field) const
{
    const int col = m_query.fieldIndex(field);
    if (col < 0)
        throw std::invalid_argument("unknown report field: " + field.toStdString());
    if (row < 0 || row >= rowCount())
        return {};
    return m_query.valueAt(row, col);
}

QString QueryData::displayFormat(const QString &field) const
{
    return std::as_const(m_query).fieldOptions(field).displayFormat;
}

void QueryData::setCurrent(int row)
{
    if (row >= 0 && row < rowCount() && m_query.row() != row)
        m_query.setRow(row);
}

void QueryData::refresh(const Row &parent)
{
    // Values are set between close and open, so that the reopened query reads the new parent's
    // rows.
    m_query.close();
    for (const auto &[param, field] : m_bindings)
        m_query.param(param).setValue(parent.value(field));
    m_query.open();
}

void QueryData::beginRun()
{
    // Runs may nest: with two begins only the first (depth 0 to 1) saves the cursor, and only the
    // second end (1 to 0) restores it.
    if (m_runDepth++ > 0)
        return;
    // The views over the query need not follow the printing cursor; they get one reset
    // at the end.
    m_query.disableControls();
    m_savedBookmark = m_query.isActive() ? m_query.bookmark() : 0;
}

void QueryData::endRun()
{
    if (--m_runDepth > 0)
        return;
    // The bookmark may no longer be valid after a reopening. The cursor returns before the
    // controls are enabled, so views wake on the restored row.
    if (m_savedBookmark && m_query.isActive() && m_query.bookmarkValid(m_savedBookmark))
        m_query.gotoBookmark(m_savedBookmark);
    m_query.enableControls();
}

} // namespace report
