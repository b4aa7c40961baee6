// The winners of one item ("Vencedores"), when the company allows several: every
// supplier that offered a quantity of the current item, the quantity each buys (written
// at once) and whether it wins (kept here until the justification is given). OK asks for
// the justifications and stores the new winners with them.
#pragma once

#include "DBGrid.h"
#include "Decimal.h"
#include "GlobalForms.h"
#include "Query.h"

class TF_CotacaoCompraDetalhe;

class TF_CotacaoCompraDetalheVencedores : public TFilter {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheVencedores(TF_CotacaoCompraDetalhe *detalhe);
    void retranslateUi() override;

    // Winners are being added or removed / the winners' quantities exceed the request.
    bool vencedor = false;
    bool quantidade = false;
    QString vencedores_anteriores;
    QString vencedores_atuais;

    db::Query *Q_Vencedores;
    ui::DBGrid *cxGrid1;

    TF_CotacaoCompraDetalhe *detalhe() const { return m_detalhe; }
    // The winning and the other participations of the rows, as OK read them.
    QList<qlonglong> participacoesVencedoras, outrasParticipacoes;

protected:
    void FormShow() override;
    void B_OKClick() override;

private:
    void antesDeGravar();
    void gravaQuantidade();
    // The winners' quantities summed in the material's purchase unit.
    db::Decimal somaConvertida(const QList<QVariant> &unidades, const QList<db::Decimal> &quantidades);

    TF_CotacaoCompraDetalhe *m_detalhe;
};
