#include "DelegadoTextoCortado.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace ui {

QStyleOptionViewItem DelegadoTextoCortado::opcao(const QAbstractItemView *view, const QModelIndex &index) const
{
    QStyleOptionViewItem o;
    o.initFrom(view->viewport());
    o.font = view->font();
    o.fontMetrics = QFontMetrics(o.font);
    o.textElideMode = view->textElideMode();
    o.rect = view->visualRect(index);
    o.widget = view;
    initStyleOption(&o, index);
    return o;
}

QString DelegadoTextoCortado::textoCelula(const QAbstractItemView *view, const QModelIndex &index) const
{
    if (!view || !index.isValid())
        return {};
    return opcao(view, index).text;
}

bool DelegadoTextoCortado::textoCortado(const QAbstractItemView *view, const QModelIndex &index) const
{
    if (!view || !index.isValid())
        return false;
    const QStyleOptionViewItem o = opcao(view, index);
    if (o.text.isEmpty() || o.rect.isEmpty())
        return false;
    const QStyle *estilo = view->style() ? view->style() : QApplication::style();
    // The room the style gives the text: the cell less its decorations, less the text
    // margin it keeps on each side (as the style's own layout of an item does).
    const QRect area = estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, view);
    const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, &o, view) + 1;
    const int largura = area.width() - 2 * margem;
    const QStringList linhas = o.text.split(u'\n');
    for (const QString &l : linhas)
        if (o.fontMetrics.horizontalAdvance(l) > largura)
            return true;
    // Lines that do not fit below each other are cut as well.
    return linhas.size() > 1 && o.fontMetrics.lineSpacing() * int(linhas.size()) > area.height();
}

bool DelegadoTextoCortado::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    if (event && view && event->type() == QEvent::ToolTip && index.isValid()) {
        if (dicaPropria && dicaPropria(index))
            return true; // the screen's hint stays as it is
        if (textoCortado(view, index)) {
            QToolTip::showText(event->globalPos(), textoCelula(view, index), view->viewport(),
                               view->visualRect(index));
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace ui
