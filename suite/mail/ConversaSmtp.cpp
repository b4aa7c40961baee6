// Following one message's SMTP conversation; see ConversaSmtp.h.
#include "ConversaSmtp.h"

#include <curl/curl.h>

namespace mail {

void ConversaSmtp::acompanha(CURL *c)
{
    // The debug callback sees the commands and replies only in verbose mode; nothing is
    // printed, and what it sees of a login is never kept.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &ConversaSmtp::depura);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ConversaSmtp::progresso);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    // The service's limit is kept by the progress callback, which knows the phase; each
    // reply may take as long as the longest the RFC allows.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 0L);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(EsperaFimDosDados.count()));
}

int ConversaSmtp::depura(CURL *, int tipo, char *dados, size_t tamanho, void *eu)
{
    auto *c = static_cast<ConversaSmtp *>(eu);
    if (tipo == CURLINFO_HEADER_OUT) {
        c->linhaEnviada(std::string(dados, tamanho));
    } else if (tipo == CURLINFO_HEADER_IN) {
        c->m_resto.append(dados, tamanho);
        for (size_t fim; (fim = c->m_resto.find('\n')) != std::string::npos;) {
            std::string linha = c->m_resto.substr(0, fim);
            c->m_resto.erase(0, fim + 1);
            if (!linha.empty() && linha.back() == '\r')
                linha.pop_back();
            c->linhaRecebida(linha);
        }
    }
    return 0;
}

void ConversaSmtp::linhaEnviada(const std::string &linha)
{
    static const std::string rcpt = "RCPT TO:";
    if (linha.compare(0, rcpt.size(), rcpt) != 0)
        return;
    std::string endereco = linha.substr(rcpt.size());
    while (!endereco.empty() && (endereco.back() == '\n' || endereco.back() == '\r'))
        endereco.pop_back();
    if (endereco.size() >= 2 && endereco.front() == '<' && endereco.back() == '>')
        endereco = endereco.substr(1, endereco.size() - 2);
    m_rcptPendente = endereco;
    m_aguardaRcpt = true;
}

void ConversaSmtp::linhaRecebida(const std::string &linha)
{
    // Only the last line of a reply ("250 ...", not "250-...") ends it.
    if (linha.size() < 3 || (linha.size() > 3 && linha[3] != ' '))
        return;
    const int codigo = std::atoi(linha.substr(0, 3).c_str());
    if (m_dadosEnviados) {
        if (m_respostaFim == 0)
            m_respostaFim = codigo;
        return;
    }
    if (m_aguardaRcpt) {
        m_aguardaRcpt = false;
        if (codigo >= 400)
            m_recusados.push_back(m_rcptPendente + " (" + linha + ")");
        else
            ++m_aceitos;
    }
}

int ConversaSmtp::progresso(void *eu, long long, long long, long long ulTotal, long long ulAgora)
{
    auto *c = static_cast<ConversaSmtp *>(eu);
    const auto agora = Relogio::now();
    if (!c->m_dadosEnviados && ulTotal > 0 && ulAgora >= ulTotal) {
        c->m_dadosEnviados = true;
        c->m_fimDosDados = agora;
    }
    if (!c->m_dadosEnviados)
        return agora - c->m_inicio > c->m_limite ? 1 : 0;
    if (c->m_respostaFim == 0 && agora - c->m_fimDosDados > EsperaFimDosDados) {
        c->m_esgotouFim = true;
        return 1;
    }
    return 0;
}

} // namespace mail
