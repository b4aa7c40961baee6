// A supplier's filled invitation sheet of 2,000 lines taken into its offer (reading the
// file, comparing it with the offer, writing the changed lines with their checks and the
// offer's total), beside the bare write of the same lines (one UPDATE from arrays of
// values) measured in the same run; target: at most 2x. Runs on the generated
// 2,000 x 30 quotation (tools/bench.sh); the sheets are filled by openpyxl.
#include "Database.h"
#include "ImportacaoPlanilha.h"
#include "PlanilhaProposta.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QByteArray kSegredo = "bench-planilha";

db::Database &database()
{
    static db::Database d{QStringLiteral("Data_Base")};
    if (!d.connected()) {
        const QByteArray login = qgetenv("BENCH_LOGIN");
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

// Fills every line's price (base + line / 1000) and IPI with openpyxl.
bool preenche(const QString &arquivo, double base)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, openpyxl\n"
                            "wb = openpyxl.load_workbook(sys.argv[1]); ws = wb.worksheets[0]\n"
                            "p = int(wb['ORBEN_REF']['A2'].value); b = float(sys.argv[2])\n"
                            "for r in range(p, ws.max_row + 1):\n"
                            "    if ws['L%d' % r].value:\n"
                            "        ws['E%d' % r] = round(b + (r - p) / 1000, 3); ws['H%d' % r] = 5\n"
                            "wb.save(sys.argv[1])\n"),
             arquivo, QString::number(base)});
    return p.waitForFinished(300000) && p.exitCode() == 0;
}

void ImportaPlanilha(benchmark::State &state)
{
    db::Database &d = database();
    const qlonglong cotacao = d.scalar(QStringLiteral(
        "SELECT max(c.id_cotacao_compra) FROM orben_mat.cotacao_compra c JOIN orben_mat.processo_compra p "
        "ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo "
        "WHERE p.descricao = 'COTACAO GERADA 2000 X 30'")).toLongLong();
    const qlonglong participacao = d.scalar(QStringLiteral(
        "SELECT id_cotacao_compra_fornecedor FROM orben_mat.cotacao_compra_fornecedor "
        "WHERE id_cotacao_compra = CAST(:c AS bigint) ORDER BY ordem LIMIT 1"), {cotacao}).toLongLong();
    if (cotacao == 0 || participacao == 0) {
        state.SkipWithError("no generated quotation of 2,000 x 30 (tools/bench.sh makes it)");
        return;
    }
    compras::planilha::DadosPlanilha dados;
    dados.referencia = {cotacao, participacao};
    const QString materiais = d.scalar(QStringLiteral(
        "SELECT string_agg(codigo_material::text, ',' ORDER BY codigo_material) FROM orben_mat.cotacao_compra_material "
        "WHERE id_cotacao_compra_fornecedor = CAST(:p AS bigint)"), {participacao}).toString();
    for (const QString &m : materiais.split(u','))
        dados.itens.push_back({m.toLongLong(), QStringLiteral("MATERIAL ") + m, QStringLiteral("UN"), {}, 10});
    QTemporaryDir pasta;
    QStringList arquivos;
    for (double base : {1.0, 2.0}) {
        arquivos << pasta.filePath(QStringLiteral("p%1.xlsx").arg(base));
        compras::planilha::gravaPlanilhaProposta(dados, arquivos.last(), kSegredo);
        if (!preenche(arquivos.last(), base)) {
            state.SkipWithError("openpyxl could not fill the sheet");
            return;
        }
    }

    // The bare write: the same prices and taxes of the same lines in one statement.
    auto puro = [&](double base) {
        QStringList m, vu;
        int i = 0;
        for (const auto &it : dados.itens) {
            m << QString::number(it.material);
            vu << QString::number(base + (i++) / 1000.0, 'f', 3);
        }
        d.execNamed(QStringLiteral(
            "UPDATE orben_mat.cotacao_compra_material cm SET valor_unitario = v.vu, valor_imposto = 5, tipo_imposto = 'P',"
            "       valor_total = round(cm.quantidade_compra * v.vu * 1.05, 2)"
            "  FROM unnest(CAST(:m AS integer[]), CAST(:vu AS numeric[])) AS v(m, vu)"
            " WHERE cm.id_cotacao_compra_fornecedor = CAST(:p AS bigint) AND cm.codigo_material = v.m"),
                    {QStringLiteral("{") + m.join(u',') + u'}', QStringLiteral("{") + vu.join(u',') + u'}', participacao});
    };

    double importa = 0, piso = 0, leitura = 0;
    int n = 0, linhas = 0;
    for (auto _ : state) {
        const int k = n++ % 2;
        QElapsedTimer t;
        t.start();
        compras::ImportacaoPlanilha imp(d, cotacao, participacao, kSegredo);
        imp.carrega(arquivos[k]);
        leitura += double(t.nsecsElapsed()) / 1e6;
        linhas = imp.grava(false);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        importa += ms;
        state.SetIterationTime(ms / 1000);
        t.restart();
        puro(3.0 + k); // values of neither sheet, so the next import changes every line
        piso += double(t.nsecsElapsed()) / 1e6;
    }
    state.counters["linhas"] = linhas;
    state.counters["importa_ms"] = importa / n;
    state.counters["piso_ms"] = piso / n;
    // Of the import: reading and comparing the sheet (the rest is its write).
    state.counters["leitura_ms"] = leitura / n;
    state.counters["razao"] = importa / piso;
    state.counters["alvo_razao"] = 2;
}
BENCHMARK(ImportaPlanilha)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
