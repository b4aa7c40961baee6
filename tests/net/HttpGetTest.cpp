// GET with basic authentication against a local server: the answer's body, the headers
// sent, the failures (status, no server, no answer) reported without the secret, and the
// credentials kept to the one address given (no redirect, no plain http to other hosts).
#include "HttpGet.h"
#include "ServidorLocal.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

QCoreApplication &app()
{
    static int argc = 1;
    static char arg0[] = "net_tests";
    static char *argv[] = {arg0, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

class HttpGetTest : public ::testing::Test {
protected:
    net::PedidoGet pedido(const QString &caminho, int timeout = 5000)
    {
        return net::PedidoGet{QUrl(servidor.url(caminho)), QStringLiteral("abcde"),
                              QStringLiteral("s3nh@:secreta"), timeout};
    }
    QCoreApplication &m_app = app(); // before the server, whose sockets need it
    test::ServidorLocal servidor;
};

TEST_F(HttpGetTest, ReturnsTheBodyAndSendsTheCredentialsAndTypes)
{
    servidor.corpo = "\"tok-ç\"";
    EXPECT_EQ(net::getComAutenticacaoBasica(pedido("/token?id=42")), QString::fromUtf8("\"tok-ç\""));
    ASSERT_EQ(servidor.pedidos.size(), 1);
    const QByteArray r = servidor.pedidos.first();
    EXPECT_TRUE(r.startsWith("GET /token?id=42 HTTP/1.1\r\n")) << r.constData();
    EXPECT_TRUE(r.contains("Authorization: Basic " + QByteArray("abcde:s3nh@:secreta").toBase64() + "\r\n"));
    EXPECT_TRUE(r.contains("Accept: text/html, */*\r\n"));
    EXPECT_TRUE(r.contains("Content-Type: text/html\r\n"));
}

TEST_F(HttpGetTest, FailuresAreErrorsThatNeverShowTheSecret)
{
    struct Caso { const char *nome; QByteArray status; bool responde; int timeout; int esperado; };
    for (const Caso &c : {Caso{"refused", "401 Unauthorized", true, 5000, 401},
                          Caso{"server error", "500 Internal Server Error", true, 5000, 500},
                          Caso{"no answer", "200 OK", false, 300, 0}}) {
        servidor.status = c.status;
        servidor.responde = c.responde;
        try {
            net::getComAutenticacaoBasica(pedido("/t", c.timeout));
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const net::HttpError &e) {
            EXPECT_EQ(e.status(), c.esperado) << c.nome;
            EXPECT_FALSE(e.mensagem().contains("secreta")) << c.nome;
        }
    }
}

TEST_F(HttpGetTest, NoServerAndBadAddressAreErrors)
{
    QTcpServer fechado;
    fechado.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = fechado.serverPort();
    fechado.close();
    EXPECT_THROW(net::getComAutenticacaoBasica(
                     {QUrl(QStringLiteral("http://127.0.0.1:%1/t").arg(porta)), "u", "p", 5000}),
                 net::HttpError);
    EXPECT_THROW(net::getComAutenticacaoBasica({QUrl(QStringLiteral("sem-esquema")), "u", "p", 5000}),
                 net::HttpError);
}

TEST_F(HttpGetTest, ARedirectIsNotFollowedWithTheCredentials)
{
    test::ServidorLocal outro;
    for (const QString &host : {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")}) {
        servidor.pedidos.clear();
        servidor.status = "302 Found";
        servidor.cabecalhos = "Location: " + outro.url(QStringLiteral("/roubo"), host).toUtf8() + "\r\n";
        outro.corpo = "\"tok\"";
        try {
            net::getComAutenticacaoBasica(pedido("/token?id=1"));
            ADD_FAILURE() << qPrintable(host) << ": the redirect gave an answer";
        } catch (const net::HttpError &e) {
            EXPECT_EQ(e.status(), 302) << qPrintable(host);
        }
        EXPECT_EQ(servidor.pedidos.size(), 1) << qPrintable(host);
        EXPECT_TRUE(outro.pedidos.isEmpty()) << qPrintable(host) << ": " << outro.pedidos.value(0).constData();
    }
}

TEST_F(HttpGetTest, CredentialsTravelOnlyOverHttpsOrToTheLocalMachine)
{
    struct Caso { const char *url; bool pode; };
    for (const Caso &c : {Caso{"https://cotacao.example/token?id=", true}, Caso{"HTTPS://cotacao.example:8443/t", true},
                          Caso{"http://localhost:8080/t", true}, Caso{"http://LOCALHOST/t", true},
                          Caso{"http://127.0.0.1/t", true}, Caso{"http://127.8.9.10/t", true},
                          Caso{"http://[::1]:81/t", true},
                          Caso{"http://cotacao.example/token?id=", false}, Caso{"http://192.0.2.7/t", false},
                          Caso{"http://localhost.cotacao.example/t", false}, Caso{"http://127.0.0.1.nip.io/t", false},
                          Caso{"http://[::ffff:192.0.2.7]/t", false}, Caso{"ftp://127.0.0.1/t", false},
                          Caso{"file:///etc/passwd", false}, Caso{"https:///sem-host", false}})
        EXPECT_EQ(net::podeLevarCredenciais(QUrl(QString::fromLatin1(c.url))), c.pode) << c.url;

    // Refused before anything is sent, and the message shows no user information.
    try {
        net::getComAutenticacaoBasica({QUrl(QStringLiteral("http://abcde:s3nh@cotacao.example/t")), "u", "secreta", 5000});
        ADD_FAILURE() << "plain http to another host was accepted";
    } catch (const net::HttpError &e) {
        EXPECT_TRUE(e.mensagem().contains("https")) << qPrintable(e.mensagem());
        EXPECT_TRUE(e.mensagem().contains("cotacao.example")) << qPrintable(e.mensagem());
        EXPECT_FALSE(e.mensagem().contains("s3nh")) << qPrintable(e.mensagem());
    }
}

} // namespace
