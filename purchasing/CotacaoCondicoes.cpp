// The payment-condition register opened from a supplier panel of the quotation screen;
// the panels' condition lists are read again when it closes, so that a condition just
// registered can be chosen at once.
#include "TF_CotacaoCompraDetalhe.h"

#include "Dialogs.h"
#include "TF_CondicaoPagamentoCompra.h"

void TF_CotacaoCompraDetalhe::btnCadastroPrazoPagamentoClick(int n)
{
    Q_UNUSED(n);
    AtualizaDadosMateriais();
    {
        TF_CondicaoPagamentoCompra F_CondicaoPagamentoCompra(this);
        ui::Dialogs::instance().showModal(F_CondicaoPagamentoCompra);
    }
    for (const auto &[posicao, p] : m_paineis)
        p->releCondicoes();
}
