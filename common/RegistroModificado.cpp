/*
 * Compares the current record field by field with what was read and stops at the first difference.
 */
#include "RegistroModificado.h"

#include "Query.h"

bool RegistroModificado(db::Query *dataset)
{
    if (!dataset || !dataset->isActive())
        return false;
    const db::State estado = dataset->state();
    // An insert buffer is a current record even in an empty query.
    if (dataset->row() < 0 && estado != db::State::Insert)
        return false;
    for (int i = 0; i < dataset->fieldCount(); ++i) {
        const db::Field campo = dataset->field(i);
        // Judged by its flag alone, without comparing contents; the `continue` keeps an untouched
        // blob of a new record away from the null test below.
        if (campo.isBlob()) {
            if (campo.modified())
                return true;
            continue;
        }
        if (estado == db::State::Edit) {
            if (db::textOf(campo.value()) != db::textOf(campo.oldValue()))
                return true;
        } else if (estado == db::State::Insert) {
            if (!campo.isNull())
                return true;
        }
    }
    return false;
}
