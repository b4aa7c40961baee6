// The purchase background of the quotation's current item ("Detalhes"): its last ten
// receipts from any supplier, its stock by warehouse and the offers of this process
// whose quantity was adjusted, whose justification the buyer may edit.
#pragma once

#include "DBGrid.h"
#include "GlobalForms.h"
#include "Query.h"

class QLabel;
class QTabWidget;
class TF_CotacaoCompraDetalhe;

class TF_CotacaoCompraUltimasCompras : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraUltimasCompras(TF_CotacaoCompraDetalhe *detalhe);
    void retranslateUi() override;

    db::Query *Q_UltimasCompras, *Q_Estoque, *Q_QtdeAjustada, *Q_Fornecedor;
    QLabel *lblMaterial, *lblCodigoMaterial, *lblDescricao, *lblNomeMaterial, *lblQtde, *lbnTextQtde;
    QTabWidget *PageControl1;
    QWidget *TabUltimasCompras, *TabEstoque, *TabQtdeAjustada;
    ui::DBGrid *gridUltimasCompras, *gridEstoque, *gridQtdeAjustada;
    QToolButton *btnAlterar;

    void btnAlterarClick();

protected:
    void FormShow() override;

private:
    QVariant campoItem(const char *campo) const;
    QVariant campoProcesso(const char *campo) const;

    TF_CotacaoCompraDetalhe *m_detalhe;
};
