// One supplier credit and the titles settled with it ("Detalhes Crédito Fornecedor"):
// the credit's header (never edited here), the search of an open title of the supplier,
// settling it automatically ("&Baixar") or by hand ("Baixar(&Detalhes)"), changing a
// payment's accounts and removing a payment. Each settlement is one transaction: the
// payment and its link to the credit are kept together or not at all, and the database
// refuses a title or credit settled beyond its value (see 170_creditos_baixa.sql), which
// is also what stops two users settling the same title or credit at once.
#pragma once

#include "DBGrid.h"
#include "DataWidgets.h"
#include "Query.h"
#include "TF_DetailGrid2.h"
#include "UpdateSql.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TF_IdentificacaoCreditoPagar;
class TF_IdentificacaoCreditoPagarDetalheTitulo;

class TF_IdentificacaoCreditoPagarDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_IdentificacaoCreditoPagarDetalhe(TF_IdentificacaoCreditoPagar *lista, QWidget *parent = nullptr);
    ~TF_IdentificacaoCreditoPagarDetalhe() override;
    void retranslateUi() override;

    db::Query *Q_Titulo;
    db::Query *Q_Total;
    db::Query *Q_Titulo_Selecionado;
    db::Query *Q_Parametros;
    db::Query *Q_ValidaConta;
    db::UpdateSql Upd_Titulo_Aberto;

    QLabel *lbData, *lbFornecedor, *lbDocumento, *lbTipoBaixa, *lbValor, *lbValorPendente;
    ui::DBText *txtData, *txtCodigoFornecedor, *txtRazaoFornecedor, *txtDocumento, *txtCodigoTipoBaixa,
        *txtDescricaoTipoBaixa, *txtCifra1, *txtValor, *txtCifra2, *txtValorPendente;
    QGroupBox *GroupBox1; // "Títulos"
    QLabel *lbCriterio;
    QComboBox *ComboBox1;
    QLineEdit *edPesquisa;
    QToolButton *b_titulos, *b_baixar, *b_baixardetalhe, *b_modifica, *b_exclui;
    ui::DBGrid *DBGrid1;
    QLabel *lbTotal;
    ui::DBText *txtTotal;

    TF_IdentificacaoCreditoPagarDetalheTitulo *F_IdentificacaoCreditoPagarDetalheTitulo;

    // The list's current credit.
    db::Query &Credito() const;
    TF_IdentificacaoCreditoPagar *Lista() const { return m_lista; }

    void b_titulosClick();
    void b_baixarClick();
    void b_baixardetalheClick();
    void b_modificaClick();
    void b_excluiClick();
    void edPesquisaChange();
    // The pending value shown with the credit, from the payments' total.
    void AtualizaTotal();
    // The identification mark is kept by the database; this shows it with the credit.
    void AtualizaDataIdentificacao();
    // The account of a number within the credit's company or its branches: its code,
    // whether it has sub-accounts and its description; empty when unknown.
    struct Conta {
        QVariant codigo;
        bool possuiFilhos = false;
        QString descricao;
    };
    Conta ValidaConta(const QVariant &numero);

protected:
    void FormShow() override;
    bool FormClose() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void criaConsultas();
    void criaControles();
    void abreTitulos();
    void Q_TituloAfterInsert(db::Query &q);
    void Q_TituloBeforePost(db::Query &q);
    void Q_TituloBeforeDelete(db::Query &q);
    // Tells why a title cannot be settled, clears the search and stops.
    [[noreturn]] void recusaTitulo(const QString &mensagem);

    TF_IdentificacaoCreditoPagar *m_lista;
};

// What a person is told when the database refused a settlement because the title or the
// credit would be settled beyond its value (another user may just have settled it);
// empty for any other error.
QString MensagemBaixaRecusada(const std::exception &e);
