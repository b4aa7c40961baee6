/*
 * Runs its statements on the caller's connection through one helper that turns a server error into
 * an exception. No transaction is opened here, so statements completed before a failure stay in
 * effect unless the caller has one open.
 */
#include "SessaoHost.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

void executa(PGconn *c, const char *sql, const std::vector<QByteArray> &valores = {})
{
    // These pointers refer into valores, which outlives the call. The values travel as text
    // parameters, never as part of the SQL, and the server infers their types.
    std::vector<const char *> p;
    for (const QByteArray &v : valores)
        p.push_back(v.constData());
    std::unique_ptr<PGresult, decltype(&PQclear)> r(
        PQexecParams(c, sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0), &PQclear);
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string(sql) + ": " + PQresultErrorMessage(r.get()));
}

} // namespace

void preparaSessao(PGconn *conexao, int empresa)
{
    // The session works under the suite's group role, which the login must be a member
    // of; everything the module does runs with its privileges.
    executa(conexao, "SET ROLE orben_user");
    executa(conexao, "SELECT orben.set_nls_parameters()");
    executa(conexao, "SELECT pkg_orben.set_empresa($1)", {QByteArray::number(empresa)});
}

void escreveParametrosModulo(PGconn *conexao, const QString &idioma, int empresa)
{
    // PQhost and PQuser may return null, which is written as an empty string.
    const char *host = PQhost(conexao);
    const char *usuario = PQuser(conexao);
    const struct { const char *nome; QByteArray valor; } linhas[] = {
        {"*BDE*LANGUAGE", idioma.toUtf8()},
        {"*BDE*DEFAULT COMPANY", QByteArray::number(empresa)},
        {"*BDE*SERVER NAME", QByteArray(host ? host : "")},
        {"*BDE*USER NAME", QByteArray(usuario ? usuario : "")},
    };
    int ordem = 0;
    // The counter numbers the rows from 1, so LANGUAGE gets 1 and USER NAME 4. Nothing here
    // removes rows left by an earlier call.
    for (const auto &l : linhas)
        executa(conexao, "INSERT INTO orben.orben_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                {QByteArray(l.nome), l.valor, QByteArray::number(++ordem)});
}
