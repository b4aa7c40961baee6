// The printables a band holds: labels, field texts, growing memos, lines, frames,
// pictures, system data (page number and count, print date and time) and running
// values (count and sum of a field per group or per report). An element is a plain
// value: every printed band works on its own copy, so a before-print event may change
// a text or hide an element for that one band without touching the design.
#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

namespace report {

enum class ElementKind {
    Label,   // fixed text
    Field,   // a field of the current row, with display format
    Memo,    // text or field, word-wrapped, grows downwards with its text
    Line,    // a line from the rect's top-left to its bottom-right (horizontal when height is 0)
    Frame,   // a rectangle
    Picture, // an image scaled into the rect, keeping its aspect ratio
    System,  // page number, page count, date and time of printing
    Running, // count or sum of a field over a group or the whole report
};

enum class SystemData { PageNumber, PageCount, PageOfPages, Date, Time, DateTime };

enum class RunningFunc { Count, Sum };

struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;        // for before-print events; may be empty
    QRectF rect;         // millimetres, relative to the band's top-left
    QString text;        // label and memo text; pattern of system data ("%1", "%2")
    QString field;       // field (Field, Memo over a field, Running sum)
    QString format;      // number picture (formatFloat) or Qt date format
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QFont font;
    bool wordWrap = false;
    bool visible = true;
    bool framed = false; // a text with a box around it (cells to fill in by hand)
    double penWidth = 0.2; // millimetres, for lines, frames and framed texts
    QImage image;
    SystemData system = SystemData::PageNumber;
    RunningFunc func = RunningFunc::Count;
    QString resetGroup;  // running values restart with this group; empty = per report

    // Chained setters, so that a band reads like its design.
    Element &named(const QString &n) { name = n; return *this; }
    Element &align(Qt::Alignment a) { alignment = a; return *this; }
    Element &alignRight() { return align(Qt::AlignRight | Qt::AlignTop); }
    Element &alignCenter() { return align(Qt::AlignHCenter | Qt::AlignTop); }
    Element &withFont(const QFont &f) { font = f; return *this; }
    Element &bold(bool on = true) { font.setBold(on); return *this; }
    Element &pointSize(double pt) { font.setPointSizeF(pt); return *this; }
    Element &withFormat(const QString &f) { format = f; return *this; }
    Element &wrap(bool on = true) { wordWrap = on; return *this; }
    Element &frame(bool on = true) { framed = on; return *this; }
    Element &pen(double mm) { penWidth = mm; return *this; }
    Element &hidden(bool on = true) { visible = !on; return *this; }
    Element &resetOn(const QString &group) { resetGroup = group; return *this; }

    bool isText() const
    {
        return kind == ElementKind::Label || kind == ElementKind::Field || kind == ElementKind::Memo
            || kind == ElementKind::System || kind == ElementKind::Running;
    }
};

// The default font of report texts; elements start with it.
QFont defaultReportFont();

} // namespace report
