// One instalment of a closed order ("Condição de Pagamento"): its due date and value,
// edited on the closing dialog's current instalment (`parcelas`); the closing dialog keeps
// the due date as it was and checks a moved one against the company's tolerance when the
// instalment is saved.
#pragma once

#include "DataWidgets.h"
#include "TF_DetailGrid2.h"

namespace db { class Query; }

class TF_CotacaoCompraDetalheFechamentoCondicao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_CotacaoCompraDetalheFechamentoCondicao(QWidget *fechamento, db::Query &parcelas);
    void retranslateUi() override;

private:
    QLabel *lblVencimento, *lblValor, *lblDescricao;
    ui::DBDateEdit *edtVencimento;
    ui::DBEdit *edtValorParcela;
    ui::DBText *txtDescricao;
};
