// Toolbar, menu and permissions of the list bases.
#include "EntryGridBase.h"

#include "Auditoria.h"
#include "DBGrid.h"
#include "Guard.h"
#include "Query.h"
#include "TF_Listagem.h"
#include "TF_Preview.h"

#include <QMenu>
#include <QToolButton>

EntryGridBase::EntryGridBase(QWidget *parent) : BaseForm(parent)
{
    // FormCreate: list screens write audit rows of what their users change by hand.
    LogAuditoriaHabilitado = true;
}

// m_mainTable is a QPointer, so a query destroyed before the screen reads as null here and is
// skipped.
EntryGridBase::~EntryGridBase()
{
    // FormDestroy: the main query closes with its screen.
    if (m_mainTable)
        m_mainTable->close();
}

void EntryGridBase::buildMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = addMenuItem(PopupMenu1, QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = addMenuItem(PopupMenu1, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Filtro1 = addMenuItem(PopupMenu1, QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = addMenuItem(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    N2 = addMenuSeparator(PopupMenu1, QStringLiteral("N2"));
    Sair1 = addMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    setFormMenu(PopupMenu1);

    // The lambdas call virtual handlers, so a click runs the derived screen's override. The menu
    // items click these same buttons, which gives toolbar, menu and shortcut one path.
    ui::connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ui::connectGuarded(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    ui::connectGuarded(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    ui::connectGuarded(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
    ui::connectGuarded(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
}

// Every button and menu item is dereferenced without a check, so the derived base has to create
// its buttons and call buildMenu() before the first call.
void EntryGridBase::retranslateUi()
{
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    // The caption follows m_perm, so it reflects the user's rights only if this runs again after
    // readPermissions().
    B_Altera->setText(m_perm.NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

void EntryGridBase::readPermissions()
{
    if (!m_mainTable)
        return;
    // metaObject() gives the class of the actual object, so permissions are looked up per derived
    // screen. Called from a base constructor it would still give the base's name.
    m_perm = LePermissoes(m_mainTable->database(), QString::fromLatin1(metaObject()->className()));
}

QString EntryGridBase::tituloListagem() const
{
    return tr("Listagem ") + windowTitle();
}

void EntryGridBase::ImprimeGrade(ui::DBGrid *grid, const QString &titulo)
{
    if (!grid || !grid->query())
        return;
    // The framework's one grid is a data grid: generation 2 prints its visible columns
    // with their own alignments, generation 5 every column, numbers to the right.
    std::unique_ptr<TF_Relatorio_Default> listagem;
    // The generation is recognised by class name at run time, so this text must match the name of
    // the generation 5 base exactly.
    if (inherits("TF_EntryGrid5")) {
        auto l5 = std::make_unique<TF_Listagem5>();
        l5->CriaRelatorio(grid);
        listagem = std::move(l5);
    } else {
        auto l2 = std::make_unique<TF_Listagem>();
        l2->CriaRelatorio(grid);
        listagem = std::move(l2);
    }
    // The title is set after CriaRelatorio, both on the listing and on the report that the preview
    // receives.
    listagem->setTitulo(titulo);
    listagem->QuickRep1.title = titulo;
    // Declared after the listing, the preview is destroyed before it, so the report it was given
    // outlives it.
    TF_Preview preview(this);
    preview.Execute(listagem->QuickRep1);
}
