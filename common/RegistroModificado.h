// Whether the current record of a dataset holds changes not yet posted: what a detail
// screen asks before it closes.
#pragma once

namespace db { class Query; }

// False for no dataset, a closed one or one without a current record. Otherwise true at
// the first field that counts: a large binary or memo field written since the edit
// began (any state); in edit state a field whose text differs from its text as read;
// in insert state a field that is not null.
bool RegistroModificado(db::Query *dataset);
