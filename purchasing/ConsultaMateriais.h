// The item statement of the quotation screen: one row per material of the process's
// requests, with one group of columns per supplier position (suffix "_<n>"), the lowest
// converted offer of the item ("Valor Ideal") and each offer's percentage against it.
//
// Pure: it builds text from the number of positions only; values travel as the bound
// parameters :ano_processo, :numero_processo and, with positions, :data_base and
// :converter.
#pragma once

#include <QString>
#include <QStringList>

namespace compras {

// The per-position columns, in the order the statement yields them.
const QStringList &colunasPosicao();

// The statement for `posicoes` supplier positions (0 = a quotation nobody takes part in:
// no per-position columns, VENCEDOR and MENOR_VALOR are 0).
QStringList montaSqlMateriais(int posicoes);

// "COLUNA_<n>".
QString colunaPosicao(const QString &coluna, int posicao);

} // namespace compras
