// A material's consumption in its last six months of movement and their average, shared
// by the history screen's chart and the printed history report: the statement that
// reads the months, the figures the bars show, and the bars drawn as a picture for the
// report's page (its texts are the report's own labels, so that they stay text).
#pragma once

#include "Decimal.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <vector>

namespace compras {

// The outflows of a material per month in a company's warehouses, newest month first,
// six at most; months without balance rows do not appear. Parameters :EMPRESA and
// :MATERIAL; columns DATA ("MON/YYYY") and VALOR.
QString sqlConsumoMensal();

struct MesConsumo {
    QString mes;
    db::Decimal valor;
};

struct ConsumoSeisMeses {
    // Oldest first, as the bars read from left to right; fewer than six when the
    // material has had movement in fewer months.
    std::vector<MesConsumo> meses;
    // The six months' total divided by 6: a month without movement counts as none.
    db::Decimal media;
    // The largest of the months and the average (the top of the chart's scale).
    db::Decimal maximo;
};

// From the months as read (newest first); only the first six count.
ConsumoSeisMeses consumoSeisMeses(const std::vector<MesConsumo> &maisRecentesPrimeiro);

// The bars and the average line on a white ground, in six equal slots from left to
// right, the newest month in the last one; `tamanhoMm` at `pontosPorMm` dots.
QImage barrasConsumo(const ConsumoSeisMeses &c, const QSizeF &tamanhoMm, double pontosPorMm = 8);

// The colours of the bars and of the average line (the report's tests look for them).
QColor corBarraConsumo();
QColor corMediaConsumo();

} // namespace compras
