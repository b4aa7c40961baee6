// The print dialog of every printing screen: Qt's dialog with page ranges, shown through
// the Dialogs service like any other screen, so that tests answer it.
#pragma once

#include "Output.h"

class QPrinter;
class QWidget;

// Shows the print dialog for a report of `paginas` pages; false when the person cancels.
bool DialogoImpressao(QPrinter &printer, int paginas, QWidget *parent = nullptr);

// The same as the report engine's dialog hook, with a parent for centring.
report::PrintDialog dialogoImpressao(QWidget *parent = nullptr);
