// The web quotation service's own logic, without a database: numbers as each language
// types them, the browser's language, escaping, the guessing brake and the checks of a
// posted offer.
#include "Idioma.h"
#include "Limitador.h"
#include "Numeros.h"
#include "Oferta.h"
#include "Pagina.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace web;

// Calls the service's logic directly, with times, form fields and JSON made up in the tests. The
// number, language and limiter tests stand alone. The last two share a pair of helpers that must
// agree: ofertaDeDoisItens gives the stored offer and camposValidos the form posted for it, with
// field names ending in the offer's material codes and a condition the offer lists. A change to
// one helper usually needs the same change in the other.
TEST(WebNumeros, TypedNumbersReadExactlyOrAreRefused)
{
    // esperado: the canonical number, or the message shown next to the field.
    struct Caso { Idioma idioma; const char *digitado; const char *esperado; Texto erro = Texto::ErroNumero; };
    const Texto ambiguo = Texto::ErroNumeroSeparador;
    // In Portuguese and Spanish the point groups thousands and the comma starts the decimals, so
    // "1.234,56" loses its point and gives 1234.56; English swaps the two. Outer spaces are
    // ignored and an empty text counts as 0. "1.234.567" passes because two groups cannot be a
    // fraction. Six decimals are accepted and seven refused. "12.34.5" fits neither convention, so
    // it gets the plain error and not the ambiguous one.
    for (const Caso &c : {Caso{Idioma::Portugues, "1.234,56", "1234.56"}, Caso{Idioma::Portugues, " 2,5 ", "2.5"},
                          Caso{Idioma::Espanhol, "10", "10"}, Caso{Idioma::Portugues, "", "0"},
                          Caso{Idioma::Portugues, "1.234.567", "1234567"}, Caso{Idioma::Espanhol, "0,000001", "0.000001"},
                          Caso{Idioma::Ingles, "1,234.56", "1234.56"}, Caso{Idioma::Ingles, "0.000001", "0.000001"},
                          Caso{Idioma::Ingles, "2.5", "2.5"}, Caso{Idioma::Ingles, "1,234,567", "1234567"},
                          // the other convention's decimal separator: never 15, 1234 or 1.23456
                          Caso{Idioma::Portugues, "1.5", nullptr, ambiguo}, Caso{Idioma::Portugues, "12.34", nullptr, ambiguo},
                          Caso{Idioma::Portugues, "1,234.56", nullptr, ambiguo}, Caso{Idioma::Espanhol, "0.75", nullptr, ambiguo},
                          Caso{Idioma::Ingles, "1,5", nullptr, ambiguo}, Caso{Idioma::Ingles, "1.234,56", nullptr, ambiguo},
                          // one group of three: a thousand in one convention, a fraction in the other
                          Caso{Idioma::Portugues, "1.500", nullptr, ambiguo}, Caso{Idioma::Ingles, "1,500", nullptr, ambiguo},
                          Caso{Idioma::Portugues, "1.500,00", "1500.00"}, Caso{Idioma::Ingles, "1,500.00", "1500.00"},
                          Caso{Idioma::Portugues, "-1", nullptr}, Caso{Idioma::Portugues, "+1", nullptr},
                          Caso{Idioma::Portugues, "1,0000001", nullptr}, Caso{Idioma::Portugues, "1e3", nullptr},
                          Caso{Idioma::Portugues, "1234567890123", nullptr}, Caso{Idioma::Portugues, "12.34.5", nullptr},
                          Caso{Idioma::Portugues, "abc", nullptr}, Caso{Idioma::Ingles, "0x1F", nullptr}}) {
        const LeituraDecimal r = leDecimal(QString::fromUtf8(c.digitado), c.idioma);
        if (c.esperado) {
            // value_or keeps a wrong refusal readable in the failure message instead of reading an
            // empty optional.
            EXPECT_EQ(r.canonico.value_or(QStringLiteral("<refused>")), QString::fromUtf8(c.esperado)) << c.digitado;
        } else {
            EXPECT_FALSE(r.canonico.has_value()) << c.digitado;
            EXPECT_EQ(r.erro, c.erro) << c.digitado;
        }
    }
    for (Idioma i : {Idioma::Portugues, Idioma::Espanhol, Idioma::Ingles})
        EXPECT_FALSE(texto(i, Texto::ErroNumeroSeparador).isEmpty());
}

TEST(WebNumeros, StoredDecimalsShownInTheLanguagesWay)
{
    // With true as the last argument the value is rounded to the given number of decimals; with
    // false that number is a minimum, so 2.50000 is cut to 2,50 while 2.12345 keeps all its
    // digits.
    EXPECT_EQ(formataDecimal("24.6", Idioma::Portugues, 2, true), "24,60");
    EXPECT_EQ(formataDecimal("3.99999", Idioma::Ingles, 2, true), "4.00");
    // Exactly halfway: it rounds up, and the carry adds a digit in front.
    EXPECT_EQ(formataDecimal("99.995", Idioma::Portugues, 2, true), "100,00");
    EXPECT_EQ(formataDecimal("0.004", Idioma::Portugues, 2, true), "0,00");
    EXPECT_EQ(formataDecimal("2.50000", Idioma::Portugues, 2, false), "2,50");
    EXPECT_EQ(formataDecimal("2.12345", Idioma::Espanhol, 2, false), "2,12345");
    EXPECT_EQ(formataDecimal("10", Idioma::Portugues, 0, false), "10");
}

TEST(WebIdioma, BrowserLanguageByQuality)
{
    struct Caso { const char *cabecalho; Idioma esperado; };
    // A language without q counts as 1, the region and letter case do not matter, and languages
    // the service lacks are skipped: in the French case es at 0.5 beats en at 0.3. An empty
    // header, or one with no known language, gives Portuguese.
    for (const Caso &c : {Caso{"", Idioma::Portugues}, Caso{"es-AR,es;q=0.9", Idioma::Espanhol},
                          Caso{"en-US,en;q=0.9,pt;q=0.8", Idioma::Ingles}, Caso{"fr-FR, en;q=0.3, es;q=0.5", Idioma::Espanhol},
                          Caso{"de", Idioma::Portugues}, Caso{"pt-BR;q=0.2, EN;q=0.4", Idioma::Ingles}})
        EXPECT_EQ(idiomaDoNavegador(QString::fromUtf8(c.cabecalho)), c.esperado) << c.cabecalho;
    EXPECT_NE(texto(Idioma::Espanhol, Texto::SalvarRascunho), texto(Idioma::Portugues, Texto::SalvarRascunho));
}

TEST(WebLimitador, RepeatedFailuresFromOneAddressAreHeldOffUntilTheWindowPasses)
{
    Limitador l(3, std::chrono::seconds(60));
    // Each call is given its time, so a window of 60 seconds is tested without waiting.
    const auto t0 = Limitador::Relogio::now();
    EXPECT_TRUE(l.inicia("10.0.0.1", t0));
    l.termina("10.0.0.1", false, t0);
    // The second argument of termina says whether the attempt failed. The success above used
    // nothing up, so all three failures are still let in, and together they fill the budget of 3.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(l.inicia("10.0.0.1", t0)) << "a success costs nothing";
        l.termina("10.0.0.1", true, t0);
    }
    // After 30 seconds the three failures still count; at 61 seconds, below, they are outside the
    // window.
    EXPECT_FALSE(l.inicia("10.0.0.1", t0 + std::chrono::seconds(30)));
    EXPECT_TRUE(l.inicia("10.0.0.2", t0)) << "other addresses are not held";
    EXPECT_TRUE(l.inicia("10.0.0.1", t0 + std::chrono::seconds(61)));
}

TEST(WebLimitador, AttemptsUnderWayCountAgainstTheBudget)
{
    // Many threads at once, each holding its attempt a moment: no more wrong ones than
    // the budget may pass, however they interleave, and right ones are only delayed.
    for (const bool erradas : {true, false}) {
        // The window is far longer than the run, so no failure expires while the threads work.
        Limitador l(10, std::chrono::seconds(300));
        std::atomic<int> passaram {0};
        std::vector<std::thread> ts;
        for (int k = 0; k < 48; ++k)
            ts.emplace_back([&] {
                // The attempt lasts as long as t, and counts as a success unless falhou is called
                // before t goes.
                Limitador::Tentativa t(l, "10.0.0.9");
                if (!t)
                    return;
                ++passaram;
                // Holds the attempt open so that the threads overlap; without it they might run
                // one after another and prove little.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (erradas)
                    t.falhou();
            });
        for (std::thread &t : ts)
            t.join();
        // Of 48 wrong attempts 10 pass and 38 are refused; right ones free their place, so all 48
        // pass in the end.
        EXPECT_EQ(passaram.load(), erradas ? 10 : 48);
        EXPECT_EQ(bool(Limitador::Tentativa(l, "10.0.0.9")), !erradas) << "the ten failures stay counted";
    }
}

namespace {

// The first item has no price yet; the second is under contract, 4 at 7.5 making 30. The names
// carry markup characters and a quote for the page test. In the raw string the backslash stays for
// the JSON parser, which reads the supplier as F"1.
Oferta ofertaDeDoisItens()
{
    return Oferta::deJson(R"({"empresa":"ACME <b>&","processo":"2026/7","fornecedor":"F\"1",
        "condicoes":[{"id":4,"descricao":"30 dias"}],"tipo_frete":"C","valor_frete":"0","desconto":"0","acrescimo":"0",
        "valor_total":"0","itens":[
        {"codigo_material":9101,"nome":"<script>x</script>","quantidade_solicitada":"10","unidade":"UN",
         "quantidade_compra":"0","valor_unitario":"0","tipo_imposto":"P","valor_total":"0","contrato":false},
        {"codigo_material":9102,"nome":"B","quantidade_solicitada":"4","unidade":"UN",
         "quantidade_compra":"4","valor_unitario":"7.5","tipo_imposto":"V","valor_total":"30","contrato":true}]})");
}

// Numbers are written the Portuguese way, so the form must be checked with Idioma::Portugues. The
// price posted for 9102 differs from the contract's 7.5, which shows which of the two is kept.
Campos camposValidos()
{
    return {{"prazo_entrega", "9"}, {"data_validade", "2030-01-31"}, {"condicao", "4"}, {"tipo_frete", "F"},
            {"valor_frete", "50,00"}, {"observacao", "ok"}, {"q_9101", "10"}, {"p_9101", "2,00"}, {"ti_9101", "P"},
            {"icms_9101", "18"}, {"ipi_9101", "5"}, {"q_9102", "4"}, {"p_9102", "1,00"}, {"ti_9102", "V"},
            // a material of another offer is never read
            {"q_9999", "1"}, {"p_9999", "1"}};
}

} // namespace

TEST(WebEnvio, PostedOfferCheckedFieldByField)
{
    const Oferta o = ofertaDeDoisItens();
    const Envio ok = validaEnvio(o, camposValidos(), Idioma::Portugues);
    EXPECT_TRUE(ok.erros.empty());
    // Two lines and not three: the fields of 9999 left no line behind.
    ASSERT_EQ(ok.linhas.size(), 2);
    EXPECT_EQ(ok.linhas[0].toObject().value("valor_unitario").toString(), "2.00");
    EXPECT_EQ(ok.linhas[1].toObject().value("valor_unitario").toString(), "7.5") << "a contract's price stays";
    EXPECT_EQ(ok.cabecalho.value("valor_frete").toString(), "50.00");

    struct Caso { const char *campo, *valor, *campoErrado; Texto erro; };
    // Each case spoils one field of a valid form, so exactly one error may come back. 2030-02-30
    // has the right form but is no real day, condition 5 is not in the offer, and 100,5 is more
    // than a whole in percent.
    for (const Caso &c : {Caso{"p_9101", "-2", "p_9101", Texto::ErroNumero}, Caso{"prazo_entrega", "99999", "prazo_entrega", Texto::ErroInteiro},
                          Caso{"data_validade", "2030-02-30", "data_validade", Texto::ErroData},
                          Caso{"condicao", "5", "condicao", Texto::ErroCondicao}, Caso{"icms_9101", "100,5", "icms_9101", Texto::ErroPercentual},
                          Caso{"ti_9101", "X", "ti_9101", Texto::ErroEscolha},
                          Caso{"marca_9101", nullptr, "marca_9101", Texto::ErroTexto}}) {
        Campos campos = camposValidos();
        // A null valor stands for a text of 101 characters. marca_9101 is not in the valid form,
        // so the index operator adds it.
        campos[c.campo] = c.valor ? QString::fromUtf8(c.valor) : QString(101, QLatin1Char('m'));
        const Envio e = validaEnvio(o, campos, Idioma::Portugues);
        // Must stop the case here, since begin() of an empty map cannot be read below.
        ASSERT_EQ(e.erros.size(), 1u) << c.campo;
        EXPECT_EQ(e.erros.begin()->first, c.campoErrado);
        EXPECT_EQ(e.erros.begin()->second, c.erro) << c.campo;
    }
}

TEST(WebPagina, DatabaseTextAndTypedValuesAreEscaped)
{
    const Oferta o = ofertaDeDoisItens();
    Campos digitados = camposValidos();
    digitados["observacao"] = "</textarea><script>alert(1)</script>";
    VistaOferta v;
    // The view holds pointers to o and digitados, so both must live until paginaOferta returns.
    v.oferta = &o;
    v.token = "t";
    v.csrf = "c";
    v.digitados = &digitados;
    const QString h = paginaOferta(v);
    EXPECT_FALSE(h.contains("<script>x")) << "material name";
    EXPECT_FALSE(h.contains("<script>alert")) << "typed remark";
    EXPECT_FALSE(h.contains("ACME <b>"));
    // Also shows that nothing is escaped twice: replacing the ampersand after the angle brackets
    // would change their entities, and this text would not be found.
    EXPECT_TRUE(h.contains("ACME &lt;b&gt;&amp;"));
    EXPECT_TRUE(h.contains("F&quot;1"));
    EXPECT_TRUE(h.contains("id=\"p_9102\"") && h.contains("readonly")) << "a contract's price cannot be typed";
}
