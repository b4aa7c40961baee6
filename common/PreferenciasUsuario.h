// What the session's user keeps of the screens between sessions (a grid's column
// widths, ...): text values by key in orben.preferencia_usuario. The user is always the
// session's login as the database knows it (orben.usuario_atual()); no caller names a
// user, and the table's row security lets a session reach only its own rows. No widgets.
#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace db {
class Database;
}

class PreferenciasUsuario {
public:
    // On the shared database (alias Data_Base), or on a given one.
    PreferenciasUsuario() = default;
    explicit PreferenciasUsuario(db::Database &banco) : m_banco(&banco) {}

    // The user's value of a key; none when it was never stored (or was removed).
    std::optional<QString> valor(const QString &chave) const;
    // Every value of the user whose key starts with `prefixo`, in one statement.
    QHash<QString, QString> valores(const QString &prefixo) const;
    // Stores the value of a key for the user, replacing the one before.
    void grava(const QString &chave, const QString &valor);
    // Forgets the user's value of a key; whether there was one.
    bool apaga(const QString &chave);

private:
    db::Database *m_banco = nullptr;
};
