// The credit screens on a test database of their own: credits and titles made by the
// fixture's helpers, the list screen shown as a person opens it, and a credit's detail
// opened from it with a handler driving it.
#pragma once

#include "Database.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TF_IdentificacaoCreditoPagar.h"
#include "TF_IdentificacaoCreditoPagarDetalhe.h"
#include "TestDatabase.h"
#include "../ui/QtApp.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class CreditosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        banco.open();
    }

    int credito(int fornecedor, const QString &valor, int indice = 1)
    {
        return banco
            .scalar(QStringLiteral("SELECT creditos_teste.credito(CAST(:f AS integer), CAST(:v AS numeric), "
                                   "p_indice => CAST(:i AS integer))"),
                    {fornecedor, valor, indice})
            .toInt();
    }
    int titulo(const QString &numero, int fornecedor, const QString &valor, int indice = 1)
    {
        return banco
            .scalar(QStringLiteral("SELECT creditos_teste.titulo(CAST(:n AS text), CAST(:f AS integer), "
                                   "CAST(:v AS numeric), CAST(:i AS integer))"),
                    {numero, fornecedor, valor, indice})
            .toInt();
    }
    QString texto(const QString &sql, const QList<QVariant> &v = {}) { return banco.scalar(sql, v).toString(); }
    int conta(const QString &sql, const QList<QVariant> &v = {}) { return banco.scalar(sql, v).toInt(); }
    // "pendente" or the identification date and user of a credit, as stored.
    QString identificacao(int id)
    {
        return texto(QStringLiteral("SELECT COALESCE(to_char(data_identificacao, 'YYYY-MM-DD') || ' ' || "
                                    "usuario_identificacao, 'pendente') FROM orben_fin.credito_pagar "
                                    "WHERE id_credito_pagar = CAST(:id AS integer)"),
                     {id});
    }
    QString hojeEUsuario()
    {
        return texto(QStringLiteral("SELECT to_char(orben.sysdate(), 'YYYY-MM-DD') || ' ' || orben.usuario_atual()"));
    }

    void abreLista()
    {
        lista = std::make_unique<TF_IdentificacaoCreditoPagar>();
        lista->show();
        QApplication::processEvents();
    }

    // Lists every credit of today and opens this one's detail, running `f` there.
    void detalhe(int id, const std::function<void(TF_IdentificacaoCreditoPagarDetalhe &)> &f)
    {
        if (!lista)
            abreLista();
        lista->CheckBox1->setChecked(true);
        lista->CheckBox2->setChecked(true);
        lista->b_executa->click();
        ASSERT_TRUE(lista->Q_Credito->locate(QStringLiteral("ID_CREDITO_PAGAR"), {id}));
        bool aberto = false;
        dialogs->onModal([&](QDialog &) {
            aberto = true;
            f(*lista->F_IdentificacaoCreditoPagarDetalhe);
            lista->F_IdentificacaoCreditoPagarDetalhe->B_Sair->click();
        });
        lista->B_Altera->click();
        ASSERT_TRUE(aberto);
    }

    // Settles the title named by `pesquisa` (by key, title number or bar code).
    static void baixa(TF_IdentificacaoCreditoPagarDetalhe &d, const QString &pesquisa, int criterio = 0)
    {
        d.ComboBox1->setCurrentIndex(criterio);
        d.edPesquisa->setText(pesquisa);
        d.b_baixar->click();
    }

    test::TestDatabase tdb;
    db::Database banco{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
    std::unique_ptr<TF_IdentificacaoCreditoPagar> lista;
};
