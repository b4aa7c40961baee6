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
    const auto tr = [](const char *text) { return QCoreApplication::translate("ui::Dialogs", text); };
    switch (result) {
    case mrOk: return {tr("OK"), QMessageBox::AcceptRole};
    case mrCancel: return {tr("Cancelar"), QMessageBox::RejectRole};
    case mrAbort: return {tr("&Abortar"), QMessageBox::RejectRole};
    case mrRetry: return {tr("&Repetir"), QMessageBox::AcceptRole};
    case mrIgnore: return {tr("&Ignorar"), QMessageBox::AcceptRole};
    case mrYes: return {tr("&Sim"), QMessageBox::YesRole};
    case mrNo: return {tr("&Não"), QMessageBox::NoRole};
    case mrAll: return {tr("&Todos"), QMessageBox::YesRole};
    case mrNoToAll: return {tr("Nã&o para todos"), QMessageBox::NoRole};
    case mrYesToAll: return {tr("Sim para t&odos"), QMessageBox::YesRole};
    }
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
    return parent ? parent : QApplication::activeWindow();
}
} // namespace

int QtDialogs::message(MessageKind kind, const QString &text, Buttons buttons,
                       const QString &caption, QWidget *parent)
{
    if (!buttons)
        buttons = defaultButtons(kind);
    QMessageBox box(iconOf(kind), caption.isEmpty() ? kindCaption(kind) : caption, text,
                    QMessageBox::NoButton, parentOr(parent));
    box.setObjectName(QStringLiteral("MessageBox"));
    const QList<int> results = buttonResults(buttons);
    QHash<QAbstractButton *, int> byButton;
    for (int r : results) {
        const auto [text, role] = buttonOf(r);
        byButton.insert(box.addButton(text, role), r);
    }
    // Escape answers with the most cautious button the box has.
    for (int r : {int(mrCancel), int(mrNo), int(mrOk)}) {
        if (results.contains(r)) {
            box.setEscapeButton(byButton.key(r));
            break;
        }
    }
    box.exec();
    return byButton.value(box.clickedButton(), results.contains(mrCancel) ? int(mrCancel) : results.last());
}

std::optional<QString> QtDialogs::input(const QString &caption, const QString &prompt,
                                        const QString &initial, QWidget *parent)
{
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
    return QFileDialog::getOpenFileName(parentOr(parent), caption, dir, filter);
}

QString QtDialogs::saveFile(const QString &caption, const QString &dir, const QString &filter,
                            QWidget *parent)
{
    return QFileDialog::getSaveFileName(parentOr(parent), caption, dir, filter);
}

int QtDialogs::showModal(QDialog &screen)
{
    return screen.exec();
}

} // namespace ui
