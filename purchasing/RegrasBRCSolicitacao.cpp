// The BRC conditions on the requests joining a process, in the order the buyer chose
// them; the texts belong to the request dialog that shows them.
#include "RegrasBRCSolicitacao.h"

#include <QCoreApplication>

namespace compras {

// Goes through the requests in order and returns at the first refusal. For one request the mixing
// rule comes first, then suppliers without a homologation in force, then the types covered.
QString recusaBRC(int itensRastreados, const std::vector<SolicitacaoBRC> &solicitacoes,
                  const std::vector<FornecedorBRC> &fornecedores)
{
    for (const SolicitacaoBRC &s : solicitacoes) {
        const bool rastreada = s.tipo > 0;
        // With 2 traced items a request of tipo 0 is refused here; with 0 traced items one of tipo
        // 3 is refused by the next test. A count of -1 passes both.
        if (itensRastreados > 0 && !rastreada)
            return QCoreApplication::translate("TF_CotacaoCompraDetalheSolicitacao",
                                               "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir "
                                               "um item não rastreado. Por favor verifique.");
        if (itensRastreados == 0 && rastreada)
            return QCoreApplication::translate("TF_CotacaoCompraDetalheSolicitacao",
                                               "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido "
                                               "inserir um item rastreado. Por favor verifique.");
        // Suppliers matter to traced requests alone.
        if (!rastreada)
            continue;
        // A whole pass of its own, so a lapsed homologation anywhere in the list is reported
        // before a type another supplier lacks. The -1 of no supplier passes.
        for (const FornecedorBRC &f : fornecedores)
            if (f.homologacao == 0)
                return QCoreApplication::translate("TF_CotacaoCompraDetalheSolicitacao",
                                                   "ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) "
                                                   "fornecedor(es) com homologação BRC não vigente . Por favor verifique.");
        // Without a set of types the supplier is passed over, but an empty set refuses: for tipo
        // 3, {1, 2} and {} both refuse.
        for (const FornecedorBRC &f : fornecedores)
            if (f.homologacao > 0 && f.tipos && !f.tipos->count(s.tipo))
                return QCoreApplication::translate("TF_CotacaoCompraDetalheSolicitacao", "ATENÇÃO! O Tipo de Material ") + QString::number(s.tipo) + QStringLiteral(" - ") + s.descricao
                       + QCoreApplication::translate("TF_CotacaoCompraDetalheSolicitacao", " não está homologado para o fornecedor ") + QString::number(f.codigo)
                       + QStringLiteral(" - ") + f.nome + QCoreApplication::translate("TF_CotacaoCompraDetalheSolicitacao", ". Por favor verifique.");
    }
    return {};
}

} // namespace compras
