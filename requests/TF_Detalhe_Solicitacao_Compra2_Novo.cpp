// The request detail: layout, showing, the editing switches, the type of request, the
// figures and the two save buttons.
#include "TF_Detalhe_Solicitacao_Compra2_Novo.h"

#include "RegrasSolicitacao.h"
#include "TF_SolicitacoesPendentes.h"
#include "TF_Solicitacao_Compra2_Novo.h"

#include "Consultas.h"
#include "DBGrid.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Format.h"
#include "Guard.h"
#include "HabilitaControles.h"
#include "Sessao.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using solicitacoes::Codigo;
using solicitacoes::TemCodigo;

namespace {

// White marks a field that is open for typing and the light gray below marks a locked one;
// FormShow and AdrockDBRadioGroup1Click pick between the two whenever they switch a field.
const QColor kJanela(Qt::white);
const QColor kFaceBotao(240, 240, 240);

// Changes only the Base role of the palette, which Qt uses as the background of text entry fields.
// The palette is copied, altered and set back, so the other colours of the widget stay as they
// were.
void fundo(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

} // namespace

// Builds the form around the list's own request query: the fields bind to
// m_lista->Q_Solicitacao_Compra, so the list and that query must exist before this form and
// outlive its use. The order matters: ligaEventos connects widgets that the cria... methods
// create, and retranslateUi writes to those same widgets, so both come after them.
TF_Detalhe_Solicitacao_Compra2_Novo::TF_Detalhe_Solicitacao_Compra2_Novo(TF_Solicitacao_Compra2_Novo *lista,
                                                                         QWidget *parent)
    : TF_DetailGrid2(parent), m_lista(lista)
{
    setObjectName(QStringLiteral("F_Detalhe_Solicitacao_Compra2_Novo"));
    QWidget *area = clientArea();
    auto *layout = new QVBoxLayout(area);
    criaTopo(area);
    PageControl1 = new QTabWidget(area);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabGeral = new QWidget(PageControl1);
    TabGeral->setObjectName(QStringLiteral("TabGeral"));
    TabAnexos = new QWidget(PageControl1);
    TabAnexos->setObjectName(QStringLiteral("TabAnexos"));
    PageControl1->addTab(TabGeral, QString());
    PageControl1->addTab(TabAnexos, QString());
    criaGeral();
    criaAnexos();
    // criaTopo keeps the top panel in a local variable, so it is fetched here by its object name.
    // Changing the name "Panel1" there without changing it here would give a null widget.
    layout->addWidget(area->findChild<QWidget *>(QStringLiteral("Panel1")));
    layout->addWidget(PageControl1, 1);

    Q_Indicadores = new db::Query(this);
    Q_Indicadores->setObjectName(QStringLiteral("Q_Indicadores"));
    Q_Indicadores->setDatabaseName(AliasBancoPrincipal);
    // The casts give each bound parameter a definite SQL type, also when its value is null.
    // AtualizaIndicadores reads the result by column position, so the column order of the function
    // is part of the contract.
    Q_Indicadores->setSqlText(QStringLiteral(
        "SELECT * FROM pkg_solicitacao_compra.indicadores(CAST(:MATERIAL AS numeric), CAST(:ALMOXARIFADO AS numeric),\n"
        "  CAST(:DATA AS timestamp), CAST(:EMPRESA AS numeric), CAST(:ANO AS numeric), CAST(:NUMERO AS numeric))"));

    FirstTabField = AdrockDBDateTimeEdit1;
    ligaEventos();
    resize(760, 660);
    retranslateUi();
}

// Lays out the top panel in two grid rows, captions in row 0 and fields in row 1, with the type
// group spanning both. The data-bound fields work directly on the list's query, so a value typed
// here belongs to the list's current record.
void TF_Detalhe_Solicitacao_Compra2_Novo::criaTopo(QWidget *area)
{
    db::Query *q = m_lista->Q_Solicitacao_Compra;
    auto *painel = new QWidget(area);
    painel->setObjectName(QStringLiteral("Panel1"));
    auto *g = new QGridLayout(painel);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(painel);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    // A width of 0 means no limit; any other value becomes the maximum width in pixels.
    const auto edit = [&](const char *nome, const char *campo, int largura) {
        auto *e = new ui::DBEdit(painel);
        e->setObjectName(QLatin1String(nome));
        e->setDataField(q, QLatin1String(campo));
        if (largura)
            e->setMaximumWidth(largura);
        return e;
    };
    lblData = rotulo("lblData");
    AdrockDBDateTimeEdit1 = new ui::DBDateEdit(painel);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setDataField(q, QStringLiteral("DATA"));
    AdrockDBDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblSolicitacao = rotulo("lblSolicitacao");
    DBEdit8 = edit("DBEdit8", "ANO_SOLICITACAO", 60);
    DBEdit7 = edit("DBEdit7", "NUMERO_SOLICITACAO", 90);
    // Year and number identify the request and are filled by FormShow, not typed. HabilitaEdicao
    // skips these two fields and B_NovoClick locks them again after its general enabling; any new
    // code that enables fields in bulk has to do the same.
    DBEdit8->setEnabled(false);
    DBEdit7->setEnabled(false);
    AdrockDBRadioGroup1 = new QGroupBox(painel);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    auto *radios = new QHBoxLayout(AdrockDBRadioGroup1);
    rbEstoque = new QRadioButton(AdrockDBRadioGroup1);
    rbEstoque->setObjectName(QStringLiteral("rbEstoque"));
    rbAplicacaoDireta = new QRadioButton(AdrockDBRadioGroup1);
    rbAplicacaoDireta->setObjectName(QStringLiteral("rbAplicacaoDireta"));
    radios->addWidget(rbEstoque);
    radios->addWidget(rbAplicacaoDireta);
    m_tipos = new QButtonGroup(this);
    // The button ids are the values stored in TIPO, 1 for stock and 2 for direct application.
    // leTipo, the click handler and each checkedId() test depend on this match.
    m_tipos->addButton(rbEstoque, 1);
    m_tipos->addButton(rbAplicacaoDireta, 2);
    lblEmpresa = rotulo("lblEmpresa");
    DBEdit1 = edit("DBEdit1", "CODIGO_EMPRESA", 60);
    b_Empresa = new QToolButton(painel);
    b_Empresa->setObjectName(QStringLiteral("b_Empresa"));
    b_Empresa->setText(QStringLiteral("..."));
    // Without a focus policy the button does not take the focus when clicked, so the click by
    // itself does not make the current field lose it and start its exit check.
    b_Empresa->setFocusPolicy(Qt::NoFocus);
    Label8 = rotulo("Label8");

    g->addWidget(lblData, 0, 0);
    g->addWidget(AdrockDBDateTimeEdit1, 1, 0);
    g->addWidget(lblSolicitacao, 0, 1, 1, 2);
    g->addWidget(DBEdit8, 1, 1);
    g->addWidget(DBEdit7, 1, 2);
    g->addWidget(AdrockDBRadioGroup1, 0, 3, 2, 1);
    g->addWidget(lblEmpresa, 0, 4, 1, 3);
    g->addWidget(DBEdit1, 1, 4);
    g->addWidget(b_Empresa, 1, 5);
    g->addWidget(Label8, 1, 6);
    g->setColumnStretch(6, 1);
}

// Fills the general tab with a six-column grid, using l as the running row number so that a row
// can be inserted without renumbering the ones below. The figures and the classification box close
// the tab in the last two rows.
void TF_Detalhe_Solicitacao_Compra2_Novo::criaGeral()
{
    db::Query *q = m_lista->Q_Solicitacao_Compra;
    auto *g = new QGridLayout(TabGeral);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(TabGeral);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    // The read-only variant is for descriptions that come with the record, such as MATERIAL,
    // FAMILIA and GRUPO; the user changes the code beside them, not the text.
    const auto edit = [&](const char *nome, const char *campo, bool somenteLeitura = false) {
        auto *e = new ui::DBEdit(TabGeral);
        e->setObjectName(QLatin1String(nome));
        e->setDataField(q, QLatin1String(campo));
        e->setReadOnly(somenteLeitura);
        return e;
    };
    const auto botao = [&](const char *nome) {
        auto *b = new QToolButton(TabGeral);
        b->setObjectName(QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    lblMaterial = rotulo("lblMaterial");
    DBEdit2 = edit("DBEdit2", "CODIGO_MATERIAL");
    DBEdit2->setMaximumWidth(90);
    SpeedButton6 = botao("SpeedButton6");
    DBEdit4 = edit("DBEdit4", "MATERIAL", true);
    lblFamilia = rotulo("lblFamilia");
    DBEdit6 = edit("DBEdit6", "FAMILIA", true);
    lblGrupo = rotulo("lblGrupo");
    DBEdit9 = edit("DBEdit9", "GRUPO", true);
    lblObservacao = rotulo("lblObservacao");
    DBMemo1 = new ui::DBMemo(TabGeral);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataField(q, QStringLiteral("OBSERVACAO"));
    DBMemo1->setMaximumHeight(60);
    lblMarca = rotulo("lblMarca");
    DBEdit5 = edit("DBEdit5", "MARCA");
    DBEdit5->setMaxLength(60);
    lblQtde = rotulo("lblQtde");
    DBEdit3 = edit("DBEdit3", "QUANTIDADE");
    DBEdit3->setMaximumWidth(120);
    DBEdit10 = edit("DBEdit10", "UNIDADE_MEDIDA", true);
    lblPrevEntrega = rotulo("lblPrevEntrega");
    AdrockDBDateTimeEdit2 = new ui::DBDateEdit(TabGeral);
    AdrockDBDateTimeEdit2->setObjectName(QStringLiteral("AdrockDBDateTimeEdit2"));
    AdrockDBDateTimeEdit2->setDataField(q, QStringLiteral("PREVISAO_ENTREGA"));
    AdrockDBDateTimeEdit2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblSolicitante = rotulo("lblSolicitante");
    DBEdit11 = edit("DBEdit11", "CODIGO_FUNCIONARIO");
    DBEdit11->setMaximumWidth(90);
    DBEdit11->setEnabled(false);
    b_usuario = botao("b_usuario");
    Label21 = rotulo("Label21");
    lblUsoInterno = rotulo("lblUsoInterno");
    DBMemo2 = new ui::DBMemo(TabGeral);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->setDataField(q, QStringLiteral("USO_INTERNO"));
    DBMemo2->setMaximumHeight(40);
    lblAlmoxarifado = rotulo("lblAlmoxarifado");
    DBEdit13 = edit("DBEdit13", "CODIGO_ALMOXARIFADO");
    DBEdit13->setMaximumWidth(90);
    B_Almoxarifado = botao("B_Almoxarifado");
    lblAlmoxarifadoNome = rotulo("lblAlmoxarifadoNome");
    lblOrdemServico = rotulo("lblOrdemServico");
    edtOrdemServico = edit("edtOrdemServico", "SEQUENCIAL_ORDEM_SERVICO");
    edtOrdemServico->setMaximumWidth(90);
    btnOrdemServico = botao("btnOrdemServico");
    txtOrdemServico = rotulo("txtOrdemServico");
    DBCheckBox1 = new ui::DBCheckBox(TabGeral);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setDataField(q, QStringLiteral("PRIORIDADE"));
    // PRIORIDADE is stored as a number: 1 when checked, 0 when unchecked.
    DBCheckBox1->setValues(1, 0);

    int l = 0;
    g->addWidget(lblMaterial, l, 0);
    g->addWidget(DBEdit2, l, 1);
    g->addWidget(SpeedButton6, l, 2);
    g->addWidget(DBEdit4, l, 3, 1, 3);
    ++l;
    g->addWidget(lblFamilia, l, 0);
    g->addWidget(DBEdit6, l, 1, 1, 3);
    g->addWidget(lblGrupo, l, 4);
    g->addWidget(DBEdit9, l, 5);
    ++l;
    g->addWidget(lblObservacao, l, 0);
    g->addWidget(DBMemo1, l, 1, 1, 5);
    ++l;
    g->addWidget(lblMarca, l, 0);
    g->addWidget(DBEdit5, l, 1, 1, 3);
    g->addWidget(lblQtde, l, 4);
    auto *qtde = new QHBoxLayout;
    qtde->addWidget(DBEdit3);
    qtde->addWidget(DBEdit10);
    g->addLayout(qtde, l, 5);
    ++l;
    g->addWidget(lblPrevEntrega, l, 0);
    g->addWidget(AdrockDBDateTimeEdit2, l, 1);
    g->addWidget(DBCheckBox1, l, 3, 1, 3);
    ++l;
    g->addWidget(lblSolicitante, l, 0);
    g->addWidget(DBEdit11, l, 1);
    g->addWidget(b_usuario, l, 2);
    g->addWidget(Label21, l, 3, 1, 3);
    ++l;
    g->addWidget(lblUsoInterno, l, 0);
    g->addWidget(DBMemo2, l, 1, 1, 5);
    ++l;
    g->addWidget(lblAlmoxarifado, l, 0);
    g->addWidget(DBEdit13, l, 1);
    g->addWidget(B_Almoxarifado, l, 2);
    g->addWidget(lblAlmoxarifadoNome, l, 3, 1, 3);
    ++l;
    g->addWidget(lblOrdemServico, l, 0);
    g->addWidget(edtOrdemServico, l, 1);
    g->addWidget(btnOrdemServico, l, 2);
    g->addWidget(txtOrdemServico, l, 3, 1, 3);
    ++l;
    // By now l is 9, so the figures take row 9 and the classification box row 10.
    // criaClassificacao only creates GroupBox1 and does not place it, hence it must run before the
    // addWidget that follows.
    criaIndicadores(TabGeral, g, l);
    criaClassificacao(TabGeral);
    g->addWidget(GroupBox1, l + 1, 0, 1, 6);
    g->setColumnStretch(5, 1);
}

// Builds the three boxes of figures in one horizontal strip. Each figure is a caption above a
// right-aligned number; AtualizaIndicadores later replaces the numbers.
void TF_Detalhe_Solicitacao_Compra2_Novo::criaIndicadores(QWidget *pai, QGridLayout *g, int linha)
{
    auto *faixa = new QHBoxLayout;
    const auto grupo = [&](const char *nome) {
        auto *b = new QGroupBox(pai);
        b->setObjectName(QLatin1String(nome));
        // Given the box as parent, the layout installs itself as the box's layout. The lambda
        // below casts b->layout() to QGridLayout without a check and relies on that.
        new QGridLayout(b);
        faixa->addWidget(b);
        return b;
    };
    // Returns the number label and hands the caption back through r, so one call sets both
    // members. The caption stays empty until retranslateUi gives it its text.
    const auto figura = [&](QGroupBox *b, int col, const char *rotulo, const char *nome, QLabel *&r) {
        r = new QLabel(b);
        r->setObjectName(QLatin1String(rotulo));
        auto *v = new QLabel(QStringLiteral("0,00"), b);
        v->setObjectName(QLatin1String(nome));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *gl = static_cast<QGridLayout *>(b->layout());
        gl->addWidget(r, 0, col);
        gl->addWidget(v, 1, col);
        return v;
    };
    GrupoEstoque = grupo("GrupoEstoque");
    stEstoqueInicial = figura(GrupoEstoque, 0, "lblAtual", "stEstoqueInicial", lblAtual);
    stEstoqueMinimo = figura(GrupoEstoque, 1, "lblMinimo", "stEstoqueMinimo", lblMinimo);
    stEstoqueMaximo = figura(GrupoEstoque, 2, "lblMaximo", "stEstoqueMaximo", lblMaximo);
    GrupoConsumo = grupo("GrupoConsumo");
    stConsumoAtual = figura(GrupoConsumo, 0, "lblMesAtual", "stConsumoAtual", lblMesAtual);
    stConsumoAnterior = figura(GrupoConsumo, 1, "lblMesAnterior", "stConsumoAnterior", lblMesAnterior);
    stConsumoTrimestral = figura(GrupoConsumo, 2, "lblConsumoMedio", "stConsumoTrimestral", lblConsumoMedio);
    GroupBox2 = grupo("GroupBox2");
    stSolicitacoesPendentes = figura(GroupBox2, 0, "lblSolPendentes", "stSolicitacoesPendentes", lblSolPendentes);
    B_SolicitacoesPendentes = new QToolButton(GroupBox2);
    B_SolicitacoesPendentes->setObjectName(QStringLiteral("B_SolicitacoesPendentes"));
    B_SolicitacoesPendentes->setText(QStringLiteral("..."));
    B_SolicitacoesPendentes->setFocusPolicy(Qt::NoFocus);
    // Hidden until AtualizaIndicadores finds pending requests for the material, and then shown in
    // the row under that figure.
    B_SolicitacoesPendentes->hide();
    static_cast<QGridLayout *>(GroupBox2->layout())->addWidget(B_SolicitacoesPendentes, 2, 0);
    stOrdensPendentes = figura(GroupBox2, 1, "lblOrdPendentes", "stOrdensPendentes", lblOrdPendentes);
    stPrecoUltimaCompra = figura(GroupBox2, 2, "lblPrecoUltima", "stPrecoUltimaCompra", lblPrecoUltima);
    g->addLayout(faixa, linha, 0, 1, 6);
}

// Creates the box with the cost object and the commitment, each with its code field, search button
// and description label. The caller puts the box in the grid; mostraClassificacao decides whether
// it is seen.
void TF_Detalhe_Solicitacao_Compra2_Novo::criaClassificacao(QWidget *pai)
{
    db::Query *q = m_lista->Q_Solicitacao_Compra;
    GroupBox1 = new QGroupBox(pai);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *g = new QGridLayout(GroupBox1);
    lblObjetoCusto = new QLabel(GroupBox1);
    lblObjetoCusto->setObjectName(QStringLiteral("lblObjetoCusto"));
    DBEdit12 = new ui::DBEdit(GroupBox1);
    DBEdit12->setObjectName(QStringLiteral("DBEdit12"));
    DBEdit12->setDataField(q, QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"));
    DBEdit12->setMaximumWidth(90);
    SpeedButton4 = new QToolButton(GroupBox1);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("..."));
    SpeedButton4->setFocusPolicy(Qt::NoFocus);
    Label17 = new QLabel(GroupBox1);
    Label17->setObjectName(QStringLiteral("Label17"));
    lblEmpenho = new QLabel(GroupBox1);
    lblEmpenho->setObjectName(QStringLiteral("lblEmpenho"));
    DBEdit14 = new ui::DBEdit(GroupBox1);
    DBEdit14->setObjectName(QStringLiteral("DBEdit14"));
    DBEdit14->setDataField(q, QStringLiteral("CODIGO_EMPENHO"));
    DBEdit14->setMaximumWidth(120);
    SpeedButton5 = new QToolButton(GroupBox1);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(QStringLiteral("..."));
    SpeedButton5->setFocusPolicy(Qt::NoFocus);
    Label18 = new QLabel(GroupBox1);
    Label18->setObjectName(QStringLiteral("Label18"));
    g->addWidget(lblObjetoCusto, 0, 0);
    g->addWidget(DBEdit12, 0, 1);
    g->addWidget(SpeedButton4, 0, 2);
    g->addWidget(Label17, 0, 3);
    g->addWidget(lblEmpenho, 1, 0);
    g->addWidget(DBEdit14, 1, 1);
    g->addWidget(SpeedButton5, 1, 2);
    g->addWidget(Label18, 1, 3);
    g->setColumnStretch(3, 1);
    // Pixels taken off the form height while the box is hidden: 660 - 80 gives 580 in
    // mostraClassificacao.
    m_alturaClassificacao = 80;
}

void TF_Detalhe_Solicitacao_Compra2_Novo::ligaEventos()
{
    // Gives a field an F3 key that presses its search button. The shortcut context limits the key
    // to the field that has the focus, so the same F3 can serve seven fields without ambiguity.
    const auto f3 = [this](QWidget *campo, QToolButton *botao, bool soHabilitado) {
        auto *a = new QAction(campo);
        a->setShortcut(QKeySequence(Qt::Key_F3));
        a->setShortcutContext(Qt::WidgetShortcut);
        campo->addAction(a);
        ui::connectGuarded(a, &QAction::triggered, this, [botao, soHabilitado] {
            // QAbstractButton::click() does nothing on a disabled button, so F3 follows the
            // button's state for the fields passed with false as well.
            if (!soHabilitado || botao->isEnabled())
                botao->click();
        });
    };
    f3(DBEdit1, b_Empresa, false);
    f3(DBEdit2, SpeedButton6, false);
    f3(DBEdit11, b_usuario, false);
    f3(DBEdit13, B_Almoxarifado, false);
    f3(edtOrdemServico, btnOrdemServico, false);
    f3(DBEdit12, SpeedButton4, true);
    f3(DBEdit14, SpeedButton5, false);

    // A check that refuses moves the focus, which leaves another field; that field's own
    // check waits until the running one is over.
    const auto saida = [this](void (TF_Detalhe_Solicitacao_Compra2_Novo::*verifica)()) {
        // Wraps a check as an exit handler. m_verificando is above zero while a check runs or
        // while recusaEm moves the focus, and an exit that happens then returns at once. Without
        // this, two fields that both refuse could send the focus back and forth, each with its own
        // message.
        return [this, verifica](QWidget *) {
            if (m_verificando)
                return;
            ++m_verificando;
            // Lowers the counter in a destructor because a refusing check leaves by exception. If
            // the counter stayed raised, every later exit check of this form would be skipped.
            struct Fim {
                int &n;
                ~Fim() { --n; }
            } fim{m_verificando};
            (this->*verifica)();
        };
    };
    DBEdit2->onExit = saida(&TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit2Exit);
    DBEdit11->onExit = saida(&TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit11Exit);
    DBEdit1->onExit = saida(&TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit1Exit);
    DBEdit13->onExit = saida(&TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit13Exit);
    edtOrdemServico->onExit = saida(&TF_Detalhe_Solicitacao_Compra2_Novo::edtOrdemServicoExit);
    DBEdit12->onExit = saida(&TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit12Exit);
    DBEdit14->onExit = saida(&TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit14Exit);

    ui::connectGuarded(SpeedButton6, &QToolButton::clicked, this, &TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton6Click);
    ui::connectGuarded(b_usuario, &QToolButton::clicked, this, &TF_Detalhe_Solicitacao_Compra2_Novo::b_usuarioClick);
    ui::connectGuarded(b_Empresa, &QToolButton::clicked, this, &TF_Detalhe_Solicitacao_Compra2_Novo::b_EmpresaClick);
    ui::connectGuarded(B_Almoxarifado, &QToolButton::clicked, this,
                       &TF_Detalhe_Solicitacao_Compra2_Novo::B_AlmoxarifadoClick);
    ui::connectGuarded(btnOrdemServico, &QToolButton::clicked, this,
                       &TF_Detalhe_Solicitacao_Compra2_Novo::btnOrdemServicoClick);
    ui::connectGuarded(SpeedButton4, &QToolButton::clicked, this, &TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton4Click);
    ui::connectGuarded(SpeedButton5, &QToolButton::clicked, this, &TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton5Click);
    ui::connectGuarded(B_SolicitacoesPendentes, &QToolButton::clicked, this,
                       &TF_Detalhe_Solicitacao_Compra2_Novo::B_SolicitacoesPendentesClick);
    // idClicked comes from a click and not from setChecked, so leTipo can select a button without
    // starting this handler.
    ui::connectGuarded(m_tipos, &QButtonGroup::idClicked, this, [this](int id) {
        // Writes TIPO only when the record is being edited and the value really differs, so
        // clicking the button already selected does not touch the field. VerificaAplicacaoDireta
        // runs last because it may overrule the choice and set the type back to 2.
        if (editando() && valor("TIPO").toInt() != id)
            poeValor("TIPO", id);
        AdrockDBRadioGroup1Click();
        VerificaAplicacaoDireta();
    });
}

// Sets all visible texts, and may run again when the language changes because it only overwrites
// texts and columns.
void TF_Detalhe_Solicitacao_Compra2_Novo::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhe Solicitação de Compra"));
    lblData->setText(tr("Data"));
    lblSolicitacao->setText(tr("Solicitação"));
    AdrockDBRadioGroup1->setTitle(tr("Tipo Solicitação"));
    rbEstoque->setText(tr("Estoque"));
    rbAplicacaoDireta->setText(tr("Aplicação Direta"));
    lblEmpresa->setText(tr("Empresa"));
    PageControl1->setTabText(0, tr("Geral"));
    PageControl1->setTabText(1, tr("Anexos"));
    lblMaterial->setText(tr("Material"));
    lblFamilia->setText(tr("Familia"));
    lblGrupo->setText(tr("Grupo"));
    lblObservacao->setText(tr("Observação"));
    lblMarca->setText(tr("Marca"));
    lblQtde->setText(tr("Qtde"));
    lblPrevEntrega->setText(tr("Prev. Entrega"));
    lblSolicitante->setText(tr("Solicitante"));
    lblUsoInterno->setText(tr("Uso Interno"));
    lblAlmoxarifado->setText(tr("Almoxarifado"));
    lblOrdemServico->setText(tr("Ordem Serviço"));
    DBCheckBox1->setText(tr("Prioridade Compra?"));
    GrupoEstoque->setTitle(tr("Estoque"));
    GrupoConsumo->setTitle(tr("Consumo"));
    GroupBox2->setTitle(tr("Pendências"));
    lblAtual->setText(tr("Atual"));
    lblMinimo->setText(tr("Mínimo"));
    lblMaximo->setText(tr("Máximo"));
    lblMesAtual->setText(tr("Mês atual"));
    lblMesAnterior->setText(tr("Mês anterior"));
    lblConsumoMedio->setText(tr("Consumo Médio"));
    lblSolPendentes->setText(tr("Solicitações Pendentes"));
    lblOrdPendentes->setText(tr("Ordens Pendentes"));
    lblPrecoUltima->setText(tr("Preço da última compra"));
    GroupBox1->setTitle(tr("Classificação Consumo"));
    lblObjetoCusto->setText(tr("Objeto Custo"));
    // Under the unified chart of accounts the same field holds an accounting account instead of a
    // commitment. FormShow sets this caption again once it has read the setting, which may differ
    // from the value known here.
    lblEmpenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
    B_AdicionaAnexo->setToolTip(tr("Adiciona Anexo"));
    B_ExcluiAnexo->setToolTip(tr("Exclui Anexo"));
    B_VisualizaAnexo->setToolTip(tr("Visualizar Anexo"));
    B_AdicionaAnexo->setText(tr("Adiciona"));
    B_ExcluiAnexo->setText(tr("Exclui"));
    B_VisualizaAnexo->setText(tr("Visualiza"));
    AdicionaAnexo1->setText(tr("&Adiciona"));
    ExcluiAnexo1->setText(tr("&Exclui"));
    VisualizaAnexo1->setText(tr("Visualiza Anexo"));
    using ui::GridColumn;
    // The column list of the attachment grid is rebuilt whole, since the titles are part of the
    // columns. Only the description and the send-to-supplier box can be edited; file name, user
    // and date are read-only.
    std::vector<GridColumn> c;
    c.emplace_back(QStringLiteral("OBSERVACAO"), tr("Descrição"), 200);
    GridColumn nome(QStringLiteral("NOME_ARQUIVO"), tr("Nome Arquivo"), 180);
    nome.readOnly = true;
    c.push_back(nome);
    GridColumn envia(QStringLiteral("ENVIAR_FORNECEDOR"), tr("Envia p/ Fornecedor"), 110);
    // Shown as a check box over a numeric field: 1 is checked, 0 is unchecked.
    envia.checkBox = true;
    envia.checkedValue = 1;
    envia.uncheckedValue = 0;
    c.push_back(envia);
    GridColumn usuario(QStringLiteral("USUARIO"), tr("Usuário"), 100);
    usuario.readOnly = true;
    c.push_back(usuario);
    GridColumn data(QStringLiteral("DATA"), tr("Data"), 80);
    data.readOnly = true;
    c.push_back(data);
    DBGridAnexos->setColumns(std::move(c));
}

// --- small helpers ---------------------------------------------------------------------------

QVariant TF_Detalhe_Solicitacao_Compra2_Novo::valor(const char *campo) const
{
    // Reads a field of the list's current record. When the query is closed or has no current row
    // the result is a null QVariant, so callers can convert it without testing first: toInt()
    // gives 0 and toDateTime() gives an invalid date.
    db::Query &q = *m_lista->Q_Solicitacao_Compra;
    return q.isActive() && q.row() >= 0 ? q.field(QLatin1String(campo)).value() : QVariant();
}

// True while the record is open for change, either as an existing one or as a new one. Code that
// writes as a side effect asks this first, because poeValor would otherwise open an edit by
// itself.
bool TF_Detalhe_Solicitacao_Compra2_Novo::editando() const
{
    const db::State s = m_lista->Q_Solicitacao_Compra->state();
    return s == db::State::Edit || s == db::State::Insert;
}

// Writes a field of the current record. From Browse it opens the edit first; in Edit or Insert the
// record is already open, so a new request stays an insert.
void TF_Detalhe_Solicitacao_Compra2_Novo::poeValor(const char *campo, const QVariant &v)
{
    db::Query &q = *m_lista->Q_Solicitacao_Compra;
    if (q.state() == db::State::Browse)
        q.edit();
    q.field(QLatin1String(campo)).setValue(v);
}

// Refuses the user's input: shows the message, takes the user to the field and throws. It does not
// return, so callers put no return after it, and in B_GravaClick a refusal means that Grava() is
// not reached.
void TF_Detalhe_Solicitacao_Compra2_Novo::recusaEm(QWidget *campo, int tipo, const QString &texto)
{
    ui::Dialogs::instance().message(static_cast<ui::MessageKind>(tipo), texto, 0, {}, this);
    // A null, hidden or disabled field is left alone, as it could not take the focus; the message
    // and the abort still happen.
    if (campo && campo->isVisible() && campo->isEnabled()) {
        // Moving the focus makes another field lose it. Raising the counter keeps that field's
        // exit check from adding a second message to this one.
        ++m_verificando;
        campo->setFocus(Qt::OtherFocusReason);
        --m_verificando;
    }
    throw db::SilentAbort();
}

// Asks isHidden() and not isVisible(): a child also counts as not visible when its window or tab
// page is not showing, while isHidden() reflects what mostraClassificacao decided for the box
// itself.
bool TF_Detalhe_Solicitacao_Compra2_Novo::ClassificacaoVisivel() const { return !GroupBox1->isHidden(); }

// Judges by the texts on screen, so AtualizaIndicadores must have run for the current material.
// Both decimal separators are accepted as zero: "0,00" and "0.00" mean nothing pending, while
// "3,00" in either label gives true.
bool TF_Detalhe_Solicitacao_Compra2_Novo::HaPendencias() const
{
    const auto zero = [](const QLabel *l) { return l->text() == QLatin1String("0,00") || l->text() == QLatin1String("0.00"); };
    return !zero(stSolicitacoesPendentes) || !zero(stOrdensPendentes);
}

// --- showing ---------------------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::FormShow()
{
    db::Query &q = *m_lista->Q_Solicitacao_Compra;
    // The list's situacao tells the two ways of showing apart: "A" shows an existing request, and
    // any other value makes this method fill a new one.
    const bool alterando = m_lista->situacao == QLatin1String("A");
    // The same form object is shown again for other requests, so the first field and the open tab
    // are put back each time.
    FirstTabField = AdrockDBDateTimeEdit1;
    PageControl1->setCurrentIndex(0);
    // A setting decides whether the request date may be typed; with 0 the field is locked and
    // gray.
    const bool dataEditavel = ValorConfiguracao(QStringLiteral("data_solicitacao_compra")).toInt() != 0;
    AdrockDBDateTimeEdit1->setEnabled(dataEditavel);
    fundo(AdrockDBDateTimeEdit1, dataEditavel ? kJanela : QColor(Qt::lightGray));

    if (!alterando) {
        m_materialPrevisao = QVariant();
        // A new request: its number is taken now and spent even when it is not stored.
        poeValor("TIPO", 1);
        // Draws a number only if the record has none yet, so showing the same new record again
        // does not use up another one.
        if (valor("NUMERO_SOLICITACAO").isNull())
            poeValor("NUMERO_SOLICITACAO", qlonglong(ProximaSequencia(QStringLiteral("orben_mat.sq_solicitacao_compra"))));
        poeValor("ANO_SOLICITACAO", QDate::currentDate().year());
        poeValor("FORMA", 1);
        poeValor("DATA", QDateTime::currentDateTime());
    }
    // The radio buttons must match TIPO before mostraClassificacao below, which reads the checked
    // button and not the field.
    leTipo();
    preencheRotulos();
    // The type can be chosen only while the request is new. HabilitaEdicao keeps the same rule for
    // existing requests.
    AdrockDBRadioGroup1->setEnabled(!alterando);
    // A new request starts as type 1, stock, which has no service order; AdrockDBRadioGroup1Click
    // opens these controls when the type becomes 2.
    if (!alterando) {
        edtOrdemServico->setEnabled(false);
        btnOrdemServico->setEnabled(false);
        fundo(edtOrdemServico, kFaceBotao);
    }
    AtualizaIndicadores();

    // Once an existing request belongs to a purchasing process, its material and quantity are
    // fixed.
    const bool emProcesso = alterando && TemCodigo(valor("NUMERO_PROCESSO"));
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit2, SpeedButton6, DBEdit3}) {
        w->setEnabled(!emProcesso);
        fundo(w, emProcesso ? kFaceBotao : kJanela);
    }
    if (alterando) {
        const bool aprovada = valor("APROVADO").toString() == QLatin1String("S");
        // An approved request is shown locked. This call switches all fields at once, so the
        // narrower rules after it, the permission for the commitment and the process lock, have to
        // follow it or they would be undone.
        HabilitaEdicao(!aprovada);
        if (!aprovada)
            VerificaPermissaoEmpenho();
        if (emProcesso)
            for (QWidget *w : std::initializer_list<QWidget *>{DBEdit2, SpeedButton6, DBEdit3})
                w->setEnabled(false);
    }
    const bool replicacao = ValorConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
    // With data replication the company is fixed after the request is stored, so it can be chosen
    // only on a new one.
    const bool empresa = !replicacao || !alterando;
    // For a new request the field is opened. For an existing one it keeps the state HabilitaEdicao
    // gave it, so an approved request does not become editable here, and with replication it is
    // locked in either case.
    DBEdit1->setEnabled(empresa && (!alterando || DBEdit1->isEnabled()));
    b_Empresa->setEnabled(DBEdit1->isEnabled());
    if (replicacao && !alterando)
        FirstTabField = DBEdit1;

    // The setting is read before the caption and mostraClassificacao, which both depend on it.
    plano_contas_unificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    lblEmpenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
    mostraClassificacao();
    if (alterando && plano_contas_unificado == 1 && !m_somenteLeitura)
        verifica_conta_contabil(valor("CODIGO_EMPENHO"));

    // The attachments are looked up by year and number. For a new request these were filled in
    // above, so this has to come after that block.
    Q_Anexos->close();
    Q_Anexos->param(QStringLiteral("ANO")).setValue(valor("ANO_SOLICITACAO"));
    Q_Anexos->param(QStringLiteral("NUMERO")).setValue(valor("NUMERO_SOLICITACAO"));
    Q_Anexos->open();

    // Read-only viewing has the last word over the switches above, whatever the approval,
    // permission or company rules opened.
    if (m_somenteLeitura)
        HabilitaEdicao(false);
    TF_DetailGrid2::FormShow();
    (void)q;
}

// Selects the radio button for the stored type. Anything other than 2, including a null that reads
// as 0, selects stock. No click handler runs from here, so callers that need its effects call
// AdrockDBRadioGroup1Click themselves.
void TF_Detalhe_Solicitacao_Compra2_Novo::leTipo()
{
    const int tipo = valor("TIPO").toInt();
    QAbstractButton *b = m_tipos->button(tipo == 2 ? 2 : 1);
    b->setChecked(true);
}

// Fills the description labels beside the code fields from the current record. Each label is also
// emptied when its code is missing, so nothing remains from the request shown before.
void TF_Detalhe_Solicitacao_Compra2_Novo::preencheRotulos()
{
    // Queries the table only when there is a code; otherwise the result is an empty text.
    const auto busca = [](const char *tabela, const char *coluna, const char *chave, const QVariant &v) {
        return TemCodigo(v) ? BuscaValor(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave), QString(),
                                         Codigo(v))
                                  .toString()
                            : QString();
    };
    Label8->setText(busca("orben_fis.empresa", "razao_social", "codigo_empresa", valor("CODIGO_EMPRESA")));
    Label17->setText(busca("orben_ger.objeto_custo", "descricao", "codigo_objeto_custo", valor("CODIGO_OBJETO_CUSTO_ORCAMENTO")));
    Label18->setText(busca("orben_ger.empenho", "descricao", "codigo_empenho", valor("CODIGO_EMPENHO")));
    Label21->setText(busca("orben_rh.funcionario", "nome", "codigo_funcionario", valor("CODIGO_FUNCIONARIO")));
    lblAlmoxarifadoNome->setText(busca("orben_mat.v_almoxarifado", "nome", "codigo_almoxarifado", valor("CODIGO_ALMOXARIFADO")));
    // The service order needs no query, as its description is already a field of the record.
    txtOrdemServico->setText(TemCodigo(valor("SEQUENCIAL_ORDEM_SERVICO")) ? valor("DESCRICAO_ORDEM_SERVICO").toString()
                                                                         : QString());
}

// Shows a request without letting the user change it. The flag is up while ConsultaRegistro runs,
// and FormShow and HabilitaEdicao read it during that time.
void TF_Detalhe_Solicitacao_Compra2_Novo::ConsultaSomenteLeitura(db::Query *query)
{
    m_somenteLeitura = true;
    struct Volta {
        TF_Detalhe_Solicitacao_Compra2_Novo *f;
        // Restores the normal state even if ConsultaRegistro throws. The flag must drop before
        // HabilitaEdicao(true), because that method reads it to decide whether the new-request
        // button and menu entry are enabled.
        ~Volta()
        {
            f->m_somenteLeitura = false;
            f->HabilitaEdicao(true);
        }
    } volta{this};
    ConsultaRegistro(query);
}

// --- editing switches ------------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::HabilitaEdicao(bool habilita)
{
    // Works by widget type over all descendants, so a field added to any tab is covered without a
    // change here. Year and number are left out and stay locked.
    for (auto *e : findChildren<ui::DBEdit *>())
        if (e != DBEdit8 && e != DBEdit7)
            e->setEnabled(habilita);
    for (auto *m : findChildren<ui::DBMemo *>())
        m->setEnabled(habilita);
    for (auto *c : findChildren<ui::DBCheckBox *>())
        c->setEnabled(habilita);
    AdrockDBRadioGroup1->setEnabled(habilita && m_lista->situacao != QLatin1String("A"));
    // Viewing an attachment and leaving the form remain possible on a locked request. The
    // new-request button is left out because it follows another rule: it is off only in read-only
    // viewing, so it also works from an approved request.
    for (auto *b : findChildren<QToolButton *>())
        if (b != B_VisualizaAnexo && b != B_Sair && b != B_Novo)
            b->setEnabled(habilita);
    B_Novo->setEnabled(!m_somenteLeitura);
    Novo1->setEnabled(!m_somenteLeitura);
    Grava1->setEnabled(habilita);
    AdicionaAnexo1->setEnabled(habilita);
    ExcluiAnexo1->setEnabled(habilita);
    DBGridAnexos->setReadOnly(!habilita);
}

// Opens or closes the commitment controls by a permission on the employee record of the database
// user. It can also enable them, so FormShow calls it only for requests that are not approved;
// calling it on a locked form could open the field again.
void TF_Detalhe_Solicitacao_Compra2_Novo::VerificaPermissaoEmpenho()
{
    // The aggregate gives one row in any case and COALESCE turns a missing employee or a null
    // permission into 0, so an unknown user has no permission.
    const QVariant pode = NovaQuery()->database().scalar(QStringLiteral(
        "SELECT COALESCE(max(alterar_empenho_solicit_compra), 0) FROM orben_rh.funcionario\n"
        " WHERE upper(trim(username)) = orben.usuario_atual()"));
    const bool habilita = pode.toInt() == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit14, SpeedButton5, lblEmpenho, Label18})
        w->setEnabled(habilita);
}

// Shows the classification except when the chart of accounts is unified and the type is not direct
// application. With the setting at 1 and type 1 the box is hidden and the form is 580 high; with
// type 2 it returns to 660. ClassificacaoVisivel then tells the save buttons whether a commitment
// is required.
void TF_Detalhe_Solicitacao_Compra2_Novo::mostraClassificacao()
{
    const bool visivel = plano_contas_unificado != 1 || m_tipos->checkedId() == 2;
    GroupBox1->setVisible(visivel);
    resize(width(), visivel ? 660 : 660 - m_alturaClassificacao);
}

// Applies the consequences of the selected type. The classification box follows in any case, but
// when the group is disabled the type is not open to change and the service order is left
// untouched.
void TF_Detalhe_Solicitacao_Compra2_Novo::AdrockDBRadioGroup1Click()
{
    mostraClassificacao();
    if (!AdrockDBRadioGroup1->isEnabled())
        return;
    const bool direta = m_tipos->checkedId() == 2;
    edtOrdemServico->setEnabled(direta);
    btnOrdemServico->setEnabled(direta);
    fundo(edtOrdemServico, direta ? kJanela : kFaceBotao);
    // A stock request has no service order, so switching to stock drops the one already chosen.
    // The edit test keeps a record that is merely being viewed from being put into edit by
    // poeValor.
    if (!direta && editando()) {
        poeValor("SEQUENCIAL_ORDEM_SERVICO", QVariant());
        poeValor("DESCRICAO_ORDEM_SERVICO", QVariant());
        txtOrdemServico->clear();
    }
}

// Turns a stock request into direct application when the material allows nothing else. It leaves
// at once without a material, when the type is already 2 or when the record is not being edited,
// so no query is spent in those cases.
void TF_Detalhe_Solicitacao_Compra2_Novo::VerificaAplicacaoDireta()
{
    if (!TemCodigo(valor("CODIGO_MATERIAL")) || m_tipos->checkedId() != 1 || !editando())
        return;
    // Counts the material only if it is marked for direct application and its tipo_material is
    // other than 'S'; a null tipo_material does not satisfy the comparison either. A count of 0
    // leaves the type as it is.
    const QVariant so = NovaQuery()->database().scalar(
        QStringLiteral("SELECT count(*) FROM orben_mat.material WHERE codigo_material = CAST(:m AS numeric)\n"
                       "   AND tipo_material <> 'S' AND aplicacao_direta = 1"),
        {Codigo(valor("CODIGO_MATERIAL"))});
    if (so.toInt() == 0)
        return;
    // The field is written first, then the radio button is read from it, then the click effects
    // are applied by hand, since setting the button from code does not trigger them.
    poeValor("TIPO", 2);
    leTipo();
    AdrockDBRadioGroup1Click();
    AdrockDBRadioGroup1->setFocus(Qt::OtherFocusReason);
    ui::Dialogs::instance().message(ui::MessageKind::Warning,
                                    tr("Para o material informado, o tipo de Aplicação deve ser Direta."), 0, {}, this);
}

// --- figures ---------------------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::AtualizaIndicadores()
{
    // The order of the labels is the order of the columns returned by the indicator function:
    // label c receives column c, so index 6 is the pending requests. A figure added or moved must
    // change in both places and in the loop limit of 9.
    QLabel *const textos[] = {stEstoqueInicial, stEstoqueMinimo, stEstoqueMaximo, stConsumoAtual, stConsumoAnterior,
                              stConsumoTrimestral, stSolicitacoesPendentes, stOrdensPendentes, stPrecoUltimaCompra};
    const QString zero = db::formatFloat(QStringLiteral("###,##0.00"), 0);
    // Everything goes back to zero first, so a request without a material, or one with no result
    // row, does not keep the figures of the previous one.
    for (QLabel *t : textos)
        t->setText(zero);
    if (TemCodigo(valor("CODIGO_MATERIAL"))) {
        db::Query &i = *Q_Indicadores;
        i.close();
        i.param(QStringLiteral("MATERIAL")).setValue(Codigo(valor("CODIGO_MATERIAL")));
        i.param(QStringLiteral("ALMOXARIFADO")).setValue(Codigo(valor("CODIGO_ALMOXARIFADO")));
        const QDateTime data = valor("DATA").toDateTime();
        // Only the day counts: a request made at 14:35 is sent as 00:00 of the same date. Without
        // a valid date the current day is used.
        i.param(QStringLiteral("DATA")).setAsDateTime(QDateTime(data.isValid() ? data.date() : QDate::currentDate(), QTime(0, 0)));
        i.param(QStringLiteral("EMPRESA")).setValue(Codigo(valor("CODIGO_EMPRESA")));
        i.param(QStringLiteral("ANO")).setValue(Codigo(valor("ANO_SOLICITACAO")));
        i.param(QStringLiteral("NUMERO")).setValue(Codigo(valor("NUMERO_SOLICITACAO")));
        i.open();
        // Without an active stock row of the material there the figures stay at zero.
        if (!i.isEmpty())
            for (int c = 0; c < 9; ++c)
                textos[c]->setText(db::formatDecimal(QStringLiteral("###,##0.00"), i.field(c).asDecimal()));
    }
    // Compares formatted texts, so the button appears only for an amount that shows at two
    // decimals; 0.004 is displayed as zero and leaves it hidden.
    B_SolicitacoesPendentes->setVisible(stSolicitacoesPendentes->text() != zero);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_SolicitacoesPendentesClick()
{
    // The window lives on the stack and is filled before it is shown; it is destroyed when the
    // modal call ends. The material, warehouse and company are those of the request on screen, as
    // it stands now and not as last stored.
    TF_SolicitacoesPendentes pendentes(this);
    pendentes.atualiza_Grid(valor("NUMERO_SOLICITACAO"), valor("ANO_SOLICITACAO"), valor("DATA"),
                            Codigo(valor("CODIGO_ALMOXARIFADO")), Codigo(valor("CODIGO_EMPRESA")),
                            Codigo(valor("CODIGO_MATERIAL")), m_lista->UsaBaixa());
    ui::Dialogs::instance().showModal(pendentes);
}

// --- saving ------------------------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::verificaContaOuMaterial()
{
    // Runs one of the two exit checks by direct call: the commitment's when that field has text,
    // otherwise the material's. Being outside the exit handlers, it runs even if the field never
    // lost the focus. A refusal leaves by exception and stops the save.
    if (!DBEdit14->text().trimmed().isEmpty())
        DBEdit14Exit();
    else
        DBEdit2Exit();
}

// Checks the request, stores it and closes the form. Each check that fails ends the method through
// recusaEm, so the lines after it can assume that it passed.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_GravaClick()
{
    // A save can start while the cursor is still in one of these fields, so their typed text is
    // committed before the checks read the record.
    DBEdit14->commitText();
    DBEdit2->commitText();
    verificaContaOuMaterial();
    const QDateTime previsao = valor("PREVISAO_ENTREGA").toDateTime();
    if (!previsao.isValid())
        recusaEm(AdrockDBDateTimeEdit2, int(ui::MessageKind::Error),
                 tr("Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!"));
    const QDateTime data = valor("DATA").toDateTime();
    // Only the dates are compared, so delivery on the day of the request is accepted whatever the
    // hours: a request of the 10th at 15:00 with delivery on the 10th at 00:00 passes. Without a
    // request date there is nothing to compare.
    if (data.isValid() && previsao.date() < data.date())
        recusaEm(AdrockDBDateTimeEdit2, int(ui::MessageKind::Warning),
                 tr("A data de solicitação (%1)\rnão pode ser maior do que a\rdata prevista para entrega (%2).")
                     .arg(AdrockDBDateTimeEdit1->text(), AdrockDBDateTimeEdit2->text()));
    ExecutaOnExit();
    // The commitment is required only while its box is shown. With a unified chart of accounts and
    // a stock request the box is hidden and the field may stay empty.
    if (DBEdit14->text().trimmed().isEmpty() && ClassificacaoVisivel())
        recusaEm(DBEdit12, int(ui::MessageKind::Error), tr("É necessário informar o Empenho !"));
    if (!TemCodigo(valor("CODIGO_FUNCIONARIO")))
        recusaEm(DBEdit11, int(ui::MessageKind::Error), tr("Precisa digitar Solicitante !"));
    // Set only after every check above has passed, so a refused save leaves the list's situation
    // unchanged.
    m_lista->situacao = QStringLiteral("A");
    Grava();
    close();
}

// Stores the current request and goes on with a new one in the same form. As in B_GravaClick, a
// refused check leaves before anything is stored.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_NovoClick()
{
    DBEdit14->commitText();
    DBEdit2->commitText();
    verificaContaOuMaterial();
    AtualizaIndicadores();
    if (DBEdit14->text().trimmed().isEmpty() && ClassificacaoVisivel())
        recusaEm(DBEdit12, int(ui::MessageKind::Error), tr("É necessário informar o Empenho !"));
    if (!TemCodigo(valor("CODIGO_FUNCIONARIO")))
        recusaEm(DBEdit11, int(ui::MessageKind::Error), tr("Precisa digitar Solicitante !"));
    // Any value other than "A" makes the FormShow call below fill a new request with its number,
    // year, type and date, so this must be set before it.
    m_lista->situacao = QStringLiteral("N");
    AdrockDBRadioGroup1->setEnabled(true);
    SpeedButton6->setEnabled(true);
    Grava();
    Novo();
    // Called directly because the window is already open; this is what prepares the record that
    // Novo() began.
    FormShow();
    for (QLabel *l : {Label8, Label17, Label18, Label21, lblAlmoxarifadoNome, txtOrdemServico})
        l->clear();
    // The request just stored may have left controls locked, for example as part of a process, so
    // the tab and the whole top panel are opened for the new one. The lines after this close again
    // what must stay closed.
    HabilitaControles(TabGeral, true);
    HabilitaControles(AdrockDBRadioGroup1->parentWidget(), true);
    // The panel call above also covers year and number, which are not for typing.
    DBEdit8->setEnabled(false);
    DBEdit7->setEnabled(false);
    B_Grava->setEnabled(true);
    // Must follow the general enabling: the new request is of type stock, so this locks the
    // service order again and sets the classification box.
    AdrockDBRadioGroup1Click();
    // Fills the labels cleared above from the new record, which can already carry codes.
    preencheRotulos();
}

bool TF_Detalhe_Solicitacao_Compra2_Novo::FormClose()
{
    // An attachment row still being edited is stored before the form closes, so a description
    // typed just before is not lost.
    if (Q_Anexos->isActive() && (Q_Anexos->state() == db::State::Edit || Q_Anexos->state() == db::State::Insert))
        Q_Anexos->post();
    // If the base form refuses to close, the method stops here and the form stays as the user sees
    // it, with labels and switches untouched.
    if (!TF_DetailGrid2::FormClose())
        return false;
    for (QLabel *l : {Label8, Label17, Label18, Label21})
        l->clear();
    // Leaves the controls open for the next showing, since this object is used again; FormShow
    // then locks what the next request requires.
    AdrockDBRadioGroup1->setEnabled(true);
    SpeedButton6->setEnabled(true);
    HabilitaEdicao(true);
    return true;
}
