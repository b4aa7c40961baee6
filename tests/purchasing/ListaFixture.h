// The process list on a test database of its own: the shared database component, the
// scripted dialogs, processes made in any status by the fixture's helper, and the
// screen opened as the entry point opens it.
#pragma once

#include "DataWidgets.h"
#include "Database.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TF_CotacaoCompra.h"
#include "TF_CotacaoCompraDetalhe.h"
#include "TestDatabase.h"
#include "../ui/QtApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

// A control of a screen by its name: the screens keep their controls to themselves, and
// a test finds them as a person does, by what they are.
template <typename T = QWidget>
T *pega(QObject &tela, const char *nome)
{
    T *w = tela.findChild<T *>(QLatin1String(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// A part of supplier position n of the quotation screen, by its name and the position's
// suffix ("btnVencedor" of 3: "btnVencedor_3").
template <typename T = QWidget>
T *parte(QObject &tela, const char *nome, int n)
{
    const QString completo = QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(n);
    T *w = tela.findChild<T *>(completo);
    EXPECT_NE(w, nullptr) << completo.toStdString();
    return w;
}

class ListaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        banco.open();
    }

    // A process of company 1 (or another) in a status (0 = none), opened days ago.
    qlonglong processo(int codigo, const QString &descricao, int diasAtras = 0, int empresa = 1)
    {
        return banco
            .scalar(QStringLiteral("SELECT compras_teste.processo_na_situacao(CAST(:e AS integer), CAST(:c AS integer), CAST(:d AS integer), CAST(:t AS text))"),
                    {empresa, codigo, diasAtras, descricao})
            .toLongLong();
    }

    void abre()
    {
        tela = std::make_unique<TF_CotacaoCompra>();
        tela->show();
        QApplication::processEvents();
        ASSERT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
    }

    // The descriptions of the listed processes, top to bottom.
    QStringList listados()
    {
        QStringList r;
        db::Query &q = *tela->Q_Maintable;
        const int c = q.fieldIndex(QStringLiteral("DESCRICAO"));
        for (int i = 0; i < q.recordCount(); ++i)
            r << q.valueAt(i, c).toString();
        return r;
    }

    // Moves to the listed process with this description.
    void vaiPara(const QString &descricao)
    {
        ASSERT_TRUE(tela->Q_Maintable->locate(QStringLiteral("DESCRICAO"), {descricao})) << descricao.toStdString();
    }

    // Checks exactly the named status boxes (no refresh), then clicks Localiza.
    void marca(const QList<QCheckBox *> &caixas)
    {
        for (QCheckBox *c : tela->findChildren<QCheckBox *>())
            if (c->objectName().startsWith(QLatin1String("ckb")))
                c->setChecked(caixas.contains(c));
        tela->B_Localiza->click();
    }

    QString texto(const QString &sql, const QList<QVariant> &v = {}) { return banco.scalar(sql, v).toString(); }
    int conta(const QString &sql, const QList<QVariant> &v = {}) { return banco.scalar(sql, v).toInt(); }

    test::TestDatabase tdb;
    db::Database banco{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
    std::unique_ptr<TF_CotacaoCompra> tela;
};
