// Renders the first screen the module opens into a PNG file and closes it, for runs
// without a person (servers, checks). Works for modal screens, which run their own
// event loop, and modeless ones alike.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class CapturaTela : public QObject {
    Q_OBJECT
public:
    explicit CapturaTela(QString arquivo, QObject *parent = nullptr);

    bool capturou() const { return m_capturou; }
    const QString &erro() const { return m_erro; }
    // Waits, running events, until a screen was captured or the time is up.
    bool aguarda(int milissegundos);

private:
    void verifica();

    QString m_arquivo;
    QTimer m_timer;
    QWidget *m_vista = nullptr; // the screen seen on the previous tick
    bool m_capturou = false;
    QString m_erro;
};
