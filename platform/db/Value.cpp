#include "Value.h"

#include "DatabaseError.h"
#include "Format.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace db {
namespace {

// Type OIDs of pg_type that the layer knows by number.
enum : Oid {
    BOOLOID = 16, BYTEAOID = 17, CHAROID = 18, NAMEOID = 19, INT8OID = 20, INT2OID = 21,
    INT4OID = 23, TEXTOID = 25, OIDOID = 26, FLOAT4OID = 700, FLOAT8OID = 701,
    BPCHAROID = 1042, VARCHAROID = 1043, DATEOID = 1082, TIMEOID = 1083,
    TIMESTAMPOID = 1114, TIMESTAMPTZOID = 1184, NUMERICOID = 1700
};

} // namespace

DataType dataTypeFromOid(Oid oid)
{
    switch (oid) {
    case BOOLOID: return DataType::Boolean;
    case INT2OID: case INT4OID: case INT8OID: case OIDOID: return DataType::Integer;
    case FLOAT4OID: case FLOAT8OID: case NUMERICOID: return DataType::Float;
    case TEXTOID: return DataType::Memo;
    case CHAROID: case NAMEOID: case BPCHAROID: case VARCHAROID: return DataType::String;
    case DATEOID: return DataType::Date;
    case TIMESTAMPOID: case TIMESTAMPTZOID: return DataType::DateTime;
    case BYTEAOID: return DataType::Blob;
    default: return DataType::String; // anything else reads as its text form
    }
}

QMetaType metaTypeOf(DataType t)
{
    switch (t) {
    case DataType::Boolean: return QMetaType(QMetaType::Bool);
    case DataType::Integer: return QMetaType(QMetaType::LongLong);
    case DataType::Float: return QMetaType(QMetaType::Double);
    case DataType::String: case DataType::Memo: return QMetaType(QMetaType::QString);
    case DataType::Date: return QMetaType(QMetaType::QDate);
    case DataType::DateTime: return QMetaType(QMetaType::QDateTime);
    case DataType::Blob: return QMetaType(QMetaType::QByteArray);
    case DataType::Unknown: break;
    }
    return QMetaType();
}

bool isNumeric(DataType t) { return t == DataType::Integer || t == DataType::Float; }

QVariant valueFromText(DataType t, const char *text, int length)
{
    switch (t) {
    case DataType::Boolean: return QVariant(text[0] == 't');
    case DataType::Integer: return QVariant(QByteArray::fromRawData(text, length).toLongLong());
    case DataType::Float: return QVariant(QByteArray::fromRawData(text, length).toDouble());
    case DataType::Date:
        return QVariant(QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate));
    case DataType::DateTime: {
        // "2026-12-15 10:20:30[.123456][-03]"; zones are dropped, the suite keeps local time.
        QString s = QString::fromLatin1(text, length);
        for (qsizetype i = 19; i < s.size(); ++i)
            if (s[i] == u'+' || s[i] == u'-') { s.truncate(i); break; }
        QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!dt.isValid()) dt = QDateTime::fromString(s.left(19), Qt::ISODate);
        return QVariant(dt);
    }
    case DataType::Blob: {
        size_t n = 0;
        unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &n);
        QByteArray b(reinterpret_cast<const char *>(raw), qsizetype(n));
        PQfreemem(raw);
        return QVariant(b);
    }
    case DataType::String: case DataType::Memo: case DataType::Unknown: break;
    }
    return QVariant(QString::fromUtf8(text, length));
}

DataType dataTypeOfValue(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return DataType::Boolean;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
        return DataType::Integer;
    case QMetaType::Double: case QMetaType::Float: return DataType::Float;
    case QMetaType::QDate: return DataType::Date;
    case QMetaType::QDateTime: return DataType::DateTime;
    case QMetaType::QByteArray: return DataType::Blob;
    case QMetaType::QString: return DataType::String;
    default: return DataType::Unknown;
    }
}

BoundValue bindValue(const QVariant &v, DataType hint)
{
    BoundValue b;
    const DataType t = v.isNull() ? hint : dataTypeOfValue(v);
    switch (t) {
    case DataType::Boolean: b.oid = BOOLOID; break;
    case DataType::Integer: b.oid = INT8OID; break;
    case DataType::Float: b.oid = NUMERICOID; break;
    case DataType::Date: b.oid = DATEOID; break;
    case DataType::DateTime: b.oid = TIMESTAMPOID; break;
    case DataType::Blob: b.oid = BYTEAOID; b.format = 1; break;
    default: b.oid = 0; break; // untyped: the server takes the type the context needs
    }
    if (v.isNull())
        return b;
    b.null = false;
    switch (t) {
    case DataType::Boolean: b.bytes = v.toBool() ? "t" : "f"; break;
    case DataType::Integer: b.bytes = QByteArray::number(v.toLongLong()); break;
    case DataType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            throw UsageError(QStringLiteral("Valor numérico inválido: %1").arg(d));
        b.bytes = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        break;
    }
    case DataType::Date: b.bytes = v.toDate().toString(Qt::ISODate).toLatin1(); break;
    case DataType::DateTime:
        b.bytes = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case DataType::Blob: b.bytes = v.toByteArray(); break;
    default: b.bytes = v.toString().toUtf8(); break;
    }
    return b;
}

QVariant coerce(const QVariant &v, DataType t, const QString &fieldName)
{
    if (v.isNull() || !v.isValid())
        return QVariant(metaTypeOf(t));
    const DataType from = dataTypeOfValue(v);
    auto fail = [&]() -> QVariant {
        throw UsageError(QStringLiteral("'%1' não é um valor válido para o campo %2")
                             .arg(v.toString(), fieldName));
    };
    switch (t) {
    case DataType::Integer:
        if (from == DataType::Integer) return QVariant(v.toLongLong());
        if (from == DataType::Float) return QVariant(qlonglong(std::llround(v.toDouble())));
        if (from == DataType::Boolean) return QVariant(qlonglong(v.toBool() ? 1 : 0));
        if (from == DataType::String) {
            if (v.toString().trimmed().isEmpty()) return QVariant(metaTypeOf(t));
            if (auto d = strToFloat(v.toString()); d && *d == std::floor(*d)) return QVariant(qlonglong(*d));
        }
        return fail();
    case DataType::Float:
        if (from == DataType::Integer || from == DataType::Float) return QVariant(v.toDouble());
        if (from == DataType::Boolean) return QVariant(v.toBool() ? 1.0 : 0.0);
        if (from == DataType::String) {
            if (v.toString().trimmed().isEmpty()) return QVariant(metaTypeOf(t));
            if (auto d = strToFloat(v.toString())) return QVariant(*d);
        }
        return fail();
    case DataType::Date:
        if (from == DataType::Date) return v;
        if (from == DataType::DateTime) return QVariant(v.toDateTime().date());
        if (from == DataType::String) {
            if (v.toString().trimmed().isEmpty()) return QVariant(metaTypeOf(t));
            if (auto d = strToDateTime(v.toString())) return QVariant(d->date());
        }
        return fail();
    case DataType::DateTime:
        if (from == DataType::DateTime) return v;
        if (from == DataType::Date) return QVariant(QDateTime(v.toDate(), QTime(0, 0)));
        if (from == DataType::String) {
            if (v.toString().trimmed().isEmpty()) return QVariant(metaTypeOf(t));
            if (auto d = strToDateTime(v.toString())) return QVariant(*d);
        }
        return fail();
    case DataType::Boolean:
        if (from == DataType::Boolean) return v;
        if (from == DataType::Integer || from == DataType::Float) return QVariant(v.toDouble() != 0.0);
        return fail();
    case DataType::Blob:
        if (from == DataType::Blob) return v;
        if (from == DataType::String) return QVariant(v.toString().toUtf8());
        return fail();
    case DataType::String: case DataType::Memo:
        if (from == DataType::Float || from == DataType::Integer || from == DataType::Date
            || from == DataType::DateTime)
            return QVariant(textOf(v));
        return QVariant(v.toString());
    case DataType::Unknown: break;
    }
    return v;
}

QString textOf(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (dataTypeOfValue(v)) {
    case DataType::Float: return floatToStr(v.toDouble());
    case DataType::Integer: return QString::number(v.toLongLong());
    case DataType::Date: return dateToStr(v.toDate());
    case DataType::DateTime: return dateTimeToStr(v.toDateTime());
    case DataType::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case DataType::Blob: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

} // namespace db
