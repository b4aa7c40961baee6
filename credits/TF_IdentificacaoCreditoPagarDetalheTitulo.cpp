// The payment screen of a credit settlement: layout, the company's allowances, the
// account searches and look-ups, the net value and the link written with a new payment.
#include "TF_IdentificacaoCreditoPagarDetalheTitulo.h"

#include "CalculoPagamento.h"
#include "SqlCreditos.h"
#include "TF_IdentificacaoCreditoPagar.h"
#include "TF_IdentificacaoCreditoPagarDetalhe.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "TF_PesquisaGlobal.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {

// Edits one payment row held in the detail screen's Q_Titulo: the bound controls read and write
// that query, so its current row is the state the steps share. Showing the form loads the
// company's parameters, which supply the four default accounts and switch the adjustment controls
// on or off. Leaving a value field recomputes the net value and fills or clears the matching
// account; leaving an account field looks up its description. Saving from the screen repeats the
// computation, runs the base class's save and, through OnCommit, links the payment to the credit.
// The two surcharges and two discounts share one table, posicoes(), and are addressed by index 0
// to 3.
QString F(const char *nome) { return QString::fromLatin1(nome); }

} // namespace

// The detail screen must have created Q_Titulo before this runs, because the bound controls take
// that pointer here. The detail screen is kept as a plain pointer and must outlive this form.
TF_IdentificacaoCreditoPagarDetalheTitulo::TF_IdentificacaoCreditoPagarDetalheTitulo(
    TF_IdentificacaoCreditoPagarDetalhe *detalhe, QWidget *parent)
    : TF_DetailGrid2(parent), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_IdentificacaoCreditoPagarDetalheTitulo"));
    db::Query *q = detalhe->Q_Titulo;
    QWidget *area = clientArea();
    auto *g = new QGridLayout(area);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(area);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    const auto texto = [&](const char *nome, const char *campo) {
        auto *t = new ui::DBText(area);
        t->setObjectName(QLatin1String(nome));
        t->setDataField(q, F(campo));
        return t;
    };
    const auto edit = [&](const char *nome, const char *campo) {
        auto *e = new ui::DBEdit(area);
        e->setObjectName(QLatin1String(nome));
        e->setDataField(q, F(campo));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(120);
        return e;
    };
    const auto botao = [&](const char *nome) {
        auto *b = new QToolButton(area);
        b->setObjectName(QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        // Without focus of its own, a click on the button leaves the field being edited focused.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    lbTitulo = rotulo("lbTitulo");
    txtEspecie = texto("txtEspecie", "CODIGO_ESPECIE");
    txtNumeroTitulo = texto("txtNumeroTitulo", "NUMERO_TITULO");
    lbVencimento = rotulo("lbVencimento");
    txtVencimento = texto("txtVencimento", "DATA_VENCIMENTO");
    lbValor = rotulo("lbValor");
    txtValor = texto("txtValor", "VALOR");
    lbValorAberto = rotulo("lbValorAberto");
    txtValorAberto = texto("txtValorAberto", "VALOR_ABERTO");
    lbEm1 = rotulo("lbEm1");
    txtDataBase = texto("txtDataBase", "DATA_BASE");
    txtValorAbertoDia = texto("txtValorAbertoDia", "VALOR_ABERTO_DIA");
    lbEm2 = rotulo("lbEm2");
    txtDataDia = texto("txtDataDia", "DATA_DIA");
    lbBruto = rotulo("lbBruto");
    DBEdit1 = edit("DBEdit1", "VALOR_BRUTO");
    lbAcrescimo = rotulo("lbAcrescimo");
    DBEdit7 = edit("DBEdit7", "ACRESCIMO1");
    DBEdit11 = edit("DBEdit11", "CONTA_CA1");
    b_ca1 = botao("b_ca1");
    txtContaCA1 = texto("txtContaCA1", "DESCRICAO_CONTA_CA1");
    DBEdit8 = edit("DBEdit8", "ACRESCIMO2");
    DBEdit12 = edit("DBEdit12", "CONTA_CA2");
    b_ca2 = botao("b_ca2");
    txtContaCA2 = texto("txtContaCA2", "DESCRICAO_CONTA_CA2");
    lbDesconto = rotulo("lbDesconto");
    DBEdit9 = edit("DBEdit9", "DESCONTO1");
    DBEdit13 = edit("DBEdit13", "CONTA_CD1");
    b_cd1 = botao("b_cd1");
    txtContaCD1 = texto("txtContaCD1", "DESCRICAO_CONTA_CD1");
    DBEdit10 = edit("DBEdit10", "DESCONTO2");
    DBEdit14 = edit("DBEdit14", "CONTA_CD2");
    b_cd2 = botao("b_cd2");
    txtContaCD2 = texto("txtContaCD2", "DESCRICAO_CONTA_CD2");
    lbLiquido = rotulo("lbLiquido");
    txtLiquido = texto("txtLiquido", "VALOR_LIQUIDO");

    g->addWidget(lbTitulo, 0, 0);
    g->addWidget(txtEspecie, 0, 1);
    g->addWidget(txtNumeroTitulo, 0, 2, 1, 2);
    g->addWidget(lbVencimento, 1, 0);
    g->addWidget(txtVencimento, 1, 1);
    g->addWidget(lbValor, 1, 2);
    g->addWidget(txtValor, 1, 3);
    g->addWidget(lbValorAberto, 2, 0);
    g->addWidget(txtValorAberto, 2, 1);
    g->addWidget(lbEm1, 2, 2);
    g->addWidget(txtDataBase, 2, 3);
    g->addWidget(txtValorAbertoDia, 3, 1);
    g->addWidget(lbEm2, 3, 2);
    g->addWidget(txtDataDia, 3, 3);
    g->addWidget(lbBruto, 4, 0);
    g->addWidget(DBEdit1, 4, 1);
    int linha = 5;
    // One grid row per adjustment. The second surcharge and the second discount pass a null label,
    // so the caption stands only on the first row of each pair. linha runs from 5 to 8 here, which
    // puts the net value on row 9 and the stretch on row 10.
    for (const auto &[rot, valor, conta, b, desc] :
         {std::tuple{lbAcrescimo, DBEdit7, DBEdit11, b_ca1, txtContaCA1},
          std::tuple{static_cast<QLabel *>(nullptr), DBEdit8, DBEdit12, b_ca2, txtContaCA2},
          std::tuple{lbDesconto, DBEdit9, DBEdit13, b_cd1, txtContaCD1},
          std::tuple{static_cast<QLabel *>(nullptr), DBEdit10, DBEdit14, b_cd2, txtContaCD2}}) {
        if (rot)
            g->addWidget(rot, linha, 0);
        g->addWidget(valor, linha, 1);
        g->addWidget(conta, linha, 2);
        g->addWidget(b, linha, 3);
        g->addWidget(desc, linha, 4);
        ++linha;
    }
    g->addWidget(lbLiquido, linha, 0);
    g->addWidget(txtLiquido, linha, 1);
    g->setColumnStretch(4, 1);
    g->setRowStretch(linha + 1, 1);
    FirstTabField = DBEdit1;
    resize(640, 380);

    // posicoes() copies the control pointers, so it can only be called once the controls above
    // exist. The handlers capture the index and not the entry, and build the table again when they
    // run.
    const auto posicoesTela = posicoes();
    for (int i = 0; i < 4; ++i) {
        const Posicao &p = posicoesTela[size_t(i)];
        ui::connectGuarded(p.botao, &QToolButton::clicked, this, [this, i] { pesquisaConta(i); });
        p.edConta->onExit = [this, i](QWidget *) { contaExit(i); };
        p.edConta->installEventFilter(this);
        p.edValor->onExit = [this](QWidget *) { Atualiza_Valor(); };
    }
    DBEdit1->onExit = [this](QWidget *) { Atualiza_Valor(); };
    OnCommit = [this](bool excluindo) { OnCommitPagamento(excluindo); };
    retranslateUi();
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Pagamento"));
    lbTitulo->setText(tr("Título"));
    lbVencimento->setText(tr("Vencimento"));
    lbValor->setText(tr("Valor"));
    lbValorAberto->setText(tr("Valor em Aberto"));
    lbEm1->setText(tr("em"));
    lbEm2->setText(tr("em"));
    lbBruto->setText(tr("Bruto"));
    lbAcrescimo->setText(tr("Acréscimo"));
    lbDesconto->setText(tr("Desconto"));
    lbLiquido->setText(tr("Líquido"));
}

// Built anew on each call, but padrao points at this form's own v_conta_ members: what FormShow()
// writes through it is what Atualiza_Valor() reads later. The order is part of the contract, since
// pesquisaConta() and contaExit() receive a position in it.
std::array<TF_IdentificacaoCreditoPagarDetalheTitulo::Posicao, 4> TF_IdentificacaoCreditoPagarDetalheTitulo::posicoes()
{
    return {{{"PAG_ACRESCIMO1", "ACRESCIMO1", "CONTA_CA1", "DESCRICAO_CONTA_CA1", DBEdit7, DBEdit11, b_ca1,
              &v_conta_acrescimo1},
             {"PAG_ACRESCIMO2", "ACRESCIMO2", "CONTA_CA2", "DESCRICAO_CONTA_CA2", DBEdit8, DBEdit12, b_ca2,
              &v_conta_acrescimo2},
             {"PAG_DESCONTO1", "DESCONTO1", "CONTA_CD1", "DESCRICAO_CONTA_CD1", DBEdit9, DBEdit13, b_cd1,
              &v_conta_desconto1},
             {"PAG_DESCONTO2", "DESCONTO2", "CONTA_CD2", "DESCRICAO_CONTA_CD2", DBEdit10, DBEdit14, b_cd2,
              &v_conta_desconto2}}};
}

// Works through read-only, while FormShow() works through enabled, so a value can be typed only
// when both allow it. The account fields are not touched. Locked fields take the form's button
// colour as their background.
void TF_IdentificacaoCreditoPagarDetalheTitulo::liberaValores(bool libera)
{
    m_valoresLiberados = libera;
    for (ui::DBEdit *e : {DBEdit1, DBEdit7, DBEdit8, DBEdit9, DBEdit10}) {
        e->setReadOnly(!libera);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, libera ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
        e->setPalette(pal);
    }
}

// The mode must be set before the form is shown, because the enabled states are decided here.
void TF_IdentificacaoCreditoPagarDetalheTitulo::FormShow()
{
    TF_DetailGrid2::FormShow();
    B_Novo->setEnabled(false);
    DBEdit1->setEnabled(m_modo == 0);
    db::Query &p = *m_detalhe->Q_Parametros;
    // Closed first so that the parameters are read again for the current credit's company, which
    // may differ from the one of the previous showing.
    p.close();
    p.param(F("codigo_empresa")).setValue(m_detalhe->Credito().field(F("CODIGO_EMPRESA")).value());
    p.open();
    for (const Posicao &pos : posicoes()) {
        // The prefix gives three column names: PAG_ACRESCIMO1 holds the default account,
        // PAG_ACRESCIMO1_PERMITE_CONTA and PAG_ACRESCIMO1_PERMITE_VALOR the allowances. A company
        // without a parameter row gets null defaults and no allowance, which disables all four
        // adjustments.
        const QString prefixo = F(pos.prefixo);
        *pos.padrao = p.isEmpty() ? QVariant() : p.field(prefixo).value();
        const bool conta = !p.isEmpty() && p.field(prefixo + F("_PERMITE_CONTA")).asInteger() == 1;
        const bool valor = !p.isEmpty() && p.field(prefixo + F("_PERMITE_VALOR")).asInteger() == 1;
        // Mode 0 sets the state both ways. In mode 1 this only disables: an allowed account, and
        // likewise an allowed value below, keeps the state it already had.
        if (!conta || m_modo == 0) {
            pos.edConta->setEnabled(conta);
            pos.botao->setEnabled(conta);
        }
        if (!valor || m_modo == 0)
            pos.edValor->setEnabled(valor);
    }
    if (DBEdit1->isEnabled() && !DBEdit1->isReadOnly())
        DBEdit1->setFocus(Qt::OtherFocusReason);
}

// F3 in an account field does what its "..." button does, and only while that button is enabled,
// so the key cannot get round the company's allowance. Other keys go on to the base class, which
// handles Enter.
bool TF_IdentificacaoCreditoPagarDetalheTitulo::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F3) {
        const auto pos = posicoes();
        for (int i = 0; i < 4; ++i)
            if (watched == pos[size_t(i)].edConta && pos[size_t(i)].botao->isEnabled()) {
                ui::guarded([this, i] { pesquisaConta(i); });
                return true;
            }
    }
    return TF_DetailGrid2::eventFilter(watched, e);
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::pesquisaConta(int i)
{
    const Posicao p = posicoes()[size_t(i)];
    p.edConta->setFocus(Qt::OtherFocusReason);
    std::unique_ptr<TF_PesquisaGlobal> propria;
    TF_PesquisaGlobal *pesquisa = F_PesquisaGlobal;
    // The shared search form is used when there is one. Otherwise a temporary one is made, and the
    // unique_ptr destroys it on return, ahead of its Qt parent.
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal>(this);
        pesquisa = propria.get();
    }
    pesquisa->Query->close();
    // The SQL text has to be set before its "empresa" parameter, which belongs to the new
    // statement and limits the search to the credit's company.
    pesquisa->Query->setSqlText(creditos::SqlPesquisaConta());
    pesquisa->Query->param(F("empresa")).setValue(m_detalhe->Credito().field(F("CODIGO_EMPRESA")).value());
    pesquisa->ResultField = 2;
    pesquisa->WordSearch = true;
    const QVariant conta = pesquisa->Open();
    // No account chosen: the row keeps its account and is not put into edit.
    if (conta.isNull())
        return;
    db::Query &q = *m_detalhe->Q_Titulo;
    // A row being browsed must enter edit before its field is written; one already in edit or
    // insert stays as it is. contaExit() below depends on this, as it does nothing in other
    // states.
    if (q.state() == db::State::Browse)
        q.edit();
    q.field(F(p.conta)).setValue(conta);
    contaExit(i);
}

// Refreshes only the description. A blank number skips the look-up, and an unknown one comes back
// with an empty description; both store null, while the number itself stays as typed.
void TF_IdentificacaoCreditoPagarDetalheTitulo::contaExit(int i)
{
    const Posicao p = posicoes()[size_t(i)];
    db::Query &q = *m_detalhe->Q_Titulo;
    if (q.state() != db::State::Edit && q.state() != db::State::Insert)
        return;
    const QVariant numero = q.field(F(p.conta)).value();
    const QString descricao =
        numero.isNull() || numero.toString().trimmed().isEmpty() ? QString() : m_detalhe->ValidaConta(numero).descricao;
    q.field(F(p.descricao)).setValue(descricao.isEmpty() ? QVariant() : QVariant(descricao));
}

// Does nothing unless the row is in edit or insert, so it can be called freely on leaving a field,
// closing or saving.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Atualiza_Valor()
{
    db::Query &q = *m_detalhe->Q_Titulo;
    if (q.state() != db::State::Edit && q.state() != db::State::Insert)
        return;
    std::array<db::Decimal, 2> acrescimo{q.field(F("ACRESCIMO1")).asDecimal(), q.field(F("ACRESCIMO2")).asDecimal()};
    std::array<db::Decimal, 2> desconto{q.field(F("DESCONTO1")).asDecimal(), q.field(F("DESCONTO2")).asDecimal()};
    q.field(F("VALOR_LIQUIDO"))
        .setValue(QVariant::fromValue(creditos::ValorLiquido(q.field(F("VALOR_BRUTO")).asDecimal(), acrescimo, desconto)));
    const auto pos = posicoes();
    // Keeps each account in step with its value. With ACRESCIMO1 at 5 and no account, CONTA_CA1
    // receives the company's default and its description; an account already typed is kept. Back
    // at 0, both the account and the description become null.
    for (int i = 0; i < 4; ++i) {
        const Posicao &p = pos[size_t(i)];
        const bool zero = q.field(F(p.valor)).asDecimal().isZero();
        if (!zero && q.field(F(p.conta)).asString().trimmed().isEmpty()) {
            q.field(F(p.conta)).setValue(*p.padrao);
            // Setting the field from code does not pass through the control's exit handler, so the
            // description is looked up here. A null default leaves it null too.
            contaExit(i);
        } else if (zero) {
            q.field(F(p.conta)).setValue(QVariant());
            q.field(F(p.descricao)).setValue(QVariant());
        }
    }
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::B_SairClick()
{
    // Comes before Atualiza_Valor() so that the net value includes whatever the exit step changes
    // in the row. It is skipped when the focus lies in another window.
    if (QWidget *f = QApplication::focusWidget(); f && f->window() == this)
        ExecutaOnExit();
    Atualiza_Valor();
    close();
}

// Calls the base save directly, past this class's Grava(): nothing is recomputed and a refusal is
// not turned into a message. The caller must have filled the net value and accounts and must deal
// with the exceptions. m_mainTable is set first because OnCommitPagamento() reads the payment from
// it.
void TF_IdentificacaoCreditoPagarDetalheTitulo::GravaPagamento(db::Query *query)
{
    m_mainTable = query;
    TF_DetailGrid2::Grava();
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::Grava()
{
    Atualiza_Valor();
    try {
        TF_DetailGrid2::Grava();
    } catch (const std::exception &e) {
        const QString recusa = MensagemBaixaRecusada(e);
        // Any error other than a refused settlement goes on unchanged to the caller.
        if (recusa.isEmpty())
            throw;
        ui::Dialogs::instance().message(ui::MessageKind::Error, recusa, ui::btOk, {}, this);
        // The person has just been told the reason, so the save is ended with SilentAbort in place
        // of the original error.
        throw db::SilentAbort();
    }
}

// The checks do not tell a new payment from a changed one: both reach the statement, which alone
// keeps to a single link. The row must already carry its ID_PAGAMENTO_FATURA when this runs.
void TF_IdentificacaoCreditoPagarDetalheTitulo::OnCommitPagamento(bool excluindo)
{
    // Only a new payment needs its link; the statement adds it once, so a repeated save
    // after a failure does not link twice.
    if (excluindo || !m_mainTable || m_mainTable->row() < 0)
        return;
    auto q = NovaQuery(creditos::SqlInsereVinculo());
    q->param(F("credito")).setValue(m_detalhe->Credito().field(F("ID_CREDITO_PAGAR")).value());
    q->param(F("pagamento")).setValue(m_mainTable->field(F("ID_PAGAMENTO_FATURA")).value());
    q->execSql();
}
