// Reads the cells of a spreadsheet file (.xlsx, Office Open XML) as the program that
// saved it left them: every sheet with its name and visibility, every cell with its kind
// and its text exactly as stored (a number keeps the digits written in the file, so that
// callers can take it as an exact decimal; shared and inline strings are resolved).
//
// The file comes from outside: it is read within limits (size of the file, of each part
// once inflated, and how much a part may inflate against its compressed size), and
// anything that is not a well-formed workbook ends in XlsxError with a message for a
// person, never in a crash.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace xlsx {

class XlsxError : public std::runtime_error {
public:
    // What went wrong, for callers that word it their own way (a web page in the
    // supplier's language): not a workbook or damaged, the file past its limit, or its
    // content inflating past the limits (a ZIP bomb).
    enum class Reason { Unreadable, FileTooLarge, ContentTooLarge };
    explicit XlsxError(const QString &message, Reason reason = Reason::Unreadable)
        : std::runtime_error(message.toStdString()), m_message(message), m_reason(reason)
    {
    }
    const QString &message() const { return m_message; }
    Reason reason() const { return m_reason; }

private:
    QString m_message;
    Reason m_reason;
};

struct Limits {
    qint64 fileBytes = 50LL * 1024 * 1024;  // the file as received
    qint64 partBytes = 100LL * 1024 * 1024; // one part of it, inflated
    qint64 ratio = 200;                     // inflated / compressed, for parts past 1 MB
};

struct Cell {
    enum class Kind { Number, Text, Boolean, Error };
    Kind kind = Kind::Text;
    QString text;    // numbers as written in the file ("12.5", "1E-3"), texts as typed
    bool date = false; // a number shown with a date format (a serial day number)
};

struct Sheet {
    QString name;
    bool hidden = false;
    // By (row, column), both from 0 ("B3" is (2, 1)).
    std::map<std::pair<int, int>, Cell> cells;

    const Cell *cell(int row, int column) const;
    int rowCount() const; // one past the last row that has a cell
};

// Throws XlsxError for a file that cannot be read or breaks the limits.
std::vector<Sheet> readXlsx(const QString &path, const Limits &limits = {});
std::vector<Sheet> readXlsx(const QByteArray &bytes, const Limits &limits = {});

// "B3" -> (2, 1); (-1, -1) for anything else.
std::pair<int, int> cellPosition(const QString &reference);

} // namespace xlsx
