// One payment of a title settled by a credit ("Detalhes Pagamento"): its gross value,
// two surcharges and two discounts with their ledger accounts, and the net value. In
// mode 0 (settling by hand) the person corrects the values the company allows; in mode 1
// (automatic settlement, or a change of accounts) only the accounts can change. A new
// payment is linked to the credit inside the save's own transaction.
#pragma once

#include "DataWidgets.h"
#include "Query.h"
#include "TF_DetailGrid2.h"

#include <QVariant>
#include <array>

class QLabel;
class TF_IdentificacaoCreditoPagarDetalhe;

class TF_IdentificacaoCreditoPagarDetalheTitulo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_IdentificacaoCreditoPagarDetalheTitulo(TF_IdentificacaoCreditoPagarDetalhe *detalhe, QWidget *parent = nullptr);
    void retranslateUi() override;

    QLabel *lbTitulo, *lbVencimento, *lbValor, *lbValorAberto, *lbEm1, *lbEm2, *lbLiquido, *lbBruto, *lbAcrescimo,
        *lbDesconto;
    ui::DBText *txtEspecie, *txtNumeroTitulo, *txtVencimento, *txtValor, *txtValorAberto, *txtDataBase,
        *txtValorAbertoDia, *txtDataDia, *txtLiquido;
    ui::DBEdit *DBEdit1;                                    // VALOR_BRUTO
    ui::DBEdit *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10;     // ACRESCIMO1, 2, DESCONTO1, 2
    ui::DBEdit *DBEdit11, *DBEdit12, *DBEdit13, *DBEdit14;  // CONTA_CA1, CA2, CD1, CD2
    QToolButton *b_ca1, *b_ca2, *b_cd1, *b_cd2;
    ui::DBText *txtContaCA1, *txtContaCA2, *txtContaCD1, *txtContaCD2;

    // The company's default account numbers.
    QVariant v_conta_acrescimo1, v_conta_acrescimo2, v_conta_desconto1, v_conta_desconto2;

    int modo() const { return m_modo; }
    void setModo(int modo) { m_modo = modo; }
    // The gross value and the four adjustments editable (settling by hand) or not.
    void liberaValores(bool libera);
    // Saves the payment row without showing the screen (automatic settlement).
    void GravaPagamento(db::Query *query);
    void Grava() override;
    void Atualiza_Valor();

protected:
    void FormShow() override;
    void B_SairClick() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    struct Posicao {
        const char *prefixo;  // financial parameter prefix
        const char *valor;    // value field
        const char *conta;    // account number field
        const char *descricao;
        ui::DBEdit *edValor, *edConta;
        QToolButton *botao;
        QVariant *padrao;
    };
    std::array<Posicao, 4> posicoes();
    void pesquisaConta(int i);
    void contaExit(int i);
    void OnCommitPagamento(bool excluindo);

    TF_IdentificacaoCreditoPagarDetalhe *m_detalhe;
    int m_modo = 1;
    bool m_valoresLiberados = false;
};
