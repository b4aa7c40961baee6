// The tests' SMTP server: tests/mail/servidor_smtp.py (aiosmtpd) started on a free port
// for the life of the object, with each message it accepted read back decoded. The path
// of the script comes from the test program's SERVIDOR_SMTP_PY definition.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test {

// The test's SMTP server (aiosmtpd with Debian's Python: pyenv's does not see it).
class ServidorSmtp {
public:
    explicit ServidorSmtp(const QStringList &opcoes = {})
    {
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{QStringLiteral(SERVIDOR_SMTP_PY), QStringLiteral("--pasta"), m_pasta.path()} + opcoes);
        EXPECT_TRUE(m_proc.waitForStarted(10000));
        while (!m_proc.canReadLine() && m_proc.waitForReadyRead(15000)) {
        }
        const QString linha = QString::fromUtf8(m_proc.readLine()).trimmed();
        EXPECT_TRUE(linha.startsWith(QStringLiteral("PORTA "))) << linha.toStdString();
        m_porta = linha.mid(6).toInt();
    }
    ~ServidorSmtp()
    {
        m_proc.closeWriteChannel();
        m_proc.terminate();
        if (!m_proc.waitForFinished(10000))
            m_proc.kill();
    }
    int porta() const { return m_porta; }
    QList<QJsonObject> recebidas() const
    {
        QList<QJsonObject> r;
        const QDir d(m_pasta.path());
        for (const QString &f : d.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile arq(d.filePath(f));
            arq.open(QIODevice::ReadOnly);
            r << QJsonDocument::fromJson(arq.readAll()).object();
        }
        return r;
    }

private:
    QTemporaryDir m_pasta;
    QProcess m_proc;
    int m_porta = 0;
};

} // namespace test
