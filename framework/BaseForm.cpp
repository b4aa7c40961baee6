// The keyboard preview is an application event filter limited to this form's window:
// it sees Enter before the focused control does, as the screens' conventions need.
#include "BaseForm.h"

#include "DBGrid.h"
#include "Guard.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the frame shared by the screens, a tool bar above an empty client area, and calls virtual
// hooks when a form is shown, translated or receives Enter. The constructor registers the form as
// an event filter on qApp and the destructor removes it. In between, eventFilter() picks out an
// Enter pressed in this window's focused control and hands it to FormKeyPress(), where m_enterMode
// decides whether focus moves on or the control gets the key. Grids and multi-line editors are the
// exceptions, found by walking up from the focused widget.
bool isDataGrid(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<ui::DBGrid *>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// The focused widget may be a child of the editor, hence the walk up the parents. The window
// itself is not tested, and null gives false.
bool isMultiLineEdit(QWidget *w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
            return true;
    return false;
}

BaseForm::BaseForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel_ToolBar = new QWidget(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(white);
    auto *panelLayout = new QVBoxLayout(Panel_ToolBar);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    Panel_TopToolBar = new QWidget(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(5);
    panelLayout->addWidget(Panel_TopToolBar);

    ToolBar1 = new QWidget(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m_toolLayout = new QHBoxLayout(ToolBar1);
    m_toolLayout->setContentsMargins(2, 0, 2, 0);
    m_toolLayout->setSpacing(0);
    // This stretch must stay the last item, since it keeps the buttons to the left.
    m_toolLayout->addStretch(1);
    panelLayout->addWidget(ToolBar1);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);
    panelLayout->addWidget(Bevel_Panel);
    outer->addWidget(Panel_ToolBar);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    outer->addWidget(m_client, 1);

    qApp->installEventFilter(this);
}

BaseForm::~BaseForm()
{
    // Done before the QDialog part is destroyed, so events sent during that teardown no longer
    // reach eventFilter().
    qApp->removeEventFilter(this);
}

void BaseForm::retranslateUi() {}

// Resizes the buttons already on the bar and remembers the size for later ones, so it may be
// called before or after addToolButton().
void BaseForm::setToolButtonSize(int width, int height)
{
    m_buttonSize = QSize(width, height);
    for (auto *b : ToolBar1->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        b->setMinimumSize(m_buttonSize);
}

QToolButton *BaseForm::addToolButton(const QString &name, bool pictureAbove)
{
    auto *b = new QToolButton(ToolBar1);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(m_buttonSize);
    b->setToolButtonStyle(pictureAbove ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
    // Inserts just before the closing stretch: with three items and the stretch, count() is 4 and
    // the new button goes to index 3.
    m_toolLayout->insertWidget(m_toolLayout->count() - 1, b);
    return b;
}

QFrame *BaseForm::addDivider(const QString &name)
{
    auto *f = new QFrame(ToolBar1);
    f->setObjectName(name);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    m_toolLayout->insertWidget(m_toolLayout->count() - 1, f);
    return f;
}

QAction *BaseForm::addMenuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut, QToolButton *button)
{
    auto *a = new QAction(menu);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(a);
    // The action also belongs to the form, so its shortcut works while the menu is closed.
    addAction(a);
    // click() does nothing on a disabled button, so disabling the button also stops its menu item
    // and shortcut.
    if (button)
        connect(a, &QAction::triggered, button, [button] { button->click(); });
    return a;
}

QAction *BaseForm::addMenuSeparator(QMenu *menu, const QString &name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

void BaseForm::setFormMenu(QMenu *menu)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context object, so the connection ends with the menu. The point
    // arrives in form coordinates and popup() needs screen ones.
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &p) { menu->popup(mapToGlobal(p)); });
}

void BaseForm::moveToNextControl()
{
    focusNextPrevChild(true);
}

// True withholds Enter from the focused control; false lets it through. The two SingleForm modes
// differ only in multi-line editors, where SingleForm moves on and SingleForm5 leaves the key to
// the editor.
bool BaseForm::FormKeyPress(QWidget *focused)
{
    switch (m_enterMode) {
    case EnterMode::None:
        return false;
    case EnterMode::NextControl:
        moveToNextControl();
        return true;
    case EnterMode::SingleForm:
    case EnterMode::SingleForm5:
        if (isDataGrid(focused)) {
            for (QWidget *w = focused; w; w = w->parentWidget())
                if (auto *grid = qobject_cast<ui::DBGrid *>(w)) {
                    grid->moveToNextColumn();
                    break;
                }
            return false; // the grid still sees the key
        }
        if (m_enterMode == EnterMode::SingleForm5 && isMultiLineEdit(focused))
            return false; // a new line
        moveToNextControl();
        return true;
    }
    return false;
}

bool BaseForm::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            // Only the first delivery, to the focused control of this screen.
            if (w == QApplication::focusWidget() && w->window() == this) {
                // Stays false if FormKeyPress() does not complete, and the control then receives
                // the key.
                bool consumed = false;
                ui::guarded([&] { consumed = FormKeyPress(w); });
                return consumed;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

void BaseForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as restoring a minimized window.
    // Skipping them keeps FormShow() from reloading a screen in use; showing the form again from
    // code does run it.
    if (!e->spontaneous())
        ui::guarded([this] { FormShow(); });
}

void BaseForm::changeEvent(QEvent *e)
{
    // Qt sends this when a translator is installed or removed, so an open form changes its texts
    // without being rebuilt.
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}
