// Title-click sort rewrites.
#include "SqlSort.h"

namespace sqlsort {

QString quoteField(const QString &field)
{
    // The database layer reports names in upper case; PostgreSQL keeps unquoted names
    // in lower case, so that is the name the server knows.
    QString f = field.toLower();
    f.replace(u'"', QStringLiteral("\"\""));
    return u'"' + f + u'"';
}

namespace {
int lastMarkerLine(const QStringList &sql)
{
    int found = -1;
    for (int i = 0; i < sql.size(); ++i)
        if (sql[i].contains(kOrderByMarker))
            found = i;
    return found;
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
    const bool hasWhere = sql.join(u'\n').contains(kWhereMarker);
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
    QString direction;
    if (toggle)
        direction = sql.contains(QStringLiteral("ORDER BY ") + quoted + QStringLiteral(" ASC /* ORDER ASC */"))
                        ? QStringLiteral(" DESC /* ORDER DESC */")
                        : QStringLiteral(" ASC /* ORDER ASC */");
    QString text;
    const int at = sql.indexOf(kOrderByMarker);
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
