// Answers the real modal boxes and screens that a module loaded with dlopen shows (its
// own Dialogs service is out of the test's reach): every few milliseconds the active
// modal window is recorded and closed.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

class RespondeCaixas {
public:
    struct Vista {
        QString nome;  // objectName of the window
        QString texto; // the message of a box, or the text of the error form
    };

    RespondeCaixas()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { responde(); });
        m_timer.start();
    }

    const QList<Vista> &vistas() const { return m_vistas; }
    QStringList textos() const
    {
        QStringList t;
        for (const Vista &v : m_vistas)
            t << v.texto;
        return t;
    }
    void limpa() { m_vistas.clear(); }

private:
    void responde()
    {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        Vista v{d->objectName(), {}};
        if (auto *box = qobject_cast<QMessageBox *>(d))
            v.texto = box->text();
        else if (auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")))
            v.texto = memo->toPlainText();
        m_vistas << v;
        d->done(QDialog::Accepted);
    }

    QTimer m_timer;
    QList<Vista> m_vistas;
};
