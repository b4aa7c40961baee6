// A field of a query's current row: a light handle (query and column) that reads and
// writes through the query, so it stays valid while the query is open.
#pragma once

#include "Value.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

class Query;

// Display options of a field, kept by name across reopenings of the query.
struct FieldOptions {
    QString displayLabel;  // column title; the field name when empty
    QString displayFormat; // picture for numbers (formatFloat) or Qt date format
    int displayWidth = 0;  // in characters; 0 = natural
    bool visible = true;
    bool readOnly = false;
    bool required = false;
};

class Field {
public:
    Field(Query *q, int index) : m_q(q), m_index(index) {}

    int index() const { return m_index; }
    QString name() const;
    DataType dataType() const;
    bool isBlob() const { const auto t = dataType(); return t == DataType::Blob || t == DataType::Memo; }

    // The value of the current row (the edit buffer while editing).
    QVariant value() const;
    // The value as it was read from the database (null for an inserted row).
    QVariant oldValue() const;
    bool isNull() const { return value().isNull(); }
    // Sets the value; the query must be in edit or insert state. Text is accepted for
    // any type in the current conventions; anything unconvertible raises UsageError.
    void setValue(const QVariant &v);
    void clear() { setValue(QVariant()); }

    QString asString() const { return textOf(value()); }
    // An approximation; money and quantities read asDecimal.
    double asFloat() const { return value().toDouble(); }
    // The exact value of a numeric field (0 when null).
    Decimal asDecimal() const { return toDecimal(value()).value_or(Decimal()); }
    qlonglong asInteger() const;
    bool asBoolean() const { return value().toBool(); }
    QDateTime asDateTime() const;
    QByteArray asBytes() const { return value().toByteArray(); }

    // The text as shown: with the display format when one is set.
    QString displayText() const;

    // Large binary and memo fields: written since the edit began.
    bool modified() const;

    FieldOptions &options();
    const FieldOptions &options() const;
    QString displayLabel() const;

private:
    Query *m_q;
    int m_index;
};

} // namespace db
