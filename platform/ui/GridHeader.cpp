#include "GridHeader.h"

#include <QTableView>

namespace ui {

GridHeader::GridHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

GridHeader *GridHeader::install(QTableView *view)
{
    if (auto *h = qobject_cast<GridHeader *>(view->horizontalHeader()))
        return h;
    auto *h = new GridHeader(view);
    // As the table view sets up the header it makes itself.
    h->setSectionsClickable(true);
    h->setHighlightSections(true);
    view->setHorizontalHeader(h);
    return h;
}

QSize GridHeader::sizeHint() const
{
    // The view takes only the height of a horizontal header's hint, bounded by its
    // minimum and maximum heights: fixed, they are the answer.
    if (minimumHeight() == maximumHeight())
        return {defaultSectionSize(), minimumHeight()};
    return QHeaderView::sizeHint();
}

} // namespace ui
