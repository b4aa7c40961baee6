// The earlier item statement of the quotation screen, the reference of the equivalence
// test (see the .cpp).
#pragma once

#include <QStringList>

namespace referencia {

QStringList sqlMateriaisAnterior(int posicoes);

} // namespace referencia
