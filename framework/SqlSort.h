// The rewrites of a query's SQL text that sort it by a clicked column title. Pure: text
// and choices in, text out. The sort clause lives after the marker line
// "/* Clausula ORDER BY */"; filters put their conditions at "/* Clausula WHERE */".
#pragma once

#include <QString>
#include <QStringList>

namespace sqlsort {

inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");
inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");

// A field name in double quotes, inner double quotes doubled, its spelling kept: give
// the server's own spelling (the query reports names in capitals; NomeServidor finds it).
QString quoteField(const QString &field);

// Markers count only as comments of their own, never as text inside a literal.
// Sorting of consultation grids (always ascending): the last marker line found above
// line 0 and everything after it are dropped; when none was, the WHERE marker is added;
// then the marker and "ORDER BY <field>" close the text.
QStringList consultSort(const QStringList &sql, const QString &field);

// Sorting of the generation-5 lists: as consultSort, but the WHERE marker is added only
// when the text has none. `direction` ("ASC"/"DESC") is appended when given.
QStringList gridSort(const QStringList &sql, const QString &field, const QString &direction = {});

// Sorting of the generation-2 lists. With `toggle`, a text already sorted ascending by
// the field turns descending and any other becomes ascending; without it the order is
// plain ascending. The text is cut before the first marker, or wrapped as a sub-select
// when it has none.
QString entrySort(const QString &sql, const QString &field, bool toggle);

} // namespace sqlsort
