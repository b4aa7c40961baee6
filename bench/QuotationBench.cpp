// The quotation screen on a generated quotation of 2,000 items and 30 suppliers
// (gerador.gera_cotacao, made by tools/bench.sh): loading the screen (item statement,
// 30 participations and their panels, the shared grid's views) next to the bare item
// statement, the statements the loading sends (which must not grow with the items), and
// one edited offer row stored (checks, recomputation, lines and totals written).
#include "ConsultaMateriais.h"
#include "Database.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TF_CotacaoCompraDetalhe.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

db::Database &database()
{
    static db::Database d{QStringLiteral("Data_Base")};
    if (!d.connected()) {
        const QByteArray login = qgetenv("BENCH_LOGIN");
        // One "key=value" per entry, or the login would be read as part of the name.
        QStringList params{QStringLiteral("application_name=bench")};
        if (!login.isEmpty())
            params << QStringLiteral("user=") + QString::fromLatin1(login);
        d.setParams(params);
        d.open();
        if (!login.isEmpty())
            d.exec(QStringLiteral("SET ROLE orben_user"));
        d.exec(QStringLiteral("SELECT orben.set_nls_parameters()"));
    }
    return d;
}

qlonglong cotacaoGerada()
{
    return database()
        .scalar(QStringLiteral("SELECT max(c.id_cotacao_compra) FROM orben_mat.cotacao_compra c "
                               "JOIN orben_mat.processo_compra p ON p.ano_processo = c.ano_processo "
                               "AND p.numero_processo = c.numero_processo WHERE p.descricao = 'COTACAO GERADA 2000 X 30'"))
        .toLongLong();
}

// The process row as the list gives it to the screen, and the screen on it.
struct Tela {
    db::Query lista{database()};
    db::Query empresa{database()};
    std::unique_ptr<TF_CotacaoCompraDetalhe> detalhe;
    Tela()
    {
        lista.setSqlText(QStringLiteral("SELECT v.* FROM orben_mat.v_processo_compra v WHERE v.id_cotacao_compra = :id"));
        lista.param(QStringLiteral("id")).setAsInteger(cotacaoGerada());
        lista.open();
        empresa.setSqlText(QStringLiteral("SELECT codigo_empresa, razao_social FROM orben_fis.empresa WHERE codigo_empresa = 98"));
        empresa.open();
        detalhe = std::make_unique<TF_CotacaoCompraDetalhe>(&lista, &empresa);
    }
};

void TelaCarregada(benchmark::State &state)
{
    Tela t;
    if (t.lista.isEmpty()) {
        state.SkipWithError("no generated quotation (tools/bench.sh makes it)");
        return;
    }
    quint64 enviados = 0;
    for (auto _ : state) {
        const quint64 antes = database().statementsSent();
        t.detalhe->CarregaProcesso();
        enviados = database().statementsSent() - antes;
    }
    state.counters["itens"] = t.detalhe->Q_Material->recordCount();
    state.counters["instrucoes"] = double(enviados);
}
BENCHMARK(TelaCarregada)->Unit(benchmark::kMillisecond)->Iterations(5);

void ConsultaItensPura(benchmark::State &state)
{
    const qlonglong id = cotacaoGerada();
    db::Database &d = database();
    const QVariant ano = d.scalar(QStringLiteral("SELECT ano_processo FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = CAST(:i AS bigint)"), {id});
    const QVariant numero = d.scalar(QStringLiteral("SELECT numero_processo FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = CAST(:i AS bigint)"), {id});
    const QString sql = compras::montaSqlMateriais(30).join(u'\n');
    int linhas = 0;
    for (auto _ : state) {
        // Parameters in their order of appearance in the statement.
        db::PgResultPtr r = d.execNamed(sql, {ano, numero, QStringLiteral("N"), QDateTime::currentDateTime()});
        linhas = PQntuples(r.get());
    }
    state.counters["itens"] = linhas;
}
BENCHMARK(ConsultaItensPura)->Unit(benchmark::kMillisecond)->Iterations(5);

void LinhaGravada(benchmark::State &state)
{
    Tela t;
    if (t.lista.isEmpty()) {
        state.SkipWithError("no generated quotation");
        return;
    }
    t.detalhe->CarregaProcesso();
    db::Query &q = *t.detalhe->Q_Material;
    int vez = 0;
    for (auto _ : state) {
        q.setRow(vez % 50);
        q.edit();
        // A price always different from the stored one, so that every round stores.
        const db::Decimal atual = q.field(QStringLiteral("VALOR_UNITARIO_1")).asDecimal();
        q.field(QStringLiteral("VALOR_UNITARIO_1")).setValue(QVariant::fromValue(atual + db::Decimal::fromParts(1, 5)));
        t.detalhe->AtualizaDadosMateriais();
        ++vez;
    }
}
BENCHMARK(LinhaGravada)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ui::ScopedScriptedDialogs dialogos;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
