// The list's statements and status codes.
#include "ListaProcessos.h"

#include <stdexcept>

namespace compras {

QList<int> CodigosSituacao(const SituacoesMarcadas &m)
{
    QList<int> codigos;
    if (m.pendente)
        codigos << 1;
    if (m.liberadoAprovacao)
        codigos << 2;
    if (m.aprovado)
        codigos << 3;
    if (m.reprovado)
        codigos << 4;
    if (m.aguardandoRecebimento)
        codigos << 5;
    if (m.recebidas)
        codigos << 6 << 7 << 8;
    if (m.baixadas)
        codigos << 9;
    return codigos;
}

QString SqlListaProcessos()
{
    // The view computes status, counts and orders per process through LATERAL joins, so
    // the company and period conditions reach the process index before any of that runs.
    // The status list is read once (ARRAY of the session's list 99) and compared as a
    // plain condition, which the server checks right where the status is computed, before
    // the counts of a process that is not listed; as a semi-join it would come last.
    return QStringLiteral(
        "SELECT v.*\n"
        "  FROM orben_mat.v_processo_compra v\n"
        " WHERE v.codigo_empresa = :codigo_empresa\n"
        "   AND v.data_abertura BETWEEN :data_inicial AND :data_final\n"
        "   AND v.codigo_situacao_compra = ANY (ARRAY(SELECT c.numero FROM orben.clausula_in c\n"
        "                                              WHERE c.chave = 99))\n"
        "/* Clausula WHERE */\n"
        "/* Clausula ORDER BY */\n"
        " ORDER BY v.id_cotacao_compra DESC");
}

QString SqlEmpresasPermitidas()
{
    return QStringLiteral(
        "SELECT e.codigo_empresa,\n"
        "       '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social,\n"
        "       e.smtp, e.porta, e.e_mail_comprador\n"
        "  FROM orben_fis.empresa e\n"
        " WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM orben.empresas_permitidas p)\n"
        " ORDER BY 2");
}

QString TokenDaResposta(const QString &corpo)
{
    const QString t = corpo.trimmed();
    if (t.size() < 2 || t.front() != t.back() || (t.front() != u'"' && t.front() != u'\''))
        throw std::invalid_argument("not a quoted text");
    return t.mid(1, t.size() - 2);
}

} // namespace compras
