#include "SqlParams.h"

namespace db {
namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// PostgreSQL's lexer takes every byte with the high bit set as a letter, so any
// character outside ASCII may start or continue an identifier or a dollar-quote tag.
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isTagStart(QChar c) { return isAsciiLetter(c) || c == u'_' || c.unicode() >= 0x80; }
bool isTagChar(QChar c) { return isTagStart(c) || (c >= u'0' && c <= u'9'); }
// An identifier continues with "$" too ("valor$1"): that "$" never opens a quote.
bool isIdentChar(QChar c) { return isTagChar(c) || c == u'$'; }

// Length of a dollar-quote opening tag ("$$" or "$tag$") at i, or 0.
qsizetype dollarTagLength(const QString &s, qsizetype i)
{
    if (s[i] != u'$')
        return 0;
    qsizetype j = i + 1;
    if (j < s.size() && s[j] == u'$')
        return 2;
    if (j >= s.size() || !isTagStart(s[j]))
        return 0;
    while (j < s.size() && isTagChar(s[j]))
        ++j;
    return (j < s.size() && s[j] == u'$') ? j - i + 1 : 0;
}

} // namespace

ParsedSql parseNamedParams(const QString &sql)
{
    ParsedSql out;
    QString &t = out.text;
    t.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;

    auto copyUntil = [&](qsizetype end) {
        t += QStringView(sql).mid(i, end - i);
        i = end;
    };

    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();

        if (isTagStart(c)) {
            // A whole identifier or keyword, "$" included; E'...' is looked at below
            // through the character before the quote.
            qsizetype j = i + 1;
            while (j < n && isIdentChar(sql[j]))
                ++j;
            copyUntil(j);
        } else if (c == u'\'') {
            // E'...' strings take backslash escapes; plain ones only doubled quotes.
            const bool escapes = i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e')
                                 && (i < 2 || !isNameChar(sql[i - 2]));
            qsizetype j = i + 1;
            while (j < n) {
                if (escapes && sql[j] == u'\\') { j += 2; continue; }
                if (sql[j] == u'\'') {
                    if (j + 1 < n && sql[j + 1] == u'\'') { j += 2; continue; }
                    break;
                }
                ++j;
            }
            copyUntil(std::min(j + 1, n));
        } else if (c == u'"') {
            qsizetype j = sql.indexOf(u'"', i + 1);
            copyUntil(j < 0 ? n : j + 1);
        } else if (c == u'-' && next == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            copyUntil(j < 0 ? n : j);
        } else if (c == u'/' && next == u'*') {
            // PostgreSQL nests block comments.
            int depth = 0;
            qsizetype j = i;
            while (j < n) {
                if (sql[j] == u'/' && j + 1 < n && sql[j + 1] == u'*') { ++depth; j += 2; }
                else if (sql[j] == u'*' && j + 1 < n && sql[j + 1] == u'/') {
                    j += 2;
                    if (--depth == 0) break;
                } else ++j;
            }
            copyUntil(j);
        } else if (qsizetype tag = dollarTagLength(sql, i)) {
            const QString delim = sql.mid(i, tag);
            qsizetype j = sql.indexOf(delim, i + tag);
            copyUntil(j < 0 ? n : j + tag);
        } else if (c == u':' && next == u':') {
            copyUntil(i + 2);
        } else if (c == u':' && i + 1 < n && isNameChar(next)) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            qsizetype k = 0;
            for (; k < out.names.size(); ++k)
                if (out.names[k].compare(name, Qt::CaseInsensitive) == 0)
                    break;
            if (k == out.names.size())
                out.names << name;
            t += u'$' + QString::number(k + 1);
            i = j;
        } else {
            t += c;
            ++i;
        }
    }
    return out;
}

} // namespace db
