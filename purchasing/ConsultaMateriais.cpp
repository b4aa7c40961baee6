// The item statement is a pivot of the offer lines into one group of columns per supplier
// position, and its cost must grow with items x positions and nothing more:
//
// - the items are worked out narrow (requested quantities, quotation unit, last purchase)
//   and numbered in screen order (name, code) once;
// - each position's lines are joined to the numbered items on the material (a hash join
//   of one position's lines, a few thousand rows), packed into one array in screen order
//   with an empty element where the position has no line;
// - the rows are produced by unnesting the items' and the positions' arrays side by side
//   in FROM, so they come out in screen order without sorting the wide rows (a sort of
//   rows of hundreds of columns spills to disk on a large quotation), and each offer is
//   taken apart into its columns once instead of being walked again for every field;
// - each item's lowest offer is worked out once, from the same arrays, and both summed
//   into the total (the same on every row) and kept in screen order for the rows.
//
// Every rule (converted total, lowest value, percentage, quotation unit, quantity
// conversion) is the database's function; the statement only arranges them.
#include "ConsultaMateriais.h"

namespace compras {

namespace {

// The per-position columns: the fields of orben_mat.t_oferta_posicao, in its order, with
// the percentage against the lowest offer after the converted total. Texts stay empty
// (null) and numbers read 0 for a position without a line.
struct Coluna {
    const char *nome;
    bool texto;
};

const Coluna kColunas[] = {
    {"UNIDADE_COMPRA", true},      {"QUANTIDADE", false},      {"QUANTIDADE_COMPRA", false},
    {"VALOR_UNITARIO", false},     {"TIPO_IMPOSTO", true},     {"VALOR_IMPOSTO", false},
    {"PERCENTUAL_ICMS", false},    {"VALOR_ACRESCIMO", false}, {"VALOR_DESCONTO", false},
    {"VALOR_ICMS_ST", false},      {"VALOR_TOTAL", false},     {"VALOR_TOTAL_CONVERTIDO", false},
    {"PERCENTUAL_MENOR_VALOR", false}, {"ENCERRADA", true},    {"PRAZO_ENTREGA", false},
    {"MARCA", true},               {"VENCEDOR", false},
};

QString minusculo(const char *nome) { return QString::fromLatin1(nome).toLower(); }

} // namespace

QString colunaPosicao(const QString &coluna, int posicao)
{
    return coluna + QLatin1Char('_') + QString::number(posicao);
}

const QStringList &colunasPosicao()
{
    static const QStringList colunas = [] {
        QStringList l;
        for (const Coluna &c : kColunas)
            l << QString::fromLatin1(c.nome);
        return l;
    }();
    return colunas;
}

namespace {

// One position's offers in screen order: the composite of the position's line for each
// numbered item, or an empty element where the position has no line.
QString ofertasDaPosicao(int p)
{
    const QString posicao = QStringLiteral("(SELECT x.%2 FROM posicao x WHERE x.ordem = %1)").arg(p);
    return QStringLiteral(
               "(SELECT array_agg(CASE WHEN l.codigo_material IS NOT NULL THEN ROW(\n"
               "          l.codigo_unidade_medida, l.quantidade, l.quantidade_compra, l.valor_unitario,\n"
               "          CASE WHEN l.tipo_imposto = 'P' THEN '%' ELSE '$' END, l.valor_imposto,\n"
               "          l.percentual_icms, l.valor_acrescimo, l.valor_desconto, l.valor_icms_st,\n"
               "          l.valor_total,\n"
               "          pkg_cotacao_compra.converte_valor(l.valor_total, %2, CAST(:converter AS text)),\n"
               "          %3, l.prazo_entrega, l.marca, l.vencedor)::orben_mat.t_oferta_posicao END\n"
               "        ORDER BY o.k)\n"
               "   FROM ordem o\n"
               "   LEFT JOIN (SELECT * FROM orben_mat.cotacao_compra_material cm\n"
               "               WHERE cm.id_cotacao_compra_fornecedor = %1) l\n"
               "     ON l.codigo_material = o.codigo_material) AS ofertas_%4")
        .arg(posicao.arg(QStringLiteral("id")), posicao.arg(QStringLiteral("indice")),
             posicao.arg(QStringLiteral("encerrada")), QString::number(p));
}

// "pkg_cotacao_compra.menor_valor(VARIADIC ARRAY[(t.p1).valor_total_convertido, ...])".
QString menorValor(const QString &alias, int n)
{
    QStringList v;
    for (int p = 1; p <= n; ++p)
        v << QStringLiteral("(%1.p%2).valor_total_convertido").arg(alias).arg(p);
    return QStringLiteral("pkg_cotacao_compra.menor_valor(VARIADIC ARRAY[%1])").arg(v.join(QStringLiteral(", ")));
}

// The narrow columns of an item, in the order the statement yields them.
const char *const kColunasItem[] = {
    "codigo_material", "nome_material", "quantidade_solicitacao", "qtde_convertida_solicitacao",
    "marca_solicitacao", "codigo_unidade_medida", "id_tipo_material_brc", "desc_tipo_material_brc",
    "fornecedor_ultima_compra", "valor_ultima_compra", "data_ultima_compra",
};

} // namespace

QStringList montaSqlMateriais(int posicoes)
{
    const int n = posicoes < 0 ? 0 : posicoes;
    const QString ultimaPosicao = QString::number(n);
    QStringList s;
    s << QStringLiteral("WITH cotacao AS (")
      << QStringLiteral("  SELECT c.id_cotacao_compra FROM orben_mat.cotacao_compra c")
      << QStringLiteral("   WHERE c.ano_processo = CAST(:ano_processo AS integer)")
      << QStringLiteral("     AND c.numero_processo = CAST(:numero_processo AS integer)")
      << QStringLiteral("),")
      // Requested lines of the process.
      << QStringLiteral("pedido AS (")
      << QStringLiteral("  SELECT s.codigo_material, s.quantidade, s.codigo_unidade_medida, s.marca")
      << QStringLiteral("    FROM orben_mat.solicitacao_compra s")
      << QStringLiteral("   WHERE s.ano_processo = CAST(:ano_processo AS integer)")
      << QStringLiteral("     AND s.numero_processo = CAST(:numero_processo AS integer)")
      << QStringLiteral("),");
    if (n > 0) {
        // Positions 1..N with what their lines share: the participation, its closed flag
        // and the factor that converts its totals (one currency across the quotation,
        // :converter 'N', leaves them as typed).
        s << QStringLiteral("posicao AS MATERIALIZED (")
          << QStringLiteral("  SELECT cf.ordem, cf.id_cotacao_compra_fornecedor AS id, cf.encerrada::text AS encerrada,")
          << QStringLiteral("         pkg_cotacao_compra.indice_conversao(cf.codigo_moeda, CAST(:data_base AS timestamp),")
          << QStringLiteral("                                             CAST(:converter AS text)) AS indice")
          << QStringLiteral("    FROM cotacao c")
          << QStringLiteral("    JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra")
          << QStringLiteral("   WHERE cf.ordem BETWEEN 1 AND %1").arg(ultimaPosicao)
          << QStringLiteral("),");
    }
    // The quotation unit of each requested material: the unit of its first line (by
    // position) that has one, or for a material new to the quotation the one the
    // database chooses.
    s << QStringLiteral("unidade AS (")
      << QStringLiteral("  SELECT p.codigo_material,")
      << QStringLiteral("         COALESCE(");
    if (n > 0) {
        s << QStringLiteral("           (SELECT cm.codigo_unidade_medida")
          << QStringLiteral("              FROM orben_mat.cotacao_compra_fornecedor x")
          << QStringLiteral("              JOIN orben_mat.cotacao_compra_material cm")
          << QStringLiteral("                ON cm.id_cotacao_compra_fornecedor = x.id_cotacao_compra_fornecedor")
          << QStringLiteral("               AND cm.codigo_material = p.codigo_material")
          << QStringLiteral("             WHERE x.id_cotacao_compra = (SELECT id_cotacao_compra FROM cotacao)")
          << QStringLiteral("               AND x.ordem BETWEEN 1 AND %1").arg(ultimaPosicao)
          << QStringLiteral("               AND cm.codigo_unidade_medida IS NOT NULL")
          << QStringLiteral("             ORDER BY x.ordem LIMIT 1),");
    }
    s << QStringLiteral("           pkg_cotacao_compra_material.retorna_unidade_cotacao(")
      << QStringLiteral("             (SELECT id_cotacao_compra FROM cotacao), p.codigo_material,")
      << QStringLiteral("             max(p.codigo_unidade_medida))) AS unidade")
      << QStringLiteral("    FROM pedido p")
      << QStringLiteral("   GROUP BY p.codigo_material")
      << QStringLiteral("),")
      << QStringLiteral("item AS (")
      << QStringLiteral("  SELECT p.codigo_material, u.unidade,")
      << QStringLiteral("         sum(p.quantidade) AS quantidade_solicitacao,")
      << QStringLiteral("         sum(pkg_cotacao_compra_material.converte_quantidade(")
      << QStringLiteral("               p.codigo_material, p.quantidade, p.codigo_unidade_medida, u.unidade))")
      << QStringLiteral("           AS qtde_convertida_solicitacao,")
      << QStringLiteral("         max(p.marca) AS marca_solicitacao")
      << QStringLiteral("    FROM pedido p JOIN unidade u ON u.codigo_material = p.codigo_material")
      << QStringLiteral("   GROUP BY p.codigo_material, u.unidade")
      << QStringLiteral("),")
      // The material's last receipt: latest entry date, then the latest receipt of that
      // date. It is shown only when its supplier takes part in this quotation.
      << QStringLiteral("ultima AS (")
      << QStringLiteral("  SELECT DISTINCT ON (i.codigo_material) i.codigo_material, n.codigo_fornecedor,")
      << QStringLiteral("         n.data_entrada,")
      << QStringLiteral("         i.valor_total / CASE WHEN i.quantidade = 0 THEN 1 ELSE i.quantidade END")
      << QStringLiteral("           AS valor_unitario")
      << QStringLiteral("    FROM orben_mat.item_entrada i")
      << QStringLiteral("    JOIN orben_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada")
      << QStringLiteral("   WHERE i.codigo_material IN (SELECT codigo_material FROM item)")
      << QStringLiteral("   ORDER BY i.codigo_material, n.data_entrada DESC, n.sequencial_nota_entrada DESC,")
      << QStringLiteral("            i.sequencial_item_entrada DESC")
      << QStringLiteral("),")
      // The items, narrow, numbered in screen order (k).
      << QStringLiteral("ordem AS MATERIALIZED (")
      << QStringLiteral("  SELECT row_number() OVER (ORDER BY substr(m.nome, 1, 250), i.codigo_material) AS k,")
      << QStringLiteral("         i.codigo_material, substr(m.nome, 1, 250) AS nome_material,")
      << QStringLiteral("         i.quantidade_solicitacao, i.qtde_convertida_solicitacao, i.marca_solicitacao,")
      << QStringLiteral("         i.unidade AS codigo_unidade_medida,")
      << QStringLiteral("         m.id_tipo_material_brc, b.descricao AS desc_tipo_material_brc,")
      << QStringLiteral("         f.razao_social AS fornecedor_ultima_compra,")
      << QStringLiteral("         CASE WHEN f.codigo_fornecedor IS NOT NULL THEN u.valor_unitario END")
      << QStringLiteral("           AS valor_ultima_compra,")
      << QStringLiteral("         CASE WHEN f.codigo_fornecedor IS NOT NULL THEN u.data_entrada END")
      << QStringLiteral("           AS data_ultima_compra")
      << QStringLiteral("    FROM item i")
      << QStringLiteral("    JOIN orben_mat.material m ON m.codigo_material = i.codigo_material")
      << QStringLiteral("    LEFT JOIN orben_mat.brc_tipo_material b")
      << QStringLiteral("      ON b.id_tipo_material_brc = m.id_tipo_material_brc")
      << QStringLiteral("    LEFT JOIN ultima u ON u.codigo_material = i.codigo_material")
      << QStringLiteral("    LEFT JOIN orben_mat.fornecedor f")
      << QStringLiteral("      ON f.codigo_fornecedor = u.codigo_fornecedor")
      << QStringLiteral("     AND EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor cf")
      << QStringLiteral("                  WHERE cf.id_cotacao_compra = (SELECT id_cotacao_compra FROM cotacao)")
      << QStringLiteral("                    AND cf.codigo_fornecedor = u.codigo_fornecedor)")
      << QStringLiteral(")");

    const QString rastreados = QStringLiteral(
        "       (SELECT count(*) FROM item t JOIN orben_mat.material tm\n"
        "          ON tm.codigo_material = t.codigo_material\n"
        "         WHERE tm.id_tipo_material_brc IS NOT NULL) AS itens_brc_rastreado");
    if (n == 0) {
        // Nobody takes part: the narrow rows alone.
        QStringList colunas;
        for (const char *c : kColunasItem)
            colunas << QStringLiteral("o.") + QLatin1String(c);
        s << QStringLiteral("SELECT %1,").arg(colunas.join(QStringLiteral(", ")))
          << QStringLiteral("       0 AS vencedor, 0 AS menor_valor, 0 AS total_menor_valor,")
          << rastreados
          << QStringLiteral("  FROM ordem o")
          << QStringLiteral(" ORDER BY o.k");
        return s;
    }

    // The arrays: one per narrow column and one per position, all in screen order, each
    // computed once (OFFSET 0 keeps the one-row subquery from being copied into its two
    // readers), and the total of the lowest offers summed from them.
    //
    // The rows are the arrays unnested side by side in FROM (ROWS FROM): an array of
    // offers unnests there into the offer's own columns, each offer taken apart once,
    // where reading its fields one by one would walk it again for every field.
    QStringList nomes;
    for (const char *c : kColunasItem)
        nomes << QLatin1String(c);
    nomes << QStringLiteral("menor_valor");
    for (int p = 1; p <= n; ++p)
        for (const Coluna &c : kColunas) {
            const QString campo = minusculo(c.nome);
            if (campo != QLatin1String("percentual_menor_valor"))
                nomes << colunaPosicao(campo, p);
        }
    QStringList vencedor;
    for (int p = 1; p <= n; ++p)
        vencedor << QStringLiteral("WHEN y.%1 = 1 THEN %2").arg(colunaPosicao(QStringLiteral("vencedor"), p)).arg(p);
    s << QStringLiteral("SELECT y.codigo_material, y.nome_material, y.quantidade_solicitacao,")
      << QStringLiteral("       y.qtde_convertida_solicitacao, y.marca_solicitacao, y.codigo_unidade_medida,")
      << QStringLiteral("       y.id_tipo_material_brc, y.desc_tipo_material_brc, y.fornecedor_ultima_compra,")
      << QStringLiteral("       y.valor_ultima_compra, y.data_ultima_compra,")
      << QStringLiteral("       CASE %1 ELSE 0 END AS vencedor,").arg(vencedor.join(QLatin1Char(' ')))
      << QStringLiteral("       y.menor_valor, a.total_menor_valor,")
      << rastreados;
    for (int p = 1; p <= n; ++p) {
        for (const Coluna &c : kColunas) {
            const QString campo = minusculo(c.nome);
            const QString nome = colunaPosicao(campo, p);
            if (campo == QLatin1String("percentual_menor_valor")) {
                s << QStringLiteral("     , pkg_cotacao_compra.percentual_menor_valor(y.%1, y.menor_valor) AS %2")
                         .arg(colunaPosicao(QStringLiteral("valor_total_convertido"), p), nome);
            } else {
                s << (c.texto ? QStringLiteral("     , y.%1 AS %1").arg(nome)
                              : QStringLiteral("     , COALESCE(y.%1, 0) AS %1").arg(nome));
            }
        }
    }
    s << QStringLiteral("  FROM (SELECT r.*, t.total_menor_valor, t.menores")
      << QStringLiteral("          FROM (SELECT");
    QStringList arrays;
    for (const char *c : kColunasItem)
        arrays << QStringLiteral("                  (SELECT array_agg(o.%1 ORDER BY o.k) FROM ordem o) AS item_%1")
                      .arg(QLatin1String(c));
    for (int p = 1; p <= n; ++p)
        arrays << QStringLiteral("                  ") + ofertasDaPosicao(p);
    s << arrays.join(QStringLiteral(",\n"))
      << QStringLiteral("                OFFSET 0) r");
    QStringList unnestTotal, unnestLinha;
    for (const char *c : kColunasItem)
        unnestLinha << QStringLiteral("unnest(a.item_%1)").arg(QLatin1String(c));
    unnestLinha << QStringLiteral("unnest(a.menores)");
    unnestTotal << QStringLiteral("generate_subscripts(r.ofertas_1, 1) AS i");
    for (int p = 1; p <= n; ++p) {
        unnestTotal << QStringLiteral("unnest(r.ofertas_%1) AS p%1").arg(p);
        unnestLinha << QStringLiteral("unnest(a.ofertas_%1)").arg(p);
    }
    // Each item's lowest offer, worked out once: summed into the total and kept, in
    // screen order, for the rows.
    s << QStringLiteral("         CROSS JOIN LATERAL (")
      << QStringLiteral("           SELECT COALESCE(sum(m.menor), 0) AS total_menor_valor,")
      << QStringLiteral("                  array_agg(m.menor ORDER BY m.i) AS menores")
      << QStringLiteral("             FROM (SELECT t.i, %1 AS menor").arg(menorValor(QStringLiteral("t"), n))
      << QStringLiteral("                     FROM (SELECT %1) t) m) t").arg(unnestTotal.join(QStringLiteral(", ")))
      << QStringLiteral("        OFFSET 0) a")
      // One row per item, in the arrays' order.
      << QStringLiteral("  CROSS JOIN LATERAL ROWS FROM (%1)").arg(unnestLinha.join(QStringLiteral(", ")))
      << QStringLiteral("       AS y(%1)").arg(nomes.join(QStringLiteral(", ")));
    return s;
}

} // namespace compras
