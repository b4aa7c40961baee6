// The instalment dialog of the closing: its layout on the closing's instalment query.
#include "TF_CotacaoCompraDetalheFechamentoCondicao.h"

#include "Query.h"

#include <QGridLayout>
#include <QLabel>

// The fields are bound to the query passed in, not to one of the dialog's own, so an edit made
// here lands in the caller's current row. That query must therefore stay alive as long as the
// dialog does.
TF_CotacaoCompraDetalheFechamentoCondicao::TF_CotacaoCompraDetalheFechamentoCondicao(QWidget *fechamento,
                                                                                     db::Query &parcelas)
    : TF_DetailGrid2(fechamento)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheFechamentoCondicao"));
    // Both ways of starting a new record are closed, the button and its Novo1 counterpart, because
    // this dialog edits an instalment that already exists.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    auto *g = new QGridLayout(clientArea());
    db::Query *q = &parcelas;
    lblVencimento = new QLabel(clientArea());
    lblVencimento->setObjectName(QStringLiteral("lblVencimento"));
    edtVencimento = new ui::DBDateEdit(clientArea());
    edtVencimento->setObjectName(QStringLiteral("edtVencimento"));
    edtVencimento->setDataField(q, QStringLiteral("DATA_VENCIMENTO"));
    lblValor = new QLabel(clientArea());
    lblValor->setObjectName(QStringLiteral("lblValor"));
    edtValorParcela = new ui::DBEdit(clientArea());
    edtValorParcela->setObjectName(QStringLiteral("edtValorParcela"));
    edtValorParcela->setDataField(q, QStringLiteral("VALOR_PARCELA"));
    lblDescricao = new QLabel(clientArea());
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    txtDescricao = new ui::DBText(clientArea());
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    txtDescricao->setDataField(q, QStringLiteral("DESCRICAO_PAGAMENTO"));
    g->addWidget(lblVencimento, 0, 0);
    g->addWidget(edtVencimento, 0, 1);
    g->addWidget(lblValor, 1, 0);
    g->addWidget(edtValorParcela, 1, 1);
    g->addWidget(lblDescricao, 2, 0);
    g->addWidget(txtDescricao, 2, 1);
    // Row 3 holds no widget and takes all the spare height, which keeps rows 0 to 2 together at
    // the top.
    g->setRowStretch(3, 1);
    FirstTabField = edtVencimento;
    // The labels have no text until this call, so it has to come after all three are created.
    retranslateUi();
}

void TF_CotacaoCompraDetalheFechamentoCondicao::retranslateUi()
{
    // The base sets its texts first, so the title given below is the one that stays.
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Condição de Pagamento"));
    lblVencimento->setText(tr("Vencimento"));
    lblValor->setText(tr("Valor Parcela"));
    lblDescricao->setText(tr("Descrição"));
}
