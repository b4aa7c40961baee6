// Winners of the quotation: determining them for every item once all offers are closed,
// undoing that, changing one item's winner and (where the company allows several
// winners) choosing an item's winners with their quantities; and the BRC rule that a
// process holds either traced or untraced items only.
//
// Determining and undoing each own one transaction that starts by locking the quotation's
// row and reading again, under that lock, whether winners exist: of two buyers pressing
// the button at once one acts, and the other waits for it, finds the state changed and
// is told so with the database as the first one left it. Anything failing on the way
// (the routine, the reopening of the items, the BRC check, a lost connection) rolls the
// whole determination back, and the screen reads the items again as they are.
#include "TF_CotacaoCompraDetalhe.h"

#include "ConsultaMateriais.h"
#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "ErroAplicacao.h"
#include "LogAuditoria.h"
#include "TF_CotacaoCompraDetalheJustificativa.h"
#include "TF_CotacaoCompraDetalheVencedores.h"
#include "Transaction.h"
#include "Value.h"

#include <QToolButton>

namespace {

QString F(const char *s) { return QString::fromLatin1(s); }

} // namespace

// Takes a row lock that PostgreSQL holds until the transaction ends, so it must be called with one
// already open. A second buyer waits in open() until the first commits or rolls back.
void TF_CotacaoCompraDetalhe::travaCotacao()
{
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT 1 AS ok FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = CAST(:id AS bigint) FOR UPDATE"));
    q->param(F("id")).setAsInteger(m_idCotacao);
    q->open();
}

// apurando says which action is about to run: determining needs that no winner exists, undoing
// needs that one does. The other two combinations show their message and throw SilentAbort, which
// stops the caller without a second message.
void TF_CotacaoCompraDetalhe::verificaOutroUsuario(bool apurando)
{
    // The answer is binding only when travaCotacao ran before in the same transaction; without the
    // lock it may be outdated a moment later.
    const bool existe = ExisteVencedor();
    if (!existe && !apurando) {
        ui::error(tr("O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, "
                     "saia e entre novamente neste Processo de Compra para Atualizar sua tela! "),
                  this);
        throw db::SilentAbort();
    }
    if (existe && apurando) {
        ui::error(tr("O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo "
                     "de Compra para Atualizar sua tela! "),
                  this);
        throw db::SilentAbort();
    }
}

// Looks only at what the panels hold, as an early answer before the buyer is asked anything.
// verificaCondicoesApuracao repeats the test against the database once the row is locked.
void TF_CotacaoCompraDetalhe::verificaPropostasAbertas()
{
    QStringList abertas;
    const int total = TotalFornecedores(true);
    for (int n = 1; n <= total; ++n) {
        PainelFornecedor *p = painel(n);
        if (!p || !p->temParticipacao())
            continue;
        if (p->participacao().field(F("ENCERRADA")).asInteger() == 0)
            abertas << p->participacao().field(F("RAZAO_SOCIAL_FORNECEDOR")).asString();
    }
    // All open participants are gathered first, so that one message names every one of them.
    if (!abertas.isEmpty()) {
        ui::error(tr("Os participantes (") + abertas.join(QStringLiteral("; ")).toUpper()
                      + tr(") ainda não encerraram a cotação !"),
                  this);
        throw db::SilentAbort();
    }
}

// Runs after travaCotacao, within the same transaction, and only reads. The first two refusals
// show their own message and throw SilentAbort; the third throws an ErroAplicacao that carries its
// text. Either way b_vencedorClick rolls back.
void TF_CotacaoCompraDetalhe::verificaCondicoesApuracao()
{
    // Offers another buyer reopened after this screen read them count as open.
    {
        // An aggregate without GROUP BY gives exactly one row, so the field can be read without
        // testing for an empty result; with no open offer it is null. A supplier whose trade name
        // is blank appears under its company name.
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT string_agg(upper(COALESCE(NULLIF(f.nome_fantasia, ''), f.razao_social)), '; ' ORDER BY cf.ordem)\n"
            "         AS abertas\n"
            "  FROM orben_mat.cotacao_compra_fornecedor cf\n"
            "  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor\n"
            " WHERE cf.id_cotacao_compra = CAST(:id AS bigint) AND cf.encerrada = 0"));
        q->param(F("id")).setAsInteger(m_idCotacao);
        q->open();
        const QString abertas = q->field(F("ABERTAS")).asString();
        if (!abertas.isEmpty()) {
            ui::error(tr("Os participantes (") + abertas + tr(") ainda não encerraram a cotação !"), this);
            throw db::SilentAbort();
        }
    }
    // An item nobody priced.
    {
        // An item fails when its offers add up to nothing: null and 0 give 0 and it is named,
        // while null and 12.50 give 12.50 and it passes. Grouping by code as well as name keeps
        // two materials of the same name apart. Only the first one by name is reported.
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT m.nome AS nome_material\n"
            "  FROM orben_mat.cotacao_compra_fornecedor cf\n"
            "  JOIN orben_mat.cotacao_compra_material cm\n"
            "    ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor\n"
            "  JOIN orben_mat.material m ON m.codigo_material = cm.codigo_material\n"
            " WHERE cf.id_cotacao_compra = CAST(:id AS bigint)\n"
            " GROUP BY cm.codigo_material, m.nome\n"
            "HAVING COALESCE(sum(cm.valor_total), 0) = 0\n"
            " ORDER BY m.nome, cm.codigo_material\n"
            " LIMIT 1"));
        q->param(F("id")).setAsInteger(m_idCotacao);
        q->open();
        if (!q->isEmpty()) {
            ui::error(tr("ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material ")
                          + q->field(F("NOME_MATERIAL")).asString() + tr("."),
                      this);
            throw db::SilentAbort();
        }
    }
    // The minimum number of participants for the band of the largest offer total (each
    // in its own currency); participations without a total do not count.
    if (Q_Parametros->isActive() && !Q_Parametros->isEmpty()) {
        // With offer totals of 900, 1500 and one null, the largest is 1500 and two participants
        // count; a band from 1000 to 5000 that demands three refuses the process. BETWEEN includes
        // both ends, so a total lying on a shared limit matches two bands, and the descending
        // order picks the stricter one.
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT pp.quantidade_participante AS exigidos,\n"
            "       (SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor cf\n"
            "         WHERE cf.id_cotacao_compra = CAST(:id AS bigint) AND cf.valor_total IS NOT NULL) AS participantes\n"
            "  FROM orben_mat.parametro_cotacao_participante pp\n"
            " WHERE pp.id_parametro_materiais = CAST(:parametro AS integer)\n"
            "   AND (SELECT COALESCE(max(cf.valor_total), 0) FROM orben_mat.cotacao_compra_fornecedor cf\n"
            "         WHERE cf.id_cotacao_compra = CAST(:id AS bigint))\n"
            "       BETWEEN pp.valor_inicial AND pp.valor_final\n"
            " ORDER BY pp.quantidade_participante DESC\n"
            " LIMIT 1"));
        q->param(F("id")).setAsInteger(m_idCotacao);
        q->param(F("parametro")).setValue(Q_Parametros->field(F("ID_PARAMETRO_MATERIAIS")).value());
        q->open();
        // No row means that no band covers the largest total, and then no minimum applies.
        if (!q->isEmpty() && q->field(F("PARTICIPANTES")).asInteger() < q->field(F("EXIGIDOS")).asInteger())
            throw ErroAplicacao(tr("ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver "
                                   "%1 fornecedores participantes. Por favor, adicione mais participantes ao processo "
                                   "para prosseguir")
                                    .arg(q->field(F("EXIGIDOS")).asInteger()));
    }
}

// Checks the winners as Q_Material holds them, so the items must have been read again after the
// routine ran. It throws while the transaction is still open, which is what lets the caller undo
// the determination.
void TF_CotacaoCompraDetalhe::verificaVencedoresBRC()
{
    const bool brc = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                     && Q_Parametros->field(F("UTILIZA_NORMATIVA_BRC")).asInteger() == 1;
    // Without traced items an item may remain without a winner as far as this rule goes.
    if (!brc || FItensRastreados <= 0)
        return;
    db::Query &m = *Q_Material;
    // The column positions are looked up once, before the loop, and the rows are then read by
    // index.
    const int vencedor = m.fieldIndex(F("VENCEDOR"));
    const int codigo = m.fieldIndex(F("CODIGO_MATERIAL"));
    const int nome = m.fieldIndex(F("NOME_MATERIAL"));
    for (int r = 0; r < m.recordCount(); ++r) {
        // A null winner converts to 0 and so counts as none. The first such item ends the check
        // and is the one named.
        if (m.valueAt(r, vencedor).toInt() <= 0)
            throw ErroAplicacao(tr("ATENÇÃO. Não foi possível obter o Vendedor para o Material (")
                                + m.valueAt(r, codigo).toString() + u'-' + m.valueAt(r, nome).toString()
                                + tr(", não há fornecedor(es) informado(s) com homologação BRC Vigente."));
    }
}

// Call it only after the rollback: PostgreSQL refuses further queries in a transaction that has
// failed. It returns normally even when the reading fails with a standard exception, so the caller
// can still pass on the original failure.
void TF_CotacaoCompraDetalhe::releItensAposFalha()
{
    // The failed work is gone with its transaction; the items are read again as stored.
    // A second failure here (the connection still down) must not hide the first.
    try {
        MontaConsultaMateriais();
        DefineEstadoControles();
    } catch (const std::exception &) {
    }
}

// One button for both directions. The tests before the transaction spare the buyer a pointless
// question; those after the lock are the ones that decide.
void TF_CotacaoCompraDetalhe::b_vencedorClick()
{
    // The caption is the switch, so whatever sets it must use this same text, ampersand included.
    // Any other caption is taken as a request to undo.
    const bool apurando = b_vencedor->text() == tr("&Obter Vencedor");
    verificaOutroUsuario(apurando);
    if (apurando) {
        verificaPropostasAbertas();
        if (ui::confirmation(tr("Deseja apurar o vencedor deste processo de compra ?"), ui::btYesNo, this) != ui::mrYes)
            return;
        // The offers are tested a second time after this call, because the panels may hold
        // something else than when the question was asked.
        AtualizaDadosFornecedor(0);
        verificaPropostasAbertas();
    } else if (ui::confirmation(tr("Deseja cancelar o processo de apuração do vencedor deste processo de compra ?"),
                                ui::btYesNo, this)
               != ui::mrYes) {
        AtualizaGradesFornecedores();
        return;
    }

    // Opened outside the try so that the handler can still reach it and roll back before it reads
    // the items again. No question to the buyer comes after this line, so the lock is not held
    // while someone decides.
    db::Transaction transacao(Q_Material->database());
    try {
        travaCotacao();
        // Must follow the lock: a buyer who waited there sees here what the first one committed.
        verificaOutroUsuario(apurando);
        if (apurando) {
            verificaCondicoesApuracao();
            std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
                "CALL pkg_cotacao_compra.apurar_vencedor(CAST(:id_cotacao_compra AS bigint),\n"
                "     CAST(:data_base AS date), CAST(:converter AS text))"));
            q->param(F("id_cotacao_compra")).setAsInteger(m_idCotacao);
            // The routine gets the opening date of the process as its base date, with the time of
            // day cut off.
            q->param(F("data_base")).setAsDate(m_lista->field(F("DATA_ABERTURA")).asDateTime().date());
            q->param(F("converter")).setAsString(m_converter);
            q->execSql();
            // Read before the commit on purpose: this transaction already sees the winners it has
            // just written, and verificaVencedoresBRC can still reject them.
            MontaConsultaMateriais();
            verificaVencedoresBRC();
        } else {
            std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
                "CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(CAST(:id_cotacao_compra AS bigint))"));
            q->param(F("id_cotacao_compra")).setAsInteger(m_idCotacao);
            q->execSql();
            MontaConsultaMateriais();
        }
        transacao.commit();
    } catch (...) {
        // The order is fixed: roll back, read the items as stored, then pass the failure on. The
        // refusals thrown as SilentAbort take this path too.
        transacao.rollback();
        releItensAposFalha();
        throw;
    }
    DefineEstadoControles();
    AtualizaGradesFornecedores();
}

// Makes the supplier at position n the winner of the current item. This method checks the offer
// and asks for the justification; mudaVencedor does the writing.
void TF_CotacaoCompraDetalhe::AlterarVencedor(int n)
{
    AtualizaDadosMateriais();
    PainelFornecedor *p = painel(n);
    if (!p || !Q_Material->isActive() || Q_Material->isEmpty())
        return;
    // Each position has its own total column in the item query. A null total becomes 0, so an
    // unpriced offer and one priced at zero are refused alike.
    const db::Decimal total =
        db::toDecimal(Q_Material->field(compras::colunaPosicao(F("VALOR_TOTAL"), n)).value()).value_or(db::Decimal());
    if (!(total > db::Decimal(0))) {
        ui::error(tr("Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !"),
                  this);
        return;
    }
    TF_CotacaoCompraDetalheJustificativa dialogo(this, TF_CotacaoCompraDetalheJustificativa::Modo::Vencedor,
                                                 Q_Material->field(F("NOME_MATERIAL")).asString());
    ui::Dialogs::instance().showModal(dialogo);
    using Resposta = TF_CotacaoCompraDetalheJustificativa::Resposta;
    // The dialog has three outcomes: cancelled leaves at once, yes stores the change, and the
    // remaining answer stores nothing but still reads the items again.
    if (dialogo.resposta() == Resposta::Cancelada)
        return;
    if (dialogo.resposta() == Resposta::Sim)
        mudaVencedor(p->participacao().field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger(),
                     int(p->participacao().field(F("CODIGO_FORNECEDOR")).asInteger()), dialogo.justificativa());
    // Answered either way, the items are read again.
    MontaConsultaMateriais();
    AtualizaGradesFornecedores();
}

// participacao identifies the offer for the routine, while fornecedorNovo serves only the audit
// text; both must come from the same panel. Failures are not caught here, and an exception skips
// the commit.
void TF_CotacaoCompraDetalhe::mudaVencedor(qlonglong participacao, int fornecedorNovo, const QString &justificativa)
{
    const qlonglong material = Q_Material->field(F("CODIGO_MATERIAL")).asInteger();
    db::Transaction transacao(Q_Material->database());
    travaCotacao();
    // Undone meanwhile by another buyer: changing one item would leave it the only
    // winner of a quotation without a determination.
    verificaOutroUsuario(false);
    // Read after the lock and before the change: later, the routine would answer with the new
    // winner, and the audit text would show the same supplier twice.
    std::unique_ptr<db::Query> anterior = NovaQuery(QStringLiteral(
        "SELECT pkg_cotacao_compra_material.vencedores(CAST(:id AS bigint), CAST(:material AS integer)) AS anterior"));
    anterior->param(F("id")).setAsInteger(m_idCotacao);
    anterior->param(F("material")).setAsInteger(material);
    anterior->open();
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "CALL pkg_cotacao_compra_material.mudar_vencedor(CAST(:id_cotacao_compra AS bigint),\n"
        "     CAST(:id_cotacao_compra_fornecedor AS bigint), CAST(:codigo_material AS integer),\n"
        "     CAST(:justificativa AS text))"));
    q->param(F("id_cotacao_compra")).setAsInteger(m_idCotacao);
    q->param(F("id_cotacao_compra_fornecedor")).setAsInteger(participacao);
    q->param(F("codigo_material")).setAsInteger(material);
    q->param(F("justificativa")).setAsString(justificativa);
    q->execSql();
    // The audit trail is kept in the suite's own language, whatever the screen speaks.
    GravaLogAuditoria(QStringLiteral("(Alteração) Alterado o Vencedor do Processo de Compra: ")
                          + m_lista->field(F("PROCESSO_COMPRA")).asString() + QStringLiteral(" (Material: ")
                          + QString::number(material) + QStringLiteral(" - Vencedor Anterior: ")
                          + anterior->field(F("ANTERIOR")).asString() + QStringLiteral(" - Vencedor Atual: ")
                          + QString::number(fornecedorNovo) + u')',
                      QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalheJustificativa"));
    // Comes after the audit call, so that an exception from it leaves the change of winner
    // uncommitted.
    transacao.commit();
}

// The position plays no part because the dialog works on all winners of the item at once. Nothing
// is stored until the dialog has returned a choice.
void TF_CotacaoCompraDetalhe::AdicionarRemoverVencedor(int n)
{
    Q_UNUSED(n);
    AtualizaDadosMateriais();
    if (!m_variosVencedores || !Q_Material->isActive() || Q_Material->isEmpty())
        return;
    ItemVencedores item;
    item.anoProcesso = int(m_lista->field(F("ANO_PROCESSO")).asInteger());
    item.numeroProcesso = int(m_lista->field(F("NUMERO_PROCESSO")).asInteger());
    item.material = Q_Material->field(F("CODIGO_MATERIAL")).asInteger();
    item.unidade = Q_Material->field(F("CODIGO_UNIDADE_MEDIDA")).value();
    // A missing quantity counts as 0; otherwise it is cut to two decimals, so 3.14159 becomes
    // 3.14.
    item.solicitada =
        db::toDecimal(Q_Material->field(F("QTDE_CONVERTIDA_SOLICITACAO")).value()).value_or(db::Decimal()).rounded(2);
    // The winners before the change, as supplier codes in panel order: flags at positions 1 and 3
    // with codes 40 and 72 give "40, 72".
    QStringList anteriores;
    for (int i = 1; i <= FUltimoIndiceFornecedorCriado; ++i) {
        const QString c = compras::colunaPosicao(F("VENCEDOR"), i);
        PainelFornecedor *p = painel(i);
        // More panels may have been created than the item query has columns for, hence the test
        // for the column before it is read.
        if (p && Q_Material->hasField(c) && Q_Material->field(c).asInteger() == 1)
            anteriores << p->participacao().field(F("CODIGO_FORNECEDOR")).asString();
    }
    item.vencedoresAnteriores = anteriores.join(QStringLiteral(", "));

    TF_CotacaoCompraDetalheVencedores dialogo(this, item);
    ui::Dialogs::instance().showModal(dialogo);
    // Without a choice the dialog was left with nothing to store, and the items are not read
    // again.
    if (!dialogo.escolha())
        return;
    gravaVencedores(*dialogo.escolha());
    MontaConsultaMateriais();
    AtualizaGradesFornecedores();
}

// Stores the choice in one transaction: lock, check that the determination still stands, fill the
// lists, then apply whichever of the two justified changes is present. If the determination was
// undone meanwhile, verificaOutroUsuario throws before anything is written.
void TF_CotacaoCompraDetalhe::gravaVencedores(const EscolhaVencedores &e)
{
    const qlonglong material = Q_Material->field(F("CODIGO_MATERIAL")).asInteger();
    // Turns the ids into the text of a PostgreSQL array, so that lists of any length fit the same
    // statement.
    const auto lista = [](const QList<qlonglong> &ids) {
        QList<QVariant> v;
        for (qlonglong id : ids)
            v << id;
        return db::arrayLiteral(v);
    };
    db::Transaction transacao(Q_Material->database());
    travaCotacao();
    verificaOutroUsuario(false);
    // The session's lists 0 (winning participations), 1 (the material) and 2 (the others),
    // filled in one statement.
    std::unique_ptr<db::Query> chaves = NovaQuery(QStringLiteral(
        "WITH limpa AS (DELETE FROM orben.clausula_in WHERE chave IN (0, 1, 2))\n"
        "INSERT INTO orben.clausula_in (chave, numero)\n"
        "SELECT 0, unnest(CAST(:vencedores AS bigint[]))\n"
        "UNION ALL SELECT 1, CAST(:material AS integer)\n"
        "UNION ALL SELECT 2, unnest(CAST(:outros AS bigint[]))"));
    // Winners 11 and 14, material 7 and other participation 12 become the rows (0, 11), (0, 14),
    // (1, 7) and (2, 12). An empty array unnests to no rows, so its list is simply empty. The
    // DELETE clears what an earlier call left under these three keys.
    chaves->param(F("vencedores")).setAsString(lista(e.vencedoras));
    chaves->param(F("material")).setAsInteger(material);
    chaves->param(F("outros")).setAsString(lista(e.outras));
    // Has to run before both steps below: adicionar_vencedor gets no winners among its parameters,
    // and the quantity update picks its rows through lists 0 and 1.
    chaves->execSql();
    // Null means that the winners were not changed. The test is for null and not for empty, since
    // a QString can be empty without being null, and such a justification would still run the
    // routine.
    if (!e.justificativaVencedor.isNull()) {
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "CALL pkg_cotacao_compra_material.adicionar_vencedor(CAST(:id_cotacao_compra AS bigint),\n"
            "     CAST(:codigo_material AS integer), CAST(:justificativa AS text))"));
        q->param(F("id_cotacao_compra")).setAsInteger(m_idCotacao);
        q->param(F("codigo_material")).setAsInteger(material);
        q->param(F("justificativa")).setAsString(e.justificativaVencedor);
        q->execSql();
        GravaLogAuditoria(QStringLiteral("(Alteração) Adicionado/Removido Vencedor no Processo de Compra: ")
                              + m_lista->field(F("PROCESSO_COMPRA")).asString() + QStringLiteral(" (Material: ")
                              + QString::number(material) + QStringLiteral(" - Vencedor(es) Anterior(es): ") + e.anteriores
                              + QStringLiteral(" - Vencedores Atuais: ") + e.atuais + u')',
                          QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalheVencedoresJustificativa"));
    }
    // Independent of the step above: either may be present alone, or both. The update reaches the
    // current material in the winning participations only, and list 2 plays no part in it. The
    // date is stored without its time, and the user comes from the database session.
    if (!e.justificativaQuantidade.isNull()) {
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "UPDATE orben_mat.cotacao_compra_material\n"
            "   SET justificativa_quantidade = :justificativa,\n"
            "       data_justificativa_qtd = date_trunc('day', orben.sysdate()),\n"
            "       usuario_justificativa_qtd = trim(orben.usuario_atual())\n"
            " WHERE id_cotacao_compra_fornecedor IN (SELECT numero FROM orben.clausula_in WHERE chave = 0)\n"
            "   AND codigo_material IN (SELECT numero FROM orben.clausula_in WHERE chave = 1)"));
        q->param(F("justificativa")).setAsString(e.justificativaQuantidade);
        q->execSql();
    }
    // One commit for both steps, so the winners are not stored without the quantity justification
    // given with them.
    transacao.commit();
}

// Keeps traced and untraced items apart by comparing the current material with FItensRastreados.
// It returns quietly when the item may stay and throws SilentAbort, after its message, when it may
// not.
void TF_CotacaoCompraDetalhe::ValidaMaterialBRC()
{
    if (!Q_Parametros->isActive() || Q_Parametros->isEmpty()
        || Q_Parametros->field(F("UTILIZA_NORMATIVA_BRC")).asInteger() != 1)
        return;
    const qlonglong tipo = Q_Material->field(F("ID_TIPO_MATERIAL_BRC")).asInteger();
    // A type above 0 marks a traced item. With two traced items already counted, a material of
    // type 0 is refused here.
    if (FItensRastreados > 0 && tipo <= 0) {
        ui::error(tr("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por "
                     "favor verifique."),
                  this);
        throw db::SilentAbort();
    }
    // The opposite case: a count of exactly 0 stands for a process of untraced items, so a
    // material of type 4 is refused. A negative count matches neither test and lets both kinds in.
    if (FItensRastreados == 0 && tipo > 0) {
        ui::error(tr("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por "
                     "favor verifique."),
                  this);
        throw db::SilentAbort();
    }
}
