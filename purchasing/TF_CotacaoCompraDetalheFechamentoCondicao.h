// One instalment of a closed order ("Condição de Pagamento"): its due date and value,
// edited on the closing dialog's current instalment; the closing dialog checks a moved
// due date against the company's tolerance when the instalment is saved.
#pragma once

#include "DataWidgets.h"
#include "TF_DetailGrid2.h"

class TF_CotacaoCompraDetalheFechamento;

class TF_CotacaoCompraDetalheFechamentoCondicao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheFechamentoCondicao(TF_CotacaoCompraDetalheFechamento *fechamento);
    void retranslateUi() override;

    QLabel *lblVencimento, *lblValor, *lblDescricao;
    ui::DBDateEdit *edtVencimento;
    ui::DBEdit *edtValorParcela;
    ui::DBText *txtDescricao;

protected:
    void FormShow() override;

private:
    TF_CotacaoCompraDetalheFechamento *m_fechamento;
};
