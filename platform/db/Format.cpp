#include "Format.h"

#include <QLocale>
#include <cmath>

namespace db {

FormatSettings &FormatSettings::current()
{
    static FormatSettings settings;
    return settings;
}

FormatSettings FormatSettings::brazilian() { return FormatSettings{}; }

FormatSettings FormatSettings::english()
{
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

struct Picture {
    QString prefix, suffix;
    int minInt = 0;        // '0's before the point
    int minFrac = 0;       // '0's after the point
    int maxFrac = 0;       // '0's and '#'s after the point
    bool grouping = false;
    bool point = false;
    bool percent = false;
    bool hasDigits = false;
};

Picture parsePicture(const QString &p)
{
    Picture pic;
    bool inDigits = false, afterDigits = false, afterPoint = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        QString *lit = afterDigits ? &pic.suffix : (inDigits ? &pic.suffix : &pic.prefix);
        if (c == u'"' || c == u'\'') {
            const qsizetype j = p.indexOf(c, i + 1);
            const QString text = p.mid(i + 1, (j < 0 ? p.size() : j) - i - 1);
            if (inDigits) afterDigits = true;
            (afterDigits ? pic.suffix : pic.prefix) += text;
            i = j < 0 ? p.size() : j;
            continue;
        }
        if (!afterDigits && (c == u'0' || c == u'#')) {
            inDigits = pic.hasDigits = true;
            if (afterPoint) {
                ++pic.maxFrac;
                if (c == u'0') pic.minFrac = pic.maxFrac;
            } else if (c == u'0') {
                ++pic.minInt;
            }
            continue;
        }
        if (!afterDigits && c == u'.' && !afterPoint) {
            inDigits = afterPoint = pic.point = true;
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
        if (c == u'%') pic.percent = true;
        if (inDigits) afterDigits = true;
        *(afterDigits ? &pic.suffix : lit) += c;
    }
    return pic;
}

QString render(const Picture &pic, double v, const FormatSettings &fs)
{
    if (pic.percent) v *= 100.0;
    QString digits = QString::number(std::fabs(v), 'f', pic.maxFrac);
    QString ip = digits.section(u'.', 0, 0);
    QString fp = digits.contains(u'.') ? digits.section(u'.', 1) : QString();
    while (fp.size() > pic.minFrac && fp.endsWith(u'0')) fp.chop(1);
    if (ip == u"0" && pic.minInt == 0) ip.clear();
    while (ip.size() < pic.minInt) ip.prepend(u'0');
    if (pic.grouping && ip.size() > 3) {
        QString g;
        int count = 0;
        for (qsizetype i = ip.size() - 1; i >= 0; --i) {
            g.prepend(ip[i]);
            if (++count % 3 == 0 && i > 0) g.prepend(fs.thousandSeparator);
        }
        ip = g;
    }
    QString out = pic.prefix + ip;
    if (!fp.isEmpty()) out += fs.decimalSeparator + fp;
    return out + pic.suffix;
}

} // namespace

QString formatFloat(const QString &picture, double v, const FormatSettings &fs)
{
    if (picture.isEmpty())
        return floatToStr(v, fs);
    // Split on ';' outside quotes.
    QStringList sections;
    QString cur;
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) { if (c == quote) quote = QChar(); cur += c; continue; }
        if (c == u'"' || c == u'\'') { quote = c; cur += c; continue; }
        if (c == u';') { sections << cur; cur.clear(); continue; }
        cur += c;
    }
    sections << cur;

    const Picture pos = parsePicture(sections[0]);
    if (v == 0.0 && sections.size() > 2 && !sections[2].isEmpty())
        return render(parsePicture(sections[2]), 0.0, fs);
    if (v < 0.0 && sections.size() > 1 && !sections[1].isEmpty())
        return render(parsePicture(sections[1]), v, fs);
    QString s = render(pos, v, fs);
    // A value that rounds to zero shows no sign.
    if (v < 0.0) {
        const QString zero = render(pos, 0.0, fs);
        if (s != zero) s.prepend(u'-');
    }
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
    QTime tm(0, 0);
    if (sp >= 0) {
        const QString tp = t.mid(sp + 1).trimmed();
        tm = QTime::fromString(tp, QStringLiteral("h:mm:ss"));
        if (!tm.isValid()) tm = QTime::fromString(tp, QStringLiteral("h:mm"));
        if (!tm.isValid()) return std::nullopt;
    }
    return QDateTime(d, tm);
}

} // namespace db
