// The inline conditional of the screens' expressions.
#pragma once

#include <QVariant>

// `seVerdadeiro` when the condition converts to true, else `seFalso`.
inline QVariant IIf(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso)
{
    return condicao.toBool() ? seVerdadeiro : seFalso;
}
