// Optimistic concurrency for cached writes, as pure text rewriting (no database): a
// modify or delete statement gets, next to its key condition, the comparison of every
// column the query writes back with the value it had when the row was read. A row
// that another session changed (or removed) since then is not found, and the caller
// turns "no row touched" into a conflict instead of overwriting the other change.
#pragma once

#include <QList>
#include <QString>

namespace db {

struct AssignedColumn {
    QString column; // as written in the statement (may be a quoted identifier)
    QString field;  // the query field whose value is assigned
};

// The `column = :FIELD` assignments of an UPDATE's SET list. Assignments of anything
// else (expressions, OLD_ values, row assignments) are left out.
QList<AssignedColumn> assignedColumns(const QString &updateSql);

// `sql` (an UPDATE or DELETE of one table) with its WHERE condition extended by
// `<table>.<column> IS NOT DISTINCT FROM :OLD_<field>` for each column. Any other
// statement, or an empty list, comes back unchanged.
QString withVersionCheck(const QString &sql, const QList<AssignedColumn> &columns);

} // namespace db
