// Data types of fields and parameters, and the conversions between PostgreSQL's wire
// forms and QVariant.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <libpq-fe.h>

namespace db {

enum class DataType { Unknown, Boolean, Integer, Float, String, Memo, Date, DateTime, Blob };

DataType dataTypeFromOid(Oid oid);
// The QVariant type that values of a data type take (QMetaType::UnknownType for Unknown).
QMetaType metaTypeOf(DataType t);
bool isNumeric(DataType t);

// A value read from a result in text form.
QVariant valueFromText(DataType t, const char *text, int length);

// A value ready for PQexecParams: its bytes, type and format (1 = binary).
struct BoundValue {
    QByteArray bytes;
    Oid oid = 0;
    int format = 0;
    bool null = true;
};
// Binds a value; `hint` chooses the server type when the value alone does not (a null
// or a text meant for a date). Texts go untyped so that the server reads them in the
// column's own type.
BoundValue bindValue(const QVariant &v, DataType hint = DataType::Unknown);

// Converts a value to a field's type, accepting text typed in the current conventions.
// Throws UsageError when it cannot.
QVariant coerce(const QVariant &v, DataType t, const QString &fieldName);

// The text form of a value in the current conventions ("" for null).
QString textOf(const QVariant &v);

// The data type a QVariant naturally has.
DataType dataTypeOfValue(const QVariant &v);

} // namespace db
