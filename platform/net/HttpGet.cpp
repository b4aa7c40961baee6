// GET with basic authentication over QNetworkAccessManager.
#include "HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace net {

QString getComAutenticacaoBasica(const PedidoGet &pedido)
{
    if (!pedido.url.isValid() || pedido.url.scheme().isEmpty())
        throw HttpError(QStringLiteral("Endereço inválido"));

    QNetworkAccessManager gerenciador;
    QNetworkRequest req(pedido.url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/html"));
    req.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("text/html, */*"));
    // The token service expects the credentials with the first request, not after a
    // challenge.
    const QByteArray par = (pedido.usuario + u':' + pedido.senha).toUtf8();
    req.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Basic ") + par.toBase64());
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    std::unique_ptr<QNetworkReply> resposta(gerenciador.get(req));
    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    bool esgotado = false;
    QObject::connect(resposta.get(), &QNetworkReply::finished, &laco, &QEventLoop::quit);
    QObject::connect(&limite, &QTimer::timeout, &laco, [&] {
        esgotado = true;
        laco.quit();
    });
    limite.start(pedido.timeoutMs);
    if (!resposta->isFinished())
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    if (esgotado && !resposta->isFinished()) {
        resposta->abort();
        throw HttpError(QStringLiteral("Tempo esgotado"));
    }
    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (resposta->error() != QNetworkReply::NoError && status == 0)
        throw HttpError(resposta->errorString());
    if (status < 200 || status > 299)
        throw HttpError(QStringLiteral("HTTP %1").arg(status), status);
    return QString::fromUtf8(resposta->readAll());
}

} // namespace net
