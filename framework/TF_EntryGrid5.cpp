// Generation-5 list base.
#include "TF_EntryGrid5.h"

#include "DBGrid.h"
#include "Datasets.h"
#include "GlobalForms.h"
#include "Guard.h"
#include "HourGlass.h"
#include "LeituraSegura.h"
#include "Query.h"
#include "SqlSort.h"
#include "TF_FiltroGlobal2.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <memory>

// Builds a list screen that owns its main query and an in-memory query of filter criteria, and
// that enables its buttons from the permissions and the presence of a row. The constructor ties
// the button refresh to opening, posting and deleting; FormShow reads the permissions and opens
// the data; done drops the criteria. Filtering copies the criteria into the dialog and back again
// only on acceptance. Title clicks rewrite the sort in the SQL and reopen the query.
TF_EntryGrid5::TF_EntryGrid5(QWidget *parent) : EntryGridBase(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setEnterMode(EnterMode::SingleForm);
    Panel_ToolBar->setFixedHeight(50);

    m_query = new db::Query(this);
    m_query->setObjectName(QStringLiteral("MainTable"));
    m_query->setDatabaseName(QStringLiteral("Data_Base"));
    m_query->setCachedUpdates(true);
    m_query->setUpdateObject(&UPD_MainTable);
    // These three events can change whether there is a current row: posting the first record
    // enables the row buttons, and deleting the last one disables them.
    const auto botoes = [this](db::Query &) { Ativa_Desativa_Botoes(); };
    m_query->afterOpen += botoes;
    m_query->afterPost += botoes;
    m_query->afterDelete += botoes;
    setMainTable(m_query);

    m_criterios = new db::Query(this);
    m_criterios->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    m_criterios->setDatabaseName(QStringLiteral("Data_Base"));
    // The casts give the empty result its five typed columns without needing a table, and WHERE
    // false makes it open with no rows. The widths are what the criteria have to fit: 30
    // characters for campo, 40 for each value.
    m_criterios->setSqlText(QStringLiteral(
        "SELECT CAST(NULL AS varchar(2)) AS conector, CAST(NULL AS varchar(30)) AS campo,\n"
        "       CAST(NULL AS varchar(15)) AS operador, CAST(NULL AS varchar(40)) AS valor1,\n"
        "       CAST(NULL AS varchar(40)) AS valor2\n"
        " WHERE false"));
    m_criterios->setCachedUpdates(true);
    // Rows are only kept in memory: statements that do nothing, never applied.
    Upd_Criterio = db::UpdateSql(QStringLiteral("/* inclusão em memória */"), QStringLiteral("/* alteração em memória */"),
                                 QStringLiteral("/* exclusão em memória */"));
    m_criterios->setUpdateObject(&Upd_Criterio);

    Template_Separator1 = addDivider(QStringLiteral("Template_Separator1"));
    B_Novo = addToolButton(QStringLiteral("B_Novo"), true);
    B_Altera = addToolButton(QStringLiteral("B_Altera"), true);
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"), true);
    Template_Separator2 = addDivider(QStringLiteral("Template_Separator2"));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), true);
    B_Pesquisa_Principal = addToolButton(QStringLiteral("B_Pesquisa_Principal"), true);
    // This class connects no click to the button; a derived screen that shows it has to do so.
    B_Pesquisa_Principal->hide();
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"), true);
    B_Print = addToolButton(QStringLiteral("B_Print"), true);
    Template_Separator3 = addDivider(QStringLiteral("Template_Separator3"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), true);
    buildMenu();
    ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    retranslateUi();
}

void TF_EntryGrid5::retranslateUi()
{
    EntryGridBase::retranslateUi();
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

void TF_EntryGrid5::FormShow()
{
    m_criterios->open();
    processPendingMessages();
    // Must come before the main query opens, because afterOpen runs Ativa_Desativa_Botoes, which
    // reads m_perm.
    readPermissions();
    B_Altera->setText(m_perm.NO_Update ? tr("&Visualiza") : tr("&Altera"));
    m_query->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::done(int r)
{
    // FormClose: the saved criteria last only while the screen is open.
    m_criterios->close();
    EntryGridBase::done(r);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    // Depends on the permission alone, since a record can be added to an empty list.
    B_Novo->setEnabled(!m_perm.NO_Insert);
    const bool hasRow = m_query->isActive() && m_query->row() >= 0 && !m_query->isEmpty();
    // Hidden buttons keep their state; "visible" is as the derived screen set it.
    const auto shown = [](QWidget *w) { return !w->isHidden(); };
    // shown() tests isHidden(), which tells whether the button itself was hidden; isVisible()
    // would also be false while the window is not yet on screen. With a row, B_Altera is enabled
    // even under NO_Update, because it then opens the record for viewing.
    if (hasRow) {
        if (shown(B_Altera))
            B_Altera->setEnabled(true);
        if (shown(B_Print))
            B_Print->setEnabled(true);
        if (shown(B_Exclui) && !m_perm.NO_Delete)
            B_Exclui->setEnabled(true);
        // Done for a hidden button too, because Exclui1 copies its state below and would otherwise
        // stay available.
        if (m_perm.NO_Delete)
            B_Exclui->setEnabled(false);
    } else {
        if (shown(B_Altera))
            B_Altera->setEnabled(false);
        if (shown(B_Exclui))
            B_Exclui->setEnabled(false);
        if (shown(B_Print))
            B_Print->setEnabled(false);
    }
    // Copied last, when the buttons have their final state.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick()
{
    if (QWidget *w = QApplication::focusWidget(); w && w->window() == this)
        w->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick()
{
    ExecutaFiltro2(*m_query, *m_criterios);
}

bool TF_EntryGrid5::ExecutaFiltro2(db::Query &mainTable, db::Query &criteriosSalvos)
{
    std::unique_ptr<TF_FiltroGlobal2> filtro(new TF_FiltroGlobal2(this));
    // A QPointer, so it goes back to null by itself when the dialog is destroyed at the end of
    // this method.
    F_FiltroGlobal2 = filtro.get();
    filtro->Q_Criterio->setDatabase(&mainTable.database());
    // Loads the dialog's own copy, so edits that are then cancelled never reach the saved
    // criteria.
    CopiaCriterios(*filtro->Q_Criterio, criteriosSalvos);
    filtro->Filtro(mainTable);
    const bool ok = filtro->OK;
    if (ok)
        CopiaCriterios(criteriosSalvos, *filtro->Q_Criterio);
    return ok;
}

void TF_EntryGrid5::B_PrintClick()
{
    if (m_grid)
        ImprimeGrade(m_grid, IDS_0() + windowTitle());
}

void TF_EntryGrid5::CliqueTitulo(ui::DBGrid *grid, int column)
{
    ui::HourGlass hourglass;
    db::Query *q = grid ? grid->query() : nullptr;
    const QString coluna = grid ? grid->fieldNameOf(column) : QString();
    if (!q || coluna.isEmpty())
        return;
    // The grid reports the name in capitals; the text needs the server's spelling.
    const QString field = NomeServidor(*q, coluna);
    q->setSql(sqlsort::gridSort(q->sql(), field));
    q->open();
    grid->setSortIndicator(column, Qt::AscendingOrder);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::DBGrid *grid)
{
    ui::HourGlass hourglass;
    db::Query *q = grid ? grid->query() : nullptr;
    // The grid's current column takes the place of a column argument; without a grid the name
    // stays empty and the method returns below.
    const int column = grid ? grid->selectedColumn() : -1;
    const QString coluna = grid ? grid->fieldNameOf(column) : QString();
    if (!q || coluna.isEmpty())
        return;
    // The grid reports the name in capitals; the text needs the server's spelling.
    const QString field = NomeServidor(*q, coluna);
    // The arrow on the grid, not the SQL, holds the direction. With column 3 shown ascending, a
    // call on column 3 gives DESC and the next one ASC; a call on column 5 starts at ASC, as
    // sortColumn() differs.
    const bool descending = grid->sortColumn() == column && grid->sortOrder() == Qt::AscendingOrder;
    q->setSql(sqlsort::gridSort(q->sql(), field, descending ? QStringLiteral("DESC") : QStringLiteral("ASC")));
    q->open();
    // Set only after a successful open, so a failed sort does not upset the next choice of
    // direction.
    grid->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}
