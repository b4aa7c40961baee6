#include "FabricaCotacaoCompra.h"

#include "ConfiguracaoModulo.h"
#include "Modulo.h"
#include "TDataModule_Library.h"
#include "TF_CotacaoCompra.h"

QWidget *CriaCotacaoCompra(QWidget *dono)
{
    auto *lista = new TF_CotacaoCompra(dono);
    // The token service's account comes with the installation, never from the code.
    const ConfiguracaoModulo configuracao =
        DataModule_Library ? DataModule_Library->configuracao() : ConfiguracaoModulo::carrega();
    lista->setCredenciaisProcessoWeb(configuracao.UsuarioProcessoWeb(), configuracao.SenhaProcessoWeb().revela());
    return lista;
}
