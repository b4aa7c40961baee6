// A test database of the test's own with a customer table whose names carry an
// apostrophe and accents, a date column, a table a bad condition might try to empty,
// and a function that writes; plus list screens of both generations over the
// customers, with the real filter dialogs behind their "&Filtro" buttons.
#pragma once

#include "DBGrid.h"
#include "Database.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TF_EntryGrid2.h"
#include "TF_EntryGrid5.h"
#include "TestDatabase.h"
#include "../ui/QtApp.h"

#include <QApplication>
#include <QVBoxLayout>
#include <gtest/gtest.h>

class FiltroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        db.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        db.open();
        db.exec("create table t_cli (id integer primary key, nome varchar(60) not null, valor numeric(15,2), "
                "criado date, ativo char(1))");
        db.exec("insert into t_cli values (1, 'João D''Ávila', 10.50, '2026-01-05', 'S'), "
                "(2, 'AÇÃO Comercial', 2.25, '2026-02-10', 'S'), (3, 'Ávila Materiais', 7, '2026-01-20', 'N'), "
                "(4, 'Porca e Cia', null, null, 'S')");
        db.exec("create table x (id integer)");
        db.exec("insert into x values (1), (2)");
        db.exec("create table t_log (texto text)");
        db.exec("create function f_que_escreve() returns boolean language plpgsql as "
                "$$ begin insert into t_log values ('escrito'); return true; end $$");
    }

    QStringList nomes(db::Query &q)
    {
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.valueAt(r, q.fieldIndex("nome")).toString();
        return out;
    }
    int count(const QString &table) { return db.scalar("select count(*) from " + table).toInt(); }

    test::TestDatabase tdb;
    db::Database db{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
};

// A generation-2 list of customers.
class Clientes2 : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit Clientes2(db::Database &db)
    {
        Q_MainTable = new db::Query(db, this);
        Q_MainTable->setSqlText("select id, nome, valor, criado from t_cli where id <> :excluido");
        Q_MainTable->param("excluido").setAsInteger(0);
        setMainTable(Q_MainTable);
        DBGrid1 = new ui::DBGrid(clientArea());
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setQuery(Q_MainTable);
        (new QVBoxLayout(clientArea()))->addWidget(DBGrid1);
    }
    db::Query *Q_MainTable;
    ui::DBGrid *DBGrid1;
};

// A generation-5 list of customers, with its markers.
class Clientes5 : public TF_EntryGrid5 {
    Q_OBJECT
public:
    Clientes5()
    {
        MainTable()->setSqlText("select * from (select id, nome, valor, criado from t_cli) c\n"
                                "/* Clausula WHERE */\n/* Clausula ORDER BY */\norder by id");
        DBGrid1 = new ui::DBGrid(clientArea());
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setQuery(MainTable());
        (new QVBoxLayout(clientArea()))->addWidget(DBGrid1);
    }
    ui::DBGrid *DBGrid1;
};
