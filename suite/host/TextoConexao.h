// What of a libpq connection string suite-host may show: every secret in it (password,
// sslpassword, the password of a URI's user information) is masked before the string or
// a libpq message about it reaches a terminal, a log or the process list.
#pragma once

#include <QString>

// The string's settings as key=value pairs with the secrets masked. A string libpq
// cannot read is not shown at all (its error could quote any part of it).
QString conexaoSemSenha(const QString &conninfo);

// Whether the string carries a secret (or cannot be read, and so might).
bool conexaoTemSenha(const QString &conninfo);

// A libpq message about this connection string with its secrets masked; for a string
// that libpq cannot read and that might hold a secret, a fixed text instead.
QString mensagemSemSenha(const QString &mensagem, const QString &conninfo);

// Overwrites, in place, an argument of the command line that holds a secret with its
// masked form (cut to the argument's length), so that the process list no longer shows
// it. Returns whether it did.
bool escondeSenhaDoArgumento(char *argumento);
