// The payment values of a title settled by a credit.
#include "CalculoPagamento.h"

namespace creditos {

namespace {

db::Decimal centavos(const db::Decimal &v) { return v.rounded(2); }

} // namespace

db::Decimal ValorLiquido(const db::Decimal &bruto, const std::array<db::Decimal, 2> &acrescimo,
                         const std::array<db::Decimal, 2> &desconto)
{
    return bruto + acrescimo[0] + acrescimo[1] - desconto[0] - desconto[1];
}

ValoresPagamento CalculaPagamento(const FigurasTitulo &t, const ParametrosPagamento &p, const QDateTime &agora)
{
    ValoresPagamento v;
    v.bruto = centavos(t.valorAberto);
    // Each k reads only its own flags, so an amount flagged for both slots enters both.
    for (int k = 0; k < 2; ++k) {
        db::Decimal a, d;
        if (!t.despesas.isZero() || !t.valorJuros.isZero()) {
            if (p.outros[k])
                a += t.despesas + t.valorJuros;
        }
        if (t.diasAtraso > 0) {
            if (p.multa[k])
                a += t.multa;
            if (p.mora[k])
                a += t.valorMora;
        }
        if (t.abatimento.signum() > 0 && p.abatimento[k])
            d += t.abatimento;
        if (t.dataDesconto.isValid() && agora <= t.dataDesconto && p.descontoAte[k]) {
            // With type P, a discount of 5 on a gross value of 1000.00 gives 50.00; any other type
            // takes the figure as an amount.
            if (t.tipoDesconto == QLatin1String("P"))
                d += t.desconto.divided(100, 10) * v.bruto;
            else
                d += t.desconto;
        }
        if (t.dataVencimentoOriginal.isValid() && agora <= t.dataVencimentoOriginal && t.descontoDiario.signum() > 0
            && p.descontoDiario[k]) {
            // Days with their fraction up to the original due moment.
            const qint64 segundos = agora.secsTo(t.dataVencimentoOriginal);
            // 129600 seconds before the due moment are 1.5 days, so a daily discount of 2.00 gives
            // 3.00; exactly at the due moment it gives zero.
            d += db::Decimal(static_cast<long long>(segundos)).divided(86400, 10) * t.descontoDiario;
        }
        v.acrescimo[size_t(k)] = centavos(a);
        v.desconto[size_t(k)] = centavos(d);
    }
    // The terms are already rounded to cents, so the net value needs no rounding of its own:
    // 100.00 + 2.35 - 5.00 = 97.35.
    v.liquido = ValorLiquido(v.bruto, v.acrescimo, v.desconto);
    return v;
}

} // namespace creditos
