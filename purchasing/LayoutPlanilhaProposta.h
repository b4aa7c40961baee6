// Where things stand in the invitation's spreadsheet, shared by the writer (the e-mail
// invitation) and the readers (the buyer's import and the supplier's web page): the
// columns of a line, the hidden sheet that carries the signed reference of the
// participation, and the line's signed tag. Changing a place here changes both sides.
#pragma once

#include <QString>

namespace compras::planilha {

// Columns of a line, from 0 (A).
enum Coluna : int {
    ColSeq = 0,
    ColProduto,
    ColQuantidade,      // requested
    ColUnidade,
    ColValorUnitario,   // typeable from here...
    ColQuantidadeOfertada,
    ColIcms,            // percent
    ColIpi,             // percent
    ColIcmsSt,          // amount
    ColMarca,
    ColPrazo,           // days; ...to here
    ColCodigo,          // material code
    ColObservacao,
    ColEtiqueta,        // hidden: the line's signed tag
    NumColunas
};

inline bool colunaDigitavel(int c) { return c >= ColValorUnitario && c <= ColPrazo; }

// The hidden sheet: A1 the participation's signed reference, A2 the number (from 1) of
// the first line's row.
inline QString nomeFolhaReferencia() { return QStringLiteral("ORBEN_REF"); }

} // namespace compras::planilha
