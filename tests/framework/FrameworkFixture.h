// A test database of the test's own with the Data_Base connection, a small product
// table with its update statements, a log table for commit hooks, the scripted dialogs
// and the application object.
#pragma once

#include "Database.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "../ui/QtApp.h"

#include <QApplication>
#include <gtest/gtest.h>

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        db.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        db.open();
        db.exec(QStringLiteral(
            "create table t_prod (id integer primary key, nome varchar(60) not null, "
            "preco numeric(15,2), ativo char(1), obs text)"));
        db.exec(QStringLiteral(
            "insert into t_prod values (1, 'Parafuso', 1.50, 'S', null), (2, 'Arruela', 0.25, 'N', 'miúda'), "
            "(3, 'Porca', 0.75, 'S', null)"));
        db.exec(QStringLiteral("create table t_log (id_prod integer, texto text)"));
    }

    // A query on the products with cached updates, as a list screen's main query.
    std::unique_ptr<db::Query> productQuery(const QString &order = QStringLiteral("order by id"))
    {
        auto q = std::make_unique<db::Query>(db);
        q->setSqlText(QStringLiteral("select id, nome, preco, ativo, obs from t_prod ") + order);
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        return q;
    }

    // Denies the current user actions on one screen (by class name).
    void deny(const QString &screen, bool insert, bool update, bool remove)
    {
        db.execNamed(QStringLiteral(
                         "insert into orben.permissao_tela (usuario, tela, no_insert, no_update, no_delete) "
                         "values (orben.usuario_atual(), :tela, :i, :u, :d)"),
                     {screen, int(insert), int(update), int(remove)});
    }

    QString scalarText(const QString &sql) { return db.scalar(sql).toString(); }

    test::TestDatabase tdb;
    db::Database db{QStringLiteral("Data_Base")};
    db::UpdateSql upd{
        QStringLiteral("insert into t_prod (id, nome, preco, ativo, obs) values (:ID, :NOME, :PRECO, :ATIVO, :OBS)"),
        QStringLiteral("update t_prod set nome = :NOME, preco = :PRECO, ativo = :ATIVO, obs = :OBS where id = :OLD_ID"),
        QStringLiteral("delete from t_prod where id = :OLD_ID")};
    ui::ScopedScriptedDialogs dialogs;
};
