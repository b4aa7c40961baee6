// The outputs that paint pages: a PDF file written without any dialog, the printer
// (through a print dialog the caller supplies, with page ranges), and page images.
// All go through Document::paintPage, so every output shows the same pages.
#pragma once

#include "Document.h"

#include <QImage>
#include <functional>

class QPrinter;
class QWidget;

namespace report {

// Writes every page to a PDF file: A4 in the document's orientation, text kept as
// text with its fonts embedded. Throws ReportError when the file cannot be written.
void writePdf(const Document &doc, const QString &path);

// A page as an image at a resolution (dots per inch), on white.
QImage pageImage(const Document &doc, int page, double dpi = 96);
// Writes a page image (the format from the file's extension, PNG for ".png").
void writePageImage(const Document &doc, int page, const QString &path, double dpi = 96);

// Shows a print dialog for a printer and a report of `pageCount` pages; false when the
// person cancels. Screens route it through their dialog service.
using PrintDialog = std::function<bool(QPrinter &printer, int pageCount)>;

// Qt's own print dialog, with page ranges allowed.
bool runQtPrintDialog(QPrinter &printer, int pageCount, QWidget *parent = nullptr);

// Prints pages first..last (from 0, inclusive) on a prepared printer.
void printPages(const Document &doc, QPrinter &printer, int first, int last);

// Prepares the printer for the document, asks the dialog (when given) and prints the
// range chosen there (all pages without a dialog). False when the dialog is cancelled.
bool print(const Document &doc, QPrinter &printer, const PrintDialog &dialog = {});

} // namespace report
