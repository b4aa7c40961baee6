// The notification queue as the mail service works it, over a libpq connection of its
// own: waiting for the notice of new notifications, claiming rows so that services
// running side by side never take the same one, reading a message with its
// attachments, and recording each attempt's outcome.
#pragma once

#include "Mensagem.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

typedef struct pg_conn PGconn;

namespace mail {

struct ErroBanco : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FilaEmail {
public:
    // Connects and listens for the queue's notice. Throws ErroBanco.
    explicit FilaEmail(const std::string &conninfo);
    ~FilaEmail();
    FilaEmail(const FilaEmail &) = delete;
    FilaEmail &operator=(const FilaEmail &) = delete;

    int socket() const;
    // Reads what the server sent; whether a notice of new notifications came.
    bool consomeAvisos();

    // Claims up to `lote` notifications that are due, for `segundos`, under the name
    // `servico`; returns their identifiers in queue order.
    std::vector<long long> reserva(int lote, const std::string &servico, int segundos);
    // Gives back what this service claimed and did not finish (at a stop).
    void liberaReservas(const std::string &servico);

    // The message with its attachments; none when the row was deleted meanwhile.
    std::optional<Mensagem> carrega(long long id);

    // Whether this service still holds its claim on the notification, extended by
    // `segundos` (it may have lapsed during a long send, and another service taken it).
    bool renovaReserva(long long id, const std::string &servico, int segundos);

    // Sent; `recusados` are the recipients the server refused meanwhile ("" for none).
    void marcaEnviada(long long id, const std::string &recusados = {});
    // A temporary failure: the next attempt waits espera * 2^(attempts so far), at most
    // esperaMaxima seconds.
    void marcaFalhaTemporaria(long long id, const std::string &erro, int espera, int esperaMaxima);
    // A permanent failure: the row is given up (enviado 2) with the reason.
    void marcaFalhaPermanente(long long id, const std::string &erro);
    // No reply to the end of the message: it may have been delivered. The row is kept
    // out of the sending (entrega_incerta) until an operator decides: sends it again by
    // clearing entrega_incerta and proxima_tentativa, or marks it sent.
    void marcaEntregaIncerta(long long id, const std::string &erro);

    // Queues the quotation reminders that are due (pkg_cotacao_compra.envia_lembretes);
    // returns how many. Another service running them at the same moment makes this one
    // queue none.
    int enfileiraLembretes();

    // Seconds until the earliest waiting retry (none: nothing is waiting for one).
    std::optional<double> segundosAteProxima();
    // Whether any notification is still to be sent.
    bool haPendentes();
    // Pending notifications with identifiers above `depoisDe`, without claiming them
    // (for the mode that only logs).
    std::vector<Mensagem> pendentesDepoisDe(long long depoisDe, int limite);

private:
    PGconn *m_conn = nullptr;
};

} // namespace mail
