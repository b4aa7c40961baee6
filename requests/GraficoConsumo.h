// The history screen's chart: the six months of consumption of the request's material in
// its company, as bars from the oldest to the newest month, with their average as a
// line, read with the same statement the printed report uses.
#pragma once

#include "ConsumoMensal.h"

#include <QtCharts/QChartView>

namespace db { class Query; }

class GraficoConsumo : public QChartView {
    Q_OBJECT
public:
    explicit GraficoConsumo(QWidget *parent = nullptr);

    // Reads and draws the months of `material` in `empresa`; null values clear it.
    void mostra(const QVariant &empresa, const QVariant &material);
    // The figures now drawn (for checks).
    const compras::ConsumoSeisMeses &consumo() const { return m_consumo; }

protected:
    void changeEvent(QEvent *e) override;

private:
    void desenha();

    db::Query *m_meses;
    compras::ConsumoSeisMeses m_consumo;
    bool m_vazio = true;
};
