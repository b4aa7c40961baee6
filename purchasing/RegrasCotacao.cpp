// Exact arithmetic only: products and sums of NUMERIC values are exact, a division by 100
// is exact with two more places, and every rounding is the database's (half away from
// zero) at the places its function rounds to.
#include "RegrasCotacao.h"

namespace compras::regras {

namespace {

const Decimal kCem(100);

Decimal porCento(const Decimal &v)
{
    // v / 100 needs exactly two more places than v has.
    return v.divided(kCem, v.scale() + 2);
}

} // namespace

bool ehPercentual(const QString &tipo)
{
    return tipo == QLatin1String("P") || tipo == QLatin1String("%");
}

Decimal valorAjuste(const Decimal &valor, bool percentual, const Decimal &base)
{
    if (valor.isZero())
        return Decimal(0);
    return percentual ? porCento(valor * base) : valor;
}

Decimal totalLinha(const Linha &l)
{
    const Decimal bruto = l.quantidade * l.valorUnitario;
    const Decimal impostos = valorAjuste(l.percentualIcms + l.valorImposto, l.impostoPercentual, bruto);
    return (bruto + impostos + l.valorIcmsSt - l.valorDesconto + l.valorAcrescimo).rounded(2);
}

Decimal totalOferta(const Oferta &o)
{
    return (o.valorFrete + o.totalLinhas + valorAjuste(o.acrescimo, o.acrescimoPercentual, o.totalLinhas)
            - valorAjuste(o.desconto, o.descontoPercentual, o.totalLinhas))
        .rounded(2);
}

Decimal converteValor(const Decimal &total, const Decimal &indice, bool converter)
{
    return converter ? (total * indice).rounded(2) : total;
}

std::optional<Decimal> menorValor(const std::vector<Decimal> &valores)
{
    std::optional<Decimal> menor;
    for (const Decimal &v : valores)
        if (!v.isZero() && (!menor || v < *menor))
            menor = v;
    return menor;
}

std::optional<Decimal> percentualMenorValor(const Decimal &valor, const Decimal &menor)
{
    if (valor.isZero() || menor.isZero())
        return std::nullopt;
    if (valor == menor)
        return Decimal(0);
    return ((valor - menor) * kCem).divided(menor, 6);
}

} // namespace compras::regras
