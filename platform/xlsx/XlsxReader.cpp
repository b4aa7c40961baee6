// The container is read by zlib's minizip (Debian's libminizip, the ZIP library
// libxlsxwriter itself writes with): QuaZip bundles its own copy of minizip's functions
// under the same names, and in one process with libxlsxwriter the two copies take each
// other's calls. Each part is inflated into memory under the limits before
// the stream reader sees it, so that a part that lies about its size is cut off at the
// bound, not after it has filled the memory.
#include "XlsxReader.h"
#include "XmlScanner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <optional>
#include <QTemporaryFile>

#include <minizip/unzip.h>

namespace xlsx {

namespace {

// Turns an .xlsx file into Sheet objects or throws XlsxError. Both readXlsx overloads check the
// file's size and hand a path to readParts, which opens a Container and reads the workbook, its
// relationships, the shared strings and date styles, and then the worksheets. The tables must come
// before the worksheets, because readSheet looks up string indexes and style numbers in them.
// Shared strings and worksheets go through XmlScanner, the other parts through QXmlStreamReader;
// malformed XML from either ends in damaged().
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
constexpr int kMaxEntries = 10000;

[[noreturn]] void damaged()
{
    throw XlsxError(QCoreApplication::translate("xlsx::XlsxReader", "O arquivo não é uma planilha válida (.xlsx) ou está danificado."));
}

// Owns the minizip handle of one archive. The handle has a single current entry, so part() opens
// and closes one at a time, and the inflated bytes of all calls add up in m_total.
class Container {
public:
    Container(const QString &path, const Limits &limits) : m_limits(limits)
    {
        m_zip = unzOpen64(QFile::encodeName(path).constData());
        if (!m_zip)
            damaged();
        unz_global_info64 global{};
        if (unzGetGlobalInfo64(m_zip, &global) != UNZ_OK)
            damaged();
        if (global.number_entry > ZPOS64_T(kMaxEntries))
            tooBig();
    }
    ~Container()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

    // The part's bytes, or nothing when the file has no such part.
    std::optional<QByteArray> part(const QString &name)
    {
        if (unzLocateFile(m_zip, name.toUtf8().constData(), 2 /* case-insensitive */) != UNZ_OK)
            return std::nullopt;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            damaged();
        if (unzOpenCurrentFile(m_zip) != UNZ_OK)
            damaged();
        QByteArray out;
        char chunk[65536];
        for (;;) {
            const int n = unzReadCurrentFile(m_zip, chunk, sizeof chunk);
            if (n < 0) {
                unzCloseCurrentFile(m_zip);
                damaged();
            }
            if (n == 0)
                break;
            out.append(chunk, n);
            // Counted chunk by chunk, so at most 64 KiB is held beyond a bound before reading
            // stops. The ratio is tested only above 1 MiB: with a ratio of 100, say, a part stored
            // in 20,000 bytes could grow to 2,000,000.
            m_total += n;
            // The sizes the file declares are not trusted: what actually inflates counts.
            if (out.size() > m_limits.partBytes || m_total > 2 * m_limits.partBytes
                || (out.size() > 1024 * 1024
                    && out.size() > m_limits.ratio * std::max<qint64>(qint64(info.compressed_size), 1))) {
                unzCloseCurrentFile(m_zip);
                tooBig();
            }
        }
        // minizip compares the checksum on closing, and only for an entry read to its end, which
        // the loop above has done.
        if (unzCloseCurrentFile(m_zip) != UNZ_OK)
            damaged(); // a bad checksum
        return out;
    }

    [[noreturn]] static void tooBig()
    {
        throw XlsxError(QCoreApplication::translate("xlsx::XlsxReader", "A planilha é grande demais para ser lida (o conteúdo descompactado passa do limite)."),
                        XlsxError::Reason::ContentTooLarge);
    }

private:
    unzFile m_zip = nullptr;
    const Limits &m_limits;
    qint64 m_total = 0;
};

QString attribute(const QXmlStreamReader &x, QStringView name)
{
    // Prefixes differ between programs ("r:id", "ns2:id"); the local name decides.
    const QXmlStreamAttributes attributes = x.attributes();
    for (const QXmlStreamAttribute &a : attributes)
        if (a.name() == name)
            return a.value().toString();
    return {};
}

// Belongs after each QXmlStreamReader loop: atEnd() is also true on an error, so a part cut short
// would otherwise pass as complete.
void check(const QXmlStreamReader &x)
{
    if (x.hasError())
        damaged();
}

// "worksheets/sheet1.xml" relative to xl/, or "/xl/worksheets/sheet1.xml".
QString partName(const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    QString t = target;
    while (t.startsWith(QLatin1String("./")))
        t = t.mid(2);
    return QStringLiteral("xl/") + t;
}

struct Relationship {
    QString target, type;
};

QHash<QString, Relationship> relationships(const QByteArray &xml)
{
    QHash<QString, Relationship> out;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"Relationship")
            out.insert(attribute(x, u"Id"), {attribute(x, u"Target"), attribute(x, u"Type")});
    }
    check(x);
    return out;
}

// The texts of <t> under the current element (<si> or <is>), leaving out phonetic runs.
QString runText(XmlScanner &x)
{
    QString out;
    // Noted before the first next(), so the same loop can end at the closing si or is. Two
    // rich-text runs holding "Jan" and "eiro" come back as "Janeiro".
    const QByteArrayView end = x.name();
    int phonetic = 0;
    for (;;) {
        const XmlScanner::Token t = x.next();
        if (t == XmlScanner::Token::End)
            damaged();
        if (t == XmlScanner::Token::StartElement) {
            // An empty element has no text, and an empty rPh must not raise phonetic, which only a
            // closing tag lowers again.
            if (x.selfClosing())
                continue;
            if (x.name() == "rPh")
                ++phonetic;
            else if (x.name() == "t" && phonetic == 0)
                out += x.elementText(true);
        } else if (x.name() == "rPh") {
            --phonetic;
        } else if (x.name() == end) {
            return out;
        }
    }
}

std::vector<QString> sharedStrings(const QByteArray &xml)
{
    std::vector<QString> out;
    try {
        XmlScanner x(xml);
        // Cells refer to strings by position, so an empty si still takes a place; skipping it
        // would shift the later strings by one.
        for (XmlScanner::Token t = x.next(); t != XmlScanner::Token::End; t = x.next())
            if (t == XmlScanner::Token::StartElement && x.name() == "si")
                out.push_back(x.selfClosing() ? QString() : runText(x));
    } catch (const XmlScanner::Malformed &) {
        damaged();
    }
    return out;
}

bool isDateFormat(int id, const QString &code)
{
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    if (code.isEmpty())
        return false;
    // Letters of days, months and years outside quotes and brackets ("[Red]", "[$-416]").
    bool quoted = false, bracket = false;
    // dd/mm/yyyy is a date at its first letter; [Red]0.00 and 0" dias" are not, since their
    // letters lie in brackets or quotes.
    for (QChar c : code) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'[')
            bracket = true;
        else if (!quoted && c == u']')
            bracket = false;
        else if (!quoted && !bracket && QStringLiteral("dmyDMY").contains(c))
            return true;
    }
    return false;
}

// Whether each cell style (by index) shows its number as a date.
std::vector<bool> dateStyles(const QByteArray &xml)
{
    QHash<int, QString> codes;
    std::vector<bool> out;
    QXmlStreamReader x(xml);
    // Other lists in the part also hold xf elements, but a cell's s attribute counts only those of
    // cellXfs.
    bool inCellXfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"numFmt")
                codes.insert(attribute(x, u"numFmtId").toInt(), attribute(x, u"formatCode"));
            else if (x.name() == u"cellXfs")
                inCellXfs = true;
            else if (inCellXfs && x.name() == u"xf") {
                const int id = attribute(x, u"numFmtId").toInt();
                // One entry per xf, date or not, keeps the index equal to the style number. The
                // custom codes are already known here, because numFmts precedes cellXfs in the
                // part.
                out.push_back(isDateFormat(id, codes.value(id)));
            }
        } else if (x.isEndElement() && x.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    check(x);
    return out;
}

// The worksheet, the part that grows with the rows, through the scanner.
void readSheet(const QByteArray &xml, const std::vector<QString> &shared, const std::vector<bool> &dates, Sheet &sheet)
{
    try {
        XmlScanner x(xml);
        // Rows and cells may leave out their reference and then follow the one before, so both
        // counters start just before the first place.
        int row = -1, column = -1;
        for (XmlScanner::Token t = x.next(); t != XmlScanner::Token::End; t = x.next()) {
            if (t != XmlScanner::Token::StartElement)
                continue;
            if (x.name() == "row") {
                const QString r = x.attribute("r");
                // An r of 5 becomes row 4; text that is no number converts to 0, becomes -1 and is
                // rejected below.
                row = r.isEmpty() ? row + 1 : r.toInt() - 1;
                column = -1;
                if (row < 0 || row >= kMaxRows)
                    damaged();
            } else if (x.name() == "c") {
                const QString ref = x.attribute("r");
                if (ref.isEmpty()) {
                    ++column;
                } else {
                    const auto [r, c] = cellPosition(ref);
                    if (r < 0)
                        damaged();
                    // The reference also overrides the row, and an unreferenced cell after C3
                    // lands in D3.
                    row = r;
                    column = c;
                }
                // Catches an unreferenced cell that comes before any row, where row is still -1,
                // and one counted past the last column.
                if (row < 0 || column < 0 || column >= kMaxColumns)
                    damaged();
                if (x.selfClosing())
                    continue; // a formatted cell with nothing in it
                const QString type = x.attribute("t");
                const int style = x.attribute("s").toInt();
                Cell cell;
                bool has = false;
                for (;;) {
                    const XmlScanner::Token u = x.next();
                    if (u == XmlScanner::Token::End)
                        damaged();
                    if (u == XmlScanner::Token::EndElement) {
                        if (x.name() == "c")
                            break;
                        // Closing tags of inner elements. A formula's own text is not taken, only
                        // the result stored in its v element.
                        continue;
                    }
                    if (x.name() == "v") {
                        cell.text = x.selfClosing() ? QString() : x.elementText();
                        has = true;
                    } else if (x.name() == "is") {
                        cell.text = x.selfClosing() ? QString() : runText(x);
                        has = true;
                    }
                }
                // Without a value nothing is stored, and Sheet::cell() gives null as for a cell
                // that was never there.
                if (!has)
                    continue;
                // For a shared string the text is an index: "12" becomes shared[12]. Types named
                // in none of these branches, inline strings among them, keep the default kind and
                // their text as read.
                if (type == u"s") {
                    bool ok = false;
                    const qsizetype i = cell.text.toLongLong(&ok);
                    if (!ok || i < 0 || i >= qsizetype(shared.size()))
                        damaged();
                    cell.text = shared[size_t(i)];
                } else if (type == u"b") {
                    cell.kind = Cell::Kind::Boolean;
                } else if (type == u"e") {
                    cell.kind = Cell::Kind::Error;
                } else if (type.isEmpty() || type == u"n") {
                    cell.kind = Cell::Kind::Number;
                    cell.text = cell.text.trimmed();
                    // A missing s reads as 0, the first style; a style number past the table means
                    // no date.
                    cell.date = style >= 0 && size_t(style) < dates.size() && dates[size_t(style)];
                }
                // A position given twice keeps the later cell.
                sheet.cells[{row, column}] = std::move(cell);
            }
        }
    } catch (const XmlScanner::Malformed &) {
        damaged();
    }
}

} // namespace

std::vector<Sheet> readParts(const QString &path, const Limits &limits);

const Cell *Sheet::cell(int row, int column) const
{
    const auto it = cells.find({row, column});
    return it == cells.end() ? nullptr : &it->second;
}

int Sheet::rowCount() const
{
    // Keys are ordered by row, then column, so the last one has the greatest row: {9, 2} gives 10.
    // Gaps count, trailing empty rows do not.
    return cells.empty() ? 0 : cells.rbegin()->first.first + 1;
}

// BC12 gives column 2 * 26 + 3 = 55 and row 12, returned from zero as {11, 54}. At most three
// letters are read: XFD is 16384, the last column accepted, and a fourth letter makes the row
// number fail to convert. A bad reference gives {-1, -1}.
std::pair<int, int> cellPosition(const QString &reference)
{
    qsizetype i = 0;
    long column = 0;
    while (i < reference.size() && reference[i] >= u'A' && reference[i] <= u'Z' && i < 3)
        column = column * 26 + (reference[i++].unicode() - u'A' + 1);
    if (i == 0 || i == reference.size())
        return {-1, -1};
    bool ok = false;
    const long row = reference.mid(i).toLong(&ok);
    // toLong() would accept a sign or a space before the number, hence the digit test.
    if (!ok || row < 1 || row > kMaxRows || column > kMaxColumns || !reference[i].isDigit())
        return {-1, -1};
    return {int(row - 1), int(column - 1)};
}

std::vector<Sheet> readXlsx(const QString &path, const Limits &limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw XlsxError(QCoreApplication::translate("xlsx::XlsxReader", "Não foi possível abrir o arquivo %1.").arg(QFileInfo(path).fileName()));
    if (file.size() > limits.fileBytes)
        throw XlsxError(QCoreApplication::translate("xlsx::XlsxReader", "O arquivo tem %1 MB; o limite é %2 MB.")
                            .arg(file.size() / (1024 * 1024))
                            .arg(limits.fileBytes / (1024 * 1024)),
                        XlsxError::Reason::FileTooLarge);
    file.close();
    return readParts(path, limits);
}

std::vector<Sheet> readXlsx(const QByteArray &bytes, const Limits &limits)
{
    if (bytes.size() > limits.fileBytes)
        throw XlsxError(QCoreApplication::translate("xlsx::XlsxReader", "O arquivo tem %1 MB; o limite é %2 MB.")
                            .arg(bytes.size() / (1024 * 1024))
                            .arg(limits.fileBytes / (1024 * 1024)),
                        XlsxError::Reason::FileTooLarge);
    // ZIP files start with these two letters; other content is refused before a temporary file is
    // written.
    if (!bytes.startsWith("PK"))
        damaged();
    // The ZIP reader reads files: the bytes go to a private temporary one.
    QTemporaryFile file;
    // minizip opens the file by name, so buffered bytes must be flushed to it first. The object
    // must outlive the readParts call, since its destructor deletes the file.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        throw XlsxError(QCoreApplication::translate("xlsx::XlsxReader", "Não foi possível abrir o arquivo %1.").arg(QStringLiteral("(temp)")));
    return readParts(file.fileName(), limits);
}

std::vector<Sheet> readParts(const QString &path, const Limits &limits)
{
    Container zip(path, limits);
    const std::optional<QByteArray> workbook = zip.part(QStringLiteral("xl/workbook.xml"));
    if (!workbook)
        damaged();
    // A missing part becomes empty bytes, which are not well-formed XML, so relationships()
    // throws.
    const QHash<QString, Relationship> rels = relationships(zip.part(QStringLiteral("xl/_rels/workbook.xml.rels")).value_or(QByteArray()));

    std::vector<QString> shared;
    std::vector<bool> dates;
    // The hash has no fixed order, which does not matter because the two tables are independent.
    // Only the tail of the type is compared, as the URI before it differs between variants of the
    // format.
    for (const Relationship &r : rels) {
        if (r.type.endsWith(QLatin1String("/sharedStrings")))
            shared = sharedStrings(zip.part(partName(r.target)).value_or(QByteArray()));
        else if (r.type.endsWith(QLatin1String("/styles")))
            dates = dateStyles(zip.part(partName(r.target)).value_or(QByteArray()));
    }

    std::vector<Sheet> out;
    QXmlStreamReader x(*workbook);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.name() != u"sheet")
            continue;
        Sheet sheet;
        sheet.name = attribute(x, u"name");
        // Both hidden and veryHidden count as hidden; a missing state means visible.
        sheet.hidden = !attribute(x, u"state").isEmpty() && attribute(x, u"state") != u"visible";
        const auto rel = rels.constFind(attribute(x, u"id"));
        if (rel == rels.constEnd())
            damaged();
        const std::optional<QByteArray> xml = zip.part(partName(rel->target));
        if (!xml)
            damaged();
        readSheet(*xml, shared, dates, sheet);
        out.push_back(std::move(sheet));
    }
    check(x);
    // A caller that gets a result can count on at least one sheet.
    if (out.empty())
        damaged();
    return out;
}

} // namespace xlsx
