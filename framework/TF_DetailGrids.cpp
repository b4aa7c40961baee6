// The parts in which the two detail generations differ.
#include "TF_DetailGrid2.h"

#include "TF_DetailGrid5.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "HourGlass.h"
#include "LeituraSegura.h"
#include "Query.h"
#include "SqlSort.h"

void TF_DetailGrid2::ExcluiRegistro(db::Query *query)
{
    if (ui::confirmation(IDS_0(), ui::btYesNo, this) != ui::mrYes)
        return;
    excluiLinha(query);
}

void TF_DetailGrid5::ExcluiRegistro(db::Query *query, bool pergunta, int retorno)
{
    const int resposta = pergunta ? ui::confirmation(IDS_0(), ui::btYesNo, this) : retorno;
    if (resposta != ui::mrYes)
        return;
    excluiLinha(query);
}

void TF_DetailGrid5::CliqueTitulo(ui::DBGrid *grid, int column)
{
    ui::HourGlass hourglass;
    db::Query *q = grid ? grid->query() : nullptr;
    const QString coluna = grid ? grid->fieldNameOf(column) : QString();
    if (!q || coluna.isEmpty())
        return;
    // The grid reports the name in capitals; the text needs the server's spelling.
    const QString field = NomeServidor(*q, coluna);
    q->setSql(sqlsort::consultSort(q->sql(), field));
    q->open();
    grid->setSortIndicator(column, Qt::AscendingOrder);
}
