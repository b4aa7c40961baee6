// The guarded clicks of the report screens and their print permission.
#include "TF_Print_Form.h"

#include "DialogoImpressao.h"
#include "GlobalForms.h"
#include "Guard.h"
#include "Output.h"
#include "ServicosImpressao.h"

#include <QApplication>
#include <QPrinter>
#include <algorithm>

// FormCreate comes last because it connects the two report buttons, which must exist by then.
TF_Print_Form::TF_Print_Form(QWidget *parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("F_Print_Form"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    setEnterMode(EnterMode::SingleForm);
    Panel_ToolBar->setFixedHeight(37);
    setToolButtonSize(87, 26);
    B_Visualiza = addToolButton(QStringLiteral("B_Visualiza"));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"));
    ToolButton1 = addDivider(QStringLiteral("ToolButton1"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Visualiza1 = addMenuItem(PopupMenu1, QStringLiteral("Visualiza1"), QKeySequence(Qt::CTRL | Qt::Key_L), B_Visualiza);
    Imprime1 = addMenuItem(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Imprime);
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Sair1 = addMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    setFormMenu(PopupMenu1);

    ui::connectGuarded(B_Sair, &QToolButton::clicked, this, &TF_Print_Form::B_SairClick);
    retranslateUi();
    FormCreate();
}

TF_Print_Form::~TF_Print_Form() = default;

void TF_Print_Form::retranslateUi()
{
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibe o relatório no vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprime o relatório"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fecha a tela"));
    Visualiza1->setText(tr("&Visualiza"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

void TF_Print_Form::FormCreate()
{
    processPendingMessages();
    // The derived screen's handlers are virtual, so these reach them once it is built.
    EventoVisualizaFilho = [this] { B_VisualizaClick(); };
    EventoImprimeFilho = [this] { B_ImprimeClick(); };
    // The lambda reads the member at the moment of the click, so a screen that assigns another
    // function to EventoVisualizaFilho or EventoImprimeFilho later has the new one run.
    ui::connectGuarded(B_Visualiza, &QToolButton::clicked, this, [this] { cliqueProtegido(EventoVisualizaFilho); });
    ui::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { cliqueProtegido(EventoImprimeFilho); });
    BotaoClicado = false;
}

// Both buttons share BotaoClicado, so while a preview is being produced a click on print is
// dropped as well, not queued.
void TF_Print_Form::cliqueProtegido(const std::function<void()> &evento)
{
    // A value still being typed is committed before the report reads it.
    if (QWidget *w = QApplication::focusWidget(); w && w->window() == this)
        w->clearFocus();
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    // The flag is released by a destructor so that it is cleared even when the handler throws;
    // left set, it would make both buttons ignore every later click.
    struct Libera {
        bool &clicado;
        ~Libera() { clicado = false; }
    } libera{BotaoClicado};
    // Calling an empty std::function throws, so a handler that was set to nothing is skipped.
    if (evento)
        evento();
}

void TF_Print_Form::FormShow()
{
    // The permission is looked up by the object name at each showing, so a derived screen needs
    // its own name set before it is shown, or it is judged as F_Print_Form.
    const bool pode = ServicosImpressao::permite(QStringLiteral("print"), objectName());
    B_Imprime->setEnabled(pode);
    B_Visualiza->setEnabled(pode);
    // The menu actions follow the buttons, because an enabled action would still answer Ctrl+L or
    // Ctrl+P.
    Visualiza1->setEnabled(pode);
    Imprime1->setEnabled(pode);
}

QPrinter &TF_Print_Form::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool TF_Print_Form::B_ConfiguraClick(const report::Document &doc)
{
    QPrinter &p = printer();
    // A report without pages still gives the dialog a valid range, 1 to 1.
    const int paginas = std::max(1, doc.pageCount());
    // The printer is kept between calls, so the range left by an earlier dialog is reset before
    // this one opens.
    p.setPrintRange(QPrinter::AllPages);
    p.setFromTo(1, paginas);
    if (!DialogoImpressao(p, paginas, this))
        return false;
    // Pages 3 to 5 are stored as 3 and 5; an end below the start is raised to it, so 4 to 2 prints
    // page 4 alone. Any other choice stores 0, meaning all pages. Cancelling returns earlier and
    // keeps the previous range.
    const bool faixa = p.printRange() == QPrinter::PageRange && p.fromPage() > 0;
    m_primeiraPagina = faixa ? p.fromPage() : 0;
    m_ultimaPagina = faixa ? std::max(p.fromPage(), p.toPage()) : 0;
    return true;
}

void TF_Print_Form::imprimeConfigurado(const report::Document &doc)
{
    // The engine prepares the printer for the document afresh; the range chosen before
    // goes back in where its dialog would be.
    report::print(doc, printer(), [this](QPrinter &p, int) {
        if (m_primeiraPagina > 0) {
            p.setPrintRange(QPrinter::PageRange);
            p.setFromTo(m_primeiraPagina, m_ultimaPagina);
        }
        // This function stands in for the dialog, and true answers as an accepted one, so printing
        // goes on without asking again.
        return true;
    });
}
