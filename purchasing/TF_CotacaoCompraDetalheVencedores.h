// The winners of one item ("Vencedores"), when the company allows several: every
// supplier that offered a quantity of the current item, the quantity each buys (written
// at once) and whether it wins (kept here until the justification is given). OK asks for
// the justifications and returns the new winners with them; the quotation screen stores
// them.
#pragma once

#include "DBGrid.h"
#include "Decimal.h"
#include "GlobalForms.h"
#include "Query.h"

// The item the winners are chosen for, as the quotation screen shows it.
struct ItemVencedores {
    int anoProcesso = 0;
    int numeroProcesso = 0;
    qlonglong material = 0;
    QVariant unidade;               // the quotation's unit of the item
    db::Decimal solicitada;         // the requested quantity in that unit, to the cent
    QString vencedoresAnteriores;   // supplier codes of its winners now, ", "-joined
};

// The winners chosen and why: what the screen stores in one transaction.
struct EscolhaVencedores {
    QList<qlonglong> vencedoras, outras; // participations that win the item / that do not
    QString anteriores, atuais;          // supplier codes, for the audit trail
    QString justificativaVencedor;       // null: not asked
    QString justificativaQuantidade;     // null: not asked (the winners buy no more than requested)
};

class TF_CotacaoCompraDetalheVencedores : public TFilter {
    Q_OBJECT
public:
    TF_CotacaoCompraDetalheVencedores(QWidget *parent, const ItemVencedores &item);
    void retranslateUi() override;

    // The winners chosen, once OK and the justifications were given; none otherwise.
    const std::optional<EscolhaVencedores> &escolha() const { return m_escolha; }

protected:
    void FormShow() override;
    void B_OKClick() override;

private:
    db::Query *Q_Vencedores;
    ui::DBGrid *cxGrid1;

    void antesDeGravar();
    void gravaQuantidade();
    // The winners' quantities summed in the quotation's unit of the item.
    db::Decimal somaConvertida(const QList<QVariant> &unidades, const QList<db::Decimal> &quantidades);

    ItemVencedores m_item;
    std::optional<EscolhaVencedores> m_escolha;
};
