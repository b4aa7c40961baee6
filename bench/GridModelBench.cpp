// Cost of the grid model over a query as a view paints it: every role a styled item
// delegate asks of a cell, for 100,000 cells (10,000 rows of 10 columns: keys, texts,
// quantities, 5-decimal prices, totals, percentages, dates), with display formats, a
// cell-style handler and two footer sums; and the cost of keeping the footers after one
// edited cell. Runs in the database named by PGDATABASE (tools/bench.sh).
#include "Database.h"
#include "Query.h"
#include "QueryModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;

db::Database &database()
{
    static db::Database d;
    if (!d.connected()) {
        d.setParams({QStringLiteral("application_name=bench")});
        d.open();
        d.exec(QString::fromLatin1(
            "create temp table bench_grid as select g as id, 'MAT' || g as codigo, "
            "'Material de consumo ' || g as nome, (g % 97 + 1)::numeric(15,3) as quantidade, "
            "(g * 1.12345)::numeric(15,5) as valor_unitario, (g * 3.25)::numeric(15,2) as valor_total, "
            "(g % 100 / 3.0)::numeric(7,2) as percentual, date '2026-01-01' + g % 365 as data_entrega, "
            "case when g % 2 = 0 then 'S' else 'N' end as encerrada, 'obs ' || g as observacao "
            "from generate_series(1, %1) g").arg(kRows));
    }
    return d;
}

struct Grid {
    Grid()
    {
        q.setSqlText(QStringLiteral("select * from bench_grid order by id"));
        q.fieldOptions(QStringLiteral("QUANTIDADE")).displayFormat = QStringLiteral("#,##0.000");
        q.fieldOptions(QStringLiteral("VALOR_UNITARIO")).displayFormat = QStringLiteral("#,##0.00000");
        q.fieldOptions(QStringLiteral("VALOR_TOTAL")).displayFormat = QStringLiteral("##,###,###,##0.00");
        q.fieldOptions(QStringLiteral("PERCENTUAL")).displayFormat = QStringLiteral("0.00");
        q.fieldOptions(QStringLiteral("DATA_ENTREGA")).displayFormat = QStringLiteral("dd/MM/yyyy");
        q.setCachedUpdates(true);
        q.open();
        model.setQuery(&q);
        std::vector<ui::GridColumn> cols;
        for (const QString &n : q.fieldNames())
            cols.emplace_back(n);
        cols[5].footer = ui::GridColumn::Footer::Sum;
        cols[5].footerFormat = QStringLiteral("#,##0.00");
        cols[3].footer = ui::GridColumn::Footer::Sum;
        model.setColumns(std::move(cols));
        // A typical handler: closed rows grey, large totals bold.
        const int encerrada = q.fieldIndex(QStringLiteral("ENCERRADA"));
        model.onCellStyle = [this, encerrada](int row, int, ui::CellStyle &s) {
            if (q.valueAt(row, encerrada).toString() == QLatin1String("S"))
                s.background = QColor(Qt::lightGray);
        };
    }
    db::Query q{database()};
    ui::QueryModel model;
};

// The roles QStyledItemDelegate reads to paint one cell.
constexpr int kRoles[] = {Qt::FontRole, Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::CheckStateRole,
                          Qt::DecorationRole, Qt::DisplayRole, Qt::BackgroundRole};

void GridModelPaintCells(benchmark::State &state)
{
    Grid g;
    const int rows = g.model.rowCount(), cols = g.model.columnCount();
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const QModelIndex ix = g.model.index(r, c);
                for (int role : kRoles) {
                    const QVariant v = g.model.data(ix, role);
                    if (role == Qt::DisplayRole)
                        chars += v.toString().size();
                }
            }
        benchmark::DoNotOptimize(chars);
    }
    // One iteration is 100,000 cells: its time is the cost per 100,000 cells.
    state.SetItemsProcessed(state.iterations() * qint64(rows) * cols);
    state.SetLabel(QStringLiteral("%1 cells per iteration").arg(qint64(rows) * cols).toStdString());
}
BENCHMARK(GridModelPaintCells)->Unit(benchmark::kMillisecond);

void GridModelFooterAfterEdit(benchmark::State &state)
{
    Grid g;
    const QModelIndex total = g.model.index(kRows / 2, 5);
    g.model.footerText(5);
    int i = 0;
    for (auto _ : state) {
        g.model.setData(total, QString::number(++i % 1000) + QStringLiteral(",25"), Qt::EditRole);
        benchmark::DoNotOptimize(g.model.footerText(5));
        benchmark::DoNotOptimize(g.model.footerText(3));
    }
    g.q.cancel();
    state.SetLabel("one edited total of 10,000 rows, two sums read");
}
BENCHMARK(GridModelFooterAfterEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
