// The mail service's loop: queues the quotation reminders on their timer, sends what is
// due, then sleeps until the queue's notice, the next retry, the next reminders or the
// slow poll, whichever comes first (never a busy wait). A lost
// database connection is made again after a pause; then the outcome of a message that
// could not be recorded is recorded first, and the rest of the claimed batch is given
// back at once instead of waiting for its claim to lapse.
#pragma once

#include "ConfiguracaoEmail.h"
#include "EnvioSmtp.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace mail {

class ServicoEmail {
public:
    // `sinal`: a descriptor that becomes readable when the service must stop (-1: none).
    ServicoEmail(ConfiguracaoEmail config, int sinal, std::atomic<bool> &parar);

    // Runs until asked to stop; with ateEsvaziar, also stops once nothing is waiting to
    // be sent. Returns the process's exit code.
    int executa(bool ateEsvaziar);

private:
    void trabalha(bool ateEsvaziar);
    // Records a message's outcome in the queue and the log.
    void registraDesfecho(class FilaEmail &fila, long long id, const std::string &destinatario, const Resultado &r);
    // Runs the quotation reminders when their interval has passed (and at the start);
    // the seconds until the next run, or none when the service runs none.
    std::optional<double> lembretes(class FilaEmail &fila);
    // Waits up to `segundos`; false when asked to stop.
    bool espera(int socketBanco, double segundos);

    ConfiguracaoEmail m_config;
    int m_sinal;
    std::atomic<bool> &m_parar;
    std::string m_nome;
    long long m_ultimoRegistrado = 0;
    std::chrono::steady_clock::time_point m_proximosLembretes {};
    // An outcome the server gave whose recording the database did not confirm.
    struct DesfechoPendente {
        long long id;
        std::string destinatario;
        Resultado resultado;
    };
    std::optional<DesfechoPendente> m_pendente;
};

// One line on stderr, prefixed with the program's name.
void registra(const std::string &texto);

} // namespace mail
