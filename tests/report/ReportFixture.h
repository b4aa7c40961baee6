// Small helpers shared by the report tests: a text measure with fixed line heights, a
// page with round numbers, and readers that list what landed on each page.
#pragma once

#include "Document.h"
#include "Engine.h"
#include "Report.h"

#include <QStringList>
#include <ostream>

// Readable failures for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(", ").toStdString() << ']'; }
QT_END_NAMESPACE

namespace rt {

// Every line of text is 4 mm high, whatever the font and width.
inline double fourMmLines(const QString &text, const QFont &, double)
{
    return text.isEmpty() ? 0 : 4.0 * (text.count(u'\n') + 1);
}

inline report::RenderOptions fakeMeasure()
{
    report::RenderOptions o;
    o.measure = fourMmLines;
    o.printedAt = QDateTime(QDate(2026, 3, 9), QTime(14, 5));
    return o;
}

// A4 portrait with 10 mm margins: 277 mm between them.
inline void roundPage(report::Report &r)
{
    r.page.marginLeft = r.page.marginRight = r.page.marginTop = r.page.marginBottom = 10;
}

// The bands of a page in order, by kind, with the first text of each ("D:3").
inline QStringList bandsOf(const report::Document &doc, int page)
{
    using report::BandKind;
    QStringList out;
    for (const auto &b : doc.pages[size_t(page)].bands) {
        QString k;
        switch (b.kind) {
        case BandKind::PageHeader: k = "PH"; break;
        case BandKind::Title: k = "T"; break;
        case BandKind::ColumnHeader: k = "CH"; break;
        case BandKind::GroupHeader: k = "GH"; break;
        case BandKind::Detail: k = "D"; break;
        case BandKind::GroupFooter: k = "GF"; break;
        case BandKind::Summary: k = "S"; break;
        case BandKind::PageFooter: k = "PF"; break;
        }
        QStringList texts;
        for (const auto &it : b.items)
            if (it.kind != report::ElementKind::System && !it.text.isEmpty())
                texts << it.text;
        out << (texts.isEmpty() ? k : k + u':' + texts.join(u'|'));
    }
    return out;
}

inline QStringList allBands(const report::Document &doc)
{
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        out << bandsOf(doc, p);
    return out;
}

} // namespace rt
