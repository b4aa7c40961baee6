// The tie between a data-aware widget and one field of a query: refreshes the widget
// when the query opens, moves, changes or leaves edit state, and writes a value into
// the field, putting the query into edit state first as a person typing would.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

#include "Query.h"

namespace ui {

class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QObject *parent, std::function<void()> refresh);

    void setDataField(db::Query *query, const QString &fieldName);
    db::Query *query() const { return m_query; }
    const QString &fieldName() const { return m_field; }

    // The query is open with a current row and the field exists.
    bool hasValue() const;
    QVariant value() const; // null when there is no value
    QString displayText() const;
    QString text() const;   // the editable text form
    // The field may be changed through the widget.
    bool canModify() const;
    // Writes a value; throws what the database layer throws.
    void write(const QVariant &v);
    // True while the link itself updates the widget (so widgets ignore their own signals).
    bool refreshing() const { return m_refreshing; }
    void refresh();

private:
    QPointer<db::Query> m_query;
    QString m_field;
    std::function<void()> m_refresh;
    bool m_refreshing = false;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace ui
