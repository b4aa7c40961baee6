// Reports over queries of the database layer: the main query's cursor follows the
// printing (events read the current row) and is put back afterwards; a sub-report's
// query is reopened per parent row with its parameters taken from that row.
#include "Database.h"
#include "Query.h"
#include "ReportFixture.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

class QueryReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        db.open();
        db.exec("create table t_ordem (numero integer primary key, fornecedor varchar(60), "
                "emissao date)");
        db.exec("create table t_linha (numero integer, material varchar(60), valor numeric(15,2))");
        db.exec("insert into t_ordem values (1, 'Alfa', '2026-03-01'), (2, 'Beta', '2026-03-02'), "
                "(3, 'Gama', '2026-03-03')");
        db.exec("insert into t_linha values (1, 'Parafuso', 1234.5), (1, 'Porca', 0.25), "
                "(3, 'Arruela', 10)");
        orders.setSqlText("select * from t_ordem order by numero");
        lines.setSqlText("select material, valor from t_linha where numero = :numero order by material");
    }

    test::TestDatabase tdb;
    db::Database db{QStringLiteral("Data_Base")};
    db::Query orders{db};
    db::Query lines{db};
};

TEST_F(QueryReport, SubReportQueryIsReopenedWithTheParentRowsValues)
{
    orders.open();
    orders.setRow(1);
    QueryData main(orders);
    QueryData sub(lines);
    sub.bind("numero", "NUMERO");

    Report r(&main);
    Band &d = r.addDetail(8);
    d.addField({0, 0, 30, 5}, "FORNECEDOR");
    d.addField({30, 0, 30, 5}, "EMISSAO");
    QStringList seenByEvents;
    d.beforePrint = [&](BandEvent &e) {
        // Screens read their query's current row, not the event's row.
        seenByEvents << orders.field("FORNECEDOR").asString();
        EXPECT_EQ(orders.row(), e.row.index);
    };
    SubReport &s = d.addSubReport(sub);
    s.left = 10;
    Band &sd = s.addDetail(6);
    sd.addField({0, 0, 40, 5}, "MATERIAL");
    sd.addField({40, 0, 30, 5}, "VALOR").withFormat("#,0.00");
    s.addSummary(6).addRunning({40, 0, 30, 5}, RunningFunc::Sum, "VALOR").withFormat("#,0.00");

    const Document doc = render(r, rt::fakeMeasure());
    EXPECT_EQ(rt::allBands(doc), QStringList({
        "D:Alfa|01/03/2026", "D:Parafuso|1.234,50", "D:Porca|0,25", "S:1.234,75",
        "D:Beta|02/03/2026",
        "D:Gama|03/03/2026", "D:Arruela|10,00", "S:10,00"}));
    EXPECT_EQ(seenByEvents, QStringList({"Alfa", "Beta", "Gama"}));
    // The list screen's row is where it was.
    EXPECT_EQ(orders.row(), 1);
    EXPECT_EQ(lines.param("numero").value().toInt(), 3);
}

TEST_F(QueryReport, DisplayFormatsOfTheQueryApplyAndUnknownFieldsFail)
{
    orders.open();
    orders.fieldOptions("EMISSAO").displayFormat = "dd 'de' MMMM";
    QueryData main(orders);
    Report r(&main);
    r.addDetail(8).addField({0, 0, 30, 5}, "EMISSAO");
    const Document doc = render(r, rt::fakeMeasure());
    EXPECT_EQ(rt::bandsOf(doc, 0).first(), QLocale().toString(QDate(2026, 3, 1), "'D:'dd 'de' MMMM"));

    r.detail()->addField({30, 0, 30, 5}, "NAO_EXISTE");
    orders.setRow(2);
    EXPECT_THROW(render(r, rt::fakeMeasure()), std::invalid_argument);
    // Even a failed run leaves the query as found.
    EXPECT_EQ(orders.row(), 2);
    EXPECT_FALSE(orders.controlsDisabled());
}

} // namespace
