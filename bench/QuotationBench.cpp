// The quotation screen on generated quotations of 2,000 items x 30 suppliers, 10,000 x 50
// and 2,000 x 80 (gerador.gera_cotacao, made by tools/bench.sh), each figure printed
// beside its bare counterpart measured in the same run, the two timed in turns:
//
// - ItemStatement: the item statement against its floor, the bare read of the same item
//   rows and offer lines (narrow, one row per line); target: at most 3x the floor.
// - FirstOpening: the screen opened for the first time, as the list opens it (a screen
//   never shown before builds every supplier panel), shown and painted offscreen,
//   against the bare item statement; target: at most 1.5x. It also counts the
//   statements the opening sends, which must not grow with the items.
// - StoredRow: one edited offer row stored (checks, recomputation, lines and totals).
#include "ConsultaMateriais.h"
#include "Database.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TF_CotacaoCompraDetalhe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The scripted dialogs main installs: the screen's modal showing goes through it.
ui::ScriptedDialogs *g_dialogos = nullptr;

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

struct Cotacao {
    qlonglong id = 0;
    QVariant ano, numero;
    int posicoes = 0;
};

Cotacao cotacaoGerada(int itens, int fornecedores)
{
    db::Database &d = database();
    Cotacao c;
    c.id = d.scalar(QStringLiteral("SELECT max(c.id_cotacao_compra) FROM orben_mat.cotacao_compra c "
                                   "JOIN orben_mat.processo_compra p ON p.ano_processo = c.ano_processo "
                                   "AND p.numero_processo = c.numero_processo WHERE p.descricao = :d"),
                    {QStringLiteral("COTACAO GERADA %1 X %2").arg(itens).arg(fornecedores)})
               .toLongLong();
    c.ano = d.scalar(QStringLiteral("SELECT ano_processo FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = CAST(:i AS bigint)"), {c.id});
    c.numero = d.scalar(QStringLiteral("SELECT numero_processo FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = CAST(:i AS bigint)"), {c.id});
    c.posicoes = d.scalar(QStringLiteral("SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = CAST(:i AS bigint)"), {c.id})
                     .toInt();
    return c;
}

// The median of a few runs of `f`, in milliseconds.
template <typename F>
double mediana(int vezes, F f)
{
    std::vector<double> t;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer r;
        r.start();
        f();
        t.push_back(double(r.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The item statement as the screen sends it, every row fetched; its parameters bound in
// their order of first appearance, as execNamed takes them.
int consultaItens(const Cotacao &c)
{
    const QString sql = compras::montaSqlMateriais(c.posicoes).join(u'\n');
    std::vector<std::pair<qsizetype, QVariant>> valores;
    const std::pair<const char *, QVariant> parametros[] = {
        {":ano_processo", c.ano}, {":numero_processo", c.numero},
        {":data_base", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}, {":converter", QStringLiteral("N")}};
    for (const auto &[nome, valor] : parametros)
        if (const qsizetype onde = sql.indexOf(QLatin1String(nome)); onde >= 0)
            valores.emplace_back(onde, valor);
    std::sort(valores.begin(), valores.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QVariant> ordem;
    for (const auto &v : valores)
        ordem << v.second;
    db::PgResultPtr r = database().execNamed(sql, ordem);
    return PQntuples(r.get());
}

// Its floor: the bare read of the same requested items and offer lines, narrow.
int piso(const Cotacao &c)
{
    db::Database &d = database();
    db::PgResultPtr itens = d.execNamed(
        QStringLiteral("SELECT s.codigo_material, s.quantidade, s.codigo_unidade_medida, s.marca, m.nome\n"
                       "  FROM orben_mat.solicitacao_compra s\n"
                       "  JOIN orben_mat.material m ON m.codigo_material = s.codigo_material\n"
                       " WHERE s.ano_processo = CAST(:a AS integer) AND s.numero_processo = CAST(:n AS integer)"),
        {c.ano, c.numero});
    db::PgResultPtr linhas = d.execNamed(
        QStringLiteral("SELECT cm.codigo_material, cf.ordem, cm.codigo_unidade_medida, cm.quantidade, cm.quantidade_compra,\n"
                       "       cm.valor_unitario, cm.tipo_imposto, cm.valor_imposto, cm.percentual_icms, cm.valor_acrescimo,\n"
                       "       cm.valor_desconto, cm.valor_icms_st, cm.valor_total, cf.codigo_moeda, cf.encerrada,\n"
                       "       cm.prazo_entrega, cm.marca, cm.vencedor\n"
                       "  FROM orben_mat.cotacao_compra_fornecedor cf\n"
                       "  JOIN orben_mat.cotacao_compra_material cm\n"
                       "    ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor\n"
                       " WHERE cf.id_cotacao_compra = CAST(:i AS bigint)"),
        {c.id});
    return PQntuples(itens.get()) + PQntuples(linhas.get());
}

// The process row as the list gives it to the screen, and the screen on it.
struct Tela {
    db::Query lista{database()};
    db::Query empresa{database()};
    std::unique_ptr<TF_CotacaoCompraDetalhe> detalhe;
    explicit Tela(qlonglong id)
    {
        lista.setSqlText(QStringLiteral("SELECT v.* FROM orben_mat.v_processo_compra v WHERE v.id_cotacao_compra = :id"));
        lista.param(QStringLiteral("id")).setAsInteger(id);
        lista.open();
        empresa.setSqlText(QStringLiteral("SELECT codigo_empresa, razao_social FROM orben_fis.empresa WHERE codigo_empresa = 98"));
        empresa.open();
        detalhe = std::make_unique<TF_CotacaoCompraDetalhe>(&lista, &empresa);
    }
};

void Formas(benchmark::internal::Benchmark *b)
{
    b->Args({2000, 30})->Args({10000, 50})->Args({2000, 80})->ArgNames({"itens", "fornecedores"});
}

void ItemStatement(benchmark::State &state)
{
    const Cotacao c = cotacaoGerada(int(state.range(0)), int(state.range(1)));
    if (c.id == 0) {
        state.SkipWithError("no generated quotation of this shape (tools/bench.sh makes it)");
        return;
    }
    // The statement and its floor take turns, so that whatever else the machine does
    // in the meantime weighs on both alike; each figure is the median of its runs.
    int linhas = 0;
    std::vector<double> tempos, pisos;
    consultaItens(c); // warm-up: plans, caches and buffers as a second opening finds them
    piso(c);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        linhas = consultaItens(c);
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        QElapsedTimer r;
        r.start();
        piso(c);
        pisos.push_back(double(r.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    std::sort(tempos.begin(), tempos.end());
    std::sort(pisos.begin(), pisos.end());
    const double consulta = tempos[tempos.size() / 2];
    const double chao = pisos[pisos.size() / 2];
    state.counters["itens"] = linhas;
    state.counters["consulta_ms"] = consulta;
    state.counters["piso_ms"] = chao;
    state.counters["razao"] = consulta / chao;
    state.counters["alvo_razao"] = 3;
}
BENCHMARK(ItemStatement)->Apply(Formas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void FirstOpening(benchmark::State &state)
{
    const Cotacao c = cotacaoGerada(int(state.range(0)), int(state.range(1)));
    if (c.id == 0) {
        state.SkipWithError("no generated quotation of this shape (tools/bench.sh makes it)");
        return;
    }
    quint64 enviados = 0;
    int itens = 0;
    std::vector<double> tempos, consultas;
    for (auto _ : state) {
        // A screen never shown: the list creates it once and opens it on a process.
        Tela t(c.id);
        g_dialogos->onModal([&](QDialog &tela) {
            // Painted as a person would first see it, then closed.
            const QPixmap quadro = tela.grab();
            benchmark::DoNotOptimize(quadro.cacheKey());
            itens = t.detalhe->itens().recordCount();
        });
        const quint64 antes = database().statementsSent();
        QElapsedTimer r;
        r.start();
        t.detalhe->AlteraRegistro(&t.lista);
        const qint64 ns = r.nsecsElapsed();
        enviados = database().statementsSent() - antes;
        tempos.push_back(double(ns) / 1e6);
        state.SetIterationTime(double(ns) / 1e9);
        // The bare statement right after, so that both see the same machine.
        state.PauseTiming();
        QElapsedTimer q;
        q.start();
        consultaItens(c);
        consultas.push_back(double(q.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    std::sort(tempos.begin(), tempos.end());
    std::sort(consultas.begin(), consultas.end());
    const double abertura = tempos[tempos.size() / 2];
    const double consulta = consultas[consultas.size() / 2];
    state.counters["itens"] = itens;
    state.counters["instrucoes"] = double(enviados);
    state.counters["abertura_ms"] = abertura;
    state.counters["consulta_ms"] = consulta;
    state.counters["razao"] = abertura / consulta;
    state.counters["alvo_razao"] = 1.5;
}
BENCHMARK(FirstOpening)->Apply(Formas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void StoredRow(benchmark::State &state)
{
    const Cotacao c = cotacaoGerada(2000, 30);
    if (c.id == 0) {
        state.SkipWithError("no generated quotation");
        return;
    }
    Tela t(c.id);
    t.detalhe->CarregaProcesso();
    db::Query &q = t.detalhe->itens();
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
BENCHMARK(StoredRow)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ui::ScopedScriptedDialogs dialogos;
    g_dialogos = &*dialogos;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
