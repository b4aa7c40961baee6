// The generation-2 detail base.
#pragma once

#include "DetailGridBase.h"

class TF_DetailGrid2 : public DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget *parent = nullptr) : DetailGridBase(2, parent) {}

    // Asks "Deseja excluir registro?" and deletes the current row in a transaction.
    void ExcluiRegistro(db::Query *query);
};
