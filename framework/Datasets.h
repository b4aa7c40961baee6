// Dataset-level routines the screens share.
#pragma once

namespace db { class Query; }

// Whether the current row holds changes a close would lose: a large binary or memo field
// whose own modified flag is set, or (in edit state) a field whose text differs from the
// text it was read with, or (in insert state) a field that is not null.
bool RegistroModificado(const db::Query *query);

// Copies every row of `source` into `dest` (closed, reopened empty, then one appended
// and posted row per source row, fields by position).
void CopiaCriterios(db::Query &dest, db::Query &source);
