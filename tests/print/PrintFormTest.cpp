// The report screens' base: its controls, a second click while a report is being
// produced doing nothing, the buttons usable again after a failing report, the value
// being typed committed first, and the print permission.
#include "PrintFixture.h"

#include "Guard.h"
#include "LanguageDispatcher.h"
#include "ServicosImpressao.h"
#include "TF_Preview.h"
#include "TF_Print_Form.h"
#include "TF_Relatorio_Default.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Checks what a report screen inherits from TF_Print_Form, using a small subclass whose overrides
// count their calls, open a preview or throw on request. Button clicks and menu shortcuts pass
// through the base class, which keeps BotaoClicado set while an override runs and drops further
// requests until it ends. The fixture shows the form as a modal dialog and runs a test's steps
// inside its handler; handlers queued from there answer the dialogs opened next. The printer setup
// and printing are called directly, with a document rendered by the test.
class TF_TestePrint : public TF_Print_Form {
public:
    TF_TestePrint()
    {
        // The permission hook is given this object name as the screen's name, and a test compares
        // it.
        setObjectName(QStringLiteral("F_TestePrint"));
        edtData = new QLineEdit(clientArea());
        edtData->setObjectName(QStringLiteral("edtData"));
        (new QVBoxLayout(clientArea()))->addWidget(edtData);
    }
    QLineEdit *edtData;
    pt::Paginas paginas{3};
    int visualizacoes = 0, impressoes = 0;
    bool falha = false;
    // Starts as true, so the check on it passes only if the override ran and found the focus
    // elsewhere.
    bool focoNaData = true;
    using TF_Print_Form::B_ConfiguraClick;
    using TF_Print_Form::imprimeConfigurado;

protected:
    void B_VisualizaClick() override
    {
        ++visualizacoes;
        // Read before the preview opens, because a new window could take the focus by itself and
        // hide whether the click had moved it.
        focoNaData = edtData->hasFocus();
        TF_Preview preview(this);
        preview.Execute(paginas.relatorio);
    }
    void B_ImprimeClick() override
    {
        // Counted before the throw, so a failed attempt is included: one failure and one success
        // give 2.
        ++impressoes;
        if (falha)
            throw std::runtime_error("o relatório falhou");
    }
};

class PrintFormTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Both hooks outlive the fixture and may hold lambdas that capture a test's local
        // variables; left in place, a later test would call into variables that are gone.
        ServicosImpressao::verificaPermissao = nullptr;
        ui::setErrorHandler({});
    }
    // Shows the screen and runs `f` while it is open.
    void mostra(const std::function<void()> &f)
    {
        dialogs->onModal([&](QDialog &) {
            f();
            form.close();
        });
        ui::Dialogs::instance().showModal(form);
    }
    QApplication &app = test::qtApp();
    ui::ScopedScriptedDialogs dialogs;
    TF_TestePrint form;
};

} // namespace

TEST_F(PrintFormTest, ControlsAsTheScreenNamesThem)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Relatorio"));
    const std::vector<std::tuple<QToolButton *, const char *, const char *>> botoes = {
        {form.B_Visualiza, "&Visualiza", "Exibe o relatório no vídeo"},
        {form.B_Imprime, "&Imprime", "Imprime o relatório"},
        {form.B_Sair, "&Sair", "Fecha a tela"}};
    for (const auto &[b, texto, dica] : botoes) {
        EXPECT_EQ(form.findChild<QToolButton *>(b->objectName()), b);
        EXPECT_EQ(b->text(), QString::fromUtf8(texto));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(dica));
        EXPECT_EQ(b->minimumSize(), QSize(87, 26));
    }
    EXPECT_EQ(form.Visualiza1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_EQ(form.Imprime1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(form.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(form.BotaoClicado);
}

TEST_F(PrintFormTest, SecondClickWhileTheReportIsProducedDoesNothing)
{
    mostra([&] {
        // Puts the focus where a person would be typing, so that focoNaData can show the click
        // moving it away before the report starts.
        form.edtData->setFocus();
        // This handler runs inside B_VisualizaClick, while its preview is open, so both requests
        // made in it arrive with the flag still set.
        dialogs->onModal([&](QDialog &) {
            // The person clicks again, and presses the shortcut, while the preview is up.
            EXPECT_TRUE(form.BotaoClicado);
            form.B_Visualiza->click();
            form.Visualiza1->trigger();
        });
        // Returns after the preview has closed, which is why the flag can be checked on the next
        // line.
        QTest::mouseClick(form.B_Visualiza, Qt::LeftButton);
        EXPECT_FALSE(form.BotaoClicado);
        // Once it is over, the button works again.
        form.B_Visualiza->click();
    });
    // Of four requests, the two made while the preview was up are dropped: 4 - 2 = 2.
    EXPECT_EQ(form.visualizacoes, 2);
    EXPECT_FALSE(form.focoNaData) << "the value being typed is committed first";
    int previas = 0;
    for (const auto &s : dialogs->shown())
        previas += s.text == QStringLiteral("F_Preview");
    EXPECT_EQ(previas, 2);
    EXPECT_EQ(dialogs->shown().size(), 3); // the screen and the two previews, one per click
}

TEST_F(PrintFormTest, FailingReportLeavesTheButtonsUsable)
{
    QStringList erros;
    // Collects what the override throws; the exception ends up here and does not come out of
    // click().
    ui::setErrorHandler([&](std::exception_ptr e) { erros << ui::exceptionText(e); });
    form.falha = true;
    form.B_Imprime->click();
    EXPECT_EQ(erros, QStringList({"o relatório falhou"}));
    // The flag has to be released on the error path too. If it stayed set, the second click would
    // be ignored and the count would stop at 1.
    EXPECT_FALSE(form.BotaoClicado);
    form.falha = false;
    form.B_Imprime->click();
    EXPECT_EQ(form.impressoes, 2);
}

TEST_F(PrintFormTest, PrintPermissionEnablesTheButtons)
{
    QList<QStringList> perguntas;
    // The refused round comes first because the print count is not reset between rounds: it stays
    // 0, then becomes 1.
    for (bool pode : {false, true}) {
        ServicosImpressao::verificaPermissao = [&](const QString &acao, const QString &tela) {
            perguntas << QStringList{acao, tela};
            return pode;
        };
        mostra([&] {
            EXPECT_EQ(form.B_Visualiza->isEnabled(), pode);
            EXPECT_EQ(form.B_Imprime->isEnabled(), pode);
            // The shortcut is tried as well as the button, since a refusal has to cover both ways
            // of printing.
            QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        });
        EXPECT_EQ(form.impressoes, pode ? 1 : 0);
    }
    // One question per showing, so two showings ask twice.
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_EQ(perguntas[0], QStringList({"print", "F_TestePrint"}));
}

TEST_F(PrintFormTest, PrinterSetupOffersTheReportsPagesAndPrintsTheRangeChosen)
{
    pt::Paginas longo{150};
    const report::Document doc = report::render(longo.relatorio);
    // Page 2 needs a neighbour on both sides, so that the text can show neither was printed.
    ASSERT_GE(doc.pageCount(), 3);
    bool faixa = false;
    int primeira = 0, ultima = 0;
    dialogs->onModal([&](QDialog &d) {
        auto &pd = dynamic_cast<QPrintDialog &>(d);
        faixa = pd.testOption(QAbstractPrintDialog::PrintPageRange);
        primeira = pd.minPage();
        ultima = pd.maxPage();
        pd.printer()->setPrintRange(QPrinter::PageRange);
        pd.printer()->setFromTo(2, 2);
        d.done(QDialog::Accepted);
    });
    // True tells the caller that the dialog was accepted; the cancelled one at the end of the test
    // gives false.
    ASSERT_TRUE(form.B_ConfiguraClick(doc));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("PrintDialog1"));
    EXPECT_TRUE(faixa);
    EXPECT_EQ(primeira, 1);
    EXPECT_EQ(ultima, doc.pageCount());

    // Only the page chosen prints.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("faixa.pdf"));
    // The form's printer still holds the range 2 to 2 set in the dialog; just its output is sent
    // to a file here.
    form.printer().setOutputFormat(QPrinter::PdfFormat);
    form.printer().setOutputFileName(pdf);
    form.imprimeConfigurado(doc);
    const QString texto = pt::pdfText(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 2 de %1").arg(doc.pageCount()))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Página 1 de")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Página 3 de")));

    dialogs->onModal([](QDialog &d) { d.reject(); });
    EXPECT_FALSE(form.B_ConfiguraClick(doc));
}

TEST_F(PrintFormTest, TextsFollowTheActiveLanguage)
{
    TF_Preview preview;
    form.show();
    // Both screens already exist, so the checks below show the texts of live screens being
    // replaced, not just those of new ones.
    i18n::setActiveLanguage(i18n::Spanish);
    EXPECT_EQ(form.B_Visualiza->toolTip(), QStringLiteral("Muestra el informe en la pantalla"));
    EXPECT_EQ(preview.AdrockComboBox1->itemText(0), QStringLiteral("Ancho de la Página"));
    i18n::setActiveLanguage(i18n::English);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Report"));
    EXPECT_EQ(preview.Irparapgina1->text(), QStringLiteral("Go to page ..."));
    TF_Relatorio_Default5 quadro; // made in English
    EXPECT_EQ(quadro.QRLabel5->text, QStringLiteral("Issued:"));
    // The language is shared by the whole program, and other tests compare Portuguese texts, so it
    // is put back.
    i18n::setActiveLanguage(i18n::Portuguese);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Relatorio"));
    // Replacing the texts of the list must not lose the entry selected in it.
    EXPECT_EQ(preview.AdrockComboBox1->currentIndex(), 0);
}
