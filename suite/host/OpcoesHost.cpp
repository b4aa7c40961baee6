/*
 * Turns the argument list into an OpcoesHost in one pass from left to right, starting from the
 * defaults in the struct. The first error ends the pass with an empty optional and its text in
 * erro, which is left untouched on success. usoHost gives the matching help text.
 */
#include "OpcoesHost.h"

std::optional<OpcoesHost> leOpcoes(const QStringList &args, QString &erro)
{
    OpcoesHost o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Advances the loop's own index, so the value is not read again as an option. It takes the
        // next argument whatever it looks like: after --png, the word --modeless would be the file
        // name.
        auto valor = [&](QString &destino) {
            if (i + 1 >= args.size()) {
                erro = QStringLiteral("%1 needs a value").arg(a);
                return false;
            }
            destino = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            // Only sets the flag and parsing goes on, so an unknown option after --help is still
            // an error.
            o.ajuda = true;
        } else if (a == QLatin1String("--modeless")) {
            o.modal = false;
        } else if (a == QLatin1String("--language")) {
            if (!valor(v))
                return std::nullopt;
            bool numero = false;
            o.idioma = v.toInt(&numero);
            // toInt leaves 0 when it fails: "3" gives idioma 3, while "pt" gives idioma 0 and
            // idiomaTexto "pt". A reader has to look at idiomaTexto first.
            if (!numero)
                o.idiomaTexto = v; // passed on as it is: the module decides what it means
        } else if (a == QLatin1String("--company")) {
            if (!valor(v))
                return std::nullopt;
            bool numero = false;
            o.empresa = v.toInt(&numero);
            // Both tests are needed: "abc" fails to convert, while "0" and "-2" convert but are
            // not accepted as company codes.
            if (!numero || o.empresa <= 0) {
                erro = QStringLiteral("--company needs a company code");
                return std::nullopt;
            }
        } else if (a == QLatin1String("--png")) {
            if (!valor(o.png))
                return std::nullopt;
        } else if (a == QLatin1String("--module")) {
            if (!valor(o.modulo))
                return std::nullopt;
        } else if (a.startsWith(u'-')) {
            // Must stay after the known options, which start with a dash too; what gets past it is
            // taken as the connection string.
            erro = QStringLiteral("unknown option %1").arg(a);
            return std::nullopt;
        } else if (o.conexao.isEmpty()) {
            o.conexao = a;
        } else {
            erro = QStringLiteral("only one connection string may be given");
            return std::nullopt;
        }
    }
    return o;
}

QString usoHost()
{
    // The defaults named here are plain text, repeated from the initialisers of OpcoesHost, so a
    // change to either needs the other.
    return QStringLiteral(
        "usage: suite-host [CONNINFO] [--language N] [--company N] [--modeless]\n"
        "                  [--png FILE] [--module LIBRARY]\n"
        "\n"
        "Stand-in for the suite's host program: connects to the suite database, prepares\n"
        "the session (role orben_user, company, conventions), leaves the module's\n"
        "connection parameters in orben.orben_session, loads libcompras.so and calls\n"
        "DBSync, Ex_F_CotacaoCompra and LibExit.\n"
        "\n"
        "  CONNINFO        libpq connection string, e.g. \"host=/path/socket dbname=orben\"\n"
        "                  or \"service=orben\"; without one the usual PG* environment is\n"
        "                  used, and without PGHOST the private demo cluster. Give a\n"
        "                  password in ~/.pgpass or a service file, never here: other\n"
        "                  users see the command line\n"
        "  --language N    1 Portuguese (default), 2 Spanish, 3 English\n"
        "  --company N     the session's company (default 1)\n"
        "  --modeless      open the purchase screen modeless (default: modal)\n"
        "  --png FILE      render the opened screen offscreen into FILE and exit\n"
        "  --module LIB    the module library to load\n"
        "\n"
        "Without a display, run with QT_QPA_PLATFORM=offscreen and --png FILE.\n"
        "\n"
        "Exit codes: 0 done, 1 failure, 2 wrong command line or no display; with --png\n"
        "also 3 when the module showed a message instead of its screen (the message is\n"
        "rendered and printed) and 4 when it did not finish within 120 s.\n");
}
