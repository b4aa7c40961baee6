// The rule by which a typed number is read (the screens' numeric box and the web page):
// one table of texts per convention, with the number read or why it is refused.
#include "TypedNumber.h"

#include <gtest/gtest.h>

using db::FormatSettings;
using db::TypedNumber;
using S = TypedNumber::Status;

TEST(TypedNumberTest, ReadsOnlyTheConventionsOwnWriting)
{
    const FormatSettings br = FormatSettings::brazilian(), en = FormatSettings::english();
    const struct { const char *text; bool english; int decimals; int integerDigits; S status; const char *value; } rows[] = {
        {"1.234,56", false, 2, -1, S::Ok, "1234.56"},
        {" -12,5 ", false, 2, -1, S::Ok, "-12.5"},
        {"1.500", false, 2, -1, S::Ok, "1500"},
        {"1,234.56", true, 2, -1, S::Ok, "1234.56"},
        {"2.5", true, 6, 12, S::Ok, "2.5"},
        // the other convention's writing is no number here
        {"1.5", false, 2, -1, S::NotANumber, nullptr},
        {"12.34", false, 2, -1, S::NotANumber, nullptr},
        {"1,234.56", false, 2, -1, S::NotANumber, nullptr},
        {"1,5", true, 2, -1, S::NotANumber, nullptr},
        {"1.23.4", false, 2, -1, S::NotANumber, nullptr},
        {"1e3", false, 2, -1, S::NotANumber, nullptr},
        {"", false, 2, -1, S::NotANumber, nullptr},
        // places and room
        {"12,345", false, 2, -1, S::TooManyDecimals, nullptr},
        {"1,000", false, 2, -1, S::TooManyDecimals, nullptr},
        {"0,000001", false, 6, 12, S::Ok, "0.000001"},
        {"1234567890123", false, 6, 12, S::TooManyDigits, nullptr},
        {"123456789012", false, 6, 12, S::Ok, "123456789012"},
        {"999999999999999999999999999999999999", false, 2, -1, S::Ok, "999999999999999999999999999999999999"},
        {"9999999999999999999999999999999999999", false, 2, -1, S::TooManyDigits, nullptr},
    };
    for (const auto &r : rows) {
        const TypedNumber n = db::readTypedNumber(QString::fromUtf8(r.text), r.english ? en : br, r.decimals, r.integerDigits);
        EXPECT_EQ(n.status, r.status) << r.text;
        if (r.value)
            EXPECT_EQ(n.value.value_or(db::Decimal()).toPlainText().toStdString(), r.value) << r.text;
    }
}
