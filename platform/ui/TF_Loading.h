// The please-wait overlay laid over a screen during a long operation, and LoadingScope,
// which shows it for the lifetime of an object so that every path removes it.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;

namespace ui {

class LoadingSpinner;

class TF_Loading : public QWidget {
    Q_OBJECT
public:
    explicit TF_Loading(QWidget *owner = nullptr);

    // Lays the overlay over `owner` with the message, transparency (0 to 255) and
    // background colour, and paints it at once so it is seen before the work starts.
    void ExecutaLoading(QWidget *owner, const QString &mensagem, int transparencia = 200,
                        const QColor &corFundo = Qt::black);

    QLabel *pnlMsg() const { return m_pnlMsg; }

    // True while a window that waits for the person (a dialog or a modal window opened
    // after the overlay) is up: the overlay then steps aside until it is gone.
    bool afastado() const { return !m_esperando.empty(); }

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void retranslateUi();
    static bool esperaPessoa(const QWidget *w);
    void retira(QWidget *janela);
    QLabel *m_pnlMsg;
    LoadingSpinner *m_imgLoading;
    bool m_customMessage = false;
    bool m_exibido = false; // ExecutaLoading has shown it
    std::vector<QPointer<QWidget>> m_esperando;
};

class LoadingScope {
public:
    // The message callers use most; transparency 170 on black.
    explicit LoadingScope(QWidget *owner, const QString &mensagem = {}, int transparencia = 170,
                          const QColor &corFundo = Qt::black);
    ~LoadingScope();
    LoadingScope(const LoadingScope &) = delete;
    LoadingScope &operator=(const LoadingScope &) = delete;
    TF_Loading *overlay() const { return m_overlay; }

private:
    QPointer<TF_Loading> m_overlay;
};

} // namespace ui
