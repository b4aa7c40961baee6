#include "FabricaCotacaoCompra.h"

QWidget *CriaCotacaoCompra(QWidget *)
{
    return nullptr;
}
