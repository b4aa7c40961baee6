// Title-click sort rewrites.
#include "SqlSort.h"

#include "LexicoSql.h"

namespace sqlsort {

QString quoteField(const QString &field)
{
    // Exactly as given: a quoted alias may be mixed-case or accented, and only its own
    // spelling finds it.
    QString f = field;
    f.replace(u'"', QStringLiteral("\"\""));
    return u'"' + f + u'"';
}

namespace {
int lastMarkerLine(const QStringList &sql)
{
    // Only a marker comment counts, never its text inside a literal a person typed.
    const QList<int> lines = lexsql::linhasMarcador(sql, kOrderByMarker);
    return lines.isEmpty() ? -1 : lines.last();
}
} // namespace

QStringList consultSort(const QStringList &sql, const QString &field)
{
    QStringList out = sql;
    const int at = lastMarkerLine(out);
    if (at > 0)
        out = out.mid(0, at);
    else
        out << kWhereMarker; // a marker on line 0 counts as none
    out << kOrderByMarker << QStringLiteral("ORDER BY ") + quoteField(field);
    return out;
}

QStringList gridSort(const QStringList &sql, const QString &field, const QString &direction)
{
    const bool hasWhere = !lexsql::linhasMarcador(sql, kWhereMarker).isEmpty();
    QStringList out = sql;
    const int at = lastMarkerLine(out);
    if (at > 0)
        out = out.mid(0, at);
    if (!hasWhere)
        out << kWhereMarker;
    QString order = QStringLiteral("ORDER BY ") + quoteField(field);
    if (!direction.isEmpty())
        order += u' ' + direction;
    out << kOrderByMarker << order;
    return out;
}

QString entrySort(const QString &sql, const QString &field, bool toggle)
{
    const QString quoted = quoteField(field);
    const qsizetype at = lexsql::posicaoMarcador(sql, kOrderByMarker);
    QString direction;
    if (toggle)
        direction = at >= 0 && sql.mid(at).contains(QStringLiteral("ORDER BY ") + quoted + QStringLiteral(" ASC /* ORDER ASC */"))
                        ? QStringLiteral(" DESC /* ORDER DESC */")
                        : QStringLiteral(" ASC /* ORDER ASC */");
    QString text;
    if (at >= 0) {
        text = sql.left(at);
        while (text.endsWith(u'\n'))
            text.chop(1);
    } else {
        // On a line of its own, so that a comment ending the text cannot swallow it.
        text = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral("\n) X");
    }
    return text + u'\n' + kOrderByMarker + u'\n' + QStringLiteral("ORDER BY ") + quoted + direction;
}

} // namespace sqlsort
