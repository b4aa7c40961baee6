// The single-record bases: named controls with their captions, Escape closing, and the
// Enter conventions (next control, next grid column with wrap, new line in a memo of
// the generation-5 bases).
#include "FrameworkFixture.h"
#include "GlobalForms.h"
#include "LanguageDispatcher.h"
#include "TF_Consult_Form5.h"
#include "TestScreens.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTest>

namespace {
// Key events and focus checks need an active window, so this waits until the window really is
// active. The ASSERT leaves only this helper; the test that called it goes on.
void activate(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Searches the whole child tree by object name and type together, so a control with the right name
// but another class counts as missing too.
template <typename T>
T *child(QObject &parent, const char *name)
{
    T *c = parent.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
} // namespace

// None of these screens is shown: captions, hints and shortcuts must be in place once the
// constructor has run.
TEST(Forms, NamedControlsWithCaptionsAndHints)
{
    test::qtApp();
    TF_Single_Form f2;
    EXPECT_EQ(f2.windowTitle(), "<Inserir um Título>");
    for (const char *n : {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Bevel_Panel"})
        EXPECT_NE(f2.findChild<QWidget *>(n), nullptr) << n;
    EXPECT_EQ(child<QToolButton>(f2, "B_Sair")->text(), "&Sair");
    // The hint before any language switch. After a switch to Spanish the same button says "Cierra
    // la pantalla", so these are two different strings and one cannot stand in for the other.
    EXPECT_EQ(child<QToolButton>(f2, "B_Sair")->toolTip(), "Cerra la pantalla");
    EXPECT_EQ(child<QAction>(f2, "Sair1")->text(), "&Salir");
    EXPECT_EQ(child<QAction>(f2, "Sair1")->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(child<QMenu>(f2, "PopupMenu3")->actions().size(), 1);

    TF_Single_Form5 f5;
    EXPECT_EQ(child<QToolButton>(f5, "B_Sair")->toolTip(), "Fechar a tela");
    EXPECT_NE(f5.findChild<QWidget *>("Panel_Separator_1"), nullptr);

    TFilter filter;
    EXPECT_EQ(filter.windowTitle(), "Filter");
    EXPECT_EQ(child<QToolButton>(filter, "B_OK")->text(), "&OK");
    EXPECT_EQ(child<QToolButton>(filter, "B_Cancela")->text(), "&Cancela");

    TF_Consult_Form5 c;
    EXPECT_EQ(child<QToolButton>(c, "B_Localiza")->text(), "&Localizar");
    EXPECT_EQ(child<QToolButton>(c, "b_detalhe")->toolTip(), "Exibir detalhes do item selecionado");
    EXPECT_EQ(child<QToolButton>(c, "b_imprime")->text(), "&Imprime");
    // isVisible() would be false for any button here, because the screen is never shown;
    // isHidden() asks about the button itself.
    EXPECT_TRUE(child<QToolButton>(c, "b_grafico")->isHidden());
    // "Sair" stays the last button.
    const auto buttons = c.ToolBar1->findChildren<QToolButton *>();
    // Positions come from the layout, since findChildren() says nothing about the order on screen.
    // Items without a widget, such as spacers, are passed over: with widgets at 0, 1 and 3 and a
    // spacer at 2, lastAt ends as 3.
    int sairAt = -1, lastAt = -1;
    for (int i = 0; i < c.ToolBar1->layout()->count(); ++i)
        if (auto *w = c.ToolBar1->layout()->itemAt(i)->widget()) {
            lastAt = i;
            if (w == c.B_Sair)
                sairAt = i;
        }
    EXPECT_EQ(sairAt, lastAt);
    EXPECT_EQ(c.PrintDialog1()->objectName(), "PrintDialog1");
    // The dialog the accessor returns must also be a named descendant of the screen, and the very
    // same object.
    EXPECT_EQ(static_cast<QDialog *>(c.PrintDialog1()), c.findChild<QDialog *>("PrintDialog1"));
}

TEST(Forms, EscapeAndTheCloseButtonCloseTheScreen)
{
    test::qtApp();
    TF_Single_Form5 f;
    activate(f);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    // Closing only hides the form, so the same object can be shown again for the second way of
    // closing it.
    activate(f);
    f.B_Sair->click();
    EXPECT_FALSE(f.isVisible());
}

TEST(Forms, EnterMovesOnInTabOrderWithoutPressingAButton)
{
    test::qtApp();
    TF_Single_Form f;
    auto *l = new QVBoxLayout(f.clientArea());
    // Qt's default tab order follows the order of creation, so edtA has to be created before edtB
    // for Enter to go from a to b.
    auto *a = new QLineEdit(f.clientArea());
    a->setObjectName("edtA");
    auto *b = new QLineEdit(f.clientArea());
    b->setObjectName("edtB");
    l->addWidget(a);
    l->addWidget(b);
    // The spy catches a click that Enter might pass on to the close button; the visibility check
    // at the end catches a closing by any other route.
    QSignalSpy sair(f.B_Sair, &QToolButton::clicked);
    activate(f);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Return); // the last field: on to the first again
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(sair.count(), 0);
    EXPECT_TRUE(f.isVisible());
}

TEST(Forms, EnterInAMemoDependsOnTheGeneration)
{
    test::qtApp();
    struct Row { bool generation5; bool newLine; };
    // The older base moves on and leaves the text as "linha"; the generation-5 base gives
    // "linha\n" and keeps the focus. The two outcomes exclude each other, hence r.newLine and its
    // negation below.
    for (const Row r : {Row{false, false}, Row{true, true}}) {
        // The pointer lives for one pass, so the first screen is destroyed before the second is
        // activated.
        std::unique_ptr<BaseForm> f;
        if (r.generation5)
            f = std::make_unique<TF_Single_Form5>();
        else
            f = std::make_unique<TF_Single_Form>();
        auto *l = new QVBoxLayout(f->clientArea());
        auto *memo = new QPlainTextEdit(f->clientArea());
        memo->setObjectName("Memo1");
        auto *after = new QLineEdit(f->clientArea());
        after->setObjectName("edtDepois");
        l->addWidget(memo);
        l->addWidget(after);
        activate(*f);
        memo->setFocus();
        QTest::keyClicks(memo, "linha");
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(memo->toPlainText() == "linha\n", r.newLine) << r.generation5;
        EXPECT_EQ(after->hasFocus(), !r.newLine) << r.generation5;
    }
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share the suite name Forms.
// The base adds the product table and the scripted dialogs.
class GridEnterTest : public FrameworkTest {};

TEST_F(GridEnterTest, EnterInAGridMovesToTheNextColumnAndWrapsOnTheSameRow)
{
    auto q = productQuery();
    q->open();
    // Rows count from 0, so this is the middle record of three. A wrap that went on to the next
    // record would show 2, and one that jumped to the top would show 0.
    q->setRow(1);
    TF_Single_Form5 f;
    auto *l = new QVBoxLayout(f.clientArea());
    auto *grid = new ui::DBGrid(f.clientArea());
    grid->setObjectName("DBGrid1");
    grid->setQuery(q.get());
    grid->setColumnHidden(4, true); // a hidden column is skipped
    l->addWidget(grid);
    activate(f);
    grid->setFocus();
    // The columns are id, nome, preco, ativo, obs (0 to 4). From 2 Enter goes to 3, and with 4
    // hidden the next one is 0.
    grid->setSelectedColumn(2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedColumn(), 3);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedColumn(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(q->row(), 1);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridEnterTest, ConsultTitleClickSortsAscendingAndKeepsOneSortClause)
{
    // No order of its own, so the sort lines come from the title clicks alone.
    auto q = productQuery(QString());
    q->open();
    TF_Consult_Form5 f;
    auto *grid = new ui::DBGrid(f.clientArea());
    grid->setQuery(q.get());
    f.CliqueTitulo(grid, 1);
    EXPECT_EQ(q->field("nome").asString(), "Arruela");
    f.CliqueTitulo(grid, 2);
    // By price the rows run Arruela 0.25, Porca 0.75, Parafuso 1.50. A second click that toggled
    // to descending would put Parafuso first, and a leftover sort by name would put Porca last.
    f.CliqueTitulo(grid, 2); // the same order again
    EXPECT_EQ(q->sql().filter("/* Clausula ORDER BY */").size(), 1);
    EXPECT_EQ(q->sql().last(), "ORDER BY \"preco\"");
    EXPECT_EQ(q->field("nome").asString(), "Arruela");
    q->last();
    EXPECT_EQ(q->field("nome").asString(), "Parafuso");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A failing reopen goes on with the new sort lines kept and the cursor restored.
    auto *bad = new ui::DBGrid(f.clientArea());
    bad->setQuery(q.get());
    ui::GridColumn missing;
    missing.fieldName = "sem_coluna";
    bad->setColumns({missing});
    EXPECT_THROW(f.CliqueTitulo(bad, 0), db::DatabaseError);
    EXPECT_EQ(q->sql().last(), "ORDER BY \"sem_coluna\"");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GridEnterTest, SwitchingTheLanguageRetranslatesOpenScreens)
{
    TestList2 list(db);
    list.show();
    // This form and the filter are never shown, yet the switch must reach them as well as the
    // visible list.
    TF_Single_Form single;
    TFilter filter;
    EXPECT_EQ(list.B_Novo->text(), "&Novo");
    i18n::setActiveLanguage(i18n::Spanish);
    EXPECT_EQ(list.B_Novo->text(), "&Nuevo");
    EXPECT_EQ(list.B_Sair->toolTip(), "Cerrar la pantalla");
    EXPECT_EQ(single.B_Sair->toolTip(), "Cierra la pantalla");
    EXPECT_EQ(single.Sair1->text(), "&Salir");
    // "Filter" is the title both before the switches and in English, so only this Spanish step
    // proves that it changes.
    EXPECT_EQ(filter.windowTitle(), "Filtro");
    EXPECT_EQ(ui::kindCaption(ui::MessageKind::Warning), "Advertencia");
    i18n::setActiveLanguage(i18n::English);
    EXPECT_EQ(list.B_Novo->text(), "&New");
    EXPECT_EQ(single.B_Sair->toolTip(), "Closes the screen");
    EXPECT_EQ(filter.windowTitle(), "Filter");
    TestDetail5 later(db); // comes up in English
    EXPECT_EQ(later.B_Grava->text(), "&Save");
    EXPECT_EQ(later.IDS_1(), "Data changed. Do you want to save the record?");
    // The language is shared by the whole process, and other tests expect the Portuguese captions,
    // so the test ends by switching back.
    i18n::setActiveLanguage(i18n::Portuguese);
    EXPECT_EQ(list.B_Novo->text(), "&Novo");
    EXPECT_EQ(later.B_Grava->text(), "&Grava");
}
