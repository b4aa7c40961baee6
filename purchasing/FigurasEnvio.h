// The pictures of a supplier position's send button, one per invitation format: a fax
// machine for the printed form, an envelope for e-mail, a globe for the web page. Drawn
// in code, so they need no image files and keep their look in every style.
#pragma once

#include <QIcon>

namespace compras {

// The picture of the format box's entry (0 printed, 1 e-mail, 2 web).
QIcon figuraFormatoEnvio(int formato);

} // namespace compras
