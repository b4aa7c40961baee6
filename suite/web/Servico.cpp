// Routes of the web quotation service; see Servico.h.
#include "Servico.h"

#include "Formulario.h"
#include "Idioma.h"
#include "Oferta.h"
#include "Pagina.h"
#include "PlanilhaEnviada.h"
#include "ServidorHttp.h"

#include <httplib.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>

#include <sys/socket.h>

// The page's script and style sheet are compiled into the library.
static void iniciaRecursos()
{
    // The macro has to be used outside any namespace, hence this global function. The explicit
    // call keeps the resources available when the library is linked statically.
    Q_INIT_RESOURCE(web);
}

namespace web {

namespace {

const char *const TipoHtml = "text/html; charset=utf-8";

// Equal texts compared in a time that does not tell how much of them matched.
bool iguais(const QByteArray &a, const QByteArray &b)
{
    // A difference in length already decides the result, so "ab" and "abc" never come out equal
    // although their common part matches.
    unsigned char d = a.size() == b.size() ? 0 : 1;
    const qsizetype n = std::min(a.size(), b.size());
    // The loop collects differences and has no early exit; stopping at the first one would let the
    // duration show how far the texts agree.
    for (qsizetype k = 0; k < n; ++k)
        d |= static_cast<unsigned char>(a[k] ^ b[k]);
    return d == 0;
}

// The URL alphabet and the dropped padding let the result stand in a path segment: 32 bytes would
// encode to 44 characters ending in one "=", and become 43.
QByteArray base64url(const QByteArray &b)
{
    return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Tests the shape base64url gives to 32 bytes, 43 characters of its alphabet, so that other paths
// are turned away without a database query.
bool formaDeToken(const std::string &t)
{
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    return forma.match(QString::fromStdString(t)).hasMatch();
}

// Hashes the token's text, not the 32 bytes behind it. Issuing and opening a link both go through
// here, and the database gets only this hash; a change would stop issued links from matching.
QByteArray hashToken(const std::string &t)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(t), QCryptographicHash::Sha256);
}

// The page's address contains the token, so no-referrer keeps it from being passed on to other
// sites and no-store keeps the page out of caches.
void cabecalhosSeguros(httplib::Response &res)
{
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
                   "form-action 'self'; frame-ancestors 'none'; base-uri 'none'");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("Cache-Control", "no-store");
}

// Sets only the status and body; callers add the security headers themselves.
void html(httplib::Response &res, int status, const QString &corpo)
{
    res.status = status;
    res.set_content(corpo.toStdString(), TipoHtml);
}

Idioma idiomaDe(const httplib::Request &req)
{
    return idiomaDoNavegador(QString::fromStdString(req.get_header_value("Accept-Language")));
}

// The name of an uploaded file without folders or control characters, at most 200
// characters.
QString nomeArquivo(const std::string &enviado)
{
    QString n = QString::fromStdString(enviado);
    // Backslashes are turned first so that one cut at the last slash handles both styles:
    // "C:\tmp\a.pdf" becomes "a.pdf".
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.section(QLatin1Char('/'), -1);
    n.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")));
    // The cut keeps the end of a long name, because the extension there is what tipoAceito and the
    // buyer go by.
    return n.trimmed().right(200);
}

// Whether the bytes are of a kind the buyer can open and the name's extension says so.
bool tipoAceito(const QString &nome, const std::string &bytes)
{
    // The extension is compared in lower case, so "OFERTA.PDF" counts as pdf; a name without one
    // matches no branch and is refused.
    const QString ext = QFileInfo(nome).suffix().toLower();
    // The length is tested first, so a file shorter than the signature is simply not of that kind.
    auto comeca = [&](const char *assinatura, size_t n) { return bytes.size() >= n && bytes.compare(0, n, assinatura, n) == 0; };
    if (ext == QLatin1String("pdf"))
        return comeca("%PDF-", 5);
    if (ext == QLatin1String("png"))
        return comeca("\x89PNG\r\n\x1a\n", 8);
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return comeca("\xff\xd8\xff", 3);
    // These formats are all ZIP containers and share one signature, so the test cannot tell a docx
    // named .xlsx from a real one.
    if (ext == QLatin1String("xlsx") || ext == QLatin1String("docx") || ext == QLatin1String("ods")
        || ext == QLatin1String("odt"))
        return comeca("PK\x03\x04", 4);
    // The older Office formats share the compound file signature in the same way.
    if (ext == QLatin1String("xls") || ext == QLatin1String("doc"))
        return comeca("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8);
    return false;
}

// Gives an empty string when the resource cannot be opened. The resources have to be registered
// before the first call.
std::string recurso(const char *nome)
{
    QFile f(QStringLiteral(":/web/static/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// The request's path with the token hidden, for the log.
std::string caminhoParaLog(const std::string &caminho)
{
    static const std::string prefixo = "/cotacao/";
    // Everything after the prefix is dropped, a trailing "/planilha" included; only the static
    // files, whose paths hold no token, are logged as they are.
    if (caminho.rfind(prefixo, 0) == 0 && caminho.rfind("/cotacao/static/", 0) != 0)
        return prefixo + "…";
    return caminho.substr(0, 200);
}

LimitesConexao limitesDe(const Configuracao &c)
{
    LimitesConexao l;
    l.trabalhadores = c.threads;
    return l;
}

} // namespace

// The parameter is moved from, so the later members read m_configuracao, which therefore has to be
// declared before them. The resources are registered before rotas, which loads the script and
// style sheet from them.
Servico::Servico(Configuracao configuracao)
    : m_configuracao(std::move(configuracao)), m_banco(m_configuracao.conexao),
      m_servidor(std::make_unique<ServidorHttp>(limitesDe(m_configuracao)))
{
    iniciaRecursos();
    rotas();
}

// Defined here because deleting through the unique_ptr needs the complete ServidorHttp.
Servico::~Servico() = default;

// Makes the blocking listen in escuta return.
void Servico::para()
{
    m_servidor->stop();
}

// Binds without serving yet and returns the port in use, or -1 on failure, so that a caller can
// learn the port before it blocks in escuta.
int Servico::vincula()
{
    const std::string endereco = m_configuracao.endereco.toStdString();
    // The library listens with a backlog of 5, too short for many suppliers connecting at
    // once (connections past it are reset); listening again on the socket widens it.
    int soquete = -1;
    // Setting this callback replaces the library's default, so the default options are applied by
    // hand first. It writes to a local variable, and so serves only the bind made just below.
    m_servidor->set_socket_options([&soquete](int s) {
        httplib::default_socket_options(s);
        soquete = s;
    });
    // Port 0 lets the system choose a free port, and the chosen number is returned; a fixed port
    // is returned as configured if the bind succeeds.
    const int porta = m_configuracao.porta == 0 ? m_servidor->bind_to_any_port(endereco)
                      : m_servidor->bind_to_port(endereco, m_configuracao.porta) ? m_configuracao.porta
                                                                                  : -1;
    if (porta >= 0 && soquete >= 0)
        ::listen(soquete, SOMAXCONN);
    return porta;
}

// Blocks until the server stops, and needs a successful vincula before it.
bool Servico::escuta()
{
    return m_servidor->listen_after_bind();
}

bool Servico::executa()
{
    const int porta = vincula();
    if (porta < 0)
        return false;
    // Printed after the bind, so the number is the real one even with port 0, and flushed because
    // the next call blocks: in a pipe the line would otherwise stay in the buffer.
    std::printf("listening on %d\n", porta);
    std::fflush(stdout);
    return escuta();
}

// Called once, by the constructor. The handlers keep `this`, and take copies of the local helpers
// (endereco, csrfDe, abre) because those end with this method while the handlers live on.
void Servico::rotas()
{
    httplib::Server &s = *m_servidor;
    // The body of any request: an attachment with its form, a large offer, or a filled
    // sheet (whose route refuses one past its own limit before reading it).
    const size_t limiteFormularios = std::max(size_t(m_configuracao.tamanhoMaximoAnexo) + 256 * 1024, LimiteFormulario);
    // The server has a single cap for all routes, so it takes the largest need. With 10 MiB
    // attachments and 20 MiB sheets it is at least 20 MiB, and the form route holds to its own
    // smaller limit through leFormulario.
    s.set_payload_max_length(std::max(limiteFormularios, size_t(m_configuracao.tamanhoMaximoPlanilha)));

    // The address the request came from: the reverse proxy's forwarded one only when the
    // request comes from the configured proxy.
    auto endereco = [this](const httplib::Request &req) {
        if (!m_configuracao.proxy.isEmpty() && req.remote_addr == m_configuracao.proxy.toStdString()
            && req.has_header("X-Forwarded-For")) {
            const QString xff = QString::fromStdString(req.get_header_value("X-Forwarded-For"));
            // The last entry is the one the configured proxy appended; those before it came with
            // the request and may say anything. "a, b" gives "b".
            return xff.section(QLatin1Char(','), -1).trimmed().toStdString();
        }
        return req.remote_addr;
    };
    // The form's field is derived from the token and the form secret, so nothing is stored per
    // page. Changing the secret or the prefix turns down forms already open in a browser.
    auto csrfDe = [this](const std::string &token) {
        return base64url(QMessageAuthenticationCode::hash("formulario|" + QByteArray::fromStdString(token),
                                                          m_configuracao.segredoFormulario, QCryptographicHash::Sha256));
    };

    s.set_logger([](const httplib::Request &req, const httplib::Response &res) {
        std::fprintf(stderr, "%s %s %s %s %d\n",
                     QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8().constData(), req.remote_addr.c_str(),
                     req.method.c_str(), caminhoParaLog(req.path).c_str(), res.status);
    });
    s.set_exception_handler([](const httplib::Request &req, httplib::Response &res, std::exception_ptr ep) {
        // Rethrowing is the way to get at the exception's type. Its text goes to the log only; the
        // reader gets the general page below.
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "error on %s %s: %s\n", req.method.c_str(), caminhoParaLog(req.path).c_str(), e.what());
        } catch (...) {
        }
        cabecalhosSeguros(res);
        html(res, 503, paginaSimples(idiomaDe(req), Texto::Titulo, Texto::Indisponivel));
    });
    s.set_error_handler([](const httplib::Request &req, httplib::Response &res) {
        // The library also calls this for error statuses set by a route, so a body already written
        // must be left as it is.
        if (!res.body.empty())
            return;
        cabecalhosSeguros(res);
        const Idioma i = idiomaDe(req);
        // This 413 comes from the server's own cap, before a route could answer. Only the
        // attachment form is multipart, which decides the message.
        if (res.status == 413)
            res.set_content(paginaSimples(i, Texto::Titulo, req.is_multipart_form_data() ? Texto::ErroAnexoTamanho
                                                                                          : Texto::ErroFormularioGrande)
                                .toStdString(),
                            TipoHtml);
        else if (res.status == 404)
            res.set_content(paginaSimples(i, Texto::LinkInvalido, Texto::LinkInvalidoDetalhe).toStdString(), TipoHtml);
    });

    // Uses neither the database nor the limiter, so it tells only that the server is answering.
    s.Get("/saude", [](const httplib::Request &, httplib::Response &res) { res.set_content("ok\n", "text/plain"); });

    // Read once and copied into the handlers, so requests do not go back to the resources.
    const std::string js = recurso("cotacao.js"), css = recurso("cotacao.css");
    s.Get("/cotacao/static/cotacao.js", [js](const httplib::Request &, httplib::Response &res) {
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_content(js, "text/javascript; charset=utf-8");
    });
    s.Get("/cotacao/static/cotacao.css", [css](const httplib::Request &, httplib::Response &res) {
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_content(css, "text/css; charset=utf-8");
    });

    // --- the token service ------------------------------------------------------------
    s.Get(R"(/token/([0-9]{1,18}))", [this, endereco](const httplib::Request &req, httplib::Response &res) {
        res.set_header("Cache-Control", "no-store");
        // Taken before the credentials are looked at, so a blocked address gets 429 even with the
        // right password.
        Limitador::Tentativa tentativa(m_limitador, endereco(req));
        if (!tentativa) {
            res.status = 429;
            res.set_content("too many attempts\n", "text/plain");
            return;
        }
        const std::string autorizacao = req.get_header_value("Authorization");
        bool autorizado = false;
        if (autorizacao.rfind("Basic ", 0) == 0) {
            const QByteArray par = QByteArray::fromBase64(QByteArray::fromStdString(autorizacao.substr(6)));
            const qsizetype doisPontos = par.indexOf(':');
            // The first colon separates the two, so a password may contain colons: "ana:x:y" is
            // user "ana" with password "x:y". A missing colon (-1) or an empty user (0) is not
            // authorized.
            if (doisPontos > 0) {
                // Both comparisons run before they are combined; joining the calls with && would
                // skip the second and let the time tell that the user name was wrong.
                const bool usuario = iguais(par.left(doisPontos), m_configuracao.usuarioToken.toUtf8());
                const bool senha = iguais(par.mid(doisPontos + 1), m_configuracao.senhaToken);
                autorizado = usuario && senha;
            }
        }
        if (!autorizado) {
            tentativa.falhou();
            res.status = 401;
            res.set_header("WWW-Authenticate", "Basic realm=\"cotacao\", charset=\"UTF-8\"");
            res.set_content("unauthorized\n", "text/plain");
            return;
        }
        QByteArray aleatorio(32, Qt::Uninitialized);
        // Fills the array as eight 32-bit words, so its size has to stay a multiple of four. The
        // system generator is used because the token alone opens the offer.
        QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(aleatorio.data()),
                                             reinterpret_cast<quint32 *>(aleatorio.data() + aleatorio.size()));
        const std::string token = base64url(aleatorio).toStdString();
        // The database receives the hash and the token leaves only in this response, so it cannot
        // be looked up again later.
        const auto emitido = m_banco.valor("SELECT web_cotacao.emite_acesso($1::bigint, $2::bytea)",
                                           {Parametro::texto(QByteArray::fromStdString(req.matches[1].str())),
                                            Parametro::bytes(hashToken(token))});
        // No value and anything but "t" both mean that no link was issued. The credentials were
        // right, so this is not counted as a failed attempt.
        if (!emitido || *emitido != "t") {
            res.status = 404;
            res.set_content("no open offer\n", "text/plain");
            return;
        }
        // The token's alphabet has nothing that JSON escapes, so plain quotes make a valid string.
        res.set_content("\"" + token + "\"", "application/json");
    });

    // --- the supplier's page ----------------------------------------------------------
    // Answers with the plain page for a link that opens nothing and counts the failure;
    // returns the offer otherwise (the whole of it, or what `sql` reads of it).
    auto abre = [this, endereco](const httplib::Request &req, httplib::Response &res,
                                 const std::string &token,
                                 const char *sql = "SELECT web_cotacao.oferta($1::bytea)") -> std::optional<Oferta> {
        // Set before anything can return, so that the refusals carry them too.
        cabecalhosSeguros(res);
        const Idioma i = idiomaDe(req);
        Limitador::Tentativa tentativa(m_limitador, endereco(req));
        if (!tentativa) {
            html(res, 429, paginaSimples(i, Texto::LinkInvalido, Texto::MuitasTentativas));
            return std::nullopt;
        }
        std::optional<QByteArray> json;
        // A token of the wrong shape skips the query but ends in the same 404 and the same count
        // as an unknown one.
        if (formaDeToken(token))
            json = m_banco.valor(sql, {Parametro::bytes(hashToken(token))});
        if (!json) {
            tentativa.falhou();
            html(res, 404, paginaSimples(i, Texto::LinkInvalido, Texto::LinkInvalidoDetalhe));
            return std::nullopt;
        }
        return Oferta::deJson(*json);
    };

    // The pattern stops at a slash, so the static files and "/planilha" do not match it. An empty
    // token does, and abre answers it with 404.
    s.Get(R"(/cotacao/([^/]*))", [this, abre, csrfDe](const httplib::Request &req, httplib::Response &res) {
        const std::string token = req.matches[1].str();
        const std::optional<Oferta> oferta = abre(req, res, token);
        if (!oferta)
            return;
        VistaOferta v;
        // Only a pointer is kept; `oferta` has to live until the page has been built.
        v.oferta = &*oferta;
        v.idioma = idiomaDe(req);
        v.token = QString::fromStdString(token);
        v.csrf = QString::fromLatin1(csrfDe(token));
        v.tamanhoMaximoAnexo = m_configuracao.tamanhoMaximoAnexo;
        // Without a sheet secret nothing could be checked, so the limit becomes 0 and
        // secaoPlanilha leaves the section out.
        v.tamanhoMaximoPlanilha = m_configuracao.segredoPlanilha.isEmpty() ? 0 : m_configuracao.tamanhoMaximoPlanilha;
        // Set by the redirects after a successful post. It only selects among fixed messages and
        // its text never reaches the page; an unknown value shows no notice.
        const std::string m = req.get_param_value("m");
        if (m == "salvo")
            v.aviso = Aviso{Texto::Salvo};
        else if (m == "finalizado")
            v.aviso = Aviso{Texto::Finalizado};
        else if (m == "anexo")
            v.aviso = Aviso{Texto::AnexoSalvo};
        else if (m == "removido")
            v.aviso = Aviso{Texto::AnexoRemovido};
        html(res, 200, paginaOferta(v));
    });

    s.Post(R"(/cotacao/([^/]*))", [this, abre, csrfDe, limiteFormularios](const httplib::Request &req, httplib::Response &res,
                                                                           const httplib::ContentReader &leitor) {
        const std::string token = req.matches[1].str();
        // The body is read before any of the refusals below, and its outcome is acted on
        // afterwards through the flags it returns.
        const FormularioPostado formulario = leFormulario(req, leitor, res, LimiteFormulario, limiteFormularios);
        const Idioma idioma = idiomaDe(req);
        // Browsers that do not send this header pass here and are still held to the csrf field
        // further down.
        if (req.get_header_value("Sec-Fetch-Site") == "cross-site") {
            cabecalhosSeguros(res);
            html(res, 403, paginaSimples(idioma, Texto::Titulo, Texto::ErroFormularioExpirado));
            return;
        }
        if (formulario.grandeDemais) {
            cabecalhosSeguros(res);
            html(res, 413, paginaSimples(idioma, Texto::Titulo,
                                         formulario.multipart ? Texto::ErroAnexoTamanho : Texto::ErroFormularioGrande));
            return;
        }
        if (formulario.interrompido) {
            cabecalhosSeguros(res);
            res.status = 400;
            return;
        }
        // A save is checked against the offer's materials, contract flags and payment
        // conditions only (web_cotacao.envio); the whole offer is read when a page is
        // shown instead of the redirect.
        std::optional<Oferta> oferta = abre(req, res, token, "SELECT web_cotacao.envio($1::bytea)");
        if (!oferta)
            return;
        // Tells whether `oferta` holds the whole offer or only the short form that was read for
        // checking.
        bool completa = false;
        const bool multipart = formulario.multipart;
        auto campo = [&](const char *nome) { return formulario.valor(nome); };
        VistaOferta v;
        v.idioma = idioma;
        v.token = QString::fromStdString(token);
        v.csrf = QString::fromLatin1(csrfDe(token));
        v.tamanhoMaximoAnexo = m_configuracao.tamanhoMaximoAnexo;
        v.tamanhoMaximoPlanilha = m_configuracao.segredoPlanilha.isEmpty() ? 0 : m_configuracao.tamanhoMaximoPlanilha;
        const QByteArray hash = hashToken(token);
        // Shows the page in place of the redirect. The short offer is exchanged for the whole one
        // first, and v.oferta is set only after that; if the link gives nothing by then, an empty
        // object stands in.
        auto mostra = [&](int status) {
            if (!completa) {
                oferta = Oferta::deJson(m_banco.valor("SELECT web_cotacao.oferta($1::bytea)", {Parametro::bytes(hash)})
                                            .value_or(QByteArray("{}")));
                completa = true;
            }
            v.oferta = &*oferta;
            html(res, status, paginaOferta(v));
        };
        auto recarregaBloqueada = [&] {
            // the offer as it is now: the page says why it can no longer be written
            completa = false;
            // The typed values and errors are dropped so that the page shows what is stored, and
            // clearing `completa` forces a fresh read even if the offer was already loaded.
            v.digitados = nullptr;
            v.erros.clear();
            mostra(409);
        };
        // Comes after the link has been opened, because the refusal shows the offer page again
        // with a fresh field. The typed values are not set yet, so stored ones appear.
        if (!iguais(QByteArray::fromStdString(campo("csrf")), v.csrf.toLatin1())) {
            v.aviso = Aviso{Texto::ErroFormularioExpirado, true};
            mostra(403);
            return;
        }
        const std::string acao = campo("acao");

        // The encoding tells the attachment form from the offer form; within it, any action but
        // "remover" is an upload.
        if (multipart) {
            std::optional<QByteArray> r;
            std::string depois;
            if (acao == "remover") {
                r = m_banco.valor("SELECT web_cotacao.grava_anexo($1::bytea, NULL, NULL)", {Parametro::bytes(hash)});
                depois = "removido";
            } else {
                const auto parte = formulario.partes.find("arquivo");
                // A form without the file part gives an empty one, which the next check refuses
                // like a file field left blank.
                const httplib::MultipartFormData arquivo =
                    parte == formulario.partes.end() ? httplib::MultipartFormData() : parte->second;
                const QString nome = nomeArquivo(arquivo.filename);
                if (nome.isEmpty() || arquivo.content.empty()) {
                    v.aviso = Aviso{Texto::ErroAnexoVazio, true};
                    mostra(422);
                    return;
                }
                // Measures the file alone; the request limit above it is larger, to leave room for
                // the other parts of the form.
                if (qint64(arquivo.content.size()) > m_configuracao.tamanhoMaximoAnexo) {
                    v.aviso = Aviso{Texto::ErroAnexoTamanho, true};
                    mostra(413);
                    return;
                }
                if (!tipoAceito(nome, arquivo.content)) {
                    v.aviso = Aviso{Texto::ErroAnexoTipo, true};
                    mostra(422);
                    return;
                }
                r = m_banco.valor("SELECT web_cotacao.grava_anexo($1::bytea, $2, $3::bytea)",
                                  {Parametro::bytes(hash), Parametro::texto(nome.toUtf8()),
                                   Parametro::bytes(QByteArray::fromStdString(arquivo.content))});
                depois = "anexo";
            }
            // A missing value is treated like any answer but "ok": the offer is taken as no longer
            // writable and shown as it now is.
            if (r && *r == "ok") {
                // A 303 makes the browser fetch the page with GET, so that reloading it does not
                // send the form again.
                res.status = 303;
                // The address is relative: from "/cotacao/TOKEN" it leads to
                // "/cotacao/TOKEN?m=anexo", whatever host or prefix a proxy shows outside.
                res.set_header("Location", token + "?m=" + depois);
            } else {
                recarregaBloqueada();
            }
            return;
        }

        Campos campos;
        for (const auto &[nome, valor] : formulario.campos)
            campos.emplace(QString::fromStdString(nome), QString::fromStdString(valor));
        // Uses the short offer, so it has to come before any call to mostra, which replaces it.
        const Envio envio = validaEnvio(*oferta, campos, idioma);
        // From here on a refused form comes back with what the supplier typed. The pointer is to
        // the local map, which outlives each call to mostra.
        v.digitados = &campos;
        if (!envio.erros.empty()) {
            v.erros = envio.erros;
            v.aviso = Aviso{Texto::ErrosFormulario, true};
            mostra(422);
            return;
        }
        // Any other action, or none, is an ordinary save.
        const bool finaliza = acao == "finalizar";
        const std::optional<QByteArray> r = m_banco.valor(
            "SELECT web_cotacao.grava($1::bytea, $2::jsonb, $3::jsonb, $4::boolean)",
            {Parametro::bytes(hash), Parametro::texto(QJsonDocument(envio.cabecalho).toJson(QJsonDocument::Compact)),
             Parametro::texto(QJsonDocument(envio.linhas).toJson(QJsonDocument::Compact)),
             Parametro::texto(finaliza ? "true" : "false")});
        // No value becomes empty text and falls to the last branch.
        const QByteArray resultado = r.value_or(QByteArray());
        if (resultado == "ok") {
            res.status = 303;
            res.set_header("Location", token + (finaliza ? "?m=finalizado" : "?m=salvo"));
        } else if (resultado == "validade" || resultado == "condicao") {
            const bool validade = resultado == "validade";
            // The key is the form field's name, so the page can put the message beside the input
            // concerned.
            v.erros.emplace(validade ? QStringLiteral("data_validade") : QStringLiteral("condicao"),
                            validade ? Texto::ErroValidade : Texto::ErroCondicao);
            v.aviso = Aviso{Texto::ErrosFormulario, true};
            mostra(422);
        } else if (resultado == "item") {
            v.aviso = Aviso{Texto::ErroItem, true};
            mostra(422);
        } else {
            // Whatever is not a correctable error means the offer cannot be written now, so the
            // typed values give way to the stored ones.
            recarregaBloqueada();
        }
    });

    // --- the filled invitation sheet --------------------------------------------------
    // The page's script posts the file as the body (X-Csrf-Token: the page's signed field)
    // and puts what comes back into the inputs; nothing is stored here. The answer is
    // JSON with a message in the page's language, whatever the outcome.
    s.Post(R"(/cotacao/([^/]*)/planilha)", [this, endereco, csrfDe](const httplib::Request &req, httplib::Response &res,
                                                                   const httplib::ContentReader &leitor) {
        const Idioma idioma = idiomaDe(req);
        res.set_header("Cache-Control", "no-store");
        res.set_header("X-Content-Type-Options", "nosniff");
        auto responde = [&res](const RespostaPlanilha &r) {
            res.status = r.status;
            res.set_content(QJsonDocument(r.corpo).toJson(QJsonDocument::Compact).toStdString(),
                            "application/json; charset=utf-8");
        };
        auto recusa = [&](int status, Texto t) { responde(recusaPlanilha(status, texto(idioma, t))); };
        const qint64 limite = m_configuracao.tamanhoMaximoPlanilha;
        // Whole MiB only: a limit of 5242880 bytes is shown as 5.
        const QString tamanho = texto(idioma, Texto::PlanilhaTamanho).arg(limite / (1024 * 1024));
        // A declared length past the limit is refused before any of the body is kept; the
        // body is still read and dropped, so that the browser gets the answer.
        if (req.has_header("Content-Length") && req.get_header_value<uint64_t>("Content-Length") > uint64_t(limite)) {
            leitor([](const char *, size_t) { return true; });
            return responde(recusaPlanilha(413, tamanho));
        }
        if (req.get_header_value("Sec-Fetch-Site") == "cross-site")
            return recusa(403, Texto::ErroFormularioExpirado);
        // The page hides the control in this case, so this answers a request sent all the same, or
        // from a page opened earlier.
        if (m_configuracao.segredoPlanilha.isEmpty())
            return recusa(503, Texto::PlanilhaIndisponivel);

        const std::string token = req.matches[1].str();
        Limitador::Tentativa tentativa(m_limitador, endereco(req));
        if (!tentativa)
            return recusa(429, Texto::MuitasTentativas);
        std::optional<QByteArray> oferta;
        if (formaDeToken(token))
            oferta = m_banco.valor("SELECT web_cotacao.planilha($1::bytea)", {Parametro::bytes(hashToken(token))});
        if (!oferta) {
            tentativa.falhou();
            return recusa(404, Texto::LinkInvalidoDetalhe);
        }
        // Checked before the body is kept, so a request without the page's field does not fill
        // memory. It is not counted as a failed attempt, since the link was good.
        if (!iguais(QByteArray::fromStdString(req.get_header_value("X-Csrf-Token")), csrfDe(token)))
            return recusa(403, Texto::ErroFormularioExpirado);

        QByteArray arquivo;
        bool grande = false;
        const bool lido = leitor([&](const char *dados, size_t n) {
            // Checked before appending, so the buffer never passes the limit even when no length
            // was declared: with a limit of 10 and 8 bytes held, a block of 3 stops the reading.
            if (arquivo.size() + qint64(n) > limite) {
                grande = true;
                return false;
            }
            arquivo.append(dados, qsizetype(n));
            return true;
        });
        // The reading also fails when the server's own cap is hit; the library then sets 413
        // itself, and the answer is the same.
        if (grande || (!lido && res.status == 413))
            return responde(recusaPlanilha(413, tamanho));
        // Any other failed reading is a broken transfer.
        if (!lido) {
            res.status = 400;
            return;
        }
        if (arquivo.isEmpty())
            return recusa(422, Texto::PlanilhaEscolha);
        responde(lePlanilhaEnviada(arquivo, *oferta, m_configuracao.segredoPlanilha, idioma));
    });
}

} // namespace web
