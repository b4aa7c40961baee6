// The generation-5 list base: owns its main query (cached updates through UPD_MainTable)
// and the saved filter criteria, enables its buttons from the permissions and the row
// count, and sorts by title clicks.
#pragma once

#include "EntryGridBase.h"

#include "UpdateSql.h"

class TF_FiltroGlobal2;

class TF_EntryGrid5 : public EntryGridBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *parent = nullptr);
    void retranslateUi() override;

    QFrame *Template_Separator1, *Template_Separator2, *Template_Separator3;
    QToolButton *B_Localiza;
    QToolButton *B_Pesquisa_Principal;

    // The main query on Data_Base; the derived screen supplies its SQL and the texts of
    // UPD_MainTable.
    db::Query *MainTable5() const { return m_query; }
    db::UpdateSql UPD_MainTable;
    // The saved filter criteria (conector, campo, operador, valor1, valor2), kept in
    // memory while the screen is open.
    db::Query *Q_Criterio_Filtro2() const { return m_criterios; }
    db::UpdateSql Upd_Criterio;

    void Ativa_Desativa_Botoes();
    // Title-click sorting of a data grid, ascending.
    void CliqueTitulo(ui::DBGrid *grid, int column);
    // Sorting for a grid whose current column gives the field: descending when that
    // column is shown ascending, else ascending.
    void CliqueTituloCxGrid(ui::DBGrid *grid);

    // The filter dialog while it is open.
    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;

    // The translated text "Listagem ", title prefix of the printed listing.
    QString IDS_0() const { return tr("Listagem "); }

protected:
    void FormShow() override;
    void done(int r) override;
    void B_FiltroClick() override;
    void B_PrintClick() override;
    // Takes the focus away from the current control (commits a value being typed);
    // derived screens add the search.
    virtual void B_LocalizaClick();
    // Runs the filter dialog (TF_FiltroGlobal2) on MainTable with the saved criteria:
    // copies them in, and back when the person confirms; true when it did.
    virtual bool ExecutaFiltro2(db::Query &mainTable, db::Query &criteriosSalvos);

private:
    db::Query *m_query;
    db::Query *m_criterios;
};
