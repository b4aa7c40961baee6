/*
 * Turns a report design and its data into finished pages in a single pass. The main section is
 * walked row by row, and a band's sub-reports go through the same walk, recursively, right after
 * the band is handed over. Bands become placed instances with their texts resolved and go to the
 * paginator, which calls back for the page header, column header and footer when it opens a page.
 * Those page bands share the main report's running values and current row, so both must be up to
 * date before a band is added.
 */
#include "Engine.h"

#include "Format.h"
#include "Paginator.h"
#include "Units.h"
#include "Value.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <map>

namespace report {

// The type of the value picks the formatter, not the look of the format: a date format on a text
// value is ignored. Null gives an empty text rather than a zero.
QString formatValue(const QVariant &value, const QString &format)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (format.isEmpty())
        return db::textOf(value);
    switch (db::dataTypeOfValue(value)) {
    case db::DataType::Integer:
    case db::DataType::Float:
    case db::DataType::Decimal:
        return db::formatNumber(db::NumberFormat(format), value);
    // Month and day names follow the language in use.
    case db::DataType::Date:
        return QLocale().toString(value.toDate(), format);
    case db::DataType::DateTime:
        return QLocale().toString(value.toDateTime(), format);
    default:
        return db::textOf(value);
    }
}

namespace {

// The row count is kept for both functions; only a sum reads the field. Rows holding 10, null and
// 5 give a count of 3 and a sum of 15.
struct Accumulator {
    RunningFunc func = RunningFunc::Count;
    QString field;
    QString resetGroup;
    qlonglong count = 0;
    // Exact: a report's total is the sum of the amounts it printed, to the cent.
    db::Decimal sum;

    QVariant value() const
    {
        return func == RunningFunc::Count ? QVariant(count) : QVariant::fromValue(sum);
    }
};

// Running values of one pass over a section, by the design element they belong to.
class RunningValues {
public:
    // The keys are addresses of design elements, so a band's element list must stay put while the
    // pass runs. Collecting a band again starts its values over from zero.
    void collect(const Band *band)
    {
        if (!band)
            return;
        for (const auto &e : band->elements())
            if (e.kind == ElementKind::Running)
                m_acc[&e] = Accumulator{e.func, e.field, e.resetGroup};
    }
    void reset(const QString &group)
    {
        for (auto &[el, acc] : m_acc)
            if (acc.resetGroup.compare(group, Qt::CaseInsensitive) == 0) {
                acc.count = 0;
                acc.sum = db::Decimal();
            }
    }
    void addRow(const Row &row)
    {
        for (auto &[el, acc] : m_acc) {
            ++acc.count;
            if (acc.func == RunningFunc::Sum) {
                // A value that does not convert leaves the sum as it was, though its row is still
                // counted.
                if (const auto v = db::toDecimal(row.value(acc.field)))
                    acc.sum += *v;
            }
        }
    }
    const Accumulator *find(const Element *e) const
    {
        const auto it = m_acc.find(e);
        return it == m_acc.end() ? nullptr : &it->second;
    }

private:
    std::map<const Element *, Accumulator> m_acc;
};

// Holds the state of one rendering. The pager and page-running pointers refer to locals of run(),
// so they are valid only while it is working.
class Generator {
public:
    Generator(Report &report, const RenderOptions &options)
        : m_report(report), m_measure(options.measure ? options.measure : MeasureText(measureTextHeight))
    {
    }

    std::vector<Page> run()
    {
        RunningValues running;
        running.collect(m_report.pageHeader());
        running.collect(m_report.columnHeader());
        running.collect(m_report.pageFooter());
        m_pageRunning = &running;

        // Called from inside the pager whenever a page opens. The footer is made at that moment
        // too, so its running values stand at the row that opened the page: if the detail of the
        // 31st row opens it, a report-wide count in the footer shows 31, however many rows follow.
        Paginator pager(m_report.page, [this](BandKind kind, int) -> std::optional<PlacedBand> {
            const Band *band = kind == BandKind::PageHeader ? m_report.pageHeader()
                             : kind == BandKind::ColumnHeader ? m_report.columnHeader()
                                                              : m_report.pageFooter();
            return instantiate(band, m_pageRow, 0, *m_pageRunning);
        });
        m_pager = &pager;
        walk(m_report, 0, 0, &running, true);
        return pager.finish();
    }

private:
    // Makes the printed instance of a band for a row; nullopt when it does not print.
    std::optional<PlacedBand> instantiate(const Band *band, const Row &row, int depth,
                                          const RunningValues &running)
    {
        if (!band || !band->print())
            return std::nullopt;
        std::deque<Element> elements = band->elements();
        BandEvent event(row, band->height(), elements);
        if (band->beforePrint) {
            band->beforePrint(event);
            if (!event.visible)
                return std::nullopt;
        }
        PlacedBand placed;
        placed.kind = band->kind();
        placed.name = band->name;
        placed.depth = depth;

        struct Growth { double bottom; double by; };
        std::vector<Growth> growths;
        std::vector<PlacedItem> items;
        // Running values are keyed by the design's elements, not by the copies, so an event must
        // leave the order and number of the copies unchanged for index i to match.
        const auto &design = band->elements();
        for (size_t i = 0; i < elements.size(); ++i) {
            const Element &e = elements[i];
            if (!e.visible)
                continue;
            PlacedItem it;
            it.kind = e.kind;
            it.name = e.name;
            it.rect = e.rect;
            it.alignment = e.alignment;
            it.font = e.font;
            it.wordWrap = e.wordWrap;
            it.framed = e.framed;
            it.penWidth = e.penWidth;
            it.system = e.system;
            switch (e.kind) {
            case ElementKind::Label:
                it.text = e.text;
                break;
            case ElementKind::Field:
            case ElementKind::Memo:
                if (e.kind == ElementKind::Field || !e.field.isEmpty()) {
                    it.value = row.valid() ? row.value(e.field) : QVariant();
                    it.format = e.format.isEmpty() && row.data ? row.data->displayFormat(e.field) : e.format;
                    // A text put in by an event takes the place of the field's.
                    it.text = e.text.isEmpty() ? formatValue(it.value, it.format) : e.text;
                } else {
                    it.text = e.text;
                }
                break;
            case ElementKind::Running:
                if (const Accumulator *acc = running.find(&design[i])) {
                    it.value = acc->value();
                    it.format = e.format;
                    it.text = formatValue(it.value, it.format);
                }
                break;
            case ElementKind::System:
                // The pattern is passed on unfilled, because the page count is not known until the
                // last page is closed.
                it.text = e.text;
                break;
            case ElementKind::Picture:
                it.image = e.image;
                break;
            default:
                break;
            }
            if (e.kind == ElementKind::Memo) {
                // The bottom recorded is the one before growing, which the shift below compares
                // with. A memo 10 mm high at top 5 whose text needs 18 mm records bottom 15 and
                // growth 8.
                const double needed = m_measure(it.text, it.font, it.rect.width());
                if (needed > it.rect.height() + mmEpsilon) {
                    growths.push_back({e.rect.bottom(), needed - it.rect.height()});
                    it.rect.setHeight(needed);
                }
            }
            items.push_back(std::move(it));
        }
        // Whatever lies below a grown memo moves down with it, and the band grows by the
        // largest growth.
        double grow = 0;
        for (const auto &g : growths)
            grow = std::max(grow, g.by);
        if (grow > 0) {
            // Growths do not add up: side-by-side memos growing by 4 and 8 push an item below both
            // down by 8. An item starting above a memo's old bottom is not moved by that memo.
            for (auto &it : items) {
                double shift = 0;
                for (const auto &g : growths)
                    if (it.rect.top() >= g.bottom - mmEpsilon)
                        shift = std::max(shift, g.by);
                it.rect.translate(0, shift);
            }
        }
        placed.items = std::move(items);
        placed.height = std::max(0.0, event.height) + grow;
        return placed;
    }

    // A missing or hidden band returns early, so neither its afterPrint nor its sub-reports run.
    // With keepWithNext the pager holds the band back until one without the mark arrives.
    void printBand(const Band *band, const Row &row, double indent, int depth,
              const RunningValues &running, bool keepWithNext)
    {
        auto placed = instantiate(band, row, depth, running);
        if (!placed)
            return;
        m_pager->add(std::move(*placed), indent, keepWithNext);
        if (band->afterPrint)
            band->afterPrint(row);
        for (const auto &sub : band->subReports()) {
            if (!sub->data())
                continue;
            // Refreshed first, because walk() asks for the row count at once. Without outer
            // running values the sub-report's totals start from zero for each parent row. Indents
            // add up: left 10 inside left 5 prints at 15.
            sub->data()->refresh(row);
            walk(*sub, depth + 1, indent + sub->left, nullptr, false);
            // A sub-report may share nothing with the parent, but events of the parent's
            // next bands expect its cursor where it was.
            if (row.data)
                row.data->setCurrent(row.index);
        }
    }

    void walk(Section &section, int depth, double indent, RunningValues *outer, bool isReport)
    {
        DataSource *data = section.data();
        const int rows = data ? data->rowCount() : 0;
        // An empty sub-report prints nothing, not even its title, unless printWhenEmpty is set. An
        // empty main report goes on with row index -1.
        if (rows == 0 && !isReport && !section.printWhenEmpty)
            return;
        RunningValues local;
        RunningValues &running = outer ? *outer : local;
        running.collect(section.title());
        running.collect(section.detail());
        running.collect(section.summary());
        for (const auto &g : section.groups()) {
            running.collect(g->header());
            running.collect(g->footer());
        }
        // The destructor pairs endRun with beginRun even when an event or the source throws in
        // between.
        struct RunGuard {
            DataSource *d;
            explicit RunGuard(DataSource *d) : d(d) { if (d) d->beginRun(); }
            ~RunGuard() { if (d) d->endRun(); }
        } guard(data);

        // Keeps the source's cursor and the row used by page bands in step. Rows of a sub-report
        // leave the page row alone, so a page opened inside one is filled from the main report's
        // row.
        auto rowAt = [&](int r) {
            if (data && r >= 0)
                data->setCurrent(r);
            Row row{data, r};
            if (isReport)
                m_pageRow = row;
            return row;
        };

        Row first = rowAt(rows > 0 ? 0 : -1);
        if (section.title()) {
            // Set before any band can open the first page, where the title belongs. No row has
            // been added yet, so its running values stand at zero.
            if (isReport)
                m_pager->setTitle(instantiate(section.title(), first, depth, running));
            else
                printBand(section.title(), first, indent, depth, running, true);
        }

        const auto &groups = section.groups();
        std::vector<QVariant> keys(groups.size());
        for (int r = 0; r < rows; ++r) {
            Row row = rowAt(r);
            // Index of the outermost group whose key differs; groups.size() when none does. Groups
            // inside it restart even with equal keys: going from keys (A, 1) to (B, 1) gives 0 and
            // restarts both.
            size_t changed = groups.size();
            for (size_t g = 0; g < groups.size(); ++g) {
                const QVariant k = groups[g]->key(row);
                if (r == 0 || (changed == groups.size() && k != keys[g]))
                    changed = std::min(changed, g);
                keys[g] = k;
            }
            // Footers print innermost first, with the cursor back on the ended group's last row
            // and before any reset, so they show that group's totals.
            if (r > 0 && changed < groups.size()) {
                Row last = rowAt(r - 1);
                for (size_t g = groups.size(); g-- > changed;)
                    printBand(groups[g]->footer(), last, indent, depth, running, false);
                row = rowAt(r);
            }
            // One break before the outermost header that starts, whichever of the starting
            // groups asks for it, so that the headers stay together.
            bool newPage = false;
            for (size_t g = changed; g < groups.size(); ++g)
                newPage = newPage || groups[g]->startNewPage;
            if (newPage && r > 0)
                m_pager->breakPage();
            // The reset comes before the header and the new row is added after it, so a group's
            // running value in its own header does not yet include the first row.
            for (size_t g = changed; g < groups.size(); ++g) {
                running.reset(groups[g]->name());
                printBand(groups[g]->header(), row, indent, depth, running, true);
            }
            // Added before the detail prints, so that a running count reads 1 on the first detail.
            running.addRow(row);
            printBand(section.detail(), row, indent, depth, running, false);
        }
        // The loop closes groups only when a later row changes a key, so those still open after
        // the last row are closed here.
        if (rows > 0) {
            Row last = rowAt(rows - 1);
            for (size_t g = groups.size(); g-- > 0;)
                printBand(groups[g]->footer(), last, indent, depth, running, false);
        }
        Row end = rowAt(rows - 1);
        printBand(section.summary(), end, indent, depth, running, false);
    }

    Report &m_report;
    MeasureText m_measure;
    Paginator *m_pager = nullptr;
    RunningValues *m_pageRunning = nullptr;
    // Row of the main report visited last.
    Row m_pageRow;
};

} // namespace

Document render(Report &report, const RenderOptions &options)
{
    // Runs before the title and page settings are read, so changes the event makes to them take
    // effect.
    if (report.beforePrint)
        report.beforePrint(report);
    Document doc;
    doc.title = report.title;
    doc.orientation = report.page.orientation;
    doc.paperSize = report.page.paperSize();
    doc.printedAt = options.printedAt.isValid() ? options.printedAt : QDateTime::currentDateTime();
    Generator gen(report, options);
    doc.pages = gen.run();
    return doc;
}

} // namespace report
