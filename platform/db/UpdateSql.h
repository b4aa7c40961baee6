// The statements that write a query's cached rows back: one each for inserted,
// modified and deleted rows. ":FIELD" binds the row's new value of FIELD and
// ":OLD_FIELD" the value it had when read.
#pragma once

#include <QString>
#include <QStringList>

namespace db {

enum class UpdateKind { Unmodified, Modified, Inserted, Deleted };

class UpdateSql {
public:
    UpdateSql() = default;
    UpdateSql(QString insertSql, QString modifySql, QString deleteSql)
        : m_insert(std::move(insertSql)), m_modify(std::move(modifySql)), m_delete(std::move(deleteSql)) {}

    const QString &insertSql() const { return m_insert; }
    const QString &modifySql() const { return m_modify; }
    const QString &deleteSql() const { return m_delete; }
    void setInsertSql(const QString &s) { m_insert = s; }
    void setModifySql(const QString &s) { m_modify = s; }
    void setDeleteSql(const QString &s) { m_delete = s; }
    void setInsertSql(const QStringList &lines) { m_insert = lines.join(u'\n'); }
    void setModifySql(const QStringList &lines) { m_modify = lines.join(u'\n'); }
    void setDeleteSql(const QStringList &lines) { m_delete = lines.join(u'\n'); }

    const QString &sqlFor(UpdateKind k) const
    {
        return k == UpdateKind::Inserted ? m_insert : k == UpdateKind::Deleted ? m_delete : m_modify;
    }

private:
    QString m_insert, m_modify, m_delete;
};

} // namespace db
