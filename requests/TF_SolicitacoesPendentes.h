// The other pending requests of a material ("Solicitações Pendentes"): approved or
// awaiting approval, not yet bought, of a company and warehouse, up to a date.
#pragma once

#include "TF_Consult_Form5.h"

#include <QVariant>

namespace db { class Query; }
namespace ui { class DBGrid; }

class TF_SolicitacoesPendentes : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_SolicitacoesPendentes(QWidget *parent = nullptr);
    void retranslateUi() override;

    // Loads the grid. Warehouse and company 0 mean any; with write-offs the quantities
    // are less what was written off by the base date.
    void atualiza_Grid(const QVariant &p_numero_solicitacao, const QVariant &p_ano_solicitacao,
                       const QVariant &p_data_base, double p_codigo_almoxarifado, double p_codigo_empresa,
                       double p_codigo_material, bool usaBaixa);

    db::Query *Q_Pendentes;
    ui::DBGrid *cxGrid1;
};
