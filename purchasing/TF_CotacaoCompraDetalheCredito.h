// The credits a supplier holds with the company that are still pending identification
// ("Detalhes Créditos"), opened from the supplier's panel of the quotation; each credit
// can be looked at read-only in the credit identification detail.
#pragma once

#include "DBGrid.h"
#include "GlobalForms.h"
#include "Query.h"

class TF_CotacaoCompraDetalheCredito : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheCredito(QWidget *parent = nullptr);
    void retranslateUi() override;

    // Lists the supplier's pending credits.
    void AbreCreditos(int codigoFornecedor);
    void b_detalhesClick();

private:
    db::Query *Q_Credito;
    QToolButton *b_detalhes;
    ui::DBGrid *DBGrid1;
};
