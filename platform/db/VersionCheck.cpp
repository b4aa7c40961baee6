/*
 * Makes an UPDATE or DELETE match its row only while the row still holds the values it had when
 * read, so a change made meanwhile by someone else leaves the statement with no row to touch.
 * assignedColumns collects the plain "column = :FIELD" items of an UPDATE's SET list, and
 * withVersionCheck takes such a list and adds one comparison with :OLD_FIELD per column to the
 * condition. Both split the SQL with tokens() and query it through Lexed. Tokens are positions in
 * the text, so edits cut and join the original and keep its layout.
 */
#include "VersionCheck.h"

#include <vector>

namespace db {
namespace {

// A string literal leaves a Skip token, so it still counts when the length of a SET item is
// measured; a comment leaves no token.
enum class Tok { Word, Quoted, Param, Punct, Skip };

struct Token {
    Tok kind;
    // Half-open range of positions in the text: end is one past the last character.
    qsizetype begin, end;
    int depth; // parentheses around it
};

// The "$" belongs here so that "valor$a$" is consumed as one word and its tail is not taken for
// the start of a dollar quote.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Words, quoted identifiers, :params and punctuation; literals and comments are
// skipped whole, so nothing inside them is taken for a keyword.
std::vector<Token> tokens(const QString &s)
{
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    int depth = 0;
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        const qsizetype start = i;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'-' && next == u'-') {
            while (i < n && s[i] != u'\n') ++i;
            continue;
        }
        if (c == u'/' && next == u'*') {
            int d = 0;
            while (i < n) {
                if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') { ++d; i += 2; }
                else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') { i += 2; if (--d == 0) break; }
                else ++i;
            }
            continue;
        }
        if (c == u'\'') {
            const bool escapes = i > 0 && (s[i - 1] == u'E' || s[i - 1] == u'e');
            ++i;
            while (i < n) {
                if (escapes && s[i] == u'\\') {
                    i += 2;
                    continue;
                }
                if (s[i] == u'\'') {
                    // A doubled quote is a quote inside the literal, so 'D''Oeste' is one token.
                    if (i + 1 < n && s[i + 1] == u'\'') { i += 2; continue; }
                    break;
                }
                ++i;
            }
            ++i;
            // With the closing quote missing, i has moved past the end of the text by now, hence
            // the min.
            out.push_back({Tok::Skip, start, std::min(i, n), depth});
            continue;
        }
        if (c == u'"') {
            ++i;
            while (i < n) {
                if (s[i] == u'"') {
                    if (i + 1 < n && s[i + 1] == u'"') { i += 2; continue; }
                    break;
                }
                ++i;
            }
            ++i;
            out.push_back({Tok::Quoted, start, std::min(i, n), depth});
            continue;
        }
        // A tag cannot start with a digit, so "$1" is not a quote and is read as a word further
        // down. The same happens when no second "$" closes the tag.
        if (c == u'$' && (next == u'$' || next.isLetter() || next == u'_')) {
            qsizetype j = i + 1;
            while (j < n && s[j] != u'$' && isWordChar(s[j])) ++j;
            if (j < n && s[j] == u'$') {
                const QString tag = s.mid(i, j - i + 1);
                const qsizetype close = s.indexOf(tag, j + 1);
                // The quote ends at the next copy of the whole tag, so a "$$" inside "$fn$...$fn$"
                // does not end it; without a closing tag the rest of the text is swallowed.
                i = close < 0 ? n : close + tag.size();
                out.push_back({Tok::Skip, start, i, depth});
                continue;
            }
        }
        // Must be tested before parameters: if the first colon of "x::date" were taken alone,
        // ":date" would then pass for a parameter.
        if (c == u':' && next == u':') {
            i += 2;
            out.push_back({Tok::Punct, start, i, depth});
            continue;
        }
        if (c == u':' && (next.isLetterOrNumber() || next == u'_')) {
            ++i;
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_')) ++i;
            out.push_back({Tok::Param, start, i, depth});
            continue;
        }
        if (isWordChar(c)) {
            while (i < n && isWordChar(s[i])) ++i;
            out.push_back({Tok::Word, start, i, depth});
            continue;
        }
        if (c == u'(') {
            out.push_back({Tok::Punct, start, i + 1, depth});
            ++depth;
        } else if (c == u')') {
            // Lowered before the token is stored, while "(" raises it afterwards, so both
            // parentheses carry the depth outside them: "(a)" gives 0, 1, 0.
            --depth;
            out.push_back({Tok::Punct, start, i + 1, depth});
        } else {
            out.push_back({Tok::Punct, start, i + 1, depth});
        }
        ++i;
    }
    return out;
}

struct Lexed {
    // Held by reference, and text() returns views into it, so the string must outlive this object.
    const QString &s;
    std::vector<Token> t;
    QStringView text(size_t k) const { return QStringView(s).mid(t[k].begin, t[k].end - t[k].begin); }
    bool word(size_t k, const char *w) const
    {
        // Depth 0 keeps the WHERE of a subquery from matching, and a quoted identifier such as
        // "set" has another kind and is no keyword.
        return k < t.size() && t[k].kind == Tok::Word && t[k].depth == 0
               && text(k).compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool punct(size_t k, char p) const
    {
        // Depth is not tested here, so callers that need a top-level match compare it themselves.
        return k < t.size() && t[k].kind == Tok::Punct && text(k) == QLatin1Char(p);
    }
    // The first top-level keyword among `words` at or after k, or t.size().
    size_t find(size_t k, std::initializer_list<const char *> words) const
    {
        for (; k < t.size(); ++k)
            for (const char *w : words)
                if (word(k, w))
                    return k;
        return t.size();
    }
};

bool isName(const Lexed &l, size_t k)
{
    return k < l.t.size() && (l.t[k].kind == Tok::Word || l.t[k].kind == Tok::Quoted);
}

// Reads "name[.name...] [[AS] alias]" at k; returns the name to qualify columns with
// (the alias, or the table's own name without its schema) and the index after it.
bool targetName(const Lexed &l, size_t &k, QString &qualifier)
{
    // On success k is left on the first token after the target. For "UPDATE fin.titulo AS t SET"
    // the qualifier is fin, then titulo, then t, and k stops at SET.
    if (l.word(k, "ONLY"))
        ++k;
    if (!isName(l, k))
        return false;
    qualifier = l.text(k).toString();
    ++k;
    while (l.punct(k, '.') && isName(l, k + 1)) {
        qualifier = l.text(k + 1).toString();
        k += 2;
    }
    if (l.word(k, "AS"))
        ++k;
    // A bare alias looks like any other word; without this list "UPDATE titulo SET" would take SET
    // as the alias.
    static const char *const clauses[] = {"SET", "WHERE", "USING", "RETURNING", "FROM"};
    if (isName(l, k)) {
        bool clause = false;
        for (const char *c : clauses)
            clause = clause || l.word(k, c);
        if (!clause) {
            qualifier = l.text(k).toString();
            ++k;
        }
    }
    return true;
}

} // namespace

QList<AssignedColumn> assignedColumns(const QString &updateSql)
{
    QList<AssignedColumn> out;
    Lexed l{updateSql, tokens(updateSql)};
    if (!l.word(0, "UPDATE"))
        return out;
    size_t k = l.find(1, {"SET"});
    if (k >= l.t.size())
        return out;
    const size_t end = l.find(k + 1, {"FROM", "WHERE", "RETURNING"});
    // Split the SET list at top-level commas; keep the items shaped "name = :FIELD".
    size_t item = k + 1;
    // Running up to and including end closes the last item, which has no comma after it.
    for (size_t i = k + 1; i <= end; ++i) {
        const bool boundary = i == end || (l.punct(i, ',') && l.t[i].depth == 0);
        if (!boundary)
            continue;
        // Three tokens are required exactly: "a = :A" passes, while "n = n + 1" has five and is
        // left out, since its new value is not simply a field's.
        if (i - item == 3 && isName(l, item) && l.punct(item + 1, '=') && l.t[item + 2].kind == Tok::Param) {
            const QString field = l.text(item + 2).mid(1).toString();
            // An :OLD_ parameter already carries the value read; keeping it would make the check
            // ask for :OLD_OLD_ names.
            if (!field.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
                out.push_back({l.text(item).toString(), field});
        }
        item = i + 1;
    }
    return out;
}

QString withVersionCheck(const QString &sql, const QList<AssignedColumn> &columns)
{
    if (columns.isEmpty())
        return sql;
    Lexed l{sql, tokens(sql)};
    size_t k = 0;
    QString qualifier;
    if (l.word(0, "UPDATE")) {
        k = 1;
    } else if (l.word(0, "DELETE") && l.word(1, "FROM")) {
        k = 2;
    } else {
        return sql;
    }
    if (!targetName(l, k, qualifier))
        return sql;

    QStringList checks;
    // Unlike "=", this comparison counts two nulls as equal, so a column that was null and still
    // is does not block the write. The qualifier keeps the column unambiguous when FROM or USING
    // brings in other tables.
    for (const AssignedColumn &c : columns)
        checks << QStringLiteral("%1.%2 IS NOT DISTINCT FROM :OLD_%3").arg(qualifier, c.column, c.field);
    const QString check = checks.join(QLatin1String(" AND "));

    // Where the condition ends: RETURNING, a closing semicolon, or the end of the text.
    size_t stop = l.find(k, {"RETURNING"});
    for (size_t i = k; i < stop; ++i)
        if (l.punct(i, ';') && l.t[i].depth == 0) {
            stop = i;
            break;
        }
    const qsizetype tail = stop < l.t.size() ? l.t[stop].begin : sql.size();
    const size_t where = l.find(k, {"WHERE"});
    // With no WHERE both indexes can equal the token count, and the strict comparison then leads
    // to the branch that adds one.
    if (where < stop) {
        const qsizetype condBegin = l.t[where].end;
        QString head = sql.left(condBegin);
        QString cond = sql.mid(condBegin, tail - condBegin).trimmed();
        // The parentheses hold an OR of the original condition together, as AND would otherwise
        // bind to its last part alone. The line break before ")" matters when the condition ends
        // in a "--" comment, which would swallow the parenthesis.
        return head + QStringLiteral(" (") + cond + QStringLiteral("\n)\n   AND ") + check
               + (stop < l.t.size() ? QStringLiteral("\n") + sql.mid(tail) : QString());
    }
    QString head = sql.left(tail);
    while (head.endsWith(u' ') || head.endsWith(u'\n'))
        head.chop(1);
    // The new clause starts on its own line, so a "--" comment ending the head cannot hide it.
    // RETURNING or the semicolon, if present, follows unchanged.
    return head + QStringLiteral("\n WHERE ") + check
           + (stop < l.t.size() ? QStringLiteral("\n") + sql.mid(tail) : QString());
}

} // namespace db
