// Building a payment of a payable title that a supplier credit settles: the gross value
// is the title's open value on the credit's date, and the company's financial
// parameters say which of the title's amounts (expenses and interest, fine, interest
// for the days overdue, rebate, discount up to a date, daily discount) go into which of
// the two surcharges and two discounts. Pure: figures in, values out.
#pragma once

#include "Decimal.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace creditos {

// What the database tells of a title for settling it (amounts already converted).
struct FigurasTitulo {
    db::Decimal valorAberto;     // on the base date
    db::Decimal despesas, valorJuros, multa, abatimento, descontoDiario, valorMora;
    db::Decimal desconto;        // percentage or amount, by tipoDesconto
    QString tipoDesconto;        // "P" = percentage of the gross value
    int diasAtraso = 0;
    QDateTime dataDesconto;      // discount granted until this moment (null: none)
    QDateTime dataVencimentoOriginal;
};

// Which amounts feed surcharge k / discount k (index 0 and 1).
struct ParametrosPagamento {
    std::array<bool, 2> multa{}, mora{}, outros{};
    std::array<bool, 2> descontoAte{}, abatimento{}, descontoDiario{};
};

struct ValoresPagamento {
    db::Decimal bruto;
    std::array<db::Decimal, 2> acrescimo, desconto;
    db::Decimal liquido;
};

// The payment's values at the server's moment `agora`. Each surcharge and discount is
// rounded to the cent, so that the net value is exactly what the payment row stores.
ValoresPagamento CalculaPagamento(const FigurasTitulo &t, const ParametrosPagamento &p, const QDateTime &agora);

// Net value: gross plus both surcharges less both discounts.
db::Decimal ValorLiquido(const db::Decimal &bruto, const std::array<db::Decimal, 2> &acrescimo,
                         const std::array<db::Decimal, 2> &desconto);

} // namespace creditos
