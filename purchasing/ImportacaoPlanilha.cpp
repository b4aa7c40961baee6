/*
 * Turns a filled sheet into line writes in two steps that share m_previa and m_banco, so carrega
 * must run before grava on the same object. carrega parses the sheet, has leOferta read the offer
 * and keeps the comparison in m_previa; the same read leaves the raw column values in m_banco.
 * grava then joins the two by material: new values from the preview, the unit and the expected old
 * values from m_banco, and a recalculated total. The static methods turn refusal codes and column
 * numbers into translated texts and touch no state.
 */
#include "ImportacaoPlanilha.h"

#include "LayoutPlanilhaProposta.h"
#include "Query.h"
#include "RegrasCotacao.h"
#include "Value.h"

#include <QCoreApplication>

namespace compras {

namespace {


QString F(const char *s) { return QString::fromLatin1(s); }

// When the conversion gives no value, a default Decimal is used, so callers can compare and
// calculate without testing each field.
db::Decimal decimal(const QVariant &v) { return db::toDecimal(v).value_or(db::Decimal()); }

QVariant valor(const db::Decimal &d) { return QVariant::fromValue(d); }

} // namespace

ImportacaoPlanilha::ImportacaoPlanilha(db::Database &base, qlonglong idCotacao, qlonglong participacao,
                                       QByteArray segredo)
    : m_base(base), m_idCotacao(idCotacao), m_participacao(participacao), m_segredo(std::move(segredo))
{
}

// Fills two forms of each line from one row: converted numbers in the returned Oferta for the
// comparison, and the column values as read in m_banco for the write's check. It replaces m_banco,
// which is why it cannot be const.
planilha::Oferta ImportacaoPlanilha::leOferta()
{
    db::Query q(m_base);
    // Both ids are filtered, so a participation of another quotation gives no rows. Materials come
    // by inner join: an offer without lines also gives no rows, and encerrada and dataBase then
    // keep their initial values. Names come by left join, so a material without one still appears.
    q.setSqlText(F("SELECT cm.codigo_material, n.nome,\n"
                   "       cm.quantidade, cm.quantidade_compra, cm.valor_unitario, cm.tipo_imposto, cm.valor_imposto,\n"
                   "       cm.percentual_icms, cm.valor_icms_st, cm.valor_desconto, cm.valor_acrescimo, cm.valor_total,\n"
                   "       cm.prazo_entrega, cm.marca, cm.codigo_unidade_medida,\n"
                   "       CASE WHEN cm.id_contrato_fornecedor_item IS NULL THEN 0 ELSE 1 END AS contrato,\n"
                   "       cf.encerrada, CAST(p.data_abertura AS date) AS data_abertura\n"
                   "  FROM orben_mat.cotacao_compra_fornecedor cf\n"
                   "  JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra\n"
                   "  JOIN orben_mat.processo_compra p\n"
                   "    ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo\n"
                   "  JOIN orben_mat.cotacao_compra_material cm\n"
                   "    ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor\n"
                   "  LEFT JOIN LATERAL orben_mat.nomes_material(cf.codigo_fornecedor) n\n"
                   "    ON n.codigo_material = cm.codigo_material\n"
                   " WHERE cf.id_cotacao_compra_fornecedor = CAST(:id AS bigint)\n"
                   "   AND cf.id_cotacao_compra = CAST(:cotacao AS bigint)"));
    q.param(F("id")).setAsInteger(m_participacao);
    q.param(F("cotacao")).setAsInteger(m_idCotacao);
    q.open();
    planilha::Oferta o;
    o.referencia = {m_idCotacao, m_participacao};
    // A second carrega starts afresh; otherwise materials of the earlier read would stay beside
    // the new ones.
    m_banco.clear();
    for (; !q.eof(); q.next()) {
        const auto v = [&q](const char *campo) { return q.field(QLatin1String(campo)).value(); };
        // These two belong to the participation and its process, so every row repeats them and
        // assigning them again changes nothing.
        o.encerrada = q.field(F("ENCERRADA")).asInteger() != 0;
        o.dataBase = v("DATA_ABERTURA").toDate();
        planilha::LinhaAtual l;
        l.material = q.field(F("CODIGO_MATERIAL")).asInteger();
        l.nome = q.field(F("NOME")).asString();
        l.contrato = q.field(F("CONTRATO")).asInteger() != 0;
        planilha::ValoresOferta &a = l.valores;
        a.quantidadeCompra = decimal(v("QUANTIDADE_COMPRA"));
        a.valorUnitario = decimal(v("VALOR_UNITARIO"));
        a.percentualIcms = decimal(v("PERCENTUAL_ICMS"));
        a.valorImposto = decimal(v("VALOR_IMPOSTO"));
        a.valorIcmsSt = decimal(v("VALOR_ICMS_ST"));
        // The column holds "P" for a percentage; any other content counts as an amount.
        a.impostoPercentual = q.field(F("TIPO_IMPOSTO")).asString() == QLatin1String("P");
        a.marca = q.field(F("MARCA")).asString();
        a.prazo = int(q.field(F("PRAZO_ENTREGA")).asInteger());
        o.linhas.push_back(l);

        // The line as compared, in the item query's forms, for the write's check.
        LinhaBanco b;
        b.unidade = v("CODIGO_UNIDADE_MEDIDA");
        ValoresLinha &x = b.lido;
        x.quantidade = v("QUANTIDADE");
        x.quantidadeCompra = v("QUANTIDADE_COMPRA");
        x.valorUnitario = v("VALOR_UNITARIO");
        x.valorImposto = v("VALOR_IMPOSTO");
        x.percentualIcms = v("PERCENTUAL_ICMS");
        // ValoresLinha carries the tax type in the item query's form, so a stored "P" becomes "%"
        // here and the rest becomes "$". The raw code would not match what the write compares.
        x.tipoImposto = a.impostoPercentual ? F("%") : F("$");
        x.valorTotal = v("VALOR_TOTAL");
        x.prazoEntrega = v("PRAZO_ENTREGA");
        x.marca = v("MARCA");
        x.valorAcrescimo = v("VALOR_ACRESCIMO");
        x.valorDesconto = v("VALOR_DESCONTO");
        x.valorIcmsSt = v("VALOR_ICMS_ST");
        m_banco[l.material] = b;
    }
    return o;
}

void ImportacaoPlanilha::carrega(const QString &arquivo)
{
    // The file is parsed before the offer is read: if readXlsx throws, m_previa and m_banco still
    // hold what they held before.
    const planilha::LeituraPlanilha lida = planilha::lePlanilha(xlsx::readXlsx(arquivo), m_segredo);
    m_previa = planilha::comparaPlanilha(lida, leOferta(), m_segredo);
}

// Builds complete lines in memory first and hands them over in one call, so no transaction is open
// while they are being prepared. It changes no member; after a successful write m_banco still
// holds the old values, and another import needs carrega again.
int ImportacaoPlanilha::grava(bool pularRecusadas) const
{
    const auto aGravar = m_previa.aGravar(pularRecusadas);
    std::vector<LinhaMaterial> linhas;
    linhas.reserve(aGravar.size());
    for (const planilha::LinhaPrevia &p : aGravar) {
        // at() throws std::out_of_range for a material that leOferta did not read, rather than
        // inventing an empty line to compare with.
        const LinhaBanco &b = m_banco.at(p.material);
        LinhaMaterial l;
        l.material = p.material;
        l.unidade = b.unidade;
        l.linha.participacao = m_participacao;
        l.linha.lido = b.lido;
        ValoresLinha &n = l.linha.novo;
        // Starting from the values read keeps what the sheet does not supply: quantidade, the
        // surcharge and the discount. The assignments below replace the other fields.
        n = b.lido;
        const planilha::ValoresOferta &v = p.novo;
        n.quantidadeCompra = valor(v.quantidadeCompra);
        n.valorUnitario = valor(v.valorUnitario);
        n.percentualIcms = valor(v.percentualIcms);
        n.valorImposto = valor(v.valorImposto);
        n.valorIcmsSt = valor(v.valorIcmsSt);
        n.tipoImposto = v.impostoPercentual ? F("%") : F("$");
        // An empty brand is stored as null, the form ValoresLinha uses for empty values.
        n.marca = v.marca.isEmpty() ? QVariant() : QVariant(v.marca);
        n.prazoEntrega = v.prazo;
        // The total is calculated again from the new values instead of being taken from the sheet.
        // Its quantity is the offered one (quantidadeCompra), not quantidade.
        regras::Linha t;
        t.quantidade = v.quantidadeCompra;
        t.valorUnitario = v.valorUnitario;
        t.impostoPercentual = v.impostoPercentual;
        t.percentualIcms = v.percentualIcms;
        t.valorImposto = v.valorImposto;
        t.valorIcmsSt = v.valorIcmsSt;
        // The discount and surcharge come from the stored line, so an import that changes only the
        // price still counts them in the total.
        t.valorDesconto = decimal(b.lido.valorDesconto);
        t.valorAcrescimo = decimal(b.lido.valorAcrescimo);
        n.valorTotal = valor(regras::totalLinha(t));
        linhas.push_back(std::move(l));
    }
    // With nothing to write, no transaction or lock is taken.
    if (linhas.empty())
        return 0;
    // The translated text is the origin noted in the log of changed values. Exceptions pass
    // through to the caller, so the count below is returned only after the write has succeeded.
    GravacaoCotacao(m_base, m_idCotacao).gravaLinhasMateriais(linhas, QCoreApplication::translate("ImportacaoPlanilha", "Planilha do fornecedor"));
    return int(linhas.size());
}

// Columns without a title here, such as ColSeq or ColProduto, give an empty text.
QString ImportacaoPlanilha::tituloColuna(int coluna)
{
    switch (coluna) {
    case planilha::ColValorUnitario: return QCoreApplication::translate("ImportacaoPlanilha", "Valor Unitário");
    case planilha::ColQuantidadeOfertada: return QCoreApplication::translate("ImportacaoPlanilha", "Qtde Ofertada");
    case planilha::ColIcms: return QCoreApplication::translate("ImportacaoPlanilha", "ICMS %");
    case planilha::ColIpi: return QCoreApplication::translate("ImportacaoPlanilha", "IPI %");
    case planilha::ColIcmsSt: return QCoreApplication::translate("ImportacaoPlanilha", "ICMS ST");
    case planilha::ColMarca: return QCoreApplication::translate("ImportacaoPlanilha", "Marca");
    case planilha::ColPrazo: return QCoreApplication::translate("ImportacaoPlanilha", "Prazo Entrega");
    case planilha::ColCodigo: return QCoreApplication::translate("ImportacaoPlanilha", "Código");
    default: return {};
    }
}

// The column matters only to the messages with a %1; the others ignore it. The limits quoted (3650
// days, 100 characters) are plain words in the texts, so changing a limit in the comparison means
// changing its message and translations too.
QString ImportacaoPlanilha::textoRecusa(planilha::Recusa r, int coluna)
{
    using planilha::Recusa;
    const QString c = tituloColuna(coluna);
    // There is no default case, so a compiler can warn when a new refusal has no text; the return
    // after the switch covers values outside the enumeration.
    switch (r) {
    case Recusa::Nenhuma: return {};
    case Recusa::TextoEmNumero: return QCoreApplication::translate("ImportacaoPlanilha", "Texto em uma célula de número (%1).").arg(c);
    case Recusa::Negativo: return QCoreApplication::translate("ImportacaoPlanilha", "Número negativo (%1).").arg(c);
    case Recusa::PrazoInvalido: return QCoreApplication::translate("ImportacaoPlanilha", "Prazo de entrega inválido: informe de 0 a 3650 dias.");
    case Recusa::TextoLongo: return QCoreApplication::translate("ImportacaoPlanilha", "Texto com mais de 100 caracteres (%1).").arg(c);
    case Recusa::CodigoDesconhecido: return QCoreApplication::translate("ImportacaoPlanilha", "Código de material que não está nesta proposta.");
    case Recusa::OutraParticipacao: return QCoreApplication::translate("ImportacaoPlanilha", "Linha da planilha de outro fornecedor.");
    case Recusa::Repetida: return QCoreApplication::translate("ImportacaoPlanilha", "Material repetido na planilha.");
    case Recusa::PrecoContrato: return QCoreApplication::translate("ImportacaoPlanilha", "O valor do item vem de um contrato e não pode ser alterado.");
    }
    return {};
}

// These refusals concern the sheet as a whole, unlike textoRecusa, which explains a single line.
// An empty text means that the sheet was not refused.
QString ImportacaoPlanilha::textoRecusaPlanilha(planilha::RecusaPlanilha r)
{
    using planilha::RecusaPlanilha;
    switch (r) {
    case RecusaPlanilha::Nenhuma: return {};
    case RecusaPlanilha::SemReferencia:
        return QCoreApplication::translate("ImportacaoPlanilha", "A planilha não é um convite desta instalação ou foi alterada fora das células de preenchimento.");
    case RecusaPlanilha::OutraCotacao: return QCoreApplication::translate("ImportacaoPlanilha", "A planilha é de outra cotação.");
    case RecusaPlanilha::OutroFornecedor: return QCoreApplication::translate("ImportacaoPlanilha", "A planilha é de outro fornecedor desta cotação.");
    case RecusaPlanilha::OfertaEncerrada: return QCoreApplication::translate("ImportacaoPlanilha", "A proposta deste fornecedor está encerrada.");
    case RecusaPlanilha::SemLinhas: return QCoreApplication::translate("ImportacaoPlanilha", "A planilha não tem nenhuma linha preenchida desta proposta.");
    }
    return {};
}

} // namespace compras
