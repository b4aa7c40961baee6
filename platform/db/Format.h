// Text forms of numbers and dates as a person reads and types them. The conventions are
// process-wide and Brazilian by default (decimal comma, dd/mm/yyyy); the language layer
// may switch them. Pure: no database.
#pragma once

#include "Decimal.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace db {

struct FormatSettings {
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy"); // Qt date-format letters
    QString timeFormat = QStringLiteral("hh:mm:ss");

    static FormatSettings &current();
    static FormatSettings brazilian();
    static FormatSettings english();
};

// Shortest text that reads back as the same number, with the decimal separator.
QString floatToStr(double v, const FormatSettings &fs = FormatSettings::current());
// Parses a number typed with the decimal separator (thousand separators allowed);
// empty optional when the text is not a number.
std::optional<double> strToFloat(const QString &text, const FormatSettings &fs = FormatSettings::current());

// Formats with a picture such as "##,###,###,##0.00", "0.00000", "#,##0.00;-#,##0.00"
// or "0%": '0' a digit always shown, '#' a digit shown when significant, ',' anywhere in
// the integer part turns on thousand grouping, '.' the decimal point, text in quotes is
// copied as it stands, and so is any other sign ("%" included: the value is shown as it
// is, never multiplied by 100); up to three sections for positive, negative and zero
// values. Decimals are rounded half up (away from zero) to the picture's places, exactly.
QString formatFloat(const QString &picture, double v, const FormatSettings &fs = FormatSettings::current());
QString formatDecimal(const QString &picture, const Decimal &v, const FormatSettings &fs = FormatSettings::current());

// The text of a decimal in the conventions, without trailing zeros ("1234,5").
QString decimalToStr(const Decimal &v, const FormatSettings &fs = FormatSettings::current());

// A picture read once, for callers that format many values with it (grids, reports).
class NumberFormat {
public:
    NumberFormat() = default; // no picture: plain text as floatToStr / decimalToStr
    explicit NumberFormat(const QString &picture);
    bool isEmpty() const { return m_sections.empty(); }
    QString format(double v, const FormatSettings &fs = FormatSettings::current()) const;
    QString format(const Decimal &v, const FormatSettings &fs = FormatSettings::current()) const;

    struct Section {
        QString prefix, suffix;
        int minInt = 0;  // '0's before the point
        int minFrac = 0; // '0's after the point
        int maxFrac = 0; // '0's and '#'s after the point
        bool grouping = false;
        bool present = true; // an empty negative or zero section falls back to the first
    };

private:
    // Digits of the magnitude, already rounded to the section's places.
    QString render(const Section &s, QString intDigits, QString fracDigits, const FormatSettings &fs) const;
    template <typename Digits>
    QString formatWith(int sign, const Digits &digitsFor, const FormatSettings &fs) const;
    std::vector<Section> m_sections; // positive, negative, zero; only the first is required
};

// A date in the short date format, followed by the time when it is not midnight.
QString dateTimeToStr(const QDateTime &v, const FormatSettings &fs = FormatSettings::current());
QString dateToStr(const QDate &v, const FormatSettings &fs = FormatSettings::current());
// Parses a date (and optional time) typed in the short date format.
std::optional<QDateTime> strToDateTime(const QString &text, const FormatSettings &fs = FormatSettings::current());

} // namespace db
