// The search dialogs as the start block leaves them: made once, before the error form,
// reused by every caller over the host's connection, and destroyed first by LibExit.
#include "Modulo.h"
#include "ScriptedDialogs.h"
#include "TDataModule_Library.h"
#include "TF_Erro.h"
#include "TF_PesquisaGlobal.h"
#include "TF_PesquisaGlobal2.h"
#include "TF_PesquisaGlobal5Report.h"
#include "TestDatabase.h"
#include "../ui/QtApp.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

// Runs the library's whole life in the order a host would: BlocoInicial makes the forms, DBSync
// hands over the connection, one dialog is opened twice, and LibExit takes everything down. The
// global form pointers are the shared state, filled by the first call and null again after the
// last.
TEST(PesquisasGlobais, MadeAtStartReusedAndDestroyedFirst)
{
    test::qtApp();
    test::TestDatabase tdb;
    // The test owns this connection and closes it through PQfinish, so LibExit must not close it
    // as well. Being declared after tdb, it is closed before tdb goes away.
    std::unique_ptr<PGconn, decltype(&PQfinish)> conexao(tdb.connect(), &PQfinish);
    ui::ScopedScriptedDialogs dialogs;
    modulo::BlocoInicial();
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    modulo::DBSync(conexao.get());

    // Two callers, one dialog: each opening replaces the text of the one before.
    TF_PesquisaGlobal2 *antes = F_PesquisaGlobal2;
    struct Chamada { const char *sql; int esperado; };
    for (const Chamada &c : {Chamada{"select 1 as \"Um\"", 1}, Chamada{"select 2 as \"Dois\"", 2}}) {
        dialogs->onModal([](QDialog &d) { static_cast<TFilter &>(d).B_OK->click(); });
        QVariant r;
        F_PesquisaGlobal2->Open(c.sql, 1, r, pgSingle, 1, 1);
        EXPECT_EQ(r.toInt(), c.esperado);
    }
    EXPECT_EQ(F_PesquisaGlobal2, antes);

    QStringList destruidos;
    for (QObject *o : {static_cast<QObject *>(F_PesquisaGlobal), static_cast<QObject *>(F_PesquisaGlobal2),
                       static_cast<QObject *>(F_PesquisaGlobal5), static_cast<QObject *>(F_PesquisaGlobal5Report),
                       static_cast<QObject *>(F_Erro), static_cast<QObject *>(DataModule_Library)})
        QObject::connect(o, &QObject::destroyed, [&destruidos, nome = o->objectName()] { destruidos << nome; });
    modulo::LibExit();
    EXPECT_EQ(destruidos, (QStringList{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                       "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"}));
    // A pointer left set would lead later callers to a deleted form.
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
}
