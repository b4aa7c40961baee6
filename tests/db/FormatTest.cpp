// Text forms of numbers and dates, in Brazilian and English conventions.
#include "Format.h"

#include <gtest/gtest.h>

using namespace db;

// One picture and value with the text expected in each convention. The expected texts are UTF-8,
// as the test compares them with toStdString().
struct FloatCase {
    const char *picture;
    double value;
    const char *brazilian;
    const char *english;
};

class FormatFloatCases : public ::testing::TestWithParam<FloatCase> {};

// Runs once for each entry of the list below, so a failing case is reported by itself and does not
// stop the others.
TEST_P(FormatFloatCases, FormatsInBothConventions)
{
    const FloatCase &c = GetParam();
    EXPECT_EQ(formatFloat(QString::fromUtf8(c.picture), c.value, FormatSettings::brazilian()).toStdString(), c.brazilian);
    EXPECT_EQ(formatFloat(QString::fromUtf8(c.picture), c.value, FormatSettings::english()).toStdString(), c.english);
}

// After the point "0" always writes a digit and "#" only a needed one: 1000.5 gives 1.000,5, but
// 1000.0 gives 1.000 without a comma. Halves go up, so 2.5 with "0" gives 3. Sections separated by
// ";" serve positive, negative and zero values in that order, and quoted text is copied as it
// stands.
INSTANTIATE_TEST_SUITE_P(Cases, FormatFloatCases, ::testing::Values(
    FloatCase{"##,###,###,##0.00", 1234567.891, "1.234.567,89", "1,234,567.89"},
    FloatCase{"##,###,###,##0.00", 0.0, "0,00", "0.00"},
    FloatCase{"##,###,###,##0.00", -1234.5, "-1.234,50", "-1,234.50"},
    FloatCase{"##,###,###,##0.00", -0.001, "0,00", "0.00"},
    FloatCase{"0.00000", 2.5, "2,50000", "2.50000"},
    FloatCase{"#,##0.##", 1000.5, "1.000,5", "1,000.5"},
    FloatCase{"#,##0.##", 1000.0, "1.000", "1,000"},
    FloatCase{"0", 2.5, "3", "3"},
    FloatCase{"000", 7.0, "007", "007"},
    // "%" is a sign written after the number as it stands: the value is a percentage already.
    FloatCase{"0.00%", 12.5, "12,50%", "12.50%"},
    FloatCase{",0.00%", 6.1453, "6,15%", "6.15%"},
    FloatCase{",0.00%", 50.0, "50,00%", "50.00%"},
    FloatCase{"\"R$ \"#,##0.00", 10.0, "R$ 10,00", "R$ 10.00"},
    FloatCase{"#,##0.00;(#,##0.00)", -5.0, "(5,00)", "(5.00)"},
    FloatCase{"#,##0.00;-#,##0.00;\"zero\"", 0.0, "zero", "zero"},
    FloatCase{"", 0.1, "0,1", "0.1"}));

// Writing and reading must return the very same double, so the values are compared with EXPECT_EQ
// and no tolerance.
TEST(FloatText, ShortestFormReadsBack)
{
    const auto br = FormatSettings::brazilian();
    for (double v : {0.1, 1234.5678, -3.0, 1e-7, 123456789012.25}) {
        const QString s = floatToStr(v, br);
        ASSERT_TRUE(strToFloat(s, br).has_value()) << s.toStdString();
        EXPECT_EQ(*strToFloat(s, br), v) << s.toStdString();
    }
    // Small values are written out in full: no exponent appears.
    EXPECT_EQ(floatToStr(1e-7, br).toStdString(), "0,0000001");
}

TEST(FloatText, ParsesTypedNumbers)
{
    const auto br = FormatSettings::brazilian();
    const auto en = FormatSettings::english();
    // The optional is compared directly with the number, so a refused text fails the check instead
    // of being read while empty.
    EXPECT_EQ(strToFloat("1.234,5", br), 1234.5);
    EXPECT_EQ(strToFloat("1,234.5", en), 1234.5);
    EXPECT_EQ(strToFloat(" -7 ", br), -7.0);
    // Empty text is no number here, not a zero.
    EXPECT_FALSE(strToFloat("", br).has_value());
    EXPECT_FALSE(strToFloat("abc", br).has_value());
    // The comma is the decimal sign in this convention and may appear only once.
    EXPECT_FALSE(strToFloat("1,2,3", br).has_value());
    EXPECT_FALSE(strToFloat("1,234.5", br).has_value()); // an English number is no Brazilian one
}

TEST(DateText, FormatsAndParses)
{
    const auto br = FormatSettings::brazilian();
    const auto en = FormatSettings::english();
    const QDateTime midnight(QDate(2026, 2, 3), QTime(0, 0));
    const QDateTime afternoon(QDate(2026, 2, 3), QTime(14, 5, 9));
    // A time of exactly midnight is left out, so a plain date reads as a date; the afternoon value
    // shows its time down to the seconds.
    EXPECT_EQ(dateTimeToStr(midnight, br).toStdString(), "03/02/2026");
    EXPECT_EQ(dateTimeToStr(afternoon, br).toStdString(), "03/02/2026 14:05:09");
    EXPECT_EQ(dateTimeToStr(midnight, en).toStdString(), "02/03/2026");
    // The same day, 3 February, is typed day first here and month first in the English case below.
    EXPECT_EQ(strToDateTime("03/02/2026", br), midnight);
    EXPECT_EQ(strToDateTime("3/2/2026 14:05:09", br), afternoon);
    EXPECT_EQ(strToDateTime("02/03/2026", en), midnight);
    // A day the month does not have is refused, not carried over into March.
    EXPECT_FALSE(strToDateTime("31/02/2026", br).has_value());
    EXPECT_FALSE(strToDateTime("ontem", br).has_value());
}
