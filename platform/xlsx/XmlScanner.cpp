/*
 * Walks a buffer of XML bytes with one forward-moving pointer, finding each "<" with memchr and
 * copying nothing until a text or an attribute is asked for. next() stops at a tag and leaves its
 * name and raw attribute values as views into the buffer; attribute() and elementText() turn them
 * into strings through decode(). elementText() continues from where next() stopped, so it has to
 * come before another next(). Input that breaks a rule leaves by fail(), which throws, so callers
 * get no partial result.
 */
#include "XmlScanner.h"

#include <QStringDecoder>

#include <cstring>

namespace xlsx {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// "x:row" -> "row".
QByteArrayView localName(QByteArrayView qualified)
{
    // A name without a colon comes back whole, since most parts use a default namespace and no
    // prefix.
    const qsizetype colon = qualified.lastIndexOf(':');
    return colon < 0 ? qualified : qualified.sliced(colon + 1);
}

bool startsWith(const char *p, const char *end, const char *marker, qsizetype length)
{
    // The length is compared first, so memcmp never reads beyond the end of the buffer.
    return end - p >= length && std::memcmp(p, marker, size_t(length)) == 0;
}

} // namespace

XmlScanner::XmlScanner(const QByteArray &xml)
{
    const QByteArray *bytes = &xml;
    const bool bomBE = xml.startsWith("\xFE\xFF"), bomLE = xml.startsWith("\xFF\xFE");
    // Without a byte order mark, UTF-16 shows in the zero byte beside the first "<": 00 3C is big
    // endian, 3C 00 little endian.
    const bool bareBE = xml.size() >= 2 && xml[0] == '\0' && xml[1] == '<';
    const bool bareLE = xml.size() >= 2 && xml[0] == '<' && xml[1] == '\0';
    if (bomBE || bomLE || bareBE || bareLE) {
        QStringDecoder utf16(bomBE || bareBE ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
        const QString text = utf16.decode(QByteArrayView(xml).sliced(bomBE || bomLE ? 2 : 0));
        if (utf16.hasError())
            fail();
        // Kept in a member because m_p, m_name and the attribute views point into these bytes for
        // as long as the scanner is used.
        m_converted = text.toUtf8();
        bytes = &m_converted;
    }
    m_p = bytes->constData();
    m_end = m_p + bytes->size();
    if (startsWith(m_p, m_end, "\xEF\xBB\xBF", 3))
        m_p += 3;
}

void XmlScanner::skipPast(const char *marker, qsizetype length)
{
    const qsizetype at = QByteArrayView(m_p, m_end - m_p).indexOf(QByteArrayView(marker, length));
    if (at < 0)
        fail();
    m_p += at + length;
}

void XmlScanner::skipSpaces()
{
    while (m_p < m_end && isSpace(*m_p))
        ++m_p;
}

QByteArrayView XmlScanner::readName()
{
    const char *start = m_p;
    while (m_p < m_end) {
        const char c = *m_p;
        if (isSpace(c) || c == '>' || c == '/' || c == '=' || c == '<' || c == '"' || c == '\'')
            break;
        ++m_p;
    }
    // An empty name is refused here, so "< a>", "<>" and an attribute starting with "=" all fail.
    if (m_p == start)
        fail();
    return {start, m_p - start};
}

// After "<": the name, the attributes and the end of the start tag.
void XmlScanner::readTag()
{
    m_name = localName(readName());
    m_attributes.clear();
    for (;;) {
        skipSpaces();
        if (m_p >= m_end)
            fail();
        if (*m_p == '>') {
            ++m_p;
            m_selfClosing = false;
            return;
        }
        if (*m_p == '/') {
            ++m_p;
            if (m_p >= m_end || *m_p != '>')
                fail();
            ++m_p;
            m_selfClosing = true;
            return;
        }
        const QByteArrayView qualified = readName();
        skipSpaces();
        if (m_p >= m_end || *m_p != '=')
            fail();
        ++m_p;
        skipSpaces();
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            fail();
        const char quote = *m_p++;
        const char *value = m_p;
        // The value runs to the same quote that opened it, so a ">", "/" or the other quote inside
        // it does not end the tag.
        const void *close = std::memchr(m_p, quote, size_t(m_end - m_p));
        if (!close)
            fail();
        m_p = static_cast<const char *>(close) + 1;
        // Namespace declarations are not attributes of the element.
        if (qualified == "xmlns" || qualified.startsWith("xmlns:"))
            continue;
        // The value is stored raw; references in it are decoded only if attribute() asks for it.
        m_attributes.emplace_back(localName(qualified), QByteArrayView(value, static_cast<const char *>(close) - value));
    }
}

XmlScanner::Token XmlScanner::next()
{
    for (;;) {
        const void *lt = std::memchr(m_p, '<', size_t(m_end - m_p));
        if (!lt) {
            // Leaves nothing to search, so further calls return End again.
            m_p = m_end;
            return Token::End;
        }
        m_p = static_cast<const char *>(lt);
        if (m_end - m_p < 2)
            fail();
        const char c = m_p[1];
        if (c == '?') {
            skipPast("?>", 2);
        } else if (startsWith(m_p, m_end, "<!--", 4)) {
            // The search starts after the opening marker, so that in "<!-->" its own dashes are
            // not taken for the end of the comment.
            m_p += 4;
            skipPast("-->", 3);
        } else if (startsWith(m_p, m_end, "<![CDATA[", 9)) {
            m_p += 9;
            skipPast("]]>", 3);
        } else if (c == '!') {
            fail(); // a document type declaration, or nothing XML knows
        } else if (c == '/') {
            m_p += 2;
            m_name = localName(readName());
            skipSpaces();
            if (m_p >= m_end || *m_p != '>')
                fail();
            ++m_p;
            m_selfClosing = false;
            // Attributes belong to a start tag; after an end tag attribute() finds none.
            m_attributes.clear();
            return Token::EndElement;
        } else {
            ++m_p;
            readTag();
            return Token::StartElement;
        }
    }
}

QString XmlScanner::attribute(QByteArrayView name) const
{
    for (const auto &[n, v] : m_attributes)
        if (n == name) {
            QString out;
            decode(v, out);
            return out;
        }
    return {};
}

QString XmlScanner::elementText(bool children)
{
    // Saved now because readTag() overwrites m_name when an inner element starts.
    const QByteArrayView element = m_name;
    QString out;
    // Counts the inner elements still open. For "<si><r><t>a</t></r></si>", entered after "<si>",
    // it goes 1, 2, then back to 1 and 0, and "</si>" met at 0 returns "a".
    int depth = 0;
    for (;;) {
        const void *lt = std::memchr(m_p, '<', size_t(m_end - m_p));
        if (!lt)
            fail();
        decode(QByteArrayView(m_p, static_cast<const char *>(lt) - m_p), out);
        m_p = static_cast<const char *>(lt);
        if (m_end - m_p < 2)
            fail();
        if (startsWith(m_p, m_end, "<!--", 4)) {
            m_p += 4;
            skipPast("-->", 3);
        } else if (startsWith(m_p, m_end, "<![CDATA[", 9)) {
            m_p += 9;
            const qsizetype at = QByteArrayView(m_p, m_end - m_p).indexOf("]]>");
            if (at < 0)
                fail();
            // CDATA is taken literally, without decode(): "&amp;" in it stays five characters.
            out += QString::fromUtf8(m_p, at);
            m_p += at + 3;
        } else if (m_p[1] == '?') {
            skipPast("?>", 2);
        } else if (m_p[1] == '!') {
            fail();
        } else if (m_p[1] == '/') {
            m_p += 2;
            const QByteArrayView closing = localName(readName());
            skipSpaces();
            if (m_p >= m_end || *m_p != '>')
                fail();
            ++m_p;
            if (depth == 0) {
                if (closing != element)
                    fail();
                // Line ends read as XML reads them.
                if (out.contains(u'\r'))
                    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
                return out;
            }
            --depth;
        } else {
            if (!children)
                fail();
            ++m_p;
            readTag();
            // A self-closing element gives no end tag, so counting it would make the real end tag
            // look like an inner one.
            if (!m_selfClosing)
                ++depth;
        }
    }
}

void XmlScanner::decode(QByteArrayView raw, QString &out)
{
    for (;;) {
        // Appends to what `out` already holds, since elementText() calls this once for each run of
        // text between tags.
        const qsizetype amp = raw.indexOf('&');
        if (amp < 0) {
            if (!raw.isEmpty())
                out += QString::fromUtf8(raw);
            return;
        }
        if (amp > 0)
            out += QString::fromUtf8(raw.first(amp));
        const qsizetype semicolon = raw.indexOf(';', amp);
        // The limit leaves room for the longest usual reference, "&#x10FFFF;" (distance 9), and
        // stops a stray "&" from pairing with a distant semicolon.
        if (semicolon < 0 || semicolon - amp > 12)
            fail();
        const QByteArrayView ref = raw.sliced(amp + 1, semicolon - amp - 1);
        if (ref == "lt") {
            out += u'<';
        } else if (ref == "gt") {
            out += u'>';
        } else if (ref == "amp") {
            out += u'&';
        } else if (ref == "quot") {
            out += u'"';
        } else if (ref == "apos") {
            out += u'\'';
        } else if (ref.startsWith('#') && ref.size() > 1) {
            // "#x41" gives the digits "41" in base 16, 65, the letter A; "#65" gives the same in
            // base 10.
            const bool hex = ref[1] == 'x';
            const QByteArrayView digits = ref.sliced(hex ? 2 : 1);
            bool ok = false;
            const uint code = digits.isEmpty() ? 0 : QByteArray(digits.data(), digits.size()).toUInt(&ok, hex ? 16 : 10);
            // Zero, values beyond the last Unicode code point and lone surrogates are not
            // characters XML allows.
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                fail();
            const char32_t c = code;
            // Code points above 0xFFFF become two QChars here.
            out += QString::fromUcs4(&c, 1);
        } else {
            fail();
        }
        // Decoding resumes after the semicolon and never looks at its own output, so "&amp;lt;"
        // yields the text "&lt;" and not "<".
        raw = raw.sliced(semicolon + 1);
    }
}

} // namespace xlsx
