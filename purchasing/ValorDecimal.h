// Reading a numeric value of a query as an exact decimal, whatever form it arrived in
// (a decimal, an integer, a text of the server's form); null reads as zero.
#pragma once

#include "Decimal.h"

#include <QVariant>

namespace compras {

inline db::Decimal decimal(const QVariant &v)
{
    if (v.isNull())
        return db::Decimal(0);
    if (v.metaType() == db::decimalMetaType())
        return v.value<db::Decimal>();
    if (const auto d = db::Decimal::fromPlainText(v.toString()))
        return *d;
    return db::Decimal::fromDouble(v.toDouble());
}

} // namespace compras
