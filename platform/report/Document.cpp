/*
 * Draws finished pages and lists their texts. Positions stay in millimetres until paintPage scales
 * them to the device, walking bands and items in stored order. Page numbers, counts and dates are
 * resolved by systemText at that moment, since the count depends on the whole page list; pageTexts
 * uses the same function and order, so its texts agree with the painted ones.
 */
#include "Document.h"

#include "Format.h"
#include "Units.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>

namespace report {

QString Document::systemText(const PlacedItem &item, int page) const
{
    const auto &fs = db::FormatSettings::current();
    QString pattern = item.text;
    // A pattern may use either number or both.
    const QString number = QString::number(page + 1), count = QString::number(pageCount());
    // Plain replacement instead of QString::arg, which fills the lowest marker present: a pattern
    // holding only "%2" would receive the page number. With page 2 of 5 pages, "%1/%2" gives
    // "3/5".
    switch (item.system) {
    case SystemData::PageNumber:
        if (pattern.isEmpty()) pattern = QStringLiteral("%1");
        return pattern.replace(QLatin1String("%1"), number).replace(QLatin1String("%2"), count);
    case SystemData::PageCount:
        if (pattern.isEmpty()) pattern = QStringLiteral("%2");
        return pattern.replace(QLatin1String("%1"), number).replace(QLatin1String("%2"), count);
    case SystemData::PageOfPages:
        if (pattern.isEmpty())
            pattern = QCoreApplication::translate("report::Document", "Página %1 de %2");
        return pattern.replace(QLatin1String("%1"), number).replace(QLatin1String("%2"), count);
    case SystemData::Date:
        // QLocale() is the default locale at the time of painting, so a language switch after
        // generation changes month names here, while printedAt stays fixed.
        return QLocale().toString(printedAt.date(), pattern.isEmpty() ? fs.shortDateFormat : pattern);
    case SystemData::Time:
        return QLocale().toString(printedAt.time(), pattern.isEmpty() ? fs.timeFormat : pattern);
    case SystemData::DateTime:
        return QLocale().toString(printedAt, pattern.isEmpty() ? fs.shortDateFormat + u' ' + fs.timeFormat
                                                               : pattern);
    }
    return {};
}

QStringList Document::pageTexts(int page) const
{
    QStringList out;
    if (page < 0 || page >= pageCount())
        return out;
    for (const auto &band : pages[size_t(page)].bands)
        for (const auto &item : band.items)
            if (item.kind == ElementKind::System)
                out << systemText(item, page);
            else if (!item.text.isEmpty())
                out << item.text;
    return out;
}

namespace {

// The band's origin is added before scaling: at 10 dots per millimetre, an item at x 5 in a band
// at x 20 lands on dot 250.
QRectF toDevice(const QRectF &mm, const QPointF &origin, double sx, double sy)
{
    return QRectF((origin.x() + mm.x()) * sx, (origin.y() + mm.y()) * sy, mm.width() * sx,
                  mm.height() * sy);
}

// Keeps the proportions and the top-left corner: a 200 x 100 image in a 50 x 50 box is drawn 50 x
// 25. An empty size has no ratio to keep.
QRectF fitImage(const QSizeF &image, const QRectF &box)
{
    if (image.isEmpty())
        return box;
    const QSizeF s = image.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.topLeft(), s);
}

} // namespace

void Document::paintPage(int page, QPainter &p) const
{
    if (page < 0 || page >= pageCount())
        return;
    // Logical resolution is also what QPainter uses for fonts sized in points, so boxes and text
    // scale together.
    const double sx = dotsPerMm(p.device()->logicalDpiX());
    const double sy = dotsPerMm(p.device()->logicalDpiY());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    for (const auto &band : pages[size_t(page)].bands) {
        for (const auto &item : band.items) {
            const QRectF r = toDevice(item.rect, band.origin, sx, sy);
            // At least one dot wide, so thin lines do not fade on coarse devices: 0.2 mm at 4 dots
            // per millimetre is 0.8 and becomes 1.
            const QPen pen(Qt::black, std::max(item.penWidth * sx, 1.0));
            switch (item.kind) {
            case ElementKind::Line:
                // Drawn corner to corner: zero height gives a horizontal line, zero width a
                // vertical one, anything else a diagonal.
                p.setPen(pen);
                p.drawLine(r.topLeft(), r.bottomRight());
                break;
            case ElementKind::Frame:
                p.setPen(pen);
                p.drawRect(r);
                break;
            case ElementKind::Picture:
                if (!item.image.isNull())
                    p.drawImage(fitImage(item.image.size(), r), item.image);
                break;
            default: {
                const QString text = item.kind == ElementKind::System ? systemText(item, page)
                                                                      : item.text;
                // Comes before the test for empty text, so a framed box without a value still
                // shows its frame.
                if (item.framed) {
                    p.setPen(pen);
                    p.drawRect(r);
                }
                if (text.isEmpty())
                    break;
                p.setPen(Qt::black);
                p.setFont(item.font);
                int flags = int(item.alignment);
                if (item.wordWrap) {
                    flags |= Qt::TextWordWrap;
                    p.drawText(r, flags, text);
                } else {
                    // A single-line text stays inside its column, as in a listing, but
                    // may overrun its height (a font larger than the box).
                    p.save();
                    // The clip reaches one box height above and below: a box from 10 to 14 clips
                    // from 6 to 18. Intersecting respects a clip the caller has set, and the inner
                    // save and restore keep this one from cutting the next item.
                    p.setClipRect(QRectF(r.left(), r.top() - r.height(), r.width(), r.height() * 3),
                                  Qt::IntersectClip);
                    p.drawText(r, flags | Qt::TextSingleLine, text);
                    p.restore();
                }
            }
            }
        }
    }
    p.restore();
}

} // namespace report
