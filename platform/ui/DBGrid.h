// A data grid over a Query: its current row follows the query and the query follows
// the grid; title clicks are reported for sorting; footers show counts and sums.
#pragma once

#include "QueryModel.h"

#include <QTableView>

namespace ui {

class GridFooter;

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget *parent = nullptr);

    void setQuery(db::Query *query);
    db::Query *query() const { return m_model->query(); }
    QueryModel *queryModel() const { return m_model; }

    // Columns with their captions, widths and visibility (all fields when none are set).
    void setColumns(std::vector<GridColumn> columns);
    int columnCountTotal() const { return m_model->columnCount(); }
    QString fieldNameOf(int column) const { return m_model->fieldNameOf(column); }

    // The grid refuses edits while read-only (cells, check boxes).
    void setReadOnly(bool on);
    bool isReadOnly() const { return m_model->isReadOnly(); }

    // The column of the current cell; moving it keeps the row.
    int selectedColumn() const;
    void setSelectedColumn(int column);
    // Moves to the next visible column, from the last one back to the first.
    void moveToNextColumn();

    // The column shown sorted, and how (set by whoever sorts the query).
    void setSortIndicator(int column, Qt::SortOrder order);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    void setFootersVisible(bool on);
    QString footerText(int column) const { return m_model->footerText(column); }

signals:
    // A column title was clicked.
    void titleClicked(int column);

protected:
    void updateGeometries() override;
    void applyWidths();

private:
    void queryRowChanged(int row);
    void viewRowChanged(const QModelIndex &current, const QModelIndex &previous);

    QueryModel *m_model;
    GridFooter *m_footer;
    bool m_syncing = false;
    bool m_footersOn = false;
    bool m_layingOut = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QMetaObject::Connection m_queryRowConnection;
};

} // namespace ui
