// The consumption and purchase history screen ("Consulta e Impressão de Solicitações de
// Compra"): requests chosen by period, material, range of request numbers and company,
// of which the selected ones are previewed or printed in the history report. The
// quotation's request dialog fills it for one request and goes straight to the preview.
#pragma once

#include "TF_Print_Form.h"

#include <QList>

class GraficoConsumo;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace db { class Query; }
namespace ui { class DBGrid; }

class TF_Historico_Consumo_Compras : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Historico_Consumo_Compras(QWidget *parent = nullptr);
    ~TF_Historico_Consumo_Compras() override;
    void retranslateUi() override;

    QLabel *lblPeriodo, *lblA1, *lblMaterial, *lblSolicitacoes, *lblA2, *lblEmpresa;
    QDateEdit *DateEdit1, *DateEdit2;
    QLineEdit *Edit1, *Edit2;
    QToolButton *b_material, *b_Empresa, *SpeedButton2;
    QLabel *Label4, *Label8;
    QSpinBox *Edit_Ano_Sol_Inicial, *Edit_Numero_Sol_Inicial, *Edit_Ano_Sol_Final, *Edit_Numero_Sol_Final;
    QPushButton *Button1;
    ui::DBGrid *DBGrid1;
    db::Query *Q_Solicitacao;
    // The current request's six months of consumption and their average.
    GraficoConsumo *Grafico;

    // The report query's designed SQL, kept from the first report on.
    QString sql_test;

    // A date editor showing nothing holds this date.
    static QDate dataVazia();

    void SpeedButton2Click();
    void SpeedButton1Click();
    void b_materialClick();
    void Edit1Exit();
    void b_EmpresaClick();
    void Edit2Exit();
    // Preview (false) or print (true) of the selected requests.
    void Imprime_Relatorio(bool imprime);

    // The combined number of a year and a request number (2024 and 57: 202457).
    static qlonglong sequencial(int ano, int numero);

protected:
    void B_VisualizaClick() override { Imprime_Relatorio(false); }
    void B_ImprimeClick() override { Imprime_Relatorio(true); }

private:
    QList<int> linhasSelecionadas() const;
    void atualizaGrafico();
};
