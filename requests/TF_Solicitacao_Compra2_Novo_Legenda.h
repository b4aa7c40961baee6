// The legend of the request list: what each colour of the grid means.
#pragma once

#include "GlobalForms.h"

class QLabel;

class TF_Solicitacao_Compra2_Novo_Legenda : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Solicitacao_Compra2_Novo_Legenda(QWidget *parent = nullptr);
    void retranslateUi() override;

    // The caption label of each swatch, in the order shown.
    QLabel *lblAguardando, *lblAprovadas, *lblNaoAprovadas, *lblEmCompra, *lblCompradas, *lblBaixadas;
};
