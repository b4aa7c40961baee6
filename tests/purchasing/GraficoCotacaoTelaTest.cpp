// The comparison chart on the quotation screen: hidden by default, shown and hidden by
// the item panel's toggle, with the grid's own figures (one supplier in another
// currency), following what is typed and the item selected.
#include "DetalheFixture.h"

#include "GraficoCotacao.h"

#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalStackedBarSeries>

namespace {

// A value as the screen shows it ("55,00").
db::Decimal dec(const QString &texto) { return *db::toDecimal(texto); }
// A plain number ("5.5").
db::Decimal num(const char *texto) { return *db::Decimal::fromPlainText(QLatin1String(texto)); }

// The values of a chart's two bar sets, added (one of them is 0 at every category).
QList<qreal> barras(QWidget &g, const char *nome)
{
    auto *v = g.findChild<QChartView *>(QLatin1String(nome));
    QList<qreal> r;
    if (!v || v->chart()->series().isEmpty())
        return r;
    auto *s = qobject_cast<QHorizontalStackedBarSeries *>(v->chart()->series().first());
    const auto conjuntos = s->barSets();
    for (int i = 0; i < conjuntos[0]->count(); ++i)
        r << conjuntos[0]->at(i) + conjuntos[1]->at(i);
    return r;
}

} // namespace

TEST_F(DetalheTest, TheChartShowsTheGridsConvertedFiguresAndFollowsTyping)
{
    // Supplier 102 quotes in a currency worth 5.
    const qlonglong id = cotacao({101, 102});
    banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET codigo_moeda = 902 "
                                "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 102) "
                                "RETURNING 1"),
                 {id});
    oferta(id, 101, 1003, "10", "5.50000", "55.00");
    oferta(id, 102, 1003, "10", "1.20000", "12.00");
    oferta(id, 101, 1005, "4", "2.00000", "8.00");
    QPointer<GraficoCotacao> janela;
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        auto *botao = pega<AlternadorGrafico>(d, "btnGrafico");
        EXPECT_TRUE(botao->isCheckable());
        EXPECT_FALSE(botao->isChecked());
        EXPECT_EQ(d.findChild<GraficoCotacao *>(), nullptr); // hidden: nothing made
        mudaLinha(d, 1003);
        botao->click();
        QApplication::processEvents();
        GraficoCotacao *g = botao->grafico();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isVisible());

        // Totals: each supplier's converted item totals added, beside the "Valor Ideal" sum.
        const auto &dados = g->dados();
        ASSERT_EQ(dados.totais.size(), 2u);
        EXPECT_EQ(dados.totais[0].valor, dec(valor(d, 1003, "VALOR_TOTAL_CONVERTIDO_1")) + dec(valor(d, 1005, "VALOR_TOTAL_CONVERTIDO_1")));
        EXPECT_EQ(dados.totais[1].valor, dec(valor(d, 1003, "VALOR_TOTAL_CONVERTIDO_2")));
        EXPECT_EQ(dados.totais[1].valor, num("60"));
        EXPECT_EQ(dados.totalIdeal, dec(valor(d, 1003, "MENOR_VALOR")) + dec(valor(d, 1005, "MENOR_VALOR")));
        EXPECT_EQ(dados.totais[0].rotulo, d.painel(1)->nomeFornecedor());
        EXPECT_EQ(barras(*g, "chtTotaisFornecedores"), (QList<qreal>{63, 60, 63}));
        // The item: 5,50 against 1,20 x 5 = 6,00; the first is the lowest.
        ASSERT_EQ(dados.precos.size(), 2u);
        EXPECT_EQ(dados.precos[0].valor, num("5.5"));
        EXPECT_EQ(dados.precos[1].valor, num("6"));
        EXPECT_TRUE(dados.precos[0].destaque);
        EXPECT_FALSE(dados.precos[1].destaque);
        EXPECT_EQ(barras(*g, "chtPrecosItem"), (QList<qreal>{5.5, 6}));

        // A lower price typed for supplier 102 (1,00 x 5 = 5,00) moves the mark.
        digitaCelula(d, 2, 1003, "VALOR_UNITARIO_2", "1");
        d.RecalculaTotalItem();
        QApplication::processEvents();
        ASSERT_EQ(g->dados().precos.size(), 2u);
        EXPECT_EQ(g->dados().precos[1].valor, num("5"));
        EXPECT_TRUE(g->dados().precos[1].destaque);
        EXPECT_FALSE(g->dados().precos[0].destaque);
        EXPECT_EQ(g->dados().totais[1].valor, dec(valor(d, 1003, "VALOR_TOTAL_CONVERTIDO_2")));
        d.itens().cancel();

        // Another item: only the supplier with an offer has a bar.
        mudaLinha(d, 1005);
        QApplication::processEvents();
        ASSERT_EQ(g->dados().precos.size(), 1u);
        EXPECT_EQ(g->dados().precos[0].posicao, 1);

        // The toggle hides it; closing the window unchecks the toggle.
        botao->click();
        EXPECT_FALSE(g->isVisible());
        botao->click();
        EXPECT_TRUE(g->isVisible());
        g->close();
        EXPECT_FALSE(botao->isChecked());
        // Shown again, it goes away with the screen.
        botao->click();
        janela = g;
    });
    ASSERT_FALSE(janela.isNull());
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(pega<AlternadorGrafico>(detalhe(), "btnGrafico")->isChecked());
}
