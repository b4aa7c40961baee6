// Edit masks of the classic form "mask;keep literals;blank" (as "000.000.000.000;0;" or
// "99.999.999/9999-99"), used to show a stored number (a state registration, a company
// number) with its punctuation. Pure text in, text out.
#pragma once

#include <QString>

// Shows `valor` through `mascara`: the characters of the value that are not punctuation
// fill the mask's places ("0", "9", "#", "L", "l", "A", "a", "C", "c") in order and the
// mask's other characters ("\\" escapes one) stand between them. A value with more or fewer
// characters than the mask has places does not fit it and is shown as stored, so that no
// digit is ever hidden or invented; an empty value stays empty.
QString AplicaMascaraEdicao(const QString &mascara, const QString &valor);
