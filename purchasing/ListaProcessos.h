// What the purchase-process list reads and how its status boxes become status codes:
// the list's statement over the process view, the statement of the permitted companies,
// the codes each status box selects, and the token in the web-quotation service's
// answer. Pure text and values; no database here.
#pragma once

#include <QList>
#include <QString>

namespace compras {

// The key of the per-session value list that carries the checked status codes.
inline constexpr int ChaveSituacoes = 99;

// The status boxes of the list, in screen order.
struct SituacoesMarcadas {
    bool pendente = false;
    bool liberadoAprovacao = false;
    bool aprovado = false;
    bool reprovado = false;
    bool aguardandoRecebimento = false;
    bool recebidas = false;
    bool baixadas = false;
};

// The status codes the checked boxes select, ascending: "Recebidas" stands for late,
// partial and full receipt (6, 7 and 8).
QList<int> CodigosSituacao(const SituacoesMarcadas &marcadas);

// One statement: the processes of :codigo_empresa opened between :data_inicial and
// :data_final (inclusive) whose status code is in the session's list 99, newest first.
// The filter and sort markers follow the fixed conditions.
QString SqlListaProcessos();

// The permitted companies with the label "(" + code as ' 09' + ") " + name.
QString SqlEmpresasPermitidas();

// The token inside the service's quoted answer (its first and last characters
// dropped). Throws std::invalid_argument when the answer is not a quoted text.
QString TokenDaResposta(const QString &corpo);

} // namespace compras
