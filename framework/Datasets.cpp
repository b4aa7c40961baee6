// Row-change detection and row copying on queries.
#include "Datasets.h"

#include "Query.h"

bool RegistroModificado(const db::Query *query)
{
    if (!query || !query->isActive())
        return false;
    // An insert buffer is a current record even in an empty query.
    if (query->row() < 0 && query->state() != db::State::Insert)
        return false;
    auto &q = const_cast<db::Query &>(*query);
    for (int i = 0; i < q.fieldCount(); ++i) {
        db::Field f = q.field(i);
        // The blob's own flag is tested first, so its content is not turned into text and
        // compared.
        if (f.isBlob()) {
            if (f.modified())
                return true;
            continue;
        }
        // Comparing texts means a value changed from 10 to 12 and back to 10 does not count as
        // modified.
        if (q.state() == db::State::Edit) {
            if (db::textOf(f.value()) != db::textOf(f.oldValue()))
                return true;
        } else if (q.state() == db::State::Insert) {
            if (!f.isNull())
                return true;
        }
    }
    // In any state other than Edit or Insert, a blob's flag is the one thing that can report a
    // change.
    return false;
}

void CopiaCriterios(db::Query &dest, db::Query &source)
{
    dest.close();
    dest.open();
    // The shorter field list sets the limit: with 3 fields in dest and 5 in source, columns 0 to 2
    // are copied.
    const int n = std::min(dest.fieldCount(), source.fieldCount());
    for (int r = 0; r < source.recordCount(); ++r) {
        dest.append();
        for (int c = 0; c < n; ++c)
            dest.field(c).setValue(source.valueAt(r, c));
        dest.post();
    }
}
