// A band: a horizontal strip of elements printed as a unit, of a known kind, with a
// height, a print switch, sub-reports printed below it for each of its instances, and
// events around its printing.
#pragma once

#include "DataSource.h"
#include "Element.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace report {

class SubReport;

enum class BandKind {
    PageHeader,   // top of every page
    Title,        // once, at the start (of a report or a sub-report)
    ColumnHeader, // below the page header of every page (reports only)
    GroupHeader,  // when a group's value changes, kept with what follows it
    Detail,       // once per row
    GroupFooter,  // after a group's last row
    Summary,      // once, after the last row
    PageFooter,   // bottom of every page
};

// What a before-print event sees and may change, for the one band about to print.
class BandEvent {
public:
    BandEvent(Row row, double height, std::deque<Element> &elements)
        : row(row), height(height), m_elements(elements) {}

    Row row;             // the current row (invalid for bands outside the data)
    double height;       // millimetres; memos still grow from it
    bool visible = true; // false: the band is left out, with its sub-reports

    // The band's copy of a named element; std::invalid_argument when there is none.
    Element &element(const QString &name);
    std::deque<Element> &elements() { return m_elements; }

private:
    std::deque<Element> &m_elements;
};

class Band {
public:
    Band(BandKind kind, double height);
    ~Band();
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    BandKind kind() const { return m_kind; }
    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    // A band switched off never prints (nor its sub-reports); events do not run.
    bool print() const { return m_print; }
    void setPrint(bool on) { m_print = on; }
    QString name;

    // Elements, added in painting order; references stay valid as more are added.
    Element &add(Element e);
    Element &addLabel(const QRectF &r, const QString &text);
    Element &addField(const QRectF &r, const QString &field);
    Element &addMemoField(const QRectF &r, const QString &field);
    Element &addMemoText(const QRectF &r, const QString &text);
    Element &addLine(const QRectF &r);
    Element &addFrame(const QRectF &r);
    Element &addPicture(const QRectF &r, const QImage &image = {});
    // Patterns: "%1" the page number, "%2" the page count ("Página %1 de %2"); for
    // date and time the pattern is a Qt date format ("" = the current conventions).
    Element &addSystem(const QRectF &r, SystemData what, const QString &pattern = {});
    // A running count of rows, or sum of a numeric field, restarting with a group
    // (by name; empty = over the whole report).
    Element &addRunning(const QRectF &r, RunningFunc func, const QString &field = {},
                        const QString &resetGroup = {});
    // The design's element of that name; std::invalid_argument when there is none.
    Element &element(const QString &name);
    const std::deque<Element> &elements() const { return m_elements; }
    std::deque<Element> &elements() { return m_elements; }

    // Sub-reports printed below each instance of the band, in the order added; each
    // reads its source anew for every instance.
    SubReport &addSubReport(DataSource &data);
    const std::vector<std::unique_ptr<SubReport>> &subReports() const { return m_subReports; }

    // May hide the band, change its height, or change its elements' texts and
    // visibility for this instance.
    std::function<void(BandEvent &)> beforePrint;
    // After the band has been laid out (once per instance per generation).
    std::function<void(const Row &)> afterPrint;

private:
    BandKind m_kind;
    double m_height;
    bool m_print = true;
    std::deque<Element> m_elements;
    std::vector<std::unique_ptr<SubReport>> m_subReports;
};

} // namespace report
