#include "ServicoEmail.h"

#include "ConversaSmtp.h"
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

void ServicoEmail::registraDesfecho(FilaEmail &fila, long long id, const std::string &destinatario, const Resultado &r)
{
    const std::string qual = "notification " + std::to_string(id);
    std::string recusados;
    for (const std::string &e : r.recusados)
        recusados += (recusados.empty() ? "" : "; ") + e;
    switch (r.desfecho) {
    case Desfecho::Aceita:
        fila.marcaEnviada(id, recusados);
        registra(qual + " sent to " + destinatario + (recusados.empty() ? "" : "; refused by the server: " + recusados));
        break;
    case Desfecho::Temporaria:
        fila.marcaFalhaTemporaria(id, r.erro, m_config.espera, m_config.esperaMaxima);
        registra(qual + " not sent, will be tried again: " + r.erro);
        break;
    case Desfecho::Permanente:
        fila.marcaFalhaPermanente(id, r.erro);
        registra(qual + " refused, given up: " + r.erro);
        break;
    case Desfecho::Incerta:
        fila.marcaEntregaIncerta(id, r.erro);
        registra(qual + " may have been delivered (" + r.erro
                 + "); it is not sent again until an operator decides (orben.notificacao_envio.entrega_incerta)");
        break;
    }
}

std::optional<double> ServicoEmail::lembretes(FilaEmail &fila)
{
    if (m_config.intervaloLembretes <= 0)
        return std::nullopt;
    const auto agora = std::chrono::steady_clock::now();
    if (agora >= m_proximosLembretes) {
        m_proximosLembretes = agora + std::chrono::seconds(m_config.intervaloLembretes);
        // A database without the routine (not upgraded yet) or refusing it must not stop
        // the mail: the failure is logged and tried again at the next interval.
        try {
            if (const int n = fila.enfileiraLembretes())
                registra(std::to_string(n) + " quotation reminder(s) queued");
        } catch (const ErroBanco &e) {
            registra(std::string("quotation reminders not queued: ") + e.what());
        }
    }
    return std::chrono::duration<double>(m_proximosLembretes - std::chrono::steady_clock::now()).count();
}

void ServicoEmail::trabalha(bool ateEsvaziar)
{
    FilaEmail fila(m_config.conexao);
    std::unique_ptr<EnvioSmtp> smtp;
    if (!m_config.soRegistra())
        smtp = std::make_unique<EnvioSmtp>(m_config);
    // Long enough for the whole batch, each message within its time limit; each
    // message's own claim is extended before it is sent, for the longest wait of its
    // end of data.
    const int reserva = m_config.lote * (m_config.tempoLimite + 10) + 60;
    const int reservaDeUma = m_config.tempoLimite + int(EsperaFimDosDados.count()) + 60;
    if (smtp) {
        // Back after losing the database: first what the server said about the message
        // that was being sent, then the rest of the batch is given back to the queue.
        if (m_pendente) {
            registraDesfecho(fila, m_pendente->id, m_pendente->destinatario, m_pendente->resultado);
            m_pendente.reset();
        }
        fila.liberaReservas(m_nome);
    }

    while (!m_parar) {
        fila.consomeAvisos();
        // Only a service that sends queues reminders: one that only logs changes nothing.
        const std::optional<double> ateLembretes = smtp ? lembretes(fila) : std::nullopt;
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
                if (!fila.renovaReserva(id, m_nome, reservaDeUma))
                    continue; // the claim lapsed during a long send and another service has it
                const std::optional<Mensagem> lida = fila.carrega(id);
                if (!lida)
                    continue; // deleted since it was claimed: nothing to send
                const Mensagem &m = *lida;
                m_pendente = DesfechoPendente {id, m.destinatario, smtp->envia(m)};
                registraDesfecho(fila, id, m.destinatario, m_pendente->resultado);
                m_pendente.reset();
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
        if (ateLembretes)
            segundos = std::min(segundos, std::max(0.05, *ateLembretes));
        if (ateEsvaziar)
            segundos = std::min(segundos, 1.0); // another service's lapsed claims, at the latest
        espera(fila.socket(), segundos);
    }
    if (smtp)
        fila.liberaReservas(m_nome);
}

} // namespace mail
