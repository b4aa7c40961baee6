#include "ServicoEmail.h"

#include "EnvioSmtp.h"
#include "FilaEmail.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <unistd.h>

namespace mail {

void registra(const std::string &texto)
{
    std::fprintf(stderr, "suite-mail: %s\n", texto.c_str());
    std::fflush(stderr);
}

ServicoEmail::ServicoEmail(ConfiguracaoEmail config, int sinal, std::atomic<bool> &parar)
    : m_config(std::move(config)), m_sinal(sinal), m_parar(parar)
{
    char host[256] = {0};
    gethostname(host, sizeof host - 1);
    m_nome = std::string(host) + ":" + std::to_string(getpid());
}

bool ServicoEmail::espera(int socketBanco, double segundos)
{
    pollfd fds[2] = {{socketBanco, POLLIN, 0}, {m_sinal, POLLIN, 0}};
    const int ms = int(std::clamp(segundos, 0.0, 86400.0) * 1000);
    ::poll(fds, m_sinal >= 0 ? 2 : 1, ms);
    return !m_parar;
}

int ServicoEmail::executa(bool ateEsvaziar)
{
    if (m_config.soRegistra())
        registra("no SMTP server is set (ORBEN_SMTP_SERVIDOR): only logging what would be sent");
    else
        registra("sending through " + m_config.url() + (m_config.usuario.empty() ? "" : " as " + m_config.usuario));
    while (!m_parar) {
        try {
            trabalha(ateEsvaziar);
            return 0;
        } catch (const ErroBanco &e) {
            registra(std::string("database: ") + e.what());
            if (ateEsvaziar)
                return 1;
            // The server may be restarting: try again in a while.
            espera(-1, 10);
        }
    }
    return 0;
}

void ServicoEmail::trabalha(bool ateEsvaziar)
{
    FilaEmail fila(m_config.conexao);
    std::unique_ptr<EnvioSmtp> smtp;
    if (!m_config.soRegistra())
        smtp = std::make_unique<EnvioSmtp>(m_config);
    // Long enough for the whole batch, each message within its time limit.
    const int reserva = m_config.lote * (m_config.tempoLimite + 10) + 60;

    while (!m_parar) {
        fila.consomeAvisos();
        bool fezAlgo = false;
        if (!smtp) {
            for (const Mensagem &m : fila.pendentesDepoisDe(m_ultimoRegistrado, 1000)) {
                registra("would send notification " + std::to_string(m.id) + " from " + m.remetente + " to "
                         + m.destinatario + ", subject \"" + m.assunto + "\", " + std::to_string(m.anexos.size())
                         + " attachment(s)");
                m_ultimoRegistrado = m.id;
                fezAlgo = true;
            }
        } else {
            const std::vector<long long> ids = fila.reserva(m_config.lote, m_nome, reserva);
            for (long long id : ids) {
                if (m_parar)
                    break;
                fezAlgo = true;
                const std::optional<Mensagem> lida = fila.carrega(id);
                if (!lida)
                    continue; // deleted since it was claimed: nothing to send
                const Mensagem &m = *lida;
                const Resultado r = smtp->envia(m);
                const std::string qual = "notification " + std::to_string(id);
                switch (r.desfecho) {
                case Desfecho::Aceita:
                    fila.marcaEnviada(id);
                    registra(qual + " sent to " + m.destinatario);
                    break;
                case Desfecho::Temporaria:
                    fila.marcaFalhaTemporaria(id, r.erro, m_config.espera, m_config.esperaMaxima);
                    registra(qual + " not sent, will be tried again: " + r.erro);
                    break;
                case Desfecho::Permanente:
                    fila.marcaFalhaPermanente(id, r.erro);
                    registra(qual + " refused, given up: " + r.erro);
                    break;
                }
            }
            if (m_parar)
                fila.liberaReservas(m_nome);
        }
        if (fezAlgo)
            continue;
        if (ateEsvaziar && (!smtp || !fila.haPendentes()))
            return;
        double segundos = m_config.intervalo;
        if (smtp)
            if (const auto proxima = fila.segundosAteProxima())
                segundos = std::min(segundos, std::max(0.05, *proxima));
        if (ateEsvaziar)
            segundos = std::min(segundos, 1.0); // another service's lapsed claims, at the latest
        espera(fila.socket(), segundos);
    }
    if (smtp)
        fila.liberaReservas(m_nome);
}

} // namespace mail
