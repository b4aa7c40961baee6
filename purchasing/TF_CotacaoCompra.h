// The purchase-process list ("Compra de Suprimentos"): one company's processes of a
// period filtered by status, from which the buyer creates, opens and deletes processes
// and looks at a quotation's extension history. It owns the one process detail screen
// and builds a supplier's web-quotation address for the invitation and dispatch screens.
#pragma once

#include "DBGrid.h"
#include "Query.h"
#include "TF_EntryGrid2.h"
#include "UpdateSql.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class TF_CotacaoCompraDetalhe;

class TF_CotacaoCompra : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompra(QWidget *parent = nullptr);
    ~TF_CotacaoCompra() override;
    void retranslateUi() override;

    // A process status as the database labels it ("Pendente", ...), in the active language.
    static QString TextoSituacaoCompra(const QString &rotulo);

    // The token service's account (module settings); kept only in memory.
    void setCredenciaisProcessoWeb(const QString &usuario, const QString &senha);
    // How long the token service may take to answer.
    void setTimeoutProcessoWeb(int ms) { m_timeoutWeb = ms; }

    // Builds the web-quotation address of a participation into URLcriptografado, with the
    // parameters of the selected process's company.
    void LinkCotacaoWebFornecedor(const QString &IdCotacaoCompra);
    QString URLcriptografado;

    // Datasets.
    db::Query *Q_Empresa;
    db::Query *Q_Maintable;
    db::Query *Q_Parametros;
    db::UpdateSql Upd_Maintable;

    // Controls.
    QLabel *lblEmpresa;
    QComboBox *DBLookupComboBox1;
    QLabel *lblPeriodo;
    QDateEdit *cxDateEdit1;
    QDateEdit *cxDateEdit2;
    QLabel *lblSituacao;
    QCheckBox *ckbPendente, *ckbLiberadoAprovacao, *ckbAprovado, *ckbReprovado,
        *ckbAguardandoRecebimento, *ckbRecebidas, *ckbBaixadas;
    ui::DBGrid *DTVMaintable;
    QToolButton *B_Localiza;
    QToolButton *b_EnviarOrdemCompra;
    QToolButton *b_HistoricoProrrogacao;
    QAction *N4, *Localiza1, *EnviarOC1, *HistricoProrrogao1;

    TF_CotacaoCompraDetalhe *F_CotacaoCompraDetalhe;

    // Refreshes the list keeping the current process; other screens click it after they
    // change a process.
    void B_LocalizaClick();

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

private:
    void criaControles();
    void criaDatasets();
    void DTVMaintableDblClick();
    void DTVMaintableFocusedRecordChanged();
    void DBLookupComboBox1CloseUp();
    void b_HistoricoProrrogacaoClick();
    void b_EnviarOrdemCompraClick();
    void Q_MaintableNewRecord(db::Query &q);
    void Q_MaintableBeforePost(db::Query &q);
    // The quotation row of a process whose row was just saved, in a transaction of its
    // own; made only when missing, so repeating it after a failure completes it.
    void CriaCotacaoDoProcesso(db::Query &q);
    void Q_MaintableBeforeDelete(db::Query &q);
    // Writes the status list and reopens the list with the company and period chosen.
    void gravaSituacoes();
    void reabreLista();
    int empresaSelecionada() const;

    QString m_usuarioWeb;
    QString m_senhaWeb;
    int m_timeoutWeb = 30000;
};
