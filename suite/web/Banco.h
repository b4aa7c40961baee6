// The service's way to the database: one libpq connection per worker thread, opened on
// first use and opened again after it breaks, and one call of a web_cotacao routine at
// a time with bound parameters (text, or binary for bytes).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace web {

// The database could not be reached or refused a call; the message is the server's,
// never the connection string.
class ErroBanco : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Parametro {
    QByteArray valor;
    bool nulo = false;
    bool binario = false;
    static Parametro texto(const QByteArray &v) { return {v, false, false}; }
    static Parametro bytes(const QByteArray &v) { return {v, false, true}; }
    static Parametro nenhum() { return {{}, true, false}; }
};

class Banco {
public:
    explicit Banco(QString conexao) : m_conexao(std::move(conexao)) {}
    // The single value of a one-row answer (nullopt for SQL NULL).
    std::optional<QByteArray> valor(const char *sql, const std::vector<Parametro> &parametros) const;

private:
    QString m_conexao;
};

} // namespace web
