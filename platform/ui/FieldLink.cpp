// Refresh and write-back for data-aware widgets.
#include "FieldLink.h"

#include "Query.h"

#include <utility>

namespace ui {

// Does not call the callback: the widgets build the link in their initializer lists, and their
// callbacks use the pointer being set there. The first refresh comes from setDataField().
FieldLink::FieldLink(QObject *parent, std::function<void()> refresh)
    : QObject(parent), m_refresh(std::move(refresh))
{
}

void FieldLink::setDataField(db::Query *query, const QString &fieldName)
{
    // Drops the old query's connections first, so it no longer refreshes this widget and binding
    // again does not double the calls.
    for (auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_query = query;
    m_field = fieldName;
    if (query) {
        m_connections.push_back(connect(query, &db::Query::reset, this, &FieldLink::refresh));
        m_connections.push_back(connect(query, &db::Query::stateChanged, this, &FieldLink::refresh));
        m_connections.push_back(connect(query, &db::Query::currentRowChanged, this, &FieldLink::refresh));
        // Changes to rows other than the current one are ignored.
        m_connections.push_back(connect(query, &db::Query::rowChanged, this, [this](int r) {
            if (m_query && r == m_query->row())
                refresh();
        }));
    }
    // Runs for a null query too, so an unbound widget drops the value it was showing.
    refresh();
}

bool FieldLink::hasValue() const
{
    // Guards each read below: without an active query, a current row and a known field, they
    // return an empty result.
    return m_query && m_query->isActive() && m_query->row() >= 0 && m_query->hasField(m_field);
}

QVariant FieldLink::value() const
{
    return hasValue() ? m_query->field(m_field).value() : QVariant();
}

QString FieldLink::displayText() const
{
    return hasValue() ? m_query->field(m_field).displayText() : QString();
}

QString FieldLink::text() const
{
    return hasValue() ? m_query->field(m_field).asString() : QString();
}

bool FieldLink::canModify() const
{
    // Needs no current row, unlike hasValue(), so an empty result set can still count as
    // modifiable.
    if (!m_query || !m_query->isActive() || !m_query->hasField(m_field))
        return false;
    return !std::as_const(*m_query).fieldOptions(m_field).readOnly;
}

void FieldLink::write(const QVariant &v)
{
    if (!canModify())
        return;
    db::Query &q = *m_query;
    const QVariant current = hasValue() ? q.field(m_field).value() : QVariant();
    // Writing what is already there would put the row into edit state for nothing.
    if (current.isNull() && v.isNull())
        return;
    // The types must match as well: the text "1" over a number 1 is still written, leaving the
    // conversion to the field.
    if (!current.isNull() && !v.isNull() && current.typeId() == v.typeId() && current == v)
        return;
    // Only browsing needs the switch; a row already in another state keeps it.
    if (q.state() == db::State::Browse)
        q.edit();
    q.field(m_field).setValue(v);
}

void FieldLink::refresh()
{
    // Ignores a refresh that arrives while one is running. Widgets also read this flag to tell
    // their own updates from a person's changes.
    if (m_refreshing || !m_refresh)
        return;
    m_refreshing = true;
    m_refresh();
    m_refreshing = false;
}

} // namespace ui
