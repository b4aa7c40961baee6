// The request list's SQL texts.
#include "SqlSolicitacoes.h"

namespace solicitacoes {

namespace {

// The part both forms share: the view, the company and the period.
QString inicio()
{
    // Company 0 selects all companies, and a null date leaves that end of the period open. The end
    // is compared as "before the next day", so a final date of 31 March still includes a request
    // made on that day at 17:00.
    return QStringLiteral(
        "SELECT s.*\n"
        "  FROM orben_mat.v_solicitacao_compra_aberto s\n"
        " WHERE (CAST(:CODIGO_EMPRESA AS integer) = 0 OR s.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer))\n"
        "   AND (CAST(:DATA_INICIAL AS date) IS NULL OR s.data >= CAST(:DATA_INICIAL AS date))\n"
        "   AND (CAST(:DATA_FINAL AS date) IS NULL OR s.data < CAST(:DATA_FINAL AS date) + 1)\n");
}

} // namespace

// Each switch set to 'S' adds one status, and with all of them off no row matches. The closing
// marker is a plain comment to the database, so the text is valid as it stands.
QString SqlSolicitacoes()
{
    return inicio() + QStringLiteral(
        "   AND (   (:AGUARDANDO = 'S' AND s.aprovado = 'P' AND s.data_aprovacao IS NULL)\n"
        "        OR (:APROVADA = 'S' AND s.aprovado = 'S' AND COALESCE(s.numero_processo, 0) = 0\n"
        "            AND s.data_aprovacao IS NOT NULL)\n"
        "        OR (:NAO_APROVADA = 'S' AND s.aprovado = 'N' AND s.data_baixa IS NULL)\n"
        "        OR (:EM_COMPRA = 'S' AND COALESCE(s.numero_processo, 0) <> 0 AND s.ordem_compra = 0)\n"
        "        OR (:COMPRADA = 'S' AND s.ordem_compra > 0))\n"
        "/*FILTRO*/");
}

// Every status except BAIXADA also requires an empty data_baixa, so a written-off request appears
// under that switch alone, whatever its approval or order.
QString SqlSolicitacoesComBaixa()
{
    return inicio() + QStringLiteral(
        "   AND (   (:AGUARDANDO = 'S' AND s.aprovado = 'P' AND s.data_baixa IS NULL)\n"
        "        OR (:APROVADA = 'S' AND s.aprovado = 'S' AND COALESCE(s.numero_processo, 0) = 0\n"
        "            AND s.data_baixa IS NULL)\n"
        "        OR (:NAO_APROVADA = 'S' AND s.aprovado = 'N' AND s.data_baixa IS NULL)\n"
        "        OR (:EM_COMPRA = 'S' AND COALESCE(s.numero_processo, 0) <> 0 AND s.ordem_compra = 0\n"
        "            AND s.data_baixa IS NULL)\n"
        "        OR (:COMPRADA = 'S' AND s.ordem_compra > 0 AND s.data_baixa IS NULL)\n"
        "        OR (:BAIXADA = 'S' AND s.data_baixa IS NOT NULL))\n"
        "/*FILTRO*/");
}

QString SqlBaixa()
{
    // One parameter carries all the numbers as an array such as {12,15}, so a single statement
    // marks them; an empty array changes nothing.
    return QStringLiteral(
        "UPDATE orben_mat.solicitacao_compra\n"
        "   SET data_baixa = orben.sysdate(), usuario_baixa = orben.usuario_atual()\n"
        " WHERE numero_solicitacao = ANY (CAST(:NUMEROS AS integer[]))");
}

QString SqlCancelaBaixa()
{
    // Clearing the date is what returns a request to its earlier status in the list, since
    // approval and order were left untouched.
    return QStringLiteral(
        "UPDATE orben_mat.solicitacao_compra\n"
        "   SET data_baixa = NULL, usuario_baixa = NULL\n"
        " WHERE numero_solicitacao = ANY (CAST(:NUMEROS AS integer[]))");
}

} // namespace solicitacoes
