// What the host does on its own connection before it hands it to a module: the working
// role, the company and conventions of the session, and the connection-parameter rows
// the module reads. No secret is ever written there.
#pragma once

#include <QString>
#include <libpq-fe.h>

// Prepares the session; throws std::runtime_error with the server's message.
void preparaSessao(PGconn *conexao, int empresa);

// Writes the "*BDE*" rows LANGUAGE, DEFAULT COMPANY, SERVER NAME and USER NAME (in this
// order of n_value). `idioma` is written as given.
void escreveParametrosModulo(PGconn *conexao, const QString &idioma, int empresa);
