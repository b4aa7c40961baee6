// Why a buyer makes another supplier an item's winner, or accepts an offered quantity that
// differs from the requested one (or edits such a reason stored before): a memo of at
// most 500 characters, stored with the change of winner or on the offer line of the
// participation and the quotation screen's current item.
#pragma once

#include "GlobalForms.h"
#include "Query.h"

#include <QPointer>

class QLabel;
class QPlainTextEdit;
class TF_CotacaoCompraDetalhe;

class TF_CotacaoCompraDetalheJustificativa : public TFilter {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheJustificativa(TF_CotacaoCompraDetalhe *detalhe);
    void retranslateUi() override;

    // The participation the justification is about (its current row).
    QPointer<db::Query> QueryFornecedor;
    // The dialog justifies a change of winner (false: a quantity).
    bool vencedor = true;
    // The dialog edits a stored quantity justification.
    bool alteracaoJustificativa = false;
    // The material the justification is stored for (the screen's current item when 0).
    qlonglong codigoMaterial = 0;

    QLabel *Label1;
    QPlainTextEdit *Memo1;

protected:
    void FormShow() override;
    void B_OKClick() override;

private:
    void gravaJustificativaQuantidade();
    QString nomeItem() const;
    TF_CotacaoCompraDetalhe *m_detalhe;
};
