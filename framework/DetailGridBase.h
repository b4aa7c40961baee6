// What the two detail bases share: editing one row of a list's main query (new,
// changed, read-only or consulted), saving it with the screen's dependent writes in one
// transaction, deleting it, the read-only lock of the screen's controls and the check
// that asks before unsaved work is lost.
#pragma once

#include "BaseForm.h"
#include "Permissoes.h"
#include "Query.h"
#include "TravaControles.h"

#include <QPointer>
#include <functional>
#include <vector>

class QMenu;
class QToolButton;

class DetailGridBase : public BaseForm {
    Q_OBJECT
public:
    DetailGridBase(int generation, QWidget *parent = nullptr);
    void retranslateUi() override;

    QToolButton *B_Novo;
    QToolButton *B_Grava;
    QToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Novo1, *Grava1, *N1, *Sair1;
    QMenu *PopupMenu2;
    QAction *Adiciona1, *Modifica1, *Exclui1;

    db::Query *MainTable() const { return m_mainTable; }
    // The control focused when the screen is shown.
    QPointer<QWidget> FirstTabField;
    // Run inside the save's transaction after the row was written and before the commit:
    // false when saving, true when deleting. A throw rolls the whole save back.
    std::function<void(bool deleting)> OnCommit;

    bool NO_Insert() const { return m_perm.NO_Insert; }
    bool NO_Update() const { return m_perm.NO_Update; }
    bool NO_Delete() const { return m_perm.NO_Delete; }
    bool SaveObjectsNow() const { return m_saveObjectsNow; }
    int SavedObjectsCount() const { return int(m_saved.size()); }
    const std::vector<TSavedObject> &SavedObjects() const { return m_saved; }

    // Openings by the list screen: each shows the screen modally and returns when it
    // closes, leaving no insert or edit state behind.
    void NovoRegistro(db::Query *query);
    void AlteraRegistro(db::Query *query);
    void ConsultaRegistro(db::Query *query);

    virtual void Novo();
    void Altera();
    // Saves the row: see the class comment. Throws what failed, with the transaction
    // rolled back and the row back in edit state with the person's values.
    virtual void Grava();
    void Cancela();
    // Makes a save from a toolbar button behave as if the person had left the field
    // being edited: its text goes into the field and its exit handler runs once.
    void ExecutaOnExit();

    // The translated questions.
    QString IDS_0() const { return tr("Deseja excluir registro?"); }
    QString IDS_1() const { return tr("Dados alterados. Deseja gravar o registro?"); }

protected:
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick() { close(); }
    void FormShow() override;
    // The close check; false keeps the screen open.
    virtual bool FormClose();
    void done(int r) override;
    void showEvent(QShowEvent *e) override;

    // Deletes the current row in a transaction with OnCommit(true).
    void excluiLinha(db::Query *query);
    void readPermissions();
    // The main query; a UsageError when the list gave none.
    db::Query &mainTable() const;
    void lockControls();
    void releaseLockedControls();
    int generation() const { return m_generation; }

    QPointer<db::Query> m_mainTable;
    Permissoes m_perm;

private:
    void endOpening();
    bool m_saveObjectsNow = false;
    bool m_novaLinha = false; // this opening is for a new row
    bool m_fechaGravado = false; // closing right after a successful save
    bool m_showHandlerAttached = true;
    std::vector<TSavedObject> m_saved;
    int m_generation;
};
