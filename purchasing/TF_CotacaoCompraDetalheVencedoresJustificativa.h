// Why an item's winners were added or removed, and why they buy more than was requested
// ("Justificativa"): one memo for each reason the winners dialog found. It checks the
// memos and returns them; it stores nothing.
#pragma once

#include "GlobalForms.h"

#include <optional>

class QGroupBox;
class QPlainTextEdit;

class TF_CotacaoCompraDetalheVencedoresJustificativa : public TFilter {
    Q_OBJECT
public:
    // `vencedor`: the winners were added or removed; `quantidade`: they buy more than
    // was requested. Each asks its own memo.
    TF_CotacaoCompraDetalheVencedoresJustificativa(QWidget *parent, bool vencedor, bool quantidade);
    void retranslateUi() override;

    // The memos' texts as typed, null for the one not asked.
    struct Justificativas {
        QString vencedor;
        QString quantidade;
    };
    // Given once OK accepted them; none when the dialog was left without.
    const std::optional<Justificativas> &justificativas() const { return m_justificativas; }

protected:
    void FormShow() override;
    void B_OKClick() override;

private:
    QGroupBox *GroupBox1, *GroupBox2;
    QPlainTextEdit *Memo1, *Memo2;


    bool m_vencedor;
    bool m_quantidade;
    std::optional<Justificativas> m_justificativas;
};
