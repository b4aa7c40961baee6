// The quotation's request dialog ("Adiciona Solicitação na Cotação de Compra"): the
// approved requests that no process holds, of one permitted company or all of them,
// grouped by the family and group of their material and narrowed with the filter
// builder; several are added to the process at once, one is shown read-only, or the
// recent purchase history of its material is previewed. It stays open after adding.
#pragma once

#include "GlobalForms.h"

#include <QString>

class QComboBox;
class QLabel;
class TF_CotacaoCompraDetalhe;
namespace db { class Query; }
namespace ui { class DBGrid; }

class TF_CotacaoCompraDetalheSolicitacao : public TFilter {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheSolicitacao(TF_CotacaoCompraDetalhe *cotacao);
    void retranslateUi() override;

    void SetMaintableFiltro(db::Query *q) { MainTableFiltro = q; }
    // The filter builder's last criterion (empty: none).
    const QString &criterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }

    // The company chosen in the combo (0: every permitted company).
    int empresaSelecionada() const;

    void B_FiltroClick();
    void BtnDetalheClick();
    void b_UltimaCompraClick();
    void DBLookupComboBox1CloseUp();

protected:
    void FormShow() override;
    void B_OKClick() override;

private:
    QToolButton *B_Filtro;
    QToolButton *BtnDetalhe;
    QToolButton *b_UltimaCompra;
    QLabel *lblEmpresa;
    QComboBox *DBLookupComboBox1;
    ui::DBGrid *DBGrid3; // families and groups
    ui::DBGrid *DBGrid1; // pending requests

    db::Query *Q_Empresa;
    db::Query *Q_Familia_Grupo;
    db::Query *Q_Familia_Grupo_bkp; // never opened: the master's designed text
    db::Query *Q_Solicitacao_Pendente;

    // The filter builder's query and its state; empty when the dialog opens.
    db::Query *MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;

    void criaConsultas();
    void reabreListas();
    void abrePendentes();
    void ordena(ui::DBGrid *grade, int coluna);
    // The selected rows of the request grid, top to bottom.
    QList<int> linhasSelecionadas() const;

    TF_CotacaoCompraDetalhe *m_cotacao;
    bool m_mostrada = false;
};
