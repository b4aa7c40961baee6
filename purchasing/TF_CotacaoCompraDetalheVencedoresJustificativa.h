// Why an item's winners were added or removed, and why they buy more than was requested
// ("Justificativa"): one memo for each reason the winners dialog found.
#pragma once

#include "GlobalForms.h"

class QGroupBox;
class QPlainTextEdit;
class TF_CotacaoCompraDetalheVencedores;

class TF_CotacaoCompraDetalheVencedoresJustificativa : public TFilter {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheVencedoresJustificativa(TF_CotacaoCompraDetalheVencedores *vencedores);
    void retranslateUi() override;

    QGroupBox *GroupBox1, *GroupBox2;
    QPlainTextEdit *Memo1, *Memo2;

protected:
    void FormShow() override;
    void B_OKClick() override;

private:
    TF_CotacaoCompraDetalheVencedores *m_vencedores;
};
