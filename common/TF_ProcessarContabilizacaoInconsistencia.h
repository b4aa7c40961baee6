// The list of accounting inconsistencies that a failed online accounting left in the
// session, shown by the error form instead of a message. Its printed list comes from
// the report that registers itself in `impressaoRelatorio`; until one does, the print
// button stays disabled.
#pragma once

#include "GlobalForms.h"

#include <QString>
#include <functional>

namespace db { class Query; }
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

    // What the printed list's header shows.
    struct CabecalhoRelatorio {
        QString empresa;
        QString periodo;
    };

    // Sends the list straight to the printer, without preview; set by the report.
    static inline std::function<void(TF_ProcessarContabilizacaoInconsistencia &)> impressaoRelatorio;

    void retranslateUi() override;

    void FormCreate();
    void B_ImprimeClick();
    // Fills the header of the printed list just before it prints.
    CabecalhoRelatorio RelatorioBeforePrint() const;

protected:
    void FormShow() override;
};
