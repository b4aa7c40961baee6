// One HTTP GET with basic authentication whose answer is read as text. It waits for the
// answer in a local event loop (the caller is on the user-interface thread and the
// request is short), giving up after a timeout.
//
// The credentials go only to the address given: a redirect is never followed (the
// answer is an error), and they travel only over https, except to the local machine
// (localhost or a loopback address), where plain http is accepted for local services
// and tests.
#pragma once

#include <QString>
#include <QUrl>
#include <stdexcept>

namespace net {

// What went wrong with a request: the network's or the server's reason. It never
// carries the credentials.
class HttpError : public std::runtime_error {
public:
    HttpError(QString mensagem, int status = 0)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(std::move(mensagem)), m_status(status) {}
    const QString &mensagem() const { return m_mensagem; }
    // The HTTP status when the server answered, 0 otherwise.
    int status() const { return m_status; }

private:
    QString m_mensagem;
    int m_status;
};

struct PedidoGet {
    QUrl url;
    QString usuario;
    QString senha;
    int timeoutMs = 30000;
};

// Whether credentials may be sent to this address: https anywhere, http only to the
// local machine; nothing else.
bool podeLevarCredenciais(const QUrl &url);

// The body of a 2xx answer, decoded as UTF-8. Throws HttpError for an address that may
// not carry the credentials, a network failure, a timeout, a redirect or any other
// status.
QString getComAutenticacaoBasica(const PedidoGet &pedido);

} // namespace net
