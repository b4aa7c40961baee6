// The list of accounting inconsistencies that a failed online accounting left in the
// session, shown by the error form instead of a message, and its printed list, which
// goes straight to the printer without a preview.
#pragma once

#include "GlobalForms.h"
#include "Report.h"

#include <QString>
#include <memory>

class QPrinter;

namespace db { class Query; }
namespace report { class QueryData; }
namespace ui { class DBGrid; }

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QFrame *ToolButton1;
    QToolButton *B_Imprime;
    db::Query *Q_Inconsistencia;
    ui::DBGrid *cxGrid1;

    // Header texts of the printed list, filled at creation.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The printed list over the same rows: a header with the company and the period,
    // the column titles, and one detail per row with the whole error description.
    report::Report Relatorio;
    // The printer the list goes to, made on first use.
    QPrinter &printer();

    void retranslateUi() override;

    void FormCreate();
    void B_ImprimeClick();
    // Fills the header of the printed list just before it prints.
    void RelatorioBeforePrint();

protected:
    void FormShow() override;

private:
    void montaRelatorio();

    std::unique_ptr<report::QueryData> m_dadosRelatorio;
    std::unique_ptr<QPrinter> m_printer;
};
