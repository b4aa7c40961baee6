// A test database of the test's own with the shared database component of the module
// (alias Data_Base) connected to it, as the common routines expect.
#pragma once

#include "Database.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

class CommonDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        banco.open();
    }

    void exec(const QString &sql) { banco.exec(sql); }
    QVariant scalar(const QString &sql) { return banco.scalar(sql); }

    test::TestDatabase tdb;
    db::Database banco{QStringLiteral("Data_Base")};
};
