// The six months of consumption: their statement, figures and bars.
#include "ConsumoMensal.h"

#include <QPainter>
#include <algorithm>

namespace compras {

// Grouping and sorting use the date itself, not the text label, so the newest months come first
// instead of in alphabetical order. Each date's outflow is summed over all the company's
// warehouses.
QString sqlConsumoMensal()
{
    return QStringLiteral(
        "SELECT to_char(se.data_saldo, 'MON/YYYY') AS data, sum(se.quantidade_saida) AS valor\n"
        "  FROM orben_mat.saldo_estoque se\n"
        "  JOIN orben_mat.almoxarifado a ON a.codigo_almoxarifado = se.codigo_almoxarifado\n"
        " WHERE a.codigo_empresa = CAST(:EMPRESA AS integer) AND se.codigo_material = CAST(:MATERIAL AS integer)\n"
        " GROUP BY se.data_saldo\n"
        " ORDER BY se.data_saldo DESC\n"
        " LIMIT 6");
}

ConsumoSeisMeses consumoSeisMeses(const std::vector<MesConsumo> &maisRecentesPrimeiro)
{
    ConsumoSeisMeses c;
    const size_t n = std::min<size_t>(6, maisRecentesPrimeiro.size());
    db::Decimal total(0);
    // The test comes before the decrement, so i runs from n-1 down to 0 and an empty input never
    // enters the loop. Walking backwards turns newest first into oldest first.
    for (size_t i = n; i-- > 0;) {
        c.meses.push_back(maisRecentesPrimeiro[i]);
        total += maisRecentesPrimeiro[i].valor;
        c.maximo = std::max(c.maximo, maisRecentesPrimeiro[i].valor);
    }
    // With only three months of 10, 20 and 30, the total of 60 still divides by 6: the average is
    // 10 and the maximum 30.
    c.media = total.divided(db::Decimal(6), 4);
    c.maximo = std::max(c.maximo, c.media);
    return c;
}

QColor corBarraConsumo() { return QColor(0x2E, 0x6D, 0xB4); }
QColor corMediaConsumo() { return QColor(0xD9, 0x2B, 0x2B); }

QImage barrasConsumo(const ConsumoSeisMeses &c, const QSizeF &tamanhoMm, double pontosPorMm)
{
    const QSize px(std::max(1, int(tamanhoMm.width() * pontosPorMm)), std::max(1, int(tamanhoMm.height() * pontosPorMm)));
    QImage img(px, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const double base = px.height() - 1;
    const double topo = px.height() * 0.05;
    p.setPen(QPen(Qt::black, std::max(1.0, pontosPorMm * 0.2)));
    p.drawLine(QPointF(0, base), QPointF(px.width(), base));
    const double maximo = c.maximo.toDouble();
    if (maximo <= 0)
        return img;
    // In a picture 100 dots high, base is 99 and topo 5, so the largest value rises 94 dots and
    // half of it 47.
    const auto altura = [&](const db::Decimal &v) { return (base - topo) * v.toDouble() / maximo; };
    const double vaga = px.width() / 6.0;
    // Four months start at slot 2 and fill slots 2 to 5. The subtraction is unsigned and relies on
    // the list holding six at most, as consumoSeisMeses ensures.
    const size_t primeira = 6 - c.meses.size(); // the newest month takes the last slot
    for (size_t i = 0; i < c.meses.size(); ++i) {
        const double h = altura(c.meses[i].valor);
        const QRectF barra((primeira + i) * vaga + vaga * 0.2, base - h, vaga * 0.6, h);
        p.fillRect(barra, corBarraConsumo());
    }
    const double y = base - altura(c.media);
    p.setPen(QPen(corMediaConsumo(), std::max(1.0, pontosPorMm * 0.5), Qt::DashLine));
    p.drawLine(QPointF(0, y), QPointF(px.width(), y));
    return img;
}

} // namespace compras
