/*
 * Finds and rebuilds the named parameters of a statement, and lays bound values out as the
 * parallel arrays that libpq takes.
 */
#include "Param.h"

#include "DatabaseError.h"

namespace db {

Param *ParamList::find(const QString &name)
{
    for (auto &p : m_params)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Param &ParamList::byName(const QString &name)
{
    if (Param *p = find(name))
        return *p;
    throw UsageError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

void ParamList::rebuild(const QStringList &names)
{
    std::vector<Param> fresh;
    fresh.reserve(size_t(names.size()));
    for (const auto &n : names) {
        if (Param *old = find(n)) {
            // The whole Param is copied, so the declared type survives along with the value.
            Param p = *old;
            fresh.push_back(p);
        } else {
            fresh.emplace_back(n);
        }
    }
    m_params = std::move(fresh);
}

QStringList ParamList::names() const
{
    QStringList out;
    for (const auto &p : m_params)
        out << p.name();
    return out;
}

void BoundParams::prepare()
{
    types.clear(); pointers.clear(); lengths.clear(); formats.clear();
    for (const auto &b : values) {
        types.push_back(b.oid);
        // These point into the bytes held by values, so after any change to values prepare must
        // run again. A nullptr stands for SQL NULL.
        pointers.push_back(b.null ? nullptr : b.bytes.constData());
        lengths.push_back(int(b.bytes.size()));
        formats.push_back(b.format);
    }
}

} // namespace db
