// Cost of reading through Query: opening a large result, walking it, and reading the
// values a grid shows. Runs in the database named by PGDATABASE (tools/bench.sh).
#include "Database.h"
#include "Query.h"

#include <benchmark/benchmark.h>

namespace {

// All the benchmarks read one temporary table of 200,000 rows on this static connection, filled at
// the first call only; each selects a part of it by id.
db::Database &database()
{
    static db::Database d;
    if (!d.connected()) {
        d.setParams({QStringLiteral("application_name=bench")});
        d.open();
        d.exec(QStringLiteral(
            "create temp table bench_rows as select g as id, 'Material ' || g as nome, "
            "g * 1.25 as valor, timestamp '2026-01-01' + g * interval '1 minute' as data "
            "from generate_series(1, 200000) g"));
    }
    return d;
}

void QueryOpen(benchmark::State &state)
{
    db::Query q(database());
    q.setSqlText(QStringLiteral("select * from bench_rows where id <= :n"));
    q.param(QStringLiteral("n")).setAsInteger(state.range(0));
    for (auto _ : state) {
        // Drops the previous round's result, so that each round pays for a full opening.
        q.close();
        q.open();
        benchmark::DoNotOptimize(q.recordCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(QueryOpen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void QueryReadAllValues(benchmark::State &state)
{
    db::Query q(database());
    q.setSqlText(QStringLiteral("select * from bench_rows where id <= :n"));
    q.param(QStringLiteral("n")).setAsInteger(state.range(0));
    // Opened outside the loop: the rounds measure only reading values already fetched.
    q.open();
    for (auto _ : state) {
        double sum = 0;
        // Counts the values that are not null, giving the reads a result that DoNotOptimize can
        // keep alive.
        for (int r = 0; r < q.recordCount(); ++r)
            for (int c = 0; c < q.fieldCount(); ++c)
                sum += q.valueAt(r, c).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(sum);
    }
    // The 4 is the number of columns in bench_rows, so 100,000 rows make 400,000 items a round; it
    // must follow any change to the table.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(QueryReadAllValues)->Arg(100000)->Unit(benchmark::kMillisecond);

void QueryWalkWithNavigation(benchmark::State &state)
{
    db::Query q(database());
    q.setSqlText(QStringLiteral("select * from bench_rows where id <= 100000"));
    q.open();
    for (auto _ : state) {
        double sum = 0;
        // The previous round left the query at its end, so first() has to bring it back. Looking
        // the field up by name on every row is part of the measured cost.
        for (q.first(); !q.eof(); q.next())
            sum += q.field(QStringLiteral("VALOR")).asFloat();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(QueryWalkWithNavigation)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
