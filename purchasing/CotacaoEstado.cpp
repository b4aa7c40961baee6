// The quotation screen's controls by the process's state: orders generated, winners
// determined, or offers still being typed; the enabling of the winner determination;
// and the invitation format of each supplier.
#include "TF_CotacaoCompraDetalhe.h"

#include "Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

void TF_CotacaoCompraDetalhe::DefineTextosBotoes()
{
    const bool ordens = Q_ExisteOrdemCompra->isActive() && !Q_ExisteOrdemCompra->isEmpty();
    b_FecharCotacao->setText(ordens ? tr("&Reabrir Compra") : tr("&Fechar Compra"));
    b_vencedor->setText(ordens || m_existeVencedor ? tr("Limpar Venced&or") : tr("&Obter Vencedor"));
}

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor()
{
    int comLinha = 0, encerradas = 0;
    const int total = TotalFornecedores(true);
    for (int n = 1; n <= total; ++n) {
        PainelFornecedor *p = painel(n);
        if (!p || !p->Q_Fornecedor->isActive() || p->Q_Fornecedor->isEmpty())
            continue;
        ++comLinha;
        if (p->Q_Fornecedor->field(QStringLiteral("ENCERRADA")).asInteger() == 1)
            ++encerradas;
    }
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
    if (ordens) {
        b_FecharCotacao->setEnabled(true);
        b_vencedor->setEnabled(false);
        b_EnviarConvite->setEnabled(false);
        btnAdicionaFornecedor->setEnabled(false);
        b_AdicionaSolicitacao->setEnabled(false);
        b_ExcluiSolicitacao->setEnabled(false);
        posicoes([](PainelFornecedor &p) {
            p.btnVencedor->setEnabled(false);
            p.btnAlteraVencedor->setEnabled(false);
            p.btnEncerrarCotacao->setEnabled(false);
        });
    } else {
        HabilitaDesabilitaBotaoVencedor();
        b_FecharCotacao->setEnabled(m_existeVencedor);
        b_EnviarConvite->setEnabled(!m_existeVencedor);
        btnAdicionaFornecedor->setEnabled(!m_existeVencedor);
        const bool vence = m_existeVencedor;
        posicoes([vence](PainelFornecedor &p) {
            p.btnVencedor->setEnabled(vence);
            p.btnAlteraVencedor->setEnabled(vence);
            p.btnEncerrarCotacao->setEnabled(!vence);
            p.PanelFornecedorBotoes->setEnabled(true);
        });
    }
    DefineTextosBotoes();
    // Several winners per item are allowed by the company: the add/remove button shows.
    posicoes([this](PainelFornecedor &p) { p.btnAlteraVencedor->setVisible(m_variosVencedores); });
}

void TF_CotacaoCompraDetalhe::aplicaFormatoEnvio(int n, bool lerGravado)
{
    PainelFornecedor *p = painel(n);
    if (!p)
        return;
    // The stored format chooses the entry when the participation is read; later the
    // person's choice stands. The entry's index is the format, never its label.
    if (lerGravado && p->Q_Fornecedor->isActive() && !p->Q_Fornecedor->isEmpty()) {
        const QString tipo = p->Q_Fornecedor->field(QStringLiteral("TIPO_ENVIO_PROPOSTA")).asString();
        int indice = tipo == QLatin1String("I") ? 0 : tipo == QLatin1String("E") ? 1 : 2;
        if (indice >= p->ComboProposta->count())
            indice = p->ComboProposta->count() - 1;
        p->ComboProposta->setCurrentIndex(indice);
    }
    switch (p->ComboProposta->currentIndex()) {
    case 0:
        p->btnEnviarProposta->setText(tr("Imprimir Proposta"));
        p->btnEnviarProposta->setToolTip(tr("Imprimir a Proposta Compra"));
        p->btnCadastroPrazoPagamento->show();
        p->cmbFormatoAnexo->hide();
        break;
    case 1:
        p->btnEnviarProposta->setText(tr("Enviar Proposta"));
        p->btnEnviarProposta->setToolTip(tr("Enviar por E-mail a Proposta Compra"));
        p->btnCadastroPrazoPagamento->show();
        p->cmbFormatoAnexo->show();
        break;
    default:
        p->btnEnviarProposta->setText(tr("Enviar Convite"));
        p->btnEnviarProposta->setToolTip(tr("Enviar Convite por E-mail da Proposta Compra"));
        p->btnCadastroPrazoPagamento->hide();
        p->cmbFormatoAnexo->hide();
        break;
    }
}
