// Where the module's settings come from: the environment over the file.
#include "ConfiguracaoModulo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ConfiguracaoModulo, EnvironmentOverTheSettingsFile)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("compras.conf"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[compras]\nSenhaRole=DOARQUIVO123\nUsuarioProcessoWeb=web\nSenhaProcessoWeb=s3\n");
    }
    qputenv("COMPRAS_CONFIG", arquivo.toUtf8());
    qunsetenv("COMPRAS_SENHA_ROLE");
    qunsetenv("COMPRAS_USUARIO_PROCESSO_WEB");
    qputenv("COMPRAS_SENHA_PROCESSO_WEB", "DOAMBIENTE");

    const ConfiguracaoModulo c = ConfiguracaoModulo::carrega();
    EXPECT_EQ(c.arquivo(), arquivo);
    EXPECT_EQ(c.SenhaRole().revela(), QStringLiteral("DOARQUIVO123"));
    EXPECT_EQ(c.UsuarioProcessoWeb(), QStringLiteral("web"));
    EXPECT_EQ(c.SenhaProcessoWeb().revela(), QStringLiteral("DOAMBIENTE"));

    qputenv("COMPRAS_CONFIG", pasta.filePath(QStringLiteral("nao_existe.conf")).toUtf8());
    const ConfiguracaoModulo semArquivo = ConfiguracaoModulo::carrega();
    EXPECT_TRUE(semArquivo.arquivo().isEmpty());
    EXPECT_TRUE(semArquivo.SenhaRole().vazio());
    EXPECT_EQ(semArquivo.SenhaProcessoWeb().revela(), QStringLiteral("DOAMBIENTE"));
    qunsetenv("COMPRAS_CONFIG");
    qunsetenv("COMPRAS_SENHA_PROCESSO_WEB");
}
