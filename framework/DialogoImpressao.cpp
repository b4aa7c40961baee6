// The print dialog, routed through the dialog service.
#include "DialogoImpressao.h"

#include "Dialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

bool DialogoImpressao(QPrinter &printer, int paginas, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The upper limit never falls below the lower one: a report of 0 pages still gets the range 1
    // to 1.
    dialog.setMinMax(1, std::max(1, paginas));
    return ui::Dialogs::instance().showModal(dialog) == QDialog::Accepted;
}

report::PrintDialog dialogoImpressao(QWidget *parent)
{
    // The hook keeps the bare parent pointer, so the widget must still exist when the report
    // engine calls it.
    return [parent](QPrinter &printer, int paginas) { return DialogoImpressao(printer, paginas, parent); };
}
