/*
 * Lays out columns from left to right, then adds a title label and a field for each column that
 * found room. Planning works on a copy of the page setup; the report's page changes only when the
 * plan is applied.
 */
#include "Listing.h"

#include "Units.h"

namespace report {

ListingPlan planListing(const std::vector<ListColumn> &columns, const PageSetup &page)
{
    ListingPlan plan;
    plan.orientation = page.orientation;
    PageSetup setup = page;
    double next = 0; // right edge of the last column placed
    for (int i = 0; i < int(columns.size()); ++i) {
        const double right = next + columns[size_t(i)].width;
        // The turn is tried once and kept, even if this column is then left out. With content
        // widths of 190 and 277 mm, columns of 100, 80, 60 and 50 turn the page at the third (240)
        // and drop the fourth (290).
        if (right > setup.contentWidth() + mmEpsilon && setup.orientation == QPageLayout::Portrait) {
            setup.orientation = QPageLayout::Landscape;
            plan.orientation = QPageLayout::Landscape;
        }
        if (right > setup.contentWidth() + mmEpsilon) {
            // Left out; a narrower column after it may still fit.
            plan.dropped.push_back(i);
            continue;
        }
        plan.placed.push_back({i, next});
        next = right;
    }
    return plan;
}

ListingPlan addListingColumns(Report &report, const std::vector<ListColumn> &columns,
                              double titleHeight, double rowHeight)
{
    const ListingPlan plan = planListing(columns, report.page);
    report.page.orientation = plan.orientation;
    Band &header = report.columnHeader() ? *report.columnHeader() : report.addColumnHeader(titleHeight);
    Band &detail = report.detail() ? *report.detail() : report.addDetail(rowHeight);
    for (const auto &p : plan.placed) {
        const ListColumn &c = columns[size_t(p.column)];
        // A hair of room between columns, so that neighbouring texts never touch.
        const double pad = std::min(0.5, c.width / 10);
        header.addLabel({p.left + pad, 0, c.width - 2 * pad, header.height()}, c.title)
            .align(c.alignment | Qt::AlignVCenter)
            .bold();
        detail.addField({p.left + pad, 0, c.width - 2 * pad, detail.height()}, c.field)
            .align(c.alignment | Qt::AlignVCenter)
            .withFormat(c.format);
    }
    return plan;
}

} // namespace report
