// GET with basic authentication over QNetworkAccessManager.
#include "HttpGet.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

#include <dlfcn.h>

namespace net {

namespace {
// QtNetwork ties statics of its own to the application object: they are reset when it
// is destroyed, through a connection into QtNetwork's code. A module that uses it is
// unloaded (and QtNetwork with it, when the host does not link it) before the host ends
// its application, whose destruction then calls into unmapped code. Once used, QtNetwork
// stays loaded for the life of the process.
void mantemQtNetworkCarregada()
{
    static const bool feito = [] {
        Dl_info info {};
        if (dladdr(reinterpret_cast<const void *>(&QNetworkAccessManager::staticMetaObject), &info) && info.dli_fname)
            dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return true;
    }();
    (void)feito;
}

bool maquinaLocal(const QString &host)
{
    // Only names that cannot leave the machine: no look-up is trusted here.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress endereco(host);
    return !endereco.isNull() && endereco.isLoopback();
}
} // namespace

bool podeLevarCredenciais(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString esquema = url.scheme().toLower();
    return esquema == QLatin1String("https") || (esquema == QLatin1String("http") && maquinaLocal(url.host()));
}

QString getComAutenticacaoBasica(const PedidoGet &pedido)
{
    if (!pedido.url.isValid() || pedido.url.scheme().isEmpty())
        throw HttpError(QStringLiteral("Endereço inválido"));
    if (!podeLevarCredenciais(pedido.url))
        throw HttpError(QStringLiteral("As credenciais só são enviadas por https (ou http para a própria máquina): %1")
                            .arg(pedido.url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                                     | QUrl::RemoveFragment)
                                     .toString()));

    mantemQtNetworkCarregada();
    QNetworkAccessManager gerenciador;
    QNetworkRequest req(pedido.url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/html"));
    req.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("text/html, */*"));
    // The token service expects the credentials with the first request, not after a
    // challenge.
    const QByteArray par = (pedido.usuario + u':' + pedido.senha).toUtf8();
    req.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Basic ") + par.toBase64());
    // The header is ours, so Qt would carry it along a redirect to any other host: a
    // redirect is answered as an error instead.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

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
    if (status >= 300 && status <= 399)
        throw HttpError(QStringLiteral("HTTP %1: redirecionamento não seguido").arg(status), status);
    if (status < 200 || status > 299)
        throw HttpError(QStringLiteral("HTTP %1").arg(status), status);
    return QString::fromUtf8(resposta->readAll());
}

} // namespace net
