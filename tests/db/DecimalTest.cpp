// Exact decimals: reading the server's and a person's text, arithmetic without binary
// rounding, the two rounding rules, display pictures in both conventions, and how the
// values travel as QVariant and as bound parameters.
#include "DatabaseError.h"
#include "Decimal.h"
#include "Format.h"
#include "Value.h"

#include <cstring>
#include <gtest/gtest.h>

using db::Decimal;
using db::FormatSettings;
using R = Decimal::Rounding;

namespace {
// A literal that does not parse is reported with its text, and the test goes on with a default
// Decimal instead of reading an empty optional.
Decimal dec(const char *plain)
{
    auto d = Decimal::fromPlainText(QString::fromLatin1(plain));
    EXPECT_TRUE(d.has_value()) << plain;
    return d.value_or(Decimal());
}
std::string plain(const Decimal &d) { return d.toPlainText().toStdString(); }
} // namespace

TEST(DecimalTest, ServerTextKeepsEveryDigitAndItsScale)
{
    // The scale counts the decimals as the server wrote them, trailing zeros included: 100.00 has
    // scale 2. The row of 38 nines is the longest number accepted.
    const struct { const char *text; const char *plain; int scale; } rows[] = {
        {"1234.56789", "1234.56789", 5},
        {"-0.00001", "-0.00001", 5},
        {"100.00", "100.00", 2},
        {"0", "0", 0},
        {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999", 0},
        {"0.33333333333333333333", "0.33333333333333333333", 20},
    };
    for (const auto &r : rows) {
        const auto d = Decimal::fromServerText(r.text, int(strlen(r.text)));
        ASSERT_TRUE(d) << r.text;
        EXPECT_EQ(plain(*d), r.plain);
        EXPECT_EQ(d->scale(), r.scale) << r.text;
    }
    // PostgreSQL's numeric can hold NaN and, in newer servers, infinities, but Decimal has no form
    // for them. They come back as an empty optional, not as an exception.
    for (const char *bad : {"NaN", "Infinity", "-Infinity", "1e5", "", "-", "1.2.3",
                            "123456789012345678901234567890123456789"}) // 39 digits
        EXPECT_FALSE(Decimal::fromServerText(bad, int(strlen(bad)))) << bad;
}

TEST(DecimalTest, TypedTextFollowsTheActiveConventionsStrictly)
{
    const auto br = FormatSettings::brazilian(), en = FormatSettings::english();
    // Group signs may be left out, blanks around the number are ignored, and either side of the
    // decimal sign may be empty: ",5" is 0.5 and "5," is 5.
    const struct { const char *text; bool brazilian; const char *value; } ok[] = {
        {"1.234,56", true, "1234.56"}, {"1,234.56", false, "1234.56"},
        {"-12,5", true, "-12.5"}, {" 0,00001 ", true, "0.00001"},
        {"1.234.567", true, "1234567"}, {"1234567,891", true, "1234567.891"},
        {",5", true, "0.5"}, {"5,", true, "5"}, {"+3", false, "3"},
    };
    for (const auto &r : ok) {
        const auto d = Decimal::parse(QString::fromUtf8(r.text), r.brazilian ? br : en);
        ASSERT_TRUE(d) << r.text;
        EXPECT_EQ(*d, dec(r.value)) << r.text;
    }
    const struct { const char *text; bool brazilian; Decimal::ParseError why; } bad[] = {
        {"1,234.56", true, Decimal::ParseError::NotANumber},   // English in Portuguese
        {"1.234,56", false, Decimal::ParseError::NotANumber},  // and the other way round
        {"12.5", true, Decimal::ParseError::NotANumber},       // a point is no decimal comma
        {"1.23.456", true, Decimal::ParseError::NotANumber},   // groups of three only
        {"1e308", true, Decimal::ParseError::NotANumber},
        {"0x1F", false, Decimal::ParseError::NotANumber},
        {"12 34", true, Decimal::ParseError::NotANumber},
        {"--1", true, Decimal::ParseError::NotANumber},
        {"", true, Decimal::ParseError::NotANumber},
        {"R$ 10", true, Decimal::ParseError::NotANumber},
    };
    for (const auto &r : bad) {
        // Starts unset, so the check below relies on parse writing a reason on each refusal.
        Decimal::ParseError why;
        EXPECT_FALSE(Decimal::parse(QString::fromUtf8(r.text), r.brazilian ? br : en, &why)) << r.text;
        EXPECT_EQ(why, r.why) << r.text;
    }
    Decimal::ParseError why;
    // The text is well formed and only too long, so the reason differs from that of a malformed
    // number.
    EXPECT_FALSE(Decimal::parse(QString(309, u'9'), br, &why));
    EXPECT_EQ(why, Decimal::ParseError::TooManyDigits);
    EXPECT_TRUE(Decimal::parse(QString(20, u'0') + QStringLiteral("1"), br)); // leading zeros are free
}

TEST(DecimalTest, ArithmeticIsExactAndOverflowIsRefused)
{
    // With doubles the sum is 0.30000000000000004 and this comparison would fail.
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
    // The result keeps the larger scale of the two operands: 1.10 has two decimals, so the answer
    // is 1.00 and not 1.
    EXPECT_EQ(plain(dec("1.10") - dec("0.1")), "1.00");
    // The scales add up to 5 + 3 = 8 decimals, 15432.09862500, but the two trailing zeros are gone
    // from the result. The next product, 2.50 by 2, does keep its two decimals.
    EXPECT_EQ(plain(dec("1234.56789") * dec("12.500")), "15432.098625");
    EXPECT_EQ(plain(dec("2.50") * Decimal(2)), "5.00");
    EXPECT_EQ(dec("1.5"), dec("1.50000"));
    EXPECT_LT(dec("-0.00001"), Decimal());
    EXPECT_GT(dec("10.1"), dec("10.09999"));
    // A thousand additions of 0.01 must give exactly 10; in binary the small errors would add up.
    Decimal sum;
    for (int i = 0; i < 1000; ++i)
        sum += dec("0.01");
    EXPECT_EQ(sum, Decimal(10));

    // The largest value that fits in 38 digits. Adding 1 or multiplying by 10 needs a 39th digit,
    // and that throws instead of wrapping round or losing digits.
    const Decimal big = dec("99999999999999999999999999999999999999");
    EXPECT_THROW(big + Decimal(1), std::overflow_error);
    EXPECT_THROW(big * Decimal(10), std::overflow_error);
    EXPECT_THROW(Decimal(1).divided(Decimal(), 2), std::domain_error);
}

TEST(DecimalTest, RoundingRulesOnHalvesAndDivision)
{
    // HalfUp takes a half away from zero on both sides, so -2.345 gives -2.35. HalfEven takes it
    // to the even neighbour: 2.345 gives 2.34, but 2.355 gives 2.36. Down just cuts. A scale
    // larger than the value's own pads with zeros.
    const struct { const char *value; int scale; R rule; const char *expected; } rows[] = {
        {"2.345", 2, R::HalfUp, "2.35"},    {"-2.345", 2, R::HalfUp, "-2.35"},
        {"2.345", 2, R::HalfEven, "2.34"},  {"2.355", 2, R::HalfEven, "2.36"},
        {"-2.345", 2, R::HalfEven, "-2.34"}, {"2.349", 2, R::Down, "2.34"},
        {"2.3449", 2, R::HalfUp, "2.34"},   {"0.005", 2, R::HalfUp, "0.01"},
        {"12.5", 0, R::HalfEven, "12"},     {"13.5", 0, R::HalfEven, "14"},
        {"1.5", 4, R::HalfUp, "1.5000"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(plain(dec(r.value).rounded(r.scale, r.rule)), r.expected) << r.value << " " << r.scale;

    EXPECT_EQ(plain(Decimal(1).divided(Decimal(3), 5)), "0.33333");
    // The second argument is the number of decimals to keep: 0.666666... becomes 0.66667, and the
    // negative quotient below mirrors it.
    EXPECT_EQ(plain(Decimal(2).divided(Decimal(3), 5)), "0.66667");
    EXPECT_EQ(plain(Decimal(-2).divided(Decimal(3), 5)), "-0.66667");
    EXPECT_EQ(plain(dec("0.125").divided(Decimal(1), 2, R::HalfEven)), "0.12");
    EXPECT_EQ(plain(dec("0.125").divided(Decimal(1), 2, R::HalfUp)), "0.13");
    // A percentage of a lowest offer: (price / lowest - 1) × 100 with 2 decimals.
    const Decimal pct = (dec("12.34567").divided(dec("11.00001"), 10) - Decimal(1)) * Decimal(100);
    // The quotient is about 1.1223326162, so pct is about 12.23326162. Dividing to 10 decimals
    // leaves 8 after the multiplication by 100, well beyond the 2 kept here.
    EXPECT_EQ(plain(pct.rounded(2)), "12.23");
}

TEST(DecimalTest, PicturesFormatExactlyInBothConventions)
{
    const auto br = FormatSettings::brazilian(), en = FormatSettings::english();
    // Pictures are written with "," for groups and "." for decimals whatever the output
    // convention. A section after ";" serves negative values and writes its own signs, so no minus
    // appears. A value that rounds to zero loses its minus, and an empty picture drops trailing
    // zeros.
    const struct { const char *picture; const char *value; const char *brazilian; const char *english; } rows[] = {
        {"##,###,###,##0.00", "1234567.895", "1.234.567,90", "1,234,567.90"},
        {"#,##0.00000", "1234.56789", "1.234,56789", "1,234.56789"},
        {"0.00", "2.675", "2,68", "2.68"}, // a double would show 2,67
        {"0.00", "-0.001", "0,00", "0.00"},
        {"#,##0.00;(#,##0.00)", "-1234.5", "(1.234,50)", "(1,234.50)"},
        {"0.00%", "12.345", "12,35%", "12.35%"}, // "%" is only a sign: no scaling
        {"", "1234.50000", "1234,5", "1234.5"},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(db::formatDecimal(QString::fromUtf8(r.picture), dec(r.value), br).toStdString(), r.brazilian) << r.picture;
        EXPECT_EQ(db::formatDecimal(QString::fromUtf8(r.picture), dec(r.value), en).toStdString(), r.english) << r.picture;
        // A picture read once formats as the one-off call does.
        EXPECT_EQ(db::NumberFormat(QString::fromUtf8(r.picture)).format(dec(r.value), br),
                  db::formatDecimal(QString::fromUtf8(r.picture), dec(r.value), br));
    }
}

TEST(DecimalTest, TravelsAsVariantAndBindsItsExactText)
{
    const QVariant v = QVariant::fromValue(dec("1234.56789"));
    EXPECT_EQ(db::dataTypeOfValue(v), db::DataType::Decimal);
    // Equality inside a QVariant also goes by value: the extra trailing zero makes no difference.
    EXPECT_EQ(v, QVariant::fromValue(dec("1234.567890")));
    EXPECT_DOUBLE_EQ(v.toDouble(), 1234.56789);
    // The conversion to a whole number rounds, as cutting 1234.56789 would give 1234.
    EXPECT_EQ(v.toLongLong(), 1235);
    EXPECT_EQ(v.toString(), "1234.56789");
    // textOf writes the decimal comma for people, while toString above keeps the plain point.
    EXPECT_EQ(db::textOf(v), "1234,56789");

    const db::BoundValue b = db::bindValue(v);
    // The bytes are the exact decimal text with a point, so nothing passes through a double on the
    // way to the server.
    EXPECT_EQ(b.bytes, "1234.56789");
    EXPECT_EQ(b.oid, 1700u);

    // A field of NUMERIC(15,2) takes typed text and code's doubles as the server would
    // store them: half up to its scale.
    EXPECT_EQ(db::coerce("1.234,565", db::DataType::Decimal, "TOTAL", 2), QVariant::fromValue(dec("1234.57")));
    // The double is 0.30000000000000004; rounding to the field's two decimals removes the binary
    // tail.
    EXPECT_EQ(db::coerce(0.1 + 0.2, db::DataType::Decimal, "TOTAL", 2), QVariant::fromValue(dec("0.30")));
    // An emptied input means null, not zero and not an error.
    EXPECT_EQ(db::coerce("", db::DataType::Decimal, "TOTAL", 2).isNull(), true);
    EXPECT_THROW(db::coerce("1,234.56", db::DataType::Decimal, "TOTAL", 2), db::UsageError);
    // No scale is given here, so the refusal comes from the 50 digits alone.
    EXPECT_THROW(db::coerce(QString(50, u'9'), db::DataType::Decimal, "TOTAL"), db::UsageError);
}

TEST(DecimalTest, ATextWithANulCharacterIsRefusedWhenBound)
{
    // libpq takes text parameters as NUL-terminated strings, so this one would reach the server
    // cut down to "Parafuso". Refusing it avoids a silent loss.
    const QString nul = QStringLiteral("Parafuso") + QChar(u'\0') + QStringLiteral(" sextavado");
    try {
        db::bindValue(nul);
        FAIL() << "bound a text with NUL";
    } catch (const db::UsageError &e) {
        EXPECT_TRUE(e.message().contains("NUL")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("Parafuso")) << e.message().toStdString();
    }
    // Naming the data type does not get round the check.
    EXPECT_THROW(db::bindValue(nul, db::DataType::Memo), db::UsageError);
    // Binary values carry NUL bytes as they are.
    EXPECT_EQ(db::bindValue(QByteArray("a\0b", 3)).bytes.size(), 3);
}
