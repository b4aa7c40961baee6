#include "CapturaTela.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

CapturaTela::CapturaTela(QString arquivo, QObject *parent) : QObject(parent), m_arquivo(std::move(arquivo))
{
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &CapturaTela::verifica);
    m_timer.start();
}

void CapturaTela::verifica()
{
    if (m_capturou)
        return;
    QWidget *tela = QApplication::activeModalWidget();
    if (!tela) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow() && !w->inherits("QMenu")) {
                tela = w;
                break;
            }
    }
    // One tick to lay itself out before it is painted.
    if (!tela || tela != m_vista) {
        m_vista = tela;
        return;
    }
    m_capturou = true;
    m_timer.stop();
    if (!tela->grab().save(m_arquivo, "PNG"))
        m_erro = QStringLiteral("cannot write %1").arg(m_arquivo);
    if (auto *d = qobject_cast<QDialog *>(tela))
        d->reject();
    else
        tela->close();
}

bool CapturaTela::aguarda(int milissegundos)
{
    QElapsedTimer t;
    t.start();
    while (!m_capturou && t.elapsed() < milissegundos)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return m_capturou;
}
