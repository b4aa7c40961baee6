// How tall a text is when wrapped to a width: the one question pagination asks of
// fonts. The engine takes it as a function, so that tests can paginate with fixed
// line heights and no fonts at all.
#pragma once

#include <QFont>
#include <QString>
#include <functional>

namespace report {

// Height in millimetres of `text` in `font`, word-wrapped to `widthMm`.
using MeasureText = std::function<double(const QString &text, const QFont &font, double widthMm)>;

// Measures with the font's real metrics at print resolution (needs a QGuiApplication).
double measureTextHeight(const QString &text, const QFont &font, double widthMm);

} // namespace report
