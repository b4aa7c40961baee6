// The Dialogs service: default button sets, the scripted answers and records, modal
// screens driven by a handler, installing/restoring the service, and the real message
// box answering with the pressed button.
#include "Dialogs.h"
#include "QtDialogs.h"
#include "ScriptedDialogs.h"
#include "QtApp.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ui;

TEST(Dialogs, DefaultButtonsAndCaptionsPerKind)
{
    test::qtApp();
    EXPECT_EQ(buttonResults(defaultButtons(MessageKind::Warning)), QList<int>{mrOk});
    EXPECT_EQ(buttonResults(defaultButtons(MessageKind::Error)), QList<int>{mrOk});
    EXPECT_EQ(buttonResults(defaultButtons(MessageKind::Information)), QList<int>{mrOk});
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(buttonResults(defaultButtons(MessageKind::Confirmation)), (QList<int>{mrYes, mrNo}));
    EXPECT_EQ(buttonResults(btYesNoCancel), (QList<int>{mrYes, mrNo, mrCancel}));
    EXPECT_EQ(kindCaption(MessageKind::Warning), QStringLiteral("Advertência"));
    EXPECT_EQ(kindCaption(MessageKind::Error), QStringLiteral("Erro"));
    EXPECT_EQ(kindCaption(MessageKind::Information), QStringLiteral("Informação"));
    EXPECT_EQ(kindCaption(MessageKind::Confirmation), QStringLiteral("Confirmação"));
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasShown)
{
    test::qtApp();
    ScopedScriptedDialogs d;
    // The one-button box below takes nothing from this queue, so mrNo goes to the first
    // confirmation and mrYes to the box after it.
    d->answer(mrNo).answer(mrYes);
    EXPECT_EQ(information(QStringLiteral("Gravado.")), mrOk); // one button: no answer taken
    EXPECT_EQ(confirmation(QStringLiteral("Excluir?")), mrNo);
    EXPECT_EQ(Dialogs::instance().message(MessageKind::Confirmation, QStringLiteral("Gravar?"),
                                          btYesNoCancel, QStringLiteral("Título")), mrYes);
    // Queue exhausted: the cautious button, and the box is listed as unanswered.
    EXPECT_EQ(Dialogs::instance().message(MessageKind::Warning, QStringLiteral("E agora?"), btYesNoCancel), mrCancel);
    // The fallback depends on the buttons offered: the box above had a Cancel and got mrCancel,
    // this one has only Yes and No and gets mrNo.
    EXPECT_EQ(confirmation(QStringLiteral("Mais?")), mrNo);

    const auto shown = d->messages();
    // An assertion rather than an expectation, because the lines below index into the list.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0].messageKind, MessageKind::Information);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Informação"));
    EXPECT_EQ(shown[1].caption, QStringLiteral("Confirmação"));
    // A caption passed by the caller replaces the one derived from the kind.
    EXPECT_EQ(shown[2].caption, QStringLiteral("Título"));
    EXPECT_EQ(shown[2].text, QStringLiteral("Gravar?"));
    // The two boxes shown after the queue ran out; the one-button box is not counted, although it
    // took no answer either.
    EXPECT_EQ(d->unanswered().size(), 2);
    EXPECT_EQ(d->messageTexts().last(), QStringLiteral("Mais?"));
}

TEST(ScriptedDialogs, InputAndFileAnswers)
{
    test::qtApp();
    ScopedScriptedDialogs d;
    // Input and file answers are consumed in the order given. std::nullopt stands for a cancelled
    // input, which stays distinct from an empty text; a cancelled file dialog is an empty path.
    d->answerInput(QStringLiteral("abc")).answerInput(std::nullopt).answerFile(QStringLiteral("/tmp/a.pdf")).answerFile({});
    EXPECT_EQ(Dialogs::instance().input(QStringLiteral("Senha"), QStringLiteral("Digite")), QStringLiteral("abc"));
    EXPECT_FALSE(Dialogs::instance().input(QStringLiteral("Senha"), QStringLiteral("Digite")).has_value());
    EXPECT_EQ(Dialogs::instance().openFile(QStringLiteral("Abrir")), QStringLiteral("/tmp/a.pdf"));
    EXPECT_EQ(Dialogs::instance().saveFile(QStringLiteral("Salvar")), QString());
    // A scripted cancel is an answer like any other, so nothing is listed as unanswered.
    EXPECT_TRUE(d->unanswered().isEmpty());
    EXPECT_EQ(d->shown().size(), 4);
}

TEST(ScriptedDialogs, ModalScreenIsDrivenByTheHandlerAndGivesItsResult)
{
    test::qtApp();
    ScopedScriptedDialogs d;
    QDialog screen;
    screen.setObjectName(QStringLiteral("F_Teste"));
    auto *ok = new QPushButton(QStringLiteral("OK"), &screen);
    ok->setObjectName(QStringLiteral("B_OK"));
    // done() hides the screen and sets the result that showModal() hands back.
    QObject::connect(ok, &QPushButton::clicked, &screen, [&] { screen.done(mrOk); });

    bool sawVisible = false;
    // Each showing uses up one handler: the first showing gets this one, the second gets the one
    // that does nothing.
    d->onModal([&](QDialog &s) {
        // Recorded from inside the handler, to prove that the screen is already visible when the
        // handler runs.
        sawVisible = s.isVisible();
        s.findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
    });
    d->onModal([](QDialog &) {}); // leaves the screen open
    EXPECT_EQ(Dialogs::instance().showModal(screen), mrOk);
    EXPECT_TRUE(sawVisible);
    EXPECT_FALSE(screen.isVisible());
    // A handler that leaves the screen open must not hang the test: showModal() returns mrNone and
    // hides the screen. The mrOk of the first showing does not carry over.
    EXPECT_EQ(Dialogs::instance().showModal(screen), mrNone);
    EXPECT_FALSE(screen.isVisible());
    ASSERT_EQ(d->shown().size(), 2);
    EXPECT_EQ(d->shown()[0].kind, ScriptedDialogs::Kind::Modal);
    // A modal screen is recorded under its object name, not its window title.
    EXPECT_EQ(d->shown()[0].text, QStringLiteral("F_Teste"));
    EXPECT_EQ(d->shown()[0].answer, mrOk);
}

TEST(Dialogs, InstallReturnsThePreviousServiceAndScopedRestoresIt)
{
    test::qtApp();
    // Taken before the inner scope, so that the same address can be expected again once the scoped
    // object has gone.
    Dialogs *before = &Dialogs::instance();
    {
        ScopedScriptedDialogs d;
        EXPECT_EQ(&Dialogs::instance(), &*d);
    }
    EXPECT_EQ(&Dialogs::instance(), before);
}

TEST(QtDialogs, MessageBoxShowsPortugueseButtonsAndReturnsThePressedOne)
{
    test::qtApp();
    struct Row { Buttons buttons; QString press; int result; };
    // The texts are compared exactly as the buttons hold them, so the mnemonic's ampersand in
    // "&Não" is part of the match.
    for (const Row &r : {Row{btYesNo, "&Não", mrNo}, Row{btYesNoCancel, "Cancelar", mrCancel},
                         Row{btOk, "OK", mrOk}}) {
        QStringList seen;
        QString title;
        // message() blocks until a button is pressed, so the press is scheduled beforehand; the
        // zero timer fires in the event loop that the box itself runs.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            for (QAbstractButton *b : box->buttons())
                seen << b->text();
            // A second pass, so that every text is recorded before a click closes the box.
            for (QAbstractButton *b : box->buttons())
                if (b->text() == r.press)
                    b->click();
        });
        QtDialogs qt;
        Dialogs &production = qt;
        EXPECT_EQ(production.message(MessageKind::Confirmation, QStringLiteral("Continuar?"), r.buttons), r.result);
        // No caption was passed, so the title is the one for the kind.
        EXPECT_EQ(title, QStringLiteral("Confirmação"));
        EXPECT_TRUE(seen.contains(r.press)) << seen.join(u',').toStdString();
    }
}
