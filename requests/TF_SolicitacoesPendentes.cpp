// The pending requests dialog: its query in the two forms and its grid with the sum.
#include "TF_SolicitacoesPendentes.h"

#include "Consultas.h"
#include "DBGrid.h"
#include "Query.h"

#include <QDateTime>
#include <QVBoxLayout>

namespace {

// Requests of the material still asked for, dated on or before the base date.
const QString kBase = QStringLiteral(
    "  FROM orben_mat.solicitacao_compra s\n"
    " WHERE s.codigo_material = CAST(:MATERIAL AS numeric)\n"
    "   AND s.aprovado IN ('S', 'P') AND s.id_item_compra IS NULL\n"
    "   AND (CAST(:EMPRESA AS numeric) = 0 OR s.codigo_empresa = CAST(:EMPRESA AS numeric))\n"
    "   AND (CAST(:ALMOXARIFADO AS numeric) = 0 OR s.codigo_almoxarifado = CAST(:ALMOXARIFADO AS numeric))\n"
    "   AND s.data < date_trunc('day', CAST(:DATA AS timestamp)) + interval '1 day'\n");

} // namespace

TF_SolicitacoesPendentes::TF_SolicitacoesPendentes(QWidget *parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_SolicitacoesPendentes"));
    B_Localiza->hide();
    b_detalhe->hide();
    b_imprime->hide();
    Q_Pendentes = new db::Query(this);
    Q_Pendentes->setObjectName(QStringLiteral("Q_Pendentes"));
    Q_Pendentes->setDatabaseName(AliasBancoPrincipal);
    Q_Pendentes->fieldOptions(QStringLiteral("DATA")).displayFormat = QStringLiteral("dd/MM/yyyy");
    Q_Pendentes->fieldOptions(QStringLiteral("QUANTIDADE")).displayFormat = QStringLiteral("###,##0.00");
    cxGrid1 = new ui::DBGrid(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setQuery(Q_Pendentes);
    cxGrid1->setReadOnly(true);
    cxGrid1->setFootersVisible(true);
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(cxGrid1);
    resize(520, 320);
    // Builds the grid's columns, so cxGrid1 has to exist by now.
    retranslateUi();
}

// Replaces the whole column list and not just the captions, because each title is part of its
// GridColumn. The sum in the footer is therefore set up again at each call too.
void TF_SolicitacoesPendentes::retranslateUi()
{
    TF_Consult_Form5::retranslateUi();
    setWindowTitle(tr("Solicitações Pendentes"));
    using ui::GridColumn;
    std::vector<GridColumn> c;
    c.emplace_back(QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 60);
    c.emplace_back(QStringLiteral("DATA"), tr("Data"), 90);
    c.emplace_back(QStringLiteral("ANO_SOLICITACAO"), tr("Ano"), 50);
    c.emplace_back(QStringLiteral("NUMERO_SOLICITACAO"), tr("Número"), 80);
    GridColumn q(QStringLiteral("QUANTIDADE"), tr("Quantidade"), 100);
    q.footer = GridColumn::Footer::Sum;
    q.footerFormat = QStringLiteral(" ,0.00;- ,0.00");
    c.push_back(q);
    cxGrid1->setColumns(std::move(c));
}

// Closes the query, chooses one of two SQL texts, binds its parameters and opens it again. The
// number and year of the request matter only without write-offs, where they leave that request
// itself out of the list.
void TF_SolicitacoesPendentes::atualiza_Grid(const QVariant &p_numero_solicitacao, const QVariant &p_ano_solicitacao,
                                             const QVariant &p_data_base, double p_codigo_almoxarifado,
                                             double p_codigo_empresa, double p_codigo_material, bool usaBaixa)
{
    db::Query &q = *Q_Pendentes;
    q.close();
    // With write-offs, a request written off by the base date stays listed with quantity 0. For a
    // base date of 10 March 15:00 the limit is 11 March 00:00, so a write-off on 10 March at 23:59
    // gives 0, while one on 11 March at 00:00 keeps the full quantity. A null data_baixa makes the
    // comparison null and falls to ELSE, the full quantity. The other form instead drops requests
    // whose process matches a purchase order; a null process matches none, so the row stays.
    if (usaBaixa)
        q.setSqlText(QStringLiteral(
                         "SELECT s.codigo_empresa, s.data, s.ano_solicitacao, s.numero_solicitacao,\n"
                         "       CASE WHEN s.data_baixa < date_trunc('day', CAST(:DATA AS timestamp)) + interval '1 day'\n"
                         "            THEN 0 ELSE s.quantidade END AS quantidade\n")
                     + kBase + QStringLiteral(" ORDER BY s.codigo_empresa, s.data, s.numero_solicitacao, s.ano_solicitacao"));
    else
        q.setSqlText(QStringLiteral("SELECT s.codigo_empresa, s.data, s.ano_solicitacao, s.numero_solicitacao, s.quantidade\n")
                     + kBase
                     + QStringLiteral(
                         "   AND NOT (s.ano_solicitacao = CAST(:ANO AS numeric) AND s.numero_solicitacao = CAST(:NUMERO AS numeric))\n"
                         "   AND NOT EXISTS (SELECT 1 FROM orben_mat.ordem_compra o\n"
                         "                    WHERE o.ano_ordem_compra = s.ano_processo\n"
                         "                      AND o.numero_ordem_compra = s.numero_processo)\n"
                         " ORDER BY s.codigo_empresa, s.data, s.numero_solicitacao, s.ano_solicitacao"));
    q.param(QStringLiteral("MATERIAL")).setValue(p_codigo_material);
    q.param(QStringLiteral("EMPRESA")).setValue(p_codigo_empresa);
    q.param(QStringLiteral("ALMOXARIFADO")).setValue(p_codigo_almoxarifado);
    const QDateTime base = p_data_base.toDateTime();
    // A null value, or one that is no date, converts to an invalid QDateTime and the present
    // moment is used. The time of day makes no difference, as the SQL cuts the value to its day.
    q.param(QStringLiteral("DATA")).setAsDateTime(base.isValid() ? base : QDateTime::currentDateTime());
    // ANO and NUMERO occur only in the SQL text without write-offs, so they are bound only for it.
    if (!usaBaixa) {
        // A null must not reach the SQL: with both values null, the NOT (...) condition would be
        // null and the WHERE would drop the rows. The -1 matches no request with a positive
        // number, so nothing is left out.
        q.param(QStringLiteral("ANO")).setValue(p_ano_solicitacao.isNull() ? QVariant(-1) : p_ano_solicitacao);
        q.param(QStringLiteral("NUMERO")).setValue(p_numero_solicitacao.isNull() ? QVariant(-1) : p_numero_solicitacao);
    }
    q.open();
}
