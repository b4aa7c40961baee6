// The SQL texts of the request list: the request query in its two forms (with and
// without write-offs), the write-off statements and the look-ups of the list screen.
// Every value is a bound parameter; the filter builder writes at the "/*FILTRO*/" marker.
#pragma once

#include <QString>

namespace solicitacoes {

// The request query without write-offs (Q_Solicitacao_Compra as designed).
QString SqlSolicitacoes();
// The same with the write-off situation (Q_Bkp_Solicitacao_Compra).
QString SqlSolicitacoesComBaixa();
// Sets or clears the write-off of the requests whose numbers are in :NUMEROS.
QString SqlBaixa();
QString SqlCancelaBaixa();

} // namespace solicitacoes
