// Adding 500 approved requests of 500 materials at once to a quotation of 30 suppliers
// (the routine the quotation screen runs: locking and linking the requests, 15,000 offer
// lines, the contract look-up and the suppliers' totals), next to the bare insert of the
// same 15,000 offer lines. Works on the generated 2,000 x 30 quotation's registers
// (tools/bench.sh); everything it writes is rolled back.
#include "Database.h"
#include "Transaction.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// With kFornecedores this fixes the load: one line for each material and supplier gives 500 x 30 =
// 15,000.
constexpr int kSolicitacoes = 500;
constexpr int kFornecedores = 30;

// The connection is a function-local static shared by both benchmarks. The set-up runs only while
// it is not connected, so later calls return the open session as it is.
db::Database &database()
{
    static db::Database d{QStringLiteral("Data_Base")};
    if (!d.connected()) {
        // Without BENCH_LOGIN neither the user parameter nor the SET ROLE below is applied.
        const QByteArray login = qgetenv("BENCH_LOGIN");
        // One "key=value" per entry: the login must reach the connection, so that the
        // requests are judged with the buyer's companies.
        QStringList params{QStringLiteral("application_name=bench")};
        if (!login.isEmpty())
            params << QStringLiteral("user=") + QString::fromLatin1(login);
        d.setParams(params);
        d.open();
        // The role belongs to the session, so it can only be set once the connection is open.
        if (!login.isEmpty())
            d.exec(QStringLiteral("SET ROLE orben_user"));
        d.exec(QStringLiteral("SELECT orben.set_nls_parameters()"));
    }
    return d;
}

// A new process of the generated company with 30 participations and 500 pending
// requests, inside the caller's transaction. Returns the quotation, or 0 without the
// generated data.
qlonglong preparaCotacao(db::Database &d)
{
    // Checked first because the INSERT ... SELECT below would simply insert nothing without the
    // model process.
    const QVariant modelo = d.scalar(QStringLiteral(
        "SELECT count(*) FROM orben_mat.processo_compra WHERE descricao = 'COTACAO GERADA 2000 X 30'"));
    if (modelo.toInt() == 0)
        return 0;
    // Copies the model's year, date, company and delivery place under a new number. PostgreSQL
    // sequences are not transactional, so the number stays consumed after the rollback.
    d.exec(QStringLiteral(
        "INSERT INTO orben_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao,"
        "       codigo_empresa, sequencial_local_entrega)"
        "SELECT p.ano_processo, nextval('orben_mat.sq_numero_processo_compra'), p.data_abertura,"
        "       'INCLUSAO DE SOLICITACOES', p.codigo_empresa, p.sequencial_local_entrega"
        "  FROM orben_mat.processo_compra p WHERE p.descricao = 'COTACAO GERADA 2000 X 30' LIMIT 1"));
    // The new process is found again by its description alone, here and in the requests' insert.
    // This needs the caller's rollback: a committed leftover would match as well and add rows of
    // its own.
    const qlonglong id = d.scalar(QStringLiteral(
        "INSERT INTO orben_mat.cotacao_compra (ano_processo, numero_processo)"
        "SELECT ano_processo, numero_processo FROM orben_mat.processo_compra WHERE descricao = 'INCLUSAO DE SOLICITACOES'"
        " RETURNING id_cotacao_compra")).toLongLong();
    // j runs from 1 to 30, giving suppliers 2000001 to 2000030 with ordem 1 to 30. RETURNING 1
    // gives scalar() a row to read.
    d.scalar(QStringLiteral(
        "INSERT INTO orben_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda,"
        "       tipo_frete, prazo_entrega)"
        "SELECT CAST(:id AS bigint), 2000000 + j, j, 1, 'C', 5 FROM generate_series(1, CAST(:n AS integer)) j"
        " RETURNING 1"),
             {id, kFornecedores});
    // Quantities cycle from 1 to 7: i = 6 gives 7, i = 7 gives 1 again. The rows are approved,
    // dated and name no process, which is what the timed statement's filter looks for.
    d.scalar(QStringLiteral(
        "INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, codigo_empresa, data, codigo_material, quantidade,"
        "       codigo_unidade_medida, aprovado, data_aprovacao)"
        "SELECT p.ano_processo, p.codigo_empresa, p.data_abertura, 2000000 + i, 1 + i % 7, 'UN', 'S', p.data_abertura"
        "  FROM orben_mat.processo_compra p, generate_series(1, CAST(:n AS integer)) i"
        " WHERE p.descricao = 'INCLUSAO DE SOLICITACOES' RETURNING 1"),
             {kSolicitacoes});
    return id;
}

// Two transactions are nested: the outer one holds the prepared quotation for the whole run, the
// inner one a single iteration. Undoing the inner one leaves the same pending requests for the
// next iteration.
void IncluiSolicitacoes(benchmark::State &state)
{
    db::Database &d = database();
    db::Transaction dados(d); // never committed
    const qlonglong id = preparaCotacao(d);
    if (!id) {
        state.SkipWithError("no generated quotation (tools/bench.sh makes it)");
        return;
    }
    int linhas = 0;
    for (auto _ : state) {
        db::Transaction vez(d);
        // The routine takes years and numbers as two parallel arrays. Both subqueries must keep
        // the same filter and the same ORDER BY, or a year would be paired with another request's
        // number. With :n = 500 the materials run from 2000001 to 2000500.
        d.scalar(QStringLiteral(
            "SELECT count(*) FROM pkg_cotacao_compra_material.inclui_solicitacoes(CAST(:id AS bigint),"
            "  (SELECT array_agg(ano_solicitacao ORDER BY numero_solicitacao) FROM orben_mat.solicitacao_compra s"
            "    JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = CAST(:id AS bigint)"
            "   WHERE s.codigo_empresa = (SELECT codigo_empresa FROM orben_mat.processo_compra p"
            "          WHERE p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo)"
            "     AND s.numero_processo IS NULL AND s.aprovado = 'S' AND s.data_aprovacao IS NOT NULL"
            "     AND s.codigo_material BETWEEN 2000001 AND 2000000 + CAST(:n AS integer)),"
            "  (SELECT array_agg(numero_solicitacao ORDER BY numero_solicitacao) FROM orben_mat.solicitacao_compra s"
            "    JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = CAST(:id AS bigint)"
            "   WHERE s.codigo_empresa = (SELECT codigo_empresa FROM orben_mat.processo_compra p"
            "          WHERE p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo)"
            "     AND s.numero_processo IS NULL AND s.aprovado = 'S' AND s.data_aprovacao IS NOT NULL"
            "     AND s.codigo_material BETWEEN 2000001 AND 2000000 + CAST(:n AS integer)))"),
                 {id, kSolicitacoes});
        // The check count and the rollback stay outside the measured time.
        state.PauseTiming();
        linhas = d.scalar(QStringLiteral(
                          "SELECT count(*) FROM orben_mat.cotacao_compra_material cm"
                          "  JOIN orben_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)"
                          " WHERE cf.id_cotacao_compra = CAST(:id AS bigint)"),
                          {id})
                     .toInt();
        vez.rollback();
        state.ResumeTiming();
    }
    // Reports the last iteration's count, so a run that wrote fewer lines than expected shows in
    // the results.
    state.counters["linhas"] = linhas;
}
BENCHMARK(IncluiSolicitacoes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The baseline starts from the same prepared quotation but leaves its requests alone, inserting
// the offer lines directly with zero quantities.
void InsercaoPuraDasLinhas(benchmark::State &state)
{
    db::Database &d = database();
    db::Transaction dados(d);
    const qlonglong id = preparaCotacao(d);
    if (!id) {
        state.SkipWithError("no generated quotation (tools/bench.sh makes it)");
        return;
    }
    int linhas = 0;
    for (auto _ : state) {
        db::Transaction vez(d);
        // Crossing the quotation's 30 participations with 500 materials yields the 15,000 rows.
        // The count reads the CTE's RETURNING rows, so it is part of the timed statement, unlike
        // the separate count in IncluiSolicitacoes.
        linhas = d.scalar(QStringLiteral(
                          "WITH n AS (INSERT INTO orben_mat.cotacao_compra_material"
                          "   (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade, quantidade_compra)"
                          " SELECT cf.id_cotacao_compra_fornecedor, 2000000 + i, 'UN', 0, 0"
                          "   FROM orben_mat.cotacao_compra_fornecedor cf, generate_series(1, CAST(:n AS integer)) i"
                          "  WHERE cf.id_cotacao_compra = CAST(:id AS bigint) RETURNING 1)"
                          "SELECT count(*) FROM n"),
                          {kSolicitacoes, id})
                     .toInt();
        // Only the rollback needs excluding here, since the count is already in hand.
        state.PauseTiming();
        vez.rollback();
        state.ResumeTiming();
    }
    state.counters["linhas"] = linhas;
}
BENCHMARK(InsercaoPuraDasLinhas)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
