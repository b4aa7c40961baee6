/*
 * Shows one page of a document at a time on a grey desk, scrolled and zoomed. The zoom is worked
 * out afresh from the mode and the viewport, and the page size, scroll ranges and painting all
 * derive from it. Changes of document, page or zoom end in a repaint and a status signal.
 */
#include "PreviewWidget.h"

#include "Units.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace report {

namespace {
constexpr int deskMargin = 12; // grey around the page, in pixels
constexpr int minPercent = 5, maxPercent = 800;
}

PreviewWidget::PreviewWidget(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("PreviewWidget"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

PreviewWidget::~PreviewWidget() = default;

void PreviewWidget::setDocument(std::shared_ptr<const Document> doc)
{
    m_doc = std::move(doc);
    // -1 stands for no page and keeps paintEvent from painting one.
    m_page = m_doc && m_doc->pageCount() > 0 ? 0 : -1;
    updateScrollBars();
    scrollToTop();
    changed(true);
}

void PreviewWidget::setCurrentPage(int page)
{
    // Out-of-range pages go to the nearest existing one, and staying on the same page sends no
    // signal. The scroll position is left to the caller.
    if (!m_doc || m_doc->pageCount() == 0)
        return;
    page = std::clamp(page, 0, m_doc->pageCount() - 1);
    if (page == m_page)
        return;
    m_page = page;
    changed(true);
}

void PreviewWidget::setZoomMode(ZoomMode mode)
{
    m_mode = mode;
    updateScrollBars();
    changed(false);
}

void PreviewWidget::setZoomPercent(int percent)
{
    // Stored before the mode is set, because setZoomMode computes the scroll ranges from it.
    m_percent = std::clamp(percent, minPercent, maxPercent);
    setZoomMode(ZoomMode::Percent);
}

// The fitting modes follow the viewport: 824 pixels less two margins of 12 leave 800, which over
// 210 mm is 3.81 pixels per mm, about 101% at 96 dpi. The floor of 1 keeps the scale positive in a
// tiny window.
double PreviewWidget::pixelsPerMm() const
{
    const double natural = dotsPerMm(viewport()->logicalDpiX());
    const QSizeF paper = m_doc ? m_doc->paperSize : a4PortraitMm();
    const QSize view = viewport()->size();
    switch (m_mode) {
    case ZoomMode::PageWidth:
        return std::max(1.0, view.width() - 2.0 * deskMargin) / paper.width();
    case ZoomMode::WholePage:
        return std::min(std::max(1.0, view.width() - 2.0 * deskMargin) / paper.width(),
                        std::max(1.0, view.height() - 2.0 * deskMargin) / paper.height());
    case ZoomMode::Percent:
        break;
    }
    return natural * m_percent / 100.0;
}

int PreviewWidget::zoomPercent() const
{
    return qRound(pixelsPerMm() / dotsPerMm(viewport()->logicalDpiX()) * 100.0);
}

QSizeF PreviewWidget::pageSizePx() const
{
    const QSizeF paper = m_doc ? m_doc->paperSize : a4PortraitMm();
    return paper * pixelsPerMm();
}

void PreviewWidget::updateScrollBars()
{
    const QSizeF page = pageSizePx();
    const QSize view = viewport()->size();
    // The range is what sticks out of the viewport, margins included: a page 1000 pixels wide in a
    // view of 800 scrolls from 0 to 224.
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(page.width()) + 2 * deskMargin - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, qCeil(page.height()) + 2 * deskMargin - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    viewport()->update();
}

// When the whole page fits, the scroll range is empty and both atTop() and atBottom() are true.
bool PreviewWidget::atTop() const { return verticalScrollBar()->value() <= verticalScrollBar()->minimum(); }

bool PreviewWidget::atBottom() const
{
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void PreviewWidget::scrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }

void PreviewWidget::scrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

// Negative steps go up or left; the scroll bars hold the result within their range.
void PreviewWidget::scrollSteps(int vertical, int horizontal)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + vertical * verticalScrollBar()->singleStep());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value()
                                    + horizontal * horizontalScrollBar()->singleStep());
}

QString PreviewWidget::statusText() const
{
    if (!m_doc || m_doc->pageCount() == 0)
        return tr("Nenhuma página");
    return tr("Página %1 de %2").arg(m_page + 1).arg(m_doc->pageCount());
}

void PreviewWidget::changed(bool pageMoved)
{
    viewport()->update();
    if (pageMoved)
        emit pageChanged(m_page);
    emit statusChanged(statusText());
}

void PreviewWidget::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // In the fitting modes a new viewport size also changes the zoom, so the ranges have to be
    // worked out again.
    updateScrollBars();
}

void PreviewWidget::scrollContentsBy(int, int)
{
    // The page is painted from the scroll positions, so a repaint is all a scroll needs.
    viewport()->update();
}

void PreviewWidget::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    if (!m_doc || m_page < 0)
        return;
    const QSizeF size = pageSizePx();
    // Centres a page narrower than the view; a wider one starts at the margin and moves with the
    // scroll bar. With 1000 pixels in a view of 800, x runs from 12 to -212, which leaves the same
    // margin at the right end.
    const double x = std::max<double>(deskMargin, (viewport()->width() - size.width()) / 2)
                   - horizontalScrollBar()->value();
    const double y = deskMargin - verticalScrollBar()->value();
    const QRectF pageRect(QPointF(x, y), size);
    p.fillRect(pageRect.translated(3, 3), QColor(0, 0, 0, 90));
    p.fillRect(pageRect, Qt::white);
    p.translate(pageRect.topLeft());
    // paintPage works in the device's own dots; the zoom is a scale on top of them.
    const double scale = pixelsPerMm() / dotsPerMm(viewport()->logicalDpiX());
    // The vertical factor evens out screens whose dots per inch differ between the two directions;
    // with equal ones it changes nothing.
    p.scale(scale, scale * viewport()->logicalDpiX() / viewport()->logicalDpiY());
    // Set after the scaling, so the clip is given in unzoomed dots; it keeps what runs past the
    // paper's edge off the desk.
    p.setClipRect(QRectF(QPointF(0, 0), m_doc->paperSize * dotsPerMm(viewport()->logicalDpiX())));
    m_doc->paintPage(m_page, p);
}

} // namespace report
