// The history screen: its selection, the request query, the material and company look-ups,
// and the preview or printing of the history report for the selected requests.
#include "TF_Historico_Consumo_Compras.h"

#include "Consultas.h"
#include "DBGrid.h"
#include "Dialogs.h"
#include "Engine.h"
#include "GraficoConsumo.h"
#include "Format.h"
#include "Guard.h"
#include "HourGlass.h"
#include "Query.h"
#include "Sessao.h"
#include "TF_PesquisaGlobal.h"
#include "TF_Preview.h"
#include "TF_Rel_Historico_Consumo_Compras.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

QString F(const char *nome) { return QLatin1String(nome); }

// Runs one search in the global search dialog and returns the chosen value, or a null QVariant
// when nothing was chosen, which both callers test for. The column is counted from 1:
// b_materialClick asks for 2 because its SELECT lists the name first and the code second,
// b_EmpresaClick for 1.
QVariant pesquisa(QWidget *pai, const QString &sql, int coluna)
{
    std::unique_ptr<TF_PesquisaGlobal> propria;
    TF_PesquisaGlobal *p = F_PesquisaGlobal;
    // Without a shared dialog a private one is built for this call. The unique_ptr keeps it alive
    // until the return, after Open() has delivered its value, while the shared one is left alone.
    if (!p) {
        propria = std::make_unique<TF_PesquisaGlobal>(pai);
        p = propria.get();
    }
    // The dialog may still hold the rows of an earlier search, so its query is closed before the
    // SQL is replaced.
    p->Query->close();
    p->Query->setSqlText(sql);
    p->ResultField = coluna;
    p->WordSearch = true;
    return p->Open();
}

} // namespace

// Works as a marker as well as a minimum: the date editors start on it and SpeedButton2Click
// compares against it to find a date left blank.
QDate TF_Historico_Consumo_Compras::dataVazia() { return QDate(1900, 1, 1); }

// Joins the digits instead of adding numbers. Q_Solicitacao builds the same number in SQL from the
// same two columns, so the two forms must change together. The result needs 64 bits: the largest
// values the editors take, 9999 and 999999999, give 9999999999999.
qlonglong TF_Historico_Consumo_Compras::sequencial(int ano, int numero)
{
    return (QString::number(ano) + QString::number(numero)).toLongLong();
}

TF_Historico_Consumo_Compras::TF_Historico_Consumo_Compras(QWidget *parent) : TF_Print_Form(parent)
{
    setObjectName(QStringLiteral("F_Historico_Consumo_Compras"));
    QWidget *area = clientArea();
    // These helpers give each widget its object name and make it a child of the client area, which
    // then owns it. Captions are left to retranslateUi.
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(area);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    const auto data = [&](const char *nome) {
        auto *d = new QDateEdit(area);
        d->setObjectName(QLatin1String(nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumDate(dataVazia());
        // Qt shows the special text in place of the date only while the editor stands at its
        // minimum. Minimum, initial value and dataVazia() therefore have to stay the same date for
        // the editor to look empty.
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(dataVazia());
        return d;
    };
    const auto inteiro = [&](const char *nome, int minimo, int maximo, int inicial) {
        auto *s = new QSpinBox(area);
        s->setObjectName(QLatin1String(nome));
        // The range comes before the value because a new QSpinBox accepts only 0 to 99: an initial
        // 2000 set first would be cut down to 99.
        s->setRange(minimo, maximo);
        s->setValue(inicial);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return s;
    };
    const auto botao = [&](const char *nome) {
        auto *b = new QToolButton(area);
        b->setObjectName(QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    lblPeriodo = rotulo("lblPeriodo");
    DateEdit1 = data("DateEdit1");
    lblA1 = rotulo("lblA1");
    DateEdit2 = data("DateEdit2");
    lblMaterial = rotulo("lblMaterial");
    Edit1 = new QLineEdit(area);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The upper limit keeps a typed code within the 32-bit integer to which the query casts
    // :material.
    Edit1->setValidator(new QIntValidator(0, 999999999, Edit1));
    b_material = botao("b_material");
    Label4 = rotulo("Label4");
    lblSolicitacoes = rotulo("lblSolicitacoes");
    Edit_Ano_Sol_Inicial = inteiro("Edit_Ano_Sol_Inicial", 1999, 9999, 2000);
    Edit_Numero_Sol_Inicial = inteiro("Edit_Numero_Sol_Inicial", 0, 999999999, 0);
    lblA2 = rotulo("lblA2");
    Edit_Ano_Sol_Final = inteiro("Edit_Ano_Sol_Final", 1999, 9999, 2000);
    Edit_Numero_Sol_Final = inteiro("Edit_Numero_Sol_Final", 0, 999999999, 999999);
    lblEmpresa = rotulo("lblEmpresa");
    Edit2 = new QLineEdit(area);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setValidator(new QIntValidator(0, 999999, Edit2));
    b_Empresa = botao("b_Empresa");
    Label8 = rotulo("Label8");
    SpeedButton2 = new QToolButton(area);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    Button1 = new QPushButton(area);
    Button1->setObjectName(QStringLiteral("Button1"));
    // There are no rows to select until the first search, which enables the button.
    Button1->setEnabled(false);

    Q_Solicitacao = new db::Query(this);
    Q_Solicitacao->setObjectName(QStringLiteral("Q_Solicitacao"));
    Q_Solicitacao->setDatabaseName(AliasBancoPrincipal);
    // The date is cut to its day before the comparison, so a request made at 15:20 on the final
    // day still matches a limit set at midnight. A material or company of 0 switches that
    // condition off. The permission function keeps out companies the user may not see, whatever
    // was typed. The combined number is selected as well because the report finds its requests by
    // it.
    Q_Solicitacao->setSqlText(QStringLiteral(
        "SELECT s.codigo_empresa, s.ano_solicitacao, s.numero_solicitacao, s.codigo_material,\n"
        "       substr(m.nome, 1, 40) AS material, s.data,\n"
        "       (s.ano_solicitacao::text || s.numero_solicitacao::text)::bigint AS sequencial_solicitacao\n"
        "  FROM orben_mat.solicitacao_compra s\n"
        "  JOIN orben_mat.material m ON m.codigo_material = s.codigo_material\n"
        " WHERE date_trunc('day', s.data) BETWEEN CAST(:data_inicial AS timestamp) AND CAST(:data_final AS timestamp)\n"
        "   AND (CAST(:material AS integer) = 0 OR s.codigo_material = CAST(:material AS integer))\n"
        "   AND (s.ano_solicitacao::text || s.numero_solicitacao::text)::bigint\n"
        "       BETWEEN CAST(:Solicitacao_Inicial AS bigint) AND CAST(:Solicitacao_Final AS bigint)\n"
        "   AND (CAST(:CODIGO_EMPRESA AS integer) = 0 OR s.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer))\n"
        "   AND orben.permissao_empresa(s.codigo_empresa) = 1\n"
        " ORDER BY s.codigo_empresa, s.ano_solicitacao, s.numero_solicitacao, s.codigo_material, m.nome, s.data"));

    DBGrid1 = new ui::DBGrid(area);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Q_Solicitacao);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a click toggles a row without Ctrl or Shift, so requests far apart can be
    // gathered one at a time.
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);

    auto *g = new QGridLayout;
    g->addWidget(lblPeriodo, 0, 0);
    g->addWidget(DateEdit1, 0, 1);
    g->addWidget(lblA1, 0, 2);
    g->addWidget(DateEdit2, 0, 3);
    g->addWidget(lblMaterial, 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(b_material, 1, 2);
    g->addWidget(Label4, 1, 3, 1, 3);
    g->addWidget(lblSolicitacoes, 2, 0);
    auto *faixa = new QHBoxLayout;
    faixa->addWidget(Edit_Ano_Sol_Inicial);
    faixa->addWidget(Edit_Numero_Sol_Inicial);
    faixa->addWidget(lblA2);
    faixa->addWidget(Edit_Ano_Sol_Final);
    faixa->addWidget(Edit_Numero_Sol_Final);
    faixa->addStretch(1);
    g->addLayout(faixa, 2, 1, 1, 5);
    g->addWidget(lblEmpresa, 3, 0);
    g->addWidget(Edit2, 3, 1);
    g->addWidget(b_Empresa, 3, 2);
    g->addWidget(Label8, 3, 3, 1, 3);
    g->addWidget(SpeedButton2, 4, 4);
    g->addWidget(Button1, 4, 5);
    g->setColumnStretch(5, 1);
    auto *coluna = new QVBoxLayout(area);
    coluna->addLayout(g);
    coluna->addWidget(DBGrid1, 1);
    // The current request's consumption, as the report prints it.
    Grafico = new GraficoConsumo(area);
    coluna->addWidget(Grafico, 1);
    // Both signals are needed: one follows the user from row to row, the other a change of the
    // whole result. The chart has to be created before these connections, since the handler uses
    // it without a check.
    connect(Q_Solicitacao, &db::Query::currentRowChanged, this, [this] { ui::guarded([this] { atualizaGrafico(); }); });
    connect(Q_Solicitacao, &db::Query::reset, this, [this] { ui::guarded([this] { atualizaGrafico(); }); });

    for (auto [editor, botaoPesquisa] : {std::pair{Edit1, b_material}, std::pair{Edit2, b_Empresa}}) {
        auto *f3 = new QAction(editor);
        f3->setShortcut(QKeySequence(Qt::Key_F3));
        // The shortcut answers only while its own editor has the focus. With a wider context the
        // two F3 actions would be ambiguous and Qt would run neither normally.
        f3->setShortcutContext(Qt::WidgetShortcut);
        editor->addAction(f3);
        // A plain copy for the lambda, because a structured binding cannot be captured before
        // C++20.
        QToolButton *b = botaoPesquisa;
        ui::connectGuarded(f3, &QAction::triggered, this, [b] { b->click(); });
    }
    ui::connectGuarded(b_material, &QToolButton::clicked, this, &TF_Historico_Consumo_Compras::b_materialClick);
    ui::connectGuarded(b_Empresa, &QToolButton::clicked, this, &TF_Historico_Consumo_Compras::b_EmpresaClick);
    ui::connectGuarded(Edit1, &QLineEdit::editingFinished, this, &TF_Historico_Consumo_Compras::Edit1Exit);
    ui::connectGuarded(Edit2, &QLineEdit::editingFinished, this, &TF_Historico_Consumo_Compras::Edit2Exit);
    ui::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &TF_Historico_Consumo_Compras::SpeedButton2Click);
    ui::connectGuarded(Button1, &QPushButton::clicked, this, &TF_Historico_Consumo_Compras::SpeedButton1Click);
    resize(720, 720);
    // Comes after all the widgets are built, since it writes to them through their pointers.
    retranslateUi();
    FormCreate();
}

// Nothing is deleted by hand: the query is a child of the screen and the widgets belong to the
// client area, so Qt frees them.
TF_Historico_Consumo_Compras::~TF_Historico_Consumo_Compras() = default;

void TF_Historico_Consumo_Compras::atualizaGrafico()
{
    // Filled for the person looking at the screen only: the quotation's request dialog
    // goes straight to the preview with the screen hidden.
    if (!isVisible())
        return;
    // The row's fields are read only when the query is open, has rows and stands on one of them.
    // Otherwise the chart receives two null values in place of a company and a material.
    const bool tem = Q_Solicitacao->isActive() && Q_Solicitacao->row() >= 0 && !Q_Solicitacao->isEmpty();
    Grafico->mostra(tem ? Q_Solicitacao->field(F("CODIGO_EMPRESA")).value() : QVariant(),
                    tem ? Q_Solicitacao->field(F("CODIGO_MATERIAL")).value() : QVariant());
}

void TF_Historico_Consumo_Compras::retranslateUi()
{
    TF_Print_Form::retranslateUi();
    setWindowTitle(tr("Consulta e Impressão de Solicitações de Compra"));
    lblPeriodo->setText(tr("Período"));
    lblA1->setText(tr("a"));
    lblA2->setText(tr("a"));
    lblMaterial->setText(tr("Material"));
    lblSolicitacoes->setText(tr("Solicitações"));
    lblEmpresa->setText(tr("Empresa"));
    // The caption is rewritten only while no code is typed. With a code present the label holds a
    // name found by Edit1Exit, which a language change must not wipe out. Label8 follows the same
    // rule.
    if (Edit1->text().trimmed().isEmpty())
        Label4->setText(tr("< Todas >"));
    if (Edit2->text().trimmed().isEmpty())
        Label8->setText(tr("< Todas >"));
    SpeedButton2->setText(tr("Pesquisar"));
    Button1->setText(tr("Selecionar tudo ..."));
    // The columns are set again here so that their headings follow the language.
    // SEQUENCIAL_SOLICITACAO is not shown, yet it has to stay in the query because
    // Imprime_Relatorio reads it.
    DBGrid1->setColumns({{F("CODIGO_EMPRESA"), tr("Empresa"), 60},
                         {F("ANO_SOLICITACAO"), tr("Ano Sol."), 60},
                         {F("NUMERO_SOLICITACAO"), tr("Nº Sol."), 70},
                         {F("CODIGO_MATERIAL"), tr("Material"), 70},
                         {F("MATERIAL"), tr("Descrição"), 260},
                         {F("DATA"), tr("Data"), 90}});
}

// Checks the period, then runs the query again with the values on the screen. A refused period
// returns before the query is closed, so the previous result stays in the grid.
void TF_Historico_Consumo_Compras::SpeedButton2Click()
{
    if (DateEdit1->date() == dataVazia() || DateEdit2->date() == dataVazia()) {
        ui::error(tr("Data Inicial ou Data Final não pode ser nula !"), this);
        DateEdit1->setFocus();
        return;
    }
    // Equal dates pass and select a single day.
    if (DateEdit2->date() < DateEdit1->date()) {
        ui::error(tr("Data Inicial não pode ser maior que Data Final !"), this);
        DateEdit1->setFocus();
        return;
    }
    db::Query &q = *Q_Solicitacao;
    q.close();
    q.param(F("data_inicial")).setAsDateTime(DateEdit1->date().startOfDay());
    q.param(F("data_final")).setAsDateTime(DateEdit2->date().startOfDay());
    // An empty editor converts to 0, the value that turns the material condition off in the SQL.
    // The company below works the same way.
    q.param(F("material")).setAsInteger(Edit1->text().trimmed().toLongLong());
    q.param(F("Solicitacao_Inicial"))
        .setAsInteger(sequencial(Edit_Ano_Sol_Inicial->value(), Edit_Numero_Sol_Inicial->value()));
    q.param(F("Solicitacao_Final")).setAsInteger(sequencial(Edit_Ano_Sol_Final->value(), Edit_Numero_Sol_Final->value()));
    q.param(F("CODIGO_EMPRESA")).setAsInteger(Edit2->text().trimmed().toLongLong());
    q.open();
    // The selection is by row position, so one kept from the previous search would point at other
    // requests.
    DBGrid1->clearSelection();
    Button1->setEnabled(true);
}

// Connected to Button1. It relies on the grid's multiple selection, and the user can still click
// single rows off afterwards.
void TF_Historico_Consumo_Compras::SpeedButton1Click()
{
    DBGrid1->selectAll();
}

void TF_Historico_Consumo_Compras::b_materialClick()
{
    Edit1->setFocus();
    const QVariant r = pesquisa(this, QStringLiteral(
        "SELECT substr(m.nome, 1, 60) AS \"Material\", m.codigo_material AS \"Código\"\n"
        "  FROM orben_mat.material m\n"
        " WHERE upper(m.nome) LIKE upper(:WordSearch)"), 2);
    // A search left without a choice keeps the code and name already there.
    if (r.isNull())
        return;
    Edit1->setText(r.toString());
    // Setting the text from code does not emit editingFinished, so the name is looked up by
    // calling the handler directly.
    Edit1Exit();
}

void TF_Historico_Consumo_Compras::Edit1Exit()
{
    const QString codigo = Edit1->text().trimmed();
    if (codigo.isEmpty()) {
        Label4->setText(tr("< Todos >"));
        return;
    }
    // A null result turns into an empty text and leaves the label blank. The typed code stays in
    // the editor, and the next search still filters by it.
    const QVariant nome = BuscaValor(F("orben_mat.material"), F("nome"), F("codigo_material"), QString(),
                                     codigo.toLongLong());
    Label4->setText(nome.toString().left(60));
}

void TF_Historico_Consumo_Compras::b_EmpresaClick()
{
    Edit2->setFocus();
    const QVariant r = pesquisa(this, QStringLiteral(
        "SELECT codigo_empresa AS \"Codigo Empresa\", razao_social AS \"Razão Social\"\n"
        "  FROM orben_fis.empresa\n"
        " WHERE orben.permissao_empresa(codigo_empresa) = 1 AND upper(razao_social) LIKE upper(:WordSearch)\n"
        " ORDER BY razao_social"), 1);
    if (r.isNull())
        return;
    Edit2->setText(r.toString());
    Edit2Exit();
}

void TF_Historico_Consumo_Compras::Edit2Exit()
{
    const QString codigo = Edit2->text().trimmed();
    if (codigo.isEmpty()) {
        Label8->setText(tr("< Todas >"));
        return;
    }
    Label8->setText(BuscaValor(F("orben_fis.empresa"), F("razao_social"), F("codigo_empresa"), QString(),
                               codigo.toLongLong())
                        .toString());
}

QList<int> TF_Historico_Consumo_Compras::linhasSelecionadas() const
{
    QList<int> linhas;
    if (DBGrid1->selectionModel())
        for (const QModelIndex &i : DBGrid1->selectionModel()->selectedRows())
            linhas << i.row();
    // The selection model promises no particular order, so the rows are put in grid order.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Collects the combined numbers of the selected rows, opens the report's query on them, then
// either previews the report or renders, configures and prints it. The report is a local object,
// so nothing may keep a pointer to its bands or queries once this returns.
void TF_Historico_Consumo_Compras::Imprime_Relatorio(bool imprime)
{
    // A query not yet opened counts as no selection and gets the same message.
    const QList<int> linhas = Q_Solicitacao->isActive() ? linhasSelecionadas() : QList<int>();
    if (linhas.isEmpty()) {
        ui::error(tr("É necessário selecionar as solicitações !"), this);
        DBGrid1->setFocus();
        return;
    }
    QList<qlonglong> sequenciais;
    const int c = Q_Solicitacao->fieldIndex(F("SEQUENCIAL_SOLICITACAO"));
    for (int r : linhas)
        sequenciais << Q_Solicitacao->valueAt(r, c).toLongLong();

    TF_Rel_Historico_Consumo_Compras relatorio;
    // The report is new at each call and starts with its built-in SQL. The first call saves that
    // text, and later calls put the saved text back. Since the field is public, SQL placed in it
    // is used from the next report on; it must keep the :sequenciais parameter that
    // AbreSolicitacoes fills.
    if (sql_test.isEmpty())
        sql_test = relatorio.Q_Relatorio->sqlText();
    else
        relatorio.Q_Relatorio->setSqlText(sql_test);
    relatorio.AbreSolicitacoes(sequenciais);
    report::RenderOptions opcoes;
    // The printed date and time come from the server, so they do not depend on the workstation's
    // clock.
    opcoes.printedAt = DataHoraServidor();
    if (!imprime) {
        TF_Preview preview(this);
        preview.Execute(relatorio.QuickRep1, opcoes);
        return;
    }
    report::Document doc;
    {
        // The inner block ends the wait cursor once rendering is done, before the configuration
        // dialog opens. The document is declared outside it because both steps below need it.
        ui::HourGlass ampulheta;
        doc = report::render(relatorio.QuickRep1, opcoes);
    }
    // The dialog is given the finished document, hence the rendering before it. When it returns
    // false nothing is printed.
    if (!B_ConfiguraClick(doc))
        return;
    imprimeConfigurado(doc);
}
