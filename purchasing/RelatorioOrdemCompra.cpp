// The purchase order's data and layout.
#include "RelatorioOrdemCompra.h"

#include "Consultas.h"
#include "Engine.h"
#include "MascaraEdicao.h"
#include "Output.h"
#include "ServicosImpressao.h"
#include "Sessao.h"
#include "TF_Preview.h"

#include <QCoreApplication>

namespace {

// Prints approved purchase orders by running one main query and handing its rows to a report
// layout built once, in the constructor. The main query gives a row per approved order line with
// the order's head, totals and approval repeated on it; detail queries for requests, instalments
// and conditions take their parameters from fields of that row. A run starts with abre, which sets
// the filters and opens the main query, and then goes to preview, to a rendered document or to a
// PDF. Callbacks on the bands adjust texts, masks and visibility as they print, some using
// switches that the report's own callback reads at the start of the run.
QString tr(const char *texto) { return QCoreApplication::translate("RelatorioOrdemCompra", texto); }

// Sets up a query without opening it. The query is created as a child of `dono`, so Qt deletes it
// with that object and nothing in this class has to. The object name matches the member that holds
// the query.
db::Query *consulta(QObject *dono, const char *nome, const QStringList &sql)
{
    auto *q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setDatabaseName(AliasBancoPrincipal);
    q->setSql(sql);
    return q;
}

// The order totals follow the rule the orders are written by (each line's taxes rounded
// to cents before they are added), so the printed total is the order's total and the sum
// of its instalments.
QStringList sqlRelatorio()
{
    // A row needs an order line with aprovado = 1, since that join is an inner one: an approved
    // order without such lines gives no row. For 3 units at 10.33 with 18% ICMS and 5% IPI, the
    // taxes are 5.58 (of 5.5782) and 1.55 (of 1.5495), and both go into the line's valor. The
    // order total takes IPI from the order's own column but sums ICMS and ST over the lines. The
    // approver is the workflow's names, else the latest approval's, else an empty text, which the
    // last footer tests. A :numero of 0 lifts the single-order filter.
    return {
        QStringLiteral("SELECT o.ano_ordem_compra || '/' || o.numero_ordem_compra AS ordem_compra,"),
        QStringLiteral("       o.ano_ordem_compra, o.numero_ordem_compra, o.ano_processo, o.numero_processo,"),
        QStringLiteral("       o.codigo_fornecedor, o.ano_processo || '/' || o.numero_processo AS processo,"),
        QStringLiteral("       o.data_emissao, o.observacao,"),
        QStringLiteral("       CASE o.tipo_frete WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' WHEN 'R' THEN 'A Retirar' END AS tipo_frete,"),
        QStringLiteral("       ind.descricao AS descricao_moeda, ind.cifra AS cifra_moeda,"),
        QStringLiteral("       substr(COALESCE(orben_mat.f_condicao_pagamento(o.ano_ordem_compra, o.numero_ordem_compra),"),
        QStringLiteral("                       cpp.descricao), 1, 400) AS condicao_pagamento,"),
        QStringLiteral("       COALESCE(o.prazo_entrega, 0) || ' Dia(s) (' || to_char(date_trunc('day', CASE"),
        QStringLiteral("         WHEN pm.metodo_calc_prazo_entrega_oc = 'A' AND o.aprovado = 'S'"),
        QStringLiteral("           THEN COALESCE(o.data_aprovado, o.data_emissao)"),
        QStringLiteral("         WHEN pm.metodo_calc_prazo_entrega_oc = 'V' THEN orben.sysdate()"),
        QStringLiteral("         ELSE o.data_emissao END) + make_interval(days => COALESCE(o.prazo_entrega, 0)),"),
        QStringLiteral("         'DD/MM/YYYY') || ')' AS previsao,"),
        QStringLiteral("       f.codigo_fornecedor || ' - ' || f.razao_social AS fornecedor,"),
        QStringLiteral("       btrim(COALESCE(f.endereco, '') || ', ' || COALESCE(f.numero, '') || ' - ' || COALESCE(f.bairro, '')) AS for_endereco,"),
        QStringLiteral("       translate(f.cgc, './-', '') AS for_cgc, translate(f.inscricao_estadual, './-', '') AS for_inscricao_estadual,"),
        QStringLiteral("       f.cidade AS for_cidade, f.cep AS for_cep, f.fone AS for_fone, f.fax AS for_fax,"),
        QStringLiteral("       f.e_mail AS e_mail_fornecedor, f.nome_vendedor,"),
        QStringLiteral("       e.razao_social AS empresa,"),
        QStringLiteral("       btrim(COALESCE(e.endereco, '') || ', ' || COALESCE(e.numero, '') || ' - ' || COALESCE(e.bairro, '')) AS emp_endereco,"),
        QStringLiteral("       COALESCE(e.cep, '') || '   ' || COALESCE(e.cidade, '') || ' - ' || COALESCE(e.uf, '') AS emp_municipio,"),
        QStringLiteral("       COALESCE(e.fone, '') || ' / ' || COALESCE(e.fax, '') AS emp_fone_fax,"),
        QStringLiteral("       translate(e.cgc, './-', '') AS emp_cnpj, translate(e.inscricao_estadual, './-', '') AS emp_ie,"),
        QStringLiteral("       le.descricao_local,"),
        QStringLiteral("       btrim(COALESCE(le.endereco, '') || ', ' || COALESCE(le.numero, '')) AS endereco_entrega,"),
        QStringLiteral("       le.bairro AS bairro_entrega, le.cep AS cep_entrega, ci.descricao AS cidade_entrega, ci.uf AS uf_entrega,"),
        QStringLiteral("       i.codigo_material,"),
        QStringLiteral("       orben_mat.nome_material(i.codigo_material, f.codigo_fornecedor) AS material,"),
        QStringLiteral("       i.marca, i.quantidade, i.codigo_unidade_medida AS unidade_medida, i.valor_unitario,"),
        QStringLiteral("       i.percentual_icms, i.percentual_ipi, i.valor_icms_st,"),
        QStringLiteral("       i.valor_total + round(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2)"),
        QStringLiteral("         + round(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2) + i.valor_icms_st AS valor,"),
        QStringLiteral("       t.total_item, t.total_icms, o.ipi AS total_ipi, t.total_st, o.frete,"),
        QStringLiteral("       o.valor_descontos AS valor_desconto, o.valor_acrescimos AS valor_acrescimo,"),
        QStringLiteral("       t.total_item + o.ipi + t.total_st + o.frete - o.valor_descontos + o.valor_acrescimos"),
        QStringLiteral("         + t.total_icms AS valor_total_ordem,"),
        QStringLiteral("       COALESCE(wf.nomes, ap.nome, '') AS usuario_aprovacao, cr.fantasia,"),
        QStringLiteral("       pm.imprime_prazo_pgto_oc"),
        QStringLiteral("  FROM orben_mat.ordem_compra o"),
        QStringLiteral("  JOIN orben_mat.item_compra i"),
        QStringLiteral("    ON i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra"),
        QStringLiteral("   AND i.aprovado = 1"),
        QStringLiteral("  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor"),
        QStringLiteral("  JOIN orben_fis.empresa e ON e.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("  LEFT JOIN orben_fin.indice ind ON ind.codigo_indice = o.codigo_indice"),
        QStringLiteral("  LEFT JOIN orben_mat.cotacao_compra_fornecedor cf"),
        QStringLiteral("    ON cf.id_cotacao_compra_fornecedor = o.id_cotacao_compra_fornecedor"),
        QStringLiteral("  LEFT JOIN orben_mat.condicao_pagamento_compra cpp"),
        QStringLiteral("    ON cpp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra"),
        QStringLiteral("  LEFT JOIN orben_mat.parametro_materiais pm ON pm.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("  LEFT JOIN orben_mat.local_entrega le ON le.sequencial_local_entrega = o.sequencial_local_entrega"),
        QStringLiteral("  LEFT JOIN orben_fin.cidade ci ON ci.id_cidade = le.codigo_cidade"),
        QStringLiteral("  CROSS JOIN LATERAL ("),
        QStringLiteral("    SELECT COALESCE(sum(x.valor_total), 0) AS total_item,"),
        QStringLiteral("           COALESCE(sum(round(x.quantidade * x.valor_unitario * x.percentual_icms / 100, 2)), 0) AS total_icms,"),
        QStringLiteral("           COALESCE(sum(round(x.valor_icms_st, 2)), 0) AS total_st"),
        QStringLiteral("      FROM orben_mat.item_compra x"),
        QStringLiteral("     WHERE x.ano_ordem_compra = o.ano_ordem_compra AND x.numero_ordem_compra = o.numero_ordem_compra"),
        QStringLiteral("       AND x.aprovado = 1) t"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("    SELECT string_agg(COALESCE(fu.nome, h.usuario) || ' (' || h.usuario || ') - '"),
        QStringLiteral("                      || to_char(h.data, 'DD/MM/YYYY HH24:MI'), ', ' ORDER BY h.data) AS nomes"),
        QStringLiteral("      FROM orben_ger.historico_workflow h"),
        QStringLiteral("      LEFT JOIN orben_rh.funcionario fu ON upper(btrim(fu.username)) = upper(btrim(h.usuario))"),
        QStringLiteral("     WHERE h.id_tabela_base = 2 AND h.resposta = 'A' AND h.chave = o.sequencial_ordem_compra) wf ON true"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("    SELECT fu.nome FROM orben_mat.aprovacao_ordem_compra a"),
        QStringLiteral("      JOIN orben_rh.funcionario fu ON upper(btrim(fu.username)) = upper(btrim(a.usuario))"),
        QStringLiteral("     WHERE a.ano_ordem_compra = o.ano_ordem_compra AND a.numero_ordem_compra = o.numero_ordem_compra"),
        QStringLiteral("     ORDER BY a.data DESC, a.id_aprovacao_ordem_compra DESC LIMIT 1) ap ON true"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("    SELECT en.nome AS fantasia FROM orben_rh.funcionario fu"),
        QStringLiteral("      JOIN orben_ven.entidade en ON en.id_entidade = fu.id_entidade"),
        QStringLiteral("     WHERE upper(btrim(fu.username)) = upper(btrim(o.usuario_criacao)) LIMIT 1) cr ON true"),
        QStringLiteral(" WHERE o.ano_ordem_compra = CAST(:ano AS integer)"),
        QStringLiteral("   AND o.numero_ordem_compra IN (SELECT c.numero FROM orben.clausula_in c WHERE c.chave = CAST(:chave AS integer))"),
        QStringLiteral("   AND (CAST(:numero AS integer) = 0 OR o.numero_ordem_compra = CAST(:numero AS integer))"),
        QStringLiteral("   AND o.aprovado = 'S'"),
        QStringLiteral(" ORDER BY o.ano_ordem_compra, o.numero_ordem_compra, i.codigo_material"),
    };
}

// Left edges and widths of the line columns, in millimetres (190 mm of text). Each is
// wide enough for its head in the heads' type, with a gap to the next, so that no head
// runs into its neighbour or is cut.
struct Coluna {
    // Millimetres from the left edge of the text, and width.
    double x, w;
};
// The column heads and the detail line both take their positions from here, so a change moves them
// together. The last column ends at 172 + 18 = 190, where the rules above and below the heads end
// as well; widening one column means shifting those to its right within that limit.
constexpr Coluna kSeq{0, 7}, kQtde{7, 13}, kUnd{22, 8}, kInterno{31, 19}, kMarca{51, 17}, kProduto{69, 46},
    kUnitario{116, 22}, kIcms{139.5, 9}, kIpi{150, 8}, kSt{159.5, 11}, kTotal{172, 18};

// The state registration is shown through this mask; the company numbers through the
// installation's own (mascara_cnpj).
const QString kMascaraIE = QStringLiteral("000.000.000.000;0;");

// Two decimals with grouped thousands; the part after the semicolon is for negative amounts and
// puts a minus in front. Used for money and percentages alike, but not for unit prices, which need
// more decimals.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");

} // namespace

// The order of the steps matters: the queries come first, then the data wrappers built on them,
// and the layout last. The queries belong to `dono` while the wrappers belong to this object, so
// `dono` has to live as long as the report is used.
RelatorioOrdemCompra::RelatorioOrdemCompra(QObject *dono)
{
    // One run may cover several orders; the rows come sorted by year, number and material, which
    // keeps each order's lines together. The groups of the layout depend on that, as they break
    // when ORDEM_COMPRA changes.
    Q_Relatorio = consulta(dono, "Q_Relatorio", sqlRelatorio());
    // Requests are found through the order's purchase process and the line's material, not through
    // the order number, so a process split into two orders with the same material shows the same
    // requests under both. The authoriser comes back empty when it is the requester, compared
    // without case or outer spaces, and the layout then drops that row. When several accounts
    // match the stock account, the request's own company wins, because true sorts first in the
    // descending order.
    Q_Solicitacao = consulta(dono, "Q_Solicitacao", {
        QStringLiteral("SELECT s.ano_solicitacao || ' / ' || s.numero_solicitacao AS solicitacao, s.quantidade,"),
        QStringLiteral("       CASE WHEN s.codigo_objeto_custo IS NULL THEN ''"),
        QStringLiteral("            ELSE s.codigo_objeto_custo || ' - ' || COALESCE(oc.descricao, '') END AS objeto,"),
        // Under the unified chart a stock request is charged to its group's stock account,
        // which is what the supplier's order names; otherwise the request's commitment.
        QStringLiteral("       CASE WHEN cfg.plano_contas_unificado = 1 AND s.tipo = 1"),
        QStringLiteral("            THEN COALESCE(ce.conta || ' - ' || COALESCE(cc.descricao, ''), '')"),
        QStringLiteral("            WHEN COALESCE(s.codigo_empenho, 0) = 0 THEN ''"),
        QStringLiteral("            ELSE s.codigo_empenho || ' - ' || COALESCE(em.descricao, '') END AS empenho,"),
        QStringLiteral("       s.observacao, COALESCE(fu.nome, s.codigo_usuario) AS nome_solicitante,"),
        QStringLiteral("       CASE WHEN upper(btrim(COALESCE(s.autorizante, ''))) <> upper(btrim(COALESCE(s.codigo_usuario, '')))"),
        QStringLiteral("            THEN s.autorizante ELSE '' END AS aprov_eletronicamente_por"),
        QStringLiteral("  FROM orben_mat.ordem_compra o"),
        QStringLiteral("  JOIN orben_mat.solicitacao_compra s"),
        QStringLiteral("    ON s.ano_processo = o.ano_processo AND s.numero_processo = o.numero_processo"),
        QStringLiteral("  LEFT JOIN orben_ger.objeto_custo oc ON oc.codigo_objeto_custo = s.codigo_objeto_custo"),
        QStringLiteral("  LEFT JOIN orben_ger.empenho em ON em.codigo_empenho = s.codigo_empenho"),
        QStringLiteral("  LEFT JOIN orben_rh.funcionario fu ON fu.codigo_funcionario = s.codigo_funcionario"),
        QStringLiteral("  LEFT JOIN orben.config_orben cfg ON true"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT pkg_solicitacao_compra.conta_estoque(s.codigo_material, s.codigo_empresa) AS conta"),
        QStringLiteral("             WHERE cfg.plano_contas_unificado = 1 AND s.tipo = 1) ce ON true"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT c.descricao FROM orben_fis.conta_contabil c"),
        QStringLiteral("              WHERE c.conta = ce.conta"),
        QStringLiteral("                AND pkg_solicitacao_compra.conta_da_empresa(c.codigo_empresa, s.codigo_empresa)"),
        QStringLiteral("              ORDER BY (c.codigo_empresa = s.codigo_empresa) DESC LIMIT 1) cc ON true"),
        QStringLiteral(" WHERE o.ano_ordem_compra = CAST(:ano_ordem_compra AS integer)"),
        QStringLiteral("   AND o.numero_ordem_compra = CAST(:numero_ordem_compra AS integer)"),
        QStringLiteral("   AND s.codigo_material = CAST(:codigo_material AS integer)"),
        QStringLiteral(" ORDER BY s.ano_solicitacao, s.numero_solicitacao")});
    // Instalments are stored by process and supplier, so those are the keys here and not the order
    // number. Both the days and the due date are selected, as the choice between them is made only
    // when the band prints.
    Q_PagamentoCompra = consulta(dono, "Q_PagamentoCompra", {
        QStringLiteral("SELECT fp.dias, p.data_vencimento, p.valor_parcela"),
        QStringLiteral("  FROM orben_mat.pagamento_compra p"),
        QStringLiteral("  JOIN orben_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = p.codigo_forma_pagamento"),
        QStringLiteral(" WHERE p.ano_processo = CAST(:ano_processo AS integer)"),
        QStringLiteral("   AND p.numero_processo = CAST(:numero_processo AS integer)"),
        QStringLiteral("   AND p.codigo_fornecedor = CAST(:codigo_fornecedor AS integer)"),
        QStringLiteral(" ORDER BY fp.dias, p.data_vencimento")});
    // The special conditions of the order's materials' families and groups, or, when there
    // are none, the company's general ones.
    Q_Condicao = consulta(dono, "Q_Condicao", {
        QStringLiteral("WITH o AS (SELECT * FROM orben_mat.ordem_compra"),
        QStringLiteral("            WHERE ano_ordem_compra = CAST(:ano_ordem_compra AS integer)"),
        QStringLiteral("              AND numero_ordem_compra = CAST(:numero_ordem_compra AS integer)),"),
        QStringLiteral("     especial AS (SELECT DISTINCT ae.codigo_alcada_especial AS codigo,"),
        QStringLiteral("                         substr(ae.codigo_alcada_especial || ' - ' || ae.descricao, 1, 255) AS condicao"),
        QStringLiteral("                    FROM o JOIN orben_mat.item_compra i"),
        QStringLiteral("                      ON i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra"),
        QStringLiteral("                    JOIN orben_mat.material m ON m.codigo_material = i.codigo_material"),
        QStringLiteral("                    JOIN orben_mat.alcada_especial ae ON ae.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("                     AND ae.codigo_familia = m.codigo_familia AND ae.codigo_grupo = m.codigo_grupo"),
        QStringLiteral("                     AND ae.imprime_condicoes = 1)"),
        QStringLiteral("SELECT condicao FROM (SELECT codigo, condicao FROM especial"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT DISTINCT a.codigo_alcada, substr(a.codigo_alcada || ' - ' || a.descricao, 1, 255)"),
        QStringLiteral("    FROM o JOIN orben_mat.alcada a ON a.codigo_empresa = o.codigo_empresa AND a.imprime = 1"),
        QStringLiteral("   WHERE NOT EXISTS (SELECT 1 FROM especial)) x"),
        QStringLiteral(" ORDER BY codigo, condicao")});

    // The main data has no bindings: abre sets its parameters directly. The other three take
    // theirs from the fields of this one.
    m_dados = std::make_unique<report::QueryData>(*Q_Relatorio);
    m_solicitacoes = std::make_unique<report::QueryData>(*Q_Solicitacao);
    // The first name is the query's parameter and the second the field of the main row that feeds
    // it. The material is part of the key, so each order line gets its own requests. Renaming a
    // column in the main query breaks these links without a compile error, since both sides are
    // plain text.
    m_solicitacoes->bind(QStringLiteral("ano_ordem_compra"), QStringLiteral("ANO_ORDEM_COMPRA"))
        .bind(QStringLiteral("numero_ordem_compra"), QStringLiteral("NUMERO_ORDEM_COMPRA"))
        .bind(QStringLiteral("codigo_material"), QStringLiteral("CODIGO_MATERIAL"));
    // Keyed by process and supplier, which the main query selects for this purpose; neither code
    // is printed from those columns.
    m_parcelas = std::make_unique<report::QueryData>(*Q_PagamentoCompra);
    m_parcelas->bind(QStringLiteral("ano_processo"), QStringLiteral("ANO_PROCESSO"))
        .bind(QStringLiteral("numero_processo"), QStringLiteral("NUMERO_PROCESSO"))
        .bind(QStringLiteral("codigo_fornecedor"), QStringLiteral("CODIGO_FORNECEDOR"));
    // Keyed by the order alone: the conditions are gathered over all the materials of the order
    // and print once, in its footer.
    m_condicoes = std::make_unique<report::QueryData>(*Q_Condicao);
    m_condicoes->bind(QStringLiteral("ano_ordem_compra"), QStringLiteral("ANO_ORDEM_COMPRA"))
        .bind(QStringLiteral("numero_ordem_compra"), QStringLiteral("NUMERO_ORDEM_COMPRA"));
    // Has to come last, because the layout dereferences the data wrappers while it is being built.
    monta();
}

// Releases the data wrappers held in the unique pointers. The queries are left to `dono`, their
// parent.
RelatorioOrdemCompra::~RelatorioOrdemCompra() = default;

// Selects what the next output will contain. The order numbers must already be in
// orben.clausula_in under `chave`, and `numero` narrows that list without adding to it. With 10,
// 11 and 12 listed, 0 prints the three, 11 prints one, and 20 prints nothing. Orders of another
// year, or not approved, are left out even when listed.
void RelatorioOrdemCompra::abre(int chave, int ano, int numero)
{
    // Closed first, so that a second call on the same object runs the query again with the new
    // values.
    Q_Relatorio->close();
    Q_Relatorio->param(QStringLiteral("chave")).setAsInteger(chave);
    Q_Relatorio->param(QStringLiteral("ano")).setAsInteger(ano);
    Q_Relatorio->param(QStringLiteral("numero")).setAsInteger(numero);
    Q_Relatorio->open();
    // Shows at most four decimals and drops those not needed, so a whole quantity prints without
    // any. It is set on the field because the QUANTIDADE element of the detail band carries no
    // format of its own. The quantity of the requests comes from another query and is not
    // affected.
    Q_Relatorio->fieldOptions(QStringLiteral("QUANTIDADE")).displayFormat = QStringLiteral(",0.####");
}

// Also true before the first abre, when the query is not active, so callers can ask at any time
// whether there is something to print.
bool RelatorioOrdemCompra::vazio() const { return !Q_Relatorio->isActive() || Q_Relatorio->isEmpty(); }

// Renders the rows selected by the last abre. Each call renders again, so two calls may differ in
// the printed time.
report::Document RelatorioOrdemCompra::gera()
{
    // Text measuring is passed in because the height of memo texts is known only once they are
    // measured in their font. The preview gets the same two services, so both outputs are laid out
    // from the same inputs.
    return report::render(ppReport1, {report::measureTextHeight, ServicosImpressao::agora()});
}

// Catches nothing: an exception from rendering or from writing the file reaches the caller.
void RelatorioOrdemCompra::exporta(const QString &caminho) { report::writePdf(gera(), caminho); }

// Hands over the report itself, not a rendered document, so the layout and its data must stay
// alive while the preview is open.
void RelatorioOrdemCompra::visualiza(QWidget *pai)
{
    // Lives on the stack and is gone when this method returns; Execute therefore has to be
    // finished with the window by then.
    TF_Preview preview(pai);
    preview.setWindowTitle(tr("Visualização"));
    preview.Execute(ppReport1, {report::measureTextHeight, ServicosImpressao::agora()});
}

// Builds the bands once; what varies from run to run is left to the callbacks. Some of these
// capture `this` or references to bands, so the object must stay at its address and the bands must
// not be rebuilt while the callbacks are set. Elements are looked up by name in them, and a name
// changed here has to be changed there too.
void RelatorioOrdemCompra::monta()
{
    // Two groups, both breaking on the order number, are nested on purpose. The outer one holds
    // the order's head and its grand total, the inner one the column heads and the partial totals.
    // That gives the sequence head, instalments, column heads, lines, totals, conditions, grand
    // total.
    report::Report &r = ppReport1;
    r.setData(m_dados.get());
    r.title = tr("Ordem de Compra");
    const QString ordem = QStringLiteral("ORDEM_COMPRA");

    // The order's head, on a page of its own.
    report::Group &g = r.addGroup(QStringLiteral("Ordem"), ordem);
    // Without this, a short order would be followed on the same sheet by the head of the next one.
    g.startNewPage = true;
    report::Band &h = g.addHeader(100);
    // Puts a bold label and its field side by side, the field starting where the label's width
    // ends. The first call below has its label from 32 to 52 mm and its field from 52 to 140,
    // where the order number's box begins. The field is returned so that a caller can add a name
    // or a format.
    const auto par = [](report::Band &b, double x, double y, double wRotulo, double w, const QString &rotulo,
                        const QString &campo) -> report::Element & {
        b.addLabel({x, y, wRotulo, 4}, rotulo).pointSize(7).bold();
        return b.addField({x + wRotulo, y, w, 4}, campo).pointSize(7);
    };
    h.addPicture({0, 0, 30, 18}).named(QStringLiteral("imgLogo"));
    par(h, 32, 0, 20, 88, tr("Faturar para:"), QStringLiteral("EMPRESA"));
    par(h, 32, 4, 20, 88, tr("Endereço:"), QStringLiteral("EMP_ENDERECO"));
    par(h, 32, 8, 20, 88, tr("Município:"), QStringLiteral("EMP_MUNICIPIO"));
    par(h, 32, 12, 20, 88, tr("Fone/Fax:"), QStringLiteral("EMP_FONE_FAX"));
    // The four registration numbers are named because the callback of this band replaces their
    // texts. This one ends at 52 + 34 = 86 mm, where the slash starts, with the state registration
    // following at 89.
    par(h, 32, 16, 20, 34, tr("CNPJ / I.E."), QStringLiteral("EMP_CNPJ")).named(QStringLiteral("edtEmpCnpj"));
    h.addLabel({86, 16, 3, 4}, QStringLiteral("/")).pointSize(7).bold();
    h.addField({89, 16, 40, 4}, QStringLiteral("EMP_IE")).pointSize(7).named(QStringLiteral("edtEmpIE"));
    h.addLabel({140, 0, 50, 5}, tr("Ordem de Compra Nº")).bold();
    h.addField({140, 5, 50, 8}, ordem).bold().pointSize(14);
    par(h, 140, 14, 14, 36, tr("Emissão:"), QStringLiteral("DATA_EMISSAO")).withFormat(QStringLiteral("dd/MM/yyyy"));

    // Encloses the supplier's rows, the last of which starts at 43 and ends at 47 mm, the same as
    // 22 + 25. Another row needs a taller frame, and everything from 49 down moved with it.
    h.addFrame({0, 22, 190, 25});
    par(h, 1, 23, 22, 165, tr("Fornecedor:"), QStringLiteral("FORNECEDOR"));
    par(h, 1, 27, 22, 100, tr("Endereço:"), QStringLiteral("FOR_ENDERECO"));
    par(h, 125, 27, 14, 50, tr("CNPJ:"), QStringLiteral("FOR_CGC")).named(QStringLiteral("edtForCgc"));
    par(h, 1, 31, 22, 100, tr("Cidade:"), QStringLiteral("FOR_CIDADE"));
    par(h, 125, 31, 14, 50, tr("I.E.:"), QStringLiteral("FOR_INSCRICAO_ESTADUAL")).named(QStringLiteral("edtForIE"));
    par(h, 1, 35, 22, 100, tr("Vendedor(a):"), QStringLiteral("NOME_VENDEDOR"));
    par(h, 125, 35, 14, 50, tr("Cep:"), QStringLiteral("FOR_CEP"));
    par(h, 1, 39, 22, 100, tr("E-Mail:"), QStringLiteral("E_MAIL_FORNECEDOR"));
    par(h, 125, 39, 14, 50, tr("Fone:"), QStringLiteral("FOR_FONE"));
    par(h, 125, 43, 14, 50, tr("Fax:"), QStringLiteral("FOR_FAX"));

    par(h, 0, 49, 28, 70, tr("Prazo de Entrega:"), QStringLiteral("PREVISAO"));
    par(h, 100, 49, 12, 30, tr("Frete:"), QStringLiteral("TIPO_FRETE"));
    par(h, 145, 49, 13, 32, tr("Moeda:"), QStringLiteral("DESCRICAO_MOEDA"));
    par(h, 0, 53, 38, 152, tr("Condições de Pagamento:"), QStringLiteral("CONDICAO_PAGAMENTO"));
    h.addLabel({0, 57, 28, 4}, tr("Observação:")).pointSize(7).bold();
    // A memo field, as remarks are free text that may not fit one line.
    h.addMemoField({28, 57, 162, 4}, QStringLiteral("OBSERVACAO")).pointSize(7);
    par(h, 0, 62, 32, 60, tr("Processo de Compra:"), QStringLiteral("PROCESSO"));
    par(h, 0, 66, 32, 60, tr("Local Entrega:"), QStringLiteral("DESCRICAO_LOCAL"));
    par(h, 95, 66, 30, 65, tr("Endereço Entrega:"), QStringLiteral("ENDERECO_ENTREGA"));
    par(h, 0, 70, 32, 60, tr("Bairro Entrega:"), QStringLiteral("BAIRRO_ENTREGA"));
    par(h, 95, 70, 30, 65, tr("Município Entrega:"), QStringLiteral("CIDADE_ENTREGA"));
    par(h, 0, 74, 32, 60, tr("Cep Entrega:"), QStringLiteral("CEP_ENTREGA"));
    par(h, 95, 74, 30, 65, tr("Estado Entrega:"), QStringLiteral("UF_ENTREGA"));

    // Numbers are stored bare; they print with their punctuation.
    h.beforePrint = [this](report::BandEvent &e) {
        // Filled at the start of the run by the report's own callback, so it is ready before the
        // first head prints. It is empty when the setting could not be read.
        const QString cnpj = m_mascaraCnpj;
        // Starts from the value in the row and not from the text already in the element, so the
        // mask is applied to the bare digits. With the state registration's mask, 123456789012
        // prints as 123.456.789.012.
        const auto mascara = [&e](const char *elemento, const char *campo, const QString &m) {
            e.element(QLatin1String(elemento)).text = AplicaMascaraEdicao(m, e.row.text(QLatin1String(campo)));
        };
        mascara("edtEmpCnpj", "EMP_CNPJ", cnpj);
        mascara("edtForCgc", "FOR_CGC", cnpj);
        mascara("edtEmpIE", "EMP_IE", kMascaraIE);
        mascara("edtForIE", "FOR_INSCRICAO_ESTADUAL", kMascaraIE);
    };

    // The instalments, below the terms: days or due dates as the company prints them.
    report::SubReport &parcelas = h.addSubReport(*m_parcelas);
    // Flush with the left edge of the text, unlike the requests' sub-report, which is indented.
    parcelas.left = 0;
    report::Band &tp = parcelas.addTitle(5);
    // This text is for the setting that prints days; the callback below changes it when due dates
    // are wanted. The field in the detail band has to change with it.
    tp.addLabel({0, 0.5, 30, 4}, tr("Dias Vencimento")).named(QStringLiteral("lblVencimento")).bold().pointSize(7);
    tp.addLabel({32, 0.5, 30, 4}, tr("Valor Parcela")).bold().pointSize(7).alignRight();
    report::Band &dp = parcelas.addDetail(4);
    dp.addField({0, 0, 30, 4}, QStringLiteral("DIAS")).named(QStringLiteral("edtVencimento")).pointSize(7);
    dp.addField({32, 0, 30, 4}, QStringLiteral("VALOR_PARCELA")).pointSize(7).alignRight().withFormat(kValor);
    // The setting is a column of the main query, so it is read from there and not from the
    // instalment's row. The first row decides for the whole run. With D due dates are printed; any
    // other value, a company without parameters, or no rows at all, gives days.
    const auto porData = [this] {
        return m_dados->rowCount() > 0
               && m_dados->value(0, QStringLiteral("IMPRIME_PRAZO_PGTO_OC")).toString() == QLatin1String("D");
    };
    // Only the due-date case needs work, since the label was created with the text for days.
    tp.beforePrint = [porData](report::BandEvent &e) {
        if (porData())
            e.element(QStringLiteral("lblVencimento")).text = tr("Data Vencimento");
    };
    // Here the row is the instalment's, which has both values: the element is bound to DIAS and
    // its text is replaced by the formatted due date. Both callbacks ask the same function, so the
    // head and the values cannot disagree.
    dp.beforePrint = [porData](report::BandEvent &e) {
        if (porData())
            e.element(QStringLiteral("edtVencimento")).text =
                e.row.value(QStringLiteral("DATA_VENCIMENTO")).toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    };

    // The column heads, after the terms and before the lines.
    report::Group &cab = r.addGroup(QStringLiteral("Itens"), ordem);
    // The inner group's header comes after the whole of the outer one's, instalments included.
    // Were the heads placed in the outer header, the instalments would come between them and the
    // lines.
    report::Band &hc = cab.addHeader(7);
    // Heads of numeric columns are aligned to the right like the values beneath them, so both
    // share the right edge of the column.
    const auto cabeca = [&hc](Coluna c, const QString &texto, bool direita) {
        report::Element &e = hc.addLabel({c.x, 1.5, c.w, 4}, texto).bold().pointSize(6.5);
        if (direita)
            e.alignRight();
    };
    hc.addLine({0, 1, 190, 0});
    cabeca(kSeq, tr("SEQ."), false);
    cabeca(kQtde, tr("QTDE"), true);
    cabeca(kUnd, tr("UND"), false);
    cabeca(kInterno, tr("COD. INTERNO"), false);
    cabeca(kMarca, tr("MARCA"), false);
    cabeca(kProduto, tr("PRODUTO"), false);
    cabeca(kUnitario, tr("VALOR UNITÁRIO"), true);
    cabeca(kIcms, tr("ICMS"), true);
    cabeca(kIpi, tr("IPI"), true);
    cabeca(kSt, tr("ST"), true);
    cabeca(kTotal, tr("TOTAL"), true);
    hc.addLine({0, 6.5, 190, 0});

    report::Band &d = r.addDetail(5);
    // The count is tied to the outer group, so the sequence starts again at 1 with each order
    // instead of running through the whole print.
    d.addRunning({kSeq.x, 0.5, kSeq.w, 4}, report::RunningFunc::Count, {}, QStringLiteral("Ordem")).pointSize(7);
    d.addField({kQtde.x, 0.5, kQtde.w, 4}, QStringLiteral("QUANTIDADE")).pointSize(7).alignRight();
    // Set in by 1 mm and narrowed by as much, which keeps the unit clear of the quantity, aligned
    // right in the column before it, and leaves the column's right edge where it was.
    d.addField({kUnd.x + 1, 0.5, kUnd.w - 1, 4}, QStringLiteral("UNIDADE_MEDIDA")).pointSize(7);
    d.addField({kInterno.x, 0.5, kInterno.w, 4}, QStringLiteral("CODIGO_MATERIAL")).pointSize(7);
    d.addField({kMarca.x, 0.5, kMarca.w, 4}, QStringLiteral("MARCA")).pointSize(7);
    // A memo, because a material's name is often wider than the 46 mm of the column.
    d.addMemoField({kProduto.x, 0.5, kProduto.w, 4}, QStringLiteral("MATERIAL")).pointSize(7);
    // Five decimals, against two elsewhere: unit prices may be fractions of a cent, and rounding
    // them on paper would keep the supplier from arriving at the line's total.
    d.addField({kUnitario.x, 0.5, kUnitario.w, 4}, QStringLiteral("VALOR_UNITARIO"))
        .pointSize(7).alignRight().withFormat(QStringLiteral("#,0.00000;-#,0.00000"));
    d.addField({kIcms.x, 0.5, kIcms.w, 4}, QStringLiteral("PERCENTUAL_ICMS")).pointSize(7).alignRight().withFormat(kValor);
    d.addField({kIpi.x, 0.5, kIpi.w, 4}, QStringLiteral("PERCENTUAL_IPI")).pointSize(7).alignRight().withFormat(kValor);
    d.addField({kSt.x, 0.5, kSt.w, 4}, QStringLiteral("VALOR_ICMS_ST")).pointSize(7).alignRight().withFormat(kValor);
    d.addField({kTotal.x, 0.5, kTotal.w, 4}, QStringLiteral("VALOR")).pointSize(7).alignRight().withFormat(kValor);

    // The requests behind the line (not printed in Paraguay, whose orders do not carry them).
    report::SubReport &sol = d.addSubReport(*m_solicitacoes);
    // Lines the requests up with the internal code, at 31 mm. The widest row ends at 90 + 18 + 50
    // = 158 mm inside the sub-report, or 189 on the page, so there is 1 mm to spare before the
    // right edge.
    sol.left = kInterno.x;
    // The full height, for a request with both an authoriser and a remark. The callback below
    // lowers it when either is absent.
    report::Band &ds = sol.addDetail(13);
    // Names the label after its field with an L added, so edtAprovador comes with edtAprovadorL
    // and a callback can reach both. Rows that are never changed later pass no name, and then
    // their label gets none either.
    const auto linhaSol = [&ds](double x, double y, double wr, double w, const QString &rotulo, const QString &campo,
                                const QString &nome = {}) {
        ds.addLabel({x, y, wr, 3.5}, rotulo).pointSize(6).bold().named(nome.isEmpty() ? QString() : nome + u'L');
        ds.addField({x + wr, y, w, 3.5}, campo).pointSize(6).named(nome);
    };
    linhaSol(0, 0, 18, 30, tr("Solicitação:"), QStringLiteral("SOLICITACAO"));
    linhaSol(50, 0, 16, 20, tr("Quantidade:"), QStringLiteral("QUANTIDADE"));
    linhaSol(90, 0, 18, 50, tr("Solicitante:"), QStringLiteral("NOME_SOLICITANTE"));
    linhaSol(0, 3.5, 18, 70, tr("Obj. Custo:"), QStringLiteral("OBJETO"));
    // Named so that the report's callback can change the label, edtEmpenhoL, to suit the chart of
    // accounts in use.
    linhaSol(90, 3.5, 18, 50, tr("Empenho:"), QStringLiteral("EMPENHO"), QStringLiteral("edtEmpenho"));
    linhaSol(0, 7, 42, 100, tr("Aprovado Eletronicamente por:"), QStringLiteral("APROV_ELETRONICAMENTE_POR"),
             QStringLiteral("edtAprovador"));
    ds.addLabel({0, 9.5, 18, 3.5}, tr("Observação:")).pointSize(6).bold().named(QStringLiteral("lblObservacao"));
    ds.addMemoField({18, 9.5, 130, 3.5}, QStringLiteral("OBSERVACAO")).pointSize(6).named(QStringLiteral("meObservacao"));
    // Closes up the space of what a request does not have. With both an authoriser and a remark
    // the band stays at 13 mm, with one of them it takes 10.5, and with neither 7.5, just past the
    // second row, which ends at 7.
    ds.beforePrint = [](report::BandEvent &e) {
        // Trimmed, so a value made only of spaces counts as absent. The query also returns an
        // empty text when requester and authoriser are the same person.
        const bool aprovador = !e.row.text(QStringLiteral("APROV_ELETRONICAMENTE_POR")).trimmed().isEmpty();
        const bool observacao = !e.row.text(QStringLiteral("OBSERVACAO")).trimmed().isEmpty();
        e.element(QStringLiteral("edtAprovador")).visible = aprovador;
        e.element(QStringLiteral("edtAprovadorL")).visible = aprovador;
        e.element(QStringLiteral("lblObservacao")).visible = observacao;
        e.element(QStringLiteral("meObservacao")).visible = observacao;
        if (!aprovador && !observacao)
            e.height = 7.5;
        else if (!observacao)
            e.height = 10.5;
        else if (!aprovador) {
            // With no authoriser the remark moves up into that free row, from 9.5 to 7 mm. Label
            // and text have to move together.
            e.element(QStringLiteral("lblObservacao")).rect.moveTop(7);
            e.element(QStringLiteral("meObservacao")).rect.moveTop(7);
            e.height = 10.5;
        }
    };

    // Totals and the conditions of supply.
    report::Band &ft = cab.addFooter(24);
    ft.addLine({0, 0.5, 190, 0});
    // Label and amount of one total, both aligned right, with the amounts ending at 190 mm under
    // the lines' own totals. The values are fields the query has already summed; the report adds
    // nothing up.
    const auto total = [&ft](double y, const QString &rotulo, const QString &campo, const QString &nome = {}) {
        ft.addLabel({130, y, 30, 4}, rotulo).pointSize(7).bold().alignRight().named(nome);
        ft.addField({160, y, 30, 4}, campo).pointSize(7).alignRight().withFormat(kValor);
    };
    // The amounts are the same on all rows of an order, so it does not matter which of its rows
    // the footer reads.
    total(1, tr("Sub Total:"), QStringLiteral("TOTAL_ITEM"));
    total(4, tr("Frete:"), QStringLiteral("FRETE"));
    total(7, tr("ICMS:"), QStringLiteral("TOTAL_ICMS"));
    total(10, tr("IPI:"), QStringLiteral("TOTAL_IPI"));
    total(13, tr("ST:"), QStringLiteral("TOTAL_ST"));
    total(16, tr("Descontos:"), QStringLiteral("VALOR_DESCONTO"));
    total(19, tr("Acréscimos:"), QStringLiteral("VALOR_ACRESCIMO"));
    ft.addLabel({0, 19, 90, 4}, tr("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO")).pointSize(7).bold();
    // In the inner group's footer so that the conditions, however many, print before the grand
    // total and the approval in the outer footer.
    report::SubReport &cond = ft.addSubReport(*m_condicoes);
    report::Band &dc = cond.addDetail(4);
    dc.addMemoField({0, 0, 190, 4}, QStringLiteral("CONDICAO")).pointSize(6.5);

    // The grand total and the approval, after the conditions.
    report::Band &fa = g.addFooter(30);
    // The text is provisional: the callback below replaces it according to the currency.
    fa.addLabel({130, 1, 30, 5}, tr("Total:")).bold().alignRight().named(QStringLiteral("lblTotal"));
    // Items, freight, IPI, ST, ICMS and surcharges, less discounts. With items of 100, freight 10,
    // IPI 5, ST 2, ICMS 18, surcharges 1 and discounts 3 it prints 133.00.
    fa.addField({160, 1, 30, 5}, QStringLiteral("VALOR_TOTAL_ORDEM")).bold().alignRight().withFormat(kValor);
    fa.addLabel({0, 9, 70, 4}, tr("Ordem de Compra Aprovada Eletronicamente por: ")).pointSize(7).bold()
        .named(QStringLiteral("lblAprovada"));
    fa.addMemoField({70, 9, 120, 4}, QStringLiteral("USUARIO_APROVACAO")).pointSize(7).named(QStringLiteral("edtAprovada"));
    // Occupies the same place as the date blanks of the manual block. That is possible because the
    // callback shows just one of the two sets.
    fa.addLabel({0, 14, 25, 4}, tr("Comprador(a):")).pointSize(7).bold().named(QStringLiteral("lblComprador"));
    fa.addField({25, 14, 100, 4}, QStringLiteral("FANTASIA")).pointSize(7).named(QStringLiteral("edtComprador"));
    // The manual block, for orders approved without the electronic workflow.
    fa.addLabel({0, 14, 50, 4}, QStringLiteral("       /       /           ")).pointSize(7).named(QStringLiteral("lblData"));
    // The three signature rules have their captions 1 mm below, at the same left edges and widths,
    // so each rule and its caption move as a pair.
    fa.addLine({0, 22, 50, 0}).named(QStringLiteral("linData"));
    fa.addLine({70, 22, 50, 0}).named(QStringLiteral("linGerente"));
    fa.addLine({140, 22, 50, 0}).named(QStringLiteral("linAprovacao"));
    fa.addLabel({0, 23, 50, 4}, tr("Data")).pointSize(7).alignCenter().named(QStringLiteral("lblDataT"));
    fa.addLabel({70, 23, 50, 4}, tr("Gerente")).pointSize(7).alignCenter().named(QStringLiteral("lblGerente"));
    fa.addLabel({140, 23, 50, 4}, tr("Aprovação")).pointSize(7).alignCenter().named(QStringLiteral("lblAprovacao"));
    // Makes the two choices that depend on the order: how the total is labelled and which approval
    // block is shown. Both are set on every printing, since one run may mix currencies and kinds
    // of approval.
    fa.beforePrint = [](report::BandEvent &e) {
        // The currency is recognised by its exact description in capitals. An order without a
        // currency, or with any other one, keeps the plain label.
        const QString moeda = e.row.text(QStringLiteral("DESCRICAO_MOEDA")).trimmed();
        e.element(QStringLiteral("lblTotal")).text = moeda == QLatin1String("DOLAR")     ? tr("Total USD:")
                                                     : moeda == QLatin1String("GUARANI") ? tr("Total GS:")
                                                                                         : tr("Total:");
        // Empty when the query found neither a workflow answer nor an approval record with a known
        // employee. The order then prints with blanks to be signed by hand.
        const bool eletronica = !e.row.text(QStringLiteral("USUARIO_APROVACAO")).trimmed().isEmpty();
        // The two lists together cover the elements that depend on the kind of approval. An
        // element added to either block has to be named and listed, or it would print in both
        // cases, over the other block.
        for (const char *n : {"lblAprovada", "edtAprovada", "lblComprador", "edtComprador"})
            e.element(QLatin1String(n)).visible = eletronica;
        for (const char *n : {"lblData", "linData", "linGerente", "linAprovacao", "lblDataT", "lblGerente", "lblAprovacao"})
            e.element(QLatin1String(n)).visible = !eletronica;
    };

    // Belongs to the report and not to a group, so it closes each page, including those an order
    // runs over to.
    report::Band &rodape = r.addPageFooter(8);
    rodape.addLine({0, 0, 190, 0});
    rodape.addLabel({0, 1.5, 70, 4}, tr("ORBEN - Sistemas Corporativos")).pointSize(7);
    rodape.addLabel({80, 1.5, 15, 4}, tr("Emissão:")).pointSize(7);
    // The moment of printing, which is not the order's issue date shown in the head under the same
    // label.
    rodape.addSystem({95, 1.5, 40, 4}, report::SystemData::DateTime, QStringLiteral("dd/MM/yyyy h:mm")).pointSize(7);
    rodape.addSystem({150, 1.5, 40, 4}, report::SystemData::PageNumber, tr("Página %1")).pointSize(7).alignRight();

    // The logo is the company's; one that cannot be read leaves the place empty. The
    // installation's switches are read once per run.
    r.beforePrint = [this, &h, &ds](report::Report &) {
        // Starts as a null image, which is what remains if loading throws.
        QImage logo;
        try {
            logo = LogotipoEmpresa();
        } catch (...) {
        }
        // Assigned in either case, so a failed load also removes the logo left by an earlier run
        // of the same object.
        h.element(QStringLiteral("imgLogo")).image = logo;
        // The defaults hold when the settings cannot be read: separate charts, requests printed
        // and no mask for the company numbers.
        bool unificado = false, paraguai = false;
        // Cleared before reading, or a failure would leave the mask of the previous run in use.
        m_mascaraCnpj.clear();
        try {
            // An exception ends the reading at that point: switches already read keep their values
            // and the later ones keep their defaults. If the second read throws, the chart's
            // setting still counts but the mask stays empty.
            unificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1;
            paraguai = ValorConfiguracao(QStringLiteral("codigo_pais_empresa")).toInt() == 5860;
            m_mascaraCnpj = ValorConfiguracao(QStringLiteral("mascara_cnpj")).toString();
        } catch (...) {
        }
        // Written for both cases, as the label keeps its text between runs. The query makes its
        // own choice of what to put in the field, from the same setting and the request's type.
        ds.element(QStringLiteral("edtEmpenhoL")).text = unificado ? tr("Conta Contábil:") : tr("Empenho:");
        // Set in both directions on each run, so the requests come back if the setting has changed
        // since the last one.
        ds.setPrint(!paraguai);
    };
}
