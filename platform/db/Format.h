// Text forms of numbers and dates as a person reads and types them. The conventions are
// process-wide and Brazilian by default (decimal comma, dd/mm/yyyy); the language layer
// may switch them. Pure: no database.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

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
// copied as it stands; up to three sections for positive, negative and zero values.
QString formatFloat(const QString &picture, double v, const FormatSettings &fs = FormatSettings::current());

// A date in the short date format, followed by the time when it is not midnight.
QString dateTimeToStr(const QDateTime &v, const FormatSettings &fs = FormatSettings::current());
QString dateToStr(const QDate &v, const FormatSettings &fs = FormatSettings::current());
// Parses a date (and optional time) typed in the short date format.
std::optional<QDateTime> strToDateTime(const QString &text, const FormatSettings &fs = FormatSettings::current());

} // namespace db
