// The request list: controls, the request query in its two forms, running it by company,
// situation and period, colours, the request row's life and the write-off.
#include "TF_Solicitacao_Compra2_Novo.h"

#include "RegrasSolicitacao.h"
#include "SqlSolicitacoes.h"
#include "TF_Detalhe_Solicitacao_Compra2_Novo.h"
#include "TF_Solicitacao_Compra2_Novo_Legenda.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "Sessao.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// FORMA, PRIORIDADE and CODIGO_USUARIO may arrive null: they become 1, 0 and the result of
// orben.usuario_atual(). The single parameter CODIGO_OBJETO_CUSTO_ORCAMENTO fills both cost-object
// columns, so the two hold the same value on each row inserted here.
const QString kInsere = QStringLiteral(
    "INSERT INTO orben_mat.solicitacao_compra\n"
    "  (ano_solicitacao, numero_solicitacao, codigo_empresa, data, tipo, forma, codigo_material, quantidade,\n"
    "   codigo_unidade_medida, marca, previsao_entrega, observacao, uso_interno, codigo_funcionario,\n"
    "   codigo_almoxarifado, codigo_objeto_custo_orcamento, codigo_objeto_custo, codigo_empenho,\n"
    "   sequencial_ordem_servico, prioridade, aprovado, data_aprovacao, autorizante, codigo_usuario,\n"
    "   ano_processo, numero_processo)\n"
    "VALUES (:ANO_SOLICITACAO, :NUMERO_SOLICITACAO, :CODIGO_EMPRESA, :DATA, :TIPO, COALESCE(:FORMA, 1),\n"
    "        :CODIGO_MATERIAL, :QUANTIDADE, :CODIGO_UNIDADE_MEDIDA, :MARCA, :PREVISAO_ENTREGA, :OBSERVACAO,\n"
    "        :USO_INTERNO, :CODIGO_FUNCIONARIO, :CODIGO_ALMOXARIFADO, :CODIGO_OBJETO_CUSTO_ORCAMENTO,\n"
    "        :CODIGO_OBJETO_CUSTO_ORCAMENTO, :CODIGO_EMPENHO, :SEQUENCIAL_ORDEM_SERVICO,\n"
    "        COALESCE(:PRIORIDADE, 0), :APROVADO, :DATA_APROVACAO, :AUTORIZANTE,\n"
    "        COALESCE(:CODIGO_USUARIO, orben.usuario_atual()), :ANO_PROCESSO, :NUMERO_PROCESSO)");
// The row is found by the OLD_ key parameters, apart from the new values in SET, so year and
// number can themselves be changed. Approval date, authorizer and process are absent from the SET
// list, so changing those fields in the row has no effect on the table through this statement. As
// in the insert, one parameter feeds both cost-object columns.
const QString kAltera = QStringLiteral(
    "UPDATE orben_mat.solicitacao_compra\n"
    "   SET ano_solicitacao = :ANO_SOLICITACAO, numero_solicitacao = :NUMERO_SOLICITACAO,\n"
    "       codigo_empresa = :CODIGO_EMPRESA, data = :DATA, tipo = :TIPO, forma = COALESCE(:FORMA, 1),\n"
    "       codigo_material = :CODIGO_MATERIAL, quantidade = :QUANTIDADE,\n"
    "       codigo_unidade_medida = :CODIGO_UNIDADE_MEDIDA, marca = :MARCA, previsao_entrega = :PREVISAO_ENTREGA,\n"
    "       observacao = :OBSERVACAO, uso_interno = :USO_INTERNO, codigo_funcionario = :CODIGO_FUNCIONARIO,\n"
    "       codigo_almoxarifado = :CODIGO_ALMOXARIFADO,\n"
    "       codigo_objeto_custo_orcamento = :CODIGO_OBJETO_CUSTO_ORCAMENTO,\n"
    "       codigo_objeto_custo = :CODIGO_OBJETO_CUSTO_ORCAMENTO, codigo_empenho = :CODIGO_EMPENHO,\n"
    "       sequencial_ordem_servico = :SEQUENCIAL_ORDEM_SERVICO, prioridade = COALESCE(:PRIORIDADE, 0),\n"
    "       aprovado = :APROVADO, codigo_usuario = :CODIGO_USUARIO\n"
    " WHERE ano_solicitacao = :OLD_ANO_SOLICITACAO AND numero_solicitacao = :OLD_NUMERO_SOLICITACAO");
// Uses the same OLD_ key as the update. The attachments in their own table are deleted first by
// Q_Solicitacao_CompraBeforeDelete.
const QString kExclui = QStringLiteral(
    "DELETE FROM orben_mat.solicitacao_compra\n"
    " WHERE ano_solicitacao = :OLD_ANO_SOLICITACAO AND numero_solicitacao = :OLD_NUMERO_SOLICITACAO");

// Only prepares the query: nothing is opened here, so a caller can still set parameters or attach
// handlers. The query is created with dono as its owner.
db::Query *novaQuery(QObject *dono, const char *nome, const QString &sql)
{
    auto *q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setDatabaseName(AliasBancoPrincipal);
    q->setSqlText(sql);
    return q;
}

// Builds a date field that can be empty, which QDateEdit has no value for. The minimum date,
// 01/01/1900, plays that part; dataOuNada turns it back into a null.
QDateEdit *novaData(QWidget *parent, const char *nome)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QLatin1String(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The first day shown blank means "no limit".
    d->setMinimumDate(QDate(1900, 1, 1));
    // The text must be a space and not an empty string: Qt takes an empty special value text as
    // "none set" and would show 01/01/1900.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(d->minimumDate());
    return d;
}

// A field left at 01/01/1900 gives an invalid QVariant, which isNull() reports as null; 15/03/2024
// gives that date. Read these fields through here, or the minimum date would be used as a real
// limit.
QVariant dataOuNada(const QDateEdit *d)
{
    return d->date() == d->minimumDate() ? QVariant() : QVariant(d->date());
}

} // namespace

// The order matters: criaControles gives Q_Solicitacao_Compra to the grid and connects to its
// signal, so the datasets come first, and retranslateUi writes to controls and refreshes the
// write-off caption, so it comes last.
TF_Solicitacao_Compra2_Novo::TF_Solicitacao_Compra2_Novo(QWidget *parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Solicitacao_Compra2_Novo"));
    criaDatasets();
    criaControles();
    F_Detalhe_Solicitacao_Compra2_Novo = new TF_Detalhe_Solicitacao_Compra2_Novo(this, this);
    retranslateUi();
}

TF_Solicitacao_Compra2_Novo::~TF_Solicitacao_Compra2_Novo()
{
    // The base would close the request query after this part of the screen is gone; its
    // signals and events must not reach this screen's handlers then.
    if (Q_Solicitacao_Compra) {
        // This cuts the Qt connections only. The handlers added with += stay attached, so the
        // close below must run here, while the members they use still exist.
        Q_Solicitacao_Compra->disconnect(this);
        Q_Solicitacao_Compra->close();
    }
}

// Creates the queries without opening any. The request query starts with the SQL that has no
// write-off; ajustaModoBaixa picks the final form once the configuration has been read.
void TF_Solicitacao_Compra2_Novo::criaDatasets()
{
    Q_Solicitacao_Compra = novaQuery(this, "Q_Solicitacao_Compra", solicitacoes::SqlSolicitacoes());
    // Edited rows are held in the query and written through the three statements of UpdateSQL1, so
    // a new stored column has to be added to both kInsere and kAltera.
    Q_Solicitacao_Compra->setCachedUpdates(true);
    UpdateSQL1.setInsertSql(kInsere);
    UpdateSQL1.setModifySql(kAltera);
    UpdateSQL1.setDeleteSql(kExclui);
    Q_Solicitacao_Compra->setUpdateObject(&UpdateSQL1);
    // These handlers tie the row's life to the screen: defaults on insert, the button caption on
    // scroll, attachments before a delete and the saving rules before a post.
    Q_Solicitacao_Compra->afterInsert += [this](db::Query &q) { Q_Solicitacao_CompraAfterInsert(q); };
    Q_Solicitacao_Compra->afterScroll += [this](db::Query &) { Q_Solicitacao_CompraAfterScroll(); };
    Q_Solicitacao_Compra->beforeDelete += [this](db::Query &q) { Q_Solicitacao_CompraBeforeDelete(q); };
    Q_Solicitacao_Compra->beforePost += [this](db::Query &q) { Q_Solicitacao_CompraBeforePost(q); };
    for (const char *data : {"DATA", "DATA_APROVACAO"})
        Q_Solicitacao_Compra->fieldOptions(QLatin1String(data)).displayFormat = QStringLiteral("dd/MM/yyyy");
    Q_Solicitacao_Compra->fieldOptions(QStringLiteral("QUANTIDADE")).displayFormat = QStringLiteral("###,##0.00");
    setMainTable(Q_Solicitacao_Compra);

    // Serves as a holder of SQL text: ajustaModoBaixa copies its statement into the request query
    // when write-off is in use.
    Q_Bkp_Solicitacao_Compra = novaQuery(this, "Q_Bkp_Solicitacao_Compra", solicitacoes::SqlSolicitacoesComBaixa());
    // Lists the companies the user has permission for, plus code 0 for all of them. Company 3 is
    // labelled "(03) " and its name. FormShow reads the columns by position, code first and label
    // second, so their order must stay.
    Q_Empresa = novaQuery(this, "Q_Empresa", QStringLiteral(
        "SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social AS razao_social\n"
        "  FROM orben_fis.empresa e\n"
        " WHERE orben.permissao_empresa(e.codigo_empresa) = 1\n"
        "UNION ALL\n"
        "SELECT 0, '<Todos>'\n"
        " ORDER BY 2"));
    Q_Parametros = novaQuery(this, "Q_Parametros", QStringLiteral(
        "SELECT COALESCE(utiliza_baixa_solicit_compra, 0) AS utiliza_baixa_solicit_compra FROM orben.config_orben"));
    // Finds the employee behind a login, ignoring case and blanks around the stored name. Its two
    // columns become defaults of a new request.
    Q_Funcionario = novaQuery(this, "Q_Funcionario", QStringLiteral(
        "SELECT codigo_objeto_custo, codigo_funcionario FROM orben_rh.funcionario\n"
        " WHERE upper(trim(username)) = upper(:USUARIO)"));
}

// Builds the controls without captions; retranslateUi supplies those, so a control added here
// needs its text there. Object names are set on the controls as they are created.
void TF_Solicitacao_Compra2_Novo::criaControles()
{
    B_Print->setEnabled(true);
    b_legenda = addToolButton(QStringLiteral("b_legenda"));
    b_baixar = addToolButton(QStringLiteral("b_baixar"));
    ToolButtonBaixa = addDivider(QStringLiteral("ToolButtonBaixa"));
    b_LimparSolicitacoes = addToolButton(QStringLiteral("b_LimparSolicitacoes"));
    N4 = addMenuSeparator(PopupMenu1, QStringLiteral("N4"));

    QWidget *area = clientArea();
    Panel1 = new QWidget(area);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *g = new QGridLayout(Panel1);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(Panel1);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    lblEmpresa = rotulo("lblEmpresa");
    DBLookupComboBox1 = new QComboBox(Panel1);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(300);
    lblPeriodo = rotulo("lblPeriodo");
    cxDateEdit1 = novaData(Panel1, "cxDateEdit1");
    cxDateEdit2 = novaData(Panel1, "cxDateEdit2");
    b_executa = new QToolButton(Panel1);
    b_executa->setObjectName(QStringLiteral("b_executa"));
    // Without focus on click, running the query leaves the keyboard in the field the user was
    // filling.
    b_executa->setFocusPolicy(Qt::NoFocus);
    g->addWidget(lblEmpresa, 0, 0);
    g->addWidget(DBLookupComboBox1, 1, 0);
    g->addWidget(lblPeriodo, 0, 1, 1, 2);
    g->addWidget(cxDateEdit1, 1, 1);
    g->addWidget(cxDateEdit2, 1, 2);

    auto *caixas = new QWidget(Panel1);
    caixas->setObjectName(QStringLiteral("pnlSituacao"));
    auto *linha = new QHBoxLayout(caixas);
    linha->setContentsMargins(0, 0, 0, 0);
    const auto caixa = [&](const char *nome, bool marcada) {
        auto *c = new QCheckBox(caixas);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(marcada);
        linha->addWidget(c);
        return c;
    };
    // The initial choice lists requests awaiting approval, approved or in purchase, and leaves out
    // those refused, bought or written off. gravaParametros sends each box as its own S or N
    // parameter.
    CheckBox1 = caixa("CheckBox1", true);
    CheckBox2 = caixa("CheckBox2", true);
    CheckBox3 = caixa("CheckBox3", false);
    CheckBox4 = caixa("CheckBox4", true);
    CheckBox5 = caixa("CheckBox5", false);
    CheckBox6 = caixa("CheckBox6", false);
    linha->addWidget(b_executa);
    linha->addStretch();
    g->addWidget(caixas, 2, 0, 1, 4);

    lblTipo = rotulo("lblTipo");
    Combo_Tipo = new QComboBox(Panel1);
    Combo_Tipo->setObjectName(QStringLiteral("Combo_Tipo"));
    // The two empty entries fix the indexes before retranslateUi names them: 0 writes off, 1
    // cancels a write-off. b_baixarClick tests the index, so the order must not change.
    Combo_Tipo->addItems({QString(), QString()});
    lblSolicitacoes = rotulo("lblSolicitacoes");
    Edit_Solicitacao = new QLineEdit(Panel1);
    Edit_Solicitacao->setObjectName(QStringLiteral("Edit_Solicitacao"));
    Edit_Solicitacao->setMaxLength(4000);
    g->addWidget(lblTipo, 3, 0);
    g->addWidget(Combo_Tipo, 4, 0);
    g->addWidget(lblSolicitacoes, 3, 1, 1, 3);
    g->addWidget(Edit_Solicitacao, 4, 1, 1, 3);
    g->setColumnStretch(3, 1);

    DBGrid1 = new ui::DBGrid(area);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Q_Solicitacao_Compra);
    // The grid itself never edits: rows are changed in the detail window, opened by the buttons or
    // a double click.
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid1->queryModel()->onCellStyle = [this](int row, int column, ui::CellStyle &s) { estiloCelula(row, column, s); };
    setGrid(DBGrid1);

    ExecutarConsulta1 = addMenuItem(PopupMenu1, QStringLiteral("ExecutarConsulta1"), QKeySequence(Qt::Key_F9), b_executa);

    // Ctrl+A anywhere on the screen picks the current request, also inside the grid
    // (which would otherwise select every row).
    auto *seleciona = new QAction(this);
    seleciona->setObjectName(QStringLiteral("SelecionaBaixa"));
    seleciona->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    seleciona->setShortcutContext(Qt::WindowShortcut);
    addAction(seleciona);
    ui::connectGuarded(seleciona, &QAction::triggered, this, &TF_Solicitacao_Compra2_Novo::SelecionaParaBaixa);

    auto *layout = new QVBoxLayout(area);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    ui::connectGuarded(b_legenda, &QToolButton::clicked, this, &TF_Solicitacao_Compra2_Novo::b_legendaClick);
    ui::connectGuarded(b_baixar, &QToolButton::clicked, this, &TF_Solicitacao_Compra2_Novo::b_baixarClick);
    ui::connectGuarded(b_LimparSolicitacoes, &QToolButton::clicked, this,
                       &TF_Solicitacao_Compra2_Novo::b_LimparSolicitacoesClick);
    ui::connectGuarded(b_executa, &QToolButton::clicked, this, &TF_Solicitacao_Compra2_Novo::b_executaClick);
    // activated is emitted only when the user picks an entry. Filling the box or moving its index
    // from code, as FormShow and B_FiltroClick do, therefore does not run the query again.
    ui::connectGuarded(DBLookupComboBox1, &QComboBox::activated, this,
                       &TF_Solicitacao_Compra2_Novo::DBLookupComboBox1CloseUp);
    // A double click does the same as the change button and obeys its enabled state, so it cannot
    // open an edit that the button would not allow.
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled())
            B_AlteraClick();
    });
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int column) { OnCliqueTitulo(DBGrid1, column); });
    // A reload can change the current row's data without a move between rows, so the write-off
    // caption is refreshed on reset as well as on scroll.
    ui::connectGuarded(Q_Solicitacao_Compra, &db::Query::reset, this,
                       &TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraAfterScroll);
}

// Runs in the constructor and again from FormShow, so it must work with closed queries and give
// the same result when repeated. The grid's columns are rebuilt from scratch each time.
void TF_Solicitacao_Compra2_Novo::retranslateUi()
{
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Solicitação de Compra"));
    b_legenda->setText(tr("&Legenda"));
    // The caption of b_baixar depends on the current row, so it is set by this handler and not by
    // a fixed text here.
    Q_Solicitacao_CompraAfterScroll();
    b_LimparSolicitacoes->setText(tr("Limpar Solicitação(ões)"));
    b_executa->setText(tr("Executar"));
    b_executa->setToolTip(tr("Executar consulta F9"));
    lblEmpresa->setText(tr("Empresa"));
    lblPeriodo->setText(tr("Período"));
    lblTipo->setText(tr("Tipo"));
    lblSolicitacoes->setText(tr("Solicitação(ões)"));
    CheckBox1->setText(tr("Aguardando Aprovação"));
    CheckBox2->setText(tr("Aprovadas"));
    CheckBox3->setText(tr("Não Aprovadas"));
    CheckBox4->setText(tr("Em Compra"));
    CheckBox5->setText(tr("Compradas"));
    CheckBox6->setText(tr("Baixadas"));
    Combo_Tipo->setItemText(0, tr("Baixar"));
    Combo_Tipo->setItemText(1, tr("Cancelar"));
    DBGrid1->setToolTip(tr("Clique no registro e utilize Ctrl + A para seleção das solicitações"));
    ExecutarConsulta1->setText(tr("Executar Consulta"));

    // In the constructor Q_Parametros is still closed, so the configuration is not asked and the
    // account column is titled "Empenho". FormShow calls again after leParametros has opened it,
    // and the title may then become "Conta Contábil".
    const bool unificado = Q_Parametros->isActive() && ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1;
    using ui::GridColumn;
    std::vector<GridColumn> c;
    c.emplace_back(QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 55);
    c.emplace_back(QStringLiteral("TIPO"), tr("Tipo"), 35);
    c.emplace_back(QStringLiteral("DATA"), tr("Data"), 80);
    c.emplace_back(QStringLiteral("ID_SOLICITACAO_COMPRA"), tr("Chave"), 60);
    c.emplace_back(QStringLiteral("ANO_SOLICITACAO"), tr("Ano"), 45);
    c.emplace_back(QStringLiteral("NUMERO_SOLICITACAO"), tr("Nº Solicitação"), 85);
    c.emplace_back(QStringLiteral("CODIGO_MATERIAL"), tr("Código"), 60);
    c.emplace_back(QStringLiteral("MATERIAL"), tr("Material"), 240);
    c.emplace_back(QStringLiteral("QUANTIDADE"), tr("Quantidade"), 80);
    c.emplace_back(QStringLiteral("UNIDADE_MEDIDA"), tr("Und."), 70);
    c.emplace_back(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"), tr("Obj. de Custo"), 80);
    c.emplace_back(QStringLiteral("CODIGO_EMPENHO"), unificado ? tr("Conta Contábil") : tr("Empenho"), 90);
    c.emplace_back(QStringLiteral("FAMILIA"), tr("Família"), 120);
    c.emplace_back(QStringLiteral("GRUPO"), tr("Grupo"), 120);
    c.emplace_back(QStringLiteral("DATA_APROVACAO"), tr("Data Aprovação"), 90);
    c.emplace_back(QStringLiteral("AUTORIZANTE"), tr("Usuário Aprovação"), 110);
    DBGrid1->setColumns(std::move(c));
}

// --- showing and running ------------------------------------------------------------------

int TF_Solicitacao_Compra2_Novo::EmpresaSelecionada() const
{
    // The result 0 means all companies. With nothing selected in the box, the data is invalid and
    // the user's current company is used instead, so an unfilled box never widens the list to
    // every company.
    const QVariant v = DBLookupComboBox1->currentData();
    return v.isValid() ? v.toInt() : EmpresaAtual();
}

// Write-off counts as in use only when the setting is exactly 1; an empty configuration table or a
// null setting turns it off. ajustaModoBaixa, the colours and the saving rules depend on the
// result.
void TF_Solicitacao_Compra2_Novo::leParametros()
{
    Q_Parametros->reopen();
    m_usaBaixa = !Q_Parametros->isEmpty() && Q_Parametros->field(QStringLiteral("UTILIZA_BAIXA_SOLICIT_COMPRA")).asInteger() == 1;
}

// Shows or hides the write-off controls and picks the matching SQL. Call it after leParametros and
// with the request query closed, then call gravaParametros, because the two statements differ in
// their parameters.
void TF_Solicitacao_Compra2_Novo::ajustaModoBaixa()
{
    for (QWidget *w : std::initializer_list<QWidget *>{b_baixar, b_LimparSolicitacoes, ToolButtonBaixa, lblTipo, Combo_Tipo,
                                                       lblSolicitacoes, Edit_Solicitacao, CheckBox6})
        w->setVisible(m_usaBaixa);
    Panel1->setFixedHeight(m_usaBaixa ? 130 : 90);
    const QString sql = m_usaBaixa ? Q_Bkp_Solicitacao_Compra->sqlText() : solicitacoes::SqlSolicitacoes();
    // The text is replaced only when it differs. That also brings back the plain form if
    // ConsultaSolicitacao left the write-off form in place while the setting is off.
    if (Q_Solicitacao_Compra->sqlText() != sql)
        Q_Solicitacao_Compra->setSqlText(sql);
}

// Copies the filter controls into the parameters of the request query. It neither closes nor opens
// the query, so new values count from the next open, which is why reabre closes, fills and opens
// in that order.
void TF_Solicitacao_Compra2_Novo::gravaParametros()
{
    db::Query &q = *Q_Solicitacao_Compra;
    const auto sn = [](const QCheckBox *c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    // On the first FormShow this runs before the company box has entries; the current company is
    // used then.
    q.param(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(DBLookupComboBox1->count() ? EmpresaSelecionada() : EmpresaAtual());
    const QVariant inicio = dataOuNada(cxDateEdit1), fim = dataOuNada(cxDateEdit2);
    // A blank limit goes as a NULL that still carries the date type, and stands for no limit on
    // that side.
    if (inicio.isNull())
        q.param(QStringLiteral("DATA_INICIAL")).setNull(db::DataType::Date);
    else
        q.param(QStringLiteral("DATA_INICIAL")).setAsDate(inicio.toDate());
    if (fim.isNull())
        q.param(QStringLiteral("DATA_FINAL")).setNull(db::DataType::Date);
    else
        q.param(QStringLiteral("DATA_FINAL")).setAsDate(fim.toDate());
    q.param(QStringLiteral("AGUARDANDO")).setAsString(sn(CheckBox1));
    q.param(QStringLiteral("APROVADA")).setAsString(sn(CheckBox2));
    q.param(QStringLiteral("NAO_APROVADA")).setAsString(sn(CheckBox3));
    q.param(QStringLiteral("EM_COMPRA")).setAsString(sn(CheckBox4));
    q.param(QStringLiteral("COMPRADA")).setAsString(sn(CheckBox5));
    // BAIXADA exists only in the SQL form with write-off, so it is looked up before being set.
    if (q.params().find(QStringLiteral("BAIXADA")))
        q.param(QStringLiteral("BAIXADA")).setAsString(sn(CheckBox6));
}

// The setting decides the SQL and the SQL decides the parameters, so these steps must keep their
// order. They also come before the base's FormShow, which thus finds the main query with its text
// and parameters ready.
void TF_Solicitacao_Compra2_Novo::FormShow()
{
    Combo_Tipo->setCurrentIndex(0);
    leParametros();
    Q_Solicitacao_Compra->close();
    ajustaModoBaixa();
    gravaParametros();
    TF_EntryGrid2::FormShow();

    Q_Empresa->reopen();
    DBLookupComboBox1->clear();
    for (int r = 0; r < Q_Empresa->recordCount(); ++r)
        DBLookupComboBox1->addItem(Q_Empresa->valueAt(r, 1).toString(), Q_Empresa->valueAt(r, 0));
    // If the current company is not among the permitted ones, the first entry is chosen. On an
    // empty list the index has no effect and EmpresaSelecionada falls back to the current company.
    const int atual = DBLookupComboBox1->findData(EmpresaAtual());
    DBLookupComboBox1->setCurrentIndex(atual >= 0 ? atual : 0);
    retranslateUi(); // the account column's title follows the chart in use
    Q_Solicitacao_CompraAfterScroll();
}

void TF_Solicitacao_Compra2_Novo::reabre()
{
    // The dates are compared only when both limits are set. From 10/03 to 09/03 brings the
    // warning; from 10/03 to 10/03 is a valid period of one day.
    if (cxDateEdit1->date() != cxDateEdit1->minimumDate() && cxDateEdit2->date() != cxDateEdit2->minimumDate()
        && cxDateEdit2->date() < cxDateEdit1->date()) {
        solicitacoes::Recusa(ui::MessageKind::Warning, tr("A data final do período é anterior à data inicial."), this);
    }
    Q_Solicitacao_Compra->close();
    gravaParametros();
    Q_Solicitacao_Compra->open();
}

void TF_Solicitacao_Compra2_Novo::b_executaClick()
{
    // With the write-off controls shown the window is widened to at least 800: a width of 640
    // becomes 800, while 1000 stays.
    if (m_usaBaixa)
        resize(std::max(width(), 800), height());
    reabre();
}

void TF_Solicitacao_Compra2_Novo::DBLookupComboBox1CloseUp() { reabre(); }

// After the base's filter, the company box is moved to the company of the current row so that the
// two agree. A company not in the box leaves it as it was, and the query is not run again.
void TF_Solicitacao_Compra2_Novo::B_FiltroClick()
{
    TF_EntryGrid2::B_FiltroClick();
    if (Q_Solicitacao_Compra->isActive() && Q_Solicitacao_Compra->row() >= 0) {
        const int i = DBLookupComboBox1->findData(Q_Solicitacao_Compra->field(QStringLiteral("CODIGO_EMPRESA")).asInteger());
        if (i >= 0)
            DBLookupComboBox1->setCurrentIndex(i);
    }
}

void TF_Solicitacao_Compra2_Novo::keyPressEvent(QKeyEvent *e)
{
    // Going through click() gives F9 the same path as the mouse, including the resize in
    // b_executaClick. While the button is disabled the key goes on to the base.
    if (e->key() == Qt::Key_F9 && b_executa->isEnabled()) {
        b_executa->click();
        return;
    }
    TF_EntryGrid2::keyPressEvent(e);
}

void TF_Solicitacao_Compra2_Novo::b_legendaClick()
{
    TF_Solicitacao_Compra2_Novo_Legenda legenda(this);
    ui::Dialogs::instance().showModal(legenda);
}

// --- colours -----------------------------------------------------------------------------

void TF_Solicitacao_Compra2_Novo::estiloCelula(int row, int column, ui::CellStyle &s)
{
    // Chooses the text colour from the whole row, so its cells all look alike whatever the column.
    // The first matching test wins, which makes the order of the tests part of the rule.
    db::Query &q = *Q_Solicitacao_Compra;
    const auto valor = [&](const char *nome) {
        // A column missing from the current SQL form reads as null instead of failing, so one set
        // of tests serves both forms.
        const int c = q.fieldIndex(QLatin1String(nome));
        return c < 0 ? QVariant() : q.valueAt(row, c);
    };
    // White text suits the highlight of a selected row, and is used only while the grid has the
    // focus; otherwise the row keeps its situation colour.
    if (DBGrid1->hasFocus() && DBGrid1->selectionModel() && DBGrid1->selectionModel()->isRowSelected(row, QModelIndex())) {
        s.foreground = QColor(Qt::white);
        return;
    }
    const QString aprovado = valor("APROVADO").toString();
    const bool aprovacao = !valor("DATA_APROVACAO").isNull();
    const bool emProcesso = solicitacoes::TemCodigo(valor("NUMERO_PROCESSO"));
    // Write-off comes before approval, so a written-off request is gray even if refused, and a
    // refused one is red even with a process. Approved without process is green; with a process it
    // is blue while ORDEM_COMPRA is 0 or less, and black once it is, say, 45. A row with no
    // decision and no process keeps the default colour.
    if (m_usaBaixa && !valor("DATA_BAIXA").isNull())
        s.foreground = QColor(Qt::gray);
    else if (aprovado == QLatin1String("N"))
        s.foreground = QColor(Qt::red);
    else if ((aprovado == QLatin1String("S") || aprovacao) && !emProcesso)
        s.foreground = QColor(0, 128, 0);
    else if (aprovado == QLatin1String("P") && !aprovacao)
        s.foreground = QColor(128, 0, 128);
    else if (!emProcesso)
        return;
    else if (solicitacoes::Codigo(valor("ORDEM_COMPRA")) <= 0)
        s.foreground = QColor(Qt::blue);
    else
        s.foreground = QColor(Qt::black);
    (void)column;
}

// --- the request row ------------------------------------------------------------------------

void TF_Solicitacao_Compra2_Novo::B_NovoClick()
{
    // A new row needs an open query. Opening it through reabre applies the filters on the screen,
    // and the period check with them.
    if (!Q_Solicitacao_Compra->isActive())
        reabre();
    // situacao is N for a new request and A for an existing one, and is set before the detail
    // window is called.
    situacao = QStringLiteral("N");
    F_Detalhe_Solicitacao_Compra2_Novo->NovoRegistro(Q_Solicitacao_Compra);
}

void TF_Solicitacao_Compra2_Novo::B_AlteraClick()
{
    // With the query closed or no current row there is nothing to change, so the click is ignored;
    // B_ExcluiClick does the same.
    if (!Q_Solicitacao_Compra->isActive() || Q_Solicitacao_Compra->row() < 0)
        return;
    situacao = QStringLiteral("A");
    F_Detalhe_Solicitacao_Compra2_Novo->AlteraRegistro(Q_Solicitacao_Compra);
}

void TF_Solicitacao_Compra2_Novo::B_ExcluiClick()
{
    if (!Q_Solicitacao_Compra->isActive() || Q_Solicitacao_Compra->row() < 0)
        return;
    F_Detalhe_Solicitacao_Compra2_Novo->ExcluiRegistro(Q_Solicitacao_Compra);
}

// Opens one request, given by year and number, for reading only. It returns false after a message
// when the request is not in the list or its company is not permitted; both cases share the same
// text, so the user is not told which applied.
bool TF_Solicitacao_Compra2_Novo::ConsultaSolicitacao(int ano, int numero)
{
    // m_usaBaixa is read here too, because the colours need it and this path does not go through
    // FormShow.
    leParametros();
    // Every situation, every company and period, in the form that lists written-off
    // requests too; then only the company check of the list stands between.
    Q_Solicitacao_Compra->close();
    // The SQL has to be set before gravaParametros, so that BAIXADA exists when the sixth box is
    // sent. The controls are overwritten because that method takes its values from them.
    Q_Solicitacao_Compra->setSqlText(solicitacoes::SqlSolicitacoesComBaixa());
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6})
        c->setChecked(true);
    cxDateEdit1->setDate(cxDateEdit1->minimumDate());
    cxDateEdit2->setDate(cxDateEdit2->minimumDate());
    DBLookupComboBox1->clear();
    // The first entry added to an empty box becomes the current one, so EmpresaSelecionada returns
    // 0 and the list covers all companies.
    DBLookupComboBox1->addItem(QStringLiteral("<Todos>"), 0);
    gravaParametros();
    Q_Solicitacao_Compra->open();
    // Number and year together identify a request. The permission is asked only after locate has
    // succeeded, since it needs the company of the row found.
    if (!Q_Solicitacao_Compra->locate(QStringLiteral("ANO_SOLICITACAO;NUMERO_SOLICITACAO"), {ano, numero})
        || NovaQuery()->database()
                   .scalar(QStringLiteral("SELECT orben.permissao_empresa(CAST(:e AS numeric))"),
                           {Q_Solicitacao_Compra->field(QStringLiteral("CODIGO_EMPRESA")).value()})
                   .toInt()
               != 1) {
        ui::Dialogs::instance().message(ui::MessageKind::Information,
                                        tr("Solicitação %1/%2 não encontrada.").arg(ano).arg(numero), 0, {}, this);
        return false;
    }
    situacao = QStringLiteral("A");
    F_Detalhe_Solicitacao_Compra2_Novo->ConsultaSomenteLeitura(Q_Solicitacao_Compra);
    return true;
}

// Fills the defaults of a new row. A user without an employee record gets null for both employee
// and cost object, and the insert goes on.
void TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraAfterInsert(db::Query &q)
{
    Q_Funcionario->close();
    Q_Funcionario->param(QStringLiteral("USUARIO")).setAsString(UsuarioAtual());
    Q_Funcionario->open();
    const bool achado = !Q_Funcionario->isEmpty();
    q.field(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"))
        .setValue(achado ? Q_Funcionario->field(QStringLiteral("CODIGO_OBJETO_CUSTO")).value() : QVariant());
    q.field(QStringLiteral("CODIGO_FUNCIONARIO"))
        .setValue(achado ? Q_Funcionario->field(QStringLiteral("CODIGO_FUNCIONARIO")).value() : QVariant());
    const int empresa = DBLookupComboBox1->count() ? EmpresaSelecionada() : 0;
    q.field(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa != 0 ? empresa : EmpresaAtual());
    q.field(QStringLiteral("PRIORIDADE")).setValue(0);
}

void TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraAfterScroll()
{
    // With a closed query or no row the caption falls back to "Baixar". DATA_BAIXA alone decides
    // it: filled means the request is written off, so the button offers to cancel that.
    const bool baixada = Q_Solicitacao_Compra->isActive() && Q_Solicitacao_Compra->row() >= 0
                         && !Q_Solicitacao_Compra->field(QStringLiteral("DATA_BAIXA")).isNull();
    b_baixar->setText(baixada ? tr("&Cancelar baixa") : tr("&Baixar"));
}

void TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraBeforeDelete(db::Query &q)
{
    // Inside the deletion's transaction: a failed deletion keeps the attachments.
    auto d = NovaQuery(QStringLiteral("DELETE FROM orben_mat.solicitacao_compra_anexos\n"
                                      " WHERE ano_solicitacao = CAST(:ANO AS integer)\n"
                                      "   AND numero_solicitacao = CAST(:NUMERO AS integer)"));
    // Year and number come from the row about to be deleted, which is still the current one at
    // this point.
    d->param(QStringLiteral("ANO")).setValue(q.field(QStringLiteral("ANO_SOLICITACAO")).value());
    d->param(QStringLiteral("NUMERO")).setValue(q.field(QStringLiteral("NUMERO_SOLICITACAO")).value());
    d->execSql();
}

// Gathers what the saving rules need from the configuration, this screen and the detail window,
// then leaves the decision to VerificaGravacao. The setting is asked again at each post, while
// m_usaBaixa keeps the value last read by leParametros.
void TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraBeforePost(db::Query &q)
{
    solicitacoes::ContextoGravacao c;
    c.planoContasUnificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1;
    c.usaBaixa = m_usaBaixa;
    c.classificacaoVisivel = F_Detalhe_Solicitacao_Compra2_Novo->ClassificacaoVisivel();
    c.pendencias = F_Detalhe_Solicitacao_Compra2_Novo->HaPendencias();
    // Messages must appear over the window the user is working in: the detail window when visible,
    // otherwise the list. The cast gives both branches of the conditional one type, without which
    // it would not compile.
    c.parent = F_Detalhe_Solicitacao_Compra2_Novo->isVisible() ? static_cast<QWidget *>(F_Detalhe_Solicitacao_Compra2_Novo)
                                                               : this;
    solicitacoes::VerificaGravacao(q, c);
}

// --- write-off ---------------------------------------------------------------------------------

void TF_Solicitacao_Compra2_Novo::SelecionaParaBaixa()
{
    if (!m_usaBaixa || !Q_Solicitacao_Compra->isActive() || Q_Solicitacao_Compra->row() < 0)
        return;
    aux = Q_Solicitacao_Compra->field(QStringLiteral("NUMERO_SOLICITACAO")).asString();
    // Out of the displayed list only: nothing stored changes.
    const QModelIndexList linhas = DBGrid1->selectionModel() ? DBGrid1->selectionModel()->selectedRows() : QModelIndexList();
    for (const QModelIndex &i : linhas)
        DBGrid1->setRowHidden(i.row(), true);
    // The field decides whether the list goes on or starts over. Picking 12 and then 15 gives
    // "12,15"; once the field is blank, picking 20 gives "20", even if soma still holds the
    // earlier numbers.
    soma = Edit_Solicitacao->text().trimmed().isEmpty() ? aux : soma + QLatin1Char(',') + aux;
    Edit_Solicitacao->setText(soma);
}

void TF_Solicitacao_Compra2_Novo::b_LimparSolicitacoesClick()
{
    // Field and running text are emptied together, so the next Ctrl+A begins a new list.
    Edit_Solicitacao->clear();
    soma.clear();
}

void TF_Solicitacao_Compra2_Novo::b_baixarClick()
{
    if (!m_usaBaixa || !Q_Solicitacao_Compra->isActive() || Q_Solicitacao_Compra->row() < 0)
        return;
    ui::Dialogs &d = ui::Dialogs::instance();
    const auto avisa = [&](const QString &t) { d.message(ui::MessageKind::Information, t, ui::btOk, {}, this); };
    const bool baixada = !Q_Solicitacao_Compra->field(QStringLiteral("DATA_BAIXA")).isNull();
    const bool baixar = Combo_Tipo->currentIndex() == 0;
    // Both flags equal means the chosen type does not fit the current row: writing off one already
    // written off, or cancelling on one that is not. No list is read and nothing is asked in that
    // case.
    if (baixar == baixada) {
        avisa(tr("Tipo selecionado incorreto!! Selecione outro."));
        return;
    }
    const QString lista = Edit_Solicitacao->text().trimmed();
    if (lista.isEmpty()) {
        avisa(tr("Selecione a(s) solicitação(ões) primeiro!"));
        return;
    }
    // The list field accepts typing: every entry must be a request number.
    QStringList numeros;
    // At most nine digits keeps each number within a 32-bit integer, the largest being 999999999.
    // An empty entry fails as well, so "12,,15" or a trailing comma stops the whole operation
    // before anything is written.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    for (const QString &parte : lista.split(QLatin1Char(','))) {
        const QString n = parte.trimmed();
        if (!inteiro.match(n).hasMatch()) {
            d.message(ui::MessageKind::Error,
                      tr("\"%1\" não é um número de solicitação. Informe os números separados por vírgula.").arg(n),
                      0, {}, this);
            return;
        }
        // Converting to a number and back drops leading zeros: "007" becomes "7".
        numeros << QString::number(n.toLongLong());
    }
    const QString pergunta = baixar ? tr("Deseja baixar o(s) registro(s) selecionado(s) ?")
                                    : tr("Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?");
    // Any answer but Yes leaves the database alone and keeps the list in the field, so it can be
    // corrected and tried again.
    if (d.message(ui::MessageKind::Confirmation, pergunta, ui::btYesNo, {}, this) != ui::mrYes) {
        avisa(baixar ? tr("Registro(s) não baixado(s)!") : tr("Baixa(s) cancelada(s)!"));
        return;
    }
    auto q = NovaQuery(baixar ? solicitacoes::SqlBaixa() : solicitacoes::SqlCancelaBaixa());
    // The numbers travel as one parameter in PostgreSQL's array notation: 12 and 15 become
    // "{12,15}". The loop above let only digits through, so no entry needs quoting.
    q->param(QStringLiteral("NUMEROS")).setAsString(QLatin1Char('{') + numeros.join(QLatin1Char(',')) + QLatin1Char('}'));
    q->execSql();
    // Runs only if execSql did not throw, so after an error the list is still there. soma can keep
    // its old text, since SelecionaParaBaixa ignores it when the field is blank.
    Edit_Solicitacao->clear();
    avisa(baixar ? tr("Registro(s) baixado(s)!!") : tr("Registro(s) cancelado(s)!!"));
}
