// The register of purchase payment conditions ("Condições Pagamento"): the conditions
// of one group at a time, the group being "Globais" (usable with every supplier) or one
// supplier; new, changed and deleted through the detail screen it owns. A condition
// that a quotation or an order uses is not deleted.
#pragma once

#include "DBGrid.h"
#include "TF_EntryGrid5.h"

class QComboBox;
class QLabel;
class TF_CondicaoPagamentoCompraDetalhe;

class TF_CondicaoPagamentoCompra : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_CondicaoPagamentoCompra(QWidget *parent = nullptr);
    ~TF_CondicaoPagamentoCompra() override;
    void retranslateUi() override;

    db::Query *Q_Grupo;
    QLabel *lblGrupo;
    QComboBox *DBLookupComboBox1;
    ui::DBGrid *DBGrid1;
    TF_CondicaoPagamentoCompraDetalhe *F_CondicaoPagamentoCompraDetalhe;

    void DBLookupComboBox1CloseUp();

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void B_LocalizaClick() override;

private:
    void DBGrid1DblClick();
    void MainTableAfterInsert(db::Query &q);
    void MainTableBeforePost(db::Query &q);
    void MainTableBeforeDelete(db::Query &q);
    void recarregaGrupos(const QVariant &manter);
    void abreGrupo(const QVariant &grupo);
};

// Whether the supplier's entity is active (a supplier without entity counts as active);
// shared with the detail screen.
bool FornecedorEntidadeAtiva(const QVariant &codigoFornecedor);
