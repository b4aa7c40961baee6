#include "PreferenciasUsuario.h"

#include "Consultas.h"
#include "Query.h"

#include <memory>

namespace {

// Every statement names the session's user itself: row security already keeps a
// working session to its own rows, but a session that bypasses it (the table's owner,
// an administrator) must not read or overwrite someone else's either.
std::unique_ptr<db::Query> consulta(db::Database *banco, const QString &sql)
{
    auto q = NovaQuery(sql);
    if (banco)
        q->setDatabase(banco);
    return q;
}

} // namespace

std::optional<QString> PreferenciasUsuario::valor(const QString &chave) const
{
    auto q = consulta(m_banco, QStringLiteral(
        "SELECT valor FROM orben.preferencia_usuario WHERE usuario = orben.usuario_atual() AND chave = :chave"));
    q->param(QStringLiteral("chave")).setAsString(chave);
    q->open();
    if (q->isEmpty())
        return std::nullopt;
    return q->field(0).asString();
}

QHash<QString, QString> PreferenciasUsuario::valores(const QString &prefixo) const
{
    // A prefix compared as text, not as a LIKE pattern: "_" and "%" in a key are letters.
    auto q = consulta(m_banco, QStringLiteral(
        "SELECT chave, valor FROM orben.preferencia_usuario\n"
        " WHERE usuario = orben.usuario_atual()\n"
        "   AND starts_with(chave, CAST(:prefixo AS text))"));
    q->param(QStringLiteral("prefixo")).setAsString(prefixo);
    q->open();
    QHash<QString, QString> r;
    for (int i = 0; i < q->recordCount(); ++i)
        r.insert(q->valueAt(i, 0).toString(), q->valueAt(i, 1).toString());
    return r;
}

void PreferenciasUsuario::grava(const QString &chave, const QString &valor)
{
    auto q = consulta(m_banco, QStringLiteral(
        "INSERT INTO orben.preferencia_usuario AS p (usuario, chave, valor, atualizado_em)\n"
        "VALUES (orben.usuario_atual(), :chave, :valor, orben.sysdate())\n"
        "ON CONFLICT (usuario, chave) DO UPDATE SET valor = EXCLUDED.valor, atualizado_em = EXCLUDED.atualizado_em"));
    q->param(QStringLiteral("chave")).setAsString(chave);
    q->param(QStringLiteral("valor")).setAsString(valor);
    q->execSql();
}

bool PreferenciasUsuario::apaga(const QString &chave)
{
    auto q = consulta(m_banco, QStringLiteral(
        "DELETE FROM orben.preferencia_usuario WHERE usuario = orben.usuario_atual() AND chave = :chave"));
    q->param(QStringLiteral("chave")).setAsString(chave);
    return q->execSql() > 0;
}
