// A test database of the test's own with a Database connected to it and a small table.
#pragma once

#include "Database.h"
#include "Query.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

// GoogleTest builds a new fixture object for each test, so tests may change rows and tables
// without disturbing one another.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        db.open();
        db.exec(QStringLiteral(
            "create table t_item (id integer primary key, nome varchar(60) not null, "
            "valor numeric(15,2), data timestamp, obs text, foto bytea)"));
        // Tests count on exactly these three rows. Row 3 has the nulls and a name with a quote,
        // doubled only for SQL: the stored text is D'Ávila.
        db.exec(QStringLiteral(
            "insert into t_item values (1, 'Parafuso', 1.50, '2026-01-10 00:00', null, null), "
            "(2, 'Porca', 0.25, '2026-01-11 08:30', 'miúda', null), "
            "(3, 'D''Ávila', null, null, null, null)"));
    }

    QVariant scalar(const QString &sql) { return db.scalar(sql); }

    // Declared before db because members are destroyed in reverse order: the Database goes first,
    // then the test database it is connected to.
    test::TestDatabase tdb;
    db::Database db{QStringLiteral("Data_Base")};
};
