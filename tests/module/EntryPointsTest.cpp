// The library as a host uses it: loaded with dlopen, its three entry points called in
// order on a connection the test opened, with the parameter rows a host leaves.
#include "RespondeCaixas.h"
#include "TestDatabase.h"
#include "compras.h"

#include "QtApp.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>
#include <string>

namespace {

struct Biblioteca {
    void *handle = nullptr;
    DBSyncFn DBSync = nullptr;
    Ex_F_CotacaoCompraFn Ex_F_CotacaoCompra = nullptr;
    LibExitFn LibExit = nullptr;
};

std::string valor(PGconn *c, const std::string &sql)
{
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c, sql.c_str()), &PQclear);
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw std::runtime_error(sql + ": " + PQresultErrorMessage(r.get()));
    return st == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : "";
}

// The caption of the purchase-process list in the active language.
const QString ListaPt = QStringLiteral("Compra de Suprimentos");
const QString ListaEs = QStringLiteral("Compra de Suministros");
const QString AvisoRelogioPt = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

} // namespace

class PontosDeEntrada : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test::qtApp(); // the host's QApplication exists before it loads the module
        lib.handle = dlopen(COMPRAS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib.handle, nullptr) << dlerror();
        lib.DBSync = reinterpret_cast<DBSyncFn>(dlsym(lib.handle, "DBSync"));
        lib.Ex_F_CotacaoCompra = reinterpret_cast<Ex_F_CotacaoCompraFn>(dlsym(lib.handle, "Ex_F_CotacaoCompra"));
        lib.LibExit = reinterpret_cast<LibExitFn>(dlsym(lib.handle, "LibExit"));
    }
    static void TearDownTestSuite()
    {
        if (lib.LibExit)
            lib.LibExit();
        if (lib.handle)
            dlclose(lib.handle);
    }

    void SetUp() override
    {
        ASSERT_NE(lib.DBSync, nullptr);
        ASSERT_NE(lib.Ex_F_CotacaoCompra, nullptr);
        ASSERT_NE(lib.LibExit, nullptr);
        conexao.reset(tdb.connect());
        valor(conexao.get(), "SET ROLE orben_user");
    }

    // A host's parameter row, written on the host's own session.
    void linha(const std::string &nome, const std::string &texto, int ordem)
    {
        valor(conexao.get(), "INSERT INTO orben.orben_session (name, c_value, n_value) VALUES ('" + nome +
                                 "', '" + texto + "', " + std::to_string(ordem) + ")");
    }
    int contagem(const std::string &condicao)
    {
        return std::stoi(valor(conexao.get(), "SELECT count(*) FROM orben.orben_session WHERE " + condicao));
    }
    // Opens the screen modeless and returns what the person was told, followed by the
    // caption of the list it shows (closed again; the module releases it at LibExit).
    QStringList abreSemModal()
    {
        RespondeCaixas caixas;
        lib.Ex_F_CotacaoCompra(nullptr, 0);
        QApplication::processEvents();
        QStringList vistos = caixas.textos();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_CotacaoCompra") && w->isVisible()) {
                vistos << w->windowTitle();
                w->close();
            }
        return vistos;
    }

    static inline Biblioteca lib;
    test::TestDatabase tdb;
    struct Fecha { void operator()(PGconn *c) const { PQfinish(c); } };
    std::unique_ptr<PGconn, Fecha> conexao;
};

TEST_F(PontosDeEntrada, ExportExactlyTheThreeEntryPoints)
{
    // Anything else of the module stays inside it.
    for (const char *interno : {"_ZN6modulo6DBSyncEP6pg_conn", "_ZN6modulo7LibExitEv", "F_Erro",
                                "DataModule_Library", "_Z16DataHoraServidorv"})
        EXPECT_EQ(dlsym(lib.handle, interno), nullptr) << interno;
}

TEST_F(PontosDeEntrada, DBSyncConsumesTheParameterRowsAndSetsTheLanguage)
{
    linha("*BDE*LANGUAGE", "2", 1);
    linha("*BDE*USER NAME", "COMPRADOR", 2);
    linha("OUTRO_MODULO", "fica", 3);
    linha("X*BDE*", "fica também", 4);
    lib.DBSync(nullptr, conexao.get(), nullptr);

    EXPECT_EQ(contagem("name LIKE '*BDE*%'"), 0);
    EXPECT_EQ(contagem("name IN ('OUTRO_MODULO', 'X*BDE*')"), 2);
    // The host's connection is still the host's, working as before.
    EXPECT_EQ(PQstatus(conexao.get()), CONNECTION_OK);
    EXPECT_EQ(valor(conexao.get(), "SELECT current_user"), "orben_user");

    EXPECT_EQ(abreSemModal(), QStringList{ListaEs});
}

TEST_F(PontosDeEntrada, RepeatedDBSyncReadsWhatTheHostWroteSince)
{
    linha("*BDE*LANGUAGE", "2", 1);
    lib.DBSync(nullptr, conexao.get(), nullptr);
    EXPECT_EQ(abreSemModal(), QStringList{ListaEs});

    // Nothing new: an empty list, so the language falls back to Portuguese.
    lib.DBSync(nullptr, conexao.get(), nullptr);
    EXPECT_EQ(abreSemModal(), QStringList{ListaPt});

    linha("*BDE*LANGUAGE", "2", 1);
    lib.DBSync(nullptr, conexao.get(), nullptr);
    EXPECT_EQ(contagem("true"), 0);
    EXPECT_EQ(abreSemModal(), QStringList{ListaEs});
}

TEST_F(PontosDeEntrada, LanguageThatIsNotANumberOfALanguageMeansPortuguese)
{
    for (const char *idioma : {"PT", "", "2x", "7", "0"}) {
        linha("*BDE*LANGUAGE", idioma, 1);
        lib.DBSync(nullptr, conexao.get(), nullptr);
        EXPECT_EQ(abreSemModal(), QStringList{ListaPt}) << idioma;
    }
}

TEST_F(PontosDeEntrada, ModalOpeningChecksTheClockModelessDoesNot)
{
    lib.DBSync(nullptr, conexao.get(), nullptr);
    tdb.exec("INSERT INTO orben.relogio_servidor (deslocamento) VALUES (interval '2 days')");

    RespondeCaixas caixas;
    lib.Ex_F_CotacaoCompra(nullptr, 1);
    EXPECT_EQ(caixas.textos(), QStringList{AvisoRelogioPt});
    caixas.limpa();
    caixas.limpa();
    EXPECT_EQ(abreSemModal(), QStringList{ListaPt});
}

TEST_F(PontosDeEntrada, ErrorsOfTheScreenGoToTheErrorFormNotToTheHost)
{
    lib.DBSync(nullptr, conexao.get(), nullptr);
    // The clock check's query fails once the server is gone.
    // (Ended from the server's side: the module keeps the host's handle, which must stay
    // valid, as a host's does.)
    tdb.exec("SELECT pg_terminate_backend(" + std::to_string(PQbackendPID(conexao.get())) + ")");
    RespondeCaixas caixas;
    lib.Ex_F_CotacaoCompra(nullptr, 1);
    // A lost connection is the error form's too: it offers to connect again instead of
    // showing an error (the box is answered with something other than "Sim" here).
    ASSERT_EQ(caixas.vistas().size(), 1);
    EXPECT_EQ(caixas.vistas()[0].nome, QStringLiteral("MessageBox"));
    EXPECT_EQ(caixas.vistas()[0].texto,
              QStringLiteral("A conexão com o banco de dados foi perdida. Deseja conectar novamente?"));
}

TEST_F(PontosDeEntrada, DBSyncErrorReachesTheHost)
{
    valor(conexao.get(), "RESET ROLE");
    valor(conexao.get(), "REVOKE ALL ON orben.orben_session FROM PUBLIC");
    valor(conexao.get(), "CREATE ROLE compras_sem_acesso_" + tdb.name());
    valor(conexao.get(), "SET ROLE compras_sem_acesso_" + tdb.name());
    EXPECT_THROW(lib.DBSync(nullptr, conexao.get(), nullptr), std::exception);
    valor(conexao.get(), "RESET ROLE");
    valor(conexao.get(), "DROP ROLE compras_sem_acesso_" + tdb.name());
}
