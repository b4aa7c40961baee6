// Scripted answers and the record of what was shown, for tests.
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>

namespace ui {

// Answers dialog requests without a person: a request takes the front reply of its queue, is
// recorded in m_shown and returns that reply. One that needs a reply and finds its queue empty is
// also copied to m_unanswered, so a test can tell a planned cancel from a forgotten answer.
// ScopedScriptedDialogs installs such an object as the service and restores the previous one when
// it ends.
QList<ScriptedDialogs::Shown> ScriptedDialogs::messages() const
{
    QList<Shown> out;
    for (const auto &s : m_shown)
        if (s.kind == Kind::Message)
            out << s;
    return out;
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList out;
    for (const auto &s : m_shown)
        if (s.kind == Kind::Message)
            out << s.text;
    return out;
}

void ScriptedDialogs::clear()
{
    m_answers.clear();
    m_inputs.clear();
    m_files.clear();
    m_modals.clear();
    m_shown.clear();
    m_unanswered.clear();
}

int ScriptedDialogs::message(MessageKind kind, const QString &text, Buttons buttons,
                             const QString &caption, QWidget *)
{
    if (!buttons)
        buttons = defaultButtons(kind);
    const QList<int> results = buttonResults(buttons);
    Shown s{Kind::Message, kind, caption.isEmpty() ? kindCaption(kind) : caption, text, 0};
    if (results.size() == 1) {
        s.answer = results.first();
    } else if (!m_answers.empty()) {
        // The entry leaves the queue before its callback runs, so the callback may queue answers
        // or raise another box. A box raised there is recorded ahead of this one.
        auto [resposta, enquanto] = std::move(m_answers.front());
        m_answers.pop_front();
        s.answer = resposta;
        if (enquanto)
            enquanto();
    } else {
        s.answer = results.contains(mrCancel) ? int(mrCancel)
                 : results.contains(mrNo)     ? int(mrNo)
                                              : results.last();
        m_unanswered << s;
    }
    m_shown << s;
    return s.answer;
}

std::optional<QString> ScriptedDialogs::input(const QString &caption, const QString &prompt,
                                              const QString &, QWidget *)
{
    Shown s{Kind::Input, MessageKind::Information, caption, prompt, mrCancel};
    std::optional<QString> out;
    if (!m_inputs.empty()) {
        out = m_inputs.front();
        m_inputs.pop_front();
        // Presence decides, not content: a queued empty string is an accepted input (mrOk), a
        // queued nullopt a cancel.
        s.answer = out ? int(mrOk) : int(mrCancel);
    } else {
        m_unanswered << s;
    }
    m_shown << s;
    return out;
}

QString ScriptedDialogs::chooseFile(Kind kind, const QString &caption)
{
    // Open and save requests share one queue, so paths are queued in the order the dialogs appear.
    Shown s{kind, MessageKind::Information, caption, {}, mrCancel};
    QString out;
    if (!m_files.empty()) {
        out = m_files.front();
        m_files.pop_front();
        s.text = out;
        s.answer = out.isEmpty() ? int(mrCancel) : int(mrOk);
    } else {
        m_unanswered << s;
    }
    m_shown << s;
    return out;
}

QString ScriptedDialogs::openFile(const QString &caption, const QString &, const QString &, QWidget *)
{
    return chooseFile(Kind::OpenFile, caption);
}

QString ScriptedDialogs::saveFile(const QString &caption, const QString &, const QString &, QWidget *)
{
    return chooseFile(Kind::SaveFile, caption);
}

int ScriptedDialogs::showModal(QDialog &screen)
{
    // An index, because boxes shown by the handler append to m_shown and could invalidate a
    // reference.
    const int index = int(m_shown.size());
    m_shown << Shown{Kind::Modal, MessageKind::Information, screen.windowTitle(), screen.objectName(), mrNone};
    // A screen shown before may still hold its old result, which would be read below as this
    // showing's.
    screen.setResult(mrNone);
    screen.show();
    // As a person's screen would be: active, so that focus and shortcuts work.
    QApplication::setActiveWindow(&screen);
    QApplication::processEvents();
    if (m_modals.empty()) {
        m_unanswered << m_shown[index];
    } else {
        auto handler = std::move(m_modals.front());
        m_modals.pop_front();
        handler(screen);
    }
    int result = screen.result();
    if (screen.isVisible()) {
        screen.hide();
        result = mrNone;
    }
    m_shown[index].answer = result;
    return result;
}

ScopedScriptedDialogs::ScopedScriptedDialogs()
{
    auto d = std::make_unique<ScriptedDialogs>();
    // Taken before the move, which leaves d null.
    m_dialogs = d.get();
    m_previous = Dialogs::install(std::move(d));
}

ScopedScriptedDialogs::~ScopedScriptedDialogs()
{
    Dialogs::install(std::move(m_previous));
}

} // namespace ui
