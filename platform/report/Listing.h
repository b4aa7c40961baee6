// Listings built at run time from a list of columns (what a grid shows): the column
// titles side by side in a column-header band and the fields below them in the detail
// band. When a column goes past the band's width on a portrait page the page turns to
// landscape; columns that still do not fit are left out.
#pragma once

#include "Report.h"

#include <vector>

namespace report {

struct ListColumn {
    QString title;
    QString field;
    double width = 20; // millimetres (mmFromPixels converts a grid's widths)
    Qt::Alignment alignment = Qt::AlignLeft;
    QString format;    // display format of the field; "" = the source's own
};

struct ListingPlan {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    struct Placed {
        int column; // index in the column list
        double left;
    };
    std::vector<Placed> placed; // in column order
    std::vector<int> dropped;   // indexes of the columns left out

    bool turnedLandscape(const PageSetup &original) const { return orientation != original.orientation; }
};

// Pure: where each column goes, next to the previous one placed, on the page given.
ListingPlan planListing(const std::vector<ListColumn> &columns, const PageSetup &page);

// Plans the listing, turns the report's page when needed and fills its column header
// and detail bands (created with these heights when the report has none).
ListingPlan addListingColumns(Report &report, const std::vector<ListColumn> &columns,
                              double titleHeight = 6, double rowHeight = 5);

} // namespace report
