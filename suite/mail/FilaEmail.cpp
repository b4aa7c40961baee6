/*
 * Runs the mail queue's operations as SQL on one libpq connection that each FilaEmail object
 * opens, holds and closes. Statements with results or parameters go through one helper that turns
 * a failed one into ErroBanco, and no transaction block is opened, so each statement commits by
 * itself. A notification is first claimed, which also creates its orben.notificacao_envio row;
 * then its claim is renewed, its message loaded and one outcome recorded. The outcome methods only
 * update that row, so they count on the claim having made it. The remaining queries tell the
 * caller how long to sleep and whether work is left.
 */
#include "FilaEmail.h"

#include <algorithm>
#include <libpq-fe.h>
#include <memory>

namespace mail {
namespace {

using Resultado = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Parameters travel as text with no declared types, so the server infers them; that is why the
// statements cast numbers with CAST($1 AS bigint) and the like. `formato` applies to the whole
// result: 0 gives text columns, 1 binary ones.
Resultado executa(PGconn *c, const char *sql, const std::vector<std::string> &params, int formato = 0)
{
    // Holds borrowed pointers into `params`, which must stay unchanged until PQexecParams returns.
    std::vector<const char *> valores;
    for (const std::string &p : params)
        valores.push_back(p.c_str());
    Resultado r(PQexecParams(c, sql, int(valores.size()), nullptr, valores.data(), nullptr, nullptr, formato), &PQclear);
    // A null result, as when libpq runs out of memory, reads as a fatal error here, so it also
    // ends in the throw, with the message taken from the connection instead.
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw ErroBanco(r ? PQresultErrorMessage(r.get()) : PQerrorMessage(c));
    return r;
}

// Takes the length from libpq instead of stopping at a zero byte, so binary values come through
// whole. An SQL NULL comes back as an empty string; a caller that must tell the two apart asks
// PQgetisnull first.
std::string valor(const Resultado &r, int linha, int coluna)
{
    return std::string(PQgetvalue(r.get(), linha, coluna), size_t(PQgetlength(r.get(), linha, coluna)));
}

} // namespace

FilaEmail::FilaEmail(const std::string &conninfo)
{
    m_conn = PQconnectdb(conninfo.c_str());
    if (PQstatus(m_conn) != CONNECTION_OK) {
        // Copied before PQfinish, which frees the buffer the message lives in. The connection is
        // closed here because the destructor does not run when a constructor throws.
        const std::string erro = PQerrorMessage(m_conn);
        PQfinish(m_conn);
        m_conn = nullptr;
        throw ErroBanco("cannot connect to the database: " + erro);
    }
    PQsetClientEncoding(m_conn, "UTF8");
    // Listening starts before the caller first looks at the queue, so a notification committed
    // between that look and the wait still wakes it.
    executa(m_conn, "LISTEN orben_notificacao", {});
}

FilaEmail::~FilaEmail() { PQfinish(m_conn); }

// The descriptor belongs to libpq: callers may poll it but must not close it.
int FilaEmail::socket() const { return PQsocket(m_conn); }

bool FilaEmail::consomeAvisos()
{
    // PQnotifies only hands out notices already read from the socket, so the input has to be
    // consumed first. This does not block when nothing has arrived.
    if (!PQconsumeInput(m_conn))
        throw ErroBanco(std::string("the database connection failed: ") + PQerrorMessage(m_conn));
    bool veio = false;
    // Drains every notice, so a burst of them counts as one wake-up. Each is allocated by libpq
    // and has to be freed.
    while (PGnotify *n = PQnotifies(m_conn)) {
        veio = true;
        PQfreemem(n);
    }
    return veio;
}

std::vector<long long> FilaEmail::reserva(int lote, const std::string &servico, int segundos)
{
    // One statement, so one short transaction. The lock on the queue row (skipping rows
    // another service is claiming this moment) and the condition on the reservation row
    // itself, checked again on its newest version at the conflict, keep two services
    // from claiming the same notification even when one reads an older snapshot.
    static const char *sql =
        "WITH livres AS (\n"
        "  SELECT n.id_notificacao\n"
        "    FROM orben.notificacao n\n"
        "    LEFT JOIN orben.notificacao_envio e ON e.id_notificacao = n.id_notificacao\n"
        "   WHERE n.enviado = 0 AND e.entrega_incerta IS NULL\n"
        "     AND (e.proxima_tentativa IS NULL OR e.proxima_tentativa <= clock_timestamp())\n"
        "     AND (e.reservado_ate IS NULL OR e.reservado_ate <= clock_timestamp())\n"
        "   ORDER BY n.id_notificacao\n"
        "   LIMIT CAST($1 AS integer)\n"
        "   FOR UPDATE OF n SKIP LOCKED)\n"
        "INSERT INTO orben.notificacao_envio AS e (id_notificacao, reservado_por, reservado_ate)\n"
        "SELECT id_notificacao, $2, clock_timestamp() + CAST($3 AS integer) * interval '1 second' FROM livres\n"
        "ON CONFLICT (id_notificacao) DO UPDATE\n"
        "   SET reservado_por = excluded.reservado_por, reservado_ate = excluded.reservado_ate\n"
        " WHERE e.entrega_incerta IS NULL\n"
        "   AND (e.proxima_tentativa IS NULL OR e.proxima_tentativa <= clock_timestamp())\n"
        "   AND (e.reservado_ate IS NULL OR e.reservado_ate <= clock_timestamp())\n"
        "RETURNING e.id_notificacao";
    // The first claim of a notification inserts its row; later ones take the conflict branch. The
    // lock names only `n` because PostgreSQL refuses FOR UPDATE on the nullable side of an outer
    // join. Fewer than `lote` rows, or none, may come back.
    const Resultado r = executa(m_conn, sql, {std::to_string(lote), servico, std::to_string(segundos)});
    std::vector<long long> ids;
    for (int i = 0; i < PQntuples(r.get()); ++i)
        ids.push_back(std::stoll(valor(r, i, 0)));
    // RETURNING promises no order, so the queue order is restored here.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void FilaEmail::liberaReservas(const std::string &servico)
{
    // Only the claim is cleared; attempts and the retry time stay, so a notification that was due
    // can be claimed again at once.
    executa(m_conn,
            "UPDATE orben.notificacao_envio SET reservado_por = NULL, reservado_ate = NULL\n"
            " WHERE reservado_por = $1",
            {servico});
}

std::optional<Mensagem> FilaEmail::carrega(long long id)
{
    const std::string chave = std::to_string(id);
    const Resultado r = executa(m_conn,
                                "SELECT remetente, destinatario, assunto, mensagem FROM orben.notificacao"
                                " WHERE id_notificacao = CAST($1 AS bigint)",
                                {chave});
    // Checked before the attachments are read; the caller skips a message that is gone.
    if (PQntuples(r.get()) != 1)
        return std::nullopt;
    Mensagem m;
    m.id = id;
    m.remetente = valor(r, 0, 0);
    m.destinatario = valor(r, 0, 1);
    m.assunto = valor(r, 0, 2);
    m.corpo = valor(r, 0, 3);
    // Binary results: the file's bytes as they are, without the text form's doubling.
    const Resultado a = executa(m_conn,
                                "SELECT nome_arquivo, anexo FROM orben.notificacao_anexo"
                                " WHERE id_notificacao = CAST($1 AS bigint) ORDER BY id_notificacao_anexo",
                                {chave}, 1);
    for (int i = 0; i < PQntuples(a.get()); ++i)
        m.anexos.push_back({valor(a, i, 0), valor(a, i, 1)});
    return m;
}

// Each outcome is recorded the moment it is known, one statement for the queue row and
// the service's row together: a message accepted by the server and not yet marked is the
// one way to send it twice, so that window stays as short as it can.
bool FilaEmail::renovaReserva(long long id, const std::string &servico, int segundos)
{
    // Test and extension are one statement, so no other service can take the claim between them. A
    // lapsed claim is not revived, even if nobody else took it. The new end counts from now and is
    // not added to the old one: a claim with 500 seconds left, renewed for 300, ends in 300.
    const Resultado r = executa(m_conn,
                                "UPDATE orben.notificacao_envio\n"
                                "   SET reservado_ate = clock_timestamp() + CAST($3 AS integer) * interval '1 second'\n"
                                " WHERE id_notificacao = CAST($1 AS bigint) AND reservado_por = $2\n"
                                "   AND reservado_ate > clock_timestamp()\n"
                                "RETURNING 1",
                                {std::to_string(id), servico, std::to_string(segundos)});
    return PQntuples(r.get()) == 1;
}

void FilaEmail::marcaEnviada(long long id, const std::string &recusados)
{
    // PostgreSQL runs the UPDATE inside WITH although nothing reads `n`, and both updates commit
    // or fail together. The condition enviado = 0 keeps a queue row that was already settled from
    // being overwritten. An empty `recusados` is stored as NULL.
    executa(m_conn,
            "WITH n AS (UPDATE orben.notificacao SET enviado = 1, data_envio = orben.sysdate(), erro_envio = NULL\n"
            "            WHERE id_notificacao = CAST($1 AS bigint) AND enviado = 0 RETURNING id_notificacao)\n"
            "UPDATE orben.notificacao_envio\n"
            "   SET tentativas = tentativas + 1, ultimo_erro = NULL, recusados = left(NULLIF($2, ''), 4000),\n"
            "       primeira_tentativa = COALESCE(primeira_tentativa, clock_timestamp()),\n"
            "       ultima_tentativa = clock_timestamp(), data_envio = clock_timestamp(),\n"
            "       proxima_tentativa = 'infinity', reservado_por = NULL, reservado_ate = NULL\n"
            " WHERE id_notificacao = CAST($1 AS bigint)",
            {std::to_string(id), recusados});
}

void FilaEmail::marcaFalhaTemporaria(long long id, const std::string &erro, int espera, int esperaMaxima)
{
    // Expressions in SET see the old row, so `tentativas` in the power is the count before this
    // attempt. With espera 60 and esperaMaxima 3600 the waits are 60, 120, 240 and so on; the
    // seventh would be 3840 and is cut to 3600. Capping the exponent at 30 keeps the power from
    // overflowing after very many failures.
    executa(m_conn,
            "UPDATE orben.notificacao_envio\n"
            "   SET tentativas = tentativas + 1, ultimo_erro = left($2, 4000),\n"
            "       primeira_tentativa = COALESCE(primeira_tentativa, clock_timestamp()),\n"
            "       ultima_tentativa = clock_timestamp(),\n"
            "       proxima_tentativa = clock_timestamp()\n"
            "         + least(CAST($3 AS integer) * power(2, least(tentativas, 30)), CAST($4 AS integer))\n"
            "           * interval '1 second',\n"
            "       reservado_por = NULL, reservado_ate = NULL\n"
            " WHERE id_notificacao = CAST($1 AS bigint)",
            {std::to_string(id), erro, std::to_string(espera), std::to_string(esperaMaxima)});
}

void FilaEmail::marcaFalhaPermanente(long long id, const std::string &erro)
{
    // With enviado at 2 the row no longer matches the enviado = 0 that the queue's queries ask
    // for. The reason is kept in both tables, cut to 4000 characters.
    executa(m_conn,
            "WITH n AS (UPDATE orben.notificacao SET enviado = 2, erro_envio = left($2, 4000)\n"
            "            WHERE id_notificacao = CAST($1 AS bigint) AND enviado = 0 RETURNING id_notificacao)\n"
            "UPDATE orben.notificacao_envio\n"
            "   SET tentativas = tentativas + 1, ultimo_erro = left($2, 4000),\n"
            "       primeira_tentativa = COALESCE(primeira_tentativa, clock_timestamp()),\n"
            "       ultima_tentativa = clock_timestamp(),\n"
            "       proxima_tentativa = 'infinity', reservado_por = NULL, reservado_ate = NULL\n"
            " WHERE id_notificacao = CAST($1 AS bigint)",
            {std::to_string(id), erro});
}

void FilaEmail::marcaEntregaIncerta(long long id, const std::string &erro)
{
    // The queue row keeps enviado = 0, as it is neither sent nor given up. What holds it back is
    // entrega_incerta together with the infinite retry time, so both must be cleared before it can
    // be claimed again.
    executa(m_conn,
            "UPDATE orben.notificacao_envio\n"
            "   SET tentativas = tentativas + 1, ultimo_erro = left($2, 4000),\n"
            "       primeira_tentativa = COALESCE(primeira_tentativa, clock_timestamp()),\n"
            "       ultima_tentativa = clock_timestamp(), entrega_incerta = clock_timestamp(),\n"
            "       proxima_tentativa = 'infinity', reservado_por = NULL, reservado_ate = NULL\n"
            " WHERE id_notificacao = CAST($1 AS bigint)",
            {std::to_string(id), erro});
}

int FilaEmail::enfileiraLembretes()
{
    const Resultado r = executa(m_conn, "SELECT pkg_cotacao_compra.envia_lembretes()", {});
    return std::stoi(valor(r, 0, 0));
}

std::optional<double> FilaEmail::segundosAteProxima()
{
    // Rows set to 'infinity' have no retry to wait for and are left out. A retry already due gives
    // a negative number, so the caller applies its own lower bound.
    const Resultado r = executa(m_conn,
                                "SELECT EXTRACT(EPOCH FROM min(e.proxima_tentativa) - clock_timestamp())\n"
                                "  FROM orben.notificacao_envio e\n"
                                "  JOIN orben.notificacao n ON n.id_notificacao = e.id_notificacao\n"
                                " WHERE n.enviado = 0 AND e.proxima_tentativa <> 'infinity'",
                                {});
    // min() over no rows still returns one row, holding NULL; converting its empty text to a
    // number would throw.
    if (PQgetisnull(r.get(), 0, 0))
        return std::nullopt;
    return std::stod(valor(r, 0, 0));
}

bool FilaEmail::haPendentes()
{
    // A row that waits for an operator's decision is not waiting to be sent.
    const Resultado r = executa(m_conn,
                                "SELECT EXISTS (SELECT 1 FROM orben.notificacao n\n"
                                "                 LEFT JOIN orben.notificacao_envio e ON e.id_notificacao = n.id_notificacao\n"
                                "                WHERE n.enviado = 0 AND e.entrega_incerta IS NULL)",
                                {});
    // A boolean in text format arrives as "t" or "f". Notifications waiting for a retry or claimed
    // by another service count as pending too, so a run until the queue is empty waits for them.
    return valor(r, 0, 0) == "t";
}

std::vector<Mensagem> FilaEmail::pendentesDepoisDe(long long depoisDe, int limite)
{
    // Pages by identifier: the caller passes the last one it handled and gets the next `limite`
    // rows above it. The body is not read, so `corpo` stays empty in these messages.
    const Resultado r = executa(m_conn,
                                "SELECT n.id_notificacao, n.remetente, n.destinatario, n.assunto,\n"
                                "       (SELECT count(*) FROM orben.notificacao_anexo a\n"
                                "         WHERE a.id_notificacao = n.id_notificacao)\n"
                                "  FROM orben.notificacao n\n"
                                " WHERE n.enviado = 0 AND n.id_notificacao > CAST($1 AS bigint)\n"
                                " ORDER BY n.id_notificacao LIMIT CAST($2 AS integer)",
                                {std::to_string(depoisDe), std::to_string(limite)});
    std::vector<Mensagem> lista;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        Mensagem m;
        m.id = std::stoll(valor(r, i, 0));
        m.remetente = valor(r, i, 1);
        m.destinatario = valor(r, i, 2);
        m.assunto = valor(r, i, 3);
        // only the count of attachments is shown in this mode
        m.anexos.resize(size_t(std::stoi(valor(r, i, 4))));
        lista.push_back(std::move(m));
    }
    return lista;
}

} // namespace mail
