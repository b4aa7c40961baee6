// The legend form: six swatches with their situations.
#include "TF_Solicitacao_Compra2_Novo_Legenda.h"

#include <QGridLayout>
#include <QLabel>

TF_Solicitacao_Compra2_Novo_Legenda::TF_Solicitacao_Compra2_Novo_Legenda(QWidget *parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Solicitacao_Compra2_Novo_Legenda"));
    auto *g = new QGridLayout(clientArea());
    int linha = 0;
    // Adds one row to the grid: the swatch in column 0 and its caption in column 1. The row
    // counter is captured by reference, so the order of the calls below is the order shown. Only
    // the caption is returned, because its text is set later; the swatch needs no pointer and
    // belongs to the client area.
    const auto amostra = [&](const char *nome, const QColor &cor) {
        auto *s = new QLabel(clientArea());
        s->setObjectName(QLatin1String(nome) + QStringLiteral("_Cor"));
        s->setFixedSize(24, 16);
        s->setAutoFillBackground(true);
        // QColor::name() gives the #rrggbb form that style sheets read; QColor(128, 0, 128)
        // becomes #800080.
        s->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(cor.name()));
        auto *l = new QLabel(clientArea());
        l->setObjectName(QLatin1String(nome));
        g->addWidget(s, linha, 0);
        g->addWidget(l, linha, 1);
        ++linha;
        return l;
    };
    lblAguardando = amostra("lblAguardando", QColor(128, 0, 128));
    lblAprovadas = amostra("lblAprovadas", QColor(0, 128, 0));
    lblNaoAprovadas = amostra("lblNaoAprovadas", QColor(Qt::red));
    lblEmCompra = amostra("lblEmCompra", QColor(Qt::blue));
    lblCompradas = amostra("lblCompradas", QColor(Qt::black));
    lblBaixadas = amostra("lblBaixadas", QColor(192, 192, 192));
    g->setColumnStretch(1, 1);
    // Must come last, since it writes through the six label pointers assigned just above.
    retranslateUi();
}

void TF_Solicitacao_Compra2_Novo_Legenda::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Legenda"));
    lblAguardando->setText(tr("Aguardando Aprovação"));
    lblAprovadas->setText(tr("Aprovadas"));
    lblNaoAprovadas->setText(tr("Não Aprovadas"));
    lblEmCompra->setText(tr("Em Compra"));
    lblCompradas->setText(tr("Compradas"));
    lblBaixadas->setText(tr("Baixadas"));
}
