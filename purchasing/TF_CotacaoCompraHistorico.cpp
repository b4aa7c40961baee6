// The extension-history dialog.
#include "TF_CotacaoCompraHistorico.h"

#include "Consultas.h"

#include <QVBoxLayout>

// Shows the recorded changes of one quotation in a read-only grid. The constructor builds the
// query and the grid once and leaves the query closed; Abre then supplies the quotation's id and
// opens it, so one dialog can serve several quotations in turn. The query turns the text values
// into numbers, so "1,5" becomes 1.5 and a blank becomes 0, and changes with the same date are
// ordered by descending id.
TF_CotacaoCompraHistorico::TF_CotacaoCompraHistorico(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompraHistorico"));
    Q_Historico = new db::Query(this);
    Q_Historico->setObjectName(QStringLiteral("Q_Historico"));
    Q_Historico->setDatabaseName(AliasBancoPrincipal);
    // The values are kept as text; the terms they record are numbers, and a blank one
    // means none.
    Q_Historico->setSqlText(QStringLiteral(
        "SELECT h.data_alteracao, h.usuario, h.nome_campo,\n"
        "       CASE WHEN btrim(COALESCE(h.valor_anterior, '')) = '' THEN 0\n"
        "            ELSE replace(btrim(h.valor_anterior), ',', '.')::numeric END AS valor_anterior,\n"
        "       CASE WHEN btrim(COALESCE(h.valor_atual, '')) = '' THEN 0\n"
        "            ELSE replace(btrim(h.valor_atual), ',', '.')::numeric END AS valor_atual\n"
        "  FROM orben_mat.hist_alt_cotacao_compra h\n"
        " WHERE h.id_cotacao_compra = :ID_COTACAO_COMPRA\n"
        " ORDER BY h.data_alteracao DESC, h.id_hist_alt_cotacao_compra DESC"));
    Q_Historico->fieldOptions(QStringLiteral("DATA_ALTERACAO")).displayFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");

    cxGrid1 = new ui::DBGrid(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setQuery(Q_Historico);
    cxGrid1->setReadOnly(true);
    auto *l = new QVBoxLayout(clientArea());
    l->addWidget(cxGrid1);
    resize(640, 360);
    // Runs last because it sets the columns of cxGrid1, which must exist by then.
    retranslateUi();
}

void TF_CotacaoCompraHistorico::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Histórico de Alterações Efetuadas"));
    // The field names must match the column aliases of the query.
    cxGrid1->setColumns({{QStringLiteral("DATA_ALTERACAO"), tr("Data"), 130},
                         {QStringLiteral("USUARIO"), tr("Usuário"), 110},
                         {QStringLiteral("NOME_CAMPO"), tr("Campo"), 200},
                         {QStringLiteral("VALOR_ANTERIOR"), tr("Valor Anterior"), 90},
                         {QStringLiteral("VALOR_ATUAL"), tr("Valor Novo"), 90}});
}

void TF_CotacaoCompraHistorico::Abre(qlonglong idCotacaoCompra)
{
    // Closed first so that open runs the query again with the new id when an earlier quotation is
    // still loaded.
    Q_Historico->close();
    Q_Historico->param(QStringLiteral("ID_COTACAO_COMPRA")).setAsInteger(idCotacaoCompra);
    Q_Historico->open();
}
