#include "FabricaCotacaoCompra.h"

#include "AssinaturaPlanilha.h"
#include "ConfiguracaoModulo.h"
#include "Dialogs.h"
#include "Modulo.h"
#include "TDataModule_Library.h"
#include "TF_CotacaoCompra.h"

QWidget *CriaCotacaoCompra(QWidget *dono)
{
    // The token service's account comes with the installation, never from the code.
    const ConfiguracaoModulo configuracao =
        DataModule_Library ? DataModule_Library->configuracao() : ConfiguracaoModulo::carrega();
    // A refused settings file leaves the web process without its account: the person
    // learns why, and which file to mend, before anything fails for lack of it.
    if (configuracao.recusado())
        ui::Dialogs::instance().message(ui::MessageKind::Warning, configuracao.mensagemRecusa(), ui::btOk);
    auto *lista = new TF_CotacaoCompra(dono);
    compras::planilha::defineSegredoPlanilha(configuracao.SegredoPlanilha().revela().toUtf8());
    lista->setCredenciaisProcessoWeb(configuracao.UsuarioProcessoWeb(), configuracao.SenhaProcessoWeb().revela());
    return lista;
}
