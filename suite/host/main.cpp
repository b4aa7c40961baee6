// suite-host: the stand-in for the suite's host program. It connects to the suite
// database, prepares the session, leaves the module's connection parameters in the
// session table, creates the QApplication, loads libcompras.so and calls its entry
// points in the order the suite's hosts do.
//
// Exit codes: 0 done (with --png: the screen rendered), 1 a failure (connection,
// session, module), 2 a wrong command line or no display, 3 with --png: the module
// showed a message instead of its screen (the picture holds the message), 4 with --png:
// the module did not finish in time.
#include "CapturaTela.h"
#include "ModuloCompras.h"
#include "OpcoesHost.h"
#include "SessaoHost.h"
#include "TextoConexao.h"
#include "Vigia.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>
#include <unistd.h>

namespace {

QString conexaoPadrao()
{
    if (qEnvironmentVariableIsSet("PGHOST") || qEnvironmentVariableIsSet("PGSERVICE"))
        return QStringLiteral("dbname=orben");
    // The private demo cluster that tools/run.sh starts.
    const QString pasta = geteuid() == 0 ? QStringLiteral("/var/tmp/compras-demo")
                                         : QStringLiteral(COMPRAS_SOURCE_DIR "/var/demo");
    return QStringLiteral("host=%1/socket dbname=orben").arg(pasta);
}

bool temTela()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

struct FechaConexao {
    void operator()(PGconn *c) const { PQfinish(c); }
};

int falha(const QString &texto, int codigo = 1)
{
    std::fprintf(stderr, "suite-host: %s\n", qPrintable(texto));
    return codigo;
}

// Long enough for a slow machine to open the screen; a run past it is stuck.
constexpr std::chrono::seconds PrazoCaptura{120};

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString erro;
    const auto opcoes = leOpcoes(args, erro);
    if (!opcoes) {
        std::fprintf(stderr, "suite-host: %s\n\n%s", qPrintable(erro), qPrintable(usoHost()));
        return 2;
    }
    if (opcoes->ajuda) {
        std::printf("%s", qPrintable(usoHost()));
        return 0;
    }
    // The process list shows every user the command line: the secret leaves it at once.
    for (int i = 1; i < argc; ++i) {
        if (!opcoes->conexao.isEmpty() && QString::fromLocal8Bit(argv[i]) == opcoes->conexao
            && escondeSenhaDoArgumento(argv[i]))
            std::fprintf(stderr, "suite-host: warning: a password on the command line can be read by other users "
                                 "of this machine; give it in the password file (~/.pgpass) or a service file "
                                 "(~/.pg_service.conf) instead\n");
    }
    if (!opcoes->png.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!temTela()) {
        std::fprintf(stderr,
                     "suite-host: there is no display (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Run headless with QT_QPA_PLATFORM=offscreen, and with --png FILE to get the\n"
                     "opened screen as a picture, for example:\n"
                     "  QT_QPA_PLATFORM=offscreen tools/run.sh --png /tmp/compras.png\n");
        return 2;
    }

    const QString conninfo = opcoes->conexao.isEmpty() ? conexaoPadrao() : opcoes->conexao;
    std::unique_ptr<PGconn, FechaConexao> conexao(PQconnectdb(conninfo.toUtf8().constData()));
    if (PQstatus(conexao.get()) != CONNECTION_OK)
        return falha(QStringLiteral("cannot connect (%1): %2")
                         .arg(conexaoSemSenha(conninfo),
                              mensagemSemSenha(QString::fromUtf8(PQerrorMessage(conexao.get())).trimmed(), conninfo)));
    PQsetClientEncoding(conexao.get(), "UTF8");
    try {
        preparaSessao(conexao.get(), opcoes->empresa);
        escreveParametrosModulo(conexao.get(),
                                opcoes->idiomaTexto.isEmpty() ? QString::number(opcoes->idioma)
                                                              : opcoes->idiomaTexto,
                                opcoes->empresa);
    } catch (const std::exception &e) {
        return falha(mensagemSemSenha(QString::fromUtf8(e.what()).trimmed(), conninfo));
    }

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QString caminho = !opcoes->modulo.isEmpty() ? opcoes->modulo
                            : !qEnvironmentVariableIsEmpty("COMPRAS_MODULE")
                                ? qEnvironmentVariable("COMPRAS_MODULE")
                                : QStringLiteral(COMPRAS_MODULE_PATH);
    int resultado = 0;
    try {
        ModuloCompras modulo(caminho);
        std::unique_ptr<CapturaTela> captura;
        std::unique_ptr<Vigia> vigia;
        if (!opcoes->png.isEmpty()) {
            captura = std::make_unique<CapturaTela>(opcoes->png);
            vigia = std::make_unique<Vigia>(PrazoCaptura,
                                            QStringLiteral("the module did not finish within %1 s; no screen rendered")
                                                .arg(PrazoCaptura.count()),
                                            4);
        }
        try {
            modulo.DBSync(nullptr, conexao.get(), nullptr);
            modulo.Ex_F_CotacaoCompra(nullptr, opcoes->modal ? 1 : 0);
            if (captura) {
                if (!captura->capturou() && !captura->aguarda(10000))
                    resultado = falha(QStringLiteral("the module opened no screen to render"));
                else if (!captura->erro().isEmpty())
                    resultado = falha(captura->erro());
                else if (captura->resultado() == CapturaTela::Resultado::Mensagem)
                    resultado = falha(QStringLiteral("the module showed a message instead of its screen "
                                                     "(rendered into %1): %2")
                                          .arg(opcoes->png, captura->mensagem()),
                                      3);
                else
                    std::printf("suite-host: screen rendered into %s\n", qPrintable(opcoes->png));
            } else if (!opcoes->modal) {
                // Modeless: the host's own loop runs until the person closes the screens.
                bool aberta = false;
                for (QWidget *w : QApplication::topLevelWidgets())
                    aberta = aberta || w->isVisible();
                if (aberta) {
                    app.setQuitOnLastWindowClosed(true);
                    app.exec();
                }
            }
        } catch (const std::exception &e) {
            resultado = falha(QStringLiteral("the module failed: %1").arg(QString::fromUtf8(e.what())));
        }
        if (captura)
            captura->para();
        modulo.LibExit();
    } catch (const std::exception &e) {
        resultado = falha(QString::fromUtf8(e.what()));
    }
    return resultado;
}
