// Data types of fields and parameters, and the conversions between PostgreSQL's wire
// forms and QVariant.
#pragma once

#include "Decimal.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <libpq-fe.h>

namespace db {

// Float is a binary floating-point column (real, double precision); Decimal an exact
// NUMERIC one, whose values are db::Decimal.
enum class DataType { Unknown, Boolean, Integer, Float, Decimal, String, Memo, Date, DateTime, Blob };

class NumberFormat;

DataType dataTypeFromOid(Oid oid);
// The scale of a NUMERIC(p,s) column from its type modifier (PQfmod); -1 when the
// column has none (a computed value keeps the scale the server gave it).
int numericScaleOf(Oid oid, int typmod);
// The QVariant type that values of a data type take (QMetaType::UnknownType for Unknown).
QMetaType metaTypeOf(DataType t);
bool isNumeric(DataType t);

// A value read from a result in text form. A NUMERIC beyond 38 digits, NaN or an
// infinity has no exact decimal and reads as the nearest double.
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
// column's own type. Decimals go as their exact text. A text holding a NUL character
// raises UsageError: the server would silently cut it there.
BoundValue bindValue(const QVariant &v, DataType hint = DataType::Unknown);

// The values as one array literal ("{...}") for a parameter cast to an array type
// (CAST(:p AS numeric[])): each element in its bound text form, quoted so that commas,
// braces, quotes and blanks stay inside it; NULL for a null. One parameter then carries
// a column of any number of rows. Binary values (bytes) have no place in it (UsageError).
QString arrayLiteral(const QList<QVariant> &values);

// Converts a value to a field's type, accepting text typed in the current conventions.
// A decimal field with a scale (NUMERIC(p,s)) takes the value rounded half up to it,
// as the server stores it. Throws UsageError when it cannot.
QVariant coerce(const QVariant &v, DataType t, const QString &fieldName, int scale = -1);

// A numeric value (integer, decimal, double or a number typed in the current
// conventions) as an exact decimal; nullopt for anything else.
std::optional<Decimal> toDecimal(const QVariant &v);

// A numeric value with a picture; integers and decimals exactly, doubles as doubles.
QString formatNumber(const NumberFormat &f, const QVariant &v);

// The text form of a value in the current conventions ("" for null).
QString textOf(const QVariant &v);

// The data type a QVariant naturally has.
DataType dataTypeOfValue(const QVariant &v);

} // namespace db
