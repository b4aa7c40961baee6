// What the two list bases share: the main query and its grid, the toolbar and the
// context menu of create, change, delete, filter, print and close, and the user's
// permissions read when the screen is shown.
#pragma once

#include "BaseForm.h"
#include "DBGrid.h"
#include "Permissoes.h"
#include "Query.h"

#include <QPointer>

class QMenu;
class QToolButton;

class EntryGridBase : public BaseForm {
    Q_OBJECT
public:
    explicit EntryGridBase(QWidget *parent = nullptr);
    ~EntryGridBase() override;
    void retranslateUi() override;

    QToolButton *B_Novo;
    QToolButton *B_Altera;
    QToolButton *B_Exclui;
    QToolButton *B_Filtro;
    QToolButton *B_Print;
    QToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Novo1, *Altera1, *Exclui1, *N1, *Filtro1, *Imprime1, *N2, *Sair1;

    db::Query *MainTable() const { return m_mainTable; }
    void setMainTable(db::Query *q) { m_mainTable = q; }
    // The grid that "&Imprime" prints.
    ui::DBGrid *Grid() const { return m_grid; }
    void setGrid(ui::DBGrid *g) { m_grid = g; }

    bool NO_Insert() const { return m_perm.NO_Insert; }
    bool NO_Update() const { return m_perm.NO_Update; }
    bool NO_Delete() const { return m_perm.NO_Delete; }

protected:
    // The derived screen supplies what creating, changing and deleting do.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick() {}
    virtual void B_PrintClick() {}
    virtual void B_SairClick() { close(); }

    // After the derived base created its buttons: the context menu, whose items click
    // them, and the handlers.
    void buildMenu();
    void readPermissions();
    // The report title of the listing: "Listagem " + caption.
    virtual QString tituloListagem() const;
    // Builds the listing of the grid (TF_Listagem in generation 2, TF_Listagem5 in
    // generation 5), previews it and destroys it.
    virtual void ImprimeGrade(ui::DBGrid *grid, const QString &titulo);

    QPointer<db::Query> m_mainTable;
    QPointer<ui::DBGrid> m_grid;
    Permissoes m_perm;
};
