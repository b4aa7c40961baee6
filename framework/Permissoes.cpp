// Permission flags from pkg_orben.
#include "Permissoes.h"

#include "Database.h"

Permissoes LePermissoes(db::Database &db, const QString &tela)
{
    // Has to run before the query below, whose answers depend on the screen set in the session.
    db.execNamed(QStringLiteral("SELECT pkg_orben.set_tela(:tela)"), {tela});
    auto r = db.exec(QStringLiteral(
        "SELECT COALESCE(pkg_orben.get_no_insert(), 0) AS no_insert, "
        "COALESCE(pkg_orben.get_no_update(), 0) AS no_update, "
        "COALESCE(pkg_orben.get_no_delete(), 0) AS no_delete"));
    Permissoes p;
    const auto flag = [&](int col) {
        // No row, or any value other than 1, leaves the denial false; col follows the order of the
        // SELECT list.
        return PQntuples(r.get()) > 0 && QByteArray(PQgetvalue(r.get(), 0, col)).trimmed() == "1";
    };
    p.NO_Insert = flag(0);
    p.NO_Update = flag(1);
    p.NO_Delete = flag(2);
    return p;
}
