// The working screen of one purchase process ("Detalhes Compra de Suprimentos"): the
// process header, edited on the list's current row and saved with it, above the area
// where the quotation's items and supplier columns are laid out.
#pragma once

#include "DataWidgets.h"
#include "Query.h"
#include "TF_DetailGrid2.h"

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QToolButton;

class TF_CotacaoCompraDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `mainTable` is the list's process query, `empresa` its company list (whose current
    // row is the company chosen in the list).
    TF_CotacaoCompraDetalhe(db::Query *mainTable, db::Query *empresa, QWidget *parent = nullptr);
    void retranslateUi() override;

    // A delivery place chosen in the search.
    struct LocalEntrega {
        QVariant codigo;
        QString descricao;
    };

    QToolButton *B_Localiza;
    QWidget *Panel1;
    QLabel *lblProcesso;
    ui::DBText *DBText2;
    QLabel *lblDescricao;
    ui::DBEdit *DBEdit2;
    QLabel *lblLocalEntrega;
    ui::DBEdit *DBEdit3;
    QToolButton *b_Local;
    ui::DBText *DBText1;
    QLabel *lblDataAbertura;
    ui::DBText *DBText3;
    QLabel *lbOrdemCompra;
    ui::DBText *DBTxtOrdemCompra;
    ui::DBCheckBox *DBCkB_Redespacho;
    QLabel *Destino;
    ui::DBText *DBT_Destino;
    QToolButton *SpeedButton3;
    QToolButton *SpeedButton2;
    QScrollArea *ScrollBox1;
    db::Query *Q_ExisteOrdemCompra;

    void B_LocalizaClick();
    void b_LocalClick();

    // The first save of a process: the base save writes and commits the process row on
    // its own, then this step (given by the list) makes its quotation row. A failure of
    // the step leaves the row in edit and a repeated save runs it again.
    std::function<void(db::Query &)> CriaCotacaoDoProcesso;
    void Grava() override;

protected:
    void FormShow() override;

private:
    // The word search over the delivery places; nothing when the person gave up.
    std::optional<LocalEntrega> PesquisaLocalEntrega();
    // The header controls that depend on the process's orders and redispatch.
    void AtualizaEstadoCabecalho();
    void DBEdit3Exit();
    void DBCkB_RedespachoClick();
    void DBEdit2Change();

    db::Query *m_lista;
};
