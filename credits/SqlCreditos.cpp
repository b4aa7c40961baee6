// SQL texts of the credit identification screens.
#include "SqlCreditos.h"

namespace creditos {

// The pending value is the credit's value less the net values of the payments linked to it:
// 1000.00 with payments of 300.00 and 200.00 leaves 500.00. Without payments the sum is null and
// COALESCE makes it 0, so the whole value stays pending. The joins are inner, so a credit lacking
// a match in a joined table is not listed.
QString SqlCredito()
{
    // The upper date bound is exclusive on the day after data_final, so a credit at 18:00 on the
    // last day would still count. Activating PENDENTE or IDENTIFICADO adds one condition on
    // data_identificacao; with both inactive, credits in either state come back. The printed
    // report groups by supplier name and then currency, so ORDER BY has to keep those two first.
    return QStringLiteral(
        "SELECT c.id_credito_pagar, c.codigo_fornecedor, c.codigo_tipo_baixa, c.id_nota_devolucao, c.data, c.valor,\n"
        "       c.data_identificacao, c.usuario_identificacao,\n"
        "       f.razao_social AS razao_social_fornecedor, tb.descricao AS descricao_tipo_baixa,\n"
        "       d.numero_nota_saida AS documento, n.codigo_indice, i.cifra AS cifra_indice, n.codigo_empresa,\n"
        "       c.valor - COALESCE((SELECT sum(p.valor_liquido)\n"
        "                             FROM orben_fin.credito_pagar_identificado ci\n"
        "                             JOIN orben_fin.pagamento_fatura p ON p.id_pagamento_fatura = ci.id_pagamento_fatura\n"
        "                            WHERE ci.id_credito_pagar = c.id_credito_pagar), 0) AS valor_pendente,\n"
        "       CASE WHEN c.data_identificacao IS NULL THEN 'Pendente' ELSE 'Identificado' END AS situacao,\n"
        "       CASE WHEN c.data_identificacao IS NOT NULL\n"
        "            THEN to_char(c.data_identificacao, 'DD/MM/YYYY') || ' - ' || c.usuario_identificacao END\n"
        "         AS data_usuario_identificacao\n"
        "  FROM orben_fin.credito_pagar c\n"
        "  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = c.codigo_fornecedor\n"
        "  JOIN orben_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = c.codigo_tipo_baixa\n"
        "  JOIN orben_mat.nota_devolucao d ON d.id_nota_devolucao = c.id_nota_devolucao\n"
        "  JOIN orben_mat.nota_saida n ON n.sequencial_nota_saida = d.sequencial_nota_saida\n"
        "  JOIN orben_fin.indice i ON i.codigo_indice = n.codigo_indice\n"
        " WHERE c.data >= CAST(:data_inicial AS date)\n"
        "   AND c.data < CAST(:data_final AS date) + 1\n"
        "   AND (CAST(:codigo_fornecedor AS integer) = 0 OR c.codigo_fornecedor = CAST(:codigo_fornecedor AS integer))\n"
        "   AND (CAST(:chave AS integer) = 0 OR c.id_credito_pagar = CAST(:chave AS integer))\n"
        "   /*PENDENTE(R) AND c.data_identificacao IS NULL PENDENTE(R)*/\n"
        "   /*IDENTIFICADO(R) AND c.data_identificacao IS NOT NULL IDENTIFICADO(R)*/\n"
        " /* Clausula ORDER BY */\n"
        " ORDER BY f.razao_social, n.codigo_indice, c.data, d.numero_nota_saida");
}

// Groups by the currency symbol, so currencies that share a symbol end up in one row. The wrapped
// text keeps its parameters, which the caller has to bind as for the credit query itself.
QString SqlResumo(const QString &sqlCredito, const QString &criterio)
{
    QString s = QStringLiteral("SELECT v.cifra_indice, sum(v.valor) AS valor, sum(v.valor_pendente) AS valor_pendente\n"
                               "  FROM (") + sqlCredito + QStringLiteral("\n) v\n");
    // A blank criterion adds no WHERE, as empty parentheses would be a syntax error; one that is
    // given can use the columns the wrapped query returns.
    if (!criterio.trimmed().isEmpty())
        s += QStringLiteral(" WHERE (") + criterio + QStringLiteral(")\n");
    return s + QStringLiteral(" GROUP BY v.cifra_indice\n ORDER BY v.cifra_indice");
}


QString SqlTitulo()
{
    // The four account joins are LEFT so that a payment without an account for a surcharge or
    // discount is still listed. The last four columns come back null; their casts give them a
    // number or timestamp type, as PostgreSQL would otherwise take a bare NULL as text.
    return QStringLiteral(
        "SELECT p.id_pagamento_fatura, p.sequencial_titulo_pagar, p.codigo_tipo_baixa, p.data, p.valor_bruto,\n"
        "       p.valor_liquido, p.acrescimo1, p.acrescimo2, p.desconto1, p.desconto2,\n"
        "       p.conta_acrescimo1, p.conta_acrescimo2, p.conta_desconto1, p.conta_desconto2,\n"
        "       t.numero_titulo, t.valor, t.data_vencimento, e.codigo_especie,\n"
        "       p.desconto1 + p.desconto2 AS descontos, p.acrescimo1 + p.acrescimo2 AS acrescimos,\n"
        "       ca1.conta AS conta_ca1, ca1.descricao AS descricao_conta_ca1,\n"
        "       ca2.conta AS conta_ca2, ca2.descricao AS descricao_conta_ca2,\n"
        "       cd1.conta AS conta_cd1, cd1.descricao AS descricao_conta_cd1,\n"
        "       cd2.conta AS conta_cd2, cd2.descricao AS descricao_conta_cd2,\n"
        "       CAST(NULL AS numeric) AS valor_aberto, CAST(NULL AS timestamp) AS data_base,\n"
        "       CAST(NULL AS numeric) AS valor_aberto_dia, CAST(NULL AS timestamp) AS data_dia\n"
        "  FROM orben_fin.credito_pagar_identificado ci\n"
        "  JOIN orben_fin.pagamento_fatura p ON p.id_pagamento_fatura = ci.id_pagamento_fatura\n"
        "  JOIN orben_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar\n"
        "  JOIN orben_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo\n"
        "  LEFT JOIN orben_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = p.conta_acrescimo1\n"
        "  LEFT JOIN orben_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = p.conta_acrescimo2\n"
        "  LEFT JOIN orben_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = p.conta_desconto1\n"
        "  LEFT JOIN orben_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = p.conta_desconto2\n"
        " WHERE ci.id_credito_pagar = CAST(:id_credito_pagar AS integer)\n"
        " ORDER BY p.id_pagamento_fatura");
}

// A sum over no rows is null, so COALESCE returns 0 for a credit without payments; with no GROUP
// BY there is exactly one row.
QString SqlTotal()
{
    return QStringLiteral(
        "SELECT COALESCE(sum(p.valor_liquido), 0) AS valor_total\n"
        "  FROM orben_fin.credito_pagar_identificado ci\n"
        "  JOIN orben_fin.pagamento_fatura p ON p.id_pagamento_fatura = ci.id_pagamento_fatura\n"
        " WHERE ci.id_credito_pagar = CAST(:id_credito_pagar AS integer)");
}

// Criterion 1 looks in the title number, 2 in the bank number and any other value in the key. All
// three compare exactly and as text, so 007 does not find key 7.
QString SqlBuscaTitulo(int criterio)
{
    QString condicao;
    switch (criterio) {
    case 1: condicao = QStringLiteral("t.numero_titulo = CAST(:pesquisa AS text)"); break;
    case 2: condicao = QStringLiteral("t.numero_titulo_banco = CAST(:pesquisa AS text)"); break;
    default:
        // A key that is not a whole number finds nothing rather than failing.
        condicao = QStringLiteral("CAST(t.sequencial_titulo_pagar AS text) = CAST(:pesquisa AS text)");
        break;
    }
    // When several open titles match, the ordering makes LIMIT 1 pick the one with the smallest
    // key. The supplier and currency are returned but not filtered on, unlike in
    // SqlPesquisaTitulos.
    return QStringLiteral(
               "SELECT t.sequencial_titulo_pagar, t.codigo_indice, t.codigo_fornecedor\n"
               "  FROM orben_fin.titulo_pagar t\n"
               " WHERE t.data_baixa IS NULL\n"
               "   AND t.codigo_empresa_local = CAST(:codigo_empresa AS integer)\n"
               "   AND t.codigo_empresa IN (SELECT ep.codigo_empresa FROM orben.empresas_permitidas ep)\n"
               "   AND ")
        + condicao + QStringLiteral("\n ORDER BY t.sequencial_titulo_pagar\n LIMIT 1");
}

QString SqlTituloSelecionado()
{
    return QStringLiteral(
        "SELECT * FROM pkg_financeiro.figuras_titulo(CAST(:sequencial_titulo_pagar AS integer),\n"
        "                                            CAST(:data_base AS timestamp))");
}

QString SqlParametros()
{
    return QStringLiteral("SELECT * FROM orben_fin.parametros WHERE codigo_empresa = CAST(:codigo_empresa AS integer)");
}

// Accepts an account of the company or of one of its branches. In PostgreSQL false sorts before
// true, so the company's own account comes first: if company 1 and its branch 3 both have account
// 4010, the row of company 1 is returned. An account with children is returned too, and
// possui_filhos tells it apart.
QString SqlValidaConta()
{
    return QStringLiteral(
        "SELECT c.codigo_conta_contabil, pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) AS possui_filhos,\n"
        "       c.descricao\n"
        "  FROM orben_fis.conta_contabil c\n"
        " WHERE c.conta = CAST(:conta AS bigint)\n"
        "   AND (c.codigo_empresa = CAST(:empresa AS integer)\n"
        "        OR c.codigo_empresa IN (SELECT f.codigo_empresa_filial FROM orben_fis.filial f\n"
        "                                 WHERE f.codigo_empresa = CAST(:empresa AS integer)))\n"
        " ORDER BY c.codigo_empresa <> CAST(:empresa AS integer), c.codigo_conta_contabil\n"
        " LIMIT 1");
}

// The quotes around the aliases are needed for their capitals and spaces. A title counts as open
// while data_baixa is null, as in SqlBuscaTitulo.
QString SqlPesquisaTitulos()
{
    return QStringLiteral(
        "SELECT t.sequencial_titulo_pagar AS \"Chave\", t.numero_titulo AS \"Número Título\",\n"
        "       t.numero_titulo_banco AS \"Número Título Banco\", t.valor AS \"Valor\",\n"
        "       pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar) AS \"Valor Aberto\",\n"
        "       t.data_emissao AS \"Data Emissão\", t.data_vencimento AS \"Data Vencimento\",\n"
        "       t.data_vencimento_original AS \"Vencimento Original\"\n"
        "  FROM orben_fin.titulo_pagar t\n"
        " WHERE t.data_baixa IS NULL\n"
        "   AND t.codigo_fornecedor = CAST(:codigo_fornecedor AS integer)\n"
        "   AND t.codigo_indice = CAST(:codigo_indice AS integer)\n"
        "   AND t.codigo_empresa_local = CAST(:codigo_empresa AS integer)");
}

QString SqlPesquisaFornecedor()
{
    return QStringLiteral(
        "SELECT razao_social AS \"Razão Social\", codigo_fornecedor AS \"Código\", cgc AS \"CGC\",\n"
        "       nome_fantasia AS \"Fantasia\"\n"
        "  FROM orben_mat.fornecedor");
}

// Covers the same company and branches as SqlValidaConta, but leaves out accounts with children
// instead of reporting them. Both sides go through upper, so case does not matter; no wildcards
// are added here, so they have to be in :WordSearch.
QString SqlPesquisaConta()
{
    return QStringLiteral(
        "SELECT descricao AS \"Descrição\", conta AS \"Conta Contábil\"\n"
        "  FROM orben_fis.conta_contabil\n"
        " WHERE (codigo_empresa = CAST(:empresa AS integer)\n"
        "        OR codigo_empresa IN (SELECT f.codigo_empresa_filial FROM orben_fis.filial f\n"
        "                               WHERE f.codigo_empresa = CAST(:empresa AS integer)))\n"
        "   AND pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0\n"
        "   AND upper(descricao) LIKE upper(:WordSearch)");
}

// The check looks at the payment alone, not at the pair: if payment 50 is already linked to credit
// 7, a call for credit 9 inserts nothing, just like a repeated call for credit 7. That case raises
// no error and simply inserts zero rows.
QString SqlInsereVinculo()
{
    return QStringLiteral(
        "INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar,\n"
        "                                                  id_pagamento_fatura)\n"
        "SELECT nextval('orben_fin.sq_credito_pagar_identificado'), CAST(:credito AS integer),\n"
        "       CAST(:pagamento AS integer)\n"
        " WHERE NOT EXISTS (SELECT 1 FROM orben_fin.credito_pagar_identificado\n"
        "                    WHERE id_pagamento_fatura = CAST(:pagamento AS integer))");
}

} // namespace creditos
