// A test database of the test's own with a small table for grids and bound widgets.
#pragma once

#include "Database.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "QtApp.h"

#include <gtest/gtest.h>

// Gives each test a fresh database with two filled tables and q open on the first row of t_mat.
// Members are built in the order written and destroyed in reverse, so the application exists
// before the rest, and the query goes before its connection and the connection before the test
// database.
class UiDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        db.open();
        db.exec("create table t_mat (id integer primary key, nome varchar(40), qtde numeric(12,3), "
                "ativo char(1), grupo integer, criado date, obs text)");
        // Row 2 differs from row 1 in each column, and criado and obs swap which is null, so one
        // step of the cursor changes what a bound control shows.
        db.exec("insert into t_mat values (1, 'Cimento', 10, 'S', 2, '2026-01-05', null), "
                "(2, 'Areia', 2.5, 'N', 1, null, 'fina'), (3, 'Brita', 7.25, 'S', 2, '2026-02-01', null)");
        db.exec("create table t_grupo (grupo integer primary key, descricao varchar(40))");
        db.exec("insert into t_grupo values (1, 'Agregados'), (2, 'Aglomerantes')");
        q.setSqlText("select id, nome, qtde, ativo, grupo, criado, obs from t_mat order by id");
        q.setCachedUpdates(true); // edits stay in memory
        q.open();
    }

    QApplication &app = test::qtApp();
    test::TestDatabase tdb;
    db::Database db{QStringLiteral("Data_Base")};
    db::Query q{db};
    ui::ScopedScriptedDialogs dialogs;
};
