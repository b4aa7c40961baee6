/*
 * Converts values between the server's text results, QVariant and the parameters passed to libpq.
 * For reading, a column's OID is mapped to a DataType, and that type decides how valueFromText
 * interprets the bytes. For writing, bindValue classifies a QVariant by what it holds and produces
 * bytes, OID and format; arrayLiteral applies it to each element of a list. In between, coerce
 * brings a value to a field's type, while textOf and formatNumber turn values into text for
 * people. The DataType of a column and that of a value in it can differ, so the conversions look
 * at the value through dataTypeOfValue.
 */
#include "Value.h"

#include "DatabaseError.h"
#include "Format.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <stdexcept>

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

// Several server types share one DataType, so the distinction is gone after this call: both
// timestamp kinds become DateTime and every integer width becomes Integer. An OID without a case,
// such as that of an array, becomes String and is then decoded as UTF-8 text.
DataType dataTypeFromOid(Oid oid)
{
    switch (oid) {
    case BOOLOID: return DataType::Boolean;
    case INT2OID: case INT4OID: case INT8OID: case OIDOID: return DataType::Integer;
    case FLOAT4OID: case FLOAT8OID: return DataType::Float;
    case NUMERICOID: return DataType::Decimal;
    case TEXTOID: return DataType::Memo;
    case CHAROID: case NAMEOID: case BPCHAROID: case VARCHAROID: return DataType::String;
    case DATEOID: return DataType::Date;
    case TIMESTAMPOID: case TIMESTAMPTZOID: return DataType::DateTime;
    case BYTEAOID: return DataType::Blob;
    default: return DataType::String; // anything else reads as its text form
    }
}

int numericScaleOf(Oid oid, int typmod)
{
    // NUMERIC's modifier is ((precision << 16) | scale) + VARHDRSZ.
    if (oid != NUMERICOID || typmod < 4)
        return -1;
    // For NUMERIC(15,2) the modifier is ((15 << 16) | 2) + 4 = 983046; taking off the 4 and
    // masking the low 16 bits leaves 2. The test above sends modifiers below 4, including the -1
    // of a column declared without precision, to the -1 result.
    return (typmod - 4) & 0xffff;
}

// Besides describing a type, the result lets coerce build a null that still carries the field's
// type. Unknown yields an invalid QMetaType, and a QVariant made from that is itself invalid.
QMetaType metaTypeOf(DataType t)
{
    switch (t) {
    case DataType::Boolean: return QMetaType(QMetaType::Bool);
    case DataType::Integer: return QMetaType(QMetaType::LongLong);
    case DataType::Float: return QMetaType(QMetaType::Double);
    case DataType::Decimal: return decimalMetaType();
    case DataType::String: case DataType::Memo: return QMetaType(QMetaType::QString);
    case DataType::Date: return QMetaType(QMetaType::QDate);
    case DataType::DateTime: return QMetaType(QMetaType::QDateTime);
    case DataType::Blob: return QMetaType(QMetaType::QByteArray);
    case DataType::Unknown: break;
    }
    return QMetaType();
}

bool isNumeric(DataType t)
{
    return t == DataType::Integer || t == DataType::Float || t == DataType::Decimal;
}

// There is no null flag here: libpq hands out an empty string for an SQL NULL, so the caller must
// test for null first. The text must also end in a NUL, because the bytea branch passes it to a
// libpq function that takes no length.
QVariant valueFromText(DataType t, const char *text, int length)
{
    switch (t) {
    case DataType::Boolean: return QVariant(text[0] == 't');
    // The raw-data wrapper copies nothing, which is enough because the number is read before this
    // expression ends.
    case DataType::Integer: return QVariant(QByteArray::fromRawData(text, length).toLongLong());
    case DataType::Float: return QVariant(QByteArray::fromRawData(text, length).toDouble());
    case DataType::Decimal:
        if (auto d = Decimal::fromServerText(text, length))
            return QVariant::fromValue(*d);
        // A value in a Decimal column can therefore hold a double. Code that needs to know which
        // it has must look at the variant's own type, not at the column's.
        return QVariant(QByteArray::fromRawData(text, length).toDouble());
    case DataType::Date: {
        // "yyyy-mm-dd", read without a round trip through QString: grids read many.
        if (length == 10 && text[4] == '-' && text[7] == '-') {
            // Gives -1 at the first character that is not a digit, so the text moves on to Qt's
            // parser below instead of becoming a wrong date. For "2026-12-15" the three calls give
            // 2026, 12 and 15.
            auto num = [&](int from, int n) {
                int v = 0;
                for (int i = from; i < from + n; ++i) {
                    if (text[i] < '0' || text[i] > '9') return -1;
                    v = v * 10 + (text[i] - '0');
                }
                return v;
            };
            const int y = num(0, 4), m = num(5, 2), d = num(8, 2);
            if (y >= 0 && m >= 0 && d >= 0)
                return QVariant(QDate(y, m, d));
        }
        // Text of another length or shape ends up here. "infinity", which the server can send for
        // a date, is not readable by Qt either and gives an invalid QDate.
        return QVariant(QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate));
    }
    case DataType::DateTime: {
        // "2026-12-15 10:20:30[.123456][-03]"; zones are dropped, the suite keeps local time.
        QString s = QString::fromLatin1(text, length);
        // The scan starts after the 19 characters of "2026-12-15 10:20:30", since the hyphens of
        // the date would otherwise be taken for a zone sign. With ".123456-03" behind them the cut
        // falls at index 26 and the fraction stays.
        for (qsizetype i = 19; i < s.size(); ++i)
            if (s[i] == u'+' || s[i] == u'-') { s.truncate(i); break; }
        QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
        // When the full text cannot be read, the first 19 characters are tried alone, giving up
        // the fraction but keeping the value to the second.
        if (!dt.isValid()) dt = QDateTime::fromString(s.left(19), Qt::ISODate);
        return QVariant(dt);
    }
    case DataType::Blob: {
        size_t n = 0;
        // The buffer belongs to libpq and must go back through PQfreemem. QByteArray makes its own
        // copy of the n bytes first, so freeing it straight afterwards is right; wrapping it
        // without a copy would leave the result dangling.
        unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &n);
        QByteArray b(reinterpret_cast<const char *>(raw), qsizetype(n));
        PQfreemem(raw);
        return QVariant(b);
    }
    case DataType::String: case DataType::Memo: case DataType::Unknown: break;
    }
    return QVariant(QString::fromUtf8(text, length));
}

// Works from the variant's stored type and does not look at nullness, so a typed null reports its
// type. Text comes back as String and not Memo, because a QString does not tell the two apart.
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
    default:
        // The metatype of Decimal is obtained at run time and cannot be a case label, hence the
        // comparison here. An invalid variant also arrives at this line and gives Unknown.
        return v.metaType() == decimalMetaType() ? DataType::Decimal : DataType::Unknown;
    }
}

// Works in two passes: the first picks the OID and format, the second writes the bytes. The hint
// counts for a null alone; a value that is present is typed by what it holds.
BoundValue bindValue(const QVariant &v, DataType hint)
{
    BoundValue b;
    const DataType t = v.isNull() ? hint : dataTypeOfValue(v);
    switch (t) {
    case DataType::Boolean: b.oid = BOOLOID; break;
    case DataType::Integer: b.oid = INT8OID; break;
    // Doubles travel as NUMERIC too, in their shortest decimal text, so 0.1 reaches the server as
    // exactly 0.1 and not as its binary approximation.
    case DataType::Float: case DataType::Decimal: b.oid = NUMERICOID; break;
    case DataType::Date: b.oid = DATEOID; break;
    case DataType::DateTime: b.oid = TIMESTAMPOID; break;
    // Format 1 sends the bytes as they are, with no escaping. libpq then needs the length passed
    // along with them, since binary data may contain zeros.
    case DataType::Blob: b.oid = BYTEAOID; b.format = 1; break;
    default: b.oid = 0; break; // untyped: the server takes the type the context needs
    }
    // A null leaves with its OID set but no bytes. The null flag is what separates it from an
    // empty text, whose bytes are empty as well.
    if (v.isNull())
        return b;
    b.null = false;
    switch (t) {
    case DataType::Boolean: b.bytes = v.toBool() ? "t" : "f"; break;
    case DataType::Integer: b.bytes = QByteArray::number(v.toLongLong()); break;
    case DataType::Float: {
        const double d = v.toDouble();
        // NaN and the infinities are stopped here with an error that shows the value, before any
        // text is made of them.
        if (!std::isfinite(d))
            throw UsageError(QStringLiteral("Valor numérico inválido: %1").arg(d));
        b.bytes = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        break;
    }
    case DataType::Decimal:
        if (v.metaType() == decimalMetaType()) {
            b.bytes = v.value<Decimal>().toPlainText();
        } else if (auto d = toDecimal(v)) {
            b.bytes = d->toPlainText();
        } else {
            throw UsageError(QStringLiteral("Valor numérico inválido: %1").arg(v.toString()));
        }
        break;
    case DataType::Date: b.bytes = v.toDate().toString(Qt::ISODate).toLatin1(); break;
    case DataType::DateTime:
        // Written with no zone, to match the TIMESTAMPOID chosen above. QDateTime holds
        // milliseconds, so three digits carry all it has.
        b.bytes = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case DataType::Blob: b.bytes = v.toByteArray(); break;
    default: {
        // In the error below the position counts from one, and at most the last 40 characters
        // before the NUL are quoted, so the user can find the place in a long text.
        const QString text = v.toString();
        // libpq passes text parameters as C strings: the server would keep only what
        // comes before a NUL, and the rest would be lost without a word.
        if (const qsizetype at = text.indexOf(QChar(u'\0')); at >= 0)
            throw UsageError(QStringLiteral("O texto contém um caractere nulo (NUL) na posição %1, "
                                            "que o banco de dados não aceita: \"%2\"")
                                 .arg(at + 1)
                                 .arg(text.left(at).right(40)));
        b.bytes = text.toUtf8();
        break;
    }
    }
    return b;
}

// For the values 1, null and a"b the result is {"1",NULL,"a\"b"}. Quoting each element that is not
// null keeps the text NULL apart from a real null and lets an empty text appear as "".
QString arrayLiteral(const QList<QVariant> &values)
{
    // Built as bytes and decoded once: a list of a few thousand values is written for
    // every batch of lines.
    QByteArray out;
    // The 12 bytes per value are an estimate that saves reallocations; longer values simply make
    // the buffer grow.
    out.reserve(values.size() * 12 + 2);
    out += '{';
    bool primeiro = true;
    for (const QVariant &v : values) {
        if (!primeiro)
            out += ',';
        primeiro = false;
        const BoundValue b = bindValue(v);
        // No hint is passed to bindValue, so a null keeps format 0 and goes on to the NULL branch;
        // a value holding bytes is what fails here.
        if (b.format != 0)
            throw UsageError(QStringLiteral("Um valor binário não pode ir numa lista de valores."));
        if (b.null) {
            out += "NULL";
            continue;
        }
        out += '"';
        // Escaping byte by byte is correct in UTF-8: every byte of a multi-byte character is above
        // the ASCII range, so none can be mistaken for a backslash or a quote.
        for (const char c : b.bytes) {
            if (c == '\\' || c == '"')
                out += '\\';
            out += c;
        }
        out += '"';
    }
    out += '}';
    return QString::fromUtf8(out);
}

std::optional<Decimal> toDecimal(const QVariant &v)
{
    // This has to come before the switch, because a typed null still reports its type and would be
    // converted to zero.
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    switch (dataTypeOfValue(v)) {
    case DataType::Decimal: return v.value<Decimal>();
    case DataType::Integer: return Decimal(v.toLongLong());
    case DataType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        // A double too large for a Decimal becomes nullopt like the other failures, so callers
        // have one result to test and no exception to catch.
        try {
            return Decimal::fromDouble(d);
        } catch (const std::overflow_error &) {
            return std::nullopt;
        }
    }
    case DataType::Boolean: return Decimal(v.toBool() ? 1 : 0);
    case DataType::String: return Decimal::parse(v.toString(), FormatSettings::current());
    default: return std::nullopt;
    }
}

// Null stays null in the field's type. After that the target type selects the branch and the
// source type the conversion, and a pair with no conversion reaches fail(). Blank text means null
// for numbers and dates but stays text in String and Memo fields; Boolean accepts no text, not
// even blank.
QVariant coerce(const QVariant &v, DataType t, const QString &fieldName, int scale)
{
    if (v.isNull() || !v.isValid())
        return QVariant(metaTypeOf(t));
    const DataType from = dataTypeOfValue(v);
    // It throws on each call; the QVariant return type is there so that branches can end in
    // "return fail()".
    auto fail = [&]() -> QVariant {
        throw UsageError(QStringLiteral("'%1' não é um valor válido para o campo %2")
                             .arg(v.toString(), fieldName));
    };
    switch (t) {
    case DataType::Integer:
        if (from == DataType::Integer) return QVariant(v.toLongLong());
        // A double is rounded with halves away from zero, so 2.5 gives 3 and -2.5 gives -3. Typed
        // text is treated more strictly a few lines below, where a number with a fraction is
        // refused.
        if (from == DataType::Float) return QVariant(qlonglong(std::llround(v.toDouble())));
        if (from == DataType::Decimal) return QVariant(qlonglong(v.value<Decimal>().toLongLong()));
        if (from == DataType::Boolean) return QVariant(qlonglong(v.toBool() ? 1 : 0));
        if (from == DataType::String) {
            if (v.toString().trimmed().isEmpty()) return QVariant(metaTypeOf(t));
            if (auto d = strToFloat(v.toString()); d && *d == std::floor(*d)) return QVariant(qlonglong(*d));
        }
        return fail();
    case DataType::Float:
        if (from == DataType::Integer || from == DataType::Float || from == DataType::Decimal)
            return QVariant(v.toDouble());
        if (from == DataType::Boolean) return QVariant(v.toBool() ? 1.0 : 0.0);
        if (from == DataType::String) {
            if (v.toString().trimmed().isEmpty()) return QVariant(metaTypeOf(t));
            if (auto d = strToFloat(v.toString())) return QVariant(*d);
        }
        return fail();
    case DataType::Decimal: {
        // Blank text has to be caught before the parser, which would find no number in it and turn
        // an emptied field into an error.
        if (from == DataType::String && v.toString().trimmed().isEmpty())
            return QVariant(metaTypeOf(t));
        std::optional<Decimal> d;
        if (from == DataType::String) {
            // Typed text, in the current conventions only: "1.234" is a thousand and
            // "12.5" no number in Portuguese, never a guess at what was meant.
            d = Decimal::parse(v.toString(), FormatSettings::current());
        } else if (from == DataType::Integer || from == DataType::Float || from == DataType::Decimal
                   || from == DataType::Boolean) {
            // Dates and bytes match neither branch and leave d empty, which the next test turns
            // into the error.
            d = toDecimal(v);
        }
        if (!d)
            return fail();
        // Without a scale the value is kept as it is; with scale 2, 1.005 becomes 1.01. An
        // overflow while rounding is reported as the same UsageError as bad text, so callers deal
        // with one kind of exception.
        try {
            return QVariant::fromValue(scale >= 0 ? d->rounded(scale) : *d);
        } catch (const std::overflow_error &) {
            return fail();
        }
    }
    case DataType::Date:
        if (from == DataType::Date) return v;
        if (from == DataType::DateTime) return QVariant(v.toDateTime().date());
        if (from == DataType::String) {
            if (v.toString().trimmed().isEmpty()) return QVariant(metaTypeOf(t));
            // Date text goes through the date-and-time reader as well, and a time typed with it is
            // dropped.
            if (auto d = strToDateTime(v.toString())) return QVariant(d->date());
        }
        return fail();
    case DataType::DateTime:
        if (from == DataType::DateTime) return v;
        // A plain date becomes midnight at the start of that day.
        if (from == DataType::Date) return QVariant(QDateTime(v.toDate(), QTime(0, 0)));
        if (from == DataType::String) {
            if (v.toString().trimmed().isEmpty()) return QVariant(metaTypeOf(t));
            if (auto d = strToDateTime(v.toString())) return QVariant(*d);
        }
        return fail();
    case DataType::Boolean:
        if (from == DataType::Boolean) return v;
        if (from == DataType::Integer || from == DataType::Float) return QVariant(v.toDouble() != 0.0);
        if (from == DataType::Decimal) return QVariant(!v.value<Decimal>().isZero());
        return fail();
    case DataType::Blob:
        if (from == DataType::Blob) return v;
        // Stores the UTF-8 bytes of the text, the same encoding textOf uses to show a Blob, so the
        // text survives the trip both ways.
        if (from == DataType::String) return QVariant(v.toString().toUtf8());
        return fail();
    case DataType::String: case DataType::Memo:
        // These types go through textOf to get the current conventions; QVariant's own toString
        // would write numbers and dates in its fixed format.
        if (from == DataType::Float || from == DataType::Integer || from == DataType::Decimal
            || from == DataType::Date || from == DataType::DateTime)
            return QVariant(textOf(v));
        return QVariant(v.toString());
    case DataType::Unknown: break;
    }
    return v;
}

QString formatNumber(const NumberFormat &f, const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (dataTypeOfValue(v)) {
    case DataType::Decimal: return f.format(v.value<Decimal>());
    // Integers go through Decimal because a double cannot represent every integer above 2^53.
    case DataType::Integer: return f.format(Decimal(v.toLongLong()));
    default: return f.format(v.toDouble());
    }
}

QString textOf(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (dataTypeOfValue(v)) {
    case DataType::Float: return floatToStr(v.toDouble());
    case DataType::Decimal: return decimalToStr(v.value<Decimal>());
    // Written as bare digits, without the thousands separator.
    case DataType::Integer: return QString::number(v.toLongLong());
    case DataType::Date: return dateToStr(v.toDate());
    case DataType::DateTime: return dateTimeToStr(v.toDateTime());
    case DataType::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case DataType::Blob: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

} // namespace db
