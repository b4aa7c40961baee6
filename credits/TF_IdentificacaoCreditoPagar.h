// The credits held with suppliers ("Identificação Crédito Fornecedor"): by period,
// supplier and state (pending, identified), coloured by state, with the detail screen
// where a credit settles its supplier's open titles, and the printed report. Within the
// module it is created by the quotation's credits dialog without being shown, to show
// one credit read-only (MostraCreditoSomenteLeitura).
#pragma once

#include "DBGrid.h"
#include "Query.h"
#include "Report.h"
#include "TF_EntryGrid2.h"

#include <QDate>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TF_IdentificacaoCreditoPagarDetalhe;
namespace report { class QueryData; }

class TF_IdentificacaoCreditoPagar : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_IdentificacaoCreditoPagar(QWidget *parent = nullptr);
    ~TF_IdentificacaoCreditoPagar() override;
    void retranslateUi() override;

    db::Query *Q_Credito;
    db::Query *Q_Resumo;
    QWidget *Panel1;
    QLabel *lbFornecedor, *lbData;
    QLineEdit *EdFornecedor;
    QToolButton *b_fornecedor;
    QLabel *lbRazaoFornecedor;
    QDateEdit *AdrockDateTimeEdit1, *AdrockDateTimeEdit2;
    QToolButton *b_executa;
    QCheckBox *CheckBox1; // "Pendentes"
    QCheckBox *CheckBox2; // "Identificados"
    ui::DBGrid *DBGrid1;
    QAction *N4, *Executar1;
    report::Report ppReport1;

    TF_IdentificacaoCreditoPagarDetalhe *F_IdentificacaoCreditoPagarDetalhe;

    void b_executaClick();
    void ClickCheck(QCheckBox *clicada);
    void b_fornecedorClick();
    void EdFornecedorExit();
    // The supplier typed in the filter (0 = every supplier).
    int CodigoFornecedor() const;
    // The state line of the report for the boxes checked.
    QString TextoSituacao() const;

    // Shows one credit in the detail screen with every input locked: the credit query
    // holds that credit only, whatever its state. The list itself is not shown.
    void MostraCreditoSomenteLeitura(int idCredito, int codigoFornecedor, const QDate &data);

protected:
    void FormShow() override;
    void B_AlteraClick() override;
    void B_PrintClick() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void criaControles();
    void montaRelatorio();
    void Q_CreditoAfterOpen();
    void estiloCelula(int row, int column, ui::CellStyle &s);
    void ppReport1BeforePrint();

    std::unique_ptr<report::QueryData> m_dadosRelatorio, m_dadosResumo;
    bool m_logoCarregado = false;
};
