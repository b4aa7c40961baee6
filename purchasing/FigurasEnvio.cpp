#include "FigurasEnvio.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace compras {

namespace {

// A 32-pixel picture drawn with an antialiased two-pixel pen of the given colour.
QPixmap desenha(const QColor &traco, const std::function<void(QPainter &)> &figura)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(traco, 2));
    figura(g);
    g.end();
    return p;
}

void fax(QPainter &g)
{
    // The sheet coming out of the top, the body, its handset and keys.
    g.setBrush(Qt::white);
    g.drawRect(9, 3, 14, 12);
    g.drawLine(12, 7, 20, 7);
    g.drawLine(12, 11, 20, 11);
    g.setBrush(QColor(110, 120, 135));
    g.drawRoundedRect(3, 14, 26, 14, 3, 3);
    g.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        g.drawRect(17 + 3 * i, 19, 2, 2);
    g.drawRect(7, 18, 7, 6);
}

void envelope(QPainter &g)
{
    g.setBrush(QColor(250, 235, 170));
    g.drawRect(3, 8, 26, 17);
    g.drawPolyline(QPolygon({QPoint(3, 8), QPoint(16, 18), QPoint(29, 8)}));
}

void globo(QPainter &g)
{
    g.setBrush(QColor(170, 215, 250));
    g.drawEllipse(QRectF(3, 3, 26, 26));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QRectF(10, 3, 12, 26));
    g.drawLine(QPointF(16, 3), QPointF(16, 29));
    g.drawLine(QPointF(3, 16), QPointF(29, 16));
    g.drawArc(QRectF(5, 4, 22, 10), 200 * 16, 140 * 16);
    g.drawArc(QRectF(5, 18, 22, 10), 20 * 16, 140 * 16);
}

} // namespace

QIcon figuraFormatoEnvio(int formato)
{
    // Drawn each time (three small pictures per panel load): no pixmap outlives the
    // application when the module is unloaded.
    if (formato <= 0)
        return QIcon(desenha(QColor(40, 40, 40), fax));
    if (formato == 1)
        return QIcon(desenha(QColor(30, 60, 120), envelope));
    return QIcon(desenha(QColor(20, 90, 50), globo));
}

} // namespace compras
