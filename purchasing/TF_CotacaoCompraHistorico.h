// The extension history of a quotation ("Histórico de Alterações Efetuadas"): the terms
// changed after the offers were closed, newest first, read-only.
#pragma once

#include "DBGrid.h"
#include "GlobalForms.h"
#include "Query.h"

class TF_CotacaoCompraHistorico : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraHistorico(QWidget *parent = nullptr);
    void retranslateUi() override;

    // Reads the history of a quotation.
    void Abre(qlonglong idCotacaoCompra);

    db::Query *Q_Historico;
    ui::DBGrid *cxGrid1;
};
