// Renders the first screen the module opens into a PNG file and closes it, for runs
// without a person (servers, checks). Works for modal screens, which run their own
// event loop, and modeless ones alike.
//
// When the first thing the module shows is a message (a message box or its error form)
// instead of its screen, that message is what gets rendered, and its text is kept so the
// host can report the failure. After the capture every window the module still opens is
// closed, so that no modal loop of the module is left waiting for a person.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

class CapturaTela : public QObject {
    Q_OBJECT
public:
    enum class Resultado { Aguardando, Tela, Mensagem };

    explicit CapturaTela(QString arquivo, QObject *parent = nullptr);

    Resultado resultado() const { return m_resultado; }
    bool capturou() const { return m_resultado != Resultado::Aguardando; }
    // The text of the message rendered instead of a screen.
    const QString &mensagem() const { return m_mensagem; }
    // Why the picture could not be written ("" when it was).
    const QString &erro() const { return m_erro; }
    // Waits, running events, until a screen was captured or the time is up.
    bool aguarda(int milissegundos);
    // Stops watching (before the module is released).
    void para() { m_timer.stop(); }

    // Whether a window is a message rather than a screen, and its text.
    static bool ehMensagem(const QWidget *janela);
    static QString textoDaMensagem(const QWidget *janela);

private:
    void verifica();

    QString m_arquivo;
    QTimer m_timer;
    QWidget *m_vista = nullptr; // the screen seen on the previous tick
    Resultado m_resultado = Resultado::Aguardando;
    QString m_mensagem;
    QString m_erro;
};
