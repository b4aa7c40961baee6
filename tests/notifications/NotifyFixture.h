// A test database of its own as the shared database, the scripted dialogs, and files in
// a temporary folder to attach.
#pragma once

#include "Database.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "QtApp.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class NotifyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        banco.open();
    }

    // A file of the temporary folder with these bytes; its full path.
    QString arquivo(const QString &nome, const QByteArray &bytes)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }

    int conta(const QString &sql) { return banco.scalar(sql).toInt(); }
    QString texto(const QString &sql, const QList<QVariant> &v = {}) { return banco.scalar(sql, v).toString(); }

    test::TestDatabase tdb;
    db::Database banco{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
    QTemporaryDir pasta;
};
