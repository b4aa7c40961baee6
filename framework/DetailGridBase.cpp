// Openings, saving, deleting, the read-only lock and the close check of detail screens.
#include "DetailGridBase.h"

#include "DBGrid.h"
#include "DataWidgets.h"
#include "DatabaseError.h"
#include "Datasets.h"
#include "Dialogs.h"
#include "GlobalForms.h"
#include "Guard.h"
#include "Query.h"
#include "Transaction.h"

#include <QApplication>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

DetailGridBase::DetailGridBase(int generation, QWidget *parent) : BaseForm(parent), m_generation(generation)
{
    setObjectName(generation == 5 ? QStringLiteral("F_DetailGrid5") : QStringLiteral("F_DetailGrid2"));
    Panel_ToolBar->setFixedHeight(generation == 5 ? 50 : 37);
    setEnterMode(EnterMode::SingleForm5);
    if (generation == 2) {
        setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
        setSizeGripEnabled(true);
    }
    const bool above = generation == 5;
    if (generation == 5)
        addDivider(QStringLiteral("Template_Separator1"));
    B_Novo = addToolButton(QStringLiteral("B_Novo"), above);
    B_Grava = addToolButton(QStringLiteral("B_Grava"), above);
    if (generation == 5)
        addDivider(QStringLiteral("Template_Separator2"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), above);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = addMenuItem(PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Sair1 = addMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    setFormMenu(PopupMenu1);

    // The sub-grid menu: derived screens attach it to their grids and give its items
    // their actions, so its shortcuts act only there.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    const auto subItem = [this](const QString &name, const QKeySequence &key) {
        auto *a = new QAction(PopupMenu2);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PopupMenu2->addAction(a);
        return a;
    };
    Adiciona1 = subItem(QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert));
    Modifica1 = subItem(QStringLiteral("Modifica1"),
                        generation == 5 ? QKeySequence(Qt::Key_Return) : QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = subItem(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    ui::connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ui::connectGuarded(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });

    // FormCreate.
    OnCommit = [](bool) {};
    retranslateUi();
}

void DetailGridBase::retranslateUi()
{
    B_Novo->setText(tr("&Novo"));
    B_Grava->setText(tr("&Grava"));
    B_Sair->setText(tr("&Sair"));
    if (m_generation == 5) {
        B_Novo->setToolTip(tr("Gravar e inserir um registro"));
        B_Grava->setToolTip(tr("Gravar e fechar a tela"));
        B_Sair->setToolTip(tr("Fechar a janela"));
    } else {
        B_Novo->setToolTip(tr("Grava e insere um novo registro"));
        B_Grava->setToolTip(tr("Grava e fecha a tela"));
        B_Sair->setToolTip(tr("Fechar a tela"));
    }
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void DetailGridBase::readPermissions()
{
    if (m_mainTable)
        m_perm = LePermissoes(m_mainTable->database(), QString::fromLatin1(metaObject()->className()));
}

// --- openings ---------------------------------------------------------------------------

void DetailGridBase::endOpening()
{
    if (m_mainTable && (m_mainTable->state() == db::State::Insert || m_mainTable->state() == db::State::Edit))
        m_mainTable->cancel();
}

void DetailGridBase::NovoRegistro(db::Query *query)
{
    // The list already withheld "new" from a user denied insert.
    m_mainTable = query;
    readPermissions();
    releaseLockedControls();
    m_saveObjectsNow = false;
    m_novaLinha = true;
    Novo();
    ui::Dialogs::instance().showModal(*this);
    endOpening();
}

void DetailGridBase::AlteraRegistro(db::Query *query)
{
    m_mainTable = query;
    readPermissions();
    releaseLockedControls();
    m_saveObjectsNow = m_perm.NO_Update;
    m_novaLinha = false;
    Altera();
    ui::Dialogs::instance().showModal(*this);
    endOpening();
}

void DetailGridBase::ConsultaRegistro(db::Query *query)
{
    m_mainTable = query;
    m_novaLinha = false;
    const bool grava = Grava1->isEnabled(), novo = Novo1->isEnabled();
    for (QToolButton *b : {B_Grava, B_Novo})
        b->setEnabled(false);
    for (QAction *a : {Grava1, Novo1})
        a->setEnabled(false);
    struct Restore {
        DetailGridBase *f;
        bool grava, novo;
        ~Restore()
        {
            // Generation 2 enables them all again; 5 gives back what the menu items had.
            const bool g = f->m_generation == 5 ? grava : true;
            const bool n = f->m_generation == 5 ? novo : true;
            f->B_Grava->setEnabled(g);
            f->Grava1->setEnabled(g);
            f->B_Novo->setEnabled(n);
            f->Novo1->setEnabled(n);
        }
    } restore{this, grava, novo};
    ui::Dialogs::instance().showModal(*this);
}

db::Query &DetailGridBase::mainTable() const
{
    if (!m_mainTable)
        throw db::UsageError(tr("A tela de detalhe não recebeu a consulta principal."));
    return *m_mainTable;
}

void DetailGridBase::Novo()
{
    mainTable().insert();
}

void DetailGridBase::Altera()
{
    mainTable().edit();
}

void DetailGridBase::Cancela()
{
    if (m_mainTable)
        m_mainTable->cancelUpdates();
}

// --- saving and deleting ----------------------------------------------------------------

void DetailGridBase::Grava()
{
    if (m_generation == 2)
        ExecutaOnExit();
    db::Query &q = mainTable();
    // The save owns its transaction: the outermost level commits; inside a caller's
    // transaction it is a savepoint and the caller's commit decides.
    db::Transaction tx(q.database());
    try {
        if (q.state() == db::State::Edit || q.state() == db::State::Insert)
            q.post();
        q.applyUpdates();
        if (OnCommit)
            OnCommit(false);
        // The cache is forgotten only once the rows are really committed, so a failed
        // or rolled-back commit leaves them to save again.
        q.commitUpdatesAfterCommit();
        tx.commit();
    } catch (...) {
        try {
            tx.rollback();
        } catch (...) {
            // The connection may be gone; the first error is the one to report.
        }
        // The person's values stay on the screen for another try.
        if (q.isActive() && q.state() == db::State::Browse && q.row() >= 0)
            q.edit();
        throw;
    }
}

void DetailGridBase::excluiLinha(db::Query *query)
{
    m_mainTable = query;
    db::Query &q = mainTable();
    db::Transaction tx(q.database());
    try {
        q.remove();
        q.applyUpdates();
        if (OnCommit)
            OnCommit(true);
        q.commitUpdatesAfterCommit();
        tx.commit();
    } catch (...) {
        try {
            tx.rollback();
        } catch (...) {
        }
        Cancela();
        throw;
    }
}

void DetailGridBase::ExecutaOnExit()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        return;
    // A memo has no exit handler, but what is typed in it belongs to the row too.
    if (auto *memo = qobject_cast<ui::DBMemo *>(focused)) {
        memo->commitText();
        return;
    }
    // A date box (or the line edit inside it) holds its typed date until editing ends.
    for (QWidget *w = focused; w && w != this; w = w->parentWidget()) {
        if (auto *data = qobject_cast<ui::DBDateEdit *>(w)) {
            data->commitText();
            return;
        }
    }
    auto *edit = qobject_cast<ui::DBEdit *>(focused);
    if (!edit)
        return;
    ui::ExitHandler handler = std::move(edit->onExit);
    edit->onExit = nullptr;
    struct Reattach {
        ui::DBEdit *e;
        ui::ExitHandler &h;
        ~Reattach()
        {
            e->onExit = std::move(h);
            if (e->isVisible() && e->isEnabled())
                e->setFocus(Qt::OtherFocusReason);
        }
    } reattach{edit, handler};
    edit->commitText(); // a value the field refuses stops the save here
    edit->clearFocus();
    if (handler)
        handler(edit);
}

// --- buttons ----------------------------------------------------------------------------

void DetailGridBase::B_NovoClick()
{
    if (m_generation == 5)
        ExecutaOnExit();
    Grava();
    Novo();
    if (m_showHandlerAttached)
        FormShow();
}

void DetailGridBase::B_GravaClick()
{
    if (m_generation == 5)
        ExecutaOnExit();
    Grava();
    // Saved: inside a caller's transaction the cache waits for that commit, which is no
    // reason to ask about unsaved changes on the way out.
    m_fechaGravado = true;
    close();
    m_fechaGravado = false;
}

void DetailGridBase::FormShow()
{
    if (!FirstTabField || !FirstTabField->isVisible())
        return;
    if (m_generation == 2 && !FirstTabField->isEnabled())
        return;
    FirstTabField->setFocus(Qt::OtherFocusReason);
}

void DetailGridBase::showEvent(QShowEvent *e)
{
    // The show handler may be detached by a read-only opening.
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    if (m_showHandlerAttached)
        ui::guarded([this] { FormShow(); });
    // The read-only lock comes when the screen becomes active, after its show handler.
    if (m_saveObjectsNow)
        lockControls();
}

// --- read-only lock -----------------------------------------------------------------------

void DetailGridBase::lockControls()
{
    m_saved.clear();
    TSavedObject first;
    first.SavedObject = this;
    first.OnShow = m_showHandlerAttached;
    m_saved.push_back(first);
    m_showHandlerAttached = false;

    // Every editing control by its kind; "&Sair" and Escape still close the screen.
    travaControles(*this, {QStringLiteral("B_Sair"), QStringLiteral("Sair1")}, m_saved);
    m_saveObjectsNow = false;
}

void DetailGridBase::releaseLockedControls()
{
    for (size_t i = 0; i < m_saved.size(); ++i) {
        const TSavedObject &s = m_saved[i];
        if (i == 0) {
            m_showHandlerAttached = s.OnShow;
            continue;
        }
        liberaControle(s);
    }
    m_saved.clear();
}

// --- closing -------------------------------------------------------------------------------

bool DetailGridBase::FormClose()
{
    // A read-only opening has nothing to save. A new row typed by a user who may insert
    // but not update is still asked about: closing would otherwise drop it unseen.
    if (m_perm.NO_Update && !m_novaLinha)
        return true;
    if (m_fechaGravado)
        return true;
    if (!m_mainTable || !m_mainTable->cachedUpdates() || !m_mainTable->isActive())
        return true;
    db::Query &q = *m_mainTable;
    const bool editing = q.state() == db::State::Edit || q.state() == db::State::Insert;
    if (m_generation == 5 && editing)
        ExecutaOnExit();
    // What is typed but not yet in the row counts as a change too.
    if (editing) {
        for (auto *e : findChildren<ui::DBEdit *>())
            e->commitText();
        for (auto *m : findChildren<ui::DBMemo *>())
            m->commitText();
    }
    if (!q.updatesPending() && !RegistroModificado(&q))
        return true;
    switch (ui::confirmation(IDS_1(), ui::btYesNoCancel, this)) {
    case ui::mrYes:
        Grava();
        return true;
    case ui::mrNo:
        Cancela();
        return true;
    default:
        return false;
    }
}

void DetailGridBase::done(int r)
{
    if (isVisible()) {
        bool close = false;
        ui::guarded([&] { close = FormClose(); });
        if (!close)
            return;
    }
    BaseForm::done(r);
}
