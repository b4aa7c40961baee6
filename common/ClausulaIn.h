// The per-session value lists (orben.clausula_in) that hand a list of values to a query
// filtering with "in (select ... from orben.clausula_in where chave = N)".
#pragma once

#include <QVariant>

void LimpaClausulaIn(int chave);

// Adds a value to a list: 16/32-bit signed integers, floats, doubles and unsigned bytes
// go to NUMERO, dates and date-times to DATA, texts to CARACTER. Any other type (null,
// boolean, 64-bit or unsigned 16/32-bit integers, signed bytes...) raises
// "Tipo de dado inválido!" and inserts nothing.
void InsereClausulaIn(int chave, const QVariant &valor);

// The column a value goes to, or "" when its type is not accepted.
QString ColunaClausulaIn(const QVariant &valor);
