// What the SMTP conversation of one message said, followed through libcurl's debug and
// progress callbacks, and the time limits it runs under:
//  - each RCPT command with its reply, so that recipients the server refuses are known by
//    address while the message still goes to the ones it accepted;
//  - the moment the last byte of the message has been written, after which the client
//    waits for the reply to the end of data as long as RFC 5321 (4.5.3.2.6) allows,
//    10 minutes, whatever the service's own limit for a message (TempoLimite) is: giving
//    up earlier on a slow server and trying again delivers the message twice;
//  - whether that reply came. A message whose end of data got no reply (a timeout or a
//    dropped connection) may have been delivered: it must not simply be sent again.
#pragma once

#include <chrono>
#include <string>
#include <vector>

typedef void CURL;

namespace mail {

constexpr std::chrono::seconds EsperaFimDosDados {600};

class ConversaSmtp {
public:
    // `limite`: how long the message may take up to the end of its data.
    explicit ConversaSmtp(std::chrono::seconds limite) : m_limite(limite) {}

    // Installs the callbacks on the handle (which keeps a pointer to this object).
    void acompanha(CURL *c);

    // "address (reply)" of each refused recipient, in the order sent.
    const std::vector<std::string> &recusados() const { return m_recusados; }
    int aceitos() const { return m_aceitos; }
    // The whole message was written and no reply to its end came.
    bool semRespostaAoFim() const { return m_dadosEnviados && m_respostaFim == 0; }
    bool esgotouEsperaDoFim() const { return m_esgotouFim; }

private:
    static int depura(CURL *, int tipo, char *dados, size_t tamanho, void *eu);
    static int progresso(void *eu, long long, long long, long long ulTotal, long long ulAgora);
    void linhaRecebida(const std::string &linha);
    void linhaEnviada(const std::string &linha);

    using Relogio = std::chrono::steady_clock;
    std::chrono::seconds m_limite;
    Relogio::time_point m_inicio = Relogio::now(), m_fimDosDados;
    bool m_dadosEnviados = false;
    bool m_esgotouFim = false;
    int m_respostaFim = 0;
    std::string m_rcptPendente; // the recipient whose reply is awaited
    bool m_aguardaRcpt = false;
    int m_aceitos = 0;
    std::vector<std::string> m_recusados;
    std::string m_resto; // a reply line not yet complete
};

} // namespace mail
