// The winners' justifications: the memos the winners dialog asks for, each checked before
// they are given back.
#include "TF_CotacaoCompraDetalheVencedoresJustificativa.h"

#include "Dialogs.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Asks for one or two justification texts, limits their length and returns them once they are
// filled in. The constructor's two flags decide which memos FormShow shows, which ones B_OKClick
// requires and which texts are returned. FormShow clears the earlier answer, so a cancelled dialog
// returns none.
constexpr int kMaximo = 200;

QPlainTextEdit *memo(QGroupBox *caixa, const char *nome)
{
    auto *m = new QPlainTextEdit(caixa);
    m->setObjectName(QLatin1String(nome));
    // Setting the text fires textChanged again; the second pass finds 200 characters and stops.
    // Pasting up to 230 keeps the first 200 and puts the cursor at the end, so an insertion in the
    // middle pushes out the last characters.
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m] {
        const QString t = m->toPlainText();
        if (t.size() > kMaximo) {
            QTextCursor c = m->textCursor();
            m->setPlainText(t.left(kMaximo));
            c.setPosition(kMaximo);
            m->setTextCursor(c);
        }
    });
    auto *l = new QVBoxLayout(caixa);
    l->addWidget(m);
    return m;
}

} // namespace

TF_CotacaoCompraDetalheVencedoresJustificativa::TF_CotacaoCompraDetalheVencedoresJustificativa(QWidget *parent,
                                                                                               bool vencedor,
                                                                                               bool quantidade)
    : TFilter(parent), m_vencedor(vencedor), m_quantidade(quantidade)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheVencedoresJustificativa"));
    // Without the title bar's close button and system menu, the form's own buttons are the visible
    // way out, which lets FormShow withhold Cancel.
    setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    GroupBox1 = new QGroupBox(clientArea());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Memo1 = memo(GroupBox1, "Memo1");
    GroupBox2 = new QGroupBox(clientArea());
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Memo2 = memo(GroupBox2, "Memo2");
    auto *l = new QVBoxLayout(clientArea());
    l->addWidget(GroupBox1);
    l->addWidget(GroupBox2);
    resize(480, 150);
    retranslateUi();
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Justificativa"));
    GroupBox1->setTitle(tr("Digite a justificativa por adicionar/remover vencedores na proposta de compra"));
    GroupBox2->setTitle(tr("Digite a justificativa por informar quantidade maior que a solicitada"));
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::FormShow()
{
    TFilter::FormShow();
    m_justificativas.reset();
    GroupBox1->setVisible(m_vencedor);
    GroupBox2->setVisible(m_quantidade);
    // A quantity above the request must be justified: there is no way out without it.
    B_Cancela->setVisible(!m_quantidade);
    resize(width(), m_quantidade ? 228 : 150);
    (m_vencedor ? Memo1 : Memo2)->setFocus();
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::B_OKClick()
{
    // Only the test is trimmed: a memo of blanks is refused, but an accepted text keeps its outer
    // spaces.
    if (m_vencedor && Memo1->toPlainText().trimmed().isEmpty()) {
        ui::error(tr("É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!"),
                  this);
        Memo1->setFocus();
        return;
    }
    if (m_quantidade && Memo2->toPlainText().trimmed().isEmpty()) {
        ui::error(tr("É necessário informar a justificativa por informar quantidade maior que a solicitada!"), this);
        Memo2->setFocus();
        return;
    }
    // A memo that was not asked gives a null string, which the caller can tell from an answer
    // because an accepted one is never empty.
    m_justificativas = Justificativas{m_vencedor ? Memo1->toPlainText() : QString(),
                                      m_quantidade ? Memo2->toPlainText() : QString()};
    done(1);
}
