// Generates a report: walks its data row by row, breaks groups, runs the bands'
// events, resolves texts and running values, grows memos and hands the band instances
// to the Paginator. Pure apart from the text measure, which callers may replace.
#pragma once

#include "Document.h"
#include "Report.h"
#include "TextMeasure.h"

#include <QDateTime>

namespace report {

struct RenderOptions {
    MeasureText measure = measureTextHeight;
    // The date and time printed by system data; the current time when not set (screens
    // pass the server's).
    QDateTime printedAt;
};

// Generates the pages of a report. The report's sources are read as they stand (the
// caller opens the main query); sub-report sources are refreshed per parent row.
// Running values take in every row of their section, whether its detail prints or not.
// A memo grows its band but is never split: a band taller than a page is cut at the
// page's footer. Errors of events and sources propagate; the main source's cursor is
// restored.
Document render(Report &report, const RenderOptions &options = {});

// The text a field value shows with a display format: numbers by formatFloat pictures,
// dates and times by Qt date formats, anything else (or no format) in the current
// conventions.
QString formatValue(const QVariant &value, const QString &format);

} // namespace report
