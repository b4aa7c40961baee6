// The remarks on one supplier's offer and the change history of its offer lines
// ("Observações e Histórico"), with a printout. One instance lives with the quotation
// screen and is bound anew to the position it is opened for: the participation row is
// its main query (saved with the participation's own statements), the buyer's remark is
// edited here, the supplier's remark only shown, and each history line takes a remark
// written to the database as soon as the line is posted.
#pragma once

#include "DBGrid.h"
#include "DataWidgets.h"
#include "Query.h"
#include "Report.h"
#include "TF_DetailGrid2.h"
#include "UpdateSql.h"

#include <memory>

class QGroupBox;
class TF_CotacaoCompraDetalhe;
namespace report { class QueryData; }

class TF_CotacaoCompraObservacao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraObservacao(TF_CotacaoCompraDetalhe *detalhe);
    ~TF_CotacaoCompraObservacao() override;
    void retranslateUi() override;

    db::Query *Q_Historico;
    db::UpdateSql Upd_Historico;
    db::Query *Q_Relatorio;
    QToolButton *B_Print;
    QGroupBox *GroupBox2, *GroupBox1, *GroupBox3;
    ui::DBGrid *DBGrid1;
    ui::DBMemo *DBMemo1, *DBMemo2;
    report::Report ppReport1;

    // Binds the screen to the participation (memos, history) and opens it to edit.
    void Abre(db::Query *participacao);
    void B_PrintClick();

protected:
    void FormShow() override;
    bool FormClose() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void montaRelatorio();
    void Q_HistoricoAfterInsert(db::Query &q);
    void Q_HistoricoAfterPost(db::Query &q);
    void postaHistorico();
    QVariant idParticipacao() const;

    TF_CotacaoCompraDetalhe *m_detalhe;
    std::unique_ptr<report::QueryData> m_dadosRelatorio;
    bool m_logoCarregado = false;
};
