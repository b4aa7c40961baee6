// Which requests may join a process under the BRC food-safety normative: traced and
// untraced materials never mix in one process, and a traced request needs every
// supplier of the quotation holding a homologation in force that covers its material
// type. Pure: the process's state and the requests in, the first refusal out.
#pragma once

#include <QString>
#include <optional>
#include <set>
#include <vector>

namespace compras {

struct SolicitacaoBRC {
    int tipo = 0;     // the material's BRC type; > 0 means traced
    QString descricao; // the type's description
};

struct FornecedorBRC {
    int homologacao = -1; // -1 no supplier, 0 no homologation in force, else its id
    int codigo = 0;
    QString nome;
    // The material types the homologation covers; none when it was not found at all
    // (nothing to hold against the supplier then).
    std::optional<std::set<int>> tipos;
};

// The refusal of the first request, in the given order, that may not join; empty when
// all may. `itensRastreados` is the process's count of traced items as last loaded (-1:
// the normative is off or the process has no item); requests earlier in the same list
// do not change it.
QString recusaBRC(int itensRastreados, const std::vector<SolicitacaoBRC> &solicitacoes,
                  const std::vector<FornecedorBRC> &fornecedores);

} // namespace compras
