/*
 * A 100 ms timer looks for the window in front, renders it once two ticks in a row have found the
 * same one, and closes it. Later ticks close whatever is open, one window per tick. The timer also
 * fires inside a modal loop of the module; for modeless screens aguarda runs the events itself.
 */
#include "CapturaTela.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

// A modal window comes first, since it blocks the others; popup menus do not count as screens.
QWidget *janelaAtiva()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu"))
            return w;
    return nullptr;
}

void fecha(QWidget *janela)
{
    // For a dialog, reject() also ends a running exec() with the rejected result.
    if (auto *d = qobject_cast<QDialog *>(janela))
        d->reject();
    else
        janela->close();
}

} // namespace

CapturaTela::CapturaTela(QString arquivo, QObject *parent) : QObject(parent), m_arquivo(std::move(arquivo))
{
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &CapturaTela::verifica);
    m_timer.start();
}

bool CapturaTela::ehMensagem(const QWidget *janela)
{
    // F_Erro is the module's error form, where every failure of its screens ends.
    return janela->inherits("QMessageBox") || janela->objectName() == QLatin1String("F_Erro");
}

QString CapturaTela::textoDaMensagem(const QWidget *janela)
{
    if (auto *caixa = qobject_cast<const QMessageBox *>(janela))
        return caixa->text();
    if (auto *texto = janela->findChild<QPlainTextEdit *>())
        return texto->toPlainText();
    return janela->windowTitle();
}

void CapturaTela::verifica()
{
    QWidget *tela = janelaAtiva();
    if (capturou()) {
        // Whatever the module shows after the capture would wait for a person.
        if (tela)
            fecha(tela);
        return;
    }
    // One tick to lay itself out before it is painted.
    if (!tela || tela != m_vista) {
        m_vista = tela;
        return;
    }
    if (ehMensagem(tela)) {
        m_resultado = Resultado::Mensagem;
        m_mensagem = textoDaMensagem(tela);
    } else {
        // The result is set even if saving fails below, so capturou() alone does not prove that a
        // file exists; erro() tells.
        m_resultado = Resultado::Tela;
    }
    if (!tela->grab().save(m_arquivo, "PNG"))
        m_erro = QStringLiteral("cannot write %1").arg(m_arquivo);
    fecha(tela);
}

bool CapturaTela::aguarda(int milissegundos)
{
    QElapsedTimer t;
    t.start();
    while (!capturou() && t.elapsed() < milissegundos)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return capturou();
}
