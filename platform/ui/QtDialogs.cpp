// Real Qt dialogs behind the Dialogs service.
#include "QtDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {
// Buttons carry our own translated captions: Qt's standard ones would stay in English
// when no Qt translation is installed.
std::pair<QString, QMessageBox::ButtonRole> buttonOf(int result)
{
    // The table holds source texts only marked for translation; they are translated at each
    // lookup, so a translator installed after the first call still takes effect.
    struct Entry { int result; const char *text; QMessageBox::ButtonRole role; };
    static const Entry entries[] = {
        {mrOk, QT_TRANSLATE_NOOP("ui::Dialogs", "OK"), QMessageBox::AcceptRole},
        {mrCancel, QT_TRANSLATE_NOOP("ui::Dialogs", "Cancelar"), QMessageBox::RejectRole},
        {mrAbort, QT_TRANSLATE_NOOP("ui::Dialogs", "&Abortar"), QMessageBox::RejectRole},
        {mrRetry, QT_TRANSLATE_NOOP("ui::Dialogs", "&Repetir"), QMessageBox::AcceptRole},
        {mrIgnore, QT_TRANSLATE_NOOP("ui::Dialogs", "&Ignorar"), QMessageBox::AcceptRole},
        {mrYes, QT_TRANSLATE_NOOP("ui::Dialogs", "&Sim"), QMessageBox::YesRole},
        {mrNo, QT_TRANSLATE_NOOP("ui::Dialogs", "&Não"), QMessageBox::NoRole},
        {mrAll, QT_TRANSLATE_NOOP("ui::Dialogs", "&Todos"), QMessageBox::YesRole},
        {mrNoToAll, QT_TRANSLATE_NOOP("ui::Dialogs", "Nã&o para todos"), QMessageBox::NoRole},
        {mrYesToAll, QT_TRANSLATE_NOOP("ui::Dialogs", "Sim para t&odos"), QMessageBox::YesRole},
    };
    for (const Entry &e : entries)
        if (e.result == result)
            return {QCoreApplication::translate("ui::Dialogs", e.text), e.role};
    return {QString(), QMessageBox::InvalidRole};
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QWidget *parentOr(QWidget *parent)
{
    // With no active window either, this is null and the dialog opens without a parent.
    return parent ? parent : QApplication::activeWindow();
}
} // namespace

// Adds one button per result code, remembers which button stands for which code, and maps the
// clicked button back to its code once the box closes.
int QtDialogs::message(MessageKind kind, const QString &text, Buttons buttons,
                       const QString &caption, QWidget *parent)
{
    if (!buttons)
        buttons = defaultButtons(kind);
    QMessageBox box(iconOf(kind), caption.isEmpty() ? kindCaption(kind) : caption, text,
                    QMessageBox::NoButton, parentOr(parent));
    box.setObjectName(QStringLiteral("MessageBox"));
    const QList<int> results = buttonResults(buttons);
    // With custom buttons the return value of exec() is not one of our codes, so the answer is
    // found through the button's pointer.
    QHash<QAbstractButton *, int> byButton;
    for (int r : results) {
        const auto [text, role] = buttonOf(r);
        byButton.insert(box.addButton(text, role), r);
    }
    // Escape answers with the most cautious button the box has.
    for (int r : {int(mrCancel), int(mrNo), int(mrOk)}) {
        // The first match wins: a box with Yes and No has no mrCancel, so Escape answers mrNo. A
        // box with only Retry and Ignore matches none and leaves Escape to Qt's own rules.
        if (results.contains(r)) {
            box.setEscapeButton(byButton.key(r));
            break;
        }
    }
    box.exec();
    // If no known button was clicked, the answer is mrCancel where the box offers it, else the
    // last result; the list must therefore not be empty.
    return byButton.value(box.clickedButton(), results.contains(mrCancel) ? int(mrCancel) : results.last());
}

std::optional<QString> QtDialogs::input(const QString &caption, const QString &prompt,
                                        const QString &initial, QWidget *parent)
{
    // The flag tells a cancelled box (nullopt) from one accepted with an empty text (an empty
    // string).
    bool ok = false;
    const QString text = QInputDialog::getText(parentOr(parent), caption, prompt, QLineEdit::Normal,
                                               initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtDialogs::openFile(const QString &caption, const QString &dir, const QString &filter,
                            QWidget *parent)
{
    // A cancelled dialog gives a null string, so callers test for an empty path; the same holds
    // for saveFile.
    return QFileDialog::getOpenFileName(parentOr(parent), caption, dir, filter);
}

QString QtDialogs::saveFile(const QString &caption, const QString &dir, const QString &filter,
                            QWidget *parent)
{
    return QFileDialog::getSaveFileName(parentOr(parent), caption, dir, filter);
}

int QtDialogs::showModal(QDialog &screen)
{
    // Blocks in a nested event loop and returns the dialog's result code; the screen remains the
    // caller's object.
    return screen.exec();
}

} // namespace ui
