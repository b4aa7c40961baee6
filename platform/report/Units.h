// The one unit of report layouts: every position, size and margin of a report, a band
// or an element is in millimetres (double), measured from the top-left corner of the
// page (pages) or of the band (elements). Conversion to a device happens only when
// painting, from the device's own resolution, so the same layout prints, previews and
// exports alike.
#pragma once

#include <QPageSize>
#include <QSizeF>

namespace report {

inline constexpr double mmPerInch = 25.4;
inline constexpr double mmPerPoint = mmPerInch / 72.0;

// Device pixels (or dots) per millimetre at a resolution in dots per inch.
inline constexpr double dotsPerMm(double dpi) { return dpi / mmPerInch; }
// Screen pixels of a grid column (at the screen's 96 dpi) as millimetres on paper.
inline constexpr double mmFromPixels(double px, double dpi = 96.0) { return px * mmPerInch / dpi; }

// Sizes are compared with this tolerance, so that rounding in sums of heights never
// pushes a band that fits exactly onto the next page.
inline constexpr double mmEpsilon = 0.001;

inline QSizeF a4PortraitMm() { return QPageSize(QPageSize::A4).size(QPageSize::Millimeter); }

} // namespace report
