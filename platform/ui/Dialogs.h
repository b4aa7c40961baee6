// The one way a screen asks or tells a person something: message boxes of the four
// kinds, input boxes, file choice and modal showing of screens. The service is
// process-wide and replaceable, so tests answer in place of a person.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace ui {

enum class MessageKind { Warning, Error, Information, Confirmation };

// Answers as the classic modal-result numbers, which callers compare and pass on.
enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

// Button sets, combined with |.
enum Button : unsigned {
    btOk = 1u << 0, btCancel = 1u << 1, btAbort = 1u << 2, btRetry = 1u << 3,
    btIgnore = 1u << 4, btYes = 1u << 5, btNo = 1u << 6, btAll = 1u << 7,
    btNoToAll = 1u << 8, btYesToAll = 1u << 9
};
using Buttons = unsigned;
constexpr Buttons btOkCancel = btOk | btCancel;
constexpr Buttons btYesNo = btYes | btNo;
constexpr Buttons btYesNoCancel = btYes | btNo | btCancel;

// The button set a kind has when the caller names none.
Buttons defaultButtons(MessageKind kind);
// The buttons of a set in the order they are shown, as modal results.
QList<int> buttonResults(Buttons buttons);
// The caption of a kind in the active language ("Advertência", "Erro", ...).
QString kindCaption(MessageKind kind);

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows a message box and returns the pressed button; an empty caption means the
    // kind's own caption, buttons 0 the kind's default set.
    virtual int message(MessageKind kind, const QString &text, Buttons buttons = 0,
                        const QString &caption = {}, QWidget *parent = nullptr) = 0;
    // Asks for a line of text; no value when the person cancels.
    virtual std::optional<QString> input(const QString &caption, const QString &prompt,
                                         const QString &initial = {}, QWidget *parent = nullptr) = 0;
    // A file to read or to write; empty when the person cancels. `filter` is in Qt's
    // "Description (*.ext)" form, entries separated by ";;".
    virtual QString openFile(const QString &caption, const QString &dir = {},
                             const QString &filter = {}, QWidget *parent = nullptr) = 0;
    virtual QString saveFile(const QString &caption, const QString &dir = {},
                             const QString &filter = {}, QWidget *parent = nullptr) = 0;
    // Shows a screen modally and returns its result when it closes.
    virtual int showModal(QDialog &screen) = 0;

    // The installed service (the Qt one unless something else was installed).
    static Dialogs &instance();
    // Installs a service and returns the previous one; null restores the Qt one.
    static std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> dialogs);
};

// Shortcuts for the four kinds with their default buttons.
int warning(const QString &text, QWidget *parent = nullptr);
int error(const QString &text, QWidget *parent = nullptr);
int information(const QString &text, QWidget *parent = nullptr);
int confirmation(const QString &text, Buttons buttons = btYesNo, QWidget *parent = nullptr);

} // namespace ui
