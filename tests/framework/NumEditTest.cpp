// TNumEdit key by key: decimal separator, sign toggling, filled decimals, range on
// leaving, pasted text and the display without focus.
#include "TNumEdit.h"
#include "../ui/QtApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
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
    void focusWith(double v, int caret)
    {
        edit->setValue(v);
        edit->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus());
        edit->deselect();
        edit->setCursorPosition(caret < 0 ? int(edit->text().size()) : caret);
    }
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
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(edit->Value(), 0);
    other->setFocus();
    QApplication::processEvents();
    edit->setValue(1234.5);
    EXPECT_EQ(edit->text(), "1.234,50");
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
    focusWith(12.34, -1);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_DOUBLE_EQ(edit->Value(), 12.34);
    EXPECT_EQ(edit->text(), "12,34");

    QTest::keyClick(edit, Qt::Key_Backspace); // still allowed at the end
    EXPECT_EQ(edit->text(), "12,3");

    focusWith(12.34, 3); // between the separator and the first decimal
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(edit->text(), "12,93");
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(NumEditTest, DecimalSeparatorMovesBehindTheExistingOneOrCutsTheText)
{
    focusWith(12.34, 0);
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(edit->text(), "12,34");
    focusWith(12.34, 0);
    QTest::keyClick(edit, '.'); // the point is the separator too
    EXPECT_EQ(edit->cursorPosition(), 3);

    edit->setDecimals(0);
    focusWith(12345, 1);
    QSignalSpy refused(edit, &TNumEdit::refused);
    QTest::keyClick(edit, ',');
    EXPECT_EQ(refused.count(), 1); // no decimals, no separator
    EXPECT_EQ(edit->text(), "12345");

    edit->setDecimals(2);
    edit->setText("12345");
    edit->deselect();
    edit->setCursorPosition(1);
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->text(), "1,23");
}

TEST_F(NumEditTest, MinusTogglesTheSignOfANonZeroValue)
{
    QSignalSpy refused(edit, &TNumEdit::refused);
    focusWith(0, 1);
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), "0,00");
    EXPECT_EQ(refused.count(), 0);

    focusWith(5, 1);
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), "-5,00");
    EXPECT_DOUBLE_EQ(edit->Value(), -5);
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), "5,00");

    // Negative, caret at the start: only "-" is taken.
    focusWith(-5, 0);
    QTest::keyClick(edit, Qt::Key_7);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(edit->text(), "-5,00");

    // With all selected, "-" replaces the text like any key.
    focusWith(5, 0);
    edit->selectAll();
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), "-");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), "0,00");
}

TEST_F(NumEditTest, OtherKeysAreRefusedAndPastedTextKeepsItsDigits)
{
    QSignalSpy refused(edit, &TNumEdit::refused);
    focusWith(1, -1);
    QTest::keyClick(edit, 'a');
    QTest::keyClick(edit, ' ');
    EXPECT_EQ(refused.count(), 2);
    EXPECT_EQ(edit->text(), "1,00");

    edit->setText("a1b2,3c4,5");
    EXPECT_DOUBLE_EQ(edit->Value(), 12.345);
    edit->setText("NumEdit1"); // the placeholder reads as zero
    EXPECT_DOUBLE_EQ(edit->Value(), 0);
    edit->setText("-1.234,5");
    EXPECT_DOUBLE_EQ(edit->Value(), -1234.5);
}

TEST_F(NumEditTest, LeavingOutOfRangeKeepsTheFocus)
{
    edit->setRange(1, 10);
    int raised = 0;
    edit->OnOutOfRange = [&](TNumEdit &) { ++raised; };
    focusWith(11, -1);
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
