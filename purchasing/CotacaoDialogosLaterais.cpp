// The quotation screen's side dialogs: the remarks and history of a position's offer,
// the supplier's pending credits and the current item's purchase background, and the
// controls that open them.
#include "TF_CotacaoCompraDetalhe.h"

#include "TF_CotacaoCompraDetalheCredito.h"
#include "TF_CotacaoCompraObservacao.h"
#include "TF_CotacaoCompraUltimasCompras.h"

#include "Dialogs.h"
#include "Guard.h"

#include <QHBoxLayout>
#include <QToolButton>

void TF_CotacaoCompraDetalhe::ligaDialogosLaterais()
{
    // The item grid's background button sits in the item panel's strip, on the item
    // the grid has current.
    auto *topo = findChild<QFrame *>(QStringLiteral("pnlLabelsTopo"));
    auto *botoes = topo ? qobject_cast<QHBoxLayout *>(topo->layout()) : nullptr;
    auto *detalhes = new QToolButton(topo ? static_cast<QWidget *>(topo) : this);
    detalhes->setObjectName(QStringLiteral("cxGridDBTableView5DETALHES"));
    detalhes->setText(QStringLiteral("..."));
    detalhes->setFocusPolicy(Qt::NoFocus);
    detalhes->setToolTip(tr("Últimas compras, estoque e quantidades ajustadas do item"));
    if (botoes)
        botoes->insertWidget(3, detalhes);
    ui::connectGuarded(detalhes, &QToolButton::clicked, this,
                       &TF_CotacaoCompraDetalhe::cxGridDBTableView5Column4PropertiesButtonClick);
}

void TF_CotacaoCompraDetalhe::AlterarObservacao(int n)
{
    AtualizaDadosMateriais();
    PainelFornecedor *p = painel(n);
    if (!p || !p->temParticipacao())
        return;
    // One remarks screen for the whole quotation screen, bound anew for each position.
    auto *tela = findChild<TF_CotacaoCompraObservacao *>(QString(), Qt::FindDirectChildrenOnly);
    if (!tela)
        tela = new TF_CotacaoCompraObservacao(this);
    tela->Abre(&p->participacao());
}

void TF_CotacaoCompraDetalhe::VerificarCreditos(int n)
{
    AtualizaDadosMateriais();
    PainelFornecedor *p = painel(n);
    if (!p || !p->temParticipacao())
        return;
    TF_CotacaoCompraDetalheCredito creditos(this);
    creditos.AbreCreditos(int(p->participacao().field(QStringLiteral("CODIGO_FORNECEDOR")).asInteger()));
    ui::Dialogs::instance().showModal(creditos);
}

void TF_CotacaoCompraDetalhe::cxGridDBTableView5Column4PropertiesButtonClick()
{
    AtualizaDadosMateriais();
    AtualizaDadosFornecedor(0);
    if (!Q_Material->isActive() || Q_Material->row() < 0)
        return;
    TF_CotacaoCompraUltimasCompras detalhes(this);
    ui::Dialogs::instance().showModal(detalhes);
}
