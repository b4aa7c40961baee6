// The web quotation service as installed, for tests that speak HTTP to it: its own
// program on a free loopback port, logged in as orben_web to a test database, and an
// HTTP client with bounded timeouts.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

namespace test {

// Starts the service as a child process, learns its port from the first line it prints, and hands
// out HTTP clients for that port. The constructor returns only once that line has come or a wait
// has failed, so porta, cliente and link can be used at once. The account passed to the process is
// the one link logs in with.
class ServicoWeb {
public:
    ServicoWeb(const std::string &conninfo, const QStringList &extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("COTACAO_WEB_CONFIG"));
        env.insert(QStringLiteral("COTACAO_WEB_CONEXAO"), QString::fromStdString(conninfo + " user=orben_web"));
        env.insert(QStringLiteral("COTACAO_WEB_ENDERECO"), QStringLiteral("127.0.0.1"));
        // Port 0 lets the system pick a free one; the real number is read from the output below.
        env.insert(QStringLiteral("COTACAO_WEB_PORTA"), QStringLiteral("0"));
        env.insert(QStringLiteral("COMPRAS_USUARIO_PROCESSO_WEB"), QString::fromLatin1(Usuario));
        env.insert(QStringLiteral("COMPRAS_SENHA_PROCESSO_WEB"), QString::fromLatin1(Senha));
        // Splits at the first equals sign only, so "A=b=c" sets A to "b=c" and "A=" sets it to
        // empty. Coming last, these entries override the ones above.
        for (const QString &e : extra)
            env.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
        m_proc.setProcessEnvironment(env);
        // Only the error channel is passed through; standard output stays readable for the port
        // line.
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral(COTACAO_WEB_PATH), {});
        EXPECT_TRUE(m_proc.waitForStarted(10000));
        // Ends on a complete line, after 15 seconds without output, or when the process exits.
        while (!m_proc.canReadLine() && m_proc.waitForReadyRead(15000)) {
        }
        const QString linha = QString::fromUtf8(m_proc.readLine()).trimmed();
        EXPECT_TRUE(linha.startsWith(QStringLiteral("listening on "))) << linha.toStdString();
        // The prefix is 13 characters long, so "listening on 40123" gives 40123; text that is not
        // a number gives 0.
        m_porta = linha.mid(13).toInt();
    }
    ~ServicoWeb()
    {
        m_proc.terminate();
        // Asks first and kills after 15 seconds. The last wait lets a killed process finish before
        // m_proc is destroyed.
        if (!m_proc.waitForFinished(15000))
            m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int porta() const { return m_porta; }
    bool rodando() const { return m_proc.state() == QProcess::Running; }

    std::unique_ptr<httplib::Client> cliente(int segundos = 20, const char *idioma = "pt-BR") const
    {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", m_porta);
        c->set_connection_timeout(5, 0);
        c->set_read_timeout(segundos, 0);
        c->set_write_timeout(segundos, 0);
        c->set_default_headers({{"Accept-Language", idioma}});
        return c;
    }

    // The path of a new link to the participation's page ("/cotacao/<token>").
    std::string link(long long participacao) const
    {
        auto c = cliente();
        c->set_basic_auth(Usuario, Senha);
        const auto r = c->Get(("/token/" + std::to_string(participacao)).c_str());
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value; the test
        // below covers the failed case.
        EXPECT_TRUE(r && r->status == 200) << (r ? r->status : -1);
        if (!r || r->body.size() < 3)
            return {};
        // Cuts one character from each end of the body, so a body under 3 characters would leave
        // no token.
        return "/cotacao/" + r->body.substr(1, r->body.size() - 2);
    }

    // The signed field of the page's form.
    static std::string csrf(const std::string &pagina)
    {
        static const QRegularExpression campo(QStringLiteral("name=\"csrf\" value=\"([^\"]+)\""));
        // Without a match captured(1) is empty, and so is the result.
        return campo.match(QString::fromStdString(pagina)).captured(1).toStdString();
    }

    static constexpr const char *Usuario = "orben";
    static constexpr const char *Senha = "senha-de-teste-do-servico";

private:
    QProcess m_proc;
    int m_porta = 0;
};

} // namespace test
