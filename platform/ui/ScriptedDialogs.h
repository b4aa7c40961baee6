// A Dialogs service for tests: answers from queues in order and records everything it
// was asked to show. A box with a single button is answered with that button without
// taking an answer from the queue; a box that finds the queue empty is recorded as
// unanswered and gets its most cautious button (Cancel, No or the last one).
#pragma once

#include "Dialogs.h"

#include <QList>
#include <deque>
#include <functional>

namespace ui {

class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Modal };
    struct Shown {
        Kind kind = Kind::Message;
        MessageKind messageKind = MessageKind::Information; // for messages
        QString caption;
        QString text;   // message text, input prompt, or the screen's objectName
        int answer = 0; // the button or modal result given back
    };
    using ModalHandler = std::function<void(QDialog &)>;

    // Queues answers for message boxes with more than one button.
    ScriptedDialogs &answer(int modalResult) { m_answers.push_back({modalResult, {}}); return *this; }
    // The same, running `meanwhile` while the box is up (another user acting while the
    // person reads the question, for instance).
    ScriptedDialogs &answer(int modalResult, std::function<void()> meanwhile)
    {
        m_answers.push_back({modalResult, std::move(meanwhile)});
        return *this;
    }
    // Queues an input box answer; no value means the person cancelled.
    ScriptedDialogs &answerInput(std::optional<QString> text) { m_inputs.push_back(std::move(text)); return *this; }
    // Queues a file chosen in an open or save dialog ("" = cancelled).
    ScriptedDialogs &answerFile(const QString &path) { m_files.push_back(path); return *this; }
    // Queues a handler for the next modal screen. It runs while the screen is shown and
    // may drive it and close it; a screen still open afterwards is hidden and gives
    // mrNone (a person would still be looking at it).
    ScriptedDialogs &onModal(ModalHandler handler) { m_modals.push_back(std::move(handler)); return *this; }

    const QList<Shown> &shown() const { return m_shown; }
    QList<Shown> messages() const;
    // The texts of all message boxes shown, in order.
    QStringList messageTexts() const;
    const QList<Shown> &unanswered() const { return m_unanswered; }
    void clear();

    int message(MessageKind kind, const QString &text, Buttons buttons, const QString &caption,
                QWidget *parent) override;
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &initial, QWidget *parent) override;
    QString openFile(const QString &caption, const QString &dir, const QString &filter,
                     QWidget *parent) override;
    QString saveFile(const QString &caption, const QString &dir, const QString &filter,
                     QWidget *parent) override;
    int showModal(QDialog &screen) override;

private:
    QString chooseFile(Kind kind, const QString &caption);

    std::deque<std::pair<int, std::function<void()>>> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<QString> m_files;
    std::deque<ModalHandler> m_modals;
    QList<Shown> m_shown;
    QList<Shown> m_unanswered;
};

// Installs a ScriptedDialogs for the lifetime of this object and puts the previous
// service back afterwards.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScopedScriptedDialogs(const ScopedScriptedDialogs &) = delete;
    ScopedScriptedDialogs &operator=(const ScopedScriptedDialogs &) = delete;
    ScriptedDialogs &operator*() { return *m_dialogs; }
    ScriptedDialogs *operator->() { return m_dialogs; }

private:
    ScriptedDialogs *m_dialogs;
    std::unique_ptr<Dialogs> m_previous;
};

} // namespace ui
