// A grid cell too narrow for its text shows it cut ("2,…"); this delegate gives such a
// cell its whole text as the tool tip, so a person can read it without widening the
// column. A cell whose text fits keeps whatever tip it had (the model's tool-tip role,
// or a hint its screen shows by itself, which `dicaPropria` tells).
#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace ui {

class DelegadoTextoCortado : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Cells whose own hint is showing right now, which the whole text must not replace.
    std::function<bool(const QModelIndex &)> dicaPropria;

    // Whether the view shows the cell's text cut, at the cell's current size.
    bool textoCortado(const QAbstractItemView *view, const QModelIndex &index) const;
    // The text the cell shows (formatted as the view shows it, before any cut).
    QString textoCelula(const QAbstractItemView *view, const QModelIndex &index) const;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    QStyleOptionViewItem opcao(const QAbstractItemView *view, const QModelIndex &index) const;
};

} // namespace ui
