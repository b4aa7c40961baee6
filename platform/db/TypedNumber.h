// How a number typed by a person is read: the one rule behind the numeric edit of the
// screens (TNumEdit) and the supplier's web page, so that both take and refuse the same
// texts. A number is written in the conventions given (the active language's): an
// optional sign, digits grouped by the thousands separator only in their places, and the
// decimal separator with its digits. A text written in the other convention ("1.5" or
// "1,234.56" where the decimal separator is a comma) is refused, never read as another
// number.
#pragma once

#include "Decimal.h"
#include "Format.h"

#include <optional>

namespace db {

struct TypedNumber {
    enum class Status { Ok, NotANumber, TooManyDigits, TooManyDecimals };
    Status status = Status::NotANumber;
    std::optional<Decimal> value; // set when Ok

    bool ok() const { return status == Status::Ok; }
};

// Reads `text` (surrounding blanks ignored) as a number of at most `decimals` places
// (trailing zeros count: a box never holds more decimals than it shows) and at most
// `integerDigits` digits before the separator (-1: as many as leave room for the places
// within a Decimal).
TypedNumber readTypedNumber(const QString &text, const FormatSettings &fs, int decimals, int integerDigits = -1);

} // namespace db
