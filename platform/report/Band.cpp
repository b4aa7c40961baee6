/*
 * Builds a band's content. The add functions fill an element from one shared starting point,
 * append it to the band and hand back a reference, so that the caller can go on setting it in
 * place. Lookups by name, in the design and in a before-print event, share one search and
 * therefore match alike.
 */
#include "Band.h"

#include "Report.h"

#include <stdexcept>

namespace report {

namespace {

// The first match in adding order wins, so a later element with the same name cannot be reached by
// name. Unnamed elements are skipped: searching for an empty name finds nothing.
Element *findElement(std::deque<Element> &elements, const QString &name)
{
    for (auto &e : elements)
        if (!e.name.isEmpty() && e.name.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

Element make(ElementKind kind, const QRectF &r)
{
    Element e;
    e.kind = kind;
    e.rect = r;
    e.font = defaultReportFont();
    return e;
}

} // namespace

QFont defaultReportFont()
{
    QFont f;
    // Metric-compatible families first, so that a layout measured on one machine keeps
    // its line breaks on another.
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(8);
    // Unhinted glyphs measure the same at every resolution, so line breaks found while
    // paginating hold on screen, paper and PDF alike.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

Element &BandEvent::element(const QString &name)
{
    if (Element *e = findElement(m_elements, name))
        return *e;
    throw std::invalid_argument("unknown report element: " + name.toStdString());
}

Band::Band(BandKind kind, double height) : m_kind(kind), m_height(height) {}

// Defined here because the header only declares SubReport, and destroying the owned sub-reports
// needs the complete type.
Band::~Band() = default;

// Appending to a deque leaves references to its elements valid. Inserting or erasing in the middle
// through elements() would not.
Element &Band::add(Element e)
{
    m_elements.push_back(std::move(e));
    return m_elements.back();
}

Element &Band::addLabel(const QRectF &r, const QString &text)
{
    Element e = make(ElementKind::Label, r);
    e.text = text;
    return add(std::move(e));
}

Element &Band::addField(const QRectF &r, const QString &field)
{
    Element e = make(ElementKind::Field, r);
    e.field = field;
    return add(std::move(e));
}

Element &Band::addMemoField(const QRectF &r, const QString &field)
{
    Element e = make(ElementKind::Memo, r);
    e.field = field;
    e.wordWrap = true;
    return add(std::move(e));
}

Element &Band::addMemoText(const QRectF &r, const QString &text)
{
    Element e = make(ElementKind::Memo, r);
    e.text = text;
    e.wordWrap = true;
    return add(std::move(e));
}

Element &Band::addLine(const QRectF &r) { return add(make(ElementKind::Line, r)); }

Element &Band::addFrame(const QRectF &r) { return add(make(ElementKind::Frame, r)); }

Element &Band::addPicture(const QRectF &r, const QImage &image)
{
    Element e = make(ElementKind::Picture, r);
    e.image = image;
    return add(std::move(e));
}

// The pattern travels in the text member; when it is empty, Document::systemText picks the default
// for that kind of data.
Element &Band::addSystem(const QRectF &r, SystemData what, const QString &pattern)
{
    Element e = make(ElementKind::System, r);
    e.system = what;
    e.text = pattern;
    return add(std::move(e));
}

// Neither the field nor the group name is checked here, so a misspelt one goes unnoticed at this
// point.
Element &Band::addRunning(const QRectF &r, RunningFunc func, const QString &field,
                          const QString &resetGroup)
{
    Element e = make(ElementKind::Running, r);
    e.func = func;
    e.field = field;
    e.resetGroup = resetGroup;
    return add(std::move(e));
}

Element &Band::element(const QString &name)
{
    if (Element *e = findElement(m_elements, name))
        return *e;
    throw std::invalid_argument("unknown report element: " + name.toStdString());
}

// The reference survives later additions: the vector may move its pointers, but each SubReport
// stays where it was allocated.
SubReport &Band::addSubReport(DataSource &data)
{
    m_subReports.push_back(std::make_unique<SubReport>(data));
    return *m_subReports.back();
}

} // namespace report
