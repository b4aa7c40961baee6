// What the database session knows about itself: the server's clock, the user, the
// current company, its name and its logo.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// The server's current date and time (the suite's clock function, which tests can move).
QDateTime DataHoraServidor();

// The session's login user in upper case (not the role it works under).
QString UsuarioAtual();

// The session's current company.
int EmpresaAtual();

// The company's name with a-z upper-cased (accented letters stay as they are), "" for
// an unknown company, "<Todas>" for a code of 0 or less.
QString RazaoSocialEmpresa(double codigoEmpresa);

// The current company's logo as a new image the caller owns; a null image when there is
// none or it cannot be read (never an error).
QImage LogotipoEmpresa();

// Upper-cases a to z only.
QString MaiusculasAscii(const QString &texto);
