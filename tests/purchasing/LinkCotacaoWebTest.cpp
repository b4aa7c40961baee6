// The supplier's web-quotation address: the token fetched with the service's account
// from a local server, and every way the service can fail ending in the one message.
#include "ListaFixture.h"

#include "ErroAplicacao.h"
#include "../net/ServidorLocal.h"

namespace {
// link() returns this text when the call throws, so a failure test compares one string.
const QString ErroWeb = QStringLiteral("Erro ao comunicar com o servidor referente ao Processo WEB!");
}

// Each test gets an open screen whose token service is servidor. link() returns either the address
// or the error's message, so success and failure are both checked by one comparison.
class LinkWebTest : public ListaTest {
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        // Both addresses end where a value is appended: id 42 is asked for as /token?id=42, and
        // the token Zm9vYmFy lands after "?t=".
        banco.execNamed("INSERT INTO orben_mat.parametro_materiais (codigo_empresa, utiliza_processo_web, url_processo_web, "
                        "url_criptografia_cotacao) VALUES (1, 1, 'https://cotacao.example/web?t=', :u)",
                        {servidor.url("/token?id=")});
        processo(1, "WEB");
        abre();
        tela->setCredenciaisProcessoWeb("orben", "segredo-1234");
        // Bounds the wait in the "silent" case, where the server never answers.
        tela->setTimeoutProcessoWeb(2000);
    }
    // What the link gives, or the error's message.
    QString link(const QString &id)
    {
        try {
            tela->LinkCotacaoWebFornecedor(id);
            return tela->URLcriptografado;
        } catch (const ErroAplicacao &e) {
            // A failed call must also clear the address, so that an earlier one can't be taken for
            // the new one.
            EXPECT_TRUE(tela->URLcriptografado.isEmpty());
            return e.mensagem();
        }
    }
    test::ServidorLocal servidor;
};

TEST_F(LinkWebTest, TokenOfTheParticipationMakesTheAddress)
{
    servidor.corpo = "\"Zm9vYmFy\"";
    EXPECT_EQ(link("42"), "https://cotacao.example/web?t=Zm9vYmFy");
    // Stops here when no request came, since pedidos[0] below would not exist.
    ASSERT_EQ(servidor.pedidos.size(), 1);
    // The space after 42 closes the request's target, so id=420 would not match.
    EXPECT_TRUE(servidor.pedidos[0].startsWith("GET /token?id=42 "));
    EXPECT_TRUE(servidor.pedidos[0].contains("Authorization: Basic " + QByteArray("orben:segredo-1234").toBase64()));
}

TEST_F(LinkWebTest, EveryFailureIsTheWebProcessMessage)
{
    struct Caso { const char *nome; QByteArray status, corpo; bool responde; };
    for (const Caso &c : {Caso{"refused", "401 Unauthorized", "", true}, Caso{"unquoted", "200 OK", "Zm9v", true},
                          Caso{"empty", "200 OK", "", true}, Caso{"silent", "200 OK", "", false}}) {
        servidor.status = c.status;
        servidor.corpo = c.corpo;
        servidor.responde = c.responde;
        // A leftover address, without which the emptiness check in link() would prove nothing.
        tela->URLcriptografado = "anterior";
        EXPECT_EQ(link("7"), ErroWeb) << c.nome;
    }
    // A company without parameters has no service to ask.
    banco.exec("DELETE FROM orben_mat.parametro_materiais WHERE codigo_empresa = 1");
    // The last case left the server silent. With a good answer restored, only the deleted row can
    // cause the failure.
    servidor.responde = true;
    servidor.status = "200 OK";
    servidor.corpo = "\"x\"";
    EXPECT_EQ(link("7"), ErroWeb);
}
