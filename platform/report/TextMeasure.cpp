#include "TextMeasure.h"

#include "Units.h"

#include <QFontMetricsF>
#include <QImage>

namespace report {

double measureTextHeight(const QString &text, const QFont &font, double widthMm)
{
    if (text.isEmpty())
        return 0;
    // Measured at the resolution PDFs and printers are written at, where hinting no
    // longer moves line breaks.
    constexpr double dpi = 1200;
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        return img;
    }();
    const QFontMetricsF fm(font, &device);
    const QRectF box(0, 0, widthMm * dotsPerMm(dpi), 1e9);
    return fm.boundingRect(box, Qt::TextWordWrap, text).height() / dotsPerMm(dpi);
}

} // namespace report
