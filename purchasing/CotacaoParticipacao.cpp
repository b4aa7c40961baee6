// The participations of the quotation screen: loading them into their columns, the
// offer-header editors (currency, delivery place, payment condition, freight, discount
// and surcharge, attachment), storing a participation, and removing one. Adding
// suppliers and editing a supplier's contact data have dialogs of their own.
#include "TF_CotacaoCompraDetalhe.h"

#include "ConsultaMateriais.h"
#include "Consultas.h"
#include "Sessao.h"
#include "DBRadioGroup.h"
#include "DatabaseError.h"
#include "Desktop.h"
#include "PrivateTempFile.h"
#include "Dialogs.h"
#include "Guard.h"
#include "TF_Loading.h"
#include "Transaction.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace {

QString F(const char *nome) { return QLatin1String(nome); }

// A round status mark in the position's colour, with its letter.
QPixmap marca(const QColor &fundo, QChar letra)
{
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

bool naoZero(const QVariant &v) { return !db::toDecimal(v).value_or(db::Decimal()).isZero(); }
bool positivo(const QVariant &v) { return db::toDecimal(v).value_or(db::Decimal()).signum() > 0; }

void corDeFundo(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Button, cor);
    w->setPalette(p);
}

} // namespace

void TF_CotacaoCompraDetalhe::ligaPainel(PainelFornecedor &p)
{
    const int n = p.posicao;
    p.Q_Fornecedor->setDatabaseName(AliasBancoPrincipal);
    p.Q_PrazoPagamento->setDatabaseName(AliasBancoPrincipal);
    p.Q_Fornecedor->afterOpen += [this, n](db::Query &) { Q_FornecedorAfterOpen(n); };
    p.Q_Fornecedor->beforePost += [this, n](db::Query &) { Q_FornecedorBeforePost(n); };

    ui::connectGuarded(p.btnExcluiFornecedor, &QToolButton::clicked, this, [this, n] { ExcluiParticipante(n); });
    p.rdgFretePorConta->onClick = [this, n](ui::DBRadioGroup *) { rdgFretePorContaClick(n); };
    ui::connectGuarded(p.ComboProposta, &QComboBox::activated, this, [this, n] { ComboPropostaChange(n); });
    ui::connectGuarded(p.cmbFormatoAnexo, &QComboBox::activated, this, [this, n] { ComboPropostaChange(n); });
    p.edtMoeda->onExit = [this, n](QWidget *) { edtMoedaExit(n); };
    ui::connectGuarded(p.btnMoeda, &QToolButton::clicked, this, [this, n] { btnMoedaClick(n); });
    p.edtLocalEntrega->onExit = [this, n](QWidget *) { edtLocalEntregaExit(n); };
    ui::connectGuarded(p.btnLocalEntrega, &QToolButton::clicked, this, [this, n] { btnLocalEntregaClick(n); });
    for (const auto &[editor, botao] : {std::pair<QWidget *, QToolButton *>{p.edtMoeda, p.btnMoeda},
                                        std::pair<QWidget *, QToolButton *>{p.edtLocalEntrega, p.btnLocalEntrega}}) {
        auto *f3 = new QAction(editor);
        f3->setShortcut(QKeySequence(Qt::Key_F3));
        f3->setShortcutContext(Qt::WidgetShortcut);
        editor->addAction(f3);
        ui::connectGuarded(f3, &QAction::triggered, this, [botao] {
            if (botao->isEnabled())
                botao->click();
        });
    }
    const auto recalcula = [this, n](QWidget *) { ValorTotalFornecedor(n); };
    p.edtValorFrete->onExit = recalcula;
    p.edtDesconto->onExit = recalcula;
    p.edtAcrescimo->onExit = recalcula;
    ui::connectGuarded(p.edtTipoDesconto, &QComboBox::activated, this, [this, n] { ValorTotalFornecedor(n); });
    ui::connectGuarded(p.edtTipoAcrescimo, &QComboBox::activated, this, [this, n] { ValorTotalFornecedor(n); });
    // The base screen watches every event of the application, these controls' included:
    // watching them here as well would run each handler twice (the attachment opened
    // twice, the supplier dialog shown twice).
    ui::connectGuarded(p.btnAdicDocumento, &QToolButton::clicked, this, [this, n] { btnAdicDocumentoClick(n); });
    ui::connectGuarded(p.btnExcDocumento, &QToolButton::clicked, this, [this, n] { btnExcDocumentoClick(n); });

    ui::connectGuarded(p.btnCadastroPrazoPagamento, &QToolButton::clicked, this,
                       [this, n] { btnCadastroPrazoPagamentoClick(n); });
    ligaDialogosLateraisPainel(p);
    ui::connectGuarded(p.btnVencedor, &QToolButton::clicked, this, [this, n] { AlterarVencedor(n); });
    ui::connectGuarded(p.btnAlteraVencedor, &QToolButton::clicked, this, [this, n] { AdicionarRemoverVencedor(n); });
    ui::connectGuarded(p.btnEncerrarCotacao, &QToolButton::clicked, this, [this, n] { EncerrarCotacao(n); });
    ui::connectGuarded(p.btnEnviarProposta, &QToolButton::clicked, this, [this, n] { EnviarProposta(n); });

    // Leaving the offer header stores the participation.
    connect(qApp, &QApplication::focusChanged, p.PanelFornecedorCotacao, [this, n](QWidget *antes, QWidget *depois) {
        PainelFornecedor *q = painel(n);
        if (!q || !antes || !q->PanelFornecedorCotacao->isAncestorOf(antes))
            return;
        if (depois && q->PanelFornecedorCotacao->isAncestorOf(depois))
            return;
        if (q->Q_Fornecedor->state() == db::State::Edit)
            ui::guarded([this, n] { AtualizaDadosFornecedor(n); });
    });
}

bool TF_CotacaoCompraDetalhe::filtraEventoPainel(QObject *watched, QEvent *e)
{
    const QString nome = watched->objectName();
    const int sep = nome.lastIndexOf(u'_');
    if (sep < 0)
        return false;
    const int n = nome.mid(sep + 1).toInt();
    PainelFornecedor *p = painel(n);
    if (!p)
        return false;
    if (watched == p->cmbPrazoPagamento) {
        if (e->type() == QEvent::FocusIn)
            cmbPrazoPagamentoEnter(n);
        else if (e->type() == QEvent::FocusOut)
            ui::guarded([this, n] { cmbPrazoPagamentoExit(n); });
        return false;
    }
    if (e->type() != QEvent::MouseButtonRelease)
        return false;
    if (watched == p->txtAnexo)
        ui::guarded([this, n] { txtAnexoClick(n); });
    else if (watched == p->lblCreditoFornecedor)
        ui::guarded([this, n] { VerificarCreditos(n); });
    else if (watched == p->txtRazaoFornecedor)
        ui::guarded([this, n] { AlteraParticipante(n); });
    return false;
}

void TF_CotacaoCompraDetalhe::OpenQueryFornecedor()
{
    PosicionaPaineisFornecedores(true);
    struct Fim {
        TF_CotacaoCompraDetalhe *t;
        ~Fim() { t->PosicionaPaineisFornecedores(false); }
    } fim{this};
    db::Query &processo = *m_lista;
    const int total = TotalFornecedores(true);
    for (int n = 1; n <= total; ++n) {
        CriaPainelFornecedor(n);
        PainelFornecedor &p = *painel(n);
        db::Query &q = *p.Q_Fornecedor;
        q.close();
        q.param(F("ordem")).setAsInteger(n);
        q.param(F("ano_processo")).setAsInteger(processo.field(F("ANO_PROCESSO")).asInteger());
        q.param(F("numero_processo")).setAsInteger(processo.field(F("NUMERO_PROCESSO")).asInteger());
        q.open();
        const bool tem = !q.isEmpty();
        p.txtRazaoFornecedor->setText(tem ? q.field(F("RAZAO_SOCIAL_FORNECEDOR")).asString() : QString());
        p.txtVendedorFornecedor->setText(tem ? q.field(F("VENDEDOR")).asString() : QString());
        p.PanelFornecedorBotoes->setVisible(tem);
        p.PanelFornecedorCotacao->setVisible(tem);
        p.imgFornecedor->setVisible(tem);
        if (tem)
            aplicaFormatoEnvio(n, true);
    }
}

void TF_CotacaoCompraDetalhe::Q_FornecedorAfterOpen(int n)
{
    PainelFornecedor &p = *painel(n);
    db::Query &q = *p.Q_Fornecedor;
    for (const char *c : {"DESCONTO", "ACRESCIMO", "VALOR_FRETE", "VALOR_TOTAL"})
        q.fieldOptions(F(c)).displayFormat = QStringLiteral(",0.00");
    q.fieldOptions(F("DATA_VALIDADE")).displayFormat = QStringLiteral("dd/MM/yyyy");
    p.Q_PrazoPagamento->close();
    if (q.isEmpty())
        return;
    p.Q_PrazoPagamento->param(F("codigo_fornecedor")).setAsInteger(q.field(F("CODIGO_FORNECEDOR")).asInteger());
    p.Q_PrazoPagamento->open();

    const CoresPosicao cores = CoresPosicao::de(n);
    const QColor janela = palette().color(QPalette::Base);
    const bool encerrada = q.field(F("ENCERRADA")).asInteger() == 1;
    for (QWidget *w : p.editoresOferta()) {
        w->setEnabled(!encerrada);
        corDeFundo(w, encerrada ? cores.claro : janela);
    }
    p.cmbFormatoAnexo->setEnabled(!encerrada);
    // Terms of a closed offer may still be extended by whoever is allowed to.
    const bool prazos = !encerrada || v_permiteAlterar;
    for (QWidget *w : {static_cast<QWidget *>(p.edtPrazoEntrega), static_cast<QWidget *>(p.cmbPrazoPagamento)}) {
        w->setEnabled(prazos);
        corDeFundo(w, prazos ? janela : cores.claro);
    }
    if (encerrada) {
        p.btnEncerrarCotacao->setText(tr("Desfazer Encerramento Cotação"));
        p.imgFornecedor->setPixmap(marca(cores.forte, u'E'));
        p.imgFornecedor->setToolTip(tr("Cotação encerrada"));
    } else {
        p.btnEncerrarCotacao->setText(tr("Encerrar Cotação"));
        const bool frete = q.field(F("TIPO_FRETE")).asString() == QLatin1String("F");
        p.edtValorFrete->setEnabled(frete);
        corDeFundo(p.edtValorFrete, frete ? janela : palette().color(QPalette::Button));
        if (q.field(F("ENCERRADA_WEB")).asInteger() == 1) {
            p.imgFornecedor->setPixmap(marca(cores.forte, u'W'));
            p.imgFornecedor->setToolTip(tr("Fornecedor finalizou digitação"));
        } else if (q.field(F("ENVIOU_PROPOSTA")).asInteger() == 1) {
            p.imgFornecedor->setPixmap(marca(cores.forte, u'L'));
            p.imgFornecedor->setToolTip(tr("Liberado para digitação de preços"));
        } else {
            p.imgFornecedor->setPixmap(QPixmap());
            p.imgFornecedor->setToolTip(QString());
        }
    }
    p.lblCreditoFornecedor->setVisible(q.field(F("TEM_CREDITO")).asInteger() > 0);
    p.txtAnexo->setText(q.field(F("NOME_ANEXO")).asString().isEmpty() ? tr("Nenhum")
                                                                       : q.field(F("NOME_ANEXO")).asString());
    std::unique_ptr<db::Query> brc = NovaQuery(QStringLiteral(
        "SELECT pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(CAST(:f AS integer)) AS homologacao"));
    brc->param(F("f")).setAsInteger(q.field(F("CODIGO_FORNECEDOR")).asInteger());
    brc->open();
    p.pnlFornecedor->setProperty("tag", brc->field(F("HOMOLOGACAO")).asInteger());
}

QString TF_CotacaoCompraDetalhe::calculaConversor(int n) const
{
    // One distinct currency across the participations, this one counted with what it
    // now holds, leaves totals unconverted.
    PainelFornecedor *p = painel(n);
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT CASE WHEN count(DISTINCT m) = 1 THEN 'N' ELSE 'S' END AS converter\n"
        "  FROM (SELECT CASE WHEN cf.id_cotacao_compra_fornecedor = CAST(:id AS bigint)\n"
        "                    THEN CAST(:moeda AS integer) ELSE cf.codigo_moeda END AS m\n"
        "          FROM orben_mat.cotacao_compra_fornecedor cf\n"
        "         WHERE cf.id_cotacao_compra = CAST(:cotacao AS bigint)) x"));
    q->param(F("id")).setAsInteger(p->Q_Fornecedor->field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
    q->param(F("moeda")).setAsInteger(p->Q_Fornecedor->field(F("CODIGO_MOEDA")).asInteger());
    q->param(F("cotacao")).setAsInteger(m_idCotacao);
    q->open();
    return q->field(F("CONVERTER")).asString();
}

void TF_CotacaoCompraDetalhe::Q_FornecedorBeforePost(int n)
{
    PainelFornecedor &p = *painel(n);
    db::Query &q = *p.Q_Fornecedor;
    m_converter = calculaConversor(n);
    const int formato = p.ComboProposta->currentIndex();
    q.field(F("FORMATO_ENVIO")).setValue(formato == 0 ? QStringLiteral("I") : formato == 1 ? QStringLiteral("E")
                                                                                          : QStringLiteral("W"));
    q.field(F("TIPO_DESCONTO"))
        .setValue(q.field(F("DESCRICAO_TIPO_DESCONTO")).asString().startsWith(u'%') ? QStringLiteral("P") : QStringLiteral("V"));
    q.field(F("TIPO_ACRESCIMO"))
        .setValue(q.field(F("DESCRICAO_TIPO_ACRESCIMO")).asString().startsWith(u'%') ? QStringLiteral("P") : QStringLiteral("V"));
    if (q.modified() && q.field(F("ENCERRADA")).asInteger() == 1 && !q.field(F("DATA_VALIDADE")).isNull()
        && DataHoraServidor().date() > q.field(F("DATA_VALIDADE")).asDateTime().date()) {
        ui::error(tr("A Data de Validade deve ser maior ou igual a data atual! "), this);
        q.field(F("ENCERRADA")).setValue(0);
        throw db::SilentAbort();
    }
    VerificaCotacaoEncerrada();
}

void TF_CotacaoCompraDetalhe::gravaParticipacao(int n)
{
    // Runs inside the caller's transaction: posts (with the checks above) and writes the
    // row; terms changed after orders exist are carried to the orders.
    PainelFornecedor &p = *painel(n);
    db::Query &q = *p.Q_Fornecedor;
    const bool prazoMudou = q.field(F("PRAZO_ENTREGA")).value() != q.field(F("PRAZO_ENTREGA")).oldValue()
                            || q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).value()
                                   != q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).oldValue();
    q.post();
    try {
        q.applyUpdates();
        if (prazoMudou && Q_ExisteOrdemCompra->isActive() && !Q_ExisteOrdemCompra->isEmpty()) {
            std::unique_ptr<db::Query> o = NovaQuery(QStringLiteral(
                "CALL pkg_cotacao_compra.alterar_ordem_compra(CAST(:ano AS integer), CAST(:numero AS integer))"));
            o->param(F("ano")).setAsInteger(m_lista->field(F("ANO_PROCESSO")).asInteger());
            o->param(F("numero")).setAsInteger(m_lista->field(F("NUMERO_PROCESSO")).asInteger());
            o->execSql();
        }
    } catch (...) {
        // The row goes back to edit with the person's values.
        q.edit();
        throw;
    }
}

void TF_CotacaoCompraDetalhe::AtualizaDadosFornecedor(int AIndiceFornecedor)
{
    std::vector<int> posicoes;
    for (const auto &[n, p] : m_paineis)
        if ((AIndiceFornecedor == 0 || n == AIndiceFornecedor) && p->Q_Fornecedor->isActive()
            && p->Q_Fornecedor->state() == db::State::Edit)
            posicoes.push_back(n);
    if (posicoes.empty())
        return;
    for (int n : posicoes) {
        PainelFornecedor &p = *painel(n);
        db::Transaction transacao(p.Q_Fornecedor->database());
        gravaParticipacao(n);
        transacao.commit();
        p.Q_Fornecedor->commitUpdates();
    }
    MontaConsultaMateriais();
    for (int n : posicoes)
        painel(n)->Q_Fornecedor->reopen();
}

void TF_CotacaoCompraDetalhe::editaParticipacao(int n)
{
    db::Query &q = *painel(n)->Q_Fornecedor;
    if (q.isActive() && !q.isEmpty() && q.state() == db::State::Browse)
        q.edit();
}

void TF_CotacaoCompraDetalhe::rdgFretePorContaClick(int n)
{
    PainelFornecedor *p = painel(n);
    if (!p || !p->Q_Fornecedor->isActive() || p->Q_Fornecedor->isEmpty())
        return;
    db::Query &q = *p->Q_Fornecedor;
    const bool destinatario = q.field(F("TIPO_FRETE")).asString() == QLatin1String("F");
    const bool editando = q.state() == db::State::Edit;
    if (destinatario) {
        const bool aberta = q.field(F("ENCERRADA")).asInteger() != 1;
        p->edtValorFrete->setEnabled(aberta);
        corDeFundo(p->edtValorFrete, palette().color(QPalette::Base));
    } else {
        if (editando && naoZero(q.field(F("VALOR_FRETE")).value()))
            q.field(F("VALOR_FRETE")).setValue(QVariant::fromValue(db::Decimal(0)));
        p->edtValorFrete->setEnabled(false);
        corDeFundo(p->edtValorFrete, palette().color(QPalette::Button));
    }
    if (editando)
        ValorTotalFornecedor(n);
}

void TF_CotacaoCompraDetalhe::ComboPropostaChange(int n)
{
    aplicaFormatoEnvio(n, false);
    editaParticipacao(n);
}

void TF_CotacaoCompraDetalhe::edtMoedaExit(int n)
{
    db::Query &q = *painel(n)->Q_Fornecedor;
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
        ui::error(tr("Moeda %1 não cadastrada!").arg(codigo.toString()), this);
        painel(n)->edtMoeda->setFocus();
        if (antes.isNull() || antes == codigo)
            return;
        edtMoedaExit(n);
        return;
    }
    q.field(F("DESCRICAO_MOEDA")).setValue(m->field(F("DESCRICAO")).value());
    q.field(F("CIFRA_MOEDA")).setValue(m->field(F("CIFRA")).value());
}

void TF_CotacaoCompraDetalhe::btnMoedaClick(int n)
{
    AtualizaDadosMateriais();
    PainelFornecedor &p = *painel(n);
    p.edtMoeda->setFocus();
    const QVariant codigo = PesquisaCodigo(QStringLiteral(
        "SELECT codigo_indice AS \"Código\", descricao AS \"Descrição\"\n  FROM orben_fin.indice"));
    if (codigo.isNull())
        return;
    editaParticipacao(n);
    p.Q_Fornecedor->field(F("CODIGO_MOEDA")).setValue(codigo);
    edtMoedaExit(n);
}

void TF_CotacaoCompraDetalhe::edtLocalEntregaExit(int n)
{
    db::Query &q = *painel(n)->Q_Fornecedor;
    if (q.state() != db::State::Edit)
        return;
    const QVariant codigo = q.field(F("SEQUENCIAL_LOCAL_ENTREGA")).value();
    const QVariant descricao =
        codigo.isNull() ? QVariant()
                        : BuscaValor(F("orben_mat.local_entrega"), F("descricao_local"), F("sequencial_local_entrega"),
                                     QString(), codigo);
    q.field(F("DESCRICAO_LOCAL")).setValue(descricao);
}

void TF_CotacaoCompraDetalhe::btnLocalEntregaClick(int n)
{
    AtualizaDadosMateriais();
    PainelFornecedor &p = *painel(n);
    p.edtLocalEntrega->setFocus();
    const auto escolhido = PesquisaLocalEntrega();
    if (!escolhido)
        return;
    editaParticipacao(n);
    p.Q_Fornecedor->field(F("SEQUENCIAL_LOCAL_ENTREGA")).setValue(escolhido->codigo);
    edtLocalEntregaExit(n);
}

void TF_CotacaoCompraDetalhe::cmbPrazoPagamentoEnter(int n)
{
    db::Query &q = *painel(n)->Q_Fornecedor;
    oldCondicaoPagamento = q.isActive() && !q.isEmpty() ? q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).value() : QVariant();
}

void TF_CotacaoCompraDetalhe::cmbPrazoPagamentoExit(int n)
{
    PainelFornecedor &p = *painel(n);
    db::Query &q = *p.Q_Fornecedor;
    if (q.state() != db::State::Edit)
        return;
    const QVariant condicao = q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).value();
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
            ui::error(tr("Prazo Pagamento não localizado para o Fornecedor!"), this);
            p.cmbPrazoPagamento->setFocus();
            throw db::SilentAbort();
        }
        q.field(F("DESCRICAO_CONDICAO_PAGAMENTO")).setValue(c->field(F("DESCRICAO")).value());
        const QVariant desconto = c->field(F("DESCONTO")).value();
        if (condicao.toString() != oldCondicaoPagamento.toString() && positivo(desconto)) {
            q.field(F("DESCONTO")).setValue(desconto);
            q.field(F("DESCRICAO_TIPO_DESCONTO")).setValue(QStringLiteral("%"));
        }
    }
    ValorTotalFornecedor(n);
}

void TF_CotacaoCompraDetalhe::btnAdicDocumentoClick(int n)
{
    PainelFornecedor &p = *painel(n);
    const QString arquivo = ui::Dialogs::instance().openFile(tr("Anexo"), QString(), tr("All Files (*.*)"), this);
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.exists()) {
        ui::error(tr("O arquivo não foi encontrado!"), this);
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        ui::error(tr("Não foi possível ler o arquivo %1: %2").arg(arquivo, f.errorString()), this);
        return;
    }
    const QByteArray bytes = f.readAll();
    AtualizaDadosFornecedor(n);
    const QString nome = QFileInfo(arquivo).fileName();
    db::Query &q = *p.Q_Fornecedor;
    try {
        std::unique_ptr<db::Query> u = NovaQuery(QStringLiteral(
            "UPDATE orben_mat.cotacao_compra_fornecedor SET anexo = :anexo, nome_anexo = :nome\n"
            " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
        u->param(F("anexo")).setAsBlob(bytes);
        u->param(F("nome")).setAsString(nome);
        u->param(F("id")).setAsInteger(q.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
        u->execSql();
    } catch (const db::DatabaseError &e) {
        ui::error(tr("Erro ao Anexar o Arquivo. Por favor verifique.") + QString::fromStdString(e.what()), this);
        p.txtAnexo->setText(tr("Nenhum"));
        return;
    }
    q.reopen();
}

void TF_CotacaoCompraDetalhe::btnExcDocumentoClick(int n)
{
    PainelFornecedor &p = *painel(n);
    AtualizaDadosFornecedor(n);
    db::Query &q = *p.Q_Fornecedor;
    std::unique_ptr<db::Query> u = NovaQuery(QStringLiteral(
        "UPDATE orben_mat.cotacao_compra_fornecedor SET anexo = NULL, nome_anexo = NULL\n"
        " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
    u->param(F("id")).setAsInteger(q.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
    u->execSql();
    q.reopen();
}

void TF_CotacaoCompraDetalhe::txtAnexoClick(int n)
{
    PainelFornecedor &p = *painel(n);
    AtualizaDadosFornecedor(n);
    db::Query &q = *p.Q_Fornecedor;
    if (!q.isActive() || q.isEmpty())
        return;
    std::unique_ptr<db::Query> a = NovaQuery(QStringLiteral(
        "SELECT anexo, nome_anexo FROM orben_mat.cotacao_compra_fornecedor\n"
        " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
    a->param(F("id")).setAsInteger(q.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
    a->open();
    if (a->isEmpty() || a->field(F("ANEXO")).isNull()) {
        ui::error(tr("O arquivo não foi encontrado!"), this);
        return;
    }
    // The supplier chose the name: the file goes into a private folder of its own, never
    // through a link another user placed in the shared temporary folder.
    try {
        const QString caminho =
            ui::writePrivateTempFile(a->field(F("NOME_ANEXO")).asString(), a->field(F("ANEXO")).asBytes());
        ui::openWithDefaultApplication(caminho);
    } catch (const std::runtime_error &e) {
        ui::error(QString::fromStdString(e.what()), this);
    }
}

void TF_CotacaoCompraDetalhe::ExcluiParticipante(int n)
{
    PainelFornecedor *p = painel(n);
    if (!p)
        return;
    if (m_lista->state() == db::State::Insert) {
        Grava();
        m_lista->edit();
    }
    db::Query &q = *p->Q_Fornecedor;
    if (!q.isActive() || q.isEmpty())
        return;
    if (ui::confirmation(tr("Deseja excluir o participante ") + q.field(F("RAZAO_SOCIAL_FORNECEDOR")).asString()
                             + tr(" ?"),
                         ui::btYesNo, this)
        != ui::mrYes)
        return;
    {
        ui::LoadingScope carregando(this, tr("Excluindo participante. Por favor aguarde..."));
        db::Transaction transacao(q.database());
        q.remove();
        q.applyUpdates();
        std::unique_ptr<db::Query> r = NovaQuery(QStringLiteral(
            "CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem(CAST(:id AS bigint))"));
        r->param(F("id")).setAsInteger(m_idCotacao);
        r->execSql();
        transacao.commit();
        q.commitUpdates();
    }
    p->pnlFornecedor->hide();
    MontaConsultaMateriais();
    OpenQueryFornecedor();
    HabilitaDesabilitaBotaoVencedor();
    DefineEstadoControles();
}
