// The preview screen driven offscreen: its controls, one generation per showing, the
// paging keys of the page-number box, the zoom list, the menu shortcuts and printing
// through the print dialog of the dialog service.
#include "PrintFixture.h"

#include "TF_Preview.h"
#include "TNumEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using Zoom = report::PreviewWidget::ZoomMode;

// Drives one preview screen over a small in-memory report and checks page, scroll position, zoom,
// focus and printed text after keys, clicks and choices. A test that needs the screen open passes
// its checks to mostra, which queues them as a modal handler and then calls Execute, so they run
// while the preview is up and Execute returns once the handler has closed it. The viewer counts
// pages from 0, while the page-number box and the status label count from 1. The fixture is built
// anew for each test, but showings inside one test share the same preview, report and generation
// count.
class PreviewTest : public ::testing::Test {
protected:
    // Declared first because members are built in this order, and Qt needs its application object
    // before the preview widget is constructed.
    QApplication &app = test::qtApp();
    ui::ScopedScriptedDialogs dialogs;
    // At about 50 rows to a page, 140 rows fill two pages and leave some 40 for the third. The
    // expectations below have the count of 3 written in, so changing the number of rows means
    // changing them too.
    pt::Paginas paginas{140}; // three pages
    TF_Preview preview;

    // Shows the preview and runs `f` while it is open.
    void mostra(const std::function<void()> &f)
    {
        // The handler has to be queued before Execute, which does not return until the dialog is
        // over. Closing sits outside `f`, so a failed ASSERT, which returns from `f` alone, still
        // lets the preview close.
        dialogs->onModal([&](QDialog &) {
            f();
            preview.close();
        });
        preview.Execute(paginas.relatorio);
    }
    void tecla(int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        // The key is sent to the page-number box itself, whichever widget has the focus at that
        // moment.
        QTest::keyClick(preview.NumEdit1, Qt::Key(key), mod);
    }
    int pagina() const { return preview.ppViewer1->currentPage(); }
    int vertical() const { return preview.ppViewer1->verticalScrollBar()->value(); }
    QScrollBar &barra() const { return *preview.ppViewer1->verticalScrollBar(); }
};

TEST_F(PreviewTest, ControlsAsTheScreenNamesThem)
{
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Visualização"));
    // Checked before the screen is ever shown. The state is a set of flags, so the one bit is
    // tested instead of the whole value.
    EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
    const std::vector<std::pair<const char *, const char *>> botoes = {
        {"B_Sair", "Fechar a janela"}, {"B_Imprime", "Imprimir o relatório"},
        {"SpeedButton3", "Primeira página"}, {"SpeedButton4", "Página anterior"},
        {"SpeedButton5", "Próxima página"}, {"SpeedButton6", "Última página"}};
    for (const auto &[nome, dica] : botoes) {
        // Found by object name, so a renamed control fails here even if its text is right; the
        // ASSERT then stops the test before a null pointer is read.
        auto *b = preview.findChild<QToolButton *>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        // The hints hold accented letters and must be decoded as UTF-8; read as Latin-1, each such
        // letter would become two characters and the comparison would fail.
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(dica)) << nome;
    }
    EXPECT_EQ(preview.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(preview.B_Imprime->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(preview.B_Imprime->minimumSize(), QSize(87, 50));
    EXPECT_EQ(preview.GroupBox1->title(), QStringLiteral("Paginação"));
    EXPECT_EQ(preview.GroupBox2->title(), QStringLiteral("Zoom"));
    auto *num = preview.findChild<TNumEdit *>(QStringLiteral("NumEdit1"));
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->Decimals(), 0);
    EXPECT_EQ(num->Value(), 1);
    EXPECT_EQ(num->toolTip(), QStringLiteral("Ir para a página ..."));
    auto *zoom = preview.findChild<QComboBox *>(QStringLiteral("AdrockComboBox1"));
    ASSERT_NE(zoom, nullptr);
    QStringList itens;
    for (int i = 0; i < zoom->count(); ++i)
        itens << zoom->itemText(i);
    // The order counts as much as the wording, because the zoom test picks entries by index
    // through the TF_Preview constants.
    EXPECT_EQ(itens, QStringList({"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%",
                                  "75%", "100%", "150%"}));
    ASSERT_NE(preview.findChild<report::PreviewWidget *>(QStringLiteral("ppViewer1")), nullptr);
    ASSERT_NE(preview.findChild<QLabel *>(QStringLiteral("L_Status")), nullptr);
    const std::vector<std::tuple<QAction *, const char *, QKeySequence>> menu = {
        {preview.Imprime1, "Imprime", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {preview.Irparapgina1, "Ir para página ...", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {preview.Zoom1, "Zoom", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {preview.Sair1, "Sair", QKeySequence(Qt::Key_Escape)}};
    for (const auto &[acao, texto, atalho] : menu) {
        EXPECT_EQ(acao->text(), QString::fromUtf8(texto));
        EXPECT_EQ(acao->shortcut(), atalho) << texto;
    }
    EXPECT_EQ(preview.PopupMenu1->actions().size(), 6); // with the two separators
}

TEST_F(PreviewTest, GeneratesOncePerShowing)
{
    mostra([&] {
        EXPECT_TRUE(preview.Executed);
        // The fixture's beforePrint hook adds one each time the report is produced, so this counts
        // generations, not repaints or focus changes.
        EXPECT_EQ(paginas.geracoes, 1);
        ASSERT_NE(preview.documento(), nullptr);
        EXPECT_EQ(preview.documento()->pageCount(), 3);
        EXPECT_TRUE(preview.NumEdit1->hasFocus());
        EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 1 de 3"));
        EXPECT_EQ(preview.AdrockComboBox1->currentIndex(), int(TF_Preview::LarguraPagina));
        // The box losing and taking the focus again does not generate again.
        preview.AdrockComboBox1->setFocus();
        preview.NumEdit1->setFocus();
        EXPECT_EQ(paginas.geracoes, 1);
        EXPECT_TRUE(preview.NumEdit1->hasFocus());
    });
    // The same preview and report are shown again; the count going from 1 to 2 shows that a new
    // showing produces the report afresh instead of keeping the earlier document.
    mostra([&] { EXPECT_EQ(paginas.geracoes, 2); });
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("F_Preview"));
}

TEST_F(PreviewTest, PagingKeysOfThePageNumberBox)
{
    mostra([&] {
        // Expected positions are derived from the bar's own step, so they do not depend on the
        // size of the offscreen window.
        const int passo = barra().singleStep();
        // With a shorter scroll range the first Page Down would be cut off at the bottom, and the
        // exact check for ten steps would fail for the wrong reason.
        ASSERT_GT(barra().maximum(), 10 * passo) << "the page must be taller than the view";
        EXPECT_TRUE(preview.ppViewer1->atTop());

        // Page Down scrolls ten steps while the page has more below, then turns the page.
        tecla(Qt::Key_PageDown);
        EXPECT_EQ(vertical(), 10 * passo);
        EXPECT_EQ(pagina(), 0);
        // The press that reaches the bottom is cut off there and stays on the page; it takes one
        // more, made with the view already at the bottom, to turn it.
        while (!preview.ppViewer1->atBottom())
            tecla(Qt::Key_PageDown);
        EXPECT_EQ(pagina(), 0);
        tecla(Qt::Key_PageDown);
        EXPECT_EQ(pagina(), 1);
        EXPECT_TRUE(preview.ppViewer1->atTop());
        EXPECT_EQ(preview.NumEdit1->Value(), 2);
        EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 2 de 3"));

        // Page Up at the top goes to the previous page and shows its bottom.
        tecla(Qt::Key_PageUp);
        EXPECT_EQ(pagina(), 0);
        EXPECT_TRUE(preview.ppViewer1->atBottom());
        tecla(Qt::Key_PageUp);
        // The view was at the bottom of the first page, so Page Up scrolls instead of turning.
        // With a step of 20 and a maximum of 500 it would land on 500 - 200 = 300.
        EXPECT_EQ(vertical(), barra().maximum() - 10 * passo);
        tecla(Qt::Key_Home);
        EXPECT_TRUE(preview.ppViewer1->atTop());
        tecla(Qt::Key_PageUp); // the first page has nothing above
        EXPECT_EQ(pagina(), 0);
        EXPECT_TRUE(preview.ppViewer1->atTop());
        tecla(Qt::Key_Down);
        EXPECT_EQ(vertical(), passo);
        tecla(Qt::Key_Up);
        EXPECT_EQ(vertical(), 0);
        tecla(Qt::Key_End);
        EXPECT_TRUE(preview.ppViewer1->atBottom());
        EXPECT_EQ(pagina(), 0);

        tecla(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(pagina(), 2);
        // Pressed several times because the first presses may just scroll down the last page;
        // going on from its bottom must still leave the index at 2.
        tecla(Qt::Key_PageDown); // the last page has nothing after it
        tecla(Qt::Key_PageDown);
        tecla(Qt::Key_PageDown);
        tecla(Qt::Key_PageDown);
        EXPECT_EQ(pagina(), 2);
        tecla(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(pagina(), 0);

        // Sideways only when the page is wider than the view.
        preview.ppViewer1->setZoomPercent(150);
        tecla(Qt::Key_Right);
        EXPECT_EQ(preview.ppViewer1->horizontalScrollBar()->value(), preview.ppViewer1->horizontalScrollBar()->singleStep());
        tecla(Qt::Key_Left);
        EXPECT_EQ(preview.ppViewer1->horizontalScrollBar()->value(), 0);

        // A typed page, with Enter; beyond the end, the last page.
        preview.NumEdit1->selectAll();
        // The old number is selected first so that the digit replaces it; otherwise the 3 would be
        // added to the digit already there.
        QTest::keyClicks(preview.NumEdit1, QStringLiteral("3"));
        tecla(Qt::Key_Return);
        EXPECT_EQ(pagina(), 2);
        preview.NumEdit1->selectAll();
        QTest::keyClicks(preview.NumEdit1, QStringLiteral("9"));
        tecla(Qt::Key_Return);
        EXPECT_EQ(pagina(), 2);
        // 9 is past the three pages, so the box itself is corrected to 3, in step with page index
        // 2.
        EXPECT_EQ(preview.NumEdit1->Value(), 3);
        // Leaving the box goes to the page typed too.
        preview.NumEdit1->selectAll();
        QTest::keyClicks(preview.NumEdit1, QStringLiteral("2"));
        preview.AdrockComboBox1->setFocus();
        EXPECT_EQ(pagina(), 1);
    });
}

TEST_F(PreviewTest, NavigationButtonsAndShortcuts)
{
    mostra([&] {
        // From page 0 the clicks go last, previous, first, next, giving 2, 1, 0, 1. Each expected
        // page differs from the one before, so a button that did nothing would be noticed.
        preview.SpeedButton6->click();
        EXPECT_EQ(pagina(), 2);
        preview.SpeedButton4->click();
        EXPECT_EQ(pagina(), 1);
        preview.SpeedButton3->click();
        EXPECT_EQ(pagina(), 0);
        preview.SpeedButton5->click();
        EXPECT_EQ(pagina(), 1);
        EXPECT_EQ(preview.NumEdit1->Value(), 2);

        // The menu keys, typed where the focus is: in the page-number box.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z is the usual undo key of Qt text boxes, yet typed in this one it has to reach the
        // Zoom action.
        EXPECT_TRUE(preview.AdrockComboBox1->hasFocus());
        QTest::keyClick(preview.AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(preview.NumEdit1->hasFocus());
        // The whole number is selected, so the next digit typed replaces it.
        EXPECT_EQ(preview.NumEdit1->selectedText(), preview.NumEdit1->text());
        QTest::keyClick(preview.NumEdit1, Qt::Key_Escape);
        EXPECT_FALSE(preview.isVisible());
    });
}

TEST_F(PreviewTest, ZoomList)
{
    struct Caso {
        int item;
        Zoom modo;
        int percentual; // 0: depends on the view
    };
    // Page width, the mode a showing starts with, comes last, after 150 percent, so that its row
    // has a real change to detect.
    const std::vector<Caso> casos = {
        {TF_Preview::PaginaInteira, Zoom::WholePage, 0}, {TF_Preview::TamanhoNormal, Zoom::Percent, 100},
        {TF_Preview::Z10, Zoom::Percent, 10},           {TF_Preview::Z25, Zoom::Percent, 25},
        {TF_Preview::Z50, Zoom::Percent, 50},           {TF_Preview::Z75, Zoom::Percent, 75},
        {TF_Preview::Z100, Zoom::Percent, 100},         {TF_Preview::Z150, Zoom::Percent, 150},
        {TF_Preview::LarguraPagina, Zoom::PageWidth, 0},
    };
    mostra([&] {
        for (const Caso &c : casos) {
            // The focus is put on the list in each round, so the last check shows that the choice
            // itself sends it back to the page-number box.
            preview.AdrockComboBox1->setFocus();
            preview.AdrockComboBox1->setCurrentIndex(c.item);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the test emits it by hand.
            emit preview.AdrockComboBox1->activated(c.item);
            EXPECT_EQ(preview.ppViewer1->zoomMode(), c.modo) << c.item;
            if (c.percentual) {
                EXPECT_EQ(preview.ppViewer1->zoomPercent(), c.percentual) << c.item;
            }
            EXPECT_TRUE(preview.NumEdit1->hasFocus()) << c.item;
        }
    });
    // Each showing starts again at the page width.
    mostra([&] {
        EXPECT_EQ(preview.AdrockComboBox1->currentIndex(), int(TF_Preview::LarguraPagina));
        EXPECT_EQ(preview.ppViewer1->zoomMode(), Zoom::PageWidth);
    });
}

TEST_F(PreviewTest, PrintsThroughThePrintDialog)
{
    QTemporaryDir dir;
    // Kept outside the handler because the file is read after the preview has closed.
    const QString pdf = dir.filePath(QStringLiteral("previa.pdf"));
    mostra([&] {
        // Cancelled: nothing printed.
        dialogs->onModal([](QDialog &d) { d.reject(); });
        // The rejecting handler was queued while the preview's own one is still running, so it
        // serves the next modal dialog, the one this click opens.
        preview.B_Imprime->click();
        EXPECT_FALSE(QFile::exists(pdf));
        // Confirmed, to a PDF file, pages 2 to 3.
        dialogs->onModal([&](QDialog &d) {
            // A cast to a reference throws std::bad_cast if some other dialog appears, so the
            // settings below cannot land on the wrong type.
            auto &dialogo = dynamic_cast<QPrintDialog &>(d);
            EXPECT_TRUE(dialogo.testOption(QAbstractPrintDialog::PrintPageRange));
            EXPECT_EQ(dialogo.maxPage(), 3);
            // The choices are set on the dialog's printer directly, as nobody fills in its fields.
            // Writing to a PDF needs no real printer and lets the text be read back.
            dialogo.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialogo.printer()->setOutputFileName(pdf);
            dialogo.printer()->setPrintRange(QPrinter::PageRange);
            dialogo.printer()->setFromTo(2, 3);
            d.done(QDialog::Accepted);
        });
        // Back in the preview, as when a person's print dialog closes.
        QApplication::setActiveWindow(&preview);
        QTest::keyClick(preview.NumEdit1, Qt::Key_P, Qt::ControlModifier);
    });
    const auto mostrados = dialogs->shown();
    // Entry 0 is the preview itself, followed by the cancelled and the confirmed print dialog.
    ASSERT_EQ(mostrados.size(), 3);
    EXPECT_EQ(mostrados[1].text, QStringLiteral("PrintDialog1"));
    EXPECT_EQ(mostrados[2].text, QStringLiteral("PrintDialog1"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = pt::pdfText(pdf);
    // Pages are told apart by their footers, which keep the full total of 3 although two pages are
    // printed. The last row, 140, shows that the range ran to the end.
    EXPECT_FALSE(texto.contains(QStringLiteral("Página 1 de 3")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 2 de 3")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Linha 140")));
}
