// The request list on a test database of its own: the shared database component, the
// scripted dialogs, and the list opened as the module opens it, with helpers that fill
// a valid request in the detail screen.
#pragma once

#include "Database.h"
#include "DatabaseError.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TF_Detalhe_Solicitacao_Compra2_Novo.h"
#include "TF_Solicitacao_Compra2_Novo.h"
#include "TestDatabase.h"
#include "../ui/QtApp.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

class SolicitacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        banco.open();
    }

    void abre()
    {
        tela = std::make_unique<TF_Solicitacao_Compra2_Novo>();
        tela->show();
        QApplication::processEvents();
        ASSERT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
    }

    TF_Detalhe_Solicitacao_Compra2_Novo &detalhe() { return *tela->F_Detalhe_Solicitacao_Compra2_Novo; }
    db::Query &q() { return *tela->Q_Solicitacao_Compra; }

    // A request that every check accepts: film of group (1,1), approved at once, default
    // unit KG, warehouse 1, direct application, charged to 3101 and the user's own cost
    // object, delivered in ten days.
    void preencheValida()
    {
        q().field("TIPO").setValue(2);
        q().field("CODIGO_MATERIAL").setValue(1004);
        q().field("CODIGO_ALMOXARIFADO").setValue(1);
        q().field("QUANTIDADE").setValue(QStringLiteral("5"));
        q().field("CODIGO_EMPENHO").setValue(3101);
        q().field("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(10);
        q().field("CODIGO_FUNCIONARIO").setValue(1);
        q().field("PREVISAO_ENTREGA").setValue(QDateTime(QDate::currentDate().addDays(10), QTime(0, 0)));
    }

    // Stores the row as the save does; false when a check refused it.
    bool grava()
    {
        try {
            detalhe().Grava();
            return true;
        } catch (const db::SilentAbort &) {
            return false;
        }
    }

    // Runs a field check; false when it refused (after its message).
    template <typename F>
    bool aceita(F &&f)
    {
        try {
            f();
            return true;
        } catch (const db::SilentAbort &) {
            return false;
        }
    }

    QString texto(const QString &sql, const QList<QVariant> &v = {}) { return banco.scalar(sql, v).toString(); }
    int conta(const QString &sql, const QList<QVariant> &v = {}) { return banco.scalar(sql, v).toInt(); }
    int solicitacoes() { return conta("SELECT count(*) FROM orben_mat.solicitacao_compra"); }

    test::TestDatabase tdb;
    db::Database banco{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
    std::unique_ptr<TF_Solicitacao_Compra2_Novo> tela;
};
