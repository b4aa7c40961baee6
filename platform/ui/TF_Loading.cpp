// The overlay is a frameless window of its own so that it covers the owner even while
// the owner does not repaint during the long operation. It stays on top of the owner,
// but never above a window that waits for the person: a dialog or message box opened
// while the overlay is up would otherwise be covered (dimmed with a compositor, black
// without one) and could not be clicked. The overlay hides while such a window is shown
// and comes back when it is gone, if the work is still running.
#include "TF_Loading.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

// The animated picture: a turning arc, drawn rather than loaded.
class LoadingSpinner : public QWidget {
public:
    explicit LoadingSpinner(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
    {
        setObjectName(QStringLiteral("imgLoading"));
        setAttribute(Qt::WA_TranslucentBackground);
        m_timer->setInterval(80);
        connect(m_timer, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
    }
    void start() { m_timer->start(); }
    bool running() const { return m_timer->isActive(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int d = std::min(width(), height()) - 8;
        if (d <= 0)
            return;
        const QRect r((width() - d) / 2, (height() - d) / 2, d, d);
        p.setPen(QPen(Qt::white, 4));
        p.drawArc(r, -m_angle * 16, 270 * 16);
    }

private:
    QTimer *m_timer;
    int m_angle = 0;
};

TF_Loading::TF_Loading(QWidget *owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("F_Loading"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_pnlMsg = new QLabel(this);
    m_pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    m_pnlMsg->setAlignment(Qt::AlignCenter);
    m_pnlMsg->setWordWrap(true);
    m_pnlMsg->setAutoFillBackground(true);
    QFont f = m_pnlMsg->font();
    f.setBold(true);
    f.setPixelSize(21);
    m_pnlMsg->setFont(f);
    m_imgLoading = new LoadingSpinner(this);
    retranslateUi();
    qApp->installEventFilter(this);
}

bool TF_Loading::esperaPessoa(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    const Qt::WindowType tipo = w->windowType();
    if (tipo == Qt::ToolTip || tipo == Qt::Popup || tipo == Qt::SplashScreen)
        return false;
    return w->isModal() || qobject_cast<const QDialog *>(w) != nullptr;
}

void TF_Loading::retira(QWidget *janela)
{
    // A window deleted or hidden without our seeing it no longer waits for anybody.
    std::erase_if(m_esperando, [janela](const QPointer<QWidget> &p) {
        return p.isNull() || p == janela || !p->isVisible();
    });
}

bool TF_Loading::eventFilter(QObject *watched, QEvent *e)
{
    const QEvent::Type tipo = e->type();
    if (m_exibido && (tipo == QEvent::Show || tipo == QEvent::Hide) && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // The screen the overlay lies over is not one that waits: it may show only now.
        const QWidget *dono = parentWidget() ? parentWidget()->window() : nullptr;
        if (w != this && w != dono && w->window() != this && esperaPessoa(w)) {
            retira(w);
            if (tipo == QEvent::Show) {
                m_esperando.emplace_back(w);
                hide();
            } else if (m_esperando.empty() && !isVisible()) {
                show();
                repaint();
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TF_Loading::retranslateUi()
{
    if (!m_customMessage)
        m_pnlMsg->setText(tr("Por favor aguarde. Processanando as informações..."));
    m_imgLoading->setToolTip(tr("por favor aguarde"));
}

void TF_Loading::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(e);
}

void TF_Loading::ExecutaLoading(QWidget *owner, const QString &mensagem, int transparencia, const QColor &corFundo)
{
    setWindowOpacity(std::clamp(transparencia, 0, 255) / 255.0);
    if (!mensagem.isEmpty()) {
        m_pnlMsg->setText(mensagem);
        m_customMessage = true;
    }
    QPalette pal = m_pnlMsg->palette();
    pal.setColor(QPalette::Window, corFundo);
    pal.setColor(QPalette::WindowText, Qt::white);
    m_pnlMsg->setPalette(pal);

    const QRect area = owner ? QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()) : QRect(0, 0, 400, 200);
    setGeometry(area);
    m_pnlMsg->setGeometry(rect());
    // The picture spans the overlay, below the middle by the font's size.
    const int top = int(std::lround(m_pnlMsg->font().pixelSize() + height() / 2.0));
    m_imgLoading->setGeometry(0, top, width(), std::max(32, height() - top));
    m_imgLoading->raise();
    m_imgLoading->start();
    m_exibido = true;
    // A dialog already waiting for the person was opened before the work started; it is
    // the one the work runs for, so it does not keep the overlay away.
    m_esperando.clear();
    show();
    repaint();
}

LoadingScope::LoadingScope(QWidget *owner, const QString &mensagem, int transparencia, const QColor &corFundo)
    : m_overlay(new TF_Loading(owner))
{
    m_overlay->ExecutaLoading(owner, mensagem, transparencia, corFundo);
}

LoadingScope::~LoadingScope()
{
    delete m_overlay.data();
}

} // namespace ui
