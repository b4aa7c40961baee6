// TNumEdit key by key: decimal separator, sign toggling, filled decimals, range on
// leaving, pasted text and the display without focus.
#include "TNumEdit.h"
#include "Format.h"
#include "ScriptedDialogs.h"
#include "../ui/QtApp.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// The text takes "." as its decimal point whichever format settings are active, so expected values
// read the same in the Portuguese and the English cases.
db::Decimal dec(const char *plain) { return db::Decimal::fromPlainText(QString::fromLatin1(plain)).value(); }

// Puts the box in a window beside a plain line edit, because much of its behaviour hangs on
// gaining and losing the focus and needs a second widget to take it. The window owns both
// children, so the raw pointers are not deleted here.
struct NumEditTest : ::testing::Test {
    void SetUp() override
    {
        auto *l = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        edit->setObjectName("NumEdit1");
        other = new QLineEdit(&window);
        other->setObjectName("edtOutro");
        l->addWidget(edit);
        l->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Focuses the box holding `v` with the caret at `caret` and nothing selected.
    void focusWith(const char *v, int caret)
    {
        // The value goes in before the caret is set, because positions count in the formatted
        // text: "12.34" shows as "12,34", where caret 3 stands right behind the comma.
        edit->setValue(dec(v));
        edit->setFocus();
        // Entering the box selects all its text. That has to be over before deselect() and the
        // caret position, or it would undo them.
        QApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus());
        edit->deselect();
        edit->setCursorPosition(caret < 0 ? int(edit->text().size()) : caret);
    }
    // Members are initialised in the order they are declared, and a QWidget cannot be built
    // without a QApplication, so this must stay above window.
    QApplication &app = test::qtApp(); // before the widgets
    QWidget window;
    TNumEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};
} // namespace

TEST_F(NumEditTest, DefaultsAndDisplayWithoutFocus)
{
    EXPECT_EQ(edit->Decimals(), 2);
    EXPECT_TRUE(edit->ShowSeparator());
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(edit->Value(), dec("0"));
    // The box may have received the focus when the window was shown. It has to lose it first, as
    // the grouped display belongs to the box without focus.
    other->setFocus();
    QApplication::processEvents();
    edit->setValue(dec("1234.5"));
    EXPECT_EQ(edit->text(), "1.234,50");
    // The setting takes effect on the shown text at once, with no change of focus in between.
    edit->setShowSeparator(false);
    EXPECT_EQ(edit->text(), "1234,50");
    edit->setShowSeparator(true);
    edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), "1234,50"); // entering: fixed notation, all selected
    EXPECT_EQ(edit->selectedText(), "1234,50");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), "1.234,50");
}

TEST_F(NumEditTest, FilledDecimalsRefuseAtTheEndAndOverwriteBefore)
{
    QSignalSpy refused(edit, &TNumEdit::refused);
    // The caret is at the end and both decimals are filled, so the 5 has no place to go: one
    // refusal, with value and text unchanged.
    focusWith("12.34", -1);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(edit->Value(), dec("12.34"));
    EXPECT_EQ(edit->text(), "12,34");

    QTest::keyClick(edit, Qt::Key_Backspace); // still allowed at the end
    EXPECT_EQ(edit->text(), "12,3");

    focusWith("12.34", 3); // between the separator and the first decimal
    // The 9 goes in before the 3 and the last digit drops off: "12,34" becomes "12,93", not
    // "12,94".
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(edit->text(), "12,93");
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(NumEditTest, DecimalSeparatorMovesBehindTheExistingOneOrCutsTheText)
{
    focusWith("12.34", 0);
    // The comma is already there, so the key only moves the caret behind it, from 0 to 3, and adds
    // nothing to the text.
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(edit->text(), "12,34");
    focusWith("12.34", 0);
    QTest::keyClick(edit, '.'); // the point is the separator too
    EXPECT_EQ(edit->cursorPosition(), 3);

    edit->setDecimals(0);
    focusWith("12345", 1);
    QSignalSpy refused(edit, &TNumEdit::refused);
    QTest::keyClick(edit, ',');
    EXPECT_EQ(refused.count(), 1); // no decimals, no separator
    EXPECT_EQ(edit->text(), "12345");

    edit->setDecimals(2);
    // setText() is used because setValue() would show "12345,00", and the key would then find a
    // separator to jump to.
    edit->setText("12345");
    edit->deselect();
    edit->setCursorPosition(1);
    // The comma splits the text after the 1, and of the remaining "2345" only two digits fit the
    // decimals, which leaves "1,23".
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->text(), "1,23");
}

TEST_F(NumEditTest, MinusTogglesTheSignOfANonZeroValue)
{
    QSignalSpy refused(edit, &TNumEdit::refused);
    focusWith("0", 1);
    // Zero has no sign to toggle. The key is swallowed without counting as refused.
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), "0,00");
    EXPECT_EQ(refused.count(), 0);

    focusWith("5", 1);
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), "-5,00");
    EXPECT_EQ(edit->Value(), dec("-5"));
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), "5,00");

    // Negative, caret at the start: only "-" is taken.
    focusWith("-5", 0);
    // A digit taken here would stand in front of the sign, as in "7-5,00".
    QTest::keyClick(edit, Qt::Key_7);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(edit->text(), "-5,00");

    // With all selected, "-" replaces the text like any key.
    focusWith("5", 0);
    edit->selectAll();
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), "-");
    other->setFocus();
    QApplication::processEvents();
    // The lone "-" ends as zero on leaving, not as the 5 the box held before.
    EXPECT_EQ(edit->text(), "0,00");
}

TEST_F(NumEditTest, OtherKeysAreRefusedAndTextThatIsNoNumberIsNeverRead)
{
    QSignalSpy refused(edit, &TNumEdit::refused);
    focusWith("1", -1);
    QTest::keyClick(edit, 'a');
    QTest::keyClick(edit, ' ');
    EXPECT_EQ(refused.count(), 2);
    EXPECT_EQ(edit->text(), "1,00");

    // Text code put there that is no number reads as the last number, never as the
    // digits picked out of it.
    edit->setText("a1b2,3c4,5");
    // The 1 is the value focusWith() set above; setText() with unreadable text does not disturb
    // it.
    EXPECT_EQ(edit->Value(), dec("1"));
    edit->setText("NumEdit1"); // the placeholder reads as zero
    EXPECT_EQ(edit->Value(), dec("0"));
    edit->setText("-1.234,5");
    EXPECT_EQ(edit->Value(), dec("-1234.5"));

    // A digit past what the box can hold with its 2 places (36 + 2 = 38 digits) is
    // refused like any other key.
    edit->selectAll();
    // The first 9 replaces the selected text, 35 more fit, and the 37th is refused, which takes
    // the count from 2 to 3.
    QTest::keyClicks(edit, QString(37, u'9'));
    EXPECT_EQ(refused.count(), 3);
    EXPECT_EQ(edit->Value().digits(), 36);
    edit->setValue(edit->Value()); // and shows with its places
    EXPECT_EQ(edit->text(), QString(36, u'9') + QStringLiteral(",00"));
}

TEST_F(NumEditTest, PastedTextGoesThroughTheSameRulesAsTyping)
{
    ui::ScopedScriptedDialogs dialogs;
    // Each row pastes into a box holding 1. At caret 1 of "1,00" a pasted "3" gives "13,00"; at
    // caret 3 "5,5" would give "1,05,50" and is refused. A typed point counts as the separator,
    // but a pasted one in Portuguese only groups thousands, so "12.5" is refused.
    const struct {
        const char *name;
        QString pasted;
        bool english;
        int caret;          // -1: the whole text selected
        const char *text;   // the box's text afterwards
        const char *value;
        bool refused;
    } rows[] = {
        {"grouped Portuguese", "1.234,56", false, -1, "1234,56", "1234.56", false},
        {"negative", "-12,5", false, -1, "-12,5", "-12.5", false},
        {"a spreadsheet cell", "  42\n", false, -1, "42", "42", false},
        {"English in English", "1,234.56", true, -1, "1234.56", "1234.56", false},
        {"inserted at the caret", "3", false, 1, "13,00", "13", false},
        {"English in Portuguese", "1,234.56", false, -1, "1,00", "1", true},
        {"a point as separator", "12.5", false, -1, "1,00", "1", true},
        {"exponent", "1e308", false, -1, "1,00", "1", true},
        {"hexadecimal", "0x1F", false, -1, "1,00", "1", true},
        {"309 digits", QString(309, u'9'), false, -1, "1,00", "1", true},
        {"more decimals than the box", "12,345", false, -1, "1,00", "1", true},
        {"digits among letters", "a1b2,3c4,5", false, -1, "1,00", "1", true},
        {"a second separator", "5,5", false, 3, "1,00", "1", true},
    };
    const db::FormatSettings saved = db::FormatSettings::current();
    for (const auto &r : rows) {
        // Set before focusWith(), so that the starting 1 is already written with this row's
        // separator, "1.00" or "1,00".
        db::FormatSettings::current() = r.english ? db::FormatSettings::english() : db::FormatSettings::brazilian();
        focusWith("1", -1);
        if (r.caret < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(r.caret);
        // The messages pile up over the rows, so each row counts from where the one before it
        // stopped.
        const qsizetype before = dialogs->messages().size();
        QApplication::clipboard()->setText(r.pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        const QString one = r.english ? QStringLiteral("1.00") : QStringLiteral("1,00");
        // A refused paste leaves the text whole, even where all of it was selected and about to be
        // replaced.
        EXPECT_EQ(edit->text(), r.refused ? one : QString::fromUtf8(r.text)) << r.name;
        EXPECT_EQ(edit->Value(), dec(r.value)) << r.name;
        // ASSERT rather than EXPECT, because back() below needs a message to be there.
        ASSERT_EQ(dialogs->messages().size(), before + (r.refused ? 1 : 0)) << r.name;
        if (r.refused) {
            const auto &m = dialogs->messages().back();
            EXPECT_EQ(m.messageKind, ui::MessageKind::Warning) << r.name;
            // The message is compared by its first 20 characters after trimming, enough to
            // recognise the 309 digits without asking for all of them.
            EXPECT_TRUE(m.text.contains(r.pasted.simplified().left(20))) << r.name << " " << m.text.toStdString();
        }
    }
    db::FormatSettings::current() = saved;
}

TEST_F(NumEditTest, LeavingOutOfRangeKeepsTheFocus)
{
    edit->setRange(1, 10);
    int raised = 0;
    edit->OnOutOfRange = [&](TNumEdit &) { ++raised; };
    focusWith("11", -1);
    // 11 is above the upper bound of 10, so the box reports it once and takes the focus back. Its
    // text is then fully selected, ready to be typed over.
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());

    edit->setValue(10); // bounds included
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(other->hasFocus());
}
