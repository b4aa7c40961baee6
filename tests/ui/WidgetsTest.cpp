// Data-aware widgets: they show the current row, follow it, write what a person
// changes into the field (editing the row first), and run an edit's exit handler.
#include "DataWidgets.h"
#include "DatabaseError.h"
#include "Desktop.h"
#include "HourGlass.h"
#include "TF_Loading.h"
#include "UiDbFixture.h"

#include <QDesktopServices>
#include <QTemporaryFile>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Binds widgets to the query that UiDbTest opens, drives them with focus changes, keys and
// signals, and reads the query back to see what was written and when. WidgetsTest keeps two edits
// in one window because leaving an edit means giving the focus to another. The last test turns to
// the clipboard, opening files, the wait cursor and the overlay, where UrlCatcher receives the
// file URLs in place of the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &u) { opened << u; }
};
} // namespace

class WidgetsTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        auto *l = new QVBoxLayout(&window);
        edit = new ui::DBEdit(&window);
        edit->setObjectName("DBEdit1");
        other = new ui::DBEdit(&window);
        other->setObjectName("DBEdit2");
        l->addWidget(edit);
        l->addWidget(other);
        edit->setDataField(&q, "nome");
        other->setDataField(&q, "qtde");
        window.show();
        // Widgets get focus events only in the active window, and the tests rely on those events,
        // so set-up fails here if the window does not become active.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Owns both edits as their parent. As a member of the derived class it is destroyed before q,
    // so no edit outlives the query it is bound to.
    QWidget window;
    ui::DBEdit *edit = nullptr;
    ui::DBEdit *other = nullptr;
};

TEST_F(WidgetsTest, EditShowsTheRowAndWritesOnExitThenRunsTheExitHandler)
{
    EXPECT_EQ(edit->text(), "Cimento");
    EXPECT_EQ(other->text(), "10");
    q.next();
    EXPECT_EQ(edit->text(), "Areia");

    QStringList exits;
    // Records the field and not the edit's text, which shows that the value was written before the
    // handler ran.
    edit->onExit = [&](QWidget *w) { exits << q.field("nome").asString(); };
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "Areia fina");
    EXPECT_EQ(q.state(), db::State::Browse); // nothing written while typing
    other->setFocus();
    EXPECT_EQ(q.state(), db::State::Edit);
    EXPECT_EQ(q.field("nome").asString(), "Areia fina");
    EXPECT_EQ(exits, QStringList{"Areia fina"});

    // Leaving without typing writes nothing.
    q.cancel();
    // cancel has ended the edit, so a write on leaving would show as State::Edit again.
    edit->setFocus();
    other->setFocus();
    EXPECT_EQ(q.state(), db::State::Browse);
}

TEST_F(WidgetsTest, ARefusedValueIsReportedAndKeepsThePersonInTheEdit)
{
    other->setFocus();
    other->selectAll();
    // qtde is numeric, so the field itself refuses this text.
    QTest::keyClicks(other, "muito");
    edit->setFocus();
    // Runs queued events first, so that a focus change still waiting in the event loop has
    // happened before the focus is checked.
    QApplication::processEvents();
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages()[0].messageKind, ui::MessageKind::Error);
    EXPECT_TRUE(other->hasFocus());

    // An exit handler that refuses the value does the same.
    other->selectAll();
    // A valid number, so the field takes it and the refusal can come only from the exit handler.
    QTest::keyClicks(other, "-1");
    other->onExit = [&](QWidget *) {
        if (q.field("qtde").asFloat() < 0)
            throw db::UsageError("Quantidade negativa");
    };
    edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialogs->messageTexts().last(), "Quantidade negativa");
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(WidgetsTest, CheckBoxMemoComboLookupDateAndText)
{
    // These widgets live on the stack with window as parent. They are destroyed at the end of the
    // test, before window, and so leave its list of children instead of being deleted by it.
    ui::DBCheckBox check(&window);
    check.setValues("S", "N");
    check.setDataField(&q, "ativo");
    ui::DBMemo memo(&window);
    memo.setDataField(&q, "obs");
    ui::DBComboBox combo(&window);
    combo.setItems({"S", "N"});
    combo.setDataField(&q, "ativo");
    db::Query grupos(db);
    grupos.setSqlText("select grupo, descricao from t_grupo order by grupo");
    grupos.open();
    ui::DBLookupComboBox lookup(&window);
    lookup.setListSource(&grupos, "grupo", "descricao");
    lookup.setDataField(&q, "grupo");
    ui::DBDateEdit date(&window);
    date.setDataField(&q, "criado");
    ui::DBText text(&window);
    // The point in the pattern marks the decimals, while the text shown uses a comma: 10 becomes
    // 10,00.
    q.fieldOptions("qtde").displayFormat = "0.00";
    text.setDataField(&q, "qtde");

    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(combo.currentText(), "S");
    EXPECT_EQ(lookup.currentText(), "Aglomerantes");
    EXPECT_EQ(date.date(), QDate(2026, 1, 5));
    EXPECT_EQ(text.text(), "10,00");

    q.next(); // Areia: N, group 1, no date, a memo
    EXPECT_FALSE(check.isChecked());
    EXPECT_EQ(memo.toPlainText(), "fina");
    EXPECT_EQ(lookup.currentText(), "Agregados");
    EXPECT_EQ(date.date(), date.minimumDate()); // shown empty
    EXPECT_EQ(text.text(), "2,50");

    check.click();
    EXPECT_EQ(q.field("ativo").asString(), "S");
    EXPECT_EQ(combo.currentText(), "S"); // the other control follows the row
    // Emitted by hand because setting the index from code does not emit activated. Index 1 is the
    // second row of grupos, whose key is 2.
    lookup.activated(1);
    EXPECT_EQ(q.field("grupo").asInteger(), 2);
    date.setDate(QDate(2026, 3, 9));
    // setDate alone does not emit editingFinished, the signal that ends a person's typing.
    date.editingFinished();
    EXPECT_EQ(q.field("criado").asDateTime().date(), QDate(2026, 3, 9));
    date.clearValue();
    EXPECT_TRUE(q.field("criado").isNull());
    memo.setFocus();
    // The keys must go after the existing "fina" to give "fina e lavada".
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, " e lavada");
    memo.commitText();
    EXPECT_EQ(q.field("obs").asString(), "fina e lavada");
    q.post();
    EXPECT_EQ(q.field("ativo").asString(), "S");
}

TEST_F(WidgetsTest, ClipboardDefaultApplicationOverlayAndHourglass)
{
    ui::copyToClipboard("12.345/0001");
    EXPECT_EQ(ui::clipboardText(), "12.345/0001");

    EXPECT_THROW(ui::openWithDefaultApplication("/nao/existe.pdf"), std::runtime_error);
    UrlCatcher catcher;
    // The slot is called by its name, so open must stay a public slot of a Q_OBJECT class.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ui::openWithDefaultApplication(file.fileName());
    // Done before the ASSERT, which could otherwise return with the handler still set and catcher
    // destroyed.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toLocalFile(), QFileInfo(file.fileName()).absoluteFilePath());

    {
        ui::HourGlass outer;
        {
            ui::HourGlass inner;
        }
        // Override cursors stack, so the end of inner must leave the one set by outer.
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A QPointer turns null when its object is deleted, so it can be asked after loading has gone
    // out of scope.
    QPointer<ui::TF_Loading> overlay;
    try {
        ui::LoadingScope loading(&window, "Carregando dados. Por favor aguarde...");
        overlay = loading.overlay();
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_EQ(overlay->findChild<QLabel *>("pnlMsg")->text(), "Carregando dados. Por favor aguarde...");
        EXPECT_NE(overlay->findChild<QWidget *>("imgLoading"), nullptr);
        EXPECT_EQ(overlay->size(), window.size());
        // About 0.667. The divisor is written 255.0 because integer division would give 0.
        EXPECT_NEAR(overlay->windowOpacity(), 170 / 255.0, 0.01);
        throw std::runtime_error("falhou");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(overlay.isNull()); // removed on the error path too

    ui::TF_Loading plain;
    EXPECT_EQ(plain.pnlMsg()->text(), "Por favor aguarde. Processanando as informações...");
}

#include "WidgetsTest.moc"
