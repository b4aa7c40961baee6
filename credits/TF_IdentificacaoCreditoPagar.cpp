// The credit list: its controls, running the credit query by period, supplier and
// state, colours, the supplier search, opening the detail screen and the read-only view.
#include "TF_IdentificacaoCreditoPagar.h"

#include "SqlCreditos.h"
#include "TF_IdentificacaoCreditoPagarDetalhe.h"

#include "Consultas.h"
#include "DataSource.h"
#include "Dialogs.h"
#include "Guard.h"
#include "HabilitaControles.h"
#include "Sessao.h"
#include "TF_PesquisaGlobal2.h"
#include "TextoSql.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

namespace {

QString F(const char *nome) { return QString::fromLatin1(nome); }

QDateEdit *novaData(QWidget *parent, const char *nome)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QLatin1String(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

} // namespace

// The order matters: the grid and the report are bound to the queries, so both queries come first,
// and retranslateUi comes last because it writes into the controls and the report title.
TF_IdentificacaoCreditoPagar::TF_IdentificacaoCreditoPagar(QWidget *parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_IdentificacaoCreditoPagar"));
    Q_Credito = new db::Query(this);
    Q_Credito->setObjectName(QStringLiteral("Q_Credito"));
    Q_Credito->setDatabaseName(AliasBancoPrincipal);
    Q_Credito->setSqlText(creditos::SqlCredito());
    // Values changed on screen (the pending value) are for showing only: nothing of this
    // query is ever written back.
    Q_Credito->setCachedUpdates(true);
    Q_Credito->afterOpen += [this](db::Query &) { Q_CreditoAfterOpen(); };
    setMainTable(Q_Credito);
    // Gets no SQL here; B_PrintClick writes it from the current text of Q_Credito each time.
    Q_Resumo = new db::Query(this);
    Q_Resumo->setObjectName(QStringLiteral("Q_Resumo"));
    Q_Resumo->setDatabaseName(AliasBancoPrincipal);
    criaControles();
    montaRelatorio();
    F_IdentificacaoCreditoPagarDetalhe = new TF_IdentificacaoCreditoPagarDetalhe(this, this);
    retranslateUi();
}

// Q_Credito is a child object and would be destroyed only after this destructor and the form's own
// members, so it is disconnected and closed while the form is still whole.
TF_IdentificacaoCreditoPagar::~TF_IdentificacaoCreditoPagar()
{
    if (Q_Credito) {
        Q_Credito->disconnect(this);
        Q_Credito->close();
    }
}

void TF_IdentificacaoCreditoPagar::criaControles()
{
    for (QToolButton *b : {B_Novo, B_Exclui}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    B_Print->setEnabled(true);
    Novo1->setVisible(false);
    Exclui1->setVisible(false);

    QWidget *area = clientArea();
    Panel1 = new QWidget(area);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *g = new QGridLayout(Panel1);
    lbFornecedor = new QLabel(Panel1);
    lbFornecedor->setObjectName(QStringLiteral("lbFornecedor"));
    EdFornecedor = new QLineEdit(Panel1);
    EdFornecedor->setObjectName(QStringLiteral("EdFornecedor"));
    // Nine digits at most keep the code within the int that CodigoFornecedor returns.
    EdFornecedor->setValidator(new QIntValidator(0, 999999999, EdFornecedor));
    EdFornecedor->setAlignment(Qt::AlignRight);
    EdFornecedor->setMaximumWidth(90);
    EdFornecedor->installEventFilter(this);
    b_fornecedor = new QToolButton(Panel1);
    b_fornecedor->setObjectName(QStringLiteral("b_fornecedor"));
    b_fornecedor->setText(QStringLiteral("..."));
    // The button takes no focus, so clicking it leaves the keyboard focus in EdFornecedor and does
    // not fire editingFinished there.
    b_fornecedor->setFocusPolicy(Qt::NoFocus);
    lbRazaoFornecedor = new QLabel(Panel1);
    lbRazaoFornecedor->setObjectName(QStringLiteral("lbRazaoFornecedor"));
    lbRazaoFornecedor->setMinimumWidth(260);
    lbData = new QLabel(Panel1);
    lbData->setObjectName(QStringLiteral("lbData"));
    AdrockDateTimeEdit1 = novaData(Panel1, "AdrockDateTimeEdit1");
    AdrockDateTimeEdit2 = novaData(Panel1, "AdrockDateTimeEdit2");
    b_executa = new QToolButton(Panel1);
    b_executa->setObjectName(QStringLiteral("b_executa"));
    b_executa->setFocusPolicy(Qt::NoFocus);
    CheckBox1 = new QCheckBox(Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(Panel1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    g->addWidget(lbFornecedor, 0, 0);
    g->addWidget(EdFornecedor, 1, 0);
    g->addWidget(b_fornecedor, 1, 1);
    g->addWidget(lbRazaoFornecedor, 1, 2);
    g->addWidget(lbData, 0, 3, 1, 2);
    g->addWidget(AdrockDateTimeEdit1, 1, 3);
    g->addWidget(AdrockDateTimeEdit2, 1, 4);
    g->addWidget(b_executa, 1, 5);
    g->addWidget(CheckBox1, 1, 6);
    g->addWidget(CheckBox2, 1, 7);
    g->setColumnStretch(8, 1);

    DBGrid1 = new ui::DBGrid(area);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Q_Credito);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->queryModel()->onCellStyle = [this](int row, int column, ui::CellStyle &s) { estiloCelula(row, column, s); };

    N4 = addMenuSeparator(PopupMenu1, QStringLiteral("N4"));
    Executar1 = addMenuItem(PopupMenu1, QStringLiteral("Executar1"), QKeySequence(Qt::Key_F9), b_executa);

    auto *layout = new QVBoxLayout(area);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    ui::connectGuarded(b_executa, &QToolButton::clicked, this, &TF_IdentificacaoCreditoPagar::b_executaClick);
    ui::connectGuarded(b_fornecedor, &QToolButton::clicked, this, &TF_IdentificacaoCreditoPagar::b_fornecedorClick);
    // The clicked signal is used rather than toggled because ClickCheck may tick the other box
    // itself; setChecked does not emit clicked, so the query is not run a second time.
    ui::connectGuarded(CheckBox1, &QCheckBox::clicked, this, [this] { ClickCheck(CheckBox1); });
    ui::connectGuarded(CheckBox2, &QCheckBox::clicked, this, [this] { ClickCheck(CheckBox2); });
    ui::connectGuarded(EdFornecedor, &QLineEdit::editingFinished, this, &TF_IdentificacaoCreditoPagar::EdFornecedorExit);
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click obeys the same enabled state as the button.
        if (B_Altera->isEnabled())
            B_AlteraClick();
    });
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int column) { OnCliqueTitulo(DBGrid1, column); });
}

void TF_IdentificacaoCreditoPagar::retranslateUi()
{
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Identificação Crédito Fornecedor"));
    B_Altera->setToolTip(tr("Exibe detalhes do registro corrente"));
    Altera1->setText(tr("&Detalhes"));
    Executar1->setText(tr("Executar"));
    lbFornecedor->setText(tr("Fornecedor"));
    lbData->setText(tr("Data"));
    b_executa->setText(tr("Executar"));
    b_executa->setToolTip(tr("Executa a consulta"));
    CheckBox1->setText(tr("Pendentes"));
    CheckBox2->setText(tr("Identificados"));
    // The text for all suppliers is written only while no supplier is chosen; otherwise a change
    // of language would wipe out the name that EdFornecedorExit put there.
    if (CodigoFornecedor() == 0)
        lbRazaoFornecedor->setText(tr("< Todos >"));
    DBGrid1->setColumns({{F("DATA"), tr("Data"), 80},
                         {F("CODIGO_FORNECEDOR"), tr("Fornecedor"), 70},
                         {F("RAZAO_SOCIAL_FORNECEDOR"), tr("Razão Social"), 260},
                         {F("DOCUMENTO"), tr("Documento"), 80},
                         {F("CIFRA_INDICE"), tr("Moeda"), 50},
                         {F("VALOR"), tr("Valor"), 100},
                         {F("DATA_IDENTIFICACAO"), tr("Data Identificação"), 110}});
    ppReport1.title = tr("Identificação Crédito Fornecedor");
}

// Dots are taken out as thousands separators, so 1.234 gives 1234. Empty or unreadable text gives
// 0, which the query takes as all suppliers.
int TF_IdentificacaoCreditoPagar::CodigoFornecedor() const
{
    return EdFornecedor->text().remove(QLatin1Char('.')).trimmed().toInt();
}

// --- running -------------------------------------------------------------------------------

void TF_IdentificacaoCreditoPagar::FormShow()
{
    // The blocks are switched before the parameters are set, since the parameter list follows the
    // text.
    Q_Credito->close();
    AtivaBlocoSQL(*Q_Credito, {F("PENDENTE"), F("IDENTIFICADO")}, false);
    // Opened empty at first: a period in the future has no credits.
    const QDate hoje = DataHoraServidor().date();
    Q_Credito->param(F("codigo_fornecedor")).setAsInteger(CodigoFornecedor());
    // The range is empty by itself: on 10 May it asks for dates from 11 May on and before 11 May,
    // as the query adds one day to data_final.
    Q_Credito->param(F("data_inicial")).setAsDate(hoje.addDays(1));
    Q_Credito->param(F("data_final")).setAsDate(hoje);
    Q_Credito->param(F("chave")).setAsInteger(0);
    TF_EntryGrid2::FormShow();
    // Credits are neither created nor deleted here, whatever the user's rights.
    for (QToolButton *b : {B_Novo, B_Exclui})
        b->setEnabled(false);
    Novo1->setEnabled(false);
    Exclui1->setEnabled(false);
    AdrockDateTimeEdit1->setDate(hoje);
    AdrockDateTimeEdit2->setDate(hoje);
}

// Rebuilds the statement from the base text at each run instead of editing the last one, so a
// filter or block from an earlier run leaves nothing behind. The parameters come last, because
// setting the text renews their list.
void TF_IdentificacaoCreditoPagar::b_executaClick()
{
    db::Query &q = *Q_Credito;
    q.close();
    // A non-empty GetSQLPrincipal takes the place of the default text; it needs the same four
    // parameters, which are set below in either case.
    QString sql = GetSQLPrincipal().isEmpty() ? creditos::SqlCredito() : GetSQLPrincipal();
    const QString criterio = GetCriterioFiltro().trimmed();
    if (!criterio.isEmpty())
        sql = QStringLiteral("select * from ( ") + sql + QStringLiteral(") ") + QStringLiteral(" WHERE (") + criterio
              + QStringLiteral(")");
    // A block is active only when its box is the only one ticked. Both ticked means no
    // restriction: with both conditions live, the date would have to be null and not null at once.
    sql = AtivaBlocoSQL(sql, {F("PENDENTE")}, CheckBox1->isChecked() && !CheckBox2->isChecked());
    sql = AtivaBlocoSQL(sql, {F("IDENTIFICADO")}, CheckBox2->isChecked() && !CheckBox1->isChecked());
    q.setSqlText(sql);
    // A criterion typed in the filter may only read.
    q.setReadOnlyOpen(!criterio.isEmpty());
    q.param(F("codigo_fornecedor")).setAsInteger(CodigoFornecedor());
    q.param(F("data_inicial")).setAsDate(AdrockDateTimeEdit1->date());
    q.param(F("data_final")).setAsDate(AdrockDateTimeEdit2->date());
    q.param(F("chave")).setAsInteger(0);
    q.open();
}

// Keeps at least one box ticked: unticking the last one ticks the other, so clicking away
// Pendentes alone switches the list to Identificados. The query runs again after each click.
void TF_IdentificacaoCreditoPagar::ClickCheck(QCheckBox *clicada)
{
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked())
        (clicada == CheckBox1 ? CheckBox2 : CheckBox1)->setChecked(true);
    b_executaClick();
}

void TF_IdentificacaoCreditoPagar::keyPressEvent(QKeyEvent *e)
{
    // F3 opens the supplier search only while the supplier field has the focus, and is then not
    // passed on; other keys go to the base form.
    if (e->key() == Qt::Key_F3 && EdFornecedor->hasFocus()) {
        ui::guarded([this] { b_fornecedorClick(); });
        return;
    }
    TF_EntryGrid2::keyPressEvent(e);
}

void TF_IdentificacaoCreditoPagar::b_fornecedorClick()
{
    // Holds a search form only when the shared one does not exist; it is destroyed on leaving the
    // function, while the shared one is left alone.
    std::unique_ptr<TF_PesquisaGlobal2> propria;
    TF_PesquisaGlobal2 *pesquisa = F_PesquisaGlobal2;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal2>(this);
        pesquisa = propria.get();
    }
    QVariant codigo;
    pesquisa->Open(creditos::SqlPesquisaFornecedor(), 2, codigo, pgWordSearch, 1, 1);
    if (codigo.isNull())
        return;
    EdFornecedor->setText(QString::number(codigo.toLongLong()));
    // setText does not emit editingFinished, so the name is looked up by a direct call.
    EdFornecedorExit();
}

// Updates only the name beside the code; the list keeps its rows until the query is run again.
void TF_IdentificacaoCreditoPagar::EdFornecedorExit()
{
    const int codigo = CodigoFornecedor();
    if (codigo == 0) {
        lbRazaoFornecedor->setText(tr("< Todos >"));
        return;
    }
    lbRazaoFornecedor->setText(BuscaValor(F("orben_mat.fornecedor"), F("razao_social"), F("codigo_fornecedor"),
                                          QString(), codigo)
                                   .toString());
}

void TF_IdentificacaoCreditoPagar::Q_CreditoAfterOpen()
{
    for (const char *c : {"VALOR", "VALOR_PENDENTE"})
        Q_Credito->fieldOptions(F(c)).displayFormat = QStringLiteral(",0.00");
    for (const char *c : {"DATA", "DATA_IDENTIFICACAO"})
        Q_Credito->fieldOptions(F(c)).displayFormat = QStringLiteral("dd/MM/yyyy");
}

// Colours whole rows, as the identification date is read for the row whatever the column: red
// while it is null, blue once it is set. A selected row turns white only while the grid has the
// focus.
void TF_IdentificacaoCreditoPagar::estiloCelula(int row, int column, ui::CellStyle &s)
{
    (void)column;
    if (DBGrid1->hasFocus() && DBGrid1->selectionModel()
        && DBGrid1->selectionModel()->isRowSelected(row, QModelIndex())) {
        s.foreground = QColor(Qt::white);
        return;
    }
    const int c = Q_Credito->fieldIndex(F("DATA_IDENTIFICACAO"));
    // A result without that column keeps the default colour.
    if (c < 0)
        return;
    s.foreground = Q_Credito->valueAt(row, c).isNull() ? QColor(Qt::red) : QColor(Qt::blue);
}

// --- details ---------------------------------------------------------------------------------

void TF_IdentificacaoCreditoPagar::B_AlteraClick()
{
    // Needs an open query placed on a row, since the detail form is handed Q_Credito itself.
    if (!Q_Credito->isActive() || Q_Credito->row() < 0)
        return;
    F_IdentificacaoCreditoPagarDetalhe->AlteraRegistro(Q_Credito);
    AtualizaValueFields(F("ID_CREDITO_PAGAR"));
}

// Shows one credit with the detail form's controls disabled. The query is narrowed to its key,
// supplier and single day, with both blocks off so that the credit is found whether pending or
// identified. If the three do not agree, the result is empty and no detail is shown.
void TF_IdentificacaoCreditoPagar::MostraCreditoSomenteLeitura(int idCredito, int codigoFornecedor, const QDate &data)
{
    db::Query &q = *Q_Credito;
    q.close();
    AtivaBlocoSQL(q, {F("PENDENTE"), F("IDENTIFICADO")}, false);
    q.param(F("codigo_fornecedor")).setAsInteger(codigoFornecedor);
    q.param(F("data_inicial")).setAsDate(data);
    q.param(F("data_final")).setAsDate(data);
    q.param(F("chave")).setAsInteger(idCredito);
    q.open();
    if (q.isEmpty())
        return;
    TF_IdentificacaoCreditoPagarDetalhe &d = *F_IdentificacaoCreditoPagarDetalhe;
    // The whole form is disabled first and the exit button enabled after; in the other order the
    // exit button would end up disabled too.
    HabilitaControles(&d, false);
    d.B_Sair->setEnabled(true);
    d.Novo1->setVisible(false);
    d.Grava1->setVisible(false);
    d.Grava1->setEnabled(false);
    d.ConsultaRegistro(&q);
}
