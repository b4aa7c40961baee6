// Locking and unlocking a screen area: which controls change and how.
#include "HabilitaControles.h"

#include "QtApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

// Builds a small screen with controls at several depths, locks it, checks each control, then
// unlocks it and checks a sample. Line edits turn read-only but stay enabled, while the other
// inputs are disabled.
TEST(HabilitaControles, LocksEditsReadOnlyAndDisablesTheOtherInputsAtAnyDepth)
{
    // Qt needs its application object before the first widget is built, so this stays ahead of
    // tela.
    test::qtApp();
    QWidget tela;
    auto *painel = new QFrame(&tela);
    auto *grupo = new QGroupBox(painel);
    auto *edit = new QLineEdit(&tela);
    // Three levels down: tela, painel, grupo, then the edit.
    auto *editFundo = new QLineEdit(grupo);
    auto *memo = new QPlainTextEdit(painel);
    auto *botao = new QPushButton(&tela);
    auto *speed = new QToolButton(painel);
    auto *check = new QCheckBox(grupo);
    auto *radio = new QRadioButton(grupo);
    auto *data = new QDateEdit(painel);
    auto *combo = new QComboBox(painel);
    // Only an editable combo box has an inner line edit; without this, lineEdit() would be null
    // below.
    combo->setEditable(true);
    auto *grade = new QTableView(painel);
    auto *rotulo = new QLabel(&tela);

    HabilitaControles(&tela, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(editFundo->isReadOnly());
    for (QWidget *w : {static_cast<QWidget *>(memo), static_cast<QWidget *>(botao),
                       static_cast<QWidget *>(speed), static_cast<QWidget *>(check),
                       static_cast<QWidget *>(radio), static_cast<QWidget *>(data),
                       static_cast<QWidget *>(combo), static_cast<QWidget *>(grade)})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    // Containers and labels stay as they were; the inner edit of a combo box is the
    // combo box's business.
    EXPECT_TRUE(painel->isEnabled());
    // A disabled container would make its children report disabled too, so these checks show that
    // the inputs were disabled one by one.
    EXPECT_TRUE(grupo->isEnabled());
    EXPECT_TRUE(rotulo->isEnabled());
    EXPECT_FALSE(combo->lineEdit()->isReadOnly());

    HabilitaControles(&tela, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(editFundo->isReadOnly());
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_TRUE(grade->isEnabled());
    EXPECT_TRUE(radio->isEnabled());
}
