// The web quotation service spoken to over HTTP on the loopback address, as a browser
// and the module do: numbers typed in the other convention, a large offer, slow clients
// and bursts, and the guessing brake under concurrent guesses. Every probe is bounded in
// count and time.
#include "ServicoWeb.h"
#include "TestDatabase.h"

#include <QElapsedTimer>
#include <cstdlib>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using test::ServicoWeb;

// A raw connection, for clients that send part of a request and stop.
class Soquete {
public:
    explicit Soquete(int porta)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(porta));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_ok = ::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    }
    ~Soquete() { ::close(m_fd); }
    bool ok() const { return m_ok; }
    void envia(const std::string &s) { (void)::send(m_fd, s.data(), s.size(), MSG_NOSIGNAL); }
    // Whether the service closed (or answered) the connection within ms.
    bool encerradaEm(int ms)
    {
        pollfd p {m_fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0)
            return false;
        char b[512];
        while (::recv(m_fd, b, sizeof b, MSG_DONTWAIT) > 0) {
        }
        return true;
    }

private:
    int m_fd = -1;
    bool m_ok = false;
};

class WebServicoTest : public ::testing::Test {
protected:
    // A process of company 901 with the given materials, supplier 9201 taking part;
    // returns the participation.
    long long participacao(const std::string &materiais, const std::string &quantidades)
    {
        const std::string cotacao = tdb.scalar("SELECT compras_teste.novo_processo(901, " + materiais + ", " + quantidades + ")");
        return std::stoll(tdb.scalar("SELECT compras_teste.participa(" + cotacao + ", 9201)"));
    }
    std::string valor(const std::string &sql) const { return tdb.scalar(sql); }

    test::TestDatabase tdb;
};

httplib::Params formularioBasico(const std::string &csrf)
{
    return {{"csrf", csrf},          {"acao", "rascunho"}, {"prazo_entrega", "10"}, {"data_validade", ""},
            {"condicao", ""},        {"tipo_frete", "C"},  {"valor_frete", ""},     {"observacao", ""}};
}

void item(httplib::Params &f, int codigo, const std::string &qtde, const std::string &preco)
{
    const std::string k = "_" + std::to_string(codigo);
    f.emplace("q" + k, qtde);
    f.emplace("p" + k, preco);
    f.emplace("ti" + k, "P");
    for (const char *c : {"icms", "ipi", "st", "de", "ac", "marca", "pz"})
        f.emplace(c + k, "");
}

TEST_F(WebServicoTest, APriceInTheOtherConventionIsRefusedNextToItsFieldAndNothingStored)
{
    const long long p = participacao("'{9101,9102}'", "'{10,4}'");
    ServicoWeb web(tdb.conninfo());
    const std::string link = web.link(p);
    const std::string preco = "SELECT valor_unitario::text FROM orben_mat.cotacao_compra_material"
                              " WHERE id_cotacao_compra_fornecedor = " + std::to_string(p) + " ORDER BY codigo_material";

    // The page in a language, then the form posted with the first item's price typed.
    auto envia = [&](const char *idioma, const char *precoDigitado) {
        auto cli = web.cliente(20, idioma);
        const auto pagina = cli->Get(link.c_str());
        EXPECT_TRUE(pagina && pagina->status == 200);
        httplib::Params f = formularioBasico(pagina ? ServicoWeb::csrf(pagina->body) : std::string());
        item(f, 9101, "10", precoDigitado);
        item(f, 9102, "4", "3");
        return cli->Post(link.c_str(), f);
    };

    struct Caso { const char *idioma, *preco, *mensagem; };
    for (const Caso &c : {Caso{"pt-BR", "1.5", "Número ambíguo"}, Caso{"pt-BR", "12.34", "Número ambíguo"},
                          Caso{"pt-BR", "1,234.56", "Número ambíguo"}, Caso{"es", "0.75", "Número ambiguo"},
                          Caso{"en-US", "1,5", "Ambiguous number"}, Caso{"pt-BR", "1.500", "Número ambíguo"}}) {
        const auto r = envia(c.idioma, c.preco);
        ASSERT_TRUE(r) << c.preco;
        EXPECT_EQ(r->status, 422) << c.preco;
        const std::string junto = "id=\"erro_p_9101\">" + std::string(c.mensagem);
        EXPECT_NE(r->body.find(junto), std::string::npos) << c.idioma << " " << c.preco;
        EXPECT_EQ(valor("SELECT string_agg(v, ' ') FROM (" + preco + ") x(v)"), "0 0") << "nothing stored for " << c.preco;
    }

    // Each language's own writing is stored exactly.
    struct Certo { const char *idioma, *preco, *armazenado; };
    for (const Certo &c : {Certo{"pt-BR", "1.234,56", "1234.56"}, Certo{"en-US", "1,234.5", "1234.5"},
                           Certo{"es", "0,75", "0.75"}}) {
        const auto r = envia(c.idioma, c.preco);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 303) << c.preco;
        EXPECT_EQ(valor(preco + " LIMIT 1"), c.armazenado);
    }
}

// Without the sheets' secret the page offers no upload, and a sheet sent anyway is
// refused with a message that says so; with it, the section is there, and a sheet for a
// link that opens nothing is refused like any other guess.
TEST_F(WebServicoTest, FilledSheetsNeedTheInstallationsSecret)
{
    const long long p = participacao("'{9101}'", "'{10}'");
    for (const bool comSegredo : {false, true}) {
        SCOPED_TRACE(comSegredo);
        ServicoWeb web(tdb.conninfo(), comSegredo ? QStringList{QStringLiteral("COMPRAS_SEGREDO_PLANILHA=segredo-de-teste")}
                                                  : QStringList{QStringLiteral("COMPRAS_SEGREDO_PLANILHA=")});
        const std::string link = web.link(p);
        auto cli = web.cliente();
        const auto pagina = cli->Get(link.c_str());
        ASSERT_TRUE(pagina && pagina->status == 200);
        EXPECT_EQ(pagina->body.find("id=\"planilha\"") != std::string::npos, comSegredo);
        const httplib::Headers csrf{{"X-Csrf-Token", ServicoWeb::csrf(pagina->body)}};
        const auto r = cli->Post((link + "/planilha").c_str(), csrf, "PK\x03\x04", "application/octet-stream");
        ASSERT_TRUE(r);
        if (!comSegredo) {
            EXPECT_EQ(r->status, 503);
            EXPECT_NE(r->body.find("não está configurado para receber planilhas"), std::string::npos) << r->body;
        } else {
            EXPECT_EQ(r->status, 422);
            EXPECT_NE(r->body.find("não é uma planilha .xlsx válida"), std::string::npos) << r->body;
            const auto outro = cli->Post(("/cotacao/" + std::string(43, 'A') + "/planilha").c_str(), csrf, "PK", "application/octet-stream");
            ASSERT_TRUE(outro);
            EXPECT_EQ(outro->status, 404);
        }
    }
    EXPECT_EQ(valor("SELECT valor_unitario::text FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = "
                    + std::to_string(p)),
              "0");
}

TEST_F(WebServicoTest, AnOfferOfTwoThousandLinesSavesAndAnOversizedFormGetsItsOwnMessage)
{
    tdb.exec("INSERT INTO orben_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)"
             " SELECT 100000 + g, 'MATERIAL GRANDE ' || g, 'UN', 901, 1 FROM generate_series(1, 2000) g");
    const long long p = participacao("(SELECT array_agg(100000 + g) FROM generate_series(1, 2000) g)",
                                     "(SELECT array_agg(1 + g % 7) FROM generate_series(1, 2000) g)");
    ServicoWeb web(tdb.conninfo());
    const std::string link = web.link(p);
    auto cli = web.cliente(120);
    const auto pagina = cli->Get(link.c_str());
    ASSERT_TRUE(pagina && pagina->status == 200);

    httplib::Params f = formularioBasico(ServicoWeb::csrf(pagina->body));
    f.find("tipo_frete")->second = "F";
    f.find("valor_frete")->second = "1.234,56";
    std::string observacao;
    for (int k = 0; k < 400; ++k)
        observacao += "Observação"; // 4,000 characters, accented
    f.find("observacao")->second = observacao;
    const std::string marca = "Marca São João Ação Ãé " + std::string(77, 'x'); // 100 characters
    for (int g = 1; g <= 2000; ++g) {
        const std::string k = "_" + std::to_string(100000 + g);
        f.emplace("q" + k, "1.000,5");
        f.emplace("p" + k, "12.345,678901");
        f.emplace("ti" + k, "P");
        f.emplace("icms" + k, "18,25");
        f.emplace("ipi" + k, "5,5");
        f.emplace("st" + k, "1,25");
        f.emplace("de" + k, "0,75");
        f.emplace("ac" + k, "0,5");
        f.emplace("marca" + k, marca);
        f.emplace("pz" + k, "30");
    }
    const auto r = cli->Post(link.c_str(), f);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 303) << r->body.substr(0, 2000);
    const std::string id = std::to_string(p);
    EXPECT_EQ(valor("SELECT count(*) FILTER (WHERE valor_unitario = 12345.678901 AND quantidade_compra = 1000.5"
                    " AND percentual_icms = 18.25 AND marca = '" + marca + "' AND prazo_entrega = 30)"
                    " FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = " + id),
              "2000");
    EXPECT_EQ(valor("SELECT length(observacao_fornecedor) || ' ' || valor_frete FROM orben_mat.cotacao_compra_fornecedor"
                    " WHERE id_cotacao_compra_fornecedor = " + id),
              "4000 1234.56");

    // A body past the service's limit for forms: its own message, not the attachment's.
    httplib::Params enorme = formularioBasico(ServicoWeb::csrf(pagina->body));
    enorme.find("observacao")->second = std::string(9 * 1024 * 1024, 'a');
    const auto g = cli->Post(link.c_str(), enorme);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->status, 413);
    EXPECT_NE(g->body.find("passa do tamanho que o serviço aceita"), std::string::npos);
    EXPECT_EQ(g->body.find("O anexo é grande demais"), std::string::npos);
}

TEST_F(WebServicoTest, SlowAndStalledClientsDoNotStallTheOthers)
{
    ServicoWeb web(tdb.conninfo());
    std::vector<std::unique_ptr<Soquete>> lentos;
    // Heads sent a line at a time, small bodies stopped halfway, large bodies stopped
    // after their head: more of each than the service has workers (16).
    for (int k = 0; k < 24; ++k) {
        lentos.push_back(std::make_unique<Soquete>(web.porta()));
        lentos.back()->envia("GET /saude HTTP/1.1\r\nHost: x\r\n");
    }
    for (int k = 0; k < 24; ++k) {
        lentos.push_back(std::make_unique<Soquete>(web.porta()));
        lentos.back()->envia("POST /cotacao/abc HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: 1000\r\n\r\n" + std::string(500, 'a'));
    }
    // (as many large ones as may hold workers at a time: half of them)
    for (int k = 0; k < 8; ++k) {
        lentos.push_back(std::make_unique<Soquete>(web.porta()));
        lentos.back()->envia("POST /cotacao/abc HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: 3000000\r\n\r\n" + std::string(1000, 'a'));
    }
    for (const auto &s : lentos)
        ASSERT_TRUE(s->ok());

    // Meanwhile the health check and pages answer at once, again and again.
    for (int volta = 0; volta < 4; ++volta) {
        for (int k = 0; k < 24; ++k)
            lentos[size_t(k)]->envia("X-Lento: " + std::to_string(volta) + "\r\n");
        QElapsedTimer t;
        t.start();
        auto cli = web.cliente(5);
        const auto r = cli->Get("/saude");
        ASSERT_TRUE(r) << "round " << volta;
        EXPECT_EQ(r->status, 200);
        EXPECT_LT(t.elapsed(), 2000) << "round " << volta;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    // The stalled ones are dropped at their deadline, not kept for ever.
    QElapsedTimer t;
    t.start();
    int encerradas = 0;
    for (auto &s : lentos)
        encerradas += s->encerradaEm(int(std::max<qint64>(1, 25000 - t.elapsed()))) ? 1 : 0;
    EXPECT_EQ(encerradas, int(lentos.size()));
    EXPECT_TRUE(web.rodando());
}

TEST_F(WebServicoTest, ABurstOfConnectionsIsAnsweredInBoundedTime)
{
    ServicoWeb web(tdb.conninfo());
    std::atomic<int> ok {0}, ocupado {0}, outros {0};
    std::vector<std::thread> clientes;
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < 300; ++k)
        clientes.emplace_back([&] {
            auto cli = web.cliente(15);
            const auto r = cli->Get("/saude");
            (r && r->status == 200 ? ok : r && r->status == 503 ? ocupado : outros)++;
        });
    for (std::thread &c : clientes)
        c.join();
    EXPECT_EQ(outros.load(), 0) << "every connection got an answer";
    EXPECT_GT(ok.load(), 150);
    EXPECT_LT(t.elapsed(), 15000);
    auto cli = web.cliente(5);
    const auto r = cli->Get("/saude");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
}

TEST_F(WebServicoTest, ConcurrentGuessesNeverPassTheBrakesBudget)
{
    participacao("'{9101}'", "'{1}'");
    ServicoWeb web(tdb.conninfo());
    std::atomic<int> chegaram {0}, freadas {0};
    std::vector<std::thread> rajada;
    for (int k = 0; k < 40; ++k)
        rajada.emplace_back([&, k] {
            auto cli = web.cliente(20);
            // wrong tokens of the right form: each one is looked up in the database
            const std::string token = "/cotacao/" + std::string(42, 'A') + char('a' + k % 26);
            const auto r = cli->Get(token.c_str());
            if (r && r->status == 404)
                ++chegaram;
            else if (r && r->status == 429)
                ++freadas;
        });
    for (std::thread &t : rajada)
        t.join();
    EXPECT_LE(chegaram.load(), 10);
    EXPECT_EQ(chegaram.load() + freadas.load(), 40);
    auto cli = web.cliente(5);
    cli->set_basic_auth(ServicoWeb::Usuario, "errada");
    const auto r = cli->Get("/token/1");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 429) << "the address is held off, whatever it asks";
}

} // namespace

namespace {

// The second test cluster stopped at once, as a crash would, and started again.
void reiniciaBancoDeImediato()
{
    const char *script = std::getenv("COMPRAS_PGCLUSTER");
    const char *pasta = std::getenv("COMPRAS_TEST_CLUSTER_REINICIO");
    ASSERT_TRUE(script && pasta) << "run through ctest (web_service_restart)";
    ASSERT_EQ(std::system((std::string("bash '") + script + "' crash-restart '" + pasta + "'").c_str()), 0);
}

TEST_F(WebServicoTest, ReinicioDoBancoAfterAnImmediateRestartEveryWorkerReconnectsAndAnswers)
{
    const long long p = participacao("'{9101}'", "'{1}'");
    ServicoWeb web(tdb.conninfo());
    const std::string link = web.link(p);
    // Pages opened at once, so that the workers hold connections of their own.
    auto rajada = [&] {
        std::atomic<int> ok {0};
        std::vector<std::thread> ts;
        for (int k = 0; k < 32; ++k)
            ts.emplace_back([&] {
                auto cli = web.cliente(20);
                const auto r = cli->Get(link.c_str());
                if (r && r->status == 200)
                    ++ok;
            });
        for (std::thread &t : ts)
            t.join();
        return ok.load();
    };
    ASSERT_EQ(rajada(), 32);
    reiniciaBancoDeImediato();
    EXPECT_EQ(rajada(), 32) << "no worker answers with its broken connection";
}

} // namespace
