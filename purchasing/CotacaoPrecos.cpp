// Offer prices of the quotation screen: the checks made before an item row is stored,
// the recomputation of its line totals, the lowest converted offer ("Valor Ideal") and
// each offer's percentage against it, and the writing of the changed offer lines with
// their suppliers' offer totals.
//
// A row is stored as one action that owns its transaction: the checks (which may store
// a quantity justification), the lines of every position whose values changed, and
// their offer totals are written together or not at all. A line another buyer changed
// since it was read is refused instead of overwritten, and the row stays in edit with
// what was typed, so that reopening or retrying loses nothing.
#include "TF_CotacaoCompraDetalhe.h"

#include "ConsultaMateriais.h"
#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "TF_CotacaoCompraDetalheJustificativa.h"
#include "Transaction.h"

#include <QScopedValueRollback>
#include <QTableView>

using db::Decimal;

namespace {

// The offer fields of a position a person types (and whose change is written back).
const char *const kCamposOferta[] = {"QUANTIDADE_COMPRA", "UNIDADE_COMPRA", "VALOR_UNITARIO", "VALOR_IMPOSTO",
                                     "PERCENTUAL_ICMS", "TIPO_IMPOSTO", "MARCA", "VALOR_ACRESCIMO",
                                     "VALOR_DESCONTO", "VALOR_ICMS_ST", "VALOR_TOTAL", "QUANTIDADE",
                                     "PRAZO_ENTREGA"};

QString campo(const char *nome, int n) { return compras::colunaPosicao(QLatin1String(nome), n); }

// Numbers of the queries as exact decimals; null reads as zero.
Decimal dec(const QVariant &v) { return db::toDecimal(v).value_or(Decimal()); }

bool mudou(const db::Field &f)
{
    const QVariant a = f.oldValue(), b = f.value();
    if (a.isNull() != b.isNull())
        return true;
    if (a.isNull())
        return false;
    if (a.metaType() == db::decimalMetaType() || b.metaType() == db::decimalMetaType())
        return dec(a) != dec(b);
    return a.toString() != b.toString();
}

} // namespace

bool TF_CotacaoCompraDetalhe::ExisteVencedor()
{
    if (m_idCotacao == 0)
        return false;
    Q_ExisteVencedor->close();
    Q_ExisteVencedor->param(QStringLiteral("id_cotacao_compra")).setAsInteger(m_idCotacao);
    Q_ExisteVencedor->open();
    return !Q_ExisteVencedor->isEmpty();
}

std::vector<int> TF_CotacaoCompraDetalhe::posicoesAlteradas() const
{
    std::vector<int> r;
    if (!Q_Material->isActive() || Q_Material->isEmpty())
        return r;
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
        if (!Q_Material->hasField(campo("ENCERRADA", n)))
            break;
        for (const char *c : kCamposOferta) {
            if (mudou(Q_Material->field(campo(c, n)))) {
                r.push_back(n);
                break;
            }
        }
    }
    return r;
}

void TF_CotacaoCompraDetalhe::validaTiposEUnidades()
{
    // The positions the item query was built with: no count to read again per row.
    const QString unidadeItem = Q_Material->field(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString();
    const qlonglong material = Q_Material->field(QStringLiteral("CODIGO_MATERIAL")).asInteger();
    for (int n = 1; Q_Material->hasField(campo("TIPO_IMPOSTO", n)); ++n) {
        const QString tipo = Q_Material->field(campo("TIPO_IMPOSTO", n)).asString();
        if (!tipo.isEmpty() && tipo != QLatin1String("%") && tipo != QLatin1String("$")) {
            ui::error(tr("Tipo imposto inválido. Os valores permitidos são \"%\" e \"$\" !"), this);
            throw db::SilentAbort();
        }
        const QString unidade = Q_Material->field(campo("UNIDADE_COMPRA", n)).asString();
        if (unidade.isEmpty() || unidade == unidadeItem)
            continue;
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT 1 AS existe FROM orben_mat.v_conversao_unidade v\n"
            " WHERE v.codigo_material = CAST(:material AS integer) AND v.unidade_medida_conversao = :unidade"));
        q->param(QStringLiteral("material")).setAsInteger(material);
        q->param(QStringLiteral("unidade")).setAsString(unidade);
        q->open();
        if (q->isEmpty()) {
            ui::error(tr("A unidade de medida informada não está cadastrada para o material ") + QString::number(material)
                          + tr("!") + u'\r'
                          + tr("Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , "
                               "grupo Conversão de Unidades!"),
                      this);
            if (PainelFornecedor *p = painel(n))
                p->cxGridFor->setFocus();
            throw db::SilentAbort();
        }
    }
}

void TF_CotacaoCompraDetalhe::ValidaQuantidadeItem()
{
    if (Q_Material->state() != db::State::Edit)
        return;
    const qlonglong material = Q_Material->field(QStringLiteral("CODIGO_MATERIAL")).asInteger();
    const Decimal solicitada = dec(Q_Material->field(QStringLiteral("QUANTIDADE_SOLICITACAO")).value());
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado && Q_Material->hasField(campo("QUANTIDADE_COMPRA", n)); ++n) {
        db::Field qtd = Q_Material->field(campo("QUANTIDADE_COMPRA", n));
        PainelFornecedor *p = painel(n);
        if (!mudou(qtd) || !p || !p->Q_Fornecedor->isActive() || p->Q_Fornecedor->isEmpty())
            continue;
        // The offered quantity in the requested terms, as the database converts it.
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT CASE WHEN f.fator = 1 THEN round(CAST(:quantidade AS numeric), 2)\n"
            "            ELSE round(CAST(:quantidade AS numeric) * f.fator, 2) END AS convertida\n"
            "  FROM (SELECT COALESCE(orben_mat.f_fator_conversao_compra(CAST(:material AS integer), :unidade), 1)\n"
            "                 AS fator) f"));
        q->param(QStringLiteral("quantidade")).setValue(QVariant::fromValue(dec(qtd.value())));
        q->param(QStringLiteral("material")).setAsInteger(material);
        q->param(QStringLiteral("unidade")).setAsString(Q_Material->field(campo("UNIDADE_COMPRA", n)).asString());
        q->open();
        const Decimal convertida = dec(q->field(QStringLiteral("CONVERTIDA")).value());
        const qlonglong participacao = p->Q_Fornecedor->field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger();
        if (solicitada != convertida) {
            TF_CotacaoCompraDetalheJustificativa dialogo(this);
            dialogo.QueryFornecedor = p->Q_Fornecedor;
            dialogo.vencedor = false;
            dialogo.codigoMaterial = material;
            ui::Dialogs::instance().showModal(dialogo);
            if (!v_informouJustificativa)
                qtd.setValue(qtd.oldValue());
        } else {
            std::unique_ptr<db::Query> limpa = NovaQuery(QStringLiteral(
                "UPDATE orben_mat.cotacao_compra_material\n"
                "   SET justificativa_quantidade = NULL, data_justificativa_qtd = NULL,\n"
                "       usuario_justificativa_qtd = NULL\n"
                " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)\n"
                "   AND codigo_material = CAST(:material AS integer)"));
            limpa->param(QStringLiteral("id")).setAsInteger(participacao);
            limpa->param(QStringLiteral("material")).setAsInteger(material);
            limpa->execSql();
        }
    }
}

void TF_CotacaoCompraDetalhe::ValidaValorItem()
{
    if (Q_Material->state() != db::State::Edit)
        return;
    const qlonglong material = Q_Material->field(QStringLiteral("CODIGO_MATERIAL")).asInteger();
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado && Q_Material->hasField(campo("VALOR_UNITARIO", n)); ++n) {
        db::Field preco = Q_Material->field(campo("VALOR_UNITARIO", n));
        PainelFornecedor *p = painel(n);
        if (!mudou(preco) || !p || !p->Q_Fornecedor->isActive() || p->Q_Fornecedor->isEmpty())
            continue;
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT 1 AS contrato\n"
            "  FROM orben_mat.cotacao_compra_material cm\n"
            "  JOIN orben_mat.contrato_fornecedor_item ci\n"
            "    ON ci.id_contrato_fornecedor_item = cm.id_contrato_fornecedor_item\n"
            "  JOIN orben_mat.contrato_fornecedor c ON c.id_contrato_fornecedor = ci.id_contrato_fornecedor\n"
            " WHERE cm.id_cotacao_compra_fornecedor = CAST(:id AS bigint)\n"
            "   AND cm.codigo_material = CAST(:material AS integer)\n"
            "   AND c.codigo_empresa = CAST(:empresa AS integer)\n"
            " LIMIT 1"));
        q->param(QStringLiteral("id")).setAsInteger(p->Q_Fornecedor->field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
        q->param(QStringLiteral("material")).setAsInteger(material);
        q->param(QStringLiteral("empresa")).setAsInteger(m_codigoEmpresa);
        q->open();
        if (!q->isEmpty()) {
            ui::error(tr("Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!"), this);
            preco.setValue(preco.oldValue());
        }
    }
}

Decimal TF_CotacaoCompraDetalhe::valorIndice(int n)
{
    if (m_converter == QLatin1String("N"))
        return Decimal(1);
    const auto it = m_indices.find(n);
    if (it != m_indices.end())
        return it->second;
    PainelFornecedor *p = painel(n);
    Decimal indice(1);
    if (p && p->Q_Fornecedor->isActive() && !p->Q_Fornecedor->isEmpty()) {
        Q_ValorIndice->close();
        Q_ValorIndice->param(QStringLiteral("converter")).setAsString(m_converter);
        Q_ValorIndice->param(QStringLiteral("codigo_moeda"))
            .setAsInteger(p->Q_Fornecedor->field(QStringLiteral("CODIGO_MOEDA")).asInteger());
        Q_ValorIndice->param(QStringLiteral("data_base"))
            .setAsDateTime(m_lista->field(QStringLiteral("DATA_ABERTURA")).asDateTime());
        Q_ValorIndice->open();
        const QVariant v = Q_ValorIndice->field(QStringLiteral("VALOR_INDICE")).value();
        // A currency without an index for the date converts to nothing, as the item
        // query reads it.
        indice = v.isNull() ? Decimal(0) : dec(v);
    }
    m_indices[n] = indice;
    return indice;
}

void TF_CotacaoCompraDetalhe::RecalculaTotalItem()
{
    if (Q_Material->state() != db::State::Edit)
        return;
    const int total = FUltimoIndiceFornecedorCriado;
    std::vector<std::pair<int, Decimal>> convertidos;
    for (int n = 1; n <= total && Q_Material->hasField(campo("VALOR_TOTAL", n)); ++n) {
        if (Q_Material->field(campo("ENCERRADA", n)).isNull())
            continue; // no offer line of this item: nothing to compute
        const Decimal q = dec(Q_Material->field(campo("QUANTIDADE_COMPRA", n)).value());
        const Decimal p = dec(Q_Material->field(campo("VALOR_UNITARIO", n)).value());
        const Decimal icms = dec(Q_Material->field(campo("PERCENTUAL_ICMS", n)).value());
        const Decimal ipi = dec(Q_Material->field(campo("VALOR_IMPOSTO", n)).value());
        const Decimal bruto = q * p;
        Decimal impostos = icms + ipi;
        if (Q_Material->field(campo("TIPO_IMPOSTO", n)).asString() == QLatin1String("%")) {
            // A division by 100 is exact with two more decimals.
            const Decimal produto = impostos * bruto;
            impostos = produto.divided(Decimal(100), produto.scale() + 2);
        }
        const Decimal linha = bruto + impostos + dec(Q_Material->field(campo("VALOR_ICMS_ST", n)).value())
                              - dec(Q_Material->field(campo("VALOR_DESCONTO", n)).value())
                              + dec(Q_Material->field(campo("VALOR_ACRESCIMO", n)).value());
        // Converted as the item query converts: as typed with one currency, else at the
        // index of the opening date rounded to cents.
        const Decimal convertido = m_converter == QLatin1String("N") ? linha : (linha * valorIndice(n)).rounded(2);
        Q_Material->field(campo("VALOR_TOTAL", n)).setValue(QVariant::fromValue(linha));
        Q_Material->field(campo("VALOR_TOTAL_CONVERTIDO", n)).setValue(QVariant::fromValue(convertido));
        convertidos.emplace_back(n, convertido);
    }

    // The lowest non-zero converted offer; none left means no ideal value, as the item
    // query gives on reopening.
    std::optional<Decimal> menor;
    for (const auto &[n, v] : convertidos)
        if (!v.isZero() && (!menor || v < *menor))
            menor = v;
    const Decimal antigo = dec(Q_Material->field(QStringLiteral("MENOR_VALOR")).value());
    const Decimal novo = menor.value_or(Decimal(0));
    Q_Material->field(QStringLiteral("MENOR_VALOR")).setValue(QVariant::fromValue(novo));
    const Decimal soma = dec(Q_Material->field(QStringLiteral("TOTAL_MENOR_VALOR")).value()) - antigo + novo;
    Q_Material->field(QStringLiteral("TOTAL_MENOR_VALOR")).setValue(QVariant::fromValue(soma));

    for (const auto &[n, v] : convertidos) {
        db::Field percentual = Q_Material->field(campo("PERCENTUAL_MENOR_VALOR", n));
        if (v.isZero()) {
            percentual.setValue(QVariant());
        } else if (v == novo) {
            percentual.setValue(QVariant::fromValue(Decimal(0)));
        } else if (v > novo) {
            percentual.setValue(QVariant::fromValue(((v - novo) * Decimal(100)).divided(novo, 16)));
        } else {
            percentual.setValue(QVariant::fromValue(-(Decimal(100) - (v * Decimal(100)).divided(novo, 16))));
        }
    }
}

void TF_CotacaoCompraDetalhe::VerificaCotacaoEncerrada()
{
    if (ExisteVencedor()) {
        ui::information(tr("Não é possível alterar os dados, a cotação está encerrada!"), this);
        throw db::SilentAbort();
    }
}

void TF_CotacaoCompraDetalhe::gravaLinhasOferta(const std::vector<int> &posicoes)
{
    if (posicoes.empty())
        return;
    const qlonglong material = Q_Material->field(QStringLiteral("CODIGO_MATERIAL")).asInteger();
    const QVariant unidade = Q_Material->field(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value();
    // One statement for every changed position; a line is written only while it still
    // holds what this screen read, so another buyer's change is never overwritten.
    QStringList linhas, ids;
    std::vector<std::pair<QString, QVariant>> valores;
    for (int n : posicoes) {
        PainelFornecedor *p = painel(n);
        const QString s = QString::number(n);
        linhas << QStringLiteral("(CAST(:id_%1 AS bigint), CAST(:q_%1 AS numeric), CAST(:qc_%1 AS numeric),"
                                 " CAST(:vu_%1 AS numeric), CAST(:vi_%1 AS numeric), CAST(:pi_%1 AS numeric),"
                                 " CAST(:ti_%1 AS text), CAST(:vt_%1 AS numeric), CAST(:pe_%1 AS integer),"
                                 " CAST(:ma_%1 AS text), CAST(:va_%1 AS numeric), CAST(:vd_%1 AS numeric),"
                                 " CAST(:st_%1 AS numeric),"
                                 " CAST(:oqc_%1 AS numeric), CAST(:ovu_%1 AS numeric), CAST(:ovi_%1 AS numeric),"
                                 " CAST(:opi_%1 AS numeric), CAST(:oti_%1 AS text), CAST(:ovt_%1 AS numeric),"
                                 " CAST(:oma_%1 AS text), CAST(:ova_%1 AS numeric), CAST(:ovd_%1 AS numeric),"
                                 " CAST(:ost_%1 AS numeric))")
                      .arg(s);
        const auto novo = [&](const char *c) { return Q_Material->field(campo(c, n)).value(); };
        const auto velho = [&](const char *c) { return Q_Material->field(campo(c, n)).oldValue(); };
        const auto tipo = [](const QVariant &v) { return QVariant(v.toString() == QLatin1String("%") ? "P" : "V"); };
        valores.insert(valores.end(), {
            {QStringLiteral("id_") + s, p->Q_Fornecedor->field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).value()},
            {QStringLiteral("q_") + s, novo("QUANTIDADE")}, {QStringLiteral("qc_") + s, novo("QUANTIDADE_COMPRA")},
            {QStringLiteral("vu_") + s, novo("VALOR_UNITARIO")}, {QStringLiteral("vi_") + s, novo("VALOR_IMPOSTO")},
            {QStringLiteral("pi_") + s, novo("PERCENTUAL_ICMS")}, {QStringLiteral("ti_") + s, tipo(novo("TIPO_IMPOSTO"))},
            {QStringLiteral("vt_") + s, novo("VALOR_TOTAL")}, {QStringLiteral("pe_") + s, novo("PRAZO_ENTREGA")},
            {QStringLiteral("ma_") + s, novo("MARCA")}, {QStringLiteral("va_") + s, novo("VALOR_ACRESCIMO")},
            {QStringLiteral("vd_") + s, novo("VALOR_DESCONTO")}, {QStringLiteral("st_") + s, novo("VALOR_ICMS_ST")},
            {QStringLiteral("oqc_") + s, velho("QUANTIDADE_COMPRA")}, {QStringLiteral("ovu_") + s, velho("VALOR_UNITARIO")},
            {QStringLiteral("ovi_") + s, velho("VALOR_IMPOSTO")}, {QStringLiteral("opi_") + s, velho("PERCENTUAL_ICMS")},
            {QStringLiteral("oti_") + s, velho("TIPO_IMPOSTO")}, {QStringLiteral("ovt_") + s, velho("VALOR_TOTAL")},
            {QStringLiteral("oma_") + s, velho("MARCA")}, {QStringLiteral("ova_") + s, velho("VALOR_ACRESCIMO")},
            {QStringLiteral("ovd_") + s, velho("VALOR_DESCONTO")}, {QStringLiteral("ost_") + s, velho("VALOR_ICMS_ST")},
        });
        ids << QStringLiteral("CAST(:id_%1 AS bigint)").arg(s);
    }
    std::unique_ptr<db::Query> q = NovaQuery();
    q->setSql(QStringList{
        QStringLiteral("UPDATE orben_mat.cotacao_compra_material cm"),
        QStringLiteral("   SET quantidade = v.q, quantidade_compra = v.qc, valor_unitario = v.vu,"),
        QStringLiteral("       codigo_unidade_medida = :unidade, valor_imposto = v.vi, percentual_icms = v.pi,"),
        QStringLiteral("       tipo_imposto = v.ti, valor_total = v.vt, prazo_entrega = v.pe, marca = v.ma,"),
        QStringLiteral("       valor_acrescimo = v.va, valor_desconto = v.vd, valor_icms_st = v.st"),
        QStringLiteral("  FROM (VALUES ") + linhas.join(QStringLiteral(",\n               ")),
        QStringLiteral("       ) AS v(id, q, qc, vu, vi, pi, ti, vt, pe, ma, va, vd, st,"),
        QStringLiteral("              oqc, ovu, ovi, opi, oti, ovt, oma, ova, ovd, ost)"),
        QStringLiteral(" WHERE cm.id_cotacao_compra_fornecedor = v.id"),
        QStringLiteral("   AND cm.codigo_material = CAST(:material AS integer)"),
        // The line as this screen read it (the item query's forms of its values).
        QStringLiteral("   AND COALESCE(cm.quantidade_compra, 0) = COALESCE(v.oqc, 0)"),
        QStringLiteral("   AND COALESCE(cm.valor_unitario, 0) = COALESCE(v.ovu, 0)"),
        QStringLiteral("   AND COALESCE(cm.valor_imposto, 0) = COALESCE(v.ovi, 0)"),
        QStringLiteral("   AND COALESCE(cm.percentual_icms, 0) = COALESCE(v.opi, 0)"),
        QStringLiteral("   AND (CASE WHEN cm.tipo_imposto = 'P' THEN '%' ELSE '$' END) = COALESCE(v.oti, '$')"),
        QStringLiteral("   AND COALESCE(cm.valor_total, 0) = COALESCE(v.ovt, 0)"),
        QStringLiteral("   AND cm.marca IS NOT DISTINCT FROM v.oma"),
        QStringLiteral("   AND COALESCE(cm.valor_acrescimo, 0) = COALESCE(v.ova, 0)"),
        QStringLiteral("   AND COALESCE(cm.valor_desconto, 0) = COALESCE(v.ovd, 0)"),
        QStringLiteral("   AND COALESCE(cm.valor_icms_st, 0) = COALESCE(v.ost, 0)")});
    q->param(QStringLiteral("unidade")).setValue(unidade);
    q->param(QStringLiteral("material")).setAsInteger(material);
    for (const auto &[nome, valor] : valores)
        q->param(nome).setValue(valor);
    if (q->execSql() != int(posicoes.size()))
        throw db::ConflictError(QString());

    // The offer totals of those participations, from their lines as now written.
    std::unique_ptr<db::Query> t = NovaQuery();
    t->setSql(QStringList{
        QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor cf"),
        QStringLiteral("   SET valor_total = COALESCE(cf.valor_frete, 0) + s.total"),
        QStringLiteral("         + CASE WHEN COALESCE(cf.acrescimo, 0) = 0 THEN 0"),
        QStringLiteral("                WHEN cf.tipo_acrescimo = 'P' THEN cf.acrescimo / 100 * s.total"),
        QStringLiteral("                ELSE cf.acrescimo END"),
        QStringLiteral("         - CASE WHEN COALESCE(cf.desconto, 0) = 0 THEN 0"),
        QStringLiteral("                WHEN COALESCE(cf.tipo_desconto, 'P') = 'P' THEN cf.desconto / 100 * s.total"),
        QStringLiteral("                ELSE cf.desconto END"),
        // One sum per listed participation, so the planner sees as many rows as were
        // listed and reaches each participation by its key (a grouped IN list is
        // estimated at thousands of groups and scans every participation).
        QStringLiteral("  FROM (VALUES (") + ids.join(QStringLiteral("), (")) + QStringLiteral(")) AS v(id)"),
        QStringLiteral("       CROSS JOIN LATERAL (SELECT COALESCE(sum(cm.valor_total), 0) AS total"),
        QStringLiteral("                             FROM orben_mat.cotacao_compra_material cm"),
        QStringLiteral("                            WHERE cm.id_cotacao_compra_fornecedor = v.id) s"),
        QStringLiteral(" WHERE cf.id_cotacao_compra_fornecedor = v.id")});
    for (const auto &[nome, valor] : valores)
        if (nome.startsWith(QLatin1String("id_")))
            t->param(nome).setValue(valor);
    t->execSql();
}

void TF_CotacaoCompraDetalhe::AtualizaDadosMateriais()
{
    if (m_gravandoItem || !Q_Material->isActive())
        return;
    if (Q_Material->state() == db::State::Insert) {
        Q_Material->cancel();
        return;
    }
    if (Q_Material->state() != db::State::Edit)
        return;
    QScopedValueRollback<bool> gravando(m_gravandoItem, true);
    const std::vector<int> antes = posicoesAlteradas();
    if (antes.empty()) {
        Q_Material->cancel();
        return;
    }

    db::Database &base = Q_Material->database();
    db::Transaction transacao(base);
    // Winners are determined under a lock on the quotation; holding it shared while the
    // row is stored keeps the two from crossing.
    {
        std::unique_ptr<db::Query> trava = NovaQuery(QStringLiteral(
            "SELECT 1 AS ok FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = CAST(:id AS bigint) FOR SHARE"));
        trava->param(QStringLiteral("id")).setAsInteger(m_idCotacao);
        trava->open();
    }
    validaTiposEUnidades();
    ValidaMaterialBRC();
    ValidaQuantidadeItem();
    ValidaValorItem();
    RecalculaTotalItem();
    VerificaCotacaoEncerrada();
    const std::vector<int> posicoes = posicoesAlteradas();
    // A participation being edited is stored with the row, so that its total is
    // computed from what the person sees.
    for (int n : posicoes)
        if (PainelFornecedor *p = painel(n); p && p->Q_Fornecedor->state() == db::State::Edit)
            gravaParticipacao(n);
    gravaLinhasOferta(posicoes);
    Q_Material->post();
    transacao.commit();
    Q_Material->commitUpdates();
    for (int n : posicoes) {
        PainelFornecedor *p = painel(n);
        if (p && p->Q_Fornecedor->state() == db::State::Browse) {
            p->Q_Fornecedor->commitUpdates();
            p->Q_Fornecedor->reopen();
        }
    }
    AtualizaGradesFornecedores();
}

void TF_CotacaoCompraDetalhe::ValorTotalFornecedor(int n)
{
    PainelFornecedor *p = painel(n);
    if (!p || !p->Q_Fornecedor->isActive() || p->Q_Fornecedor->isEmpty())
        return;
    db::Query &f = *p->Q_Fornecedor;
    if (f.state() == db::State::Browse)
        f.edit();
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT COALESCE(sum(valor_total), 0) AS total FROM orben_mat.cotacao_compra_material\n"
        " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
    q->param(QStringLiteral("id")).setAsInteger(f.field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
    q->open();
    const Decimal t = dec(q->field(QStringLiteral("TOTAL")).value());
    const auto parte = [&](const char *valor, const char *tipo) {
        const Decimal v = dec(f.field(QLatin1String(valor)).value());
        if (v.isZero())
            return Decimal(0);
        if (f.field(QLatin1String(tipo)).asString() == QLatin1String("%")) {
            const Decimal produto = v * t;
            return produto.divided(Decimal(100), produto.scale() + 2);
        }
        return v;
    };
    const Decimal total = dec(f.field(QStringLiteral("VALOR_FRETE")).value()) + t
                          + parte("ACRESCIMO", "DESCRICAO_TIPO_ACRESCIMO") - parte("DESCONTO", "DESCRICAO_TIPO_DESCONTO");
    f.field(QStringLiteral("VALOR_TOTAL")).setValue(QVariant::fromValue(total));
}
