// The form every screen derives from: a dialog with the white toolbar strip across the
// top (Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel), a client area below it,
// the keyboard preview that implements the Enter conventions, the screen's show hook,
// and retranslation when the language changes.
#pragma once

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

class QHBoxLayout;

class BaseForm : public QDialog {
    Q_OBJECT
public:
    // What Enter does in the screen: nothing special; always the next control; or the
    // next control except in a data grid (next column) and, for the generation-5 bases,
    // in a multi-line box (a new line).
    enum class EnterMode { None, NextControl, SingleForm, SingleForm5 };

    explicit BaseForm(QWidget *parent = nullptr);
    ~BaseForm() override;

    QWidget *Panel_ToolBar;
    QWidget *Panel_TopToolBar;
    QWidget *ToolBar1;
    QFrame *Bevel_Panel;

    // Where derived screens place their controls.
    QWidget *clientArea() const { return m_client; }

    void setEnterMode(EnterMode mode) { m_enterMode = mode; }
    EnterMode enterMode() const { return m_enterMode; }

    // Rebuilds every text a person reads; each class adds its own texts.
    virtual void retranslateUi();

protected:
    // A flat button at the end of ToolBar1, never taking the focus.
    QToolButton *addToolButton(const QString &name, bool pictureAbove = false);
    // A divider at the end of ToolBar1.
    QFrame *addDivider(const QString &name);
    // An item of a context menu that clicks its button; it works as a shortcut of the
    // whole screen too.
    QAction *addMenuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut,
                         QToolButton *button = nullptr);
    QAction *addMenuSeparator(QMenu *menu, const QString &name);
    // The context menu of the form.
    void setFormMenu(QMenu *menu);
    void setToolButtonSize(int width, int height);

    // Runs each time the screen is shown, inside the guard.
    virtual void FormShow() {}
    // Moves the focus to the next control in tab order.
    void moveToNextControl();
    // The Enter handling; true when the key was consumed.
    virtual bool FormKeyPress(QWidget *focused);

    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget *m_client;
    QHBoxLayout *m_toolLayout;
    EnterMode m_enterMode = EnterMode::None;
    QSize m_buttonSize{70, 26};
};

// Whether a widget is (or is inside) a data grid.
bool isDataGrid(QWidget *w);
// Whether a widget is a multi-line text box.
bool isMultiLineEdit(QWidget *w);
