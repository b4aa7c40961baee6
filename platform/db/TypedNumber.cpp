// Reading a typed number; see TypedNumber.h.
#include "TypedNumber.h"

#include <algorithm>

namespace db {

// The checks run in a fixed order: first whether the text parses, then its places, then its digits
// before the separator, so a text that breaks several rules reports the first.
TypedNumber readTypedNumber(const QString &text, const FormatSettings &fs, int decimals, int integerDigits)
{
    TypedNumber r;
    const QString t = text.trimmed();
    Decimal::ParseError why = Decimal::ParseError::None;
    const std::optional<Decimal> d = Decimal::parse(t, fs, &why);
    if (!d) {
        r.status = why == Decimal::ParseError::TooManyDigits ? TypedNumber::Status::TooManyDigits
                                                             : TypedNumber::Status::NotANumber;
        return r;
    }
    const qsizetype at = t.indexOf(fs.decimalSeparator);
    // Places are counted in the typed text, not taken from the parsed value: with two decimals
    // allowed, "1,500" has 5 - 1 - 1 = 3 and is refused.
    if (at >= 0 && t.size() - at - 1 > decimals) {
        r.status = TypedNumber::Status::TooManyDecimals;
        return r;
    }
    const int intDigits = std::max(0, d->digits() - d->scale());
    const int limit = integerDigits < 0 ? Decimal::MaxDigits - std::max(0, decimals) : integerDigits;
    if (intDigits > limit) {
        r.status = TypedNumber::Status::TooManyDigits;
        return r;
    }
    r.status = TypedNumber::Status::Ok;
    r.value = d;
    return r;
}

} // namespace db
