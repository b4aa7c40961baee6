// A pull scanner over the XML of a worksheet or of its shared strings, the two parts
// that grow with the rows: it walks the UTF-8 bytes once, without building the
// tokens, attribute lists and strings a general reader makes for every element, and
// decodes only the texts and attributes asked for.
//
// It knows what these parts hold: elements with attributes in either quote, texts with
// the five named references and numeric ones, CDATA sections, comments and processing
// instructions (skipped). A document type declaration (never in a workbook, and the
// way entity bombs come in), an unknown reference, a tag left open or an end tag that
// does not close the element it should ends in Malformed.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <exception>
#include <utility>
#include <vector>

namespace xlsx {

class XmlScanner {
public:
    struct Malformed : std::exception {
        const char *what() const noexcept override { return "malformed XML"; }
    };
    enum class Token { StartElement, EndElement, End };

    // `xml` must outlive the scanner. UTF-16 (with its byte order mark) is taken to
    // UTF-8 first; a UTF-8 byte order mark is skipped.
    explicit XmlScanner(const QByteArray &xml);

    // The next tag; texts between tags are passed over.
    Token next();
    // Of the last tag: its local name (the part after a prefix), and for a start tag
    // whether it closes itself ("<c r=\"A1\"/>", which gives no end tag).
    QByteArrayView name() const { return m_name; }
    bool selfClosing() const { return m_selfClosing; }
    // An attribute of the last start tag by its local name, decoded; empty when absent.
    QString attribute(QByteArrayView localName) const;
    // Right after a start tag that does not close itself: the text up to its end tag,
    // which it consumes. With `children`, the texts of elements inside are included;
    // without, an element inside is Malformed.
    QString elementText(bool children = false);

private:
    [[noreturn]] static void fail() { throw Malformed(); }
    void skipPast(const char *marker, qsizetype length);
    QByteArrayView readName();
    void readTag();
    void skipSpaces();
    static void decode(QByteArrayView raw, QString &out);

    QByteArray m_converted; // the UTF-16 part as UTF-8
    const char *m_p = nullptr;
    const char *m_end = nullptr;
    QByteArrayView m_name;
    bool m_selfClosing = false;
    std::vector<std::pair<QByteArrayView, QByteArrayView>> m_attributes; // local name, raw value
};

} // namespace xlsx
