// One connection per worker thread; see Banco.h.
#include "Banco.h"

#include "ConnectionLoss.h"

#include <libpq-fe.h>

#include <memory>

namespace web {

namespace {

struct FechaConexao {
    void operator()(PGconn *c) const { PQfinish(c); }
};
struct LiberaResultado {
    void operator()(PGresult *r) const { PQclear(r); }
};

thread_local std::unique_ptr<PGconn, FechaConexao> t_conexao;

PGconn *conexao(const QString &texto)
{
    if (t_conexao && PQstatus(t_conexao.get()) == CONNECTION_OK)
        return t_conexao.get();
    t_conexao.reset(PQconnectdb(texto.toUtf8().constData()));
    if (PQstatus(t_conexao.get()) != CONNECTION_OK) {
        const std::string motivo = PQerrorMessage(t_conexao.get());
        t_conexao.reset();
        throw ErroBanco("database connection failed: " + motivo);
    }
    return t_conexao.get();
}

} // namespace

std::optional<QByteArray> Banco::valor(const char *sql, const std::vector<Parametro> &parametros) const
{
    std::vector<const char *> valores;
    std::vector<int> tamanhos, formatos;
    for (const Parametro &p : parametros) {
        valores.push_back(p.nulo ? nullptr : p.valor.constData());
        tamanhos.push_back(int(p.valor.size()));
        formatos.push_back(p.binario ? 1 : 0);
    }
    for (int tentativa = 0;; ++tentativa) {
        PGconn *c = conexao(m_conexao);
        std::unique_ptr<PGresult, LiberaResultado> r(PQexecParams(c, sql, int(valores.size()), nullptr,
                                                                  valores.data(), tamanhos.data(),
                                                                  formatos.data(), 0));
        if (PQresultStatus(r.get()) == PGRES_TUPLES_OK) {
            if (PQntuples(r.get()) < 1 || PQgetisnull(r.get(), 0, 0))
                return std::nullopt;
            return QByteArray(PQgetvalue(r.get(), 0, 0), PQgetlength(r.get(), 0, 0));
        }
        // A connection lost between calls (a server restarted, even at once) is opened
        // again and the call repeated once; every routine called here runs as one
        // statement, so nothing was half done.
        if (tentativa == 0 && db::isConnectionLoss(c, r.get())) {
            t_conexao.reset();
            continue;
        }
        throw ErroBanco(PQresultErrorMessage(r.get()));
    }
}

} // namespace web
