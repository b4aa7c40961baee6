// One purchase payment condition ("Detalhes Condição Pagamento"): its description,
// discount and optional supplier, and its instalments by payment form, percentage and,
// for forms that carry one, a fixed date. Each instalment is checked and written as
// soon as its row is stored (the percentages of a condition never exceed 100), a new
// condition is stored before its first instalment, and the screen closes only with the
// instalments adding up to 100 (or with none).
#pragma once

#include "DBGrid.h"
#include "DataWidgets.h"
#include "Decimal.h"
#include "TF_DetailGrid5.h"
#include "UpdateSql.h"

class QGroupBox;
class QLabel;

class TF_CondicaoPagamentoCompraDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_CondicaoPagamentoCompraDetalhe(QWidget *parent = nullptr);
    void retranslateUi() override;

    QLabel *lblCodigo, *lblDescricao, *lblDesconto, *lblPercentual, *lblFornecedor;
    ui::DBText *txtCodigo, *txtRazaoSocial;
    ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3;
    QToolButton *b_fornecedor;
    QGroupBox *grpParcelas;
    ui::DBGrid *DBGrid1;
    QToolButton *B_Adiciona, *B_Exclui;
    db::Query *Q_PagamentoItem;
    db::UpdateSql Upd_PagamentoItem;

    void b_fornecedorClick();
    void DBEdit3Exit();
    void B_AdicionaClick();
    void B_ExcluiClick();

protected:
    void FormShow() override;
    bool FormClose() override;

private:
    void Q_PagamentoItemAfterInsert(db::Query &q);
    void Q_PagamentoItemBeforePost(db::Query &q);
    void DBGrid1ColExit(const QModelIndex &atual, const QModelIndex &anterior);
    void pesquisaFormaPagamento();
    // The stored percentages of the condition, one instalment left out (null: none).
    db::Decimal percentualGravado(const QVariant &exceto);
    QVariant idCondicao() const;
    // Locks or unlocks the instalment's "Data" (field and column) by its payment form.
    void travaData(bool travada);
    bool dataTravada() const;
    bool m_movendoCursor = false; // the handler itself moves the cursor
};
