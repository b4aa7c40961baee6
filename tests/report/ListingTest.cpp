// Listings built from columns: the landscape switch and the columns left out, on
// numbers (A4 with 10 mm margins: 190 mm across in portrait, 277 in landscape).
#include "Listing.h"
#include "ReportFixture.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

std::vector<ListColumn> columnsOf(const std::vector<double> &widths)
{
    std::vector<ListColumn> cols;
    for (size_t i = 0; i < widths.size(); ++i)
        cols.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("F%1").arg(i), widths[i], Qt::AlignLeft, {}});
    return cols;
}

TEST(Listing, LandscapeSwitchAndColumnsLeftOut)
{
    struct Case {
        std::vector<double> widths;
        bool landscape;
        std::vector<double> lefts;   // of the columns placed, in order
        std::vector<int> dropped;
    };
    const std::vector<Case> cases = {
        {{50, 50, 50}, false, {0, 50, 100}, {}},
        {{100, 90}, false, {0, 100}, {}},            // exactly the width: stays portrait
        {{100, 91}, true, {0, 100}, {}},
        {{100, 100, 77}, true, {0, 100, 200}, {}},   // exactly the landscape width
        {{100, 100, 100}, true, {0, 100}, {2}},
        // A column too wide is left out; narrower ones after it still take its place.
        {{150, 150, 20, 200, 5}, true, {0, 150, 170}, {1, 3}},
        {{300}, true, {}, {0}},
        {{}, false, {}, {}},
    };
    PageSetup portrait;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        const ListingPlan plan = planListing(columnsOf(c.widths), portrait);
        EXPECT_EQ(plan.orientation == QPageLayout::Landscape, c.landscape) << "case " << i;
        std::vector<double> lefts;
        for (const auto &p : plan.placed)
            lefts.push_back(p.left);
        EXPECT_EQ(lefts, c.lefts) << "case " << i;
        EXPECT_EQ(plan.dropped, c.dropped) << "case " << i;
    }
    // A page already landscape has no further turn to take.
    PageSetup landscape;
    landscape.orientation = QPageLayout::Landscape;
    EXPECT_EQ(planListing(columnsOf({200, 100}), landscape).dropped, std::vector<int>({1}));
}

TEST(Listing, ColumnsBecomeTitlesAndFieldsThatPrintRowsAcrossPages)
{
    TableData data({"CODIGO", "NOME", "VALOR", "LARGO"});
    for (int i = 1; i <= 40; ++i)
        data.addRow({i, QStringLiteral("Material %1").arg(i), i * 1.5, "x"});
    Report r(&data);
    rt::roundPage(r);
    r.addPageHeader(20).addLabel({0, 0, 100, 6}, "Listagem");
    std::vector<ListColumn> cols = {
        {"Código", "CODIGO", 20, Qt::AlignRight, {}},
        {"Nome", "NOME", 150, Qt::AlignLeft, {}},
        {"Valor", "VALOR", 40, Qt::AlignRight, "#,0.00"},
        {"Largo", "LARGO", 120, Qt::AlignLeft, {}},
    };
    const ListingPlan plan = addListingColumns(r, cols, 7, 10);
    EXPECT_EQ(r.page.orientation, QPageLayout::Landscape);
    EXPECT_EQ(plan.dropped, std::vector<int>({3}));
    const Band &h = *r.columnHeader();
    ASSERT_EQ(h.elements().size(), 3u);
    EXPECT_EQ(h.elements()[2].text, "Valor");
    EXPECT_TRUE(h.elements()[2].font.bold());
    EXPECT_TRUE(h.elements()[2].alignment & Qt::AlignRight);
    EXPECT_EQ(r.detail()->elements()[2].field, "VALOR");
    EXPECT_NEAR(r.detail()->elements()[2].rect.left(), 170, 1);

    // Landscape: 210 - 20 - 20 (header) - 7 (titles) = 163 mm, 16 rows of 10 mm a page.
    const Document doc = render(r, rt::fakeMeasure());
    EXPECT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.paperSize, QSizeF(297, 210));
    EXPECT_EQ(rt::bandsOf(doc, 2).at(2), "D:33|Material 33|49,50");
}

} // namespace
