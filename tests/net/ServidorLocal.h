// A one-answer HTTP server on 127.0.0.1 for tests: records each request's text and
// answers with a fixed status, extra header lines and body, or not at all.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

namespace test {

class ServidorLocal : public QObject {
    Q_OBJECT
public:
    ServidorLocal()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    buffer->append(s->readAll());
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    pedidos << *buffer;
                    if (!responde)
                        return;
                    QByteArray r = "HTTP/1.1 " + status + "\r\n" + cabecalhos + "Content-Type: text/html\r\nContent-Length: "
                                   + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
                    s->write(r);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    // The server's address under a name of the local machine ("localhost" reaches it
    // as another host than "127.0.0.1").
    QString url(const QString &caminho, const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(m_server.serverPort()).arg(caminho);
    }

    QByteArray status = "200 OK";
    QByteArray cabecalhos; // whole lines, each ending in \r\n
    QByteArray corpo;
    bool responde = true;
    QList<QByteArray> pedidos;

private:
    QTcpServer m_server;
};

} // namespace test
