// A generated report: its pages, each a list of positioned band instances whose texts
// are already resolved (except page numbers and counts, filled in when painting, once
// the count is known). One paintPage serves the preview, the printer, the PDF file and
// page images alike. Pages are numbered from 0 in code and from 1 in printed texts.
#pragma once

#include "Band.h"
#include "Element.h"

#include <QDateTime>
#include <QPageLayout>
#include <QPointF>
#include <QVariant>
#include <vector>

class QPainter;

namespace report {

// An element of a printed band, with its text resolved.
struct PlacedItem {
    ElementKind kind = ElementKind::Label;
    QString name;
    QRectF rect;             // millimetres, relative to the band's origin
    QString text;            // resolved text; the pattern for system data
    QVariant value;          // the raw value behind fields and running values
    QString format;          // the number or date format the text was made with
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QFont font;
    bool wordWrap = false;
    bool framed = false;
    double penWidth = 0.2;
    QImage image;
    SystemData system = SystemData::PageNumber;
};

struct PlacedBand {
    BandKind kind = BandKind::Detail;
    QString name;
    int depth = 0;      // 0 for the report's own bands, 1 inside a sub-report, ...
    QPointF origin;     // top-left on the page, millimetres
    double height = 0;  // millimetres, after growing
    std::vector<PlacedItem> items;
};

struct Page {
    std::vector<PlacedBand> bands;
};

class Document {
public:
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paperSize;        // millimetres
    QDateTime printedAt;     // shown by date and time system data
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // Paints a page on any device; the painter's own transform (zoom, offset) applies
    // on top of the device's resolution.
    void paintPage(int page, QPainter &painter) const;
    // The text a system element shows on a page.
    QString systemText(const PlacedItem &item, int page) const;
    // Every text of a page in painting order, for checks and searches.
    QStringList pageTexts(int page) const;
};

} // namespace report
