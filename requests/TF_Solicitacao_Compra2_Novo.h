// The purchase-request list ("Solicitação de Compra"): one company's requests by
// situation and period, coloured by situation, from which a requester creates, changes
// and deletes requests in the detail screen and, where the configuration uses
// write-offs, writes requests off or cancels their write-off. The list's request query
// owns the store checks that run whenever a request row is stored.
#pragma once

#include "DBGrid.h"
#include "Query.h"
#include "TF_EntryGrid2.h"
#include "UpdateSql.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TF_Detalhe_Solicitacao_Compra2_Novo;

class TF_Solicitacao_Compra2_Novo : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Solicitacao_Compra2_Novo(QWidget *parent = nullptr);
    ~TF_Solicitacao_Compra2_Novo() override;
    void retranslateUi() override;

    // "N" while a new request is entered, "A" while one is changed.
    QString situacao;
    // The request numbers picked for write-off, comma-separated, and the last one.
    QString soma;
    QString aux;

    db::Query *Q_Solicitacao_Compra;
    db::Query *Q_Bkp_Solicitacao_Compra; // the write-off form of the SQL; never opened
    db::Query *Q_Empresa;
    db::Query *Q_Parametros;
    db::Query *Q_Funcionario;
    db::UpdateSql UpdateSQL1;

    QToolButton *b_legenda, *b_baixar, *b_LimparSolicitacoes, *b_executa;
    QFrame *ToolButtonBaixa;
    QWidget *Panel1;
    QLabel *lblEmpresa, *lblPeriodo, *lblTipo, *lblSolicitacoes;
    QComboBox *DBLookupComboBox1;
    QDateEdit *cxDateEdit1, *cxDateEdit2;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QComboBox *Combo_Tipo;
    QLineEdit *Edit_Solicitacao;
    ui::DBGrid *DBGrid1;
    QAction *ExecutarConsulta1, *N4;

    TF_Detalhe_Solicitacao_Compra2_Novo *F_Detalhe_Solicitacao_Compra2_Novo;

    // Whether write-offs are in use (read when the screen is shown).
    bool UsaBaixa() const { return m_usaBaixa; }
    // The company chosen in the combo (0 = every company).
    int EmpresaSelecionada() const;

    // Opens one request in the detail screen for reading only, without showing the list
    // (the quotation's request dialog). False, after telling the person, when the request
    // does not exist or the session may not see its company.
    bool ConsultaSolicitacao(int ano, int numero);

    void b_executaClick();
    void b_baixarClick();
    void b_LimparSolicitacoesClick();
    void b_legendaClick();
    // Ctrl+A: the current request joins the write-off list.
    void SelecionaParaBaixa();

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_FiltroClick() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void criaDatasets();
    void criaControles();
    void leParametros();
    void ajustaModoBaixa();
    void gravaParametros();
    void DBLookupComboBox1CloseUp();
    void Q_Solicitacao_CompraAfterInsert(db::Query &q);
    void Q_Solicitacao_CompraAfterScroll();
    void Q_Solicitacao_CompraBeforeDelete(db::Query &q);
    void Q_Solicitacao_CompraBeforePost(db::Query &q);
    void estiloCelula(int row, int column, ui::CellStyle &style);
    void reabre();

    bool m_usaBaixa = false;
};
