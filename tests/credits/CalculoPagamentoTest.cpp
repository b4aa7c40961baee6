// The payment built for a title settled by a credit: which amounts go into which
// surcharge and discount by the company's flags, and when the dated discounts apply.
#include "CalculoPagamento.h"

#include <gtest/gtest.h>

using creditos::CalculaPagamento;
using creditos::FigurasTitulo;
using creditos::ParametrosPagamento;
using db::Decimal;

namespace {

Decimal d(const char *texto) { return *Decimal::fromPlainText(QString::fromLatin1(texto)); }

FigurasTitulo titulo()
{
    FigurasTitulo t;
    t.valorAberto = d("1000.00");
    t.despesas = d("5.00");
    t.valorJuros = d("2.50");
    t.multa = d("20.00");
    t.valorMora = d("3.30");
    t.abatimento = d("7.00");
    t.desconto = d("2");
    t.tipoDesconto = QStringLiteral("P");
    t.descontoDiario = d("1.0000");
    t.dataDesconto = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    t.dataVencimentoOriginal = QDateTime(QDate(2026, 3, 12), QTime(0, 0));
    return t;
}

} // namespace

TEST(CalculoPagamentoTest, AmountsGoWhereTheCompanysFlagsSay)
{
    struct Caso {
        const char *nome;
        int diasAtraso;
        ParametrosPagamento p;
        const char *a1, *a2, *d1, *d2, *liquido;
    };
    ParametrosPagamento soUm;
    soUm.multa = {true, false};
    soUm.mora = {true, false};
    soUm.outros = {true, false};
    ParametrosPagamento ambos;
    ambos.multa = {true, true};
    ambos.mora = {true, true};
    ParametrosPagamento descontos;
    descontos.abatimento = {false, true};
    descontos.descontoAte = {true, false};
    const Caso casos[] = {
        {"nothing flagged", 3, {}, "0.00", "0.00", "0.00", "0.00", "1000.00"},
        // expenses and interest (7.50), fine 20 and interest for the days 3.30
        {"overdue, surcharge 1 only", 3, soUm, "30.80", "0.00", "0.00", "0.00", "1030.80"},
        {"overdue, both surcharges", 3, ambos, "23.30", "23.30", "0.00", "0.00", "1046.60"},
        {"not overdue: no fine nor interest", 0, soUm, "7.50", "0.00", "0.00", "0.00", "1007.50"},
        // 2 % of the gross value until the discount date; the rebate into discount 2
        {"discount and rebate", 0, descontos, "0.00", "0.00", "20.00", "7.00", "973.00"},
    };
    const QDateTime antes(QDate(2026, 3, 9), QTime(18, 0));
    for (const Caso &c : casos) {
        FigurasTitulo t = titulo();
        t.diasAtraso = c.diasAtraso;
        const auto v = CalculaPagamento(t, c.p, antes);
        EXPECT_EQ(v.bruto, d("1000.00")) << c.nome;
        EXPECT_EQ(v.acrescimo[0], d(c.a1)) << c.nome;
        EXPECT_EQ(v.acrescimo[1], d(c.a2)) << c.nome;
        EXPECT_EQ(v.desconto[0], d(c.d1)) << c.nome;
        EXPECT_EQ(v.desconto[1], d(c.d2)) << c.nome;
        EXPECT_EQ(v.liquido, d(c.liquido)) << c.nome;
    }
}

TEST(CalculoPagamentoTest, DatedDiscountsFollowTheServersMoment)
{
    ParametrosPagamento p;
    p.descontoAte = {true, false};
    p.descontoDiario = {false, true};
    FigurasTitulo t = titulo();
    t.tipoDesconto = QStringLiteral("V");
    t.desconto = d("15.00");
    struct Caso {
        QDateTime agora;
        const char *d1, *d2;
    } casos[] = {
        // midnight of the discount date is still in time; 2 days 6 hours to the due date
        {QDateTime(QDate(2026, 3, 10), QTime(0, 0)), "15.00", "2.00"},
        {QDateTime(QDate(2026, 3, 9), QTime(18, 0)), "15.00", "2.25"},
        // after midnight of the discount date it no longer applies
        {QDateTime(QDate(2026, 3, 10), QTime(0, 1)), "0.00", "2.00"},
        {QDateTime(QDate(2026, 3, 12), QTime(0, 0, 1)), "0.00", "0.00"},
    };
    for (const Caso &c : casos) {
        const auto v = CalculaPagamento(t, p, c.agora);
        EXPECT_EQ(v.desconto[0], d(c.d1)) << c.agora.toString().toStdString();
        EXPECT_EQ(v.desconto[1], d(c.d2)) << c.agora.toString().toStdString();
        EXPECT_EQ(v.liquido, v.bruto - v.desconto[0] - v.desconto[1]);
    }
}
