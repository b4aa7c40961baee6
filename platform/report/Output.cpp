/*
 * Sends a finished document to a PDF, an image or a printer by opening a painter on the device and
 * painting page after page. Failures to open or write surface as ReportError, while a cancelled
 * print dialog is a plain false. Page indexes count from 0 here, but from 1 in the printer's range
 * and in messages.
 */
#include "Output.h"

#include "ReportError.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace report {

namespace {

QPageLayout layoutOf(const Document &doc)
{
    // No margins: the report's own margins are part of its layout.
    return QPageLayout(QPageSize(QPageSize::A4), doc.orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

void writePdf(const Document &doc, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageLayout(layoutOf(doc));
    writer.setResolution(1200);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("ORBEN - Sistemas Corporativos"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QCoreApplication::translate("report::Output", "Não foi possível gravar o arquivo %1.").arg(path));
    // Beginning the painter already opens the first page, so newPage comes only between pages;
    // otherwise the file would start with a blank one.
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        doc.paintPage(i, painter);
    }
    if (!painter.end())
        throw ReportError(QCoreApplication::translate("report::Output", "Não foi possível gravar o arquivo %1.").arg(path));
}

QImage pageImage(const Document &doc, int page, double dpi)
{
    // Millimetres become pixels through inches: 210 mm at 96 dpi gives 794. At least one pixel
    // each way keeps the image valid at tiny resolutions.
    const QSizeF mm = doc.paperSize;
    QImage img(qMax(1, qRound(mm.width() / 25.4 * dpi)), qMax(1, qRound(mm.height() / 25.4 * dpi)),
               QImage::Format_RGB32);
    // Set before the painter starts, because paintPage works in the device's own dots; 96 dpi is
    // 3780 dots per metre.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::TextAntialiasing);
    doc.paintPage(page, painter);
    return img;
}

void writePageImage(const Document &doc, int page, const QString &path, double dpi)
{
    if (page < 0 || page >= doc.pageCount())
        throw ReportError(QCoreApplication::translate("report::Output", "A página %1 não existe no relatório.").arg(page + 1));
    if (!pageImage(doc, page, dpi).save(path))
        throw ReportError(QCoreApplication::translate("report::Output", "Não foi possível gravar o arquivo %1.").arg(path));
}

bool runQtPrintDialog(QPrinter &printer, int pageCount, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max(1, pageCount));
    return dialog.exec() == QDialog::Accepted;
}

void printPages(const Document &doc, QPrinter &printer, int first, int last)
{
    // The range is cut to the pages that exist. If nothing is left the painter never begins, so no
    // print job is started.
    first = std::max(first, 0);
    last = std::min(last, doc.pageCount() - 1);
    if (first > last)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QCoreApplication::translate("report::Output", "Não foi possível iniciar a impressão."));
    for (int i = first; i <= last; ++i) {
        if (i > first && !printer.newPage())
            throw ReportError(QCoreApplication::translate("report::Output", "Não foi possível iniciar a impressão."));
        doc.paintPage(i, painter);
    }
    painter.end();
}

bool print(const Document &doc, QPrinter &printer, const PrintDialog &dialog)
{
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(doc));
    printer.setDocName(doc.title);
    // Clears a range left on the printer by an earlier job, so the dialog starts from all pages of
    // this document.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(1, std::max(1, doc.pageCount()));
    if (dialog && !dialog(printer, doc.pageCount()))
        return false;
    int first = 0, last = doc.pageCount() - 1;
    // The printer counts from 1: pages 2 to 4 become 1 to 3. An end before the start prints just
    // the starting page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = std::max(printer.toPage(), printer.fromPage()) - 1;
    }
    printPages(doc, printer, first, last);
    return true;
}

} // namespace report
