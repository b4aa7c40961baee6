// The purchase-process list on generated data (tools/bench.sh: 100,000 processes of
// company 99 spread over two years): opening the screen's list query through db::Query
// next to the same statement run bare, for the default 30-day period and for the whole
// two years, with every status box checked. The session is a buyer's (tools/bench.sh
// names the login in BENCH_LOGIN) under the working role, as the module's is.
#include "Database.h"
#include "ListaProcessos.h"
#include "Query.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Empresa = 99;

db::Database &database()
{
    static db::Database d{QStringLiteral("Data_Base")};
    if (!d.connected()) {
        // As a buyer's session: the buyer login tools/bench.sh made (its settings, jit
        // among them, apply), working under the suite's role.
        QStringList params{QStringLiteral("application_name=bench")};
        const QString login = qEnvironmentVariable("BENCH_LOGIN");
        if (!login.isEmpty())
            params << QStringLiteral("user=") + login;
        d.setParams(params);
        d.open();
        d.exec(QStringLiteral("SET ROLE orben_user"));
        d.exec(QStringLiteral("DELETE FROM orben.clausula_in WHERE chave = 99"));
        d.exec(QStringLiteral("INSERT INTO orben.clausula_in (chave, numero) SELECT 99, g FROM generate_series(1, 9) g"));
    }
    return d;
}

QDate hoje()
{
    return database().scalar(QStringLiteral("SELECT orben.sysdate()::date")).toDate();
}

void ListaAbertaPelaTela(benchmark::State &state)
{
    db::Query q(database());
    q.setSqlText(compras::SqlListaProcessos());
    q.param(QStringLiteral("codigo_empresa")).setAsInteger(Empresa);
    q.param(QStringLiteral("data_inicial")).setAsDate(hoje().addDays(-int(state.range(0))));
    q.param(QStringLiteral("data_final")).setAsDate(hoje());
    int linhas = 0;
    for (auto _ : state) {
        q.close();
        q.open();
        linhas = q.recordCount();
    }
    state.counters["processos"] = linhas;
}
BENCHMARK(ListaAbertaPelaTela)->Arg(30)->Arg(730)->Unit(benchmark::kMillisecond);

void ListaConsultaPura(benchmark::State &state)
{
    db::Database &d = database();
    const QList<QVariant> valores{Empresa, hoje().addDays(-int(state.range(0))), hoje()};
    int linhas = 0;
    for (auto _ : state) {
        db::PgResultPtr r = d.execNamed(compras::SqlListaProcessos(), valores);
        linhas = PQntuples(r.get());
    }
    state.counters["processos"] = linhas;
}
BENCHMARK(ListaConsultaPura)->Arg(30)->Arg(730)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
