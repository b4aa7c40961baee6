// The web quotation service under 200 suppliers saving 50-item offers at once (a
// generated quotation of 50 materials and 200 suppliers, gerador.gera_cotacao): each
// supplier posts its whole form over HTTP and waits for the answer. Next to it, the bare
// database writes of the same offers (the 50 lines and the offer total in one
// transaction under the quotation's lock) over as many connections as the service has
// workers. Both report throughput (offers per second) and the 99th percentile time; the
// service's beside the bare writes' of the same run and its target (at most 3x).
//
// Both sides get the same load: the 200 offers are handed over at one instant, and an
// offer's time runs from then to its end, waiting for a free worker (the service) or a
// free connection (the bare writes) included. Each side first runs one round untimed
// (connections opened, routines compiled); the figures are the medians of the timed
// rounds. The bare writes also report their transactions' own 99th percentile
// (p99_transacao_ms), which leaves the waiting out.
#include "Configuracao.h"
#include "Servico.h"

#include <httplib.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Fornecedores = 200;
constexpr int Itens = 50;
constexpr int Trabalhadores = 16;
const QByteArray Segredo = "segredo-do-benchmark";

struct Conexao {
    PGconn *c;
    explicit Conexao(const std::string &extra = {})
        : c(PQconnectdb(("application_name=bench_web " + extra).c_str()))
    {
        if (PQstatus(c) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(c));
    }
    ~Conexao() { PQfinish(c); }
    std::vector<std::string> coluna(const std::string &sql) const
    {
        PGresult *r = PQexec(c, sql.c_str());
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) {
            std::string erro = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(erro);
        }
        std::vector<std::string> v;
        for (int k = 0; k < PQntuples(r); ++k)
            v.emplace_back(PQgetvalue(r, k, 0));
        PQclear(r);
        return v;
    }
};

std::string base64url(const QByteArray &b)
{
    return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

// The generated quotation: each participation with a token of its own and its materials.
struct Dados {
    std::vector<std::string> participacoes, tokens;
    std::vector<std::string> materiais;
    std::string cotacao;
    Dados()
    {
        Conexao c;
        cotacao = c.coluna("SELECT id_cotacao_compra FROM gerador.gera_cotacao(itens => " + std::to_string(Itens)
                           + ", fornecedores => " + std::to_string(Fornecedores) + ")")[0];
        participacoes = c.coluna("SELECT id_cotacao_compra_fornecedor FROM orben_mat.cotacao_compra_fornecedor "
                                 "WHERE id_cotacao_compra = " + cotacao + " ORDER BY ordem");
        materiais = c.coluna("SELECT DISTINCT m.codigo_material FROM orben_mat.cotacao_compra_material m "
                             "JOIN orben_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
                             "WHERE f.id_cotacao_compra = " + cotacao + " ORDER BY 1");
        // no winner may stop the writes
        c.coluna("UPDATE orben_mat.cotacao_compra_material m SET vencedor = 0 FROM orben_mat.cotacao_compra_fornecedor f "
                 "WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor AND f.id_cotacao_compra = " + cotacao);
        for (const std::string &p : participacoes) {
            const std::string t = base64url(QCryptographicHash::hash(QByteArray::fromStdString("bench|" + cotacao + "|" + p),
                                                                     QCryptographicHash::Sha256));
            tokens.push_back(t);
            c.coluna("INSERT INTO web_cotacao.acesso VALUES (sha256(convert_to('" + t + "', 'UTF8')), " + p
                     + ", orben.sysdate(), orben.sysdate() + interval '1 day')");
        }
    }
};

Dados &dados()
{
    static Dados d;
    return d;
}

std::string formulario(const std::string &token, int rodada)
{
    const std::string csrf = base64url(QMessageAuthenticationCode::hash("formulario|" + QByteArray::fromStdString(token),
                                                                        Segredo, QCryptographicHash::Sha256));
    std::string f = "csrf=" + csrf + "&acao=rascunho&prazo_entrega=10&data_validade=&condicao=&tipo_frete=F&valor_frete=12%2C50"
                    "&observacao=benchmark";
    for (const std::string &m : dados().materiais) {
        const std::string preco = std::to_string(1 + (rodada + std::stoi(m)) % 90) + "%2C25";
        f += "&q_" + m + "=10&p_" + m + "=" + preco + "&ti_" + m + "=P&icms_" + m + "=18&ipi_" + m + "=5&st_" + m
             + "=0&de_" + m + "=0&ac_" + m + "=0&marca_" + m + "=ACME&pz_" + m + "=7";
    }
    return f;
}

double p99De(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    return tempos[size_t(0.99 * double(tempos.size() - 1))] * 1000;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The timed rounds' figures: the 99th percentile and the offers per second of each.
struct Rodadas {
    std::vector<double> p99, taxa;
    void conta(benchmark::State &state, const std::vector<double> &tempos, double parede)
    {
        state.SetIterationTime(parede);
        p99.push_back(p99De(tempos));
        taxa.push_back(double(tempos.size()) / parede);
    }
    double relata(benchmark::State &state) const
    {
        state.counters["p99_ms"] = mediana(p99);
        state.counters["ofertas_por_s"] = mediana(taxa);
        return mediana(p99);
    }
};

// The bare writes' median 99th percentile, for the service's figure beside it (the bare
// writes run first).
double g_p99Direto = 0;

// One round of the bare writes: every offer's time from the round's start to its commit,
// and in `transacoes` the time of its transaction alone.
std::vector<double> rodadaDireta(std::vector<std::unique_ptr<Conexao>> &conexoes, int rodada,
                                 std::vector<double> &transacoes, double &parede)
{
    std::vector<double> tempos(Fornecedores);
    transacoes.assign(Fornecedores, 0);
    std::atomic<int> proxima{0};
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<std::thread> trabalhadores;
    for (size_t w = 0; w < conexoes.size(); ++w)
        trabalhadores.emplace_back([&, w] {
            for (int k; (k = proxima++) < Fornecedores;) {
                const std::string &p = dados().participacoes[size_t(k)];
                const std::string preco = std::to_string(1 + rodada % 90) + ".25";
                const auto t0 = std::chrono::steady_clock::now();
                conexoes[w]->coluna(
                    "BEGIN; SELECT 1 FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = " + dados().cotacao
                    + " FOR SHARE; UPDATE orben_mat.cotacao_compra_material SET quantidade_compra = 10, valor_unitario = "
                    + preco + ", tipo_imposto = 'P', percentual_icms = 18, valor_imposto = 5, marca = 'ACME', "
                    "prazo_entrega = 7, valor_total = 10 * " + preco + " * 1.23 WHERE id_cotacao_compra_fornecedor = " + p
                    + "; UPDATE orben_mat.cotacao_compra_fornecedor SET valor_frete = 12.5, valor_total = 12.5 + "
                    "(SELECT sum(valor_total) FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = "
                    + p + ") WHERE id_cotacao_compra_fornecedor = " + p + "; COMMIT");
                const auto fim = std::chrono::steady_clock::now();
                transacoes[size_t(k)] = std::chrono::duration<double>(fim - t0).count();
                tempos[size_t(k)] = std::chrono::duration<double>(fim - inicio).count();
            }
        });
    for (std::thread &t : trabalhadores)
        t.join();
    parede = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return tempos;
}

// The same 200 offers written straight into the database, set-based, each in its own
// transaction under the quotation's shared lock, over as many connections as the
// service's workers.
void BancoDireto200x50(benchmark::State &state)
{
    dados();
    std::vector<std::unique_ptr<Conexao>> conexoes;
    for (int k = 0; k < Trabalhadores; ++k)
        conexoes.push_back(std::make_unique<Conexao>());
    int rodada = 0;
    std::vector<double> transacoes, p99Transacoes;
    double parede = 0;
    rodadaDireta(conexoes, ++rodada, transacoes, parede);
    Rodadas rodadas;
    for (auto _ : state) {
        const std::vector<double> tempos = rodadaDireta(conexoes, ++rodada, transacoes, parede);
        rodadas.conta(state, tempos, parede);
        p99Transacoes.push_back(p99De(transacoes));
    }
    g_p99Direto = rodadas.relata(state);
    state.counters["p99_transacao_ms"] = mediana(p99Transacoes);
}
BENCHMARK(BancoDireto200x50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One round of the service: the 200 clients connect and post at one signal; every
// offer's time from its post to its answer. Failures are counted in `falhas`.
std::vector<double> rodadaServico(int porta, int rodada, std::atomic<int> &falhas, double &parede)
{
    std::vector<double> tempos(Fornecedores);
    std::vector<std::string> corpos;
    for (const std::string &t : dados().tokens)
        corpos.push_back(formulario(t, rodada));
    std::mutex mutex;
    std::condition_variable sinal;
    bool largada = false;
    std::vector<std::thread> clientes;
    for (int k = 0; k < Fornecedores; ++k)
        clientes.emplace_back([&, k] {
            httplib::Client cli("127.0.0.1", porta);
            cli.set_read_timeout(300, 0);
            {
                std::unique_lock<std::mutex> trava(mutex);
                sinal.wait(trava, [&] { return largada; });
            }
            const auto t0 = std::chrono::steady_clock::now();
            auto r = cli.Post(("/cotacao/" + dados().tokens[size_t(k)]).c_str(), corpos[size_t(k)],
                              "application/x-www-form-urlencoded");
            tempos[size_t(k)] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (!r || r->status != 303) {
                ++falhas;
                std::fprintf(stderr, "offer %d: %s %d\n", k, r ? "status" : httplib::to_string(r.error()).c_str(),
                             r ? r->status : 0);
            }
        });
    const auto inicio = std::chrono::steady_clock::now();
    {
        std::lock_guard<std::mutex> trava(mutex);
        largada = true;
    }
    sinal.notify_all();
    for (std::thread &c : clientes)
        c.join();
    parede = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return tempos;
}

void Servico200x50(benchmark::State &state)
{
    dados();
    web::Configuracao cfg;
    cfg.conexao = QStringLiteral("application_name=bench_web user=orben_web");
    cfg.porta = 0;
    cfg.usuarioToken = QStringLiteral("bench");
    cfg.senhaToken = "bench";
    cfg.segredoFormulario = Segredo;
    cfg.threads = Trabalhadores;
    web::Servico servico(cfg);
    const int porta = servico.vincula();
    std::thread servidor([&] { servico.escuta(); });
    int rodada = 0;
    std::atomic<int> falhas{0};
    double parede = 0;
    rodadaServico(porta, ++rodada, falhas, parede);
    Rodadas rodadas;
    for (auto _ : state) {
        const std::vector<double> tempos = rodadaServico(porta, ++rodada, falhas, parede);
        rodadas.conta(state, tempos, parede);
    }
    if (falhas > 0)
        state.SkipWithError("some offers were not stored");
    const double p99 = rodadas.relata(state);
    if (g_p99Direto > 0) {
        state.counters["p99_direto_ms"] = g_p99Direto;
        state.counters["razao_p99"] = p99 / g_p99Direto;
        state.counters["alvo_razao"] = 3;
    }
    servico.para();
    servidor.join();
}
BENCHMARK(Servico200x50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
