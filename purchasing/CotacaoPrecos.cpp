// Offer prices of the quotation screen: the checks made before an item row is stored,
// the recomputation of its line totals, the lowest converted offer ("Valor Ideal") and
// each offer's percentage against it (the rules of RegrasCotacao), and the store of the
// row (GravacaoCotacao).
//
// The checks that ask the person (a differing quantity's justification, a refused
// price) run before any transaction opens; then one transaction writes the
// justifications, the lines of every position whose values changed and their offer
// totals, together or not at all. A line another buyer changed since it was read is
// refused instead of overwritten, and the row stays in edit with what was typed, so
// that reopening or retrying loses nothing.
#include "TF_CotacaoCompraDetalhe.h"

#include "ConsultaMateriais.h"
#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "GravacaoCotacao.h"
#include "RegrasCotacao.h"
#include "TF_CotacaoCompraDetalheJustificativa.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <QTableView>

using db::Decimal;

namespace {

// The offer fields of a position a person types (and whose change is written back).
// The line total is not among them: it follows from the others.
const char *const kCamposOferta[] = {"QUANTIDADE_COMPRA", "UNIDADE_COMPRA", "VALOR_UNITARIO", "VALOR_IMPOSTO",
                                     "PERCENTUAL_ICMS", "TIPO_IMPOSTO", "MARCA", "VALOR_ACRESCIMO",
                                     "VALOR_DESCONTO", "VALOR_ICMS_ST", "QUANTIDADE", "PRAZO_ENTREGA"};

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
    return m_idCotacao != 0 && gravacao().existeVencedor();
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
                p->grade()->setFocus();
            throw db::SilentAbort();
        }
    }
}

std::vector<compras::JustificativaQuantidade> TF_CotacaoCompraDetalhe::ValidaQuantidadeItem()
{
    std::vector<compras::JustificativaQuantidade> decididas;
    if (Q_Material->state() != db::State::Edit)
        return decididas;
    const qlonglong material = Q_Material->field(QStringLiteral("CODIGO_MATERIAL")).asInteger();
    const QString unidadeCotacao = Q_Material->field(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString();
    // The requested quantity in the quotation's unit, where the offered one is compared.
    const Decimal solicitada = dec(Q_Material->field(QStringLiteral("QTDE_CONVERTIDA_SOLICITACAO")).value()).rounded(2);
    const compras::GravacaoCotacao grava = gravacao();
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado && Q_Material->hasField(campo("QUANTIDADE_COMPRA", n)); ++n) {
        db::Field qtd = Q_Material->field(campo("QUANTIDADE_COMPRA", n));
        PainelFornecedor *p = painel(n);
        if (!mudou(qtd) || !p || !p->temParticipacao())
            continue;
        const qlonglong participacao = p->participacao().field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger();
        const Decimal oferecida = grava.quantidadeComparavel(
            material, qtd.value(), Q_Material->field(campo("UNIDADE_COMPRA", n)).asString(), unidadeCotacao);
        if (oferecida == solicitada) {
            // Back to the requested quantity: a justification stored before goes.
            decididas.push_back({participacao, std::nullopt});
            continue;
        }
        // Asked before anything is written: no transaction waits for the person.
        TF_CotacaoCompraDetalheJustificativa dialogo(this, TF_CotacaoCompraDetalheJustificativa::Modo::Quantidade,
                                                     Q_Material->field(QStringLiteral("NOME_MATERIAL")).asString());
        ui::Dialogs::instance().showModal(dialogo);
        if (dialogo.resposta() == TF_CotacaoCompraDetalheJustificativa::Resposta::Sim)
            decididas.push_back({participacao, dialogo.justificativa()});
        else
            qtd.setValue(qtd.oldValue());
    }
    return decididas;
}

void TF_CotacaoCompraDetalhe::ValidaValorItem()
{
    if (Q_Material->state() != db::State::Edit)
        return;
    const qlonglong material = Q_Material->field(QStringLiteral("CODIGO_MATERIAL")).asInteger();
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado && Q_Material->hasField(campo("VALOR_UNITARIO", n)); ++n) {
        db::Field preco = Q_Material->field(campo("VALOR_UNITARIO", n));
        PainelFornecedor *p = painel(n);
        if (!mudou(preco) || !p || !p->temParticipacao())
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
        q->param(QStringLiteral("id")).setAsInteger(p->participacao().field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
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
    const auto it = m_indices.find(n);
    if (it != m_indices.end())
        return it->second;
    PainelFornecedor *p = painel(n);
    Decimal indice(1);
    if (p && p->temParticipacao())
        indice = gravacao().indiceConversao(p->participacao().field(QStringLiteral("CODIGO_MOEDA")).asInteger(),
                                            m_lista->field(QStringLiteral("DATA_ABERTURA")).asDateTime(), m_converter);
    m_indices[n] = indice;
    return indice;
}

void TF_CotacaoCompraDetalhe::RecalculaTotalItem()
{
    if (Q_Material->state() != db::State::Edit)
        return;
    namespace r = compras::regras;
    const bool converter = m_converter == QLatin1String("S");
    // Only the positions whose typed values changed are computed again: the others keep
    // the totals stored for them, and storing the row leaves them alone.
    const std::vector<int> alteradas = posicoesAlteradas();
    std::vector<std::pair<int, Decimal>> convertidos;
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado && Q_Material->hasField(campo("VALOR_TOTAL", n)); ++n) {
        if (Q_Material->field(campo("ENCERRADA", n)).isNull())
            continue; // no offer line of this item: nothing to compute
        if (std::find(alteradas.begin(), alteradas.end(), n) != alteradas.end()) {
            const auto v = [&](const char *c) { return dec(Q_Material->field(campo(c, n)).value()); };
            r::Linha l;
            l.quantidade = v("QUANTIDADE_COMPRA");
            l.valorUnitario = v("VALOR_UNITARIO");
            l.impostoPercentual = r::ehPercentual(Q_Material->field(campo("TIPO_IMPOSTO", n)).asString());
            l.percentualIcms = v("PERCENTUAL_ICMS");
            l.valorImposto = v("VALOR_IMPOSTO");
            l.valorIcmsSt = v("VALOR_ICMS_ST");
            l.valorDesconto = v("VALOR_DESCONTO");
            l.valorAcrescimo = v("VALOR_ACRESCIMO");
            const Decimal linha = r::totalLinha(l);
            Q_Material->field(campo("VALOR_TOTAL", n)).setValue(QVariant::fromValue(linha));
            Q_Material->field(campo("VALOR_TOTAL_CONVERTIDO", n))
                .setValue(QVariant::fromValue(r::converteValor(linha, converter ? valorIndice(n) : Decimal(1), converter)));
        }
        convertidos.emplace_back(n, dec(Q_Material->field(campo("VALOR_TOTAL_CONVERTIDO", n)).value()));
    }

    // The lowest non-zero converted offer. A row nobody priced keeps the ideal value it had.
    std::vector<Decimal> valores;
    for (const auto &[n, v] : convertidos)
        valores.push_back(v);
    if (const std::optional<Decimal> menor = r::menorValor(valores))
        Q_Material->field(QStringLiteral("MENOR_VALOR")).setValue(QVariant::fromValue(*menor));
    const Decimal ideal = dec(Q_Material->field(QStringLiteral("MENOR_VALOR")).value());
    for (const auto &[n, v] : convertidos) {
        const std::optional<Decimal> p = r::percentualMenorValor(v, ideal);
        Q_Material->field(campo("PERCENTUAL_MENOR_VALOR", n)).setValue(p ? QVariant::fromValue(*p) : QVariant());
    }
    Q_Material->field(QStringLiteral("TOTAL_MENOR_VALOR")).setValue(QVariant::fromValue(somaValorIdeal()));
}

Decimal TF_CotacaoCompraDetalhe::somaValorIdeal() const
{
    // The footer is the sum of the column as it now stands, the current row's edit
    // included: each row's own total was read when the query opened and goes stale as
    // other rows change.
    Decimal soma;
    if (!Q_Material->isActive())
        return soma;
    const int c = Q_Material->fieldIndex(QStringLiteral("MENOR_VALOR"));
    if (c < 0)
        return soma;
    for (int r = 0; r < Q_Material->recordCount(); ++r)
        soma += r == Q_Material->row() ? dec(Q_Material->field(c).value()) : dec(Q_Material->valueAt(r, c));
    return soma;
}

void TF_CotacaoCompraDetalhe::VerificaCotacaoEncerrada()
{
    if (ExisteVencedor()) {
        ui::information(tr("Não é possível alterar os dados, a cotação está encerrada!"), this);
        throw db::SilentAbort();
    }
}

compras::GravacaoCotacao TF_CotacaoCompraDetalhe::gravacao() const
{
    return compras::GravacaoCotacao(Q_Material->database(), m_idCotacao);
}

std::vector<compras::LinhaOferta> TF_CotacaoCompraDetalhe::linhasAlteradas(const std::vector<int> &posicoes) const
{
    std::vector<compras::LinhaOferta> linhas;
    for (int n : posicoes) {
        PainelFornecedor *p = painel(n);
        if (!p || !p->temParticipacao())
            continue;
        const auto valores = [&](bool novos) {
            const auto v = [&](const char *c) {
                const db::Field f = Q_Material->field(campo(c, n));
                return novos ? f.value() : f.oldValue();
            };
            return compras::ValoresLinha{v("QUANTIDADE"), v("QUANTIDADE_COMPRA"), v("VALOR_UNITARIO"),
                                         v("VALOR_IMPOSTO"), v("PERCENTUAL_ICMS"), v("TIPO_IMPOSTO"),
                                         v("VALOR_TOTAL"), v("PRAZO_ENTREGA"), v("MARCA"),
                                         v("VALOR_ACRESCIMO"), v("VALOR_DESCONTO"), v("VALOR_ICMS_ST")};
        };
        linhas.push_back({p->participacao().field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger(),
                          valores(true), valores(false)});
    }
    return linhas;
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
    if (posicoesAlteradas().empty()) {
        Q_Material->cancel();
        return;
    }

    // Everything that may ask the person runs first, with no transaction open.
    validaTiposEUnidades();
    ValidaMaterialBRC();
    const std::vector<compras::JustificativaQuantidade> justificativas = ValidaQuantidadeItem();
    ValidaValorItem();
    RecalculaTotalItem();
    VerificaCotacaoEncerrada();
    const std::vector<int> posicoes = posicoesAlteradas();

    try {
        gravacao().gravaItem(Q_Material->field(QStringLiteral("CODIGO_MATERIAL")).asInteger(),
                             Q_Material->field(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value(),
                             linhasAlteradas(posicoes), justificativas, [&] {
                                 // A participation being edited is stored with the row, so that
                                 // its total is computed from what the person sees.
                                 for (int n : posicoes)
                                     if (PainelFornecedor *p = painel(n); p && p->participacao().state() == db::State::Edit)
                                         gravaParticipacao(n);
                             });
    } catch (const compras::CotacaoEncerrada &) {
        // Winners determined by another buyer meanwhile; the store was rolled back.
        ui::information(tr("Não é possível alterar os dados, a cotação está encerrada!"), this);
        throw db::SilentAbort();
    }
    Q_Material->post();
    Q_Material->commitUpdates();
    for (int n : posicoes) {
        PainelFornecedor *p = painel(n);
        if (p && p->participacao().state() == db::State::Browse) {
            p->participacao().commitUpdates();
            p->participacao().reopen();
        }
    }
    AtualizaGradesFornecedores();
}

void TF_CotacaoCompraDetalhe::ValorTotalFornecedor(int n)
{
    if (PainelFornecedor *p = painel(n))
        p->ValorTotalFornecedor();
}
