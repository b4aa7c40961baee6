// The justification dialog: checks the text and stores it on the offer line.
#include "TF_CotacaoCompraDetalheJustificativa.h"

#include "Consultas.h"
#include "Dialogs.h"
#include "TF_CotacaoCompraDetalhe.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kMaximo = 500;
constexpr int kMinimo = 15;
}

TF_CotacaoCompraDetalheJustificativa::TF_CotacaoCompraDetalheJustificativa(TF_CotacaoCompraDetalhe *detalhe)
    : TFilter(detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheJustificativa"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    Label1 = new QLabel(clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Memo1 = new QPlainTextEdit(clientArea());
    Memo1->setObjectName(QStringLiteral("Memo1"));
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
    auto *l = new QVBoxLayout(clientArea());
    l->addWidget(Label1);
    l->addWidget(Memo1, 1);
    resize(460, 220);
    if (m_detalhe)
        m_detalhe->v_informouJustificativa = false;
    retranslateUi();
}

void TF_CotacaoCompraDetalheJustificativa::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Justificativa"));
    B_OK->setToolTip(tr("Grava e fecha a tela"));
    B_Cancela->setToolTip(tr("Fechar a tela sem gravar"));
    Label1->setText(vencedor ? tr("Digite a justificativa para mudar o vencedor da proposta de compra")
                             : tr("Digite a justificativa para informar quantidade diferente da solicitada"));
}

void TF_CotacaoCompraDetalheJustificativa::FormShow()
{
    TFilter::FormShow();
    Memo1->setEnabled(true);
    B_Cancela->setVisible(true);
    retranslateUi();
    Memo1->setFocus();
}

QString TF_CotacaoCompraDetalheJustificativa::nomeItem() const
{
    return m_detalhe && m_detalhe->Q_Material->isActive() && !m_detalhe->Q_Material->isEmpty()
               ? m_detalhe->Q_Material->field(QStringLiteral("NOME_MATERIAL")).asString()
               : QString();
}

void TF_CotacaoCompraDetalheJustificativa::B_OKClick()
{
    if (alteracaoJustificativa) {
        gravaJustificativaQuantidade();
        return;
    }
    if (!vencedor) {
        const int r = ui::confirmation(
            tr("Deseja realmente informar uma quantidade diferente da solicitada do material ") + nomeItem() + tr(" ?"),
            ui::btYesNo, this);
        if (r != ui::mrYes) {
            done(2);
            return;
        }
        gravaJustificativaQuantidade();
        return;
    }
    // A change of winner.
    const int r = ui::confirmation(tr("Deseja mudar o vencedor do material ") + nomeItem() + tr(" ?"), ui::btYesNo, this);
    if (r == ui::mrYes) {
        const QString texto = Memo1->toPlainText().trimmed();
        if (texto.isEmpty()) {
            ui::error(tr("É necessário informar a justificativa!"), this);
            return;
        }
        if (texto.size() < kMinimo) {
            ui::error(tr("A justificativa deve ter no minimo 15 caracteres"), this);
            return;
        }
        if (QueryFornecedor && !QueryFornecedor->isEmpty() && m_detalhe)
            m_detalhe->mudaVencedor(QueryFornecedor->field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger(),
                                    int(QueryFornecedor->field(QStringLiteral("CODIGO_FORNECEDOR")).asInteger()),
                                    Memo1->toPlainText());
    }
    if (m_detalhe) {
        m_detalhe->MontaConsultaMateriais();
        m_detalhe->AtualizaGradesFornecedores();
        m_detalhe->v_informouJustificativa = true;
    }
    done(1);
}

void TF_CotacaoCompraDetalheJustificativa::gravaJustificativaQuantidade()
{
    const QString texto = Memo1->toPlainText().trimmed();
    if (texto.isEmpty()) {
        ui::error(tr("É necessário informar a justificativa!"), this);
        return;
    }
    if (texto.size() < kMinimo) {
        ui::error(tr("A justificativa deve ter no mínimo 15 caracteres"), this);
        return;
    }
    if (!QueryFornecedor || QueryFornecedor->isEmpty())
        return;
    qlonglong material = codigoMaterial;
    if (material == 0 && m_detalhe)
        material = m_detalhe->Q_Material->field(QStringLiteral("CODIGO_MATERIAL")).asInteger();
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "UPDATE orben_mat.cotacao_compra_material\n"
        "   SET justificativa_quantidade = :justificativa,\n"
        "       data_justificativa_qtd = date_trunc('day', orben.sysdate()),\n"
        "       usuario_justificativa_qtd = trim(orben.usuario_atual())\n"
        " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)\n"
        "   AND codigo_material = CAST(:material AS integer)"));
    q->param(QStringLiteral("justificativa")).setAsString(Memo1->toPlainText());
    q->param(QStringLiteral("id")).setAsInteger(
        QueryFornecedor->field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
    q->param(QStringLiteral("material")).setAsInteger(material);
    q->execSql();
    if (m_detalhe)
        m_detalhe->v_informouJustificativa = true;
    done(1);
}
