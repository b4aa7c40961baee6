// The quotation screen's controls by the process's state: orders generated, winners
// determined, or offers still being typed; and the enabling of the winner determination.
#include "TF_CotacaoCompraDetalhe.h"

#include "Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

// The captions carry state: b_FecharCotacaoClick compares b_FecharCotacao's text to tell closing
// from reopening. m_existeVencedor is used as last read, which is why DefineEstadoControles
// refreshes it before calling here.
void TF_CotacaoCompraDetalhe::DefineTextosBotoes()
{
    const bool ordens = Q_ExisteOrdemCompra->isActive() && !Q_ExisteOrdemCompra->isEmpty();
    b_FecharCotacao->setText(ordens ? tr("&Reabrir Compra") : tr("&Fechar Compra"));
    b_vencedor->setText(ordens || m_existeVencedor ? tr("Limpar Venced&or") : tr("&Obter Vencedor"));
}

// Positions without a participation are skipped, not counted as open: with three positions, two of
// them with a participation and both ENCERRADA, comLinha and encerradas are 2 and b_vencedor is
// enabled. Reopening one offer gives 2 against 1, and the request buttons are enabled instead.
void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor()
{
    int comLinha = 0, encerradas = 0;
    const int total = TotalFornecedores(true);
    for (int n = 1; n <= total; ++n) {
        PainelFornecedor *p = painel(n);
        if (!p || !p->temParticipacao())
            continue;
        ++comLinha;
        if (p->participacao().field(QStringLiteral("ENCERRADA")).asInteger() == 1)
            ++encerradas;
    }
    // Without the first test, a quotation with no participations would compare 0 with 0 and count
    // as fully closed.
    const bool todas = comLinha > 0 && encerradas == comLinha;
    b_vencedor->setEnabled(todas);
    b_AdicionaSolicitacao->setEnabled(!todas);
    b_ExcluiSolicitacao->setEnabled(!todas);
}

void TF_CotacaoCompraDetalhe::DefineEstadoControles()
{
    const bool ordens = Q_ExisteOrdemCompra->isActive() && !Q_ExisteOrdemCompra->isEmpty();
    m_existeVencedor = ExisteVencedor();
    const int total = TotalFornecedores(true);
    const auto posicoes = [&](auto f) {
        for (int n = 1; n <= total; ++n)
            if (PainelFornecedor *p = painel(n))
                f(*p);
    };
    // Of the buttons set in this branch only b_FecharCotacao stays usable, as the way to
    // reopening.
    if (ordens) {
        b_FecharCotacao->setEnabled(true);
        b_vencedor->setEnabled(false);
        b_EnviarConvite->setEnabled(false);
        btnAdicionaFornecedor->setEnabled(false);
        b_AdicionaSolicitacao->setEnabled(false);
        b_ExcluiSolicitacao->setEnabled(false);
        posicoes([](PainelFornecedor &p) {
            p.habilitaVencedor(false);
            p.habilitaEncerramento(false);
        });
    } else {
        HabilitaDesabilitaBotaoVencedor();
        b_FecharCotacao->setEnabled(m_existeVencedor);
        b_EnviarConvite->setEnabled(!m_existeVencedor);
        btnAdicionaFornecedor->setEnabled(!m_existeVencedor);
        const bool vence = m_existeVencedor;
        // The two switches are opposites: an offer can be closed or reopened until a winner
        // exists, and from then on the winner controls take over.
        posicoes([vence](PainelFornecedor &p) {
            p.habilitaVencedor(vence);
            p.habilitaEncerramento(!vence);
            p.habilitaBotoes(true);
        });
    }
    DefineTextosBotoes();
    // Several winners per item are allowed by the company: the add/remove button shows.
    posicoes([this](PainelFornecedor &p) { p.mostraVariosVencedores(m_variosVencedores); });
}
