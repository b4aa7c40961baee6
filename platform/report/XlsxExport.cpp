/*
 * Turns the placed texts of a finished document into one worksheet. writeXlsx walks the pages
 * twice: first to collect the left edges of detail and column header texts, which become the
 * sheet's columns, then in page order to hand the bands to SheetWriter, which splits each into
 * lines and gives each line the next row. The file is written when the workbook is closed, so the
 * result of that call decides whether the export succeeded.
 */
#include "XlsxExport.h"

#include "Format.h"
#include "ReportError.h"
#include "Value.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <xlsxwriter.h>

namespace report {

QString excelNumberFormat(const QString &picture)
{
    QString out;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture[i];
        if (c == u'\'' || c == u'"') { // quoted text keeps its words, in double quotes
            const qsizetype j = picture.indexOf(c, i + 1);
            // Without a closing quote the text runs to the end of the picture and still gets its
            // closing double quote. Leaving i on the closing quote lets the loop's own step pass
            // over it.
            const qsizetype end = j < 0 ? picture.size() : j;
            out += u'"' + picture.mid(i + 1, end - i - 1) + u'"';
            i = end;
        } else if (c == u'%') {
            // A literal sign in our pictures; the spreadsheet would multiply by 100.
            out += QStringLiteral("\"%\"");
        } else {
            out += c;
        }
    }
    return out;
}

// Walks the format letter by letter, so "dd/MM/yyyy hh:mm AP" becomes "dd/mm/yyyy hh:mm AM/PM".
// Letters without a case of their own are copied as they are.
QString excelDateFormat(const QString &qtFormat)
{
    QString out;
    for (qsizetype i = 0; i < qtFormat.size(); ++i) {
        const QChar c = qtFormat[i];
        if (c == u'\'') { // literal text in Qt formats
            const qsizetype j = qtFormat.indexOf(u'\'', i + 1);
            const qsizetype end = j < 0 ? qtFormat.size() : j;
            out += u'"' + qtFormat.mid(i + 1, end - i - 1) + u'"';
            i = end;
        } else if (c == u'M') {
            out += u'm'; // month
        } else if (c == u'm') {
            out += u'm'; // minutes: the spreadsheet tells them from months by the hours
        } else if (c == u'H') {
            out += u'h';
        } else if (c == u'A' || c == u'a') {
            out += QStringLiteral("AM/PM");
            // The two letters of "AP" stand for one marker, so the P is skipped; otherwise it
            // would be copied after "AM/PM".
            if (i + 1 < qtFormat.size() && (qtFormat[i + 1] == u'P' || qtFormat[i + 1] == u'p'))
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// Closes the workbook when an exception leaves writeXlsx early. The normal path releases the
// pointer and closes the workbook itself, because a deleter cannot report the error code.
struct WorkbookCloser {
    void operator()(lxw_workbook *wb) const { if (wb) workbook_close(wb); }
};

// One text of a band with its place on the page.
struct Cell {
    // The left edge is measured from the page, to compare with the column edges; the top is
    // measured from the band, as lines are told apart only within one band.
    double left;
    double top;
    const PlacedItem *item;
};

bool isText(const PlacedItem &it)
{
    return it.kind == ElementKind::Label || it.kind == ElementKind::Field
        || it.kind == ElementKind::Memo || it.kind == ElementKind::Running;
}

// Carries the next free row from band to band, so bands must be written in document order.
// setColumns must be called before them: without edges, columnOf puts every text in column 0. The
// workbook and the sheet are not owned and must outlive the writer.
class SheetWriter {
public:
    SheetWriter(lxw_workbook *wb, lxw_worksheet *ws) : m_wb(wb), m_ws(ws)
    {
        m_bold = workbook_add_format(m_wb);
        format_set_bold(m_bold);
    }

    void setColumns(std::vector<double> lefts) { m_lefts = std::move(lefts); }

    int columnOf(double left) const
    {
        // The last edge not more than 1 mm to the right of the text wins, which relies on
        // ascending edges. With edges 10, 40 and 90, a text at 39.5 or at 60 goes to column 1, and
        // one at 5 stays in column 0.
        int col = 0;
        for (size_t i = 0; i < m_lefts.size(); ++i)
            if (m_lefts[i] <= left + 1.0)
                col = int(i);
        return col;
    }

    // Writes a band's texts: one spreadsheet row per line of the band. Texts bold on
    // paper are bold in the sheet too; `bold` makes the whole band so.
    void writeBand(const PlacedBand &band, bool bold)
    {
        std::vector<Cell> cells;
        for (const auto &it : band.items)
            if (isText(it) && !it.text.isEmpty())
                cells.push_back({band.origin.x() + it.rect.left(), it.rect.top(), &it});
        // A band without any text takes no row, so it leaves no blank line in the sheet.
        if (cells.empty())
            return;
        std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
            return a.top < b.top - 1.0 || (std::abs(a.top - b.top) <= 1.0 && a.left < b.left);
        });
        // The first text of a line sets the height the others are compared with: tops of 2.0 and
        // 2.6 share a row, and 6.0 starts the next one.
        double lineTop = cells.front().top;
        std::map<int, std::vector<const PlacedItem *>> line;
        for (const auto &c : cells) {
            if (c.top > lineTop + 1.0) {
                writeLine(line, bold);
                line.clear();
                lineTop = c.top;
            }
            line[columnOf(c.left)].push_back(c.item);
        }
        writeLine(line, bold);
    }

    void setWidths(const std::vector<double> &widthsMm)
    {
        // Column widths are counted in characters, here at 1.9 mm each and never fewer than 8: 38
        // mm gives 20, while 10 mm would give about 5 and is raised to 8.
        for (size_t i = 0; i < widthsMm.size(); ++i)
            worksheet_set_column(m_ws, lxw_col_t(i), lxw_col_t(i), std::max(8.0, widthsMm[i] / 1.9), nullptr);
    }

private:
    void writeLine(const std::map<int, std::vector<const PlacedItem *>> &line, bool bold)
    {
        for (const auto &[col, items] : line) {
            const bool strong = bold || items.front()->font.bold();
            // A value keeps its type only when it is alone in its column. Several items in one
            // column are joined with spaces and written as text, as is a single item that
            // writeValue turns down.
            if (items.size() == 1 && writeValue(col, *items.front(), strong))
                continue;
            QStringList texts;
            for (const auto *it : items)
                texts << it->text;
            const QByteArray utf8 = texts.join(u' ').toUtf8();
            worksheet_write_string(m_ws, m_row, lxw_col_t(col), utf8.constData(), strong ? m_bold : nullptr);
        }
        ++m_row;
    }

    // Numbers and dates go in as such; false for anything that is better as text.
    bool writeValue(int col, const PlacedItem &it, bool bold)
    {
        // Labels and memos are text by nature, and a field without a value has only its printed
        // text to show.
        if ((it.kind != ElementKind::Field && it.kind != ElementKind::Running) || it.value.isNull())
            return false;
        switch (db::dataTypeOfValue(it.value)) {
        case db::DataType::Integer:
        case db::DataType::Float:
        case db::DataType::Decimal: // a spreadsheet number is a double: the nearest one
            worksheet_write_number(m_ws, m_row, lxw_col_t(col), it.value.toDouble(),
                                   it.format.isEmpty() ? (bold ? m_bold : nullptr)
                                                       : format(excelNumberFormat(it.format), bold));
            return true;
        case db::DataType::Date:
        case db::DataType::DateTime: {
            const QDateTime dt = it.value.toDateTime();
            // The milliseconds travel as a fraction of the seconds: 30 s and 250 ms become 30.25.
            lxw_datetime v{dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                           dt.time().minute(), dt.time().second() + dt.time().msec() / 1000.0};
            QString f = it.format;
            if (f.isEmpty()) {
                const auto &fs = db::FormatSettings::current();
                // Without a format of its own the cell follows the current settings. The time is
                // added only to a date-time that is not exactly midnight, so a plain day does not
                // show 00:00.
                f = db::dataTypeOfValue(it.value) == db::DataType::Date || dt.time() == QTime(0, 0)
                        ? fs.shortDateFormat : fs.shortDateFormat + u' ' + fs.timeFormat;
            }
            worksheet_write_datetime(m_ws, m_row, lxw_col_t(col), &v, format(excelDateFormat(f), bold));
            return true;
        }
        default:
            return false;
        }
    }

    lxw_format *format(const QString &numFormat, bool bold)
    {
        // One format serves all cells that look alike, instead of a new one for each cell. The
        // bold variant has its own key: "0.00" and "0.00|b" are two entries. The workbook owns the
        // formats and frees them when it closes.
        const QString key = numFormat + (bold ? QStringLiteral("|b") : QString());
        auto it = m_formats.find(key);
        if (it != m_formats.end())
            return *it;
        lxw_format *f = workbook_add_format(m_wb);
        format_set_num_format(f, numFormat.toUtf8().constData());
        if (bold)
            format_set_bold(f);
        m_formats.insert(key, f);
        return f;
    }

    lxw_workbook *m_wb;
    lxw_worksheet *m_ws;
    lxw_format *m_bold;
    QHash<QString, lxw_format *> m_formats;
    std::vector<double> m_lefts;
    lxw_row_t m_row = 0;
};

} // namespace

void writeXlsx(const Document &doc, const QString &path, const QString &sheetName)
{
    // The content is Office Open XML; under another extension (".xls") spreadsheet
    // programs warn that the file is not what its name says, or refuse it.
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        throw std::invalid_argument("spreadsheet file name must end in .xlsx: " + path.toStdString());
    const QByteArray file = path.toLocal8Bit();
    std::unique_ptr<lxw_workbook, WorkbookCloser> wb(workbook_new(file.constData()));
    if (!wb)
        throw ReportError(QCoreApplication::translate("report::XlsxExport", "Não foi possível gravar a planilha %1.").arg(path));
    // Excel takes sheet names of at most 31 characters. The cut comes before the conversion to
    // UTF-8, so it cannot split the bytes of an accented letter.
    const QByteArray name = (sheetName.isEmpty() ? QCoreApplication::translate("report::XlsxExport", "Relatório") : sheetName).left(31).toUtf8();
    lxw_worksheet *ws = workbook_add_worksheet(wb.get(), name.constData());
    if (!ws)
        throw ReportError(QCoreApplication::translate("report::XlsxExport", "Não foi possível gravar a planilha %1.").arg(path));

    // The columns: where the detail's (and the column header's) texts begin.
    std::map<long, double> widths; // left edge in tenths of a millimetre -> width
    for (const auto &page : doc.pages)
        for (const auto &band : page.bands)
            if (band.kind == BandKind::Detail || band.kind == BandKind::ColumnHeader)
                for (const auto &it : band.items)
                    if (isText(it)) {
                        // Rounding to tenths gives edges that differ only by arithmetic noise the
                        // same key: 12.34 mm becomes 123. A new key starts with width 0, and the
                        // widest text then sets the width.
                        const long key = std::lround((band.origin.x() + it.rect.left()) * 10);
                        widths[key] = std::max(widths[key], it.rect.width());
                    }
    std::vector<double> lefts, colWidths;
    for (const auto &[key, width] : widths) {
        // The map runs in ascending order, so comparing with the last kept edge is enough: 10.0,
        // 10.6 and 40.0 give two columns, at 10.0 and 40.0.
        if (!lefts.empty() && key / 10.0 - lefts.back() < 1.0)
            continue; // texts a hair apart share a column
        lefts.push_back(key / 10.0);
        colWidths.push_back(width);
    }
    SheetWriter sheet(wb.get(), ws);
    sheet.setColumns(lefts);
    sheet.setWidths(colWidths);

    bool columnTitles = false;
    for (const auto &page : doc.pages)
        for (const auto &band : page.bands) {
            switch (band.kind) {
            case BandKind::PageHeader:
            case BandKind::PageFooter:
                break;
            case BandKind::ColumnHeader:
                if (!columnTitles)
                    sheet.writeBand(band, true); // once, not per page
                columnTitles = true;
                break;
            default:
                sheet.writeBand(band, false);
            }
        }
    // workbook_close frees the workbook even when it fails, so ownership is released first;
    // otherwise the deleter would close it a second time.
    const lxw_error err = workbook_close(wb.release());
    if (err != LXW_NO_ERROR)
        throw ReportError(QCoreApplication::translate("report::XlsxExport", "Não foi possível gravar a planilha %1: %2")
                              .arg(path, QString::fromUtf8(lxw_strerror(err))));
}

} // namespace report
