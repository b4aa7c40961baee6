// The justification dialog: the question of its mode, the text's checks, the answer.
#include "TF_CotacaoCompraDetalheJustificativa.h"

#include "Dialogs.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
// Asks the question that fits the mode, checks the typed reason and leaves an answer for the
// caller to read once the dialog has closed. The memo's change handler caps the length while text
// arrives, so the checks on OK look only at the lower limit. FormShow sets the answer to Cancelada
// and B_OKClick alone moves it to Nao or Sim, so leaving by another way reads as cancelled.
constexpr int kMaximo = 500;
constexpr int kMinimo = 15;
}

TF_CotacaoCompraDetalheJustificativa::TF_CotacaoCompraDetalheJustificativa(QWidget *parent, Modo modo,
                                                                           const QString &item, const QString &texto)
    : TFilter(parent), m_modo(modo), m_item(item)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheJustificativa"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    Label1 = new QLabel(clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Memo1 = new QPlainTextEdit(clientArea());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // setPlainText fires textChanged again and re-enters this handler; the second pass finds
    // exactly 500 characters and stops. A paste that makes 520 keeps the first 500, and the cursor
    // goes to the end because replacing the text resets it.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // At most 500 characters, as the column holds.
        const QString t = Memo1->toPlainText();
        if (t.size() > kMaximo) {
            QTextCursor c = Memo1->textCursor();
            Memo1->setPlainText(t.left(kMaximo));
            c.setPosition(kMaximo);
            Memo1->setTextCursor(c);
        }
    });
    // Set after the connection, so a starting text that is too long is cut as well.
    Memo1->setPlainText(texto);
    auto *l = new QVBoxLayout(clientArea());
    l->addWidget(Label1);
    l->addWidget(Memo1, 1);
    resize(460, 220);
    retranslateUi();
}

void TF_CotacaoCompraDetalheJustificativa::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Justificativa"));
    B_OK->setToolTip(tr("Grava e fecha a tela"));
    B_Cancela->setToolTip(tr("Fechar a tela sem gravar"));
    Label1->setText(m_modo == Modo::Vencedor
                        ? tr("Digite a justificativa para mudar o vencedor da proposta de compra")
                        : tr("Digite a justificativa para informar quantidade diferente da solicitada"));
}

void TF_CotacaoCompraDetalheJustificativa::FormShow()
{
    TFilter::FormShow();
    m_resposta = Resposta::Cancelada;
    Memo1->setEnabled(true);
    B_Cancela->setVisible(true);
    retranslateUi();
    Memo1->setFocus();
}

QString TF_CotacaoCompraDetalheJustificativa::justificativa() const
{
    return Memo1->toPlainText();
}

// Counts the text without its outer blanks: "  preço melhor  " has 12 characters left and is
// refused, though justificativa() would return all 16.
bool TF_CotacaoCompraDetalheJustificativa::textoAceito()
{
    const QString texto = Memo1->toPlainText().trimmed();
    if (texto.isEmpty()) {
        ui::error(tr("É necessário informar a justificativa!"), this);
        return false;
    }
    if (texto.size() < kMinimo) {
        ui::error(m_modo == Modo::Vencedor ? tr("A justificativa deve ter no minimo 15 caracteres")
                                           : tr("A justificativa deve ter no mínimo 15 caracteres"),
                  this);
        return false;
    }
    return true;
}

void TF_CotacaoCompraDetalheJustificativa::B_OKClick()
{
    if (m_modo != Modo::Alteracao) {
        const QString pergunta =
            m_modo == Modo::Vencedor
                ? tr("Deseja mudar o vencedor do material ") + m_item + tr(" ?")
                : tr("Deseja realmente informar uma quantidade diferente da solicitada do material ") + m_item + tr(" ?");
        if (ui::confirmation(pergunta, ui::btYesNo, this) != ui::mrYes) {
            // No closes the dialog without checking the text, so the caller can tell it from a
            // cancel.
            m_resposta = Resposta::Nao;
            done(2);
            return;
        }
    }
    // A refused text keeps the dialog open with what was typed.
    if (!textoAceito())
        return;
    m_resposta = Resposta::Sim;
    done(1);
}
