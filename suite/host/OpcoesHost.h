// The command line of suite-host.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct OpcoesHost {
    QString conexao;         // libpq connection string ("" = the PG environment or the demo cluster)
    int idioma = 1;          // LANGUAGE row: 1 Portuguese, 2 Spanish, 3 English
    QString idiomaTexto;     // the LANGUAGE row as given, when it is not a number
    int empresa = 1;         // the session's company and the DEFAULT COMPANY row
    bool modal = true;
    QString png;             // render the opened screen into this file and exit
    QString modulo;          // the library to load ("" = the one built with this host)
    bool ajuda = false;
};

// Parses the arguments after the program name; an error text when they are wrong.
std::optional<OpcoesHost> leOpcoes(const QStringList &args, QString &erro);
QString usoHost();
