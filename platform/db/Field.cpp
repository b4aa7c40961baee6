/*
 * Field holds no row data: reads and writes go to the query by column index, so handles on the
 * same column see the same value. The typed reads and the display text start from value(), while
 * options are found by column name.
 */
#include "Field.h"

#include "Format.h"
#include "Query.h"

#include <cmath>
#include <utility>

namespace db {

QString Field::name() const { return m_q->fieldDef(m_index).name; }
DataType Field::dataType() const { return m_q->fieldDef(m_index).type; }
QVariant Field::value() const { return m_q->currentValue(m_index); }
QVariant Field::oldValue() const { return m_q->currentOldValue(m_index); }
void Field::setValue(const QVariant &v) { m_q->setCurrentValue(m_index, v); }
bool Field::modified() const { return m_q->currentBlobModified(m_index); }

// Doubles and decimals round halves away from zero: 2.5 gives 3, -2.5 gives -3. A decimal beyond
// 64 bits throws std::overflow_error.
qlonglong Field::asInteger() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::Double)
        return qlonglong(std::llround(v.toDouble()));
    if (dataTypeOfValue(v) == DataType::Decimal)
        return qlonglong(v.value<Decimal>().toLongLong());
    return v.toLongLong();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    // A plain date becomes midnight local time.
    return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

FieldOptions &Field::options() { return m_q->fieldOptions(name()); }
// m_q points to a non-const Query even here, so as_const is needed to pick the const overload.
const FieldOptions &Field::options() const { return std::as_const(*m_q).fieldOptions(name()); }

QString Field::displayLabel() const
{
    const QString &l = options().displayLabel;
    return l.isEmpty() ? name() : l;
}

QString Field::displayText() const
{
    const QVariant v = value();
    // Null leaves before formatting, so it shows as empty text and not as a formatted zero.
    if (v.isNull())
        return {};
    const QString &fmt = options().displayFormat;
    if (fmt.isEmpty())
        return textOf(v);
    // The column's type, not the value's, decides how the format is read; types without a case
    // ignore it.
    switch (dataType()) {
    case DataType::Float:
    case DataType::Decimal:
    case DataType::Integer:
        return formatNumber(NumberFormat(fmt), v);
    case DataType::Date:
        return v.toDate().toString(fmt);
    case DataType::DateTime:
        return v.toDateTime().toString(fmt);
    default:
        return textOf(v);
    }
}

} // namespace db
