// Closing on the quotation screen: one supplier's offer closed or reopened, the purchase
// closed into orders ("&Fechar Compra") or shown again for reopening ("&Reabrir
// Compra"), and the two steps the closing dialog asks for: release for approval and the
// undoing of the closing.
//
// Like the winners, each of these owns one transaction that starts by locking the
// quotation's row and reads the state again under that lock: of two buyers acting at
// once, the second waits for the first, finds the state changed and is told so, with
// nothing written. A failure on the way (a stored routine, the reopening of the items,
// the audit row) rolls the whole step back, and the screen reads the items again.
#include "TF_CotacaoCompraDetalhe.h"

#include "ConsultaMateriais.h"
#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "LogAuditoria.h"
#include "TF_CotacaoCompra.h"
#include "TF_CotacaoCompraDetalheFechamento.h"
#include "Transaction.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>

namespace {

QString F(const char *s) { return QString::fromLatin1(s); }

} // namespace

// Reads the database at each call, so inside a transaction it also sees orders just generated or
// deleted there. Year 2024 and number 15 give "2024/15". The sorting by order number matters to
// verificaOrdensNaTela, which compares whole lists.
QStringList TF_CotacaoCompraDetalhe::OrdensDoProcesso()
{
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT o.ano_ordem_compra || '/' || o.numero_ordem_compra AS ordem_compra\n"
        "  FROM orben_mat.ordem_compra o\n"
        " WHERE o.ano_processo = CAST(:ano AS integer) AND o.numero_processo = CAST(:numero AS integer)\n"
        " ORDER BY o.numero_ordem_compra"));
    q->param(F("ano")).setAsInteger(m_lista->field(F("ANO_PROCESSO")).asInteger());
    q->param(F("numero")).setAsInteger(m_lista->field(F("NUMERO_PROCESSO")).asInteger());
    q->open();
    QStringList r;
    for (q->first(); !q->eof(); q->next())
        r << q->field(F("ORDEM_COMPRA")).asString();
    return r;
}

// A toggle: an offer shown with ENCERRADA 1 is reopened, otherwise it is closed. A position
// without a participation is left alone.
void TF_CotacaoCompraDetalhe::EncerrarCotacao(int n)
{
    // A row still being typed in the grid is stored first, since the value check below reads the
    // item lines from the database and not from the screen.
    AtualizaDadosMateriais();
    PainelFornecedor *p = painel(n);
    if (!p || !p->temParticipacao())
        return;
    db::Query &q = p->participacao();
    // Tested before the direction is known, so reopening needs both terms filled in as well.
    if (q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).isNull() || q.field(F("PRAZO_ENTREGA")).isNull()) {
        ui::error(tr("É necessário informar os Prazos! "), this);
        throw db::SilentAbort();
    }
    // The direction comes from the screen's copy, which may be stale; it is compared with the
    // stored flag once the lock is held.
    const bool reabrindo = q.field(F("ENCERRADA")).asInteger() == 1;
    const qlonglong participacao = q.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger();
    // Another buyer's change: what this screen shows is stale and is read again.
    const auto outroUsuario = [&](const QString &mensagem) {
        ui::error(mensagem, this);
        if (q.state() != db::State::Browse)
            q.cancel();
        q.cancelUpdates();
        q.reopen();
        throw db::SilentAbort();
    };
    // Tells the handler below whether the row's flag was already switched. The refusals before
    // that point leave it false, so a row just read again by outroUsuario is not edited.
    bool mudou = false;
    {
        db::Transaction transacao(q.database());
        try {
            // The lock comes before the query: a flag read earlier could be changed by another
            // buyer before this step writes its own.
            travaCotacao();
            std::unique_ptr<db::Query> s = NovaQuery(QStringLiteral(
                "SELECT cf.encerrada,\n"
                "       EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_material cm\n"
                "                WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor\n"
                "                  AND cm.valor_total > 0) AS tem_valor\n"
                "  FROM orben_mat.cotacao_compra_fornecedor cf\n"
                " WHERE cf.id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
            s->param(F("id")).setAsInteger(participacao);
            s->open();
            // The stored flag must be the opposite of what this step will write. Reopening with 0
            // stored, or closing with 1 stored, means someone else got there first.
            const int gravada = s->field(F("ENCERRADA")).asInteger();
            if (reabrindo && gravada == 0)
                outroUsuario(tr("Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste "
                                "Processo de Compra para Atualizar a sua tela! "));
            if (!reabrindo) {
                if (!s->field(F("TEM_VALOR")).asBoolean()) {
                    ui::error(tr("É necessário digitar os valores dos materiais !"), this);
                    throw db::SilentAbort();
                }
                if (gravada == 1)
                    outroUsuario(tr("Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste "
                                    "Processo de Compra para Atualizar a sua tela! "));
                ValorTotalFornecedor(n);
            }
            painel(n)->edita();
            q.field(F("ENCERRADA")).setValue(reabrindo ? 0 : 1);
            mudou = true;
            // Posting checks that no winner exists meanwhile (a reopened offer under
            // determined winners would leave them unfounded) and the offer's validity.
            gravaParticipacao(n);
            transacao.commit();
        } catch (...) {
            // The rollback restores the database but not the row held on the screen, so the flag
            // is switched back by hand: a failed closing had put 1 there and gets 0 again.
            transacao.rollback();
            // What the person typed in the offer stays; only the closing is taken back.
            if (mudou && q.isActive() && !q.isEmpty()) {
                // If the row had already been posted when the failure came, it is back in Browse
                // and must be put in edit before the field can be set.
                if (q.state() == db::State::Browse)
                    q.edit();
                q.field(F("ENCERRADA")).setValue(reabrindo ? 1 : 0);
            }
            releItensAposFalha();
            throw;
        }
    }
    // Reached only after the commit. The participation is read again before
    // HabilitaDesabilitaBotaoVencedor, which counts the ENCERRADA values held by the panels.
    q.commitUpdates();
    q.reopen();
    MontaConsultaMateriais();
    HabilitaDesabilitaBotaoVencedor();
}

// Compares what the button offers (fechando) with the state the caller has just read. Closing
// passes with a winner and no orders; reopening passes when orders exist, whatever vencedor says.
// The other combinations show a message and abort.
void TF_CotacaoCompraDetalhe::verificaFechamentoOutroUsuario(bool fechando, bool ordens, bool vencedor)
{
    if (!ordens && !vencedor && fechando) {
        ui::error(tr("Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente "
                     "neste Processo de Compra para Atualizar sua tela! "),
                  this);
        throw db::SilentAbort();
    }
    if (!ordens && !fechando) {
        ui::error(tr("Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo "
                     "de Compra para Atualizar sua tela! "),
                  this);
        throw db::SilentAbort();
    }
    if (ordens && fechando) {
        ui::error(tr("Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo "
                     "de Compra para Atualizar sua tela! "),
                  this);
        throw db::SilentAbort();
    }
}

// Serves both captions. Closing generates the orders; reopening deletes nothing here and only
// brings up the closing dialog with the existing orders, the deletion itself being in
// DesfazFechamento.
void TF_CotacaoCompraDetalhe::b_FecharCotacaoClick()
{
    db::Query &processo = *m_lista;
    // Pending changes of the process are saved before anything is generated from it, and the row
    // returns to edit so that the screen can go on changing it.
    if (processo.state() == db::State::Edit || processo.state() == db::State::Insert) {
        Grava();
        processo.edit();
    }
    // The caption is the only record of the direction. It is set in DefineTextosBotoes,
    // mostraFechado and DesfazFechamento, and a wording changed in just one of these places would
    // make a closing be taken for a reopening.
    const bool fechando = b_FecharCotacao->text() == tr("&Fechar Compra");
    // This first check takes no lock and merely spares the person a pointless question. The
    // binding one is repeated under the lock, because the state can change while the question is
    // open.
    verificaFechamentoOutroUsuario(fechando, !OrdensDoProcesso().isEmpty(), ExisteVencedor());
    const QString pergunta = fechando ? tr("Deseja fechar a compra?") : tr("Deseja reabrir a compra?");
    if (ui::confirmation(pergunta, ui::btYesNo, this) == ui::mrYes) {
        verificaPropostasAbertas();
        if (fechando && (!Q_Material->isActive() || Q_Material->isEmpty())) {
            ui::error(tr("! Atenção! Não é possível fechar a compra sem os itens informados! "), this);
            throw db::SilentAbort();
        }
        QStringList ordens;
        {
            db::Transaction transacao(Q_Material->database());
            try {
                travaCotacao();
                ordens = OrdensDoProcesso();
                verificaFechamentoOutroUsuario(fechando, !ordens.isEmpty(), ExisteVencedor());
                // After the check above, an empty list can only mean closing, so the routine runs.
                // When reopening, the list is already filled and the transaction just reads.
                if (ordens.isEmpty()) {
                    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
                        "CALL pkg_cotacao_compra.gerar_ordem_compra(CAST(:ano_processo AS integer),\n"
                        "     CAST(:numero_processo AS integer))"));
                    q->param(F("ano_processo")).setAsInteger(processo.field(F("ANO_PROCESSO")).asInteger());
                    q->param(F("numero_processo")).setAsInteger(processo.field(F("NUMERO_PROCESSO")).asInteger());
                    q->execSql();
                    ordens = OrdensDoProcesso();
                }
                // Rebuilt before the commit, so that a failure in reading the items also takes
                // back the orders just generated.
                MontaConsultaMateriais();
                transacao.commit();
            } catch (...) {
                transacao.rollback();
                releItensAposFalha();
                throw;
            }
        }
        // The list is still empty if the routine generated no order; the screen then keeps its
        // state and no dialog opens.
        if (!ordens.isEmpty()) {
            mostraFechado(ordens);
            fechamento().abre(ordens);
            ui::Dialogs::instance().showModal(fechamento());
        }
        // The list now shows released processes too, with this one current.
        if (auto *lista = qobject_cast<TF_CotacaoCompra *>(parentWidget())) {
            // The key is copied first because the cancel and the new search replace the row it is
            // read from; locate then needs it to find the process again.
            const QVariant ano = processo.field(F("ANO_PROCESSO")).value();
            const QVariant numero = processo.field(F("NUMERO_PROCESSO")).value();
            // The row was saved before closing; the labels changed since are read again.
            if (processo.state() != db::State::Browse)
                processo.cancel();
            lista->ckbLiberadoAprovacao->setChecked(true);
            lista->B_LocalizaClick();
            if (processo.locate(F("ANO_PROCESSO;NUMERO_PROCESSO"), {ano, numero}))
                processo.edit();
        }
    }
    // Runs after a "no" as well, and reads the caption anew because the dialog may have undone the
    // closing and put "&Fechar Compra" back.
    DBCkB_Redespacho->setEnabled(b_FecharCotacao->text() == tr("&Fechar Compra"));
}

// Created at first use and kept for later ones, so abre must hand it the current orders before
// each showing.
TF_CotacaoCompraDetalheFechamento &TF_CotacaoCompraDetalhe::fechamento()
{
    if (!F_CotacaoCompraDetalheFechamento)
        F_CotacaoCompraDetalheFechamento = new TF_CotacaoCompraDetalheFechamento(this);
    return *F_CotacaoCompraDetalheFechamento;
}

void TF_CotacaoCompraDetalhe::mostraFechado(const QStringList &ordens)
{
    // Two orders appear as "2024/15; 2024/16".
    m_lista->field(F("ORDEM_COMPRA")).setValue(ordens.join(QStringLiteral("; ")));
    // Must come before DefineEstadoControles, which decides by this query whether orders exist;
    // with the old result it would take the branch for an open purchase and enable the panels'
    // buttons again.
    Q_ExisteOrdemCompra->reopen();
    lbOrdemCompra->setVisible(true);
    DBTxtOrdemCompra->setVisible(true);
    for (const auto &[n, p] : m_paineis)
        p->habilitaBotoes(false);
    DefineEstadoControles();
    b_FecharCotacao->setText(tr("&Reabrir Compra"));
    b_vencedor->setEnabled(false);
}

// Call it inside the caller's transaction: the lock taken here has to last until the caller's own
// writes are committed. If the dialog shows 2024/15 and someone has since reopened and closed the
// purchase into 2024/18, the lists differ and the step is refused although orders exist.
void TF_CotacaoCompraDetalhe::verificaOrdensNaTela(const QStringList &naTela)
{
    travaCotacao();
    const QStringList gravadas = OrdensDoProcesso();
    // The emptiness test is needed on its own: an empty list on the screen would equal an empty
    // one in the database and pass.
    if (gravadas.isEmpty() || gravadas != naTela) {
        ui::error(tr("Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo "
                     "de Compra para Atualizar sua tela! "),
                  this);
        throw db::SilentAbort();
    }
}

// Returns the first order whose instalments do not match its total, or nothing once the release is
// committed. A divergence leaves before the routine is called, so no order is released while one
// of them is out of balance.
std::optional<TF_CotacaoCompraDetalhe::Divergencia> TF_CotacaoCompraDetalhe::LiberaOrdens(const QStringList &naTela)
{
    db::Query &processo = *m_lista;
    db::Transaction transacao(Q_Material->database());
    verificaOrdensNaTela(naTela);
    // Each order's instalments against its total, summed as the closing dialog shows them.
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT o.ano_ordem_compra || '/' || o.numero_ordem_compra AS oc, t.total_ordem,\n"
        "       COALESCE(pc.parcelas, 0) AS parcelas\n"
        "  FROM orben_mat.ordem_compra o\n"
        " CROSS JOIN LATERAL (\n"
        "       SELECT round(COALESCE(sum(round(i.valor_total, 2)), 0) + COALESCE(o.ipi, 0)\n"
        "                    + COALESCE(sum(round(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2)), 0)\n"
        "                    + COALESCE(sum(i.valor_icms_st), 0) + COALESCE(o.frete, 0)\n"
        "                    - COALESCE(o.valor_descontos, 0) + COALESCE(o.valor_acrescimos, 0), 2) AS total_ordem\n"
        "         FROM orben_mat.item_compra i\n"
        "        WHERE i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra) t\n"
        "  LEFT JOIN LATERAL (\n"
        "       SELECT round(sum(p.valor_parcela), 2) AS parcelas\n"
        "         FROM orben_mat.pagamento_compra p\n"
        "        WHERE p.ano_processo = o.ano_processo AND p.numero_processo = o.numero_processo\n"
        "          AND p.codigo_fornecedor = o.codigo_fornecedor) pc ON true\n"
        " WHERE o.ano_processo = CAST(:ano AS integer) AND o.numero_processo = CAST(:numero AS integer)\n"
        "   AND COALESCE(pc.parcelas, 0) <> t.total_ordem\n"
        " ORDER BY o.numero_ordem_compra\n"
        " LIMIT 1"));
    q->param(F("ano")).setAsInteger(processo.field(F("ANO_PROCESSO")).asInteger());
    q->param(F("numero")).setAsInteger(processo.field(F("NUMERO_PROCESSO")).asInteger());
    q->open();
    // A row means a mismatch. Items of 100.00 with 18.00 of ICMS, 10.00 of freight and 5.00 of
    // discount total 123.00, so instalments of 120.00 are reported. An order without instalments
    // counts as 0 paid and is reported unless its total is 0 too.
    if (!q->isEmpty())
        return Divergencia{q->field(F("OC")).asString(),
                           db::toDecimal(q->field(F("PARCELAS")).value()).value_or(db::Decimal()),
                           db::toDecimal(q->field(F("TOTAL_ORDEM")).value()).value_or(db::Decimal())};
    std::unique_ptr<db::Query> libera = NovaQuery(QStringLiteral(
        "CALL pkg_cotacao_compra.liberar_ordem_compra(CAST(:ano_processo AS integer),\n"
        "     CAST(:numero_processo AS integer))"));
    libera->param(F("ano_processo")).setAsInteger(processo.field(F("ANO_PROCESSO")).asInteger());
    libera->param(F("numero_processo")).setAsInteger(processo.field(F("NUMERO_PROCESSO")).asInteger());
    libera->execSql();
    transacao.commit();
    // Changed only after the commit, so a failing routine leaves the old label on the screen.
    mudaSituacaoNaTela(QStringLiteral("Liberado Aprovação"));
    return std::nullopt;
}

// Returns true when no order is left. With false, the routine's work is committed but some orders
// remain, and the screen keeps its closed state.
bool TF_CotacaoCompraDetalhe::DesfazFechamento(const QStringList &naTela)
{
    db::Query &processo = *m_lista;
    QStringList restantes;
    {
        db::Transaction transacao(Q_Material->database());
        try {
            verificaOrdensNaTela(naTela);
            std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
                "CALL pkg_cotacao_compra.excluir_ordem_compra(CAST(:ano_processo AS integer),\n"
                "     CAST(:numero_processo AS integer))"));
            q->param(F("ano_processo")).setAsInteger(processo.field(F("ANO_PROCESSO")).asInteger());
            q->param(F("numero_processo")).setAsInteger(processo.field(F("NUMERO_PROCESSO")).asInteger());
            q->execSql();
            MontaConsultaMateriais();
            // The routine's result is judged by what is still stored: the audit row, the return
            // value and the controls all depend on this list.
            restantes = OrdensDoProcesso();
            // The audit trail is kept in the suite's own language, whatever the screen speaks.
            if (restantes.isEmpty())
                GravaLogAuditoria(QStringLiteral("Reaberto a cotaçao do Processo de Compra: ")
                                      + processo.field(F("PROCESSO_COMPRA")).asString() + QStringLiteral(".\r")
                                      + QStringLiteral("Excluída as ordens de compra: ")
                                      + naTela.join(QStringLiteral("; ")),
                                  QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalhe"));
            transacao.commit();
        } catch (...) {
            transacao.rollback();
            releItensAposFalha();
            throw;
        }
    }
    // Read again for both outcomes, and before DefineEstadoControles, which would otherwise still
    // find the deleted orders.
    Q_ExisteOrdemCompra->reopen();
    if (!restantes.isEmpty())
        return false;
    m_lista->field(F("ORDEM_COMPRA")).setValue(QVariant());
    lbOrdemCompra->setVisible(false);
    DBTxtOrdemCompra->setVisible(false);
    DefineEstadoControles();
    // These settings follow DefineEstadoControles because they override it: offers cannot be
    // closed or reopened yet, whatever it found, while b_vencedor is enabled without regard to the
    // count of closed offers.
    for (const auto &[n, p] : m_paineis) {
        p->habilitaBotoes(true);
        p->habilitaEncerramento(false);
    }
    b_FecharCotacao->setText(tr("&Fechar Compra"));
    b_vencedor->setEnabled(true);
    mudaSituacaoNaTela(QStringLiteral("Pendente"));
    return true;
}

void TF_CotacaoCompraDetalhe::mudaSituacaoNaTela(const QString &situacao)
{
    // The label is computed by the list from the orders; only the screen's copy follows
    // here, the database already holds what makes it so.
    db::Query &processo = *m_lista;
    // A row already in edit or insert is left as it is, keeping what was typed. The label is not
    // posted here; b_FecharCotacaoClick cancels the pending edit before it searches the list
    // again.
    if (processo.state() == db::State::Browse)
        processo.edit();
    processo.field(F("SITUACAO_COMPRA")).setValue(situacao);
}
