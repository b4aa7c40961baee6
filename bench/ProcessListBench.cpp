// The purchase-process list on generated data (tools/bench.sh: 100,000 processes of
// company 99 spread over two years): opening the screen's list query through db::Query
// next to the same statement run bare, for the default 30-day period and for the whole
// two years, with every status box checked; the bare statement prints its target and a
// bare index scan of the same processes beside it. The session is a buyer's (tools/bench.sh
// names the login in BENCH_LOGIN) under the working role, as the module's is.
#include "Database.h"
#include "ListaProcessos.h"
#include "Query.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// The list's statement bare, with its target beside it (the default 30 days within
// 50 ms, the whole two years within 1.5 s) and, for scale, a bare index scan of the same
// processes (their rows alone, no status, counts or joins) measured in the same run.
void ListaConsultaPura(benchmark::State &state)
{
    db::Database &d = database();
    const QList<QVariant> valores{Empresa, hoje().addDays(-int(state.range(0))), hoje()};
    int linhas = 0;
    std::vector<double> tempos;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        db::PgResultPtr r = d.execNamed(compras::SqlListaProcessos(), valores);
        linhas = PQntuples(r.get());
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::vector<double> varredura;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        db::PgResultPtr r = d.execNamed(
            QStringLiteral("SELECT p.* FROM orben_mat.processo_compra p WHERE p.codigo_empresa = :e "
                           "AND p.data_abertura BETWEEN :a AND :b"),
            valores);
        varredura.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    std::sort(varredura.begin(), varredura.end());
    state.counters["processos"] = linhas;
    state.counters["consulta_ms"] = tempos[tempos.size() / 2];
    state.counters["alvo_ms"] = state.range(0) <= 30 ? 50 : 1500;
    state.counters["varredura_ms"] = varredura[varredura.size() / 2];
}
BENCHMARK(ListaConsultaPura)->Arg(30)->Arg(730)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
