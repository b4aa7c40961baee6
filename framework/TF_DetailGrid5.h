// The generation-5 detail base.
#pragma once

#include "DetailGridBase.h"

namespace ui { class DBGrid; }

class TF_DetailGrid5 : public DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr) : DetailGridBase(5, parent) {}

    // Deletes the current row: asks when `pergunta`, else `retorno` (a dialog answer,
    // 6 = yes) decides.
    void ExcluiRegistro(db::Query *query, bool pergunta, int retorno);
    // Title-click sorting of a sub-grid, ascending.
    void CliqueTitulo(ui::DBGrid *grid, int column);
};
