// Printed listings built at run time from a list screen's grid, on the default frames:
// the grid's columns become the titles of a column-header band and the fields of a
// detail band, side by side with the grid's widths. A row of columns wider than a
// portrait page turns the page to landscape (the footer's issue date and page number
// move right with it); columns that still do not fit are left out.
//
// The framework has one grid, the data grid over a query. The three ways of reading a
// grid map onto it as follows: CriaRelatorio reads it as a data grid, CriaRelatorio_2 as
// a table view (every column; texts and dates right-aligned too) and CriaRelatorio_3 as
// a banded view (only the visible columns).
#pragma once

#include "Listing.h"
#include "TF_Relatorio_Default.h"

#include <memory>

namespace ui { class DBGrid; }

// How a listing reads the columns of a grid.
struct LeituraGrade {
    bool somenteVisiveis = true;
    // Generation 2: titles and data keep the grid's own alignments. Otherwise both are
    // right-aligned for numbers (and, with textosDireita, for texts and dates too).
    bool alinhamentoDaGrade = true;
    bool textosDireita = false;
};

// The grid's columns as listing columns, in grid order; the title alignments, when the
// grid's own are kept, come back in `titulos`.
std::vector<report::ListColumn> colunasDaGrade(const ui::DBGrid &grid, const LeituraGrade &leitura,
                                               std::vector<Qt::Alignment> *titulos = nullptr);

// What the two listings share: the columns, the detail band and the landscape switch.
class ListagemDeGrade {
public:
    const report::ListingPlan &plano() const { return m_plano; }
    // The grid's query as the listing's rows; null until a grid with a query was read.
    report::DataSource *dados() const { return m_dados.get(); }

protected:
    // False (and nothing built) when the grid has no query.
    bool montaListagem(TF_Relatorio_Default &frame, const ui::DBGrid *grid, const LeituraGrade &leitura);

private:
    std::unique_ptr<report::DataSource> m_dados;
    report::ListingPlan m_plano;
};

class TF_Listagem : public TF_Relatorio_Default, public ListagemDeGrade {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject *parent = nullptr);

    report::Band *ColumnHeaderBand1 = nullptr;
    report::Band *DetailBand1 = nullptr;

    // The visible columns of a data grid, with the grid's alignments.
    void CriaRelatorio(const ui::DBGrid *grid);
};

class TF_Listagem5 : public TF_Relatorio_Default5, public ListagemDeGrade {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject *parent = nullptr);

    report::Band *ColumnHeaderBand1 = nullptr;
    report::Band *DetailBand1 = nullptr;

    // Every column of the grid read as a data grid: numbers right-aligned.
    void CriaRelatorio(const ui::DBGrid *grid);
    // Every column, read as a table view: numbers, texts and dates right-aligned.
    void CriaRelatorio_2(const ui::DBGrid *grid);
    // The visible columns, read as a banded view: numbers, texts and dates right-aligned.
    void CriaRelatorio_3(const ui::DBGrid *grid);

private:
    void cria(const ui::DBGrid *grid, const LeituraGrade &leitura);
};
