// The supplier position's own handlers: its editors, the look of its panel by the offer's
// state, and the signals by which it asks the screen for what belongs to the screen.
#include "PainelFornecedor.h"

#include "Consultas.h"
#include "DBRadioGroup.h"
#include "DatabaseError.h"
#include "FigurasEnvio.h"
#include "Dialogs.h"
#include "Guard.h"
#include "ImportacaoPlanilhaPainel.h"
#include "RegrasCotacao.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

QString F(const char *nome) { return QLatin1String(nome); }

// A null or unreadable value becomes a default Decimal, so callers can compare and add optional
// fields without a null test.
db::Decimal dec(const QVariant &v) { return db::toDecimal(v).value_or(db::Decimal()); }

// A round status mark in the position's colour, with its letter.
QPixmap marca(const QColor &fundo, QChar letra)
{
    // A new QPixmap holds undefined pixels, so it is filled before painting; otherwise the corners
    // around the circle would show rubbish.
    QPixmap p(18, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(fundo.darker(130));
    g.setPen(Qt::black);
    g.drawEllipse(1, 1, 16, 16);
    g.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, QString(letra));
    return p;
}

// Both roles are set because text editors paint their field with Base, while combo boxes may take
// Button, depending on the style.
void corDeFundo(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Button, cor);
    w->setPalette(p);
}

} // namespace

QWidget *PainelFornecedor::janela() const { return pnlFornecedor->window(); }

// Meant to run once per panel: connect and += add handlers without replacing earlier ones, so a
// second call would make each click emit its signal twice and each opening run carregado twice.
void PainelFornecedor::liga()
{
    Q_Fornecedor->afterOpen += [this](db::Query &) { carregado(); };
    const auto pede = [this](QToolButton *b, void (PainelFornecedor::*sinal)()) {
        connect(b, &QToolButton::clicked, this, sinal);
    };
    pede(btnExcluiFornecedor, &PainelFornecedor::excluir);
    pede(btnVencedor, &PainelFornecedor::vencedor);
    pede(btnAlteraVencedor, &PainelFornecedor::alteraVencedor);
    pede(btnEncerrarCotacao, &PainelFornecedor::encerrar);
    pede(btnEnviarProposta, &PainelFornecedor::enviarProposta);
    pede(btnCadastroPrazoPagamento, &PainelFornecedor::cadastroPrazoPagamento);
    pede(btnObservacao, &PainelFornecedor::observacao);
    pede(btnMoeda, &PainelFornecedor::pesquisaMoeda);
    pede(btnLocalEntrega, &PainelFornecedor::pesquisaLocalEntrega);
    pede(btnAdicDocumento, &PainelFornecedor::adicionaDocumento);
    pede(btnExcDocumento, &PainelFornecedor::excluiDocumento);
    ui::connectGuarded(btnImportarPlanilha, &QToolButton::clicked, this, [this] { ImportaPlanilhaDoPainel(*this); });
    btnObservacao->setEnabled(true);
    // F3 in a code editor is its search button, while that is enabled.
    for (const auto &[editor, botao] : {std::pair<QWidget *, QToolButton *>{edtMoeda, btnMoeda},
                                        std::pair<QWidget *, QToolButton *>{edtLocalEntrega, btnLocalEntrega}}) {
        auto *f3 = new QAction(editor);
        f3->setShortcut(QKeySequence(Qt::Key_F3));
        // WidgetShortcut makes F3 answer only while this very editor has the focus; with the
        // default window scope the two F3 actions would be ambiguous and neither would trigger.
        f3->setShortcutContext(Qt::WidgetShortcut);
        editor->addAction(f3);
        connect(f3, &QAction::triggered, botao, [botao] {
            if (botao->isEnabled())
                botao->click();
        });
    }

    rdgFretePorConta->onClick = [this](ui::DBRadioGroup *) { ui::guarded([this] { rdgFretePorContaClick(); }); };
    // Passing false keeps the entry just chosen, where true would set it back to the stored
    // format. The activated signal comes only from the person's action, so the setCurrentIndex in
    // aplicaFormatoEnvio does not lead back here. Opening the row with edita lets leaving the
    // header ask for it to be stored.
    const auto formato = [this] {
        ui::guarded([this] {
            aplicaFormatoEnvio(false);
            edita();
        });
    };
    connect(ComboProposta, &QComboBox::activated, this, formato);
    connect(cmbFormatoAnexo, &QComboBox::activated, this, formato);
    edtMoeda->onExit = [this](QWidget *) { ui::guarded([this] { edtMoedaExit(); }); };
    edtLocalEntrega->onExit = [this](QWidget *) { ui::guarded([this] { edtLocalEntregaExit(); }); };
    const auto recalcula = [this](QWidget *) { ui::guarded([this] { ValorTotalFornecedor(); }); };
    edtValorFrete->onExit = recalcula;
    edtDesconto->onExit = recalcula;
    edtAcrescimo->onExit = recalcula;
    connect(edtTipoDesconto, &QComboBox::activated, this, [this] { ui::guarded([this] { ValorTotalFornecedor(); }); });
    connect(edtTipoAcrescimo, &QComboBox::activated, this, [this] { ui::guarded([this] { ValorTotalFornecedor(); }); });

    // Clicks on labels and the payment condition's focus come through this object's own
    // filter; the screen does not watch them.
    for (QWidget *w : {static_cast<QWidget *>(txtAnexo), static_cast<QWidget *>(lblCreditoFornecedor),
                       static_cast<QWidget *>(txtRazaoFornecedor), static_cast<QWidget *>(cmbPrazoPagamento)})
        w->installEventFilter(this);

    // Leaving the offer header stores the participation.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        if (!antes || !PanelFornecedorCotacao->isAncestorOf(antes))
            return;
        // Moving between two editors of the header is not leaving it. A null destination, as when
        // another application takes the focus, does count as leaving.
        if (depois && PanelFornecedorCotacao->isAncestorOf(depois))
            return;
        if (Q_Fornecedor->state() == db::State::Edit)
            emit saiuDoCabecalho();
    });
}

// Returns false on each path: the filter only listens, and the widgets still handle their events.
bool PainelFornecedor::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == cmbPrazoPagamento) {
        // Remembers the condition held before the person touches the combo. cmbPrazoPagamentoExit
        // compares with it, so passing through the field unchanged does not overwrite a discount
        // typed by hand.
        if (e->type() == QEvent::FocusIn)
            m_condicaoAnterior = temParticipacao() ? Q_Fornecedor->field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).value()
                                                   : QVariant();
        else if (e->type() == QEvent::FocusOut)
            ui::guarded([this] { cmbPrazoPagamentoExit(); });
        return false;
    }
    if (e->type() != QEvent::MouseButtonRelease)
        return false;
    if (watched == txtAnexo)
        emit abreAnexo();
    else if (watched == lblCreditoFornecedor)
        emit creditos();
    else if (watched == txtRazaoFornecedor)
        emit alteraParticipante();
    return false;
}

// Opens the row only from Browse; one already being edited is left alone, and without a
// participation nothing happens, so callers need not test first.
void PainelFornecedor::edita()
{
    if (temParticipacao() && Q_Fornecedor->state() == db::State::Browse)
        Q_Fornecedor->edit();
}

// Runs after each opening of Q_Fornecedor and dresses the panel for the row just read. The order
// matters: the general enabling by ENCERRADA comes first, and the rules for terms and freight then
// have the last word on their own editors.
void PainelFornecedor::carregado()
{
    db::Query &q = *Q_Fornecedor;
    for (const char *c : {"DESCONTO", "ACRESCIMO", "VALOR_FRETE", "VALOR_TOTAL"})
        q.fieldOptions(F(c)).displayFormat = QStringLiteral(",0.00");
    q.fieldOptions(F("DATA_VALIDADE")).displayFormat = QStringLiteral("dd/MM/yyyy");
    // With no row the payment terms are closed, so those of the previous supplier do not stay on
    // offer.
    if (q.isEmpty()) {
        Q_PrazoPagamento->close();
        return;
    }
    abreCondicoes(q.field(F("CODIGO_FORNECEDOR")).asInteger());

    const CoresPosicao cores = CoresPosicao::de(m_posicao);
    const QColor janelaCor = m_contexto.janela;
    const bool encerrada = q.field(F("ENCERRADA")).asInteger() == 1;
    for (QWidget *w : editoresOferta()) {
        w->setEnabled(!encerrada);
        corDeFundo(w, encerrada ? cores.claro : janelaCor);
    }
    cmbFormatoAnexo->setEnabled(!encerrada);
    // Terms of a closed offer may still be extended by whoever is allowed to.
    const bool prazos = !encerrada || m_contexto.permiteAlterar;
    // A closed offer with permiteAlterar true has its other editors disabled in the light colour,
    // yet these two enabled in the window colour. Placed before the loop above, this could be
    // undone by it.
    for (QWidget *w : {static_cast<QWidget *>(edtPrazoEntrega), static_cast<QWidget *>(cmbPrazoPagamento)}) {
        w->setEnabled(prazos);
        corDeFundo(w, prazos ? janelaCor : cores.claro);
    }
    if (encerrada) {
        btnEncerrarCotacao->setText(tr("Desfazer Encerramento Cotação"));
        imgFornecedor->setPixmap(marca(cores.forte, u'E'));
        imgFornecedor->setToolTip(tr("Cotação encerrada"));
    } else {
        btnEncerrarCotacao->setText(tr("Encerrar Cotação"));
        // Tested only on an open offer: on a closed one, freight type F must not enable the
        // editor.
        const bool frete = q.field(F("TIPO_FRETE")).asString() == QLatin1String("F");
        edtValorFrete->setEnabled(frete);
        corDeFundo(edtValorFrete, frete ? janelaCor : m_contexto.menu);
        // ENCERRADA_WEB is tested before ENVIOU_PROPOSTA, so an offer with both at 1 shows W and
        // not L.
        if (q.field(F("ENCERRADA_WEB")).asInteger() == 1) {
            imgFornecedor->setPixmap(marca(cores.forte, u'W'));
            imgFornecedor->setToolTip(tr("Fornecedor finalizou digitação"));
        } else if (q.field(F("ENVIOU_PROPOSTA")).asInteger() == 1) {
            imgFornecedor->setPixmap(marca(cores.forte, u'L'));
            imgFornecedor->setToolTip(tr("Liberado para digitação de preços"));
        } else {
            imgFornecedor->setPixmap(QPixmap());
            imgFornecedor->setToolTip(QString());
        }
    }
    txtPrazoEntrega->setText(textoPrazoEntrega());
    lblCreditoFornecedor->setVisible(q.field(F("TEM_CREDITO")).asInteger() > 0);
    txtAnexo->setText(q.field(F("NOME_ANEXO")).asString().isEmpty() ? tr("Nenhum") : q.field(F("NOME_ANEXO")).asString());
    pnlFornecedor->setProperty("tag", q.field(F("HOMOLOGACAO_BRC")).asInteger());
}

QString PainelFornecedor::textoPrazoEntrega() const
{
    // How the delivery term is counted, as the company's parameters say; a company without
    // them counts from the order's emission, as its orders do.
    const QString &metodo = m_contexto.metodoPrazoEntrega;
    if (metodo.isEmpty() || metodo == QLatin1String("E"))
        return tr("dias a contar da Data Emissão da O.C.");
    if (metodo == QLatin1String("A"))
        return tr("dias a contar da Data Aprovação da O.C.");
    if (metodo == QLatin1String("V"))
        return tr("dias a contar da Data Envio da O.C.");
    return tr("dias");
}

void PainelFornecedor::rdgFretePorContaClick()
{
    if (!temParticipacao())
        return;
    db::Query &q = *Q_Fornecedor;
    const bool editando = q.state() == db::State::Edit;
    if (q.field(F("TIPO_FRETE")).asString() == QLatin1String("F")) {
        edtValorFrete->setEnabled(q.field(F("ENCERRADA")).asInteger() != 1);
        corDeFundo(edtValorFrete, m_contexto.janela);
    } else {
        // An amount typed while the freight was F is zeroed before the total is calculated;
        // otherwise it would stay in the row behind a disabled editor. A value already zero is not
        // written again.
        if (editando && !dec(q.field(F("VALOR_FRETE")).value()).isZero())
            q.field(F("VALOR_FRETE")).setValue(QVariant::fromValue(db::Decimal(0)));
        edtValorFrete->setEnabled(false);
        corDeFundo(edtValorFrete, m_contexto.menu);
    }
    // ValorTotalFornecedor can open the row through edita, so outside an edit it is not called: a
    // click alone must not start one.
    if (editando)
        ValorTotalFornecedor();
}

void PainelFornecedor::aplicaFormatoEnvio(bool lerGravado)
{
    // The stored format chooses the entry when the participation is read; later the
    // person's choice stands. The entry's index is the format, never its label.
    if (lerGravado && temParticipacao()) {
        const QString tipo = Q_Fornecedor->field(F("TIPO_ENVIO_PROPOSTA")).asString();
        int indice = tipo == QLatin1String("I") ? 0 : tipo == QLatin1String("E") ? 1 : 2;
        // The third entry is absent after ofereceWeb(false): with two entries, a stored W asks for
        // 2 and falls back to 1. An empty list gives -1, which selects nothing and takes the
        // default branch below.
        if (indice >= ComboProposta->count())
            indice = ComboProposta->count() - 1;
        ComboProposta->setCurrentIndex(indice);
    }
    btnEnviarProposta->setIcon(compras::figuraFormatoEnvio(ComboProposta->currentIndex()));
    switch (ComboProposta->currentIndex()) {
    case 0:
        btnEnviarProposta->setText(tr("Imprimir Proposta"));
        btnEnviarProposta->setToolTip(tr("Imprimir a Proposta Compra"));
        btnCadastroPrazoPagamento->show();
        cmbFormatoAnexo->hide();
        break;
    case 1:
        btnEnviarProposta->setText(tr("Enviar Proposta"));
        btnEnviarProposta->setToolTip(tr("Enviar por E-mail a Proposta Compra"));
        btnCadastroPrazoPagamento->show();
        cmbFormatoAnexo->show();
        break;
    default:
        btnEnviarProposta->setText(tr("Enviar Convite"));
        btnEnviarProposta->setToolTip(tr("Enviar Convite por E-mail da Proposta Compra"));
        btnCadastroPrazoPagamento->hide();
        cmbFormatoAnexo->hide();
        break;
    }
}

// Looks up the code in the row and copies the currency's name and sign beside it. Outside Edit it
// does nothing, so merely passing through the field runs no query.
void PainelFornecedor::edtMoedaExit()
{
    db::Query &q = *Q_Fornecedor;
    if (q.state() != db::State::Edit)
        return;
    const QVariant codigo = q.field(F("CODIGO_MOEDA")).value();
    std::unique_ptr<db::Query> m = NovaQuery(QStringLiteral(
        "SELECT descricao, cifra FROM orben_fin.indice WHERE codigo_indice = CAST(:codigo AS integer)"));
    m->param(F("codigo")).setValue(codigo);
    m->open();
    if (m->isEmpty()) {
        // An unknown code would only fail later, when the offer is stored; the offer keeps
        // the currency it had.
        const QVariant antes = q.field(F("CODIGO_MOEDA")).oldValue();
        q.field(F("CODIGO_MOEDA")).setValue(antes);
        ui::error(tr("Moeda %1 não cadastrada!").arg(codigo.toString()), janela());
        edtMoeda->setFocus();
        // Stops when there is nothing to go back to, or when the restored code is the one just
        // refused; without this test the call below would repeat the error endlessly.
        if (antes.isNull() || antes == codigo)
            return;
        // The second pass fetches name and sign for the restored code. With 1 stored and 99 typed,
        // 99 is refused, the field returns to 1 and 1 is looked up. If 1 is missing too, codigo
        // and antes are both 1 and the second pass ends.
        edtMoedaExit();
        return;
    }
    q.field(F("DESCRICAO_MOEDA")).setValue(m->field(F("DESCRICAO")).value());
    q.field(F("CIFRA_MOEDA")).setValue(m->field(F("CIFRA")).value());
}

// For a code that was picked and not typed. The row is opened first because edtMoedaExit ignores
// one outside Edit, and the handler is called by hand since setting a field moves no focus.
void PainelFornecedor::escolheMoeda(const QVariant &codigo)
{
    edita();
    Q_Fornecedor->field(F("CODIGO_MOEDA")).setValue(codigo);
    edtMoedaExit();
}

void PainelFornecedor::edtLocalEntregaExit()
{
    db::Query &q = *Q_Fornecedor;
    if (q.state() != db::State::Edit)
        return;
    const QVariant codigo = q.field(F("SEQUENCIAL_LOCAL_ENTREGA")).value();
    // An empty code clears the description without a query. Unlike the currency, a code that is
    // not found raises no message here and stays in the row.
    const QVariant descricao =
        codigo.isNull() ? QVariant()
                        : BuscaValor(F("orben_mat.local_entrega"), F("descricao_local"), F("sequencial_local_entrega"),
                                     QString(), codigo);
    q.field(F("DESCRICAO_LOCAL")).setValue(descricao);
}

void PainelFornecedor::escolheLocalEntrega(const QVariant &codigo)
{
    edita();
    Q_Fornecedor->field(F("SEQUENCIAL_LOCAL_ENTREGA")).setValue(codigo);
    edtLocalEntregaExit();
}

void PainelFornecedor::cmbPrazoPagamentoExit()
{
    db::Query &q = *Q_Fornecedor;
    if (q.state() != db::State::Edit)
        return;
    const QVariant condicao = q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).value();
    // Null, zero and negative all mean no condition: the description is cleared, the discount
    // stays, and the total is still recalculated below.
    if (condicao.isNull() || condicao.toLongLong() <= 0) {
        q.field(F("DESCRICAO_CONDICAO_PAGAMENTO")).setValue(QVariant());
    } else {
        std::unique_ptr<db::Query> c = NovaQuery(QStringLiteral(
            "SELECT descricao, desconto FROM orben_mat.condicao_pagamento_compra\n"
            " WHERE id_condicao_pagamento_compra = CAST(:id AS integer)\n"
            "   AND (codigo_fornecedor IS NULL OR codigo_fornecedor = CAST(:fornecedor AS integer))"));
        c->param(F("id")).setValue(condicao);
        c->param(F("fornecedor")).setAsInteger(q.field(F("CODIGO_FORNECEDOR")).asInteger());
        c->open();
        if (c->isEmpty()) {
            ui::error(tr("Prazo Pagamento não localizado para o Fornecedor!"), janela());
            cmbPrazoPagamento->setFocus();
            // Leaves before the description, discount and total are touched; the refused condition
            // is still in the field, with the focus sent back to it.
            throw db::SilentAbort();
        }
        q.field(F("DESCRICAO_CONDICAO_PAGAMENTO")).setValue(c->field(F("DESCRICAO")).value());
        const QVariant desconto = c->field(F("DESCONTO")).value();
        // The condition's discount replaces the offer's only when the condition changed and brings
        // more than zero. Going from 5 to 8, where 8 gives 3, writes 3 with %; leaving with 5
        // still chosen keeps the present discount. As text, a null previous condition is just an
        // empty string.
        if (condicao.toString() != m_condicaoAnterior.toString() && dec(desconto).signum() > 0) {
            q.field(F("DESCONTO")).setValue(desconto);
            q.field(F("DESCRICAO_TIPO_DESCONTO")).setValue(QStringLiteral("%"));
        }
    }
    ValorTotalFornecedor();
}

void PainelFornecedor::ValorTotalFornecedor()
{
    if (!temParticipacao())
        return;
    db::Query &f = *Q_Fornecedor;
    // The lines are summed from the table, so a price changed on screen counts only once it is
    // stored. With no lines, COALESCE gives 0.
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT COALESCE(sum(valor_total), 0) AS total FROM orben_mat.cotacao_compra_material\n"
        " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
    q->param(F("id")).setAsInteger(f.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
    q->open();
    namespace r = compras::regras;
    r::Oferta o;
    o.valorFrete = dec(f.field(F("VALOR_FRETE")).value());
    o.totalLinhas = dec(q->field(F("TOTAL")).value());
    o.desconto = dec(f.field(F("DESCONTO")).value());
    o.descontoPercentual = r::ehPercentual(f.field(F("DESCRICAO_TIPO_DESCONTO")).asString());
    o.acrescimo = dec(f.field(F("ACRESCIMO")).value());
    o.acrescimoPercentual = r::ehPercentual(f.field(F("DESCRICAO_TIPO_ACRESCIMO")).asString());
    const db::Decimal total = r::totalOferta(o);
    // An unchanged total leaves the participation as it was: nothing to store.
    if (f.field(F("VALOR_TOTAL")).isNull() || dec(f.field(F("VALOR_TOTAL")).value()) != total) {
        // A null total counts as changed even when the result is 0, so the first calculation
        // writes it. The row is opened before writing because this also runs on rows still in
        // Browse.
        edita();
        f.field(F("VALOR_TOTAL")).setValue(QVariant::fromValue(total));
    }
}
