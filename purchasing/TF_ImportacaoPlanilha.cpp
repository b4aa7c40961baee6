/*
 * Shows what a supplier's sheet would change in the offer and lets the user accept or cancel the
 * import. The constructor builds the widgets, fills the table once from the preview it is given,
 * and then sets the state of the import button. Ticking the box to skip refused lines does not
 * refill the table; it only has the preview asked again whether anything is left to save. The
 * caller learns the outcome from the dialog result and from pularRecusadas.
 */
#include "TF_ImportacaoPlanilha.h"

#include "Format.h"
#include "ImportacaoPlanilha.h"
#include "LayoutPlanilhaProposta.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace compras::planilha;

namespace {

// The columns of the preview after line, code and material: the sheet's fields.
constexpr int kCampos[] = {ColValorUnitario, ColQuantidadeOfertada, ColIcms, ColIpi, ColIcmsSt, ColMarca, ColPrazo};

// Turns one field of an offer into the text shown in its cell. preenche also compares these texts
// to find changes, so the formats decide which differences count as visible.
QString texto(const ValoresOferta &v, int campo)
{
    switch (campo) {
    case ColValorUnitario: return db::formatDecimal(QStringLiteral(",0.00###"), v.valorUnitario);
    case ColQuantidadeOfertada: return db::formatDecimal(QStringLiteral(",0.####"), v.quantidadeCompra);
    case ColIcms: return db::formatDecimal(QStringLiteral(",0.00##"), v.percentualIcms) + (v.impostoPercentual ? QStringLiteral(" %") : QString());
    // The percent sign is part of the compared text, so a tax of 5 that turns from an amount into
    // a percentage is marked as changed although the number is the same.
    case ColIpi: return db::formatDecimal(QStringLiteral(",0.00##"), v.valorImposto) + (v.impostoPercentual ? QStringLiteral(" %") : QString());
    case ColIcmsSt: return db::formatDecimal(QStringLiteral(",0.00##"), v.valorIcmsSt);
    case ColMarca: return v.marca;
    case ColPrazo: return QString::number(v.prazo);
    default: return {};
    }
}

} // namespace

// The preview is held by reference, not copied, so the caller's object must outlive the dialog.
TF_ImportacaoPlanilha::TF_ImportacaoPlanilha(const Previa &previa, const QString &arquivo, QWidget *parent)
    : QDialog(parent), m_previa(previa)
{
    setObjectName(QStringLiteral("TF_ImportacaoPlanilha"));
    setWindowTitle(tr("Importar Planilha - %1").arg(QFileInfo(arquivo).fileName()));
    resize(1000, 480);
    auto *layout = new QVBoxLayout(this);
    lblResumo = new QLabel(this);
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);
    layout->addWidget(lblResumo);
    tblLinhas = new QTableWidget(this);
    tblLinhas->setObjectName(QStringLiteral("tblLinhas"));
    tblLinhas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblLinhas->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(tblLinhas);
    chkPularRecusadas = new QCheckBox(tr("Ignorar as linhas recusadas e importar as demais"), this);
    chkPularRecusadas->setObjectName(QStringLiteral("chkPularRecusadas"));
    layout->addWidget(chkPularRecusadas);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnImportar = new QPushButton(tr("Importar"), this);
    btnImportar->setObjectName(QStringLiteral("btnImportar"));
    btnCancelar = new QPushButton(tr("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnImportar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnImportar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(chkPularRecusadas, &QCheckBox::toggled, this, &TF_ImportacaoPlanilha::atualizaBotao);
    // Both calls need the finished widgets.
    preenche();
    atualizaBotao();
}

bool TF_ImportacaoPlanilha::pularRecusadas() const
{
    return chkPularRecusadas->isChecked();
}

void TF_ImportacaoPlanilha::preenche()
{
    QStringList titulos{tr("Linha"), tr("Código"), tr("Material")};
    for (int c : kCampos)
        titulos << compras::ImportacaoPlanilha::tituloColuna(c);
    titulos << tr("Situação");
    tblLinhas->setColumnCount(int(titulos.size()));
    tblLinhas->setHorizontalHeaderLabels(titulos);
    tblLinhas->setRowCount(int(m_previa.linhas.size()));
    const QColor muda(255, 242, 204), recusada(248, 203, 203);
    int mudam = 0, recusadas = 0;
    for (int r = 0; r < int(m_previa.linhas.size()); ++r) {
        const LinhaPrevia &l = m_previa.linhas[size_t(r)];
        // A refused line counts as refused only, even when it also carries changes, so the two
        // totals in the summary never overlap. The row colour follows the same priority.
        const bool recusa = l.recusa != Recusa::Nenhuma;
        recusadas += recusa ? 1 : 0;
        mudam += !recusa && l.muda ? 1 : 0;
        // A material code of zero is shown as a blank cell.
        QStringList celulas{QString::number(l.linhaPlanilha), l.material ? QString::number(l.material) : QString(), l.nome};
        // Holds one flag per cell, in step with celulas: 3 for line, code and material, 7 for the
        // fields and 1 for the situation, 11 in all. A new column must add to both lists, or the
        // index used below would go past the end.
        std::vector<bool> alterado(3, false);
        for (int c : kCampos) {
            const QString antes = texto(l.atual, c), depois = texto(l.novo, c);
            // A line without a material name is never marked as changed; its cells show only the
            // current text, without an arrow.
            const bool mudou = !l.nome.isEmpty() && antes != depois;
            celulas << (mudou ? antes + QStringLiteral(" → ") + depois : antes);
            alterado.push_back(mudou);
        }
        celulas << (recusa ? compras::ImportacaoPlanilha::textoRecusa(l.recusa, l.coluna)
                           : (l.muda ? tr("Será alterada") : tr("Sem alteração")));
        alterado.push_back(false);
        for (int c = 0; c < int(celulas.size()); ++c) {
            auto *item = new QTableWidgetItem(celulas[c]);
            if (recusa)
                item->setBackground(recusada);
            else if (l.muda)
                item->setBackground(muda);
            // Bold marks the single fields that differ, while the background speaks for the whole
            // row.
            if (alterado[size_t(c)]) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            tblLinhas->setItem(r, c, item);
        }
    }
    tblLinhas->resizeColumnsToContents();
    tblLinhas->horizontalHeader()->setStretchLastSection(true);
    QString resumo = tr("%1 linha(s) serão alteradas.").arg(mudam);
    if (recusadas > 0)
        resumo += u' ' + tr("%1 linha(s) recusadas: nada será gravado enquanto houver linha recusada, "
                            "a menos que as recusadas sejam ignoradas.").arg(recusadas);
    lblResumo->setText(resumo);
    // With no refused line the box stays hidden and unticked, so pularRecusadas returns false.
    chkPularRecusadas->setVisible(recusadas > 0);
}

// Runs at the end of construction and on each toggle of the box. The button is enabled only while
// the preview returns at least one line to save under the present choice.
void TF_ImportacaoPlanilha::atualizaBotao()
{
    btnImportar->setEnabled(!m_previa.aGravar(pularRecusadas()).empty());
}
