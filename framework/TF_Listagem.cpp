// Reading a grid into listing columns and filling the listing frames with them.
#include "TF_Listagem.h"

#include "DBGrid.h"
#include "Query.h"
#include "Units.h"
#include "Value.h"

#include <QHeaderView>

namespace {

// Keeps only the horizontal part of an alignment, with left as the fallback: AlignRight with
// AlignVCenter gives AlignRight, and AlignVCenter alone gives AlignLeft.
Qt::Alignment horizontal(Qt::Alignment a)
{
    const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
    return h ? h : Qt::AlignLeft;
}

// The grid's own width of a column in pixels; a hidden column keeps the width its
// column definition gives it, or the header's default.
int larguraPixels(const ui::DBGrid &grid, int c)
{
    if (!grid.isColumnHidden(c) && grid.columnWidth(c) > 0)
        return grid.columnWidth(c);
    // A column beyond the defined ones counts as width 0 and so takes the header's default, as
    // does a definition without a width.
    const int definida = c < int(grid.queryModel()->columns().size()) ? grid.queryModel()->columns()[size_t(c)].width : 0;
    return definida > 0 ? definida : grid.horizontalHeader()->defaultSectionSize();
}

} // namespace

// Builds one listing column for each grid column that is kept, in grid order. When titulos is
// given and the grid's alignment is in use, it gets one entry per kept column, so the same index
// serves both lists.
std::vector<report::ListColumn> colunasDaGrade(const ui::DBGrid &grid, const LeituraGrade &leitura,
                                               std::vector<Qt::Alignment> *titulos)
{
    std::vector<report::ListColumn> colunas;
    const ui::QueryModel &modelo = *grid.queryModel();
    const db::Query *q = grid.query();
    for (int c = 0; c < modelo.columnCount(); ++c) {
        // The skip comes before either list grows, which keeps titulos and the result in step.
        if (leitura.somenteVisiveis && grid.isColumnHidden(c))
            continue;
        report::ListColumn col;
        col.title = modelo.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        col.field = modelo.fieldNameOf(c);
        col.width = report::mmFromPixels(larguraPixels(grid, c));
        const int f = modelo.fieldIndexOf(c);
        // Without a query or a matching field the type is Unknown, and fieldDef is not called with
        // a negative index.
        const db::DataType tipo = q && f >= 0 ? q->fieldDef(f).type : db::DataType::Unknown;
        bool direita = db::isNumeric(tipo);
        if (leitura.alinhamentoDaGrade) {
            // What the grid itself shows: numbers to the right in the cells, and the
            // titles as its header aligns them.
            if (titulos) {
                const QVariant a = modelo.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
                titulos->push_back(horizontal(a.isValid() ? Qt::Alignment(a.toInt())
                                                          : grid.horizontalHeader()->defaultAlignment()));
            }
        } else if (leitura.textosDireita) {
            // Text, memo and date columns join the numbers on the right; this option has no effect
            // when the grid's own alignment is used.
            direita = direita || tipo == db::DataType::String || tipo == db::DataType::Memo
                   || tipo == db::DataType::Date || tipo == db::DataType::DateTime;
        }
        col.alignment = direita ? Qt::AlignRight : Qt::AlignLeft;
        colunas.push_back(col);
    }
    return colunas;
}

// Returns false without touching the frame when there is no grid or the grid has no query.
bool ListagemDeGrade::montaListagem(TF_Relatorio_Default &frame, const ui::DBGrid *grid, const LeituraGrade &leitura)
{
    if (!grid || !grid->query())
        return false;
    // This object owns the data and the report gets only a plain pointer, so it must live as long
    // as the report uses it. On a second call the assignment frees the earlier data, hence setData
    // right after it.
    m_dados = std::make_unique<report::QueryData>(*grid->query());
    report::Report &r = frame.QuickRep1;
    r.setData(m_dados.get());
    std::vector<Qt::Alignment> titulos;
    const std::vector<report::ListColumn> colunas =
        colunasDaGrade(*grid, leitura, leitura.alinhamentoDaGrade ? &titulos : nullptr);
    // A copy, because adding the columns may turn the page to landscape and the old width is
    // needed afterwards.
    const report::PageSetup antes = r.page;
    m_plano = report::addListingColumns(r, colunas);
    report::Band &cabecalho = *r.columnHeader();
    cabecalho.name = QStringLiteral("ColumnHeaderBand1");
    r.detail()->name = QStringLiteral("DetailBand1");
    if (leitura.alinhamentoDaGrade) {
        // The titles keep the grid's title alignment, the data the grid's cell alignment.
        auto &rotulos = cabecalho.elements();
        // Labels follow the order of placement, while titulos follows the order of colunas;
        // placed[i].column links them. If placed[1].column is 2, the second label takes
        // titulos[2].
        for (size_t i = 0; i < m_plano.placed.size() && i < rotulos.size(); ++i)
            rotulos[i].align(titulos[size_t(m_plano.placed[i].column)] | Qt::AlignVCenter);
    }
    // The footer moves by the width gained: from 190 to 277, for instance, it shifts by 87.
    if (m_plano.turnedLandscape(antes))
        frame.moveRodapeParaPaisagem(r.page.contentWidth() - antes.contentWidth());
    return true;
}

// --- TF_Listagem ------------------------------------------------------------------------

TF_Listagem::TF_Listagem(QObject *parent) : TF_Relatorio_Default(parent)
{
    setObjectName(QStringLiteral("F_Listagem"));
    QRShapeCabecalho->visible = false;
    QRShapeRodape->visible = false;
}

// The band pointers are taken only after the listing is built; if it is refused they keep their
// earlier values.
void TF_Listagem::CriaRelatorio(const ui::DBGrid *grid)
{
    if (!montaListagem(*this, grid, LeituraGrade{true, true, false}))
        return;
    ColumnHeaderBand1 = QuickRep1.columnHeader();
    DetailBand1 = QuickRep1.detail();
}

// --- TF_Listagem5 -----------------------------------------------------------------------

TF_Listagem5::TF_Listagem5(QObject *parent) : TF_Relatorio_Default5(parent)
{
    setObjectName(QStringLiteral("F_Listagem5"));
    QRShapeCabecalho->visible = false;
    QRShapeRodape->visible = false;
}

// Common body of the three public variants below, which differ only in the reading options they
// pass.
void TF_Listagem5::cria(const ui::DBGrid *grid, const LeituraGrade &leitura)
{
    if (!montaListagem(*this, grid, leitura))
        return;
    ColumnHeaderBand1 = QuickRep1.columnHeader();
    DetailBand1 = QuickRep1.detail();
}

void TF_Listagem5::CriaRelatorio(const ui::DBGrid *grid) { cria(grid, LeituraGrade{false, false, false}); }

void TF_Listagem5::CriaRelatorio_2(const ui::DBGrid *grid) { cria(grid, LeituraGrade{false, false, true}); }

void TF_Listagem5::CriaRelatorio_3(const ui::DBGrid *grid) { cria(grid, LeituraGrade{true, false, true}); }
