// The rules of a quotation's numbers as the screen applies them while a person types: a
// line's total, an offer's total with its discount and surcharge, the conversion of a total
// at the currency's index, the lowest non-zero converted value ("Valor Ideal") and an
// offer's percentage against it.
//
// The database owns these rules (pkg_cotacao_compra, suite/database/schema/
// 115_regras_cotacao.sql) and every statement computes them there; this is the copy the
// screen needs before anything is stored. Pure: exact decimals in, exact decimals out, no
// widgets and no database. tests/regras/casos_cotacao.json runs through both, and through
// the web page's script, so they cannot drift.
#pragma once

#include "Decimal.h"

#include <QString>
#include <optional>
#include <vector>

namespace compras::regras {

using db::Decimal;

// Whether a type of discount, surcharge or tax is a percentage: "P" as stored, "%" as
// the screens show it. Anything else, an empty type included, is an amount.
bool ehPercentual(const QString &tipo);

// A discount or surcharge as an amount against `base`: a percentage of it or the value
// itself; nothing for a zero value. Not rounded (a part of a total rounded once).
Decimal valorAjuste(const Decimal &valor, bool percentual, const Decimal &base);

struct Linha {
    Decimal quantidade, valorUnitario;
    bool impostoPercentual = false; // ICMS and IPI as percentages of quantity x price
    Decimal percentualIcms, valorImposto, valorIcmsSt, valorDesconto, valorAcrescimo;
};
// The line's total, to the cent.
Decimal totalLinha(const Linha &l);

struct Oferta {
    Decimal valorFrete, totalLinhas;
    Decimal desconto;
    bool descontoPercentual = false;
    Decimal acrescimo;
    bool acrescimoPercentual = false;
};
// Freight + lines + surcharge - discount, to the cent.
Decimal totalOferta(const Oferta &o);

// A total converted by `indice`: to the cent when converting, as it stands otherwise.
Decimal converteValor(const Decimal &total, const Decimal &indice, bool converter);

// The lowest non-zero value; none when every one is zero.
std::optional<Decimal> menorValor(const std::vector<Decimal> &valores);

// An offer's percentage against the lowest value: none for an offer of zero or without a
// lowest value, 0 at it, else how far above (positive) or below (negative), to 6 places.
std::optional<Decimal> percentualMenorValor(const Decimal &valor, const Decimal &menor);

} // namespace compras::regras
