// The quotation screen's own datasets besides the item and participation queries: the
// company's purchasing parameters, the currency switch, the process's orders, the count
// of participations, and the company and buyer data for messages.
#include "TF_CotacaoCompraDetalhe.h"

#include "Consultas.h"

namespace {

// Prepares a dataset without opening it: whoever opens it binds the parameters first. dono is
// passed as the parent, so the caller gets a pointer to use, not one to delete.
db::Query *consulta(QObject *dono, const char *nome, const QStringList &sql)
{
    auto *q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setDatabaseName(AliasBancoPrincipal);
    q->setSql(sql);
    return q;
}

} // namespace

// Has to run before any method that reads these datasets: utilizaProcessoWeb, for one, tests
// isActive() on Q_Parametros but not the pointer itself. It is meant for a single call, as a
// second would point the members at new, unopened datasets while the earlier ones stay parented to
// the screen.
void TF_CotacaoCompraDetalhe::criaConsultas()
{
    // Created without text because the item statement depends on the number of supplier positions:
    // montaSqlMateriais yields a further group of columns for each one, so no fixed text would do
    // here.
    Q_Material = consulta(this, "Q_Material", {});
    // Edits are held in the dataset until they are applied. The item rows are a pivot of several
    // tables with computed columns, so a changed row has no single table row to be written back
    // to.
    Q_Material->setCachedUpdates(true);

    // A company without a parameter row gives an empty result, which readers must allow for;
    // utilizaProcessoWeb takes it as the web process not being in use.
    Q_Parametros = consulta(this, "Q_Parametros", {
        QStringLiteral("SELECT p.permite_varios_vencedores, p.id_parametro_materiais, p.utiliza_processo_web,"),
        QStringLiteral("       p.url_processo_web, p.tipo_tolerancia_prazo_pagto, p.valor_tolerancia_prazo_pagto,"),
        QStringLiteral("       p.utiliza_normativa_brc, p.metodo_calc_prazo_entrega_oc"),
        QStringLiteral("  FROM orben_mat.parametro_materiais p"),
        QStringLiteral(" WHERE p.codigo_empresa = CAST(:codigo_empresa AS integer)")});

    // "N" when every participation uses one currency: totals are then compared as typed.
    Q_VerificaConversao = consulta(this, "Q_VerificaConversao", {
        QStringLiteral("SELECT pkg_cotacao_compra.converter(CAST(:id_cotacao_compra AS bigint)) AS converter")});

    // Yields one row per order of the process, so several may come back, and none when nothing was
    // ordered yet. Year 2024 and number 15 read as 2024/15.
    Q_ExisteOrdemCompra = consulta(this, "Q_ExisteOrdemCompra", {
        QStringLiteral("SELECT o.ano_ordem_compra || '/' || o.numero_ordem_compra AS ordem_compra"),
        QStringLiteral("  FROM orben_mat.ordem_compra o"),
        QStringLiteral(" WHERE o.ano_processo = CAST(:ano_processo AS integer)"),
        QStringLiteral("   AND o.numero_processo = CAST(:numero_processo AS integer)"),
        QStringLiteral(" ORDER BY o.numero_ordem_compra")});

    // An aggregate without GROUP BY returns exactly one row, so total reads 0, not empty, when the
    // process has no quotation or nobody takes part. Closed participations count too: three, one
    // of them closed, give 3.
    Q_TotalFornecedores = consulta(this, "Q_TotalFornecedores", {
        QStringLiteral("SELECT count(*) AS total"),
        QStringLiteral("  FROM orben_mat.cotacao_compra c"),
        QStringLiteral("  JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra"),
        QStringLiteral(" WHERE c.ano_processo = CAST(:ano_processo AS integer)"),
        QStringLiteral("   AND c.numero_processo = CAST(:numero_processo AS integer)")});

    // The company and the buyer (the employee whose login is the session's user) for the
    // invitations' texts; every part is optional.
    Q_Dados_Empresa = consulta(this, "Q_Dados_Empresa", {
        QStringLiteral("SELECT en.nome AS nome_comprador, en.e_mail AS e_mail_comprador,"),
        QStringLiteral("       e.razao_social AS razao_social_empresa,"),
        QStringLiteral("       trim(COALESCE(e.endereco, '') || ', ' || COALESCE(e.numero, '')) AS endereco_empresa,"),
        QStringLiteral("       e.fone AS fone_empresa, p.link_cotacao_web, p.id_auto_texto_cotacao,"),
        QStringLiteral("       ac.assunto AS assunto_at_cotacao, ac.mensagem AS mensagem_at_cotacao,"),
        QStringLiteral("       aw.assunto AS assunto_at_processo_web, aw.mensagem AS mensagem_at_processo_web"),
        QStringLiteral("  FROM orben_fis.empresa e"),
        QStringLiteral("  LEFT JOIN orben_mat.parametro_materiais p ON p.codigo_empresa = e.codigo_empresa"),
        QStringLiteral("  LEFT JOIN orben.auto_texto ac ON ac.id_auto_texto = p.id_auto_texto_cotacao"),
        QStringLiteral("  LEFT JOIN orben.auto_texto aw ON aw.id_auto_texto = p.id_auto_texto_processo_web"),
        QStringLiteral("  LEFT JOIN orben_rh.funcionario f ON upper(trim(f.username)) = orben.usuario_atual()"),
        QStringLiteral("  LEFT JOIN orben_ven.entidade en ON en.id_entidade = f.id_entidade"),
        QStringLiteral(" WHERE e.codigo_empresa = CAST(:codigo_empresa AS integer)")});

}
