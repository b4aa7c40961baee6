/*
 * Writes numbers and dates as text and reads typed text back, under the separators and date
 * formats of a FormatSettings. A number picture is parsed once, by the NumberFormat constructor
 * through parseSection, into at most three sections. Both format overloads then supply just the
 * sign and a function giving the rounded digits; formatWith picks the section and render joins
 * prefix, grouped digits and suffix. Without a picture there are no sections and the plain
 * floatToStr or decimalToStr text is used. Callers that pass no settings share the one object
 * returned by FormatSettings::current.
 */
#include "Format.h"

#include <QLocale>
#include <cmath>

namespace db {

FormatSettings &FormatSettings::current()
{
    // Handed out by reference, so a change made through it shows in later calls that rely on the
    // default argument.
    static FormatSettings settings;
    return settings;
}

FormatSettings FormatSettings::brazilian() { return FormatSettings{}; }

FormatSettings FormatSettings::english()
{
    // Starts from the Brazilian defaults; timeFormat is left as it is.
    FormatSettings fs;
    fs.decimalSeparator = u'.';
    fs.thousandSeparator = u',';
    fs.shortDateFormat = QStringLiteral("MM/dd/yyyy");
    return fs;
}

QString floatToStr(double v, const FormatSettings &fs)
{
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (s.contains(u'e')) {
        // Plain digits read better than exponents for the magnitudes of money and stock.
        s = QString::number(v, 'f', 15);
        // Zeros are cut from the fraction alone: 1e-7 becomes "0.000000100000000" and then
        // "0.0000001", while 1e20 loses its fraction and the point but keeps the zeros of its
        // integer part.
        if (s.contains(u'.')) {
            while (s.endsWith(u'0')) s.chop(1);
            if (s.endsWith(u'.')) s.chop(1);
        }
    }
    s.replace(u'.', fs.decimalSeparator);
    return s;
}

std::optional<double> strToFloat(const QString &text, const FormatSettings &fs)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Thousand separators may appear in the integer part only.
    const qsizetype dec = t.indexOf(fs.decimalSeparator);
    QString intPart = dec < 0 ? t : t.left(dec);
    QString fracPart = dec < 0 ? QString() : t.mid(dec + 1);
    // Under the Brazilian settings "1.234,5" becomes "1234" and "5", and "1.5" reads as 15 because
    // its point is a thousand separator.
    intPart.remove(fs.thousandSeparator);
    if (fracPart.contains(fs.thousandSeparator) || fracPart.contains(fs.decimalSeparator))
        return std::nullopt;
    QString c = intPart;
    if (dec >= 0)
        c += u'.' + fracPart;
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

namespace {

// Walks the picture through prefix, digits and suffix, never going back. "#,##0.00" gives
// grouping, minInt 1, minFrac 2 and maxFrac 2.
NumberFormat::Section parseSection(const QString &p)
{
    NumberFormat::Section pic;
    bool inDigits = false, afterDigits = false, afterPoint = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        QString *lit = afterDigits ? &pic.suffix : (inDigits ? &pic.suffix : &pic.prefix);
        if (c == u'"' || c == u'\'') {
            const qsizetype j = p.indexOf(c, i + 1);
            const QString text = p.mid(i + 1, (j < 0 ? p.size() : j) - i - 1);
            if (inDigits) afterDigits = true;
            (afterDigits ? pic.suffix : pic.prefix) += text;
            // The loop's increment then steps over the closing quote; an unclosed quote takes the
            // rest of the section.
            i = j < 0 ? p.size() : j;
            continue;
        }
        if (!afterDigits && (c == u'0' || c == u'#')) {
            inDigits = true;
            if (afterPoint) {
                ++pic.maxFrac;
                // The last '0' decides, so "0.#0" shows two places at least, although the first is
                // a '#'.
                if (c == u'0') pic.minFrac = pic.maxFrac;
            } else if (c == u'0') {
                ++pic.minInt;
            }
            continue;
        }
        if (!afterDigits && c == u'.' && !afterPoint) {
            inDigits = afterPoint = true;
            continue;
        }
        if (!afterDigits && inDigits && c == u',' && !afterPoint) {
            pic.grouping = true;
            continue;
        }
        if (!afterDigits && !inDigits && c == u',') {
            pic.grouping = true;
            continue;
        }
        // The first other sign after the digits ends them for good; a later '0' or '#' is copied
        // as text.
        if (inDigits) afterDigits = true;
        *(afterDigits ? &pic.suffix : lit) += c;
    }
    return pic;
}

} // namespace

NumberFormat::NumberFormat(const QString &picture)
{
    if (picture.isEmpty())
        return;
    // Split on ';' outside quotes.
    QStringList sections;
    QString cur;
    QChar quote;
    for (QChar c : picture) {
        // Quotes stay in the piece, because parseSection needs them to tell literal text from
        // digits.
        if (!quote.isNull()) { if (c == quote) quote = QChar(); cur += c; continue; }
        if (c == u'"' || c == u'\'') { quote = c; cur += c; continue; }
        if (c == u';') { sections << cur; cur.clear(); continue; }
        cur += c;
    }
    sections << cur;
    for (qsizetype i = 0; i < std::min<qsizetype>(sections.size(), 3); ++i) {
        Section s = parseSection(sections[i]);
        // In "0.00;;" the second and third sections are empty, so negatives and zeros use the
        // first.
        s.present = i == 0 || !sections[i].isEmpty();
        m_sections.push_back(std::move(s));
    }
}

QString NumberFormat::render(const Section &pic, QString ip, QString fp, const FormatSettings &fs) const
{
    while (fp.size() > pic.minFrac && fp.endsWith(u'0')) fp.chop(1);
    // With no '0' before the point, 0.5 under "#.##" shows as ",5" in Brazilian settings.
    if (ip == u"0" && pic.minInt == 0) ip.clear();
    while (ip.size() < pic.minInt) ip.prepend(u'0');
    if (pic.grouping && ip.size() > 3) {
        QString g;
        g.reserve(ip.size() + ip.size() / 3);
        // The first group takes what is left over after threes: 1234567 has 7 digits, so lead is 1
        // and the groups are 1, 234 and 567.
        const qsizetype lead = ip.size() % 3 == 0 ? 3 : ip.size() % 3;
        g += QStringView(ip).left(lead);
        for (qsizetype i = lead; i < ip.size(); i += 3) {
            g += fs.thousandSeparator;
            g += QStringView(ip).mid(i, 3);
        }
        ip = g;
    }
    QString out = pic.prefix + ip;
    if (!fp.isEmpty()) out += fs.decimalSeparator + fp;
    return out + pic.suffix;
}

template <typename Digits>
QString NumberFormat::formatWith(int sign, const Digits &digitsFor, const FormatSettings &fs) const
{
    auto renderValue = [&](const Section &s, bool zero) {
        QString ip = QStringLiteral("0"), fp;
        if (!zero) {
            const QString d = digitsFor(s);
            const qsizetype dot = d.indexOf(u'.');
            ip = dot < 0 ? d : d.left(dot);
            fp = dot < 0 ? QString() : d.mid(dot + 1);
        } else if (s.maxFrac > 0) {
            // Gives every place a zero; render then trims them down to minFrac.
            fp = QString(s.maxFrac, u'0');
        }
        return render(s, ip, fp, fs);
    };
    if (sign == 0 && m_sections.size() > 2 && m_sections[2].present)
        return renderValue(m_sections[2], true);
    // No '-' is added here, since the section carries its own mark: "0.00;(0.00)" shows -5 as
    // "(5,00)".
    if (sign < 0 && m_sections.size() > 1 && m_sections[1].present)
        return renderValue(m_sections[1], false);
    const Section &pos = m_sections[0];
    // With "0.00", -0.004 gives "0,00", the same text as a true zero, and so stays unsigned; -5
    // gives "-5,00". The '-' goes before the prefix.
    QString s = renderValue(pos, sign == 0);
    // A value that rounds to zero shows no sign.
    if (sign < 0 && s != renderValue(pos, true))
        s.prepend(u'-');
    return s;
}

QString NumberFormat::format(double v, const FormatSettings &fs) const
{
    if (m_sections.empty())
        return floatToStr(v, fs);
    return formatWith(v < 0 ? -1 : (v == 0.0 ? 0 : 1), [&](const Section &s) {
        return QString::number(std::fabs(v), 'f', s.maxFrac);
    }, fs);
}

QString NumberFormat::format(const Decimal &v, const FormatSettings &fs) const
{
    if (m_sections.empty())
        return decimalToStr(v, fs);
    return formatWith(v.signum(), [&](const Section &s) {
        const Decimal m = v.abs();
        if (m.scale() > s.maxFrac)
            return QString::fromLatin1(m.rounded(s.maxFrac).toPlainText());
        // Padded as text: 38 digits with two more places still show.
        QString d = QString::fromLatin1(m.toPlainText());
        // 12 with two places becomes "12.00" and 12.5 becomes "12.50"; the point is added only
        // when the text has none.
        if (m.scale() < s.maxFrac)
            d += (m.scale() == 0 ? QStringLiteral(".") : QString()) + QString(s.maxFrac - m.scale(), u'0');
        return d;
    }, fs);
}

QString formatFloat(const QString &picture, double v, const FormatSettings &fs)
{
    return NumberFormat(picture).format(v, fs);
}

QString formatDecimal(const QString &picture, const Decimal &v, const FormatSettings &fs)
{
    return NumberFormat(picture).format(v, fs);
}

QString decimalToStr(const Decimal &v, const FormatSettings &fs)
{
    QString s = QString::fromLatin1(v.trimmed().toPlainText());
    s.replace(u'.', fs.decimalSeparator);
    return s;
}

QString dateToStr(const QDate &v, const FormatSettings &fs)
{
    return v.isValid() ? v.toString(fs.shortDateFormat) : QString();
}

QString dateTimeToStr(const QDateTime &v, const FormatSettings &fs)
{
    if (!v.isValid())
        return {};
    QString s = v.date().toString(fs.shortDateFormat);
    if (v.time() != QTime(0, 0))
        s += u' ' + v.time().toString(fs.timeFormat);
    return s;
}

std::optional<QDateTime> strToDateTime(const QString &text, const FormatSettings &fs)
{
    const QString t = text.trimmed();
    // The first space parts date from time, so the short date format itself must hold no space.
    const qsizetype sp = t.indexOf(u' ');
    const QString datePart = sp < 0 ? t : t.left(sp);
    QDate d = QDate::fromString(datePart, fs.shortDateFormat);
    if (!d.isValid()) {
        // Single-digit days and months are typed too ("1/2/2026").
        QString loose = fs.shortDateFormat;
        loose.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
        d = QDate::fromString(datePart, loose);
    }
    if (!d.isValid())
        return std::nullopt;
    // Without a time the result is midnight, which dateTimeToStr in turn leaves out.
    QTime tm(0, 0);
    if (sp >= 0) {
        const QString tp = t.mid(sp + 1).trimmed();
        tm = QTime::fromString(tp, QStringLiteral("h:mm:ss"));
        if (!tm.isValid()) tm = QTime::fromString(tp, QStringLiteral("h:mm"));
        // A time that cannot be read rejects the whole text, rather than passing the date on
        // alone.
        if (!tm.isValid()) return std::nullopt;
    }
    return QDateTime(d, tm);
}

} // namespace db
