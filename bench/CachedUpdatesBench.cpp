// Cost of writing cached updates: ApplyUpdates of 10,000 modified or inserted rows of
// a query, inside a transaction that is rolled back so that every round writes the same
// rows. Runs in the database named by PGDATABASE (tools/bench.sh); the table is a
// temporary one of its own.
#include "Database.h"
#include "Query.h"
#include "Transaction.h"
#include "UpdateSql.h"

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks share this one static connection. A temporary table lives only as long as its
// session, so the check on connected() builds and fills it on the first call and leaves it alone
// on later ones.
db::Database &database()
{
    static db::Database d;
    if (!d.connected()) {
        d.setParams({QStringLiteral("application_name=bench_cached_updates")});
        d.open();
        d.exec(QStringLiteral(
            "create temp table bench_item (id integer primary key, nome varchar(60) not null, "
            "valor numeric(15,5), data timestamp, situacao char(1))"));
        // Ids run from 1 to 10000; row 4, for example, gets valor 5.00 and a time four minutes
        // after midnight.
        d.exec(QStringLiteral(
            "insert into bench_item select g, 'Material ' || g, g * 1.25, "
            "timestamp '2026-01-01' + g * interval '1 minute', 'A' from generate_series(1, 10000) g"));
        // Autovacuum does not reach temporary tables, so without this the planner would have no
        // statistics for the update by id.
        d.exec(QStringLiteral("analyze bench_item"));
    }
    return d;
}

db::UpdateSql updates()
{
    return db::UpdateSql(
        QStringLiteral("insert into bench_item (id, nome, valor, data, situacao) "
                       "values (:ID, :NOME, :VALOR, :DATA, :SITUACAO)"),
        QStringLiteral("update bench_item set nome = :NOME, valor = :VALOR, situacao = :SITUACAO "
                       "where id = :OLD_ID"),
        QStringLiteral("delete from bench_item where id = :OLD_ID"));
}

// Every row of the table changed in the cache.
void ApplyModified(benchmark::State &state)
{
    db::Database &d = database();
    // Declared before q, which is handed its address: locals are destroyed in reverse order, so
    // the pointer stays valid for as long as q exists.
    db::UpdateSql upd = updates();
    db::Query q(d);
    q.setSqlText(QStringLiteral("select id, nome, valor, data, situacao from bench_item order by id"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    // The edits are made once, outside the timed loop, and only post to the cache: row 1 becomes
    // "Material 1 B" there while the table keeps "Material 1".
    for (q.first(); !q.eof(); q.next()) {
        q.edit();
        q.field(QStringLiteral("NOME")).setValue(q.field(QStringLiteral("NOME")).asString() + QStringLiteral(" B"));
        q.field(QStringLiteral("SITUACAO")).setValue(QStringLiteral("B"));
        q.post();
    }
    for (auto _ : state) {
        // The changes must still be pending in q after applyUpdates, as nothing edits the rows
        // again between rounds; the rollback puts the table back to match.
        db::Transaction t(d);
        q.applyUpdates();
        t.rollback();
    }
    state.SetItemsProcessed(state.iterations() * q.recordCount());
}
BENCHMARK(ApplyModified)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 10,000 new rows.
void ApplyInserted(benchmark::State &state)
{
    db::Database &d = database();
    db::UpdateSql upd = updates();
    db::Query q(d);
    // The false condition gives q the columns without any row, so recordCount below counts just
    // the appended ones.
    q.setSqlText(QStringLiteral("select id, nome, valor, data, situacao from bench_item where false"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    for (int i = 0; i < 10000; ++i) {
        q.append();
        // Ids 100000 to 109999 stay clear of the loaded 1 to 10000, which would break the primary
        // key.
        q.field(QStringLiteral("ID")).setValue(100000 + i);
        q.field(QStringLiteral("NOME")).setValue(QStringLiteral("Novo %1").arg(i));
        q.field(QStringLiteral("VALOR")).setValue(i * 0.5);
        q.field(QStringLiteral("DATA")).setValue(QDateTime(QDate(2026, 2, 1), QTime(8, 0)));
        q.field(QStringLiteral("SITUACAO")).setValue(QStringLiteral("N"));
        q.post();
    }
    for (auto _ : state) {
        db::Transaction t(d);
        q.applyUpdates();
        // Without the rollback the second round would insert the same ids again and fail on the
        // primary key.
        t.rollback();
    }
    state.SetItemsProcessed(state.iterations() * q.recordCount());
}
BENCHMARK(ApplyInserted)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
