// The comparison chart's figures, from rows of the item query as the grid holds them:
// supplier totals and the ideal total, the selected item's unit prices in the
// quotation's currency and the lowest one marked.
#include "GraficoCotacao.h"

#include "ConsultaMateriais.h"
#include "Value.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using db::Decimal;

Decimal d(const char *s) { return *Decimal::fromPlainText(QLatin1String(s)); }

// Rows of the item query: field name -> value; per-position fields with their suffix.
using Linha = std::map<QString, QVariant>;

compras::DadosGraficoCotacao extrai(const std::vector<Linha> &linhas, int posicoes, int atual)
{
    const auto valor = [&](int r, const QString &campo) {
        const auto it = linhas[size_t(r)].find(campo);
        return it == linhas[size_t(r)].end() ? QVariant() : it->second;
    };
    return compras::extraiGraficoCotacao(valor, int(linhas.size()), posicoes, atual,
                                         [](int n) { return QStringLiteral("F%1").arg(n); });
}

// One position's values on a row: unit price, total and converted total.
void oferta(Linha &l, int n, const char *unitario, const char *total, const char *convertido)
{
    l[compras::colunaPosicao(QStringLiteral("VALOR_UNITARIO"), n)] = QVariant::fromValue(d(unitario));
    l[compras::colunaPosicao(QStringLiteral("VALOR_TOTAL"), n)] = QVariant::fromValue(d(total));
    l[compras::colunaPosicao(QStringLiteral("VALOR_TOTAL_CONVERTIDO"), n)] = QVariant::fromValue(d(convertido));
}

struct Caso {
    const char *nome;
    std::vector<Linha> linhas;
    int atual;
    std::vector<const char *> totais;   // per position
    const char *ideal;
    std::vector<std::pair<int, const char *>> precos; // position, converted unit price
    std::vector<int> menores;           // positions marked lowest
};

std::vector<Caso> casos()
{
    std::vector<Caso> c;
    {
        // One currency: the unit prices as typed; position 2 has no offer for item 0.
        Linha a{{"NOME_MATERIAL", "PARAFUSO"}, {"MENOR_VALOR", QVariant::fromValue(d("20.00"))}};
        oferta(a, 1, "2.50000", "25.00", "25.00");
        oferta(a, 2, "0", "0", "0");
        oferta(a, 3, "2.00000", "20.00", "20.00");
        Linha b{{"NOME_MATERIAL", "PORCA"}, {"MENOR_VALOR", QVariant::fromValue(d("7.50"))}};
        oferta(b, 1, "1.00000", "8.00", "8.00");
        oferta(b, 2, "0.75000", "7.50", "7.50");
        oferta(b, 3, "0", "0", "0");
        c.push_back({"uma moeda", {a, b}, 0, {"33.00", "7.50", "20.00"}, "27.50", {{1, "2.5"}, {3, "2"}}, {3}});
    }
    {
        // Position 2 quotes in a currency worth 5: 10 at 1.20 make 12.00, converted 60.00;
        // its unit price is compared as 6.00, above position 1's 5.50.
        Linha a{{"NOME_MATERIAL", "CABO"}, {"MENOR_VALOR", QVariant::fromValue(d("55.00"))}};
        oferta(a, 1, "5.50000", "55.00", "55.00");
        oferta(a, 2, "1.20000", "12.00", "60.00");
        c.push_back({"duas moedas", {a}, 0, {"55.00", "60.00"}, "55.00", {{1, "5.5"}, {2, "6"}}, {1}});
        // The same with position 2 cheaper once converted (1.00 x 5 = 5.00).
        Linha b = a;
        oferta(b, 2, "1.00000", "10.00", "50.00");
        b["MENOR_VALOR"] = QVariant::fromValue(d("50.00"));
        c.push_back({"duas moedas, a estrangeira menor", {b}, 0, {"55.00", "50.00"}, "50.00", {{1, "5.5"}, {2, "5"}}, {2}});
    }
    {
        // Two suppliers at the same price are both marked; values typed as text or as
        // doubles (a row being edited) read the same.
        Linha a{{"NOME_MATERIAL", "FITA"}, {"MENOR_VALOR", 30.0}};
        a[compras::colunaPosicao(QStringLiteral("VALOR_UNITARIO"), 1)] = 3.0;
        a[compras::colunaPosicao(QStringLiteral("VALOR_TOTAL"), 1)] = 30.0;
        a[compras::colunaPosicao(QStringLiteral("VALOR_TOTAL_CONVERTIDO"), 1)] = 30.0;
        oferta(a, 2, "3.00000", "30.00", "30.00");
        c.push_back({"empate", {a}, 0, {"30", "30"}, "30", {{1, "3"}, {2, "3"}}, {1, 2}});
    }
    {
        // No row selected: totals only. No position at all: the ideal alone.
        Linha a{{"NOME_MATERIAL", "TUBO"}, {"MENOR_VALOR", QVariant::fromValue(d("9.00"))}};
        oferta(a, 1, "0.90000", "9.00", "9.00");
        c.push_back({"sem linha atual", {a}, -1, {"9.00"}, "9.00", {}, {}});
        Linha b{{"NOME_MATERIAL", "TUBO"}, {"MENOR_VALOR", QVariant::fromValue(d("0"))}};
        c.push_back({"sem fornecedores", {b}, 0, {}, "0", {}, {}});
    }
    return c;
}

} // namespace

TEST(GraficoCotacao, SeriesAreTheGridsFiguresConvertedToOneCurrency)
{
    for (const Caso &c : casos()) {
        SCOPED_TRACE(c.nome);
        const auto g = extrai(c.linhas, int(c.totais.size()), c.atual);
        ASSERT_EQ(g.totais.size(), c.totais.size());
        for (size_t i = 0; i < c.totais.size(); ++i) {
            EXPECT_EQ(g.totais[i].posicao, int(i) + 1);
            EXPECT_EQ(g.totais[i].rotulo, QStringLiteral("F%1").arg(i + 1));
            EXPECT_EQ(g.totais[i].valor, d(c.totais[i])) << i;
        }
        EXPECT_EQ(g.totalIdeal, d(c.ideal));
        EXPECT_EQ(g.material.isEmpty(), c.atual < 0);
        ASSERT_EQ(g.precos.size(), c.precos.size());
        std::vector<int> menores;
        for (size_t i = 0; i < c.precos.size(); ++i) {
            EXPECT_EQ(g.precos[i].posicao, c.precos[i].first);
            EXPECT_EQ(g.precos[i].valor, d(c.precos[i].second)) << g.precos[i].valor.toString().toStdString();
            if (g.precos[i].destaque)
                menores.push_back(g.precos[i].posicao);
        }
        EXPECT_EQ(menores, c.menores);
    }
}
