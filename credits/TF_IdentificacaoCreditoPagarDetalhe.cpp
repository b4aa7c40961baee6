// The credit detail: layout, the payments of the credit and their total, the title
// search, the two ways of settling, changing and removing a payment, and the close check.
#include "TF_IdentificacaoCreditoPagarDetalhe.h"

#include "CalculoPagamento.h"
#include "SqlCreditos.h"
#include "TF_IdentificacaoCreditoPagar.h"
#include "TF_IdentificacaoCreditoPagarDetalheTitulo.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "Sessao.h"
#include "TF_PesquisaGlobal2.h"
#include "Transaction.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Field and parameter names in this file are plain ASCII literals, so the Latin-1 conversion loses
// nothing.
QString F(const char *nome) { return QString::fromLatin1(nome); }

// The parameters carry the names of fields in the Q_Titulo row. CONTA_ACRESCIMO1 to
// CONTA_DESCONTO2 are the account codes that Q_TituloBeforePost derives, not the account numbers
// in CONTA_CA1 to CONTA_CD2. COALESCE stores a missing increase or discount as 0, while a missing
// account stays null.
const QString kInsere = QStringLiteral(
    "INSERT INTO orben_fin.pagamento_fatura\n"
    "  (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto, valor_liquido,\n"
    "   acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, conta_desconto1,\n"
    "   conta_desconto2)\n"
    "VALUES (CAST(:ID_PAGAMENTO_FATURA AS integer), CAST(:SEQUENCIAL_TITULO_PAGAR AS integer),\n"
    "        CAST(:CODIGO_TIPO_BAIXA AS integer), CAST(:DATA AS timestamp), CAST(:VALOR_BRUTO AS numeric),\n"
    "        CAST(:VALOR_LIQUIDO AS numeric), COALESCE(CAST(:ACRESCIMO1 AS numeric), 0),\n"
    "        COALESCE(CAST(:ACRESCIMO2 AS numeric), 0), COALESCE(CAST(:DESCONTO1 AS numeric), 0),\n"
    "        COALESCE(CAST(:DESCONTO2 AS numeric), 0), CAST(:CONTA_ACRESCIMO1 AS integer),\n"
    "        CAST(:CONTA_ACRESCIMO2 AS integer), CAST(:CONTA_DESCONTO1 AS integer), CAST(:CONTA_DESCONTO2 AS integer))");
// Only the four account columns can change once a payment exists. A change to the row's values,
// date or title would never reach the table, which is why b_modificaClick calls
// liberaValores(false) before opening the title screen.
const QString kAltera = QStringLiteral(
    "UPDATE orben_fin.pagamento_fatura\n"
    "   SET conta_acrescimo1 = CAST(:CONTA_ACRESCIMO1 AS integer), conta_acrescimo2 = CAST(:CONTA_ACRESCIMO2 AS integer),\n"
    "       conta_desconto1 = CAST(:CONTA_DESCONTO1 AS integer), conta_desconto2 = CAST(:CONTA_DESCONTO2 AS integer)\n"
    " WHERE id_pagamento_fatura = CAST(:OLD_ID_PAGAMENTO_FATURA AS integer)");
// Removes the payment row alone. Its link in credito_pagar_identificado has to be gone by then,
// and Q_TituloBeforeDelete sees to that.
const QString kExclui = QStringLiteral(
    "DELETE FROM orben_fin.pagamento_fatura WHERE id_pagamento_fatura = CAST(:OLD_ID_PAGAMENTO_FATURA AS integer)");

// Returns the query closed, with its SQL set but no parameter filled; whoever opens it sets the
// parameters first.
db::Query *novaQuery(QObject *dono, const char *nome, const QString &sql)
{
    auto *q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setDatabaseName(AliasBancoPrincipal);
    q->setSqlText(sql);
    return q;
}

// Wraps the exact decimal itself, so amounts reach the fields without a detour through floating
// point.
QVariant decimal(const db::Decimal &d) { return QVariant::fromValue(d); }

// Writes display values into the list's credit row without writing anything to the
// database: the row is posted into the cache and the cache forgotten at once.
void mostraNoCredito(db::Query &credito, const std::vector<std::pair<QString, QVariant>> &valores)
{
    // Without an open list and a current row there is nowhere to show the values, so the call does
    // nothing.
    if (!credito.isActive() || credito.row() < 0)
        return;
    // Remembered because the post below ends an edit already in progress on the list.
    const bool editando = credito.state() == db::State::Edit;
    if (!editando)
        credito.edit();
    // Names that the list's query lacks are skipped, so a caller may pass more fields than the
    // list shows.
    for (const auto &[campo, valor] : valores)
        if (credito.hasField(campo))
            credito.field(campo).setValue(valor);
    credito.post();
    credito.commitUpdates();
    // Gives the edit state back to whoever was editing the credit row before the call.
    if (editando)
        credito.edit();
}

} // namespace

// Turns the two refusals raised by the database into text for the user. An empty result means the
// exception is something else, and the caller must pass it on. Both texts say that nothing was
// written, so the caller has to roll back before showing them, as b_baixarClick does.
QString MensagemBaixaRecusada(const std::exception &e)
{
    // The cast gives null for an exception that did not come from the database, and that leads to
    // the empty result.
    const auto *erro = dynamic_cast<const db::DatabaseError *>(&e);
    if (!erro)
        return {};
    // The translation context is spelled out because a free function has no tr() of its own; it
    // must match the class name for the texts to be found.
    if (erro->sqlState() == QLatin1String("OR301"))
        return QCoreApplication::translate(
            "TF_IdentificacaoCreditoPagarDetalhe",
            "O título não tem saldo em aberto para esta baixa; outro usuário pode tê-lo baixado agora. "
            "Nada foi gravado: pesquise o título novamente.");
    if (erro->sqlState() == QLatin1String("OR302"))
        return QCoreApplication::translate(
            "TF_IdentificacaoCreditoPagarDetalhe",
            "ATENÇÃO: O Total líquido dos títulos ultrapassaria o valor do crédito ! Outro usuário pode ter "
            "baixado títulos com este crédito agora. Nada foi gravado.");
    return {};
}

// The order of the calls matters. criaControles binds the grid and the total to queries made by
// criaConsultas, and reads the list's query through m_lista. retranslateUi comes last because it
// writes to controls that must already exist. The list is kept as a plain pointer and must outlive
// every use of this screen.
TF_IdentificacaoCreditoPagarDetalhe::TF_IdentificacaoCreditoPagarDetalhe(TF_IdentificacaoCreditoPagar *lista,
                                                                         QWidget *parent)
    : TF_DetailGrid2(parent), m_lista(lista)
{
    setObjectName(QStringLiteral("F_IdentificacaoCreditoPagarDetalhe"));
    criaConsultas();
    criaControles();
    F_IdentificacaoCreditoPagarDetalheTitulo = new TF_IdentificacaoCreditoPagarDetalheTitulo(this, this);
    retranslateUi();
}

TF_IdentificacaoCreditoPagarDetalhe::~TF_IdentificacaoCreditoPagarDetalhe()
{
    // Cuts the Qt connections from the query to this screen first, so that closing it does not
    // notify an object already being destroyed.
    Q_Titulo->disconnect(this);
    Q_Titulo->close();
}

// This is the list's own query, not a copy: its current row is the credit being settled. Callers
// that may run with an empty list check row() first.
db::Query &TF_IdentificacaoCreditoPagarDetalhe::Credito() const { return *m_lista->Q_Credito; }

void TF_IdentificacaoCreditoPagarDetalhe::criaConsultas()
{
    Q_Titulo = novaQuery(this, "Q_Titulo", creditos::SqlTitulo());
    // With cached updates a posted row stays in memory until the updates are applied, and the
    // three statements of Upd_Titulo_Aberto then do the writing.
    Q_Titulo->setCachedUpdates(true);
    Upd_Titulo_Aberto.setInsertSql(kInsere);
    Upd_Titulo_Aberto.setModifySql(kAltera);
    Upd_Titulo_Aberto.setDeleteSql(kExclui);
    Q_Titulo->setUpdateObject(&Upd_Titulo_Aberto);
    // These hooks tie the work to the row's life. Appending looks the title up and fills the row,
    // posting checks the accounts, and deleting removes the link. An append() can therefore show a
    // message and throw.
    Q_Titulo->afterInsert += [this](db::Query &q) { Q_TituloAfterInsert(q); };
    Q_Titulo->beforePost += [this](db::Query &q) { Q_TituloBeforePost(q); };
    Q_Titulo->beforeDelete += [this](db::Query &q) { Q_TituloBeforeDelete(q); };
    // Formats are set at each opening, because the query is closed and opened again for every
    // credit shown and reopened after each settlement.
    Q_Titulo->afterOpen += [](db::Query &q) {
        for (const char *c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                              "ACRESCIMOS", "DESCONTOS", "VALOR", "VALOR_ABERTO", "VALOR_ABERTO_DIA"})
            q.fieldOptions(F(c)).displayFormat = QStringLiteral(",0.00");
        for (const char *c : {"DATA_VENCIMENTO", "DATA_BASE", "DATA_DIA"})
            q.fieldOptions(F(c)).displayFormat = QStringLiteral("dd/MM/yyyy");
    };
    Q_Total = novaQuery(this, "Q_Total", creditos::SqlTotal());
    Q_Total->afterOpen += [](db::Query &q) { q.fieldOptions(F("VALOR_TOTAL")).displayFormat = QStringLiteral(",0.00"); };
    // The remaining queries only look things up. They stay closed until a handler sets their
    // parameters, and they have no update object.
    Q_Titulo_Selecionado = novaQuery(this, "Q_Titulo_Selecionado", creditos::SqlTituloSelecionado());
    Q_Parametros = novaQuery(this, "Q_Parametros", creditos::SqlParametros());
    Q_ValidaConta = novaQuery(this, "Q_ValidaConta", creditos::SqlValidaConta());
}

void TF_IdentificacaoCreditoPagarDetalhe::criaControles()
{
    // Payments enter only through the search text and the two settle buttons, so the base screen's
    // new and save commands are hidden. They are also disabled, together with their actions, so
    // that no shortcut can trigger them.
    for (QToolButton *b : {B_Novo, B_Grava}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    for (QAction *a : {Novo1, Grava1}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    // The header texts are bound to the list's current row. When mostraNoCredito writes
    // VALOR_PENDENTE there, txtValorPendente follows without further code.
    db::Query *c = m_lista->Q_Credito;
    QWidget *area = clientArea();
    auto *cabecalho = new QWidget(area);
    cabecalho->setObjectName(QStringLiteral("Panel1"));
    auto *g = new QGridLayout(cabecalho);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(cabecalho);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    const auto texto = [&](const char *nome, const char *campo) {
        auto *t = new ui::DBText(cabecalho);
        t->setObjectName(QLatin1String(nome));
        t->setDataField(c, F(campo));
        return t;
    };
    lbData = rotulo("lbData");
    txtData = texto("txtData", "DATA");
    lbFornecedor = rotulo("lbFornecedor");
    txtCodigoFornecedor = texto("txtCodigoFornecedor", "CODIGO_FORNECEDOR");
    txtRazaoFornecedor = texto("txtRazaoFornecedor", "RAZAO_SOCIAL_FORNECEDOR");
    lbDocumento = rotulo("lbDocumento");
    txtDocumento = texto("txtDocumento", "DOCUMENTO");
    lbTipoBaixa = rotulo("lbTipoBaixa");
    txtCodigoTipoBaixa = texto("txtCodigoTipoBaixa", "CODIGO_TIPO_BAIXA");
    txtDescricaoTipoBaixa = texto("txtDescricaoTipoBaixa", "DESCRICAO_TIPO_BAIXA");
    lbValor = rotulo("lbValor");
    txtCifra1 = texto("txtCifra1", "CIFRA_INDICE");
    txtValor = texto("txtValor", "VALOR");
    lbValorPendente = rotulo("lbValorPendente");
    txtCifra2 = texto("txtCifra2", "CIFRA_INDICE");
    txtValorPendente = texto("txtValorPendente", "VALOR_PENDENTE");
    g->addWidget(lbData, 0, 0);
    g->addWidget(txtData, 0, 1);
    g->addWidget(lbFornecedor, 1, 0);
    g->addWidget(txtCodigoFornecedor, 1, 1);
    g->addWidget(txtRazaoFornecedor, 1, 2, 1, 3);
    g->addWidget(lbDocumento, 2, 0);
    g->addWidget(txtDocumento, 2, 1);
    g->addWidget(lbTipoBaixa, 3, 0);
    g->addWidget(txtCodigoTipoBaixa, 3, 1);
    g->addWidget(txtDescricaoTipoBaixa, 3, 2, 1, 3);
    g->addWidget(lbValor, 4, 0);
    g->addWidget(txtCifra1, 4, 1);
    g->addWidget(txtValor, 4, 2);
    g->addWidget(lbValorPendente, 4, 3);
    g->addWidget(txtCifra2, 4, 4);
    g->addWidget(txtValorPendente, 4, 5);
    g->setColumnStretch(6, 1);

    GroupBox1 = new QGroupBox(area);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *caixa = new QVBoxLayout(GroupBox1);
    auto *linha = new QHBoxLayout;
    lbCriterio = new QLabel(GroupBox1);
    lbCriterio->setObjectName(QStringLiteral("lbCriterio"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Three empty entries reserve the positions, and retranslateUi fills in their texts. The index
    // chooses the search criterion in b_titulosClick and Q_TituloAfterInsert, so the order must
    // not change.
    ComboBox1->addItems({QString(), QString(), QString()});
    lbCriterio->setBuddy(ComboBox1);
    edPesquisa = new QLineEdit(GroupBox1);
    edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    edPesquisa->setMaxLength(60);
    // The F3 key and the settling on leaving the field are both handled in eventFilter.
    edPesquisa->installEventFilter(this);
    const auto botao = [&](const char *nome) {
        auto *b = new QToolButton(GroupBox1);
        b->setObjectName(QLatin1String(nome));
        b->setFocusPolicy(Qt::NoFocus); // clicking leaves the search text where it is
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    b_titulos = botao("b_titulos");
    b_titulos->setText(QStringLiteral("..."));
    b_baixar = botao("b_baixar");
    b_baixardetalhe = botao("b_baixardetalhe");
    b_modifica = botao("b_modifica");
    b_exclui = botao("b_exclui");
    // The search text starts empty; edPesquisaChange enables both buttons once something is typed.
    b_baixar->setEnabled(false);
    b_baixardetalhe->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{lbCriterio, ComboBox1, edPesquisa, b_titulos, b_baixar,
                                                       b_baixardetalhe})
        linha->addWidget(w);
    linha->addStretch();
    linha->addWidget(b_modifica);
    linha->addWidget(b_exclui);
    caixa->addLayout(linha);
    DBGrid1 = new ui::DBGrid(GroupBox1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Q_Titulo);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid's context menu is built from the actions added to it below, so it offers change and
    // delete but no add.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Adiciona1->setVisible(false);
    DBGrid1->addAction(Modifica1);
    DBGrid1->addAction(Exclui1);
    caixa->addWidget(DBGrid1, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    lbTotal = new QLabel(GroupBox1);
    lbTotal->setObjectName(QStringLiteral("lbTotal"));
    txtTotal = new ui::DBText(GroupBox1);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setDataField(Q_Total, F("VALOR_TOTAL"));
    txtTotal->setMinimumWidth(100);
    txtTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rodape->addWidget(lbTotal);
    rodape->addWidget(txtTotal);
    caixa->addLayout(rodape);

    auto *layout = new QVBoxLayout(area);
    layout->addWidget(cabecalho);
    layout->addWidget(GroupBox1, 1);
    resize(760, 480);
    FirstTabField = edPesquisa;

    // The handlers throw to stop their work, and Qt does not support exceptions escaping from a
    // slot, so each connection goes through the guarded form.
    ui::connectGuarded(b_titulos, &QToolButton::clicked, this, &TF_IdentificacaoCreditoPagarDetalhe::b_titulosClick);
    ui::connectGuarded(b_baixar, &QToolButton::clicked, this, &TF_IdentificacaoCreditoPagarDetalhe::b_baixarClick);
    ui::connectGuarded(b_baixardetalhe, &QToolButton::clicked, this,
                       &TF_IdentificacaoCreditoPagarDetalhe::b_baixardetalheClick);
    ui::connectGuarded(b_modifica, &QToolButton::clicked, this, &TF_IdentificacaoCreditoPagarDetalhe::b_modificaClick);
    ui::connectGuarded(b_exclui, &QToolButton::clicked, this, &TF_IdentificacaoCreditoPagarDetalhe::b_excluiClick);
    ui::connectGuarded(edPesquisa, &QLineEdit::textChanged, this, &TF_IdentificacaoCreditoPagarDetalhe::edPesquisaChange);
    // The menu action and the double click below both ask the button whether changing is allowed.
    // Disabling b_modifica thus closes all three ways at once, and Exclui1 follows b_exclui in the
    // same way.
    ui::connectGuarded(Modifica1, &QAction::triggered, this, [this] {
        if (b_modifica->isEnabled())
            b_modificaClick();
    });
    ui::connectGuarded(Exclui1, &QAction::triggered, this, [this] {
        if (b_exclui->isEnabled())
            b_excluiClick();
    });
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (b_modifica->isEnabled())
            b_modificaClick();
    });
}

void TF_IdentificacaoCreditoPagarDetalhe::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Crédito Fornecedor"));
    lbData->setText(tr("Data"));
    lbFornecedor->setText(tr("Fornecedor"));
    lbDocumento->setText(tr("Documento"));
    lbTipoBaixa->setText(tr("Tipo Baixa"));
    lbValor->setText(tr("Valor"));
    lbValorPendente->setText(tr("Valor Pendente"));
    GroupBox1->setTitle(tr("Títulos"));
    lbCriterio->setText(tr("&Critério"));
    // The positions match the index used as the search criterion: 0 for the key, 1 for the title
    // number, 2 for the bar code.
    ComboBox1->setItemText(0, tr("Chave"));
    ComboBox1->setItemText(1, tr("Número Título"));
    ComboBox1->setItemText(2, tr("Código Barras"));
    b_baixar->setText(tr("&Baixar"));
    b_baixardetalhe->setText(tr("Baixar(&Detalhes)"));
    b_modifica->setText(tr("Modifica"));
    b_exclui->setText(tr("Exclui"));
    lbTotal->setText(tr("Total"));
    // ACRESCIMOS and DESCONTOS each show the sum of two amounts; for a row being posted,
    // Q_TituloBeforePost computes them.
    DBGrid1->setColumns({{F("SEQUENCIAL_TITULO_PAGAR"), tr("Chave"), 60},
                         {F("NUMERO_TITULO"), tr("Título"), 110},
                         {F("CODIGO_ESPECIE"), tr("Espécie"), 60},
                         {F("VALOR_BRUTO"), tr("Bruto"), 95},
                         {F("ACRESCIMOS"), tr("Acréscimos"), 95},
                         {F("DESCONTOS"), tr("Descontos"), 95},
                         {F("VALOR_LIQUIDO"), tr("Líquido"), 95}});
}

// --- showing and closing -------------------------------------------------------------------

void TF_IdentificacaoCreditoPagarDetalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    ComboBox1->setCurrentIndex(0);
    // The queries must be open before the total is worked out, since AtualizaTotal returns at once
    // while Q_Total is closed.
    abreTitulos();
    AtualizaTotal();
}

void TF_IdentificacaoCreditoPagarDetalhe::abreTitulos()
{
    // An id of 0 stands in when the list has no current row, so both queries are still opened with
    // a defined parameter.
    const QVariant id = Credito().row() >= 0 ? Credito().field(F("ID_CREDITO_PAGAR")).value() : QVariant(0);
    // Payments and total always receive the same credit id. Each query is closed first so that the
    // new id takes effect on opening.
    for (db::Query *q : {Q_Titulo, Q_Total}) {
        q->close();
        q->param(F("id_credito_pagar")).setValue(id);
        q->open();
    }
}

// Returning false refuses the close. The base screen decides first; after that the net total of
// the payments must not exceed the value of the credit.
bool TF_IdentificacaoCreditoPagarDetalhe::FormClose()
{
    if (!TF_DetailGrid2::FormClose())
        return false;
    // Reads the total again at this moment, so payments made elsewhere with the same credit are
    // counted too.
    AtualizaTotal();
    if (Credito().row() < 0 || !Q_Total->isActive())
        return true;
    // Both sides are rounded to cents, so a stray third decimal does not hold the screen open. For
    // a credit of 100.00, a total of 100.004 becomes 100.00 and passes, while 100.01 is refused. A
    // total equal to the credit is accepted.
    const db::Decimal total = Q_Total->field(F("VALOR_TOTAL")).asDecimal().rounded(2);
    const db::Decimal valor = Credito().field(F("VALOR")).asDecimal().rounded(2);
    if (total > valor) {
        ui::Dialogs::instance().message(ui::MessageKind::Error,
                                        tr("ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !"),
                                        ui::btOk, {}, this);
        return false;
    }
    return true;
}

void TF_IdentificacaoCreditoPagarDetalhe::AtualizaTotal()
{
    // Q_Total has no parameter until abreTitulos has opened it, so a call before that has nothing
    // to refresh.
    if (!Q_Total->isActive() || Credito().row() < 0)
        return;
    Q_Total->reopen();
    // The pending value is the credit less the payments just read: a credit of 1000.00 with 350.00
    // settled shows 650.00. It goes into the list's row for display only.
    const db::Decimal pendente = Credito().field(F("VALOR")).asDecimal() - Q_Total->field(F("VALOR_TOTAL")).asDecimal();
    mostraNoCredito(Credito(), {{F("VALOR_PENDENTE"), decimal(pendente)}});
}

// This class never writes the identification date or user itself. It reads them back after each
// settlement, change or removal, so that the list shows the state the database now holds.
void TF_IdentificacaoCreditoPagarDetalhe::AtualizaDataIdentificacao()
{
    if (Credito().row() < 0)
        return;
    // The state is derived from the date alone: no date means pending. In the combined text, a
    // null user would make the whole text null, as concatenation does in SQL.
    auto q = NovaQuery(QStringLiteral(
        "SELECT data_identificacao, usuario_identificacao,\n"
        "       CASE WHEN data_identificacao IS NULL THEN 'Pendente' ELSE 'Identificado' END AS situacao,\n"
        "       CASE WHEN data_identificacao IS NOT NULL\n"
        "            THEN to_char(data_identificacao, 'DD/MM/YYYY') || ' - ' || usuario_identificacao END\n"
        "         AS data_usuario_identificacao\n"
        "  FROM orben_fin.credito_pagar WHERE id_credito_pagar = CAST(:id AS integer)"));
    q->param(F("id")).setValue(Credito().field(F("ID_CREDITO_PAGAR")).value());
    q->open();
    // If the credit no longer exists, the row keeps what it was showing.
    if (q->isEmpty())
        return;
    std::vector<std::pair<QString, QVariant>> valores;
    for (const char *c : {"DATA_IDENTIFICACAO", "USUARIO_IDENTIFICACAO", "SITUACAO", "DATA_USUARIO_IDENTIFICACAO"})
        valores.emplace_back(F(c), q->field(F(c)).value());
    mostraNoCredito(Credito(), valores);
}

// --- the search text -------------------------------------------------------------------------

void TF_IdentificacaoCreditoPagarDetalhe::edPesquisaChange()
{
    // Runs also when code sets or clears the text, so clearing it after a settlement disables both
    // buttons. Blanks alone do enable them, which is why the click handlers trim and check again.
    const bool tem = !edPesquisa->text().isEmpty();
    b_baixar->setEnabled(tem);
    b_baixardetalhe->setEnabled(tem);
}

bool TF_IdentificacaoCreditoPagarDetalhe::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == edPesquisa) {
        // F3 works as the "..." button and obeys its enabled state. Returning true keeps the key
        // from being handled a second time.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F3 && b_titulos->isEnabled()) {
            ui::guarded([this] { b_titulosClick(); });
            return true;
        }
        // An empty, locked or read-only field never settles anything, so a screen shown for
        // viewing can be tabbed through.
        if (e->type() == QEvent::FocusOut && !edPesquisa->text().trimmed().isEmpty() && b_baixar->isEnabled()
            && !edPesquisa->isReadOnly()) {
            // Leaving the field (not the window losing the focus) settles the title typed.
            const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
            // The handlers move the focus with OtherFocusReason, which is not listed here, so
            // their own focus changes cannot start a settlement. The buttons beside the field take
            // no focus, so clicking one does not count as leaving.
            if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason)
                ui::guarded([this] { b_baixarClick(); });
        }
    }
    return TF_DetailGrid2::eventFilter(watched, e);
}

void TF_IdentificacaoCreditoPagarDetalhe::b_titulosClick()
{
    edPesquisa->setFocus(Qt::OtherFocusReason);
    // The shared search screen is used when there is one. Otherwise a temporary one is created,
    // and this pointer destroys it when the method ends.
    std::unique_ptr<TF_PesquisaGlobal2> propria;
    TF_PesquisaGlobal2 *pesquisa = F_PesquisaGlobal2;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal2>(this);
        pesquisa = propria.get();
    }
    db::Query &c = Credito();
    QVariant r;
    // The search receives the criterion counted from 1, so "Chave" at index 0 goes in as 1. The
    // three parameters pass the credit's supplier, currency and company, the same things
    // Q_TituloAfterInsert checks for a title typed by hand.
    pesquisa->Open(creditos::SqlPesquisaTitulos(), ComboBox1->currentIndex() + 1, r, pgWordSearch, 1, 2,
                   {{F("codigo_fornecedor"), c.field(F("CODIGO_FORNECEDOR")).value()},
                    {F("codigo_indice"), c.field(F("CODIGO_INDICE")).value()},
                    {F("codigo_empresa"), c.field(F("CODIGO_EMPRESA")).value()}});
    // A null result empties the field. A chosen title is only placed there; it is settled by a
    // button or by leaving the field.
    edPesquisa->setText(r.isNull() ? QString() : db::textOf(r));
}

// --- settling --------------------------------------------------------------------------------

void TF_IdentificacaoCreditoPagarDetalhe::recusaTitulo(const QString &mensagem)
{
    // Never returns: after the message the exception ends the append that was filling the row. The
    // caller then finds the query still in Insert state and cancels it.
    ui::Dialogs::instance().message(ui::MessageKind::Error, mensagem, ui::btOk, {}, this);
    edPesquisa->clear();
    edPesquisa->setFocus(Qt::OtherFocusReason);
    throw db::SilentAbort();
}

// Runs inside append() and turns the search text into a complete payment row: it finds the title,
// compares it with the credit, calculates the amounts and fills the fields. Any refusal leaves by
// exception with the row unfinished, so whoever appends must be ready to cancel it.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloAfterInsert(db::Query &q)
{
    db::Query &c = Credito();
    const int criterio = ComboBox1->currentIndex();
    // The statement depends on the criterion chosen, but the text is always passed as a string,
    // whether it is a key, a number or a bar code.
    auto busca = NovaQuery(creditos::SqlBuscaTitulo(criterio));
    busca->param(F("pesquisa")).setAsString(edPesquisa->text().trimmed());
    busca->param(F("codigo_empresa")).setValue(c.field(F("CODIGO_EMPRESA")).value());
    busca->open();
    if (busca->isEmpty())
        recusaTitulo(tr("Título pagar inexistente nesta empresa!"));
    // The text may have been typed without the search screen and its limits, so currency and
    // supplier are compared here before anything is calculated.
    if (busca->field(F("CODIGO_INDICE")).asInteger() != c.field(F("CODIGO_INDICE")).asInteger())
        recusaTitulo(tr("Título pagar de moeda diferente do crédito !"));
    if (busca->field(F("CODIGO_FORNECEDOR")).asInteger() != c.field(F("CODIGO_FORNECEDOR")).asInteger())
        recusaTitulo(tr("Este título não pertence ao fornecedor do crédito !"));

    db::Query &t = *Q_Titulo_Selecionado;
    t.close();
    t.param(F("sequencial_titulo_pagar")).setValue(busca->field(F("SEQUENCIAL_TITULO_PAGAR")).value());
    // The title's figures are requested for the date of the credit, which also becomes the date of
    // the payment further down.
    t.param(F("data_base")).setValue(c.field(F("DATA")).value());
    t.open();
    db::Query &p = *Q_Parametros;
    p.close();
    p.param(F("codigo_empresa")).setValue(c.field(F("CODIGO_EMPRESA")).value());
    p.open();
    // Without the company's financial parameters there are neither rules for the amounts nor
    // accounts to post to. The title is not at fault, so the search text is kept, unlike in
    // recusaTitulo.
    if (p.isEmpty()) {
        ui::Dialogs::instance().message(ui::MessageKind::Error, tr("Parâmetros Financeiros inexistente nesta empresa!"),
                                        ui::btOk, {}, this);
        throw db::SilentAbort();
    }

    creditos::FigurasTitulo fig;
    fig.valorAberto = t.field(F("VALOR_ABERTO")).asDecimal();
    fig.despesas = t.field(F("DESPESAS")).asDecimal();
    fig.valorJuros = t.field(F("VALOR_JUROS")).asDecimal();
    fig.multa = t.field(F("MULTA")).asDecimal();
    fig.abatimento = t.field(F("ABATIMENTO")).asDecimal();
    fig.descontoDiario = t.field(F("DESCONTO_DIARIO")).asDecimal();
    fig.valorMora = t.field(F("VALOR_MORA")).asDecimal();
    fig.desconto = t.field(F("DESCONTO")).asDecimal();
    fig.tipoDesconto = t.field(F("TIPO_DESCONTO")).asString();
    fig.diasAtraso = int(t.field(F("DIAS_ATRASO")).asInteger());
    // A title without a discount date gets an invalid QDateTime, which is how the calculation is
    // told that there is none.
    fig.dataDesconto = t.field(F("DATA_DESCONTO")).isNull() ? QDateTime() : t.field(F("DATA_DESCONTO")).asDateTime();
    fig.dataVencimentoOriginal = t.field(F("DATA_VENCIMENTO_ORIGINAL")).asDateTime();
    creditos::ParametrosPagamento par;
    // The parameter names count from 1 and the arrays from 0: with k = 0, PAG_ACRESCIMO1_MULTA
    // goes to par.multa[0]. Each flag says whether that part belongs in the first or second
    // increase or discount, and only the value 1 switches it on.
    for (int k = 0; k < 2; ++k) {
        const auto flag = [&](const char *modelo) {
            return p.field(QString::fromLatin1(modelo).arg(k + 1)).asInteger() == 1;
        };
        par.multa[size_t(k)] = flag("PAG_ACRESCIMO%1_MULTA");
        par.mora[size_t(k)] = flag("PAG_ACRESCIMO%1_MORA");
        par.outros[size_t(k)] = flag("PAG_ACRESCIMO%1_OUTROS");
        par.descontoAte[size_t(k)] = flag("PAG_DESCONTO%1_DESCONTO_ATE");
        par.abatimento[size_t(k)] = flag("PAG_DESCONTO%1_ABATIMENTO");
        par.descontoDiario[size_t(k)] = flag("PAG_DESCONTO%1_DESCONTO_DIARIO");
    }
    // Uses the server's clock, so a wrong date on the workstation does not alter the amounts.
    const creditos::ValoresPagamento v = creditos::CalculaPagamento(fig, par, DataHoraServidor());

    q.field(F("SEQUENCIAL_TITULO_PAGAR")).setValue(t.field(F("SEQUENCIAL_TITULO_PAGAR")).value());
    q.field(F("VALOR_BRUTO")).setValue(decimal(v.bruto));
    q.field(F("ACRESCIMO1")).setValue(decimal(v.acrescimo[0]));
    q.field(F("ACRESCIMO2")).setValue(decimal(v.acrescimo[1]));
    q.field(F("DESCONTO1")).setValue(decimal(v.desconto[0]));
    q.field(F("DESCONTO2")).setValue(decimal(v.desconto[1]));
    q.field(F("VALOR_LIQUIDO")).setValue(decimal(v.liquido));
    // Settlement type and date come from the credit, not from the title.
    q.field(F("CODIGO_TIPO_BAIXA")).setValue(c.field(F("CODIGO_TIPO_BAIXA")).value());
    q.field(F("DATA")).setValue(c.field(F("DATA")).value());
    // These fields are for display only and do not appear in the insert statement. They are copied
    // so that the row is complete on screen before the query is read again.
    for (const char *campo : {"CODIGO_ESPECIE", "NUMERO_TITULO", "DATA_VENCIMENTO", "VALOR_ABERTO", "VALOR",
                              "DATA_DIA", "VALOR_ABERTO_DIA", "DATA_BASE"})
        q.field(F(campo)).setValue(t.field(F(campo)).value());
    // The key is drawn before the row is saved, so the payment can be referred to at once. It is
    // drawn after the checks above, so a refused title uses up no number.
    q.field(F("ID_PAGAMENTO_FATURA")).setValue(qlonglong(ProximaSequencia(F("orben_fin.sq_pagamento_fatura"))));
    // The amounts are held by reference to v, which lives until the end of the method.
    const struct {
        const char *conta, *parametro;
        const db::Decimal &valor;
    } contas[] = {{"CONTA_CA1", "PAG_ACRESCIMO1", v.acrescimo[0]},
                  {"CONTA_CA2", "PAG_ACRESCIMO2", v.acrescimo[1]},
                  {"CONTA_CD1", "PAG_DESCONTO1", v.desconto[0]},
                  {"CONTA_CD2", "PAG_DESCONTO2", v.desconto[1]}};
    // An account is proposed only where there is an amount. With an increase 1 of 0, CONTA_CA1
    // stays null and Q_TituloBeforePost then leaves CONTA_ACRESCIMO1 null as well.
    for (const auto &c2 : contas)
        q.field(F(c2.conta)).setValue(c2.valor.isZero() ? QVariant() : p.field(F(c2.parametro)).value());
}

void TF_IdentificacaoCreditoPagarDetalhe::b_baixarClick()
{
    // The text can consist of blanks only, which enables the button but names no title.
    if (edPesquisa->text().trimmed().isEmpty())
        return;
    TF_IdentificacaoCreditoPagarDetalheTitulo &tela = *F_IdentificacaoCreditoPagarDetalheTitulo;
    tela.setModo(1);
    db::Query &q = *Q_Titulo;
    // The payment and its link are one settlement: both are kept or neither is.
    db::Transaction tx(q.database());
    try {
        q.append();
        tela.GravaPagamento(&q);
        tx.commit();
    } catch (const std::exception &e) {
        // The rollback comes before any message from this block, so the transaction is not left
        // open while the user reads it.
        tx.rollback();
        // If the append or the post failed, the row is still being inserted and must be cancelled.
        // If it was already posted, it sits in the cache, and cancelUpdates discards it so that a
        // later write does not send it again.
        if (q.state() == db::State::Insert)
            q.cancel();
        q.cancelUpdates();
        const QString recusa = MensagemBaixaRecusada(e);
        // Not one of the known refusals: the original exception goes on unchanged to the guarded
        // caller.
        if (recusa.isEmpty())
            throw;
        ui::Dialogs::instance().message(ui::MessageKind::Error, recusa, ui::btOk, {}, this);
        edPesquisa->clear();
        // What the other user settled is shown at once.
        q.reopen();
        AtualizaTotal();
        AtualizaDataIdentificacao();
        // The user has already seen the message, so the exception only stops the action.
        throw db::SilentAbort();
    }
    // Reads the payments back from the database, then refreshes the total and the state that
    // depend on them.
    q.reopen();
    AtualizaTotal();
    AtualizaDataIdentificacao();
    // Emptying the text also keeps the same title from being settled again when the field is left.
    edPesquisa->clear();
    edPesquisa->setFocus(Qt::OtherFocusReason);
}

void TF_IdentificacaoCreditoPagarDetalhe::b_baixardetalheClick()
{
    if (edPesquisa->text().trimmed().isEmpty())
        return;
    TF_IdentificacaoCreditoPagarDetalheTitulo &tela = *F_IdentificacaoCreditoPagarDetalheTitulo;
    // In a new payment the amounts may still be edited, since the insert statement writes them
    // all.
    tela.liberaValores(true);
    tela.setModo(0);
    try {
        tela.NovoRegistro(Q_Titulo);
    } catch (...) {
        // A failure can leave the new row half inserted in the grid's query, so it is cancelled
        // before the exception goes on.
        if (Q_Titulo->state() == db::State::Insert)
            Q_Titulo->cancel();
        throw;
    }
    // Reread however the title screen was left, so that the grid shows what is stored.
    Q_Titulo->reopen();
    AtualizaTotal();
    AtualizaDataIdentificacao();
    edPesquisa->clear();
}

void TF_IdentificacaoCreditoPagarDetalhe::b_modificaClick()
{
    if (!Q_Titulo->isActive() || Q_Titulo->row() < 0)
        return;
    TF_IdentificacaoCreditoPagarDetalheTitulo &tela = *F_IdentificacaoCreditoPagarDetalheTitulo;
    // The amounts are locked because the update statement saves the accounts only.
    tela.liberaValores(false);
    tela.setModo(1);
    tela.AlteraRegistro(Q_Titulo);
    Q_Titulo->reopen();
    AtualizaTotal();
    AtualizaDataIdentificacao();
}

void TF_IdentificacaoCreditoPagarDetalhe::b_excluiClick()
{
    if (!Q_Titulo->isActive() || Q_Titulo->row() < 0)
        return;
    // Q_TituloBeforeDelete runs as part of this deletion and removes the link to the credit. The
    // refresh that follows gives the amount back to the pending value: removing a payment of
    // 200.00 raises 650.00 to 850.00.
    F_IdentificacaoCreditoPagarDetalheTitulo->ExcluiRegistro(Q_Titulo);
    Q_Titulo->reopen();
    AtualizaTotal();
    AtualizaDataIdentificacao();
}

// --- the payment row -------------------------------------------------------------------------

TF_IdentificacaoCreditoPagarDetalhe::Conta TF_IdentificacaoCreditoPagarDetalhe::ValidaConta(const QVariant &numero)
{
    // Looks up an account by its number within the credit's company and returns its internal code.
    // When nothing is found, the result is a default Conta.
    Conta r;
    db::Query &v = *Q_ValidaConta;
    v.close();
    v.param(F("conta")).setValue(numero);
    v.param(F("empresa")).setValue(Credito().field(F("CODIGO_EMPRESA")).value());
    v.open();
    if (v.isEmpty())
        return r;
    r.codigo = v.field(F("CODIGO_CONTA_CONTABIL")).value();
    // An account with others below it is not at the last level, and Q_TituloBeforePost refuses it.
    r.possuiFilhos = v.field(F("POSSUI_FILHOS")).asInteger() > 0;
    r.descricao = v.field(F("DESCRICAO")).asString();
    return r;
}

// Runs for new and changed payments alike. For each of the four positions it translates the
// account number on screen into the code that is stored, and an account above the last level stops
// the post.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloBeforePost(db::Query &q)
{
    // QT_TR_NOOP only marks the texts for translation; tr() translates the one needed when it is
    // shown.
    const struct {
        const char *numero, *codigo;
        const char *mensagem;
    } posicoes[] = {
        {"CONTA_CA1", "CONTA_ACRESCIMO1", QT_TR_NOOP("A conta acréscimo 1 não é do último nível !")},
        {"CONTA_CA2", "CONTA_ACRESCIMO2", QT_TR_NOOP("A conta acréscimo 2 não é do último nível !")},
        {"CONTA_CD1", "CONTA_DESCONTO1", QT_TR_NOOP("A conta desconto 1 não é do último nível !")},
        {"CONTA_CD2", "CONTA_DESCONTO2", QT_TR_NOOP("A conta desconto 2 não é do último nível !")},
    };
    for (const auto &p : posicoes) {
        const QVariant numero = q.field(F(p.numero)).value();
        // Null, blank and zero all mean "no account". The code is then cleared, so an account
        // removed by the user does not survive in the stored column.
        if (numero.isNull() || numero.toString().trimmed().isEmpty() || numero.toLongLong() == 0) {
            q.field(F(p.codigo)).setValue(QVariant());
            continue;
        }
        const Conta conta = ValidaConta(numero);
        if (conta.possuiFilhos) {
            // The message belongs to the title screen when that is open, so that it does not
            // appear behind it. In a direct settlement that screen may be hidden, and this one
            // takes its place.
            QWidget *pai = F_IdentificacaoCreditoPagarDetalheTitulo->isVisible()
                               ? static_cast<QWidget *>(F_IdentificacaoCreditoPagarDetalheTitulo)
                               : this;
            ui::Dialogs::instance().message(ui::MessageKind::Error, tr(p.mensagem), ui::btOk, {}, pai);
            throw db::SilentAbort();
        }
        q.field(F(p.codigo)).setValue(conta.codigo);
    }
    // The sums feed the grid columns and are not saved: increases of 10.00 and 2.50 show as 12.50.
    q.field(F("ACRESCIMOS")).setValue(decimal(q.field(F("ACRESCIMO1")).asDecimal() + q.field(F("ACRESCIMO2")).asDecimal()));
    q.field(F("DESCONTOS")).setValue(decimal(q.field(F("DESCONTO1")).asDecimal() + q.field(F("DESCONTO2")).asDecimal()));
}

void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloBeforeDelete(db::Query &q)
{
    // Inside the deletion's transaction. The title is locked first, as a settlement
    // locks it before the credit, so that the two never wait for each other.
    auto trava = NovaQuery(QStringLiteral(
        "SELECT 1 FROM orben_fin.titulo_pagar WHERE sequencial_titulo_pagar = CAST(:t AS integer) FOR UPDATE"));
    // Opening the query is what takes the lock; the row it returns is not used. The lock lasts
    // until the transaction ends.
    trava->param(F("t")).setValue(q.field(F("SEQUENCIAL_TITULO_PAGAR")).value());
    trava->open();
    // The link goes while its payment still exists, as the payment itself is deleted only after
    // this hook. An exception here stops the deletion.
    auto d = NovaQuery(QStringLiteral(
        "DELETE FROM orben_fin.credito_pagar_identificado WHERE id_pagamento_fatura = CAST(:p AS integer)"));
    d->param(F("p")).setValue(q.field(F("ID_PAGAMENTO_FATURA")).value());
    d->execSql();
}
