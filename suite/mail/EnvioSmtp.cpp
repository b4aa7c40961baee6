#include "EnvioSmtp.h"

#include "ConversaSmtp.h"

#include <QByteArray>
#include <curl/curl.h>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace mail {
namespace {

std::string apara(const std::string &s)
{
    const auto i = s.find_first_not_of(" \t\r\n");
    if (i == std::string::npos)
        return {};
    return s.substr(i, s.find_last_not_of(" \t\r\n") - i + 1);
}

// Plain ASCII addresses without anything that could end an SMTP command or a header
// (line breaks, angle brackets, separators): what the queue holds is typed by people.
bool enderecoValido(const std::string &e)
{
    if (e.size() < 3 || e.size() > 254)
        return false;
    const auto arroba = e.find('@');
    if (arroba == std::string::npos || arroba == 0 || arroba + 1 == e.size() || e.find('@', arroba + 1) != std::string::npos)
        return false;
    for (unsigned char c : e)
        if (c <= 0x20 || c >= 0x7f || std::string_view("<>()[],;:\"\\").find(char(c)) != std::string_view::npos)
            return false;
    return true;
}

bool asciiSimples(const std::string &s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c >= 0x7f)
            return false;
    return s.find("=?") == std::string::npos;
}

// Line breaks as mail wants them (CRLF), whatever the text was typed with.
std::string linhasCrlf(const std::string &s)
{
    std::string r;
    r.reserve(s.size() + s.size() / 40);
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            r += "\r\n";
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else if (s[i] == '\n') {
            r += "\r\n";
        } else {
            r += s[i];
        }
    }
    return r;
}

// A file name for the attachment's header: control characters would break it.
std::string nomeArquivo(const std::string &nome)
{
    std::string r;
    for (unsigned char c : nome)
        r += (c < 0x20 || c == 0x7f) ? '_' : char(c);
    return r.empty() ? std::string("anexo") : r;
}

std::string tipoArquivo(const std::string &nome)
{
    const auto ponto = nome.rfind('.');
    std::string ext = ponto == std::string::npos ? std::string() : nome.substr(ponto + 1);
    for (char &c : ext)
        c = char(std::tolower((unsigned char)c));
    if (ext == "pdf")
        return "application/pdf";
    if (ext == "xls")
        return "application/vnd.ms-excel";
    if (ext == "xlsx")
        return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    if (ext == "txt")
        return "text/plain";
    return "application/octet-stream";
}

std::string dataRfc5322()
{
    char buf[64];
    const std::time_t t = std::time(nullptr);
    std::tm tm {};
    gmtime_r(&t, &tm);
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S +0000", &tm);
    return buf;
}

struct Lista {
    curl_slist *p = nullptr;
    ~Lista() { curl_slist_free_all(p); }
    void add(const std::string &s)
    {
        curl_slist *n = curl_slist_append(p, s.c_str());
        if (!n)
            throw std::bad_alloc();
        p = n;
    }
};

struct Mime {
    curl_mime *p = nullptr;
    ~Mime() { curl_mime_free(p); }
};

} // namespace

std::vector<std::string> enderecos(const std::string &lista)
{
    std::vector<std::string> r;
    size_t inicio = 0;
    while (inicio <= lista.size()) {
        const auto fim = lista.find(';', inicio);
        const std::string e = apara(lista.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
        if (!e.empty()) {
            if (!enderecoValido(e))
                throw std::invalid_argument("invalid address \"" + e + "\"");
            r.push_back(e);
        }
        if (fim == std::string::npos)
            break;
        inicio = fim + 1;
    }
    return r;
}

std::string cabecalhoCodificado(const std::string &texto)
{
    std::string limpo;
    for (unsigned char c : texto)
        limpo += (c == '\r' || c == '\n' || c == '\t') ? ' ' : char(c);
    if (asciiSimples(limpo))
        return limpo;
    // Encoded words of at most 45 bytes of text each (60 in base64), cut between
    // characters, one per folded line.
    std::string r;
    size_t i = 0;
    while (i < limpo.size()) {
        size_t fim = std::min(limpo.size(), i + 45);
        while (fim < limpo.size() && (static_cast<unsigned char>(limpo[fim]) & 0xC0) == 0x80)
            --fim;
        const QByteArray pedaco = QByteArray::fromRawData(limpo.data() + i, qsizetype(fim - i)).toBase64();
        if (!r.empty())
            r += "\r\n ";
        r += "=?UTF-8?B?" + pedaco.toStdString() + "?=";
        i = fim;
    }
    return r;
}

std::string quotedPrintable(const std::string &texto)
{
    std::string r;
    r.reserve(texto.size() + texto.size() / 8);
    size_t coluna = 0;
    auto poe = [&](const char *pedaco, size_t n) {
        if (coluna + n > 75) { // a soft break: "=" ends the line at 76 characters at most
            r += "=\r\n";
            coluna = 0;
        }
        r.append(pedaco, n);
        coluna += n;
    };
    for (size_t i = 0; i < texto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            r += "\r\n";
            coluna = 0;
            ++i;
            continue;
        }
        const bool fimDeLinha = i + 1 == texto.size() || texto[i + 1] == '\r';
        if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !fimDeLinha)) {
            const char ch = char(c);
            poe(&ch, 1);
        } else {
            char codigo[4];
            std::snprintf(codigo, sizeof codigo, "=%02X", c);
            poe(codigo, 3);
        }
    }
    return r;
}

EnvioSmtp::EnvioSmtp(const ConfiguracaoEmail &config) : m_config(config)
{
    static const bool iniciado = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!iniciado || !(m_curl = curl_easy_init()))
        throw std::runtime_error("libcurl could not be started");
}

EnvioSmtp::~EnvioSmtp() { curl_easy_cleanup(m_curl); }

Resultado EnvioSmtp::envia(const Mensagem &m)
{
    std::vector<std::string> para;
    std::vector<std::string> de;
    try {
        para = enderecos(m.destinatario);
        de = enderecos(m.remetente);
    } catch (const std::invalid_argument &e) {
        return {Desfecho::Permanente, e.what()};
    }
    if (para.empty())
        return {Desfecho::Permanente, "no recipient address"};
    if (de.size() != 1)
        return {Desfecho::Permanente, "the sender must be one address"};

    CURL *c = m_curl;
    curl_easy_reset(c); // the connection cache survives a reset
    Lista rcpt, cab;
    for (const std::string &e : para)
        rcpt.add("<" + e + ">");
    std::string to;
    for (const std::string &e : para)
        to += (to.empty() ? "" : ", ") + e;
    const std::string dominio = de[0].substr(de[0].find('@') + 1);
    cab.add("From: " + de[0]);
    cab.add("To: " + to);
    cab.add("Subject: " + cabecalhoCodificado(m.assunto));
    cab.add("Date: " + dataRfc5322());
    cab.add("Message-ID: <notificacao." + std::to_string(m.id) + "." + std::to_string(std::time(nullptr)) + "@"
            + dominio + ">");

    Mime mime;
    mime.p = curl_mime_init(c);
    // The text is encoded here rather than by libcurl, whose encoder cannot tell the
    // encoded size in advance: with every size known, the progress of the upload shows
    // when the whole message has been written (see ConversaSmtp).
    const std::string corpo = quotedPrintable(linhasCrlf(m.corpo));
    curl_mimepart *texto = curl_mime_addpart(mime.p);
    curl_mime_data(texto, corpo.data(), corpo.size());
    curl_mime_type(texto, "text/plain; charset=UTF-8");
    curl_slist *codificacao = curl_slist_append(nullptr, "Content-Transfer-Encoding: quoted-printable");
    if (!codificacao)
        throw std::bad_alloc();
    curl_mime_headers(texto, codificacao, 1);
    for (const Anexo &a : m.anexos) {
        curl_mimepart *p = curl_mime_addpart(mime.p);
        curl_mime_data(p, a.bytes.data(), a.bytes.size());
        const std::string nome = nomeArquivo(a.nome);
        curl_mime_filename(p, asciiSimples(nome) ? nome.c_str() : cabecalhoCodificado(nome).c_str());
        curl_mime_type(p, tipoArquivo(nome).c_str());
        curl_mime_encoder(p, "base64");
    }

    const std::string url = m_config.url();
    const std::string from = "<" + de[0] + ">";
    char erro[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.p);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cab.p);
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.p);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(std::min(30, m_config.tempoLimite)));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A refused recipient does not stop the message for the others.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    ConversaSmtp conversa {std::chrono::seconds(m_config.tempoLimite)};
    conversa.acompanha(c);
    if (m_config.tls == ModoTls::StartTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!m_config.usuario.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, m_config.usuario.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, m_config.senha.revela().c_str());
    }

    const CURLcode rc = curl_easy_perform(c);
    long codigo = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &codigo);
    if (rc == CURLE_OK)
        return {Desfecho::Aceita, {}, conversa.recusados()};

    std::string texto_erro = erro[0] ? erro : curl_easy_strerror(rc);
    if (rc == CURLE_ABORTED_BY_CALLBACK)
        texto_erro = conversa.esgotouEsperaDoFim()
                         ? "no reply to the end of the message within " + std::to_string(EsperaFimDosDados.count()) + " s"
                         : "the message took longer than " + std::to_string(m_config.tempoLimite) + " s";
    if (codigo)
        texto_erro += " (SMTP " + std::to_string(codigo) + ")";
    // libcurl has no reason to quote the password; the service never lets it through
    // should it ever do so.
    const std::string &senha = m_config.senha.revela();
    if (!senha.empty())
        for (size_t p; (p = texto_erro.find(senha)) != std::string::npos;)
            texto_erro.replace(p, senha.size(), "********");
    // A refused login is the settings' fault, not the message's: it waits for them to
    // be mended. Every other 5xx refuses this message for good; anything else (4xx, no
    // connection, a timeout, TLS trouble) is tried again later.
    if (conversa.semRespostaAoFim()) {
        // The server has the whole message and said nothing: it may have delivered it.
        return {Desfecho::Incerta, texto_erro};
    }
    const bool permanente = codigo >= 500 && codigo < 600 && rc != CURLE_LOGIN_DENIED;
    return {permanente ? Desfecho::Permanente : Desfecho::Temporaria, texto_erro};
}

} // namespace mail
