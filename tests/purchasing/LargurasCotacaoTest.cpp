// The offer grids' widths as rules: the template's default in the supplier column's
// width, the stored text read back within limits, and the column growing with them.
#include "ColunasCotacao.h"
#include "LargurasCotacao.h"
#include "PainelFornecedor.h"

#include <gtest/gtest.h>

using compras::LargurasCotacao;

namespace {

// Gives a field's position among the offer columns, the index that largura() and define() take.
// The match is case-sensitive, and an unknown name gives -1.
int campo(const char *nome)
{
    const auto &c = compras::ColunasCotacao::colunasOferta();
    for (size_t i = 0; i < c.size(); ++i)
        if (QLatin1String(c[i].campo) == QLatin1String(nome))
            return int(i);
    return -1;
}

} // namespace

TEST(LargurasCotacao, TheDefaultFillsTheSupplierColumnInTheTemplatesProportions)
{
    const LargurasCotacao p = LargurasCotacao::padrao();
    ASSERT_EQ(p.campos(), int(compras::ColunasCotacao::colunasOferta().size()));
    int soma = 0;
    for (int c = 0; c < p.campos(); ++c)
        soma += p.largura(c);
    EXPECT_LE(soma, LayoutCotacao::kLarguraColuna - 8);
    // Together the two bounds allow for widths rounded down to whole pixels: each field loses less
    // than one, so the sum falls short of the available width by less than the number of fields.
    EXPECT_GT(soma, LayoutCotacao::kLarguraColuna - 8 - p.campos());
    EXPECT_EQ(p.largura(campo("VALOR_UNITARIO")), 51);
    EXPECT_EQ(p.largura(campo("VALOR_TOTAL")), 63);
    EXPECT_EQ(p.larguraPainel(), LayoutCotacao::kLarguraColuna);
    EXPECT_TRUE(p.ehPadrao());
    EXPECT_EQ(LargurasCotacao::deTexto(p.texto()), p);
    // An index just outside either end gives 0 instead of reading past the widths.
    EXPECT_EQ(p.largura(-1), 0);
    EXPECT_EQ(p.largura(p.campos()), 0);
}

TEST(LargurasCotacao, TheStoredTextIsReadBackWithinLimitsAndAnythingElseKeepsTheDefault)
{
    const LargurasCotacao p = LargurasCotacao::padrao();
    const int unitario = campo("VALOR_UNITARIO"), marca = campo("MARCA");
    // A number out of range is brought to the nearest limit, so even -3 gives kMinima, while a
    // value that is no number leaves the default. Names must match in case: valor_unitario=90
    // changes nothing. Spaces around names and values are accepted.
    const struct { const char *texto; int unitario, marca; } casos[] = {
        {"VALOR_UNITARIO=90;MARCA=60", 90, 60},
        {" MARCA = 70 ;", p.largura(unitario), 70},
        {"VALOR_UNITARIO=5", LargurasCotacao::kMinima, p.largura(marca)},
        {"VALOR_UNITARIO=-3", LargurasCotacao::kMinima, p.largura(marca)},
        {"VALOR_UNITARIO=99999", LargurasCotacao::kMaxima, p.largura(marca)},
        {"VALOR_UNITARIO=abc;MARCA=", p.largura(unitario), p.largura(marca)},
        {"valor_unitario=90;NAO_EXISTE=50;=40;MARCA", p.largura(unitario), p.largura(marca)},
        {"", p.largura(unitario), p.largura(marca)},
        {"lixo sem forma", p.largura(unitario), p.largura(marca)},
    };
    for (const auto &c : casos) {
        const LargurasCotacao l = LargurasCotacao::deTexto(QString::fromUtf8(c.texto));
        EXPECT_EQ(l.largura(unitario), c.unitario) << c.texto;
        EXPECT_EQ(l.largura(marca), c.marca) << c.texto;
        // The fields a text does not name must keep their defaults, whatever happened to the two
        // it may name.
        for (int f = 0; f < l.campos(); ++f) {
            if (f != unitario && f != marca)
                EXPECT_EQ(l.largura(f), p.largura(f)) << c.texto << " " << f;
        }
    }
}

TEST(LargurasCotacao, TheSupplierColumnGrowsWithItsFieldsButNeverBelowTheDefault)
{
    LargurasCotacao l = LargurasCotacao::padrao();
    const int unitario = campo("VALOR_UNITARIO"), disp = campo("QUANTIDADE_COMPRA");
    // define() returns the width really set. The default here is 51, so 121 adds 70, and the panel
    // grows by the same 70.
    EXPECT_EQ(l.define(unitario, 121), 121);
    EXPECT_EQ(l.larguraPainel(), LayoutCotacao::kLarguraColuna + 70);
    EXPECT_FALSE(l.ehPadrao());
    EXPECT_EQ(l.define(disp, 1), LargurasCotacao::kMinima);
    // The panel follows the sum of the widths: what the quantity loses in shrinking to the minimum
    // of 20 is taken off the 70 gained by the price.
    EXPECT_EQ(l.larguraPainel(), LayoutCotacao::kLarguraColuna + 70 - (LargurasCotacao::padrao().largura(disp) - 20));
    // Narrower fields only: the column keeps its default width.
    l = LargurasCotacao::padrao();
    // From 51 to 30 the fields need 21 pixels less, yet the panel does not shrink with them.
    l.define(unitario, 30);
    EXPECT_EQ(l.larguraPainel(), LayoutCotacao::kLarguraColuna);
    EXPECT_EQ(l.define(unitario, 100000), LargurasCotacao::kMaxima);
    // An invalid field is answered with 0, not with a limit.
    EXPECT_EQ(l.define(-1, 50), 0);
    EXPECT_EQ(LargurasCotacao::deTexto(l.texto()), l);
}
