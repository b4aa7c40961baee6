// Why a buyer makes another supplier an item's winner, or accepts an offered quantity that
// differs from the requested one (or edits such a reason stored before): a memo of at
// most 500 characters. The dialog only asks and checks; its caller reads the answer and
// stores it (never inside an open transaction while the dialog waits).
#pragma once

#include "GlobalForms.h"

class QLabel;
class QPlainTextEdit;

class TF_CotacaoCompraDetalheJustificativa : public TFilter {
    Q_OBJECT
public:
    enum class Modo {
        Vencedor,   // a change of the item's winner
        Quantidade, // an offered quantity differing from the requested one
        Alteracao,  // a stored quantity justification edited
    };
    // What the person decided.
    enum class Resposta {
        Cancelada, // closed without an answer: nothing to store
        Nao,       // answered No to the question (a change of winner still reloads the items)
        Sim,       // confirmed, with a justification that passed the checks
    };

    // `item` is the material's name the questions name; `texto` the memo's starting text.
    TF_CotacaoCompraDetalheJustificativa(QWidget *parent, Modo modo, const QString &item,
                                         const QString &texto = QString());
    void retranslateUi() override;

    Resposta resposta() const { return m_resposta; }
    // The memo's text as typed (stored with its blanks; only the checks trim it).
    QString justificativa() const;

protected:
    void FormShow() override;
    void B_OKClick() override;

private:
    QLabel *Label1;
    QPlainTextEdit *Memo1;


    bool textoAceito();
    Modo m_modo;
    QString m_item;
    Resposta m_resposta = Resposta::Cancelada;
};
