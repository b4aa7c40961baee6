// Shows the pages of a generated report one at a time, on a grey desk, through the
// shared page painter: page navigation, zoom to the page width, to the whole page or to
// a percentage, and scroll positions for keyboard paging. The preview screen wraps it
// with its buttons, page box and zoom list.
#pragma once

#include "Document.h"

#include <QAbstractScrollArea>
#include <memory>

namespace report {

class PreviewWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Percent };

    explicit PreviewWidget(QWidget *parent = nullptr);
    ~PreviewWidget() override;

    // Shows a document from its first page; null clears the view.
    void setDocument(std::shared_ptr<const Document> doc);
    const Document *document() const { return m_doc.get(); }
    std::shared_ptr<const Document> sharedDocument() const { return m_doc; }

    int pageCount() const { return m_doc ? m_doc->pageCount() : 0; }
    int currentPage() const { return m_page; } // from 0; -1 without a document
    // Goes to a page; numbers beyond the ends go to the first or last page.
    void setCurrentPage(int page);
    void firstPage() { setCurrentPage(0); }
    void previousPage() { setCurrentPage(m_page - 1); }
    void nextPage() { setCurrentPage(m_page + 1); }
    void lastPage() { setCurrentPage(pageCount() - 1); }

    ZoomMode zoomMode() const { return m_mode; }
    void setZoomMode(ZoomMode mode);
    // Sets a fixed zoom (100 = the paper's real size on the screen).
    void setZoomPercent(int percent);
    // The zoom in effect, whatever the mode.
    int zoomPercent() const;

    // Scroll positions, for paging with the keyboard.
    bool atTop() const;
    bool atBottom() const;
    void scrollToTop();
    void scrollToBottom();
    // Scrolls by single steps (arrow keys) in each direction; negative is up or left.
    void scrollSteps(int vertical, int horizontal = 0);

    QString statusText() const;

signals:
    void pageChanged(int page);
    void statusChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixelsPerMm() const; // on the viewport, at the zoom in effect
    QSizeF pageSizePx() const;
    void updateScrollBars();
    void changed(bool pageMoved);

    std::shared_ptr<const Document> m_doc;
    int m_page = -1;
    ZoomMode m_mode = ZoomMode::PageWidth;
    int m_percent = 100;
};

} // namespace report
