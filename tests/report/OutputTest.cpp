// The outputs on real fonts: a PDF read back with poppler's tools, a spreadsheet read
// back from its zip, printing a page range, page images and the preview widget.
#include "Output.h"
#include "PreviewWidget.h"
#include "ReportError.h"
#include "ReportFixture.h"
#include "XlsxExport.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The cells of the first worksheet, a line per row: "A1=text", numbers marked "#" with
// their number format in brackets, bold cells marked "*".
QStringList readSheet(const QString &path)
{
    static const char *script = R"PY(
import sys, zipfile, xml.etree.ElementTree as ET
m = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
strings = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).iter(m + 'si'):
        strings.append(''.join(t.text or '' for t in si.iter(m + 't')))
styles = ET.fromstring(z.read('xl/styles.xml'))
codes = {n.get('numFmtId'): n.get('formatCode') for n in styles.iter(m + 'numFmt')}
fonts = [f.find(m + 'b') is not None for f in styles.find(m + 'fonts')]
xfs = list(styles.find(m + 'cellXfs'))
for row in ET.fromstring(z.read('xl/worksheets/sheet1.xml')).iter(m + 'row'):
    cells = []
    for c in row.iter(m + 'c'):
        v = c.find(m + 'v')
        xf = xfs[int(c.get('s', '0'))]
        bold = '*' if fonts[int(xf.get('fontId', '0'))] else ''
        if c.get('t') == 's':
            cells.append(c.get('r') + '=' + strings[int(v.text)] + bold)
        else:
            fmt = codes.get(xf.get('numFmtId'), xf.get('numFmtId'))
            cells.append(c.get('r') + '=' + v.text + '#[' + fmt + ']' + bold)
    print('\t'.join(cells))
)PY";
    return run("python3", {"-c", script, path}).split(u'\n', Qt::SkipEmptyParts);
}

class Outputs : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "report_output_tests";
        static char *argv[] = {name, nullptr};
        if (!qApp)
            new QApplication(argc, argv);
    }

    // An invitation-like report: a group per supplier, numbered lines with amounts,
    // a remark memo that grows, empty framed cells, and "Página N de M" in the footer.
    Outputs()
    {
        for (int i = 1; i <= 110; ++i)
            data.addRow({i <= 40 ? "Fornecedor Alfa" : "Fornecedor Beta", QStringLiteral("Parafuso %1").arg(i),
                         i * 2.5, QDate(2026, 2, 1 + i % 28),
                         i == 3 ? QStringLiteral("Entregar no almoxarifado central, em caixas lacradas e com a nota "
                                                  "fiscal anexada à embalagem, de segunda a sexta-feira.")
                                : QString()});
        r.title = "Convite";
        r.addPageHeader(15).addLabel({0, 0, 190, 8}, "Solicitamos proposta").pointSize(12);
        Band &f = r.addPageFooter(8);
        f.addLabel({0, 2, 80, 4}, "ORBEN - Sistemas Corporativos");
        f.addSystem({140, 2, 50, 4}, SystemData::PageOfPages).alignRight();
        Group &g = r.addGroup("forn", "FORNECEDOR");
        Band &gh = g.addHeader(14);
        gh.addLabel({0, 0, 25, 5}, "Fornecedor:").bold();
        gh.addField({25, 0, 100, 5}, "FORNECEDOR");
        gh.addLabel({0, 8, 15, 5}, "SEQ").bold();
        gh.addLabel({15, 8, 80, 5}, "PRODUTO").bold();
        gh.addLabel({95, 8, 30, 5}, "QTDE").bold().alignRight();
        Band &d = r.addDetail(6);
        d.addRunning({0, 0, 15, 5}, RunningFunc::Count, {}, "forn");
        d.addField({15, 0, 80, 5}, "PRODUTO");
        d.addField({95, 0, 30, 5}, "QTDE").withFormat("#,0.00;-#,0.00").alignRight();
        d.addField({130, 0, 25, 5}, "ENTREGA");
        d.addFrame({160, 0, 30, 5});
        d.addMemoField({15, 5.5, 100, 0.1}, "OBS").named("Obs");
        Band &gf = g.addFooter(8);
        gf.addLabel({15, 1, 80, 5}, "Valor Total:");
        gf.addRunning({95, 1, 30, 5}, RunningFunc::Sum, "QTDE", "forn").withFormat("#,0.00").alignRight();
    }

    QTemporaryDir dir;
    TableData data{{"FORNECEDOR", "PRODUTO", "QTDE", "ENTREGA", "OBS"}};
    Report r{&data};
};

TEST_F(Outputs, PdfHoldsSelectableTextWithEmbeddedFonts)
{
    const Document doc = render(r);
    ASSERT_GE(doc.pageCount(), 2);
    const QString pdf = dir.filePath("COTACAO.PDF");
    writePdf(doc, pdf);

    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(doc.pageCount()))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))) << info.toStdString();

    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Solicitamos proposta"));
    EXPECT_TRUE(text.contains(QStringLiteral("Página 1 de %1").arg(doc.pageCount())));
    EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de %1").arg(doc.pageCount())));
    EXPECT_TRUE(text.contains("Parafuso 110"));
    EXPECT_TRUE(text.contains("100,00"));                      // 40 × 2,5 formatted
    EXPECT_TRUE(text.contains("Valor Total:"));
    EXPECT_TRUE(text.contains(QString::number(40 * 41 / 2 * 2.5, 'f', 2).replace('.', ',')
                                  .insert(1, '.')));           // "2.050,00"
    // The long remark wraps in its memo and keeps every word (accents too).
    EXPECT_TRUE(text.contains(QStringLiteral("anexada à embalagem")));
    EXPECT_TRUE(text.contains("sexta-feira."));

    const QStringList fonts = run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &line : fonts) // columns: name type encoding emb sub uni ...
        EXPECT_EQ(line.simplified().split(' ').at(line.simplified().split(' ').size() - 5), "yes")
            << line.toStdString();
}

TEST_F(Outputs, GrowingMemoMovesTheNextLineWithRealFonts)
{
    const Document doc = render(r);
    const auto &bands = doc.pages[0].bands;
    // Page header, group header, then the lines 1, 2 and 3 (with the long remark) and 4.
    ASSERT_EQ(bands[4].kind, BandKind::Detail);
    EXPECT_DOUBLE_EQ(bands[2].height, 6.0);
    EXPECT_GT(bands[4].height, 6.0 + 6.0);  // two lines of remark, at least
    EXPECT_DOUBLE_EQ(bands[5].origin.y(), bands[4].origin.y() + bands[4].height);
}

TEST_F(Outputs, SpreadsheetHasARowPerLineWithNumbersAndBoldTitles)
{
    r.addColumnHeader(6).addLabel({15, 0, 80, 5}, "Produto").bold();
    const Document doc = render(r);
    const QString xlsx = dir.filePath("COTACAO.XLSX");
    writeXlsx(doc, xlsx);
    const QStringList rows = readSheet(xlsx);
    // Column titles once, though every page repeats them.
    ASSERT_GE(rows.size(), 1 + 2 * 3 + 110);
    EXPECT_EQ(rows[0], "B1=Produto*");
    EXPECT_EQ(rows[1], "A2=Fornecedor:*\tB2=Fornecedor Alfa");
    EXPECT_EQ(rows[2], "A3=SEQ*\tB3=PRODUTO*\tC3=QTDE*");
    // Numbers and dates as such (General is format 0); a row per line, no gaps.
    EXPECT_EQ(rows[3], "A4=1#[0]\tB4=Parafuso 1\tC4=2.5#[#,0.00;-#,0.00]\tD4=46055#[dd/mm/yyyy]");
    EXPECT_TRUE(rows[4].startsWith("A5=2#[0]\tB5=Parafuso 2\t"));
    // The remark of line 3 is a row of its own under the line.
    EXPECT_TRUE(rows[6].startsWith("B7=Entregar no almoxarifado")) << rows[6].toStdString();
    EXPECT_EQ(rows.filter("=Valor Total:").size(), 2);
    EXPECT_TRUE(rows.contains("B45=Valor Total:\tC45=2050#[#,0.00]")) << rows.join('\n').toStdString();
    EXPECT_EQ(rows.filter("Página").size(), 0); // page bands stay on paper

    EXPECT_THROW(writeXlsx(doc, dir.filePath("nada/COTACAO.XLSX")), ReportError);
    // The content is .xlsx, so the name must say so.
    EXPECT_THROW(writeXlsx(doc, dir.filePath("COTACAO.XLS")), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(dir.filePath("COTACAO.XLS")));
}

TEST_F(Outputs, PrinterPrintsTheRangeChosenInTheDialog)
{
    const Document doc = render(r);
    ASSERT_GE(doc.pageCount(), 3);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = dir.filePath("impressora.pdf");
    printer.setOutputFileName(out);

    int offered = 0;
    EXPECT_FALSE(print(doc, printer, [&](QPrinter &, int pages) { offered = pages; return false; }));
    EXPECT_EQ(offered, doc.pageCount());
    EXPECT_FALSE(QFile::exists(out));

    EXPECT_TRUE(print(doc, printer, [](QPrinter &p, int) {
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(2, 3);
        return true;
    }));
    EXPECT_TRUE(run("pdfinfo", {out}).contains(QRegularExpression("Pages:\\s+2\\n")));
    const QString text = run("pdftotext", {out, "-"});
    EXPECT_FALSE(text.contains("Página 1 de"));
    EXPECT_TRUE(text.contains(QStringLiteral("Página 2 de %1").arg(doc.pageCount())));
    EXPECT_TRUE(text.contains(QStringLiteral("Página 3 de %1").arg(doc.pageCount())));
}

TEST_F(Outputs, LandscapePdfAndPageImages)
{
    r.page.orientation = QPageLayout::Landscape;
    const Document doc = render(r);
    const QString pdf = dir.filePath("paisagem.pdf");
    writePdf(doc, pdf);
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QRegularExpression("84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)")));

    const QString png = dir.filePath("p1.png");
    writePageImage(doc, 0, png, 50);
    QImage img(png);
    ASSERT_FALSE(img.isNull());
    EXPECT_NEAR(img.width(), 297 / 25.4 * 50, 1);
    EXPECT_NEAR(img.height(), 210 / 25.4 * 50, 1);
    // Something was painted near the top-left margin (the header text), nothing at the
    // paper's far corner.
    bool inked = false;
    for (int y = 20; y < 45 && !inked; ++y)
        for (int x = 20; x < 200 && !inked; ++x)
            inked = qGray(img.pixel(x, y)) < 128;
    EXPECT_TRUE(inked);
    EXPECT_EQ(img.pixel(img.width() - 2, img.height() - 2), qRgb(255, 255, 255));
    EXPECT_THROW(writePageImage(doc, doc.pageCount(), png), ReportError);
    EXPECT_THROW(writePdf(doc, dir.filePath("nada/x.pdf")), ReportError);
}

TEST_F(Outputs, PreviewNavigatesZoomsAndScrolls)
{
    auto doc = std::make_shared<Document>(render(r));
    const int pages = doc->pageCount();
    PreviewWidget w;
    w.resize(800, 600);
    QSignalSpy pageSpy(&w, &PreviewWidget::pageChanged);
    QSignalSpy statusSpy(&w, &PreviewWidget::statusChanged);
    w.setDocument(doc);
    EXPECT_EQ(w.currentPage(), 0);
    EXPECT_EQ(w.statusText(), QStringLiteral("Página 1 de %1").arg(pages));

    w.nextPage();
    EXPECT_EQ(pageSpy.last().at(0).toInt(), 1);
    EXPECT_EQ(statusSpy.last().at(0).toString(), QStringLiteral("Página 2 de %1").arg(pages));
    w.setCurrentPage(99);
    EXPECT_EQ(w.currentPage(), pages - 1);
    w.previousPage();
    w.firstPage();
    EXPECT_EQ(w.currentPage(), 0);
    const int moves = int(pageSpy.size());
    w.previousPage(); // already first: no move, no signal
    EXPECT_EQ(pageSpy.size(), moves);

    // Page width: the page spans the view; a portrait page is then taller than it.
    EXPECT_EQ(w.zoomMode(), PreviewWidget::ZoomMode::PageWidth);
    EXPECT_TRUE(w.atTop());
    EXPECT_FALSE(w.atBottom());
    w.scrollSteps(2);
    EXPECT_FALSE(w.atTop());
    w.scrollToBottom();
    EXPECT_TRUE(w.atBottom());
    w.scrollToTop();
    EXPECT_TRUE(w.atTop());

    w.setZoomMode(PreviewWidget::ZoomMode::WholePage);
    EXPECT_TRUE(w.atTop() && w.atBottom()); // the whole page fits: nothing to scroll
    const int whole = w.zoomPercent();
    w.setZoomPercent(150);
    EXPECT_EQ(w.zoomMode(), PreviewWidget::ZoomMode::Percent);
    EXPECT_EQ(w.zoomPercent(), 150);
    EXPECT_LT(whole, 150);
    EXPECT_GT(w.horizontalScrollBar()->maximum(), 0);

    // The page is painted through the shared painter: white paper with ink on it.
    w.setZoomMode(PreviewWidget::ZoomMode::WholePage);
    const QImage shot = w.viewport()->grab().toImage();
    const QPoint centre(shot.width() / 2, shot.height() / 2);
    EXPECT_EQ(shot.pixel(centre.x(), 14) | 0xff000000, qRgb(255, 255, 255) | 0xff000000);
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ink += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(ink, 50);

    w.setDocument(nullptr);
    EXPECT_EQ(w.currentPage(), -1);
    EXPECT_EQ(w.statusText(), QStringLiteral("Nenhuma página"));
}

} // namespace
