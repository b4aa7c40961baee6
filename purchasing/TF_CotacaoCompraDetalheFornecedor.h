// A participating supplier's contact data ("Detalhes Participante"): phone, fax, e-mail
// and salesperson, edited from the quotation and carried to the supplier's entity and
// its other roles when saved.
#pragma once

#include "DataWidgets.h"
#include "Query.h"
#include "TF_DetailGrid2.h"
#include "UpdateSql.h"

class QLabel;

class TF_CotacaoCompraDetalheFornecedor : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheFornecedor(QWidget *parent = nullptr);
    void retranslateUi() override;

    // Opens the supplier's data in change mode and returns when the dialog closes.
    void Abre(int codigoFornecedor);

protected:
    void FormShow() override;
    bool FormClose() override;
    // Saving posts and closes the dialog.
    void B_GravaClick() override;

private:
    db::Query *Q_Fornecedor;
    ui::DBText *DBTextCodigo, *DBTextCNPJ;
    ui::DBEdit *DBEditRazao, *DBEditFantasia, *DBEditFone, *DBEditFax, *DBEditEMail, *DBEditVendedor;
    db::UpdateSql m_upd;
    QLabel *rotulo(const char *nome);
};
