// Buttons and title-click sorting of the consultation base.
#include "TF_Consult_Form5.h"

#include "DBGrid.h"
#include "Guard.h"
#include "HourGlass.h"
#include "LeituraSegura.h"
#include "SqlSort.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QBoxLayout>
#include <QToolButton>

// Builds a query screen on top of the single-form base: it adds four action buttons to the
// inherited toolbar, sends their clicks to virtual handlers, and re-sorts a grid's query when a
// column title is clicked. The clicks go through lambdas that call the virtuals, so the override
// in a derived screen is what runs. The printer and its dialog are made on first request, and the
// dialog keeps a pointer to the printer.
TF_Consult_Form5::TF_Consult_Form5(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // The new buttons go before "Sair", after a divider.
    ToolButton1 = addDivider(QStringLiteral("ToolButton1"));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), true);
    b_detalhe = addToolButton(QStringLiteral("b_detalhe"), true);
    b_imprime = addToolButton(QStringLiteral("b_imprime"), true);
    b_grafico = addToolButton(QStringLiteral("b_grafico"), true);
    // b_graficoClick does nothing in this class, so the button stays hidden until a screen with a
    // chart shows it.
    b_grafico->hide();
    // Keep "Sair" last.
    auto *layout = ToolBar1->layout();
    layout->removeWidget(B_Sair);
    // count() is read after the removal, so B_Sair lands just before the layout's last item: with
    // 8 items left it takes index 7 and that item moves to 8.
    static_cast<QBoxLayout *>(layout)->insertWidget(layout->count() - 1, B_Sair);
    ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(b_detalhe, &QToolButton::clicked, this, [this] { b_detalheClick(); });
    ui::connectGuarded(b_imprime, &QToolButton::clicked, this, [this] { b_imprimeClick(); });
    ui::connectGuarded(b_grafico, &QToolButton::clicked, this, [this] { b_graficoClick(); });
    retranslateUi();
}

TF_Consult_Form5::~TF_Consult_Form5()
{
    // The dialog is also a child of the form, but children are deleted only after the members,
    // m_printer included, are gone.
    delete m_printDialog; // before the printer it refers to
}

QPrinter &TF_Consult_Form5::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

QPrintDialog *TF_Consult_Form5::PrintDialog1()
{
    if (!m_printDialog) {
        m_printDialog = new QPrintDialog(&printer(), this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return m_printDialog;
}

void TF_Consult_Form5::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
    b_grafico->setToolTip(tr("Exibir o gráfico da consulta"));
}

void TF_Consult_Form5::B_LocalizaClick()
{
    // Focus that lies in another window is left alone.
    if (QWidget *w = QApplication::focusWidget(); w && w->window() == this)
        w->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(ui::DBGrid *grid, int column)
{
    ui::HourGlass hourglass;
    db::Query *q = grid->query();
    const QString coluna = grid->fieldNameOf(column);
    if (!q || coluna.isEmpty())
        return;
    // The grid reports the name in capitals; the text needs the server's spelling.
    const QString field = NomeServidor(*q, coluna);
    q->setSql(sqlsort::consultSort(q->sql(), field));
    q->open();
    // Reached only when open() succeeds, so a failed sort keeps the old arrow.
    grid->setSortIndicator(column, Qt::AscendingOrder);
}
