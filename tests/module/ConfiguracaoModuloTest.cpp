// Where the module's settings come from: the environment over the file, and a file
// with a secret that others can reach refused by name.
#include "ConfiguracaoModulo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Writes small settings files into a temporary directory, points COMPRAS_CONFIG at them and checks
// what ConfiguracaoModulo::carrega() makes of them. The first test mixes values from file and
// environment; the second runs a table of contents and permissions through one path. The
// environment belongs to the whole process, so a variable left behind would reach the next load:
// both tests clear the overrides that would hide the file's values and unset at their end what
// they set.
TEST(ConfiguracaoModulo, EnvironmentOverTheSettingsFile)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("compras.conf"));
    {
        // The inner scope closes the file, which flushes its buffer, before carrega() reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[compras]\nSenhaRole=DOARQUIVO123\nUsuarioProcessoWeb=web\nSenhaProcessoWeb=s3\nLeituraStandby=true\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // holds secrets
    }
    qputenv("COMPRAS_CONFIG", arquivo.toUtf8());
    // With these two unset, the role secret and the user can only come from the file.
    qunsetenv("COMPRAS_SENHA_ROLE");
    qunsetenv("COMPRAS_USUARIO_PROCESSO_WEB");
    // SenhaProcessoWeb is the one key given in both places at first: s3 in the file has to lose to
    // DOAMBIENTE.
    qputenv("COMPRAS_SENHA_PROCESSO_WEB", "DOAMBIENTE");

    const ConfiguracaoModulo c = ConfiguracaoModulo::carrega();
    EXPECT_EQ(c.arquivo(), arquivo);
    EXPECT_EQ(c.SenhaRole().revela(), QStringLiteral("DOARQUIVO123"));
    EXPECT_EQ(c.UsuarioProcessoWeb(), QStringLiteral("web"));
    EXPECT_EQ(c.SenhaProcessoWeb().revela(), QStringLiteral("DOAMBIENTE"));
    EXPECT_TRUE(c.LeituraStandby());
    // The file says true, so a false here can only be the environment's 0. The variable is unset
    // again so that the false expected further down comes from the missing file.
    qputenv("COMPRAS_LEITURA_STANDBY", "0");
    EXPECT_FALSE(ConfiguracaoModulo::carrega().LeituraStandby());
    qunsetenv("COMPRAS_LEITURA_STANDBY");

    // A path that does not exist is no error: arquivo() comes back empty, the values take their
    // empty or false defaults, and the password still set in the environment is delivered.
    qputenv("COMPRAS_CONFIG", pasta.filePath(QStringLiteral("nao_existe.conf")).toUtf8());
    const ConfiguracaoModulo semArquivo = ConfiguracaoModulo::carrega();
    EXPECT_TRUE(semArquivo.arquivo().isEmpty());
    EXPECT_FALSE(semArquivo.LeituraStandby());
    EXPECT_TRUE(semArquivo.SenhaRole().vazio());
    EXPECT_EQ(semArquivo.SenhaProcessoWeb().revela(), QStringLiteral("DOAMBIENTE"));
    qunsetenv("COMPRAS_CONFIG");
    qunsetenv("COMPRAS_SENHA_PROCESSO_WEB");
}

TEST(ConfiguracaoModulo, AFileWithASecretThatOthersCanReachIsRefusedByName)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("compras.conf"));
    qputenv("COMPRAS_CONFIG", arquivo.toUtf8());
    qunsetenv("COMPRAS_SENHA_ROLE");
    qunsetenv("COMPRAS_USUARIO_PROCESSO_WEB");
    qunsetenv("COMPRAS_SENHA_PROCESSO_WEB");
    const QByteArray comSegredo = "[compras]\nUsuarioProcessoWeb=web\nSenhaProcessoWeb=s3gr3d0\n";
    const QByteArray soUsuario = "[compras]\nUsuarioProcessoWeb=web\n";
    const QByteArray soSenhaRole = "[compras]\nSenhaRole=r0l3\n";
    using P = QFileDevice;
    const auto dono = P::ReadOwner | P::WriteOwner;
    struct Caso { const char *nome; QByteArray conteudo; QFileDevice::Permissions permissoes; bool recusado; };
    // A group or other permission bit, even write alone, refuses a file that holds either secret.
    // The owner's bits don't matter, and the last row shows that a file without a secret may be
    // readable by everyone.
    for (const Caso &c : {Caso{"owner's alone", comSegredo, dono, false},
                          Caso{"read-only for the owner", comSegredo, P::ReadOwner, false},
                          Caso{"group-readable", comSegredo, dono | P::ReadGroup, true},
                          Caso{"world-readable", comSegredo, dono | P::ReadGroup | P::ReadOther, true},
                          Caso{"only others read", comSegredo, dono | P::ReadOther, true},
                          Caso{"group-writable", comSegredo, dono | P::WriteGroup, true},
                          Caso{"role secret, group-readable", soSenhaRole, dono | P::ReadGroup, true},
                          Caso{"no secret, world-readable", soUsuario, dono | P::ReadGroup | P::ReadOther, false}}) {
        QFile f(arquivo);
        // The read-only case leaves a file that an ordinary user can't reopen for writing, so each
        // case starts from a new one. On the first pass there is nothing to remove, and the result
        // is ignored.
        f.remove();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.nome;
        f.write(c.conteudo);
        f.close();
        // Set after the write and close, so the mode is exactly the case's, whatever the umask
        // gave the new file.
        ASSERT_TRUE(f.setPermissions(c.permissoes)) << c.nome;

        const ConfiguracaoModulo conf = ConfiguracaoModulo::carrega();
        EXPECT_EQ(conf.recusado(), c.recusado) << c.nome;
        if (c.recusado) {
            // Nothing of the file is used, and the message says which file and why.
            EXPECT_TRUE(conf.SenhaProcessoWeb().vazio()) << c.nome;
            EXPECT_TRUE(conf.SenhaRole().vazio()) << c.nome;
            EXPECT_TRUE(conf.UsuarioProcessoWeb().isEmpty()) << c.nome;
            EXPECT_TRUE(conf.mensagemRecusa().contains(arquivo)) << c.nome;
            EXPECT_TRUE(conf.mensagemRecusa().contains(QLatin1String("0600"))) << c.nome;
        } else {
            // The user must be present exactly when the content names it.
            EXPECT_EQ(conf.UsuarioProcessoWeb().isEmpty(), !c.conteudo.contains("UsuarioProcessoWeb")) << c.nome;
            EXPECT_TRUE(conf.mensagemRecusa().isEmpty()) << c.nome;
        }
        // Checked for accepted and refused files alike: the message must not quote the password.
        EXPECT_FALSE(conf.mensagemRecusa().contains(QLatin1String("s3gr3d0"))) << c.nome;
    }

    // The environment still gives its values when the file is refused.
    {
        // The loop ended on the file without a secret, which is accepted, so a refused one is
        // written again.
        QFile f(arquivo);
        f.remove();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(comSegredo);
        f.close();
        ASSERT_TRUE(f.setPermissions(dono | P::ReadGroup | P::ReadOther));
    }
    qputenv("COMPRAS_SENHA_PROCESSO_WEB", "DOAMBIENTE");
    const ConfiguracaoModulo conf = ConfiguracaoModulo::carrega();
    EXPECT_TRUE(conf.recusado());
    EXPECT_EQ(conf.SenhaProcessoWeb().revela(), QStringLiteral("DOAMBIENTE"));
    qunsetenv("COMPRAS_SENHA_PROCESSO_WEB");
    qunsetenv("COMPRAS_CONFIG");
}
