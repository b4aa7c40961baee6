// Keeps the grid's current row and the query's current row in step in both directions.
#include "DBGrid.h"
#include "Guard.h"

#include "Query.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace ui {

// The strip under the rows that shows the footers, aligned with the columns.
class GridFooter : public QWidget {
public:
    explicit GridFooter(DBGrid *grid) : QWidget(grid), m_grid(grid)
    {
        setObjectName(QStringLiteral("Footer"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::WindowText));
        QHeaderView *h = m_grid->horizontalHeader();
        // Section positions are counted from the viewport, which starts to the right of the row
        // header, so the header's width is added. They already include the horizontal scroll,
        // which is why the constructor repaints the strip whenever the scroll bar moves.
        const int offset = m_grid->verticalHeader()->isVisible() ? m_grid->verticalHeader()->width() : 0;
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            const QString text = m_grid->footerText(c);
            if (text.isEmpty())
                continue;
            const QRect r(offset + h->sectionViewportPosition(c) + m_grid->frameWidth(), 0,
                          h->sectionSize(c) - 4, height());
            p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

private:
    DBGrid *m_grid;
};

DBGrid::DBGrid(QWidget *parent) : QTableView(parent), m_model(new QueryModel(this)), m_footer(new GridFooter(this))
{
    // The model must be set before the signals are connected: setModel gives the view a new
    // selection model, and a connection to the earlier one would never report row changes.
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one height: the view never measures rows, which keeps large results fast.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    m_footer->hide();

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::viewRowChanged);
    connect(m_model, &QueryModel::footersChanged, m_footer, qOverload<>(&QWidget::update));
    // A reset clears the view's current cell, so the column widths are applied again and the grid
    // is put back on the query's row.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        if (query())
            queryRowChanged(query()->row());
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
}

void DBGrid::setQuery(db::Query *query)
{
    // Drops the link to the former query first, or its row changes would go on moving this grid.
    disconnect(m_queryRowConnection);
    m_model->setQuery(query);
    if (query)
        m_queryRowConnection = connect(query, &db::Query::currentRowChanged, this, &DBGrid::queryRowChanged);
}

void DBGrid::setColumns(std::vector<GridColumn> columns)
{
    // The footers are looked for before the columns are moved into the model. Columns without
    // footers leave the strip as it was; they do not hide it.
    bool footers = false;
    for (const auto &c : columns)
        footers = footers || c.footer != GridColumn::Footer::None;
    m_model->setColumns(std::move(columns));
    if (footers)
        setFootersVisible(true);
}

void DBGrid::applyWidths()
{
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const GridColumn &col = m_model->column(c);
        setColumnHidden(c, !col.visible);
        if (col.width > 0)
            setColumnWidth(c, col.width);
    }
}

void DBGrid::setReadOnly(bool on)
{
    m_model->setReadOnly(on);
    viewport()->update();
}

int DBGrid::selectedColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void DBGrid::setSelectedColumn(int column)
{
    // Before any cell is current, the query's row is used; without a row from either, the call
    // does nothing.
    const int row = currentIndex().isValid() ? currentIndex().row() : (query() ? query()->row() : -1);
    if (row < 0 || column < 0 || column >= m_model->columnCount())
        return;
    setCurrentIndex(m_model->index(row, column));
}

void DBGrid::moveToNextColumn()
{
    const int n = m_model->columnCount();
    if (n == 0)
        return;
    // Goes round from the last column to the first and passes over hidden ones: of four columns
    // with the third hidden, the second leads to the fourth, and that to the first. Without a
    // selection the search starts at column 0.
    int c = selectedColumn();
    for (int step = 0; step < n; ++step) {
        c = (c + 1) % n;
        if (!isColumnHidden(c))
            break;
    }
    setSelectedColumn(c);
}

void DBGrid::setSortIndicator(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    horizontalHeader()->setSortIndicatorShown(column >= 0);
    horizontalHeader()->setSortIndicator(column, order);
}

void DBGrid::setFootersVisible(bool on)
{
    m_footersOn = on;
    m_footer->setVisible(on);
    updateGeometries();
}

void DBGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // Changing the viewport margins can bring the view back into this method; the flag ends that
    // inner call before it lays out the footer again.
    if (m_layingOut)
        return;
    m_layingOut = true;
    // The base class sets the margins for the headers; the footer takes room at the bottom.
    const int h = m_footersOn ? fontMetrics().height() + 8 : 0;
    const QMargins m = viewportMargins();
    if (m.bottom() != h)
        setViewportMargins(m.left(), m.top(), m.right(), h);
    if (h) {
        // Read after the margins are set, so that the strip lies directly below the shrunken
        // viewport.
        const QRect vp = viewport()->geometry();
        m_footer->setGeometry(frameWidth(), vp.bottom() + 1, vp.right() + 1 - frameWidth(), h);
        m_footer->raise();
    }
    m_layingOut = false;
}

void DBGrid::queryRowChanged(int row)
{
    // Moving the current cell signals viewRowChanged, and moving the query signals this method.
    // The shared flag lets whichever side began the move finish it without the other answering
    // back.
    if (m_syncing)
        return;
    m_syncing = true;
    if (row >= 0 && row < m_model->rowCount()) {
        // The selected column is kept when the row changes; column 0 is taken when nothing is
        // selected.
        const int col = std::max(selectedColumn(), 0);
        if (col < m_model->columnCount())
            setCurrentIndex(m_model->index(row, col));
    }
    m_syncing = false;
}

void DBGrid::viewRowChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_syncing || !current.isValid() || !query() || !query()->isActive())
        return;
    if (query()->row() == current.row())
        return;
    m_syncing = true;
    // Stays false when setRow throws, so a failed move is handled like a refused one.
    bool moved = false;
    // Leaving a row posts its pending edit, which may fail validation: then the grid
    // stays on the row being edited.
    guarded([&] { moved = query()->setRow(current.row()); });
    // Returns to the query's row in the column the user left. The flag is still set, so this step
    // back does not try to move the query again.
    if (!moved && query()->row() >= 0 && previous.isValid())
        setCurrentIndex(m_model->index(query()->row(), previous.column()));
    m_syncing = false;
}

} // namespace ui
