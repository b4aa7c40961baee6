// The exception guard: escaping errors reach the installed handler (or the default
// "Erro" message), the silent abort is swallowed, and nothing leaves a signal.
#include "DatabaseError.h"
#include "Guard.h"
#include "ScriptedDialogs.h"
#include "QtApp.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace ui;

namespace {
// These tests throw from callbacks run by guarded or connected through connectGuarded, then look
// at what reached the scripted dialogs or the installed handler. HandlerScope swaps the handler in
// its constructor and puts the previous one back in its destructor, so a test that returns early
// on an ASSERT still leaves the next one the handler it found.
struct HandlerScope {
    explicit HandlerScope(ErrorHandler h) : previous(setErrorHandler(std::move(h))) {}
    ~HandlerScope() { setErrorHandler(std::move(previous)); }
    ErrorHandler previous;
};
} // namespace

TEST(Guard, DefaultHandlerShowsTheErrorTextAsErro)
{
    test::qtApp();
    ScopedScriptedDialogs d;
    guarded([] { throw db::DatabaseError(QStringLiteral("23505"), QStringLiteral("chave duplicada")); });
    // This throw adds no message, so three throws leave two entries and shown[1] belongs to the
    // runtime_error.
    guarded([] { throw db::SilentAbort(); });
    guarded([] { throw std::runtime_error("falhou"); });
    const auto shown = d->messages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].messageKind, MessageKind::Error);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Erro"));
    EXPECT_EQ(shown[0].text, QStringLiteral("chave duplicada"));
    EXPECT_EQ(shown[1].text, QStringLiteral("falhou"));
}

TEST(Guard, InstalledHandlerReceivesErrorsFromConnectedSignals)
{
    test::qtApp();
    ScopedScriptedDialogs d;
    QStringList seen;
    // The handler holds seen by reference; seen is declared first and so outlives the scope.
    HandlerScope scope([&](std::exception_ptr e) { seen << exceptionText(e); });

    struct Receiver : QObject {
        int clicks = 0;
        void B_NovoClick() { ++clicks; throw db::UsageError(QStringLiteral("campo obrigatório")); }
    } receiver;
    QPushButton button;
    connectGuarded(&button, &QPushButton::clicked, &receiver, &Receiver::B_NovoClick);
    // Starts true because a button that is not checkable emits clicked with false: a false here
    // proves that the second slot ran after the first one threw, and that the signal's argument
    // reached it.
    bool checkedArg = true;
    connectGuarded(&button, &QPushButton::clicked, &receiver, [&](bool checked) {
        checkedArg = checked;
        throw db::SilentAbort();
    });
    button.click();
    EXPECT_EQ(receiver.clicks, 1);
    EXPECT_FALSE(checkedArg);
    EXPECT_EQ(seen, QStringList{QStringLiteral("campo obrigatório")});
    EXPECT_TRUE(d->messages().isEmpty());
}

TEST(Guard, AFailingHandlerFallsBackToTheDefaultMessage)
{
    test::qtApp();
    ScopedScriptedDialogs d;
    HandlerScope scope([](std::exception_ptr) { throw std::runtime_error("handler broken"); });
    // The message must carry this text, not the one the handler itself threw.
    guarded([] { throw std::runtime_error("original"); });
    ASSERT_EQ(d->messages().size(), 1);
    EXPECT_EQ(d->messages()[0].text, QStringLiteral("original"));
}
