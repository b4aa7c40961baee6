// The closing dialog of a quotation ("Fechamento Cotação de Compra"): one tab per
// purchase order the closing made, each showing the order's header, lines, totals and
// instalments; the instalments' due dates may be moved within the company's tolerance;
// from here all orders go for approval, or the closing is undone. Created with the
// quotation screen and released with it.
#pragma once

#include "DBGrid.h"
#include "DataWidgets.h"
#include "GlobalForms.h"
#include "Query.h"
#include "UpdateSql.h"

#include <QDateTime>

class QTabBar;
class QGroupBox;
class TF_CotacaoCompraDetalhe;
class TF_CotacaoCompraDetalheFechamentoCondicao;

class TF_CotacaoCompraDetalheFechamento : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheFechamento(TF_CotacaoCompraDetalhe *detalhe);
    ~TF_CotacaoCompraDetalheFechamento() override;
    void retranslateUi() override;

    // One tab per order ("year/number"), in order.
    void abre(const QStringList &ordens);
    // Loads the order of tab `indice`.
    void atualizaDados(int indice);

    void B_AlteraServicoClick();
    void btnEnviarParaAprovacaoClick();
    void btnDesfazerFechamentoClick();

protected:
    void FormShow() override;

private:
    QToolButton *btnDesfazerFechamento;
    QToolButton *btnEnviarParaAprovacao;
    QToolButton *B_AlteraServico;
    QTabBar *tabOC;
    QGroupBox *grpObservacao, *grpCondicao, *grpItens;
    ui::DBMemo *DBMemoObservacao;
    ui::DBText *txtCondicaoPagamento;
    ui::DBGrid *grdParcelas;
    ui::DBGrid *grdMateriais;
    db::Query *Q_OrdemCompra;
    db::Query *Q_Materiais;
    db::Query *Q_CondicaoPagamento;
    db::UpdateSql Upd_CondicaoPagamento;
    // The due date of the instalment being edited, as it was when its dialog opened.
    QDateTime vDataOld;
    TF_CotacaoCompraDetalheFechamentoCondicao *F_Condicao;

    void tabOCChange(int indice);
    void Q_CondicaoPagamentoBeforePost(db::Query &q);
    QStringList ordens() const;

    TF_CotacaoCompraDetalhe *m_detalhe;
    std::vector<std::pair<QLabel *, QString>> m_rotulos; // label -> its Portuguese caption
};
