// The comparison grid's columns: which supplier position and which per-position field
// each column of the item query is, which cells a person types, and how a cell is styled
// (the position's colours, its winners). Resolved once per opening of the item query, so
// that painting and editing a cell need no look-up by name. No widgets.
#pragma once

#include "Query.h"
#include "QueryModel.h"

#include <QString>
#include <vector>

namespace compras {

class ColunasCotacao {
public:
    // A per-position column an offer grid shows: its field, caption and relative width.
    struct ColunaOferta {
        const char *campo;
        const char *titulo; // for tr() in the screen's context
        int largura;
        bool editavel;
    };
    static const std::vector<ColunaOferta> &colunasOferta();

    // Reads the query's columns for positions 1..`posicoes`.
    void resolve(const db::Query &q, int posicoes);

    // The position of a column (0: not a per-position column) and its per-position field
    // (an index in colunasPosicao(), -1 for none).
    int posicao(int coluna) const { return dentro(coluna) ? m_posicao[size_t(coluna)] : 0; }
    int campo(int coluna) const { return dentro(coluna) ? m_campo[size_t(coluna)] : -1; }
    // The per-position field's name of a column ("VALOR_UNITARIO"), empty for none.
    QString nomeCampo(int coluna) const;

    // Whether a person may type into a cell: a typed field of an open offer line
    // (ENCERRADA "0"; no line at all reads empty).
    bool editavel(const db::Query &q, int linha, int coluna) const;
    // The style of an offer cell: the position's colours, the winner's when the row wins
    // for it (by its own flag with several winners, by the general winner otherwise).
    void estilo(const db::Query &q, int linha, int coluna, bool variosVencedores, ui::CellStyle &e) const;

private:
    bool dentro(int coluna) const { return coluna >= 0 && coluna < int(m_posicao.size()); }

    std::vector<int> m_posicao;        // column -> position (0 = none)
    std::vector<int> m_campo;          // column -> per-position field (-1 = none)
    std::vector<bool> m_digitavel;     // column -> a field a person types
    std::vector<int> m_encerrada;      // position -> column ENCERRADA_<n> (-1: none)
    std::vector<int> m_vencedor;       // position -> column VENCEDOR_<n>
    int m_vencedorGeral = -1;          // column VENCEDOR
};

} // namespace compras
