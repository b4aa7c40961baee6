// A table model over a Query: rows are the query's rows, read lazily through
// Query::valueAt when a view asks, so that large results cost nothing until shown.
// Columns are chosen by field name with their captions, widths, visibility, read-only
// and check-box behaviour; cells may be styled per value, and columns may have a
// footer (a count or a sum shown with a format).
//
// A grid of thousands of rows and hundreds of columns asks for millions of cells, so
// everything a cell needs from its column (field, type, read picture, alignment,
// check-box text) is resolved once, when the query resets or its field options change;
// the style handler runs once per painted cell for all the roles it answers; and a sum
// footer is kept exactly (in decimals) by taking out a row's old value and adding its
// new one.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "Format.h"
#include "Query.h"

namespace ui {

struct GridColumn {
    GridColumn() = default;
    GridColumn(QString field, QString title = {}, int pixels = 0)
        : fieldName(std::move(field)), caption(std::move(title)), width(pixels) {}

    QString fieldName;
    QString caption;        // the field's display label when empty
    int width = 0;          // pixels; 0 = the view's default
    bool visible = true;
    bool readOnly = false;
    bool checkBox = false;  // shown as a check box: checked when the value equals checkedValue
    QVariant checkedValue = true;
    QVariant uncheckedValue = false;
    enum class Footer { None, Count, Sum } footer = Footer::None;
    QString footerFormat;   // picture for the footer (formatFloat); plain number when empty
    // The text a person reads for a value's usual text, when that is not it (a label the
    // database keeps in one language, shown in the active one). Asked at every paint, so
    // a language switch shows at once; the stored value is what sorting, filtering and
    // the screens' rules see.
    std::function<QString(const QString &text)> shownText;
};

// What a style handler may change for one cell.
struct CellStyle {
    std::optional<QColor> background;
    std::optional<QColor> foreground;
    std::optional<QFont> font;
};

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(QObject *parent = nullptr);

    void setQuery(db::Query *query);
    db::Query *query() const { return m_query; }

    // Without columns, every field of the query is a column.
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn> &columns() const { return m_columns; }
    GridColumn &column(int i) { return m_columns[size_t(i)]; }
    int columnOf(const QString &fieldName) const; // -1 when not a column
    int fieldIndexOf(int column) const;           // the query's field, -1 when unknown
    QString fieldNameOf(int column) const;

    void setReadOnly(bool on) { m_readOnly = on; }
    bool isReadOnly() const { return m_readOnly; }

    // Styles a cell; called once for every painted cell, so it must be cheap.
    std::function<void(int row, int column, CellStyle &)> onCellStyle;
    // Whether a cell may be edited, beyond the column's and field's own read-only flags
    // (an offer column editable only on rows whose offer is open, for instance).
    std::function<bool(int row, int column)> onCellEditable;

    // The footer text of a column ("" when it has none).
    QString footerText(int column) const;
    // The exact sum of a Sum column (0 for any other).
    db::Decimal footerSum(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Refreshes everything after the columns or the query's field options changed.
    void refresh();
    // After only the query's field options changed (captions, pictures): the views read
    // headers and cells again but keep their sections (hidden, moved, sized), their
    // current cell and selection. A reset would make every view of a wide model lay out
    // and hide its sections anew.
    void refreshOptions();

signals:
    void footersChanged();

private:
    // What a cell needs of its column, resolved once.
    struct Resolved {
        int field = -1;
        db::DataType type = db::DataType::Unknown;
        bool numeric = false;
        bool dateFormat = false;   // a Qt date picture applies
        bool dateOnly = false;     // ...to a date without time letters: no time zone involved
        bool readOnly = false;     // the field's own option
        db::NumberFormat number;   // the numeric picture, read once
        QString picture;           // the date picture
        QString checkedText;       // the text a checked value has
        QVariant alignment;
    };
    // A Sum footer: each row's contribution and their total.
    struct Sum {
        bool valid = false;
        std::vector<db::Decimal> rows;
        db::Decimal total;
    };

    void queryReset();
    void resolve() const;
    const Resolved &resolved(int column) const;
    void rowValuesChanged(int row);
    void rowAdded(int row);
    void rowDropped(int row);
    void footersMoved();
    db::Decimal contribution(int row, int field) const;
    const Sum &sum(int column) const;
    QString displayText(int row, const Resolved &r) const;
    QVariant styleRole(int row, int column, int role) const;

    QPointer<db::Query> m_query;
    std::vector<GridColumn> m_columns;
    bool m_explicitColumns = false;
    bool m_readOnly = false;
    std::vector<int> m_fieldIndex; // per column, resolved when the query resets
    mutable std::vector<Resolved> m_resolved;
    mutable quint64 m_resolvedFor = ~quint64(0); // the query's options version
    mutable std::vector<Sum> m_sums;
    // The style of the last cell asked, served once to each of its style roles.
    mutable struct {
        int row = -1, column = -1;
        quint64 generation = 0;
        unsigned served = 0;
        CellStyle style;
    } m_style;
    quint64 m_generation = 1; // moves on every change of the query's rows
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace ui
