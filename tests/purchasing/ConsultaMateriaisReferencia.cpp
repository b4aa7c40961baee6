// The item statement as it was before it became the arrays-in-screen-order pivot
// (purchasing/ConsultaMateriais.cpp), kept only as the reference the equivalence test
// compares the current statement with: offer lines gathered per material into one array
// of offers indexed by position, spread into the "_<n>" columns, sorted at the end.
#include "ConsultaMateriaisReferencia.h"

namespace referencia {

namespace {

// The per-position columns: the fields of orben_mat.t_oferta_posicao, in its order, with
// the percentage against the lowest offer after the converted total. Texts stay empty
// (null) and numbers read 0 for a position without a line.
struct Coluna {
    // minusculo() lowers this name, and the result serves twice: as the field read from the
    // offer's composite value and as the stem of the output alias. Apart from
    // PERCENTUAL_MENOR_VALOR, which is computed, a name that is not a field of the composite makes
    // the whole statement fail on the server.
    const char *nome;
    // Decides what a position without a line shows: null passes through for a text, COALESCE turns
    // it into 0 for a number. ENCERRADA counts as a text because the row is built with
    // encerrada::text, so a missing line can be told from an open one, which reads "0".
    bool texto;
};

// The order here is the order of the columns in the SELECT list. EXCEPT ALL pairs columns by place
// and the cell comparison also looks at the names, so an entry moved or renamed here breaks the
// comparison with the current statement. Of the 17 entries, 16 come from the composite, so three
// positions add 51 columns.
const Coluna kColunas[] = {
    {"UNIDADE_COMPRA", true},      {"QUANTIDADE", false},      {"QUANTIDADE_COMPRA", false},
    {"VALOR_UNITARIO", false},     {"TIPO_IMPOSTO", true},     {"VALOR_IMPOSTO", false},
    {"PERCENTUAL_ICMS", false},    {"VALOR_ACRESCIMO", false}, {"VALOR_DESCONTO", false},
    {"VALOR_ICMS_ST", false},      {"VALOR_TOTAL", false},     {"VALOR_TOTAL_CONVERTIDO", false},
    {"PERCENTUAL_MENOR_VALOR", false}, {"ENCERRADA", true},    {"PRAZO_ENTREGA", false},
    {"MARCA", true},               {"VENCEDOR", false},
};

QString minusculo(const char *nome) { return QString::fromLatin1(nome).toLower(); }

// For example "marca" and 3 give "marca_3".
QString colunaPosicao(const QString &coluna, int posicao)
{
    return coluna + QLatin1Char('_') + QString::number(posicao);
}

} // namespace

// Returns the statement one text line per entry, as a chain of WITH queries in which each one
// reads those before it: cotacao, pedido, then linha and oferta when there are positions, then
// unidade, item and ultima. Year and number are always parameters; :converter and :data_base
// appear only when there is at least one position, so a caller must set those two only then.
QStringList sqlMateriaisAnterior(int posicoes)
{
    // A negative count behaves as 0, the form without offer columns.
    const int n = posicoes < 0 ? 0 : posicoes;
    QStringList s;
    // Later parts read cotacao as a single value, (SELECT id_cotacao_compra FROM cotacao), so the
    // server raises an error if a process ever has two quotations. With none, the requested items
    // are still listed, because they come from pedido.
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

    // Without positions linha and oferta are left out altogether, so each later use of the alias o
    // has to sit behind the same test on n. One that does not would name a table the statement
    // lacks.
    if (n > 0) {
        // Offer lines of positions 1..N, with the converted total. One currency across
        // the quotation (:converter 'N') leaves totals as typed.
        s << QStringLiteral("linha AS (")
          << QStringLiteral("  SELECT cm.codigo_material, cf.ordem, cm.codigo_unidade_medida,")
          << QStringLiteral("         cm.vencedor, v.convertido,")
          << QStringLiteral("         ROW(cm.codigo_unidade_medida, cm.quantidade, cm.quantidade_compra,")
          << QStringLiteral("             cm.valor_unitario,")
          << QStringLiteral("             CASE WHEN cm.tipo_imposto = 'P' THEN '%' ELSE '$' END,")
          << QStringLiteral("             cm.valor_imposto, cm.percentual_icms, cm.valor_acrescimo,")
          << QStringLiteral("             cm.valor_desconto, cm.valor_icms_st, cm.valor_total, v.convertido,")
          << QStringLiteral("             cf.encerrada::text, cm.prazo_entrega, cm.marca, cm.vencedor")
          << QStringLiteral("         )::orben_mat.t_oferta_posicao AS oferta")
          << QStringLiteral("    FROM cotacao c")
          << QStringLiteral("    JOIN orben_mat.cotacao_compra_fornecedor cf")
          << QStringLiteral("      ON cf.id_cotacao_compra = c.id_cotacao_compra")
          << QStringLiteral("    JOIN orben_mat.cotacao_compra_material cm")
          << QStringLiteral("      ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor")
          << QStringLiteral("   CROSS JOIN LATERAL (")
          << QStringLiteral("     SELECT pkg_cotacao_compra.valor_convertido(cm.valor_total, cf.codigo_moeda,")
          << QStringLiteral("              CAST(:data_base AS timestamp), CAST(:converter AS text)) AS convertido) v")
          << QStringLiteral("   WHERE cf.ordem BETWEEN 1 AND %1").arg(n)
          << QStringLiteral("),")
          // One row per material with its offers in an array indexed by position: every
          // material is paired with every position so that a missing line leaves a null
          // in its place instead of shifting the others.
          << QStringLiteral("oferta AS (")
          << QStringLiteral("  SELECT g.codigo_material,")
          << QStringLiteral("         (array_agg(l.codigo_unidade_medida ORDER BY g.ordem)")
          << QStringLiteral("            FILTER (WHERE l.codigo_unidade_medida IS NOT NULL))[1] AS unidade_cotacao,")
          << QStringLiteral("         min(g.ordem) FILTER (WHERE l.vencedor = 1) AS posicao_vencedora,")
          << QStringLiteral("         pkg_cotacao_compra.menor_valor(VARIADIC array_agg(l.convertido)) AS menor_valor,")
          << QStringLiteral("         array_agg(l.oferta ORDER BY g.ordem) AS ofertas")
          << QStringLiteral("    FROM (SELECT m.codigo_material, o.ordem")
          << QStringLiteral("            FROM (SELECT DISTINCT codigo_material FROM pedido) m")
          << QStringLiteral("           CROSS JOIN generate_series(1, %1) o(ordem)) g").arg(n)
          << QStringLiteral("    LEFT JOIN linha l")
          << QStringLiteral("      ON l.codigo_material = g.codigo_material AND l.ordem = g.ordem")
          << QStringLiteral("   GROUP BY g.codigo_material")
          << QStringLiteral("),");
    }

    // The quotation unit of each requested material: the unit its offer lines carry, or
    // for a material new to the quotation the one the database chooses.
    s << QStringLiteral("unidade AS (")
      << QStringLiteral("  SELECT p.codigo_material,")
      << (n > 0 ? QStringLiteral("         COALESCE(max(o.unidade_cotacao),")
                : QStringLiteral("         COALESCE(NULL,"))
      << QStringLiteral("                  pkg_cotacao_compra_material.retorna_unidade_cotacao(")
      << QStringLiteral("                    (SELECT id_cotacao_compra FROM cotacao), p.codigo_material,")
      << QStringLiteral("                    max(p.codigo_unidade_medida))) AS unidade")
      << QStringLiteral("    FROM pedido p");
    // oferta has one row for each distinct requested material, so this join repeats no request
    // line. The max() around the unit is there for the GROUP BY: the rows of one material carry
    // the same unit.
    if (n > 0)
        s << QStringLiteral("    LEFT JOIN oferta o ON o.codigo_material = p.codigo_material");
    // Grouping by material alone gives one unit per material even when its requests used several.
    // item then converts each requested quantity to that unit before adding them up; summing first
    // would mix units. In ultima, DISTINCT ON keeps the first row of each material, so its ORDER
    // BY decides which receipt is the last, and a receipt with quantity 0 is divided by 1 instead
    // of failing.
    s << QStringLiteral("   GROUP BY p.codigo_material")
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
      << QStringLiteral(")")
      << QStringLiteral("SELECT i.codigo_material, substr(m.nome, 1, 250) AS nome_material,")
      << QStringLiteral("       i.quantidade_solicitacao, i.qtde_convertida_solicitacao, i.marca_solicitacao,")
      << QStringLiteral("       i.unidade AS codigo_unidade_medida,")
      << QStringLiteral("       m.id_tipo_material_brc, b.descricao AS desc_tipo_material_brc,")
      << QStringLiteral("       f.razao_social AS fornecedor_ultima_compra,")
      << QStringLiteral("       CASE WHEN f.codigo_fornecedor IS NOT NULL THEN u.valor_unitario END")
      << QStringLiteral("         AS valor_ultima_compra,")
      << QStringLiteral("       CASE WHEN f.codigo_fornecedor IS NOT NULL THEN u.data_entrada END")
      << QStringLiteral("         AS data_ultima_compra,");
    // The total is a subquery over the whole of oferta, so each row carries the same sum for the
    // quotation, not the value of its own item.
    if (n > 0) {
        s << QStringLiteral("       COALESCE(o.posicao_vencedora, 0) AS vencedor,")
          << QStringLiteral("       COALESCE(o.menor_valor, 0) AS menor_valor,")
          << QStringLiteral("       (SELECT COALESCE(sum(t.menor_valor), 0) FROM oferta t) AS total_menor_valor,");
    } else {
        // The same three column names as the other branch, so a reader of the result finds them
        // whatever the number of positions.
        s << QStringLiteral("       0 AS vencedor, 0 AS menor_valor, 0 AS total_menor_valor,");
    }
    // This ends without a comma because each position column below brings its own in front. That
    // keeps the list valid when no position column follows.
    s << QStringLiteral("       (SELECT count(*) FROM item t JOIN orben_mat.material tm")
      << QStringLiteral("          ON tm.codigo_material = t.codigo_material")
      << QStringLiteral("         WHERE tm.id_tipo_material_brc IS NOT NULL) AS itens_brc_rastreado");
    // Position outside, column inside: the whole group "_1" comes first, then the whole group
    // "_2".
    for (int p = 1; p <= n; ++p) {
        for (const Coluna &c : kColunas) {
            const QString campo = minusculo(c.nome);
            const QString nome = colunaPosicao(campo, p);
            // The percentage is not stored in the composite. It is worked out here from the
            // position's converted total and the material's lowest value, and goes out without
            // COALESCE, so a null from the function stays null instead of reading as 0, which
            // would mean equal to the lowest.
            if (campo == QLatin1String("percentual_menor_valor")) {
                s << QStringLiteral("     , pkg_cotacao_compra.percentual_menor_valor(")
                  << QStringLiteral("         (o.ofertas[%1]).valor_total_convertido, o.menor_valor) AS %2").arg(p).arg(nome);
            } else {
                // For position 2 and marca this gives "(o.ofertas[2]).marca". PostgreSQL needs the
                // parentheses to take a field from a composite value, and a null element of the
                // array gives a null field, not an error.
                const QString valor = QStringLiteral("(o.ofertas[%1]).%2").arg(p).arg(campo);
                s << (c.texto ? QStringLiteral("     , %1 AS %2").arg(valor, nome)
                              : QStringLiteral("     , COALESCE(%1, 0) AS %2").arg(valor, nome));
            }
        }
    }
    // The material is an inner join, so an item without a row in material would drop out. The
    // joins after it are LEFT joins and keep the item.
    s << QStringLiteral("  FROM item i")
      << QStringLiteral("  JOIN orben_mat.material m ON m.codigo_material = i.codigo_material")
      << QStringLiteral("  LEFT JOIN orben_mat.brc_tipo_material b")
      << QStringLiteral("    ON b.id_tipo_material_brc = m.id_tipo_material_brc");
    if (n > 0)
        s << QStringLiteral("  LEFT JOIN oferta o ON o.codigo_material = i.codigo_material");
    // The test that the supplier takes part belongs to the join condition. In a WHERE it would
    // remove the item itself; here it only leaves f null, and the CASE expressions above then hide
    // price and date too. Names may repeat, so the material code completes the sort and makes the
    // order fixed, which the row-by-row comparison relies on.
    s << QStringLiteral("  LEFT JOIN ultima u ON u.codigo_material = i.codigo_material")
      << QStringLiteral("  LEFT JOIN orben_mat.fornecedor f")
      << QStringLiteral("    ON f.codigo_fornecedor = u.codigo_fornecedor")
      << QStringLiteral("   AND EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor cf")
      << QStringLiteral("                WHERE cf.id_cotacao_compra = (SELECT id_cotacao_compra FROM cotacao)")
      << QStringLiteral("                  AND cf.codigo_fornecedor = u.codigo_fornecedor)")
      << QStringLiteral(" ORDER BY nome_material, i.codigo_material");
    // The text ends without a semicolon, since the equivalence test puts it in parentheses inside
    // a larger SELECT.
    return s;
}

} // namespace referencia
