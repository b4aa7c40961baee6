// A grid's column header of a fixed height. Qt finds a header's height by measuring the
// captions of up to two hundred of its sections (font metrics and text shaping), again
// after every change of a section; a view over a wide model (the quotation's grids show
// ten of more than a thousand columns) would measure them at every hidden, moved or
// resized column and at every reset of the model. A header whose height is fixed
// (setFixedHeight) needs none of it: its height is the one given.
#pragma once

#include <QHeaderView>

class QTableView;

namespace ui {

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget *parent = nullptr);

    // Gives `view` a horizontal header of this kind (clickable and highlighting its
    // sections, as a table view's own), unless it has one already.
    static GridHeader *install(QTableView *view);

    QSize sizeHint() const override;
};

} // namespace ui
