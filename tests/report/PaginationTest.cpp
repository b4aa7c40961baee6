// Generation and pagination on rows held in memory, with a fixed text measure: page
// counts, page bands, events, growing memos, groups with running values, sub-reports.
#include "ReportFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A listing frame: header 20 mm, column header 7 mm, footer 10 mm, details of 10 mm;
// 277 - 37 = 240 mm leave room for 24 rows a page.
struct Listing {
    TableData data{{"ID", "NOME"}};
    Report report{&data};

    explicit Listing(int rows)
    {
        for (int i = 1; i <= rows; ++i)
            data.addRow({i, QStringLiteral("Item %1").arg(i)});
        rt::roundPage(report);
        report.addPageHeader(20).addLabel({0, 0, 100, 6}, "Listagem");
        report.addColumnHeader(7).addLabel({0, 0, 20, 5}, "Código");
        report.addPageFooter(10).addSystem({150, 2, 40, 5}, SystemData::PageOfPages);
        Band &d = report.addDetail(10);
        d.addField({0, 0, 20, 5}, "ID");
        d.addField({20, 0, 80, 5}, "NOME");
    }
    Document render() { return report::render(report, rt::fakeMeasure()); }
};

TEST(Pagination, ListingSpillsOverPages)
{
    struct Case { int rows; int pages; };
    for (const Case c : {Case{0, 1}, {1, 1}, {24, 1}, {25, 2}, {48, 2}, {49, 3}}) {
        Listing l(c.rows);
        const Document doc = l.render();
        ASSERT_EQ(doc.pageCount(), c.pages) << c.rows << " rows";
        int details = 0;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const QStringList bands = rt::bandsOf(doc, p);
            // Every page carries its header, column header and footer.
            EXPECT_EQ(bands.first(), "PH:Listagem") << p;
            EXPECT_EQ(bands.at(1), "CH:Código") << p;
            EXPECT_EQ(bands.last(), "PF") << p;
            details += int(bands.filter(QRegularExpression("^D:")).size());
            EXPECT_EQ(doc.systemText(doc.pages[size_t(p)].bands.back().items[0], p),
                      QStringLiteral("Página %1 de %2").arg(p + 1).arg(c.pages));
        }
        EXPECT_EQ(details, c.rows);
    }
}

TEST(Pagination, RowsFlowInOrderAndFooterSitsAtTheBottom)
{
    Listing l(25);
    const Document doc = l.render();
    ASSERT_EQ(doc.pageCount(), 2);
    const auto &p0 = doc.pages[0].bands;
    EXPECT_DOUBLE_EQ(p0[2].origin.y(), 37.0);              // below header and column header
    EXPECT_DOUBLE_EQ(p0[25].origin.y(), 37.0 + 23 * 10);  // the 24th row
    EXPECT_DOUBLE_EQ(p0.back().origin.y(), 297.0 - 10 - 10);
    EXPECT_EQ(rt::bandsOf(doc, 1).at(2), "D:25|Item 25");
}

TEST(Pagination, TitleOnFirstPageOnlyAndSummaryAfterTheLastRow)
{
    Listing l(24);
    l.report.addTitle(15).addLabel({0, 0, 50, 5}, "Título");
    l.report.addSummary(10).addRunning({0, 0, 30, 5}, RunningFunc::Sum, "ID");
    const Document doc = l.render();
    // The title takes the room of one and a half rows: 22 rows fit on the first page.
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(rt::bandsOf(doc, 0).mid(0, 3), QStringList({"PH:Listagem", "T:Título", "CH:Código"}));
    EXPECT_EQ(rt::bandsOf(doc, 1),
              QStringList({"PH:Listagem", "CH:Código", "D:23|Item 23", "D:24|Item 24", "S:300", "PF"}));
}

TEST(Pagination, BeforePrintEventHidesResizesAndRewritesPerInstance)
{
    Listing l(30);
    Band &d = *l.report.detail();
    d.addLabel({100, 0, 30, 5}, "par").named("Paridade");
    d.beforePrint = [](BandEvent &e) {
        const int id = e.row.value("ID").toInt();
        if (id % 3 == 0)
            e.visible = false;           // rows 3, 6, ... leave no trace
        else if (id % 2 == 0)
            e.height = 5;                // even rows are compact
        else
            e.element("Paridade").text = "ímpar";
    };
    const Document doc = l.render();
    const QStringList bands = rt::allBands(doc);
    EXPECT_FALSE(bands.join(',').contains("D:3|"));
    EXPECT_EQ(bands.filter(QRegularExpression("^D:")).size(), 20);
    EXPECT_TRUE(bands.contains("D:1|Item 1|ímpar"));
    EXPECT_TRUE(bands.contains("D:2|Item 2|par")); // the design's text comes back
    // 20 rows: 10 of 10 mm and 10 of 5 mm fit on one page.
    EXPECT_EQ(doc.pageCount(), 1);
    const auto &p0 = doc.pages[0].bands;
    EXPECT_DOUBLE_EQ(p0[3].origin.y() - p0[2].origin.y(), 10.0); // row 1
    EXPECT_DOUBLE_EQ(p0[4].origin.y() - p0[3].origin.y(), 5.0);  // row 2
    // Unknown element names are a fault of the layout.
    Listing bad(1);
    bad.report.detail()->beforePrint = [](BandEvent &e) { e.element("Nada").visible = false; };
    EXPECT_THROW(bad.render(), std::invalid_argument);
}

TEST(Pagination, BandSwitchedOffNeverPrintsNorRunsItsEvent)
{
    Listing l(5);
    bool ran = false;
    l.report.detail()->setPrint(false);
    l.report.detail()->beforePrint = [&](BandEvent &) { ran = true; };
    const Document doc = l.render();
    EXPECT_FALSE(ran);
    EXPECT_EQ(rt::bandsOf(doc, 0), QStringList({"PH:Listagem", "CH:Código", "PF"}));
}

TEST(Pagination, GrowingMemoPushesWhatIsBelowAndTheNextBand)
{
    TableData data({"ITEM", "OBS"}, {{"A", "uma\nduas\ntrês"}, {"B", ""}, {"C", "curta"}});
    Report r(&data);
    rt::roundPage(r);
    Band &d = r.addDetail(15);
    d.addField({0, 0, 50, 5}, "ITEM");
    d.addMemoField({10, 5, 100, 4}, "OBS").named("Obs");
    d.addLabel({0, 10, 50, 4}, "abaixo");      // under the memo: moves with it
    d.addLabel({120, 0, 30, 4}, "ao lado");    // beside it: stays
    const Document doc = render(r, rt::fakeMeasure());
    const auto &b = doc.pages[0].bands;
    ASSERT_EQ(b.size(), 3u);
    // Three lines need 12 mm instead of 4: the band and what lies below grow by 8.
    EXPECT_DOUBLE_EQ(b[0].height, 23.0);
    EXPECT_DOUBLE_EQ(b[0].items[1].rect.height(), 12.0);
    EXPECT_DOUBLE_EQ(b[0].items[2].rect.top(), 18.0);
    EXPECT_DOUBLE_EQ(b[0].items[3].rect.top(), 0.0);
    EXPECT_DOUBLE_EQ(b[1].origin.y(), 10.0 + 23.0);
    // An empty or one-line memo keeps its design height.
    EXPECT_DOUBLE_EQ(b[1].height, 15.0);
    EXPECT_DOUBLE_EQ(b[2].height, 15.0);
}

TEST(Pagination, CompactLineWhenTheRemarkIsEmpty)
{
    // The invitation's rule: no remark, memo hidden and a short band; else it grows.
    TableData data({"ITEM", "OBS"}, {{"A", "  "}, {"B", "linha 1\nlinha 2"}});
    Report r(&data);
    rt::roundPage(r);
    Band &d = r.addDetail(12);
    d.addField({0, 0, 50, 5}, "ITEM");
    d.addMemoField({0, 6, 100, 4}, "OBS").named("Memo");
    d.beforePrint = [](BandEvent &e) {
        const bool empty = e.row.text("OBS").trimmed().isEmpty();
        e.element("Memo").visible = !empty;
        e.height = empty ? 6 : 12;
    };
    const Document doc = render(r, rt::fakeMeasure());
    const auto &b = doc.pages[0].bands;
    EXPECT_DOUBLE_EQ(b[0].height, 6.0);
    EXPECT_EQ(b[0].items.size(), 1u);
    EXPECT_DOUBLE_EQ(b[1].origin.y(), 16.0);
    EXPECT_DOUBLE_EQ(b[1].height, 12.0 + 4.0);
}

// Companies and suppliers with amounts, ordered for two nested groups.
struct Grouped {
    TableData data{{"EMP", "FORN", "VALOR"},
                   {{1, "Alfa", 10.0}, {1, "Alfa", 2.5}, {1, "Beta", 1.0}, {2, "Beta", 4.0}}};
    Report report{&data};

    Grouped()
    {
        rt::roundPage(report);
        Group &emp = report.addGroup("emp", "EMP");
        emp.addHeader(8).addField({0, 0, 30, 5}, "EMP");
        Band &ef = emp.addFooter(8);
        ef.addLabel({0, 0, 20, 5}, "Empresa");
        ef.addRunning({20, 0, 30, 5}, RunningFunc::Sum, "VALOR", "emp").withFormat("#,0.00");
        Group &forn = report.addGroup("forn", "FORN");
        forn.addHeader(8).addField({0, 0, 30, 5}, "FORN");
        Band &ff = forn.addFooter(8);
        ff.addRunning({0, 0, 20, 5}, RunningFunc::Count, {}, "forn");
        ff.addRunning({20, 0, 30, 5}, RunningFunc::Sum, "VALOR", "forn").withFormat("#,0.00");
        Band &d = report.addDetail(8);
        d.addRunning({0, 0, 10, 5}, RunningFunc::Count, {}, "forn"); // line number per supplier
        d.addField({10, 0, 30, 5}, "VALOR").withFormat("#,0.00");
        report.addSummary(8).addRunning({0, 0, 30, 5}, RunningFunc::Sum, "VALOR").withFormat("#,0.00");
    }
};

TEST(Pagination, NestedGroupsBreakWithHeadersFootersAndRunningValues)
{
    Grouped g;
    const Document doc = render(g.report, rt::fakeMeasure());
    EXPECT_EQ(rt::allBands(doc), QStringList({
        "GH:1", "GH:Alfa", "D:1|10,00", "D:2|2,50", "GF:2|12,50",
        "GH:Beta", "D:1|1,00", "GF:1|1,00", "GF:Empresa|13,50",
        // The same supplier under another company is a new inner group.
        "GH:2", "GH:Beta", "D:1|4,00", "GF:1|4,00", "GF:Empresa|4,00",
        "S:17,50"}));
}

TEST(Pagination, GroupHeaderIsKeptWithItsFirstRow)
{
    Grouped g;
    // 277 mm: the title leaves 277 - 236 = 41 mm. GH 1 (8), GH Alfa (8), D, D (16),
    // GF Alfa (8) fill 40; the Beta header (8) would fit but not with its first row.
    g.report.addTitle(236);
    const Document doc = render(g.report, rt::fakeMeasure());
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(rt::bandsOf(doc, 0).last(), "GF:2|12,50");
    EXPECT_EQ(rt::bandsOf(doc, 1).mid(0, 2), QStringList({"GH:Beta", "D:1|1,00"}));
}

TEST(Pagination, GroupStartingOnANewPage)
{
    struct Case { int group; QList<QStringList> pageStarts; };
    for (const Case &c : {Case{0, {{"GH:1", "GH:Alfa"}, {"GH:2", "GH:Beta"}}},
                          // An inner group's new page takes the outer header along.
                          Case{1, {{"GH:1", "GH:Alfa"}, {"GH:Beta", "D:1|1,00"}, {"GH:2", "GH:Beta"}}}}) {
        Grouped g;
        g.report.groups()[size_t(c.group)]->startNewPage = true;
        const Document doc = render(g.report, rt::fakeMeasure());
        ASSERT_EQ(doc.pageCount(), c.pageStarts.size()) << c.group;
        for (int p = 0; p < doc.pageCount(); ++p)
            EXPECT_EQ(rt::bandsOf(doc, p).mid(0, 2), c.pageStarts[p]) << c.group << " page " << p;
    }
}

TEST(Pagination, BandTallerThanAPageIsPlacedOnceAndTheRunEnds)
{
    TableData data({"X"}, {{1}, {2}});
    Report r(&data);
    rt::roundPage(r);
    r.addDetail(400).addField({0, 0, 10, 5}, "X");
    const Document doc = render(r, rt::fakeMeasure());
    EXPECT_EQ(doc.pageCount(), 2);
}

// Rows of a child table whose parent key equals the parent row's: what a query with
// a bound parameter gives, in memory.
class ChildRows : public DataSource {
public:
    ChildRows(TableData &all, QString key, QString parentKey)
        : m_all(all), m_key(std::move(key)), m_parentKey(std::move(parentKey)) {}
    int rowCount() const override { return int(m_rows.size()); }
    bool hasField(const QString &f) const override { return m_all.hasField(f); }
    QVariant value(int row, const QString &f) const override { return m_all.value(m_rows[size_t(row)], f); }
    void refresh(const Row &parent) override
    {
        ++refreshes;
        m_rows.clear();
        for (int i = 0; i < m_all.rowCount(); ++i)
            if (m_all.value(i, m_key) == parent.value(m_parentKey))
                m_rows.push_back(i);
    }
    int refreshes = 0;

private:
    TableData &m_all;
    QString m_key, m_parentKey;
    std::vector<int> m_rows;
};

TEST(Pagination, SubReportPrintsItsRowsBelowEachParentRow)
{
    TableData orders({"ORDEM", "FORNECEDOR"}, {{1, "Alfa"}, {2, "Beta"}, {3, "Gama"}});
    TableData lines({"ORDEM", "MATERIAL", "VALOR"},
                    {{1, "Parafuso", 2.0}, {1, "Porca", 3.0}, {3, "Arruela", 1.5}});
    ChildRows child(lines, "ORDEM", "ORDEM");
    Report r(&orders);
    rt::roundPage(r);
    Band &d = r.addDetail(8);
    d.addField({0, 0, 30, 5}, "FORNECEDOR");
    SubReport &sub = d.addSubReport(child);
    sub.left = 15;
    sub.addTitle(6).addLabel({0, 0, 30, 5}, "Material");
    sub.addDetail(6).addField({0, 0, 30, 5}, "MATERIAL");
    sub.addSummary(6).addRunning({0, 0, 30, 5}, RunningFunc::Sum, "VALOR").withFormat("0.00");
    int afterPrints = 0;
    d.afterPrint = [&](const Row &) { ++afterPrints; };

    const Document doc = render(r, rt::fakeMeasure());
    // Order 2 has no lines: its sub-report prints nothing, not even its title; the
    // sub-report's sum starts again for every parent row.
    EXPECT_EQ(rt::allBands(doc), QStringList({
        "D:Alfa", "T:Material", "D:Parafuso", "D:Porca", "S:5,00",
        "D:Beta",
        "D:Gama", "T:Material", "D:Arruela", "S:1,50"}));
    EXPECT_EQ(child.refreshes, 3);
    EXPECT_EQ(afterPrints, 3);
    const auto &b = doc.pages[0].bands;
    EXPECT_EQ(b[0].depth, 0);
    EXPECT_EQ(b[2].depth, 1);
    EXPECT_DOUBLE_EQ(b[2].origin.x(), 10.0 + 15.0);

    sub.printWhenEmpty = true;
    const Document withEmpty = render(r, rt::fakeMeasure());
    EXPECT_EQ(rt::bandsOf(withEmpty, 0).mid(5, 3), QStringList({"D:Beta", "T:Material", "S:0,00"}));
}

TEST(Pagination, FieldFormatsAndSystemData)
{
    TableData data({"N", "D", "T"}, {{1234.5, QDate(2026, 1, 2), QDateTime(QDate(2026, 1, 2), QTime(8, 30))}});
    Report r(&data);
    Band &d = r.addDetail(10);
    d.addField({0, 0, 30, 5}, "N").withFormat("#,0.00;-#,0.00");
    d.addField({30, 0, 30, 5}, "D");
    d.addField({60, 0, 30, 5}, "T").withFormat("dd/MM/yyyy hh:mm");
    d.addSystem({90, 0, 30, 5}, SystemData::DateTime, "dd/MM/yyyy h:mm");
    d.addSystem({120, 0, 30, 5}, SystemData::PageNumber, "Página: %1");
    const Document doc = render(r, rt::fakeMeasure());
    EXPECT_EQ(doc.pageTexts(0),
              QStringList({"1.234,50", "02/01/2026", "02/01/2026 08:30", "09/03/2026 14:05", "Página: 1"}));
}

} // namespace

TEST(Pagination, RunningSumsAddTheAmountsAsPrintedNotTheirBinaryNeighbours)
{
    TableData data{{"VALOR"}, {{0.1}, {0.2}, {0.3}}};
    Report report{&data};
    rt::roundPage(report);
    report.addDetail(8).addField({0, 0, 30, 5}, "VALOR");
    report.addSummary(8).addRunning({0, 0, 60, 5}, RunningFunc::Sum, "VALOR").withFormat("0.0000000000000000");
    const Document doc = render(report, rt::fakeMeasure());
    // In doubles the sum is 0.6000000000000001.
    EXPECT_EQ(rt::allBands(doc).last(), "S:0,6000000000000000");
}
