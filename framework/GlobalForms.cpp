// Layout and texts of the single-record bases.
#include "GlobalForms.h"

#include "DBGrid.h"
#include "Guard.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the shared parts of the single-record screens: title, toolbar, close button and context
// menu, and the result grid a search dialog asks for. The form constructors create their widgets
// first and call retranslateUi() last, because it writes to pointers they have just filled. The
// close, OK and cancel menu entries go through their toolbar button's click(), which reaches a
// virtual handler that a derived class can override. Pending events run here without user input,
// so no key or mouse click is handled while a screen is half built.
void processPendingMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {
// Changes copies of the button's font and palette and sets them back, so family, size and the
// other colours stay as they were.
void boldNavy(QToolButton *b)
{
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    b->setPalette(p);
}
} // namespace

// --- TF_Global_Form ---------------------------------------------------------------------

TF_Global_Form::TF_Global_Form(QWidget *parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form"));
    Panel_ToolBar->setFixedHeight(37);
    resize(400, 212);
    // During construction this virtual call reaches this class's version even if a derived class
    // overrides it, so a derived constructor has to call its own retranslateUi() after creating
    // its widgets.
    retranslateUi();
}

void TF_Global_Form::retranslateUi()
{
    setWindowTitle(tr("<Inserir um Título>"));
}

// --- TF_Global_Form5 --------------------------------------------------------------------

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    Panel_ToolBar->setFixedHeight(37);
    // A white strip under the buttons, above the bevel line.
    Panel_Separator_1 = new QWidget(Panel_ToolBar);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedHeight(2);
    // The layout must be a QVBoxLayout, since static_cast does not check it. Inserting at
    // Bevel_Panel's index puts the strip just before it; an index of -1 would append the strip at
    // the end instead.
    auto *panel = static_cast<QVBoxLayout *>(Panel_ToolBar->layout());
    panel->insertWidget(panel->indexOf(Bevel_Panel), Panel_Separator_1);
    resize(398, 210);
    retranslateUi();
}

void TF_Global_Form5::retranslateUi()
{
    setWindowTitle(tr("<Inserir um Título>"));
}

// --- TF_Single_Form ---------------------------------------------------------------------

TF_Single_Form::TF_Single_Form(QWidget *parent) : TF_Global_Form(parent)
{
    setObjectName(QStringLiteral("F_Single_Form"));
    processPendingMessages();
    // Adds to the flags already set. It belongs before the first show, because setWindowFlags()
    // hides a visible window.
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    setEnterMode(EnterMode::SingleForm);
    B_Sair = addToolButton(QStringLiteral("B_Sair"));
    boldNavy(B_Sair);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = addMenuItem(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    setFormMenu(PopupMenu3);
    // Escape triggers Sair1, which clicks B_Sair, so both ways end in B_SairClick(). click() does
    // nothing on a disabled button, so disabling B_Sair stops Escape too.
    ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ui::connectGuarded(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    retranslateUi();
}

void TF_Single_Form::retranslateUi()
{
    // Sets the placeholder title again on every call, so a derived class with a title of its own
    // must set it after calling this version.
    TF_Global_Form::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Cerra la pantalla"));
    Sair1->setText(tr("&Salir"));
}

// --- TF_Single_Form5 --------------------------------------------------------------------

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    processPendingMessages();
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    setEnterMode(EnterMode::SingleForm5);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), true);
    boldNavy(B_Sair);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = addMenuItem(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    setFormMenu(PopupMenu3);
    ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ui::connectGuarded(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    retranslateUi();
}

void TF_Single_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

// --- TFilter ------------------------------------------------------------------------------

TFilter::TFilter(QWidget *parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("Filter"));
    Panel_ToolBar->setFixedHeight(37);
    setToolButtonSize(67, 25);
    setEnterMode(EnterMode::SingleForm5);
    B_OK = addToolButton(QStringLiteral("B_OK"));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"));
    // The lambda makes the virtual call at click time, so a derived dialog's override runs
    // although the connection is made in the base constructor.
    ui::connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    ui::connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    resize(356, 148);
    retranslateUi();
}

void TFilter::retranslateUi()
{
    setWindowTitle(tr("Filter"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
}

// The grid belongs to `pai` and the menu to this form; the returned struct only points at them.
// Both callbacks must hold a function, since calling an empty std::function throws.
TFilter::GradePesquisa TFilter::criaGradePesquisa(QWidget *pai, db::Query *query,
                                                  std::function<void()> pesquisa,
                                                  std::function<void(int)> titulo)
{
    GradePesquisa g{};
    g.grade = new ui::DBGrid(pai);
    g.grade->setObjectName(QStringLiteral("DBGrid1"));
    g.grade->setQuery(query);
    g.grade->setReadOnly(true);
    g.grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    g.grade->horizontalHeader()->setHighlightSections(true);

    g.menu = new QMenu(this);
    g.menu->setObjectName(QStringLiteral("PopupMenu1"));
    g.pesquisar = addMenuItem(g.menu, QStringLiteral("Pesquisar1"), QKeySequence(Qt::Key_F3));
    g.ok = addMenuItem(g.menu, QStringLiteral("OK1"), QKeySequence(Qt::Key_Return));
    g.cancela = addMenuItem(g.menu, QStringLiteral("Cancela1"), QKeySequence(Qt::Key_Escape));
    // Moves the Return shortcut from the form to the grid, where it fires only while the grid or a
    // child of it has the focus. Left among the form's actions, it would also fire from the other
    // fields.
    removeAction(g.ok);
    g.ok->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    g.grade->addAction(g.ok);
    g.grade->setContextMenuPolicy(Qt::CustomContextMenu);
    // The lambda below copies these two pointers because `g` is a local that is gone when the menu
    // is requested.
    ui::DBGrid *grade = g.grade;
    QMenu *menu = g.menu;
    connect(grade, &QWidget::customContextMenuRequested, this,
            [grade, menu](const QPoint &at) { menu->popup(grade->viewport()->mapToGlobal(at)); });

    ui::connectGuarded(g.pesquisar, &QAction::triggered, this, [pesquisa] { pesquisa(); });
    // Clicking the button instead of calling B_OKClick() means a disabled B_OK also blocks Enter
    // and the double click below.
    ui::connectGuarded(g.ok, &QAction::triggered, this, [this] { B_OK->click(); });
    ui::connectGuarded(g.cancela, &QAction::triggered, this, [this] { B_Cancela->click(); });
    ui::connectGuarded(grade, &QAbstractItemView::doubleClicked, this, [this] { B_OK->click(); });
    ui::connectGuarded(grade, &ui::DBGrid::titleClicked, this, [titulo](int c) { titulo(c); });
    return g;
}
