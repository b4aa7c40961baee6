// The detail bases over a real table, driven as a person would through the scripted
// dialogs: new rows, the close check, saving with the commit hook in one transaction,
// read-only openings and their release, deleting, and exit validation before a save.
#include "FrameworkFixture.h"
#include "TestScreens.h"
#include "Transaction.h"

#include "TNumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using ui::ScriptedDialogs;

// The fixture opens one product query, and the tests run detail screens over it. A test queues a
// handler with dialogs->onModal, and answers where it expects questions, before calling
// NovoRegistro, AlteraRegistro or ConsultaRegistro. The handler runs while the screen is open; the
// lines after the call see the state left once it has closed. The query's cached row and the
// stored table are checked separately, because a value can be in the first without having reached
// the second.
class DetailGridTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        q = productQuery();
        // Gives a new row the fixed key 10, so a test can look it up in the table afterwards. Two
        // saved new rows in one test would collide on it.
        q->onNewRecord += [](db::Query &q) { q.field("id").setValue(10); };
        q->open();
    }
    // Types into a bound edit as a person would.
    static void type(QWidget *edit, const QString &text)
    {
        // The focus change and its events have to be through before the keys are sent, otherwise
        // enter and exit handling could mix with the typing.
        edit->setFocus();
        QApplication::processEvents();
        // Selecting the old text makes the typing replace it. Widgets that are not a QLineEdit,
        // such as a QPlainTextEdit or a QDateEdit, get the keys where their cursor stands.
        if (auto *e = qobject_cast<QLineEdit *>(edit))
            e->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Counts stored rows and not the query's cached ones, so an unsaved new row is missing here
    // while q->recordCount() includes it. The condition is pasted into the SQL as it stands, and
    // the default counts the whole table.
    int rows(const QString &where = "true") { return db.scalar("select count(*) from t_prod where " + where).toInt(); }
    QStringList messages() { return dialogs->messageTexts(); }

    // Screens are locals of a test body, so they are destroyed before this member and a bound
    // screen still has its query while it goes away.
    std::unique_ptr<db::Query> q;
};

// Both generations use the same object names with different hints and shortcuts, so the expected
// texts are listed per screen and not shared.
TEST_F(DetailGridTest, ControlsCaptionsAndHintsOfBothGenerations)
{
    TestDetail2 d2(db);
    TestDetail5 d5(db);
    struct Row { BaseForm *f; const char *name, *caption, *hint; };
    for (const Row &r : {Row{&d2, "B_Novo", "&Novo", "Grava e insere um novo registro"},
                         Row{&d2, "B_Grava", "&Grava", "Grava e fecha a tela"},
                         Row{&d2, "B_Sair", "&Sair", "Fechar a tela"},
                         Row{&d5, "B_Novo", "&Novo", "Gravar e inserir um registro"},
                         Row{&d5, "B_Grava", "&Grava", "Gravar e fechar a tela"},
                         Row{&d5, "B_Sair", "&Sair", "Fechar a janela"}}) {
        // The lookup needs both the object name and the QToolButton type to match. The assertion
        // after it stops the test before a null button is used.
        auto *b = r.f->findChild<QToolButton *>(r.name);
        ASSERT_NE(b, nullptr) << r.name;
        EXPECT_EQ(b->text(), r.caption);
        EXPECT_EQ(b->toolTip(), r.hint);
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_EQ(d2.findChild<QAction *>("Grava1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(d2.findChild<QAction *>("Sair1")->shortcut(), QKeySequence(Qt::Key_Escape));
    // The same action has Alt+Return in generation 2 and plain Return in generation 5, which is
    // why the memo test further down uses a generation 5 screen.
    EXPECT_EQ(d2.findChild<QAction *>("Modifica1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_EQ(d5.findChild<QAction *>("Modifica1")->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(d2.findChild<QMenu *>("PopupMenu2")->actions().size(), 3);
    EXPECT_EQ(d2.IDS_0(), "Deseja excluir registro?");
    EXPECT_EQ(d2.IDS_1(), "Dados alterados. Deseja gravar o registro?");
    // No read-only opening has happened yet, so there is no control state to give back.
    EXPECT_EQ(d2.SavedObjectsCount(), 0);
}

// NovoRegistro has already put the query in Insert state when the handler starts. The handler
// never closes the screen itself: the click on B_Grava has to save and close.
TEST_F(DetailGridTest, NewRowIsSavedAndTheScreenClosesWithoutAsking)
{
    TestDetail2 d(db);
    d.bind(q.get());
    dialogs->onModal([&](QDialog &) {
        EXPECT_EQ(q->state(), db::State::Insert);
        EXPECT_TRUE(d.DBEdit1->hasFocus()); // the first field
        type(d.DBEdit1, "Prego");
        // Typed with a decimal comma and read back from the table as 2.50, so the text is
        // converted to a number on its way.
        type(d.DBEdit2, "2,5");
        d.B_Grava->click();
    });
    d.NovoRegistro(q.get());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(scalarText("select nome || ' ' || preco from t_prod where id = 10"), "Prego 2.50");
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(q->state(), db::State::Browse);
    // click() does not move the focus, so DBEdit2 still has it when the save starts and its exit
    // handler must be run by the save. A count of 1 also rules out a second run while the screen
    // closes.
    EXPECT_EQ(d.exitRuns, 1); // the price's exit validation ran once for the save
}

// Four openings of the same row: unchanged, changed and cancelled, changed and discarded, changed
// and saved. Messages add up over the test, so the lists compared here cover all openings so far.
TEST_F(DetailGridTest, CloseCheckAsksOnlyAfterAChangeAndCancelKeepsTheTypedValue)
{
    TestDetail2 d(db);
    d.bind(q.get());
    dialogs->onModal([&](QDialog &s) { d.B_Sair->click(); EXPECT_FALSE(s.isVisible()); });
    d.AlteraRegistro(q.get());
    EXPECT_TRUE(messages().isEmpty());

    // Cancel has to keep both the screen and the typed text. The edit and the query field are
    // checked separately, since either could fall back to the old value alone.
    dialogs->answer(ui::mrCancel);
    dialogs->onModal([&](QDialog &s) {
        type(d.DBEdit1, "Parafuso novo");
        d.B_Sair->click();
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(d.DBEdit1->text(), "Parafuso novo");
        EXPECT_EQ(q->field("nome").asString(), "Parafuso novo");
    });
    d.AlteraRegistro(q.get());
    EXPECT_EQ(messages(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(dialogs->messages().last().messageKind, ui::MessageKind::Confirmation);
    // After the opening nothing is left in edit state, and nothing was written.
    EXPECT_EQ(q->state(), db::State::Browse);
    // Read from the table, because the query could show the old name after a cancel even if the
    // new one had been written.
    EXPECT_EQ(scalarText("select nome from t_prod where id = 1"), "Parafuso");

    // "No" discards; "Yes" saves.
    dialogs->answer(ui::mrNo).answer(ui::mrYes);
    // Handlers and answers are used in the order they were queued: Escape in the first opening
    // gets "No", B_Sair in the second gets "Yes". This also shows that both ways out pass the same
    // check.
    dialogs->onModal([&](QDialog &s) {
        type(d.DBEdit1, "Descartado");
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    });
    dialogs->onModal([&](QDialog &s) {
        type(d.DBEdit1, "Gravado");
        d.B_Sair->click();
        EXPECT_FALSE(s.isVisible());
    });
    d.AlteraRegistro(q.get());
    // Checked between the two openings, because the second one saves a different name and would
    // hide a failed discard.
    EXPECT_EQ(q->field("nome").asString(), "Parafuso");
    d.AlteraRegistro(q.get());
    EXPECT_EQ(scalarText("select nome from t_prod where id = 1"), "Gravado");
    EXPECT_TRUE(dialogs->unanswered().isEmpty());
}

// The product row and whatever the hook writes must be stored together or not at all. The test
// fails the hook first and then repeats the same save with a hook that works.
TEST_F(DetailGridTest, AFailingCommitHookRollsBackTheWholeSave)
{
    TestDetail2 d(db);
    d.bind(q.get());
    // The log row is inserted before the throw, so the rollback has something of the hook's own to
    // undo besides the product row.
    d.OnCommit = [&](bool deleting) {
        EXPECT_FALSE(deleting);
        db.execNamed("insert into t_log values (:id, 'gravado')", {q->field("id").value()});
        throw db::DatabaseError("23514", "Vínculo inválido");
    };
    dialogs->answer(ui::mrNo);
    dialogs->onModal([&](QDialog &s) {
        type(d.DBEdit1, "Prego");
        d.B_Grava->click();
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(d.DBEdit1->text(), "Prego");
        // The row began in Insert state. By the time the hook fails it has already been posted to
        // the query's cache, so it is reopened as an edit of that cached row.
        EXPECT_EQ(q->state(), db::State::Edit); // the values stay for another try
        d.B_Sair->click(); // the cached row is still unsaved: "No" discards it
        EXPECT_FALSE(s.isVisible());
    });
    d.NovoRegistro(q.get());
    EXPECT_EQ(messages(), (QStringList{"Vínculo inválido", "Dados alterados. Deseja gravar o registro?"}));
    EXPECT_EQ(dialogs->messages().first().messageKind, ui::MessageKind::Error);
    // Three rows again: discarding removes the new row from the cache too, which leaves key 10
    // free for the second attempt.
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(rows("id = 10"), 0);
    // The hook writes through the same connection as the save, so its insert belongs to the same
    // transaction and goes back with it.
    EXPECT_EQ(scalarText("select count(*) from t_log"), "0");
    EXPECT_FALSE(db.inTransaction());

    // The same save with a working hook writes both rows.
    d.OnCommit = [&](bool) { db.execNamed("insert into t_log values (:id, 'gravado')", {q->field("id").value()}); };
    dialogs->onModal([&](QDialog &) {
        type(d.DBEdit1, "Prego");
        d.B_Grava->click();
    });
    d.NovoRegistro(q.get());
    EXPECT_EQ(rows("id = 10"), 1);
    EXPECT_EQ(scalarText("select count(*) from t_log where id_prod = 10"), "1");
}

// The locks of a read-only opening are undone by a later opening, so the screen has to remember
// how each control was before it was locked.
TEST_F(DetailGridTest, ReadOnlyOpeningsLockAndTheNextNewRowRestoresEveryControl)
{
    // The flags deny insert, update and delete in that order. Only update is denied here, which
    // makes AlteraRegistro a read-only opening.
    deny("TestDetail2", false, true, false);
    TestDetail2 d(db);
    d.bind(q.get());
    // Starting from a writable grid makes the read-only check depend on the lock, and lets the
    // later check show that the writable state came back.
    d.DBGrid1->setReadOnly(false);
    const auto checkLocked = [&](QDialog &s) {
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.B_Novo->isEnabled());
        EXPECT_FALSE(d.Grava1->isEnabled());
        EXPECT_FALSE(d.Novo1->isEnabled());
        EXPECT_TRUE(d.DBGrid1->isReadOnly());
        EXPECT_TRUE(d.B_Sair->isEnabled());
        EXPECT_TRUE(d.Sair1->isEnabled());
        EXPECT_GT(d.SavedObjectsCount(), 1);
        const QString nome = d.DBEdit1->text();
        type(d.DBEdit1, "Olhando"); // edits are read-only too, and closing asks nothing
        EXPECT_EQ(d.DBEdit1->text(), nome);
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    };
    // Two locked openings in a row matter: if the second one recorded the already locked controls
    // as their original state, the new row below would get them back disabled.
    dialogs->onModal(checkLocked).onModal(checkLocked);
    d.AlteraRegistro(q.get());
    const int showsAfterFirst = d.showRuns;
    d.AlteraRegistro(q.get());
    // Compared with the count after the first opening, so only the second opening is measured: it
    // must run the show handler exactly once.
    EXPECT_EQ(d.showRuns, showsAfterFirst + 1);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(scalarText("select nome from t_prod where id = 1"), "Parafuso");

    db.exec("delete from orben.permissao_tela");
    dialogs->onModal([&](QDialog &s) {
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_TRUE(d.B_Novo->isEnabled());
        EXPECT_TRUE(d.Grava1->isEnabled());
        EXPECT_TRUE(d.Novo1->isEnabled());
        EXPECT_TRUE(d.Adiciona1->isEnabled());
        EXPECT_FALSE(d.DBGrid1->isReadOnly());
        // Restoring must give back each control's own earlier state. Simply enabling everything
        // would pass the checks above and fail here.
        EXPECT_FALSE(d.btnExtra->isEnabled()); // as the screen had it before the locks
        EXPECT_EQ(d.SavedObjectsCount(), 0);
        s.reject();
    });
    d.NovoRegistro(q.get());
    EXPECT_EQ(q->recordCount(), 3); // the new row was cancelled on closing
}

namespace {
// A grid and a panel button of a screen's own, unknown to the framework by name.
class GradePropria : public ui::DBGrid {
public:
    using ui::DBGrid::DBGrid;
};
// A QPushButton, unlike the QToolButtons of the framework's own bar, so a lock that looked only
// for tool buttons would miss it.
class BotaoPainel : public QPushButton {
public:
    using QPushButton::QPushButton;
};

// A detail screen with an editing control of every kind; one edit and one button were
// made read-only or disabled by the screen itself.
class DetalheCompleto : public TestDetail2 {
public:
    // The controls are children of the client area, which deletes them with the screen. The area
    // must already have a layout, because they are added to it at the end.
    explicit DetalheCompleto(db::Database &db) : TestDetail2(db)
    {
        QWidget *a = clientArea();
        grade = new GradePropria(a);
        grade->setQuery(Q_Log);
        botao = new BotaoPainel(QStringLiteral("Calcular"), a);
        parado = new BotaoPainel(QStringLiteral("Parado"), a);
        parado->setEnabled(false);
        marca = new QCheckBox(a);
        lista = new QComboBox(a);
        lista->addItems({"A", "B"});
        // An editable combo box holds a line edit of its own, a second way to enter text besides
        // choosing from the list.
        lista->setEditable(true);
        data = new QDateEdit(a);
        numero = new TNumEdit(a);
        nota = new QPlainTextEdit(a);
        fixo = new QLineEdit(a);
        fixo->setReadOnly(true);
        itens = new QListWidget(a);
        itens->addItem("x");
        // List items are not editable by default. Without this flag the edit triggers would make
        // no difference to the user.
        itens->item(0)->setFlags(itens->item(0)->flags() | Qt::ItemIsEditable);
        abas = new QTabWidget(a);
        abas->addTab(new QWidget, "Um");
        abas->addTab(new QWidget, "Dois");
        // The element type is spelled out because the pointers have different classes, and a plain
        // braced list could not deduce a common one.
        for (QWidget *w : std::initializer_list<QWidget *>{grade, botao, parado, marca, lista, data, numero, nota,
                                                           fixo, itens, abas})
            a->layout()->addWidget(w);
    }
    GradePropria *grade;
    BotaoPainel *botao, *parado;
    QCheckBox *marca;
    QComboBox *lista;
    QDateEdit *data;
    TNumEdit *numero;
    QPlainTextEdit *nota;
    QLineEdit *fixo;
    QListWidget *itens;
    QTabWidget *abas;
};
} // namespace

TEST_F(DetailGridTest, AUserWithoutUpdateRightsCanEditNoWidgetOfTheScreen)
{
    // The denial is entered for TestDetail2 and has to cover the derived DetalheCompleto as well.
    deny("TestDetail2", false, true, false);
    DetalheCompleto d(db);
    d.bind(q.get());
    // Kept to compare after the unlock. If the list started without triggers, finding none while
    // locked would prove nothing, hence the assertion.
    const auto gatilhos = d.itens->editTriggers();
    ASSERT_NE(gatilhos, QAbstractItemView::NoEditTriggers);
    dialogs->onModal([&](QDialog &s) {
        // Check boxes, combo boxes and buttons have no read-only mode, so they are disabled. The
        // edits and grids checked next become read-only instead.
        for (QWidget *w : std::initializer_list<QWidget *>{d.botao, d.marca, d.lista, d.B_Grava, d.B_Novo})
            EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
        EXPECT_TRUE(d.grade->isReadOnly());
        EXPECT_TRUE(d.DBGrid1->isReadOnly());
        EXPECT_TRUE(d.DBEdit1->isReadOnly());
        EXPECT_TRUE(d.DBMemo1->isReadOnly());
        EXPECT_TRUE(d.data->isReadOnly());
        EXPECT_TRUE(d.numero->isReadOnly());
        EXPECT_TRUE(d.nota->isReadOnly());
        // A QListWidget has no read-only property; taking away its edit triggers has the same
        // effect and leaves the items selectable.
        EXPECT_EQ(d.itens->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Typing changes nothing anywhere.
        const QString numero = d.numero->text();
        // The properties checked above could be set and still be ignored by a widget, so real keys
        // are sent and the content compared.
        type(d.numero, "12");
        EXPECT_EQ(d.numero->text(), numero);
        type(d.nota, "nota");
        EXPECT_EQ(d.nota->toPlainText(), "");
        const QDate data = d.data->date();
        type(d.data, "01012030");
        EXPECT_EQ(d.data->date(), data);
        // Looking around and leaving still work.
        EXPECT_TRUE(d.abas->tabBar()->isEnabled());
        EXPECT_TRUE(d.B_Sair->isEnabled());
        EXPECT_TRUE(d.Sair1->isEnabled());
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    });
    d.AlteraRegistro(q.get());
    EXPECT_TRUE(messages().isEmpty());

    // Allowed again: every control as the screen had it before the lock.
    db.exec("delete from orben.permissao_tela");
    dialogs->onModal([&](QDialog &s) {
        for (QWidget *w : std::initializer_list<QWidget *>{d.botao, d.marca, d.lista, d.B_Grava, d.B_Novo})
            EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
        // This button and the edit checked next were locked by the screen's own constructor, so
        // they must stay that way when the framework's lock is lifted.
        EXPECT_FALSE(d.parado->isEnabled());
        EXPECT_TRUE(d.fixo->isReadOnly());
        EXPECT_FALSE(d.grade->isReadOnly());
        EXPECT_FALSE(d.DBEdit1->isReadOnly());
        EXPECT_FALSE(d.DBMemo1->isReadOnly());
        EXPECT_FALSE(d.data->isReadOnly());
        EXPECT_FALSE(d.numero->isReadOnly());
        EXPECT_FALSE(d.nota->isReadOnly());
        EXPECT_EQ(d.itens->editTriggers(), gatilhos);
        EXPECT_EQ(d.SavedObjectsCount(), 0);
        s.reject();
    });
    d.NovoRegistro(q.get());
}

// Insert and update are separate rights. The close check must follow how this opening was made; if
// it looked only at the update right, the typed row would be dropped without a question.
TEST_F(DetailGridTest, ANewRowOfAUserDeniedUpdateIsStillAskedAboutOnClosing)
{
    deny("TestDetail2", false, true, false);
    TestDetail2 d(db);
    d.bind(q.get());
    dialogs->answer(ui::mrYes);
    dialogs->onModal([&](QDialog &s) {
        EXPECT_TRUE(d.B_Grava->isEnabled()); // not a read-only opening
        type(d.DBEdit1, "Prego");
        d.B_Sair->click();
        EXPECT_FALSE(s.isVisible());
    });
    d.NovoRegistro(q.get());
    EXPECT_EQ(messages(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(rows("id = 10"), 1);
}

// ConsultaRegistro leaves the query in Browse state, so there is nothing to save while the screen
// is open. The controls are given back once the call returns, which is why the later checks stand
// outside the handler.
TEST_F(DetailGridTest, ConsultingDisablesSavingUntilItCloses)
{
    TestDetail5 d(db);
    d.bind(q.get());
    d.Novo1->setEnabled(false); // generation 5 gives back what the menu items had
    d.B_Novo->setEnabled(false);
    dialogs->onModal([&](QDialog &s) {
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.Grava1->isEnabled());
        EXPECT_EQ(q->state(), db::State::Browse);
        s.reject();
    });
    d.ConsultaRegistro(q.get());
    EXPECT_TRUE(d.B_Grava->isEnabled());
    EXPECT_TRUE(d.Grava1->isEnabled());
    // Still disabled, as set before the opening, while the save button is enabled again: the
    // earlier state is restored control by control.
    EXPECT_FALSE(d.B_Novo->isEnabled());

    TestDetail2 d2(db);
    d2.bind(q.get());
    d2.Novo1->setEnabled(false);
    dialogs->onModal([&](QDialog &s) { s.reject(); });
    d2.ConsultaRegistro(q.get());
    EXPECT_TRUE(d2.Novo1->isEnabled()); // generation 2 enables all four
}

// Starting from ids 1, 2 and 3, the test deletes 2, then 1, and fails to delete 3. The screens are
// not bound here, since ExcluiRegistro is given its query and works on the current row.
TEST_F(DetailGridTest, DeletingAsksOrTakesTheGivenAnswer)
{
    TestDetail5 d5(db);
    QList<bool> hook;
    d5.OnCommit = [&](bool deleting) { hook << deleting; };
    q->locate("id", {2});
    // An answer passed as the last argument replaces the question, so no message may appear. The
    // form with only the query asks.
    d5.ExcluiRegistro(q.get(), false, ui::mrNo);
    EXPECT_EQ(rows(), 3);
    d5.ExcluiRegistro(q.get(), false, ui::mrYes);
    EXPECT_EQ(rows("id = 2"), 0);
    // One entry, although ExcluiRegistro was called twice: a "No" never reaches the hook, and the
    // flag tells it that the row is being deleted.
    EXPECT_EQ(hook, QList<bool>{true});
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(q->updatesPending());

    TestDetail2 d2(db);
    dialogs->answer(ui::mrNo).answer(ui::mrYes);
    q->first();
    d2.ExcluiRegistro(q.get());
    EXPECT_EQ(rows(), 2);
    d2.ExcluiRegistro(q.get());
    EXPECT_EQ(rows("id = 1"), 0);
    EXPECT_EQ(messages(), (QStringList{"Deseja excluir registro?", "Deseja excluir registro?"}));

    // A failing delete rolls back and brings the row back.
    d2.OnCommit = [](bool) { throw db::DatabaseError("23503", "Há registros vinculados"); };
    dialogs->answer(ui::mrYes);
    // A failing save shows its message and keeps the screen open; a failing delete passes the
    // exception to the caller, after the rollback.
    EXPECT_THROW(d2.ExcluiRegistro(q.get()), db::DatabaseError);
    EXPECT_EQ(rows("id = 3"), 1);
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_FALSE(q->updatesPending());
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(DetailGridTest, NewButtonOnARowThatFailsValidationInsertsNothing)
{
    for (int generation : {2, 5}) {
        // Holding the screen by its base lets both generations share the steps below. bind and
        // DBEdit2 are reached through the concrete type first.
        std::unique_ptr<DetailGridBase> d;
        ui::DBEdit *price = nullptr;
        if (generation == 2) {
            auto *t = new TestDetail2(db);
            t->bind(q.get());
            price = t->DBEdit2;
            d.reset(t);
        } else {
            auto *t = new TestDetail5(db);
            t->bind(q.get());
            price = t->DBEdit2;
            d.reset(t);
        }
        // Messages add up, so without this the second round would find the first round's text in
        // its list as well.
        dialogs->clear();
        dialogs->onModal([&](QDialog &s) {
            type(price, "-1");
            // B_Novo saves the current row before inserting the next. The refused price has to
            // stop it before the insert, so the query stays on row 0 and still has three rows.
            d->B_Novo->click();
            EXPECT_TRUE(s.isVisible());
            EXPECT_EQ(q->row(), 0);
            EXPECT_EQ(q->field("preco").asFloat(), -1);
            EXPECT_TRUE(price->hasFocus()); // back in the field that refused
            // Without its handler the field would accept the same bad price on the next attempt.
            EXPECT_TRUE(bool(price->onExit)); // the handler is attached again
        });
        d->AlteraRegistro(q.get());
        EXPECT_EQ(messages(), QStringList{"Preço inválido"}) << generation;
        EXPECT_EQ(q->recordCount(), 3) << generation;
        EXPECT_EQ(rows(), 3) << generation;
        // The -1 was only in the query field. The stored price is unchanged, which also gives the
        // next generation the same starting row.
        EXPECT_DOUBLE_EQ(db.scalar("select preco from t_prod where id = 1").toDouble(), 1.5) << generation;
    }
}

// Return is the shortcut of Modifica1 in generation 5, so the memo has to receive the key before
// the action does.
TEST_F(DetailGridTest, EnterInAMemoOfADetailScreenStartsANewLine)
{
    TestDetail5 d(db);
    d.bind(q.get());
    dialogs->onModal([&](QDialog &) {
        d.DBMemo1->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(d.DBMemo1, "um");
        QTest::keyClick(d.DBMemo1, Qt::Key_Return);
        QTest::keyClicks(d.DBMemo1, "dois");
        EXPECT_EQ(d.DBMemo1->toPlainText(), "um\ndois");
        d.B_Grava->click();
    });
    d.AlteraRegistro(q.get());
    EXPECT_EQ(scalarText("select obs from t_prod where id = 1"), "um\ndois");
}

// When a transaction is already open, the save joins it. Its cached rows must then survive,
// because the caller may still roll everything back.
TEST_F(DetailGridTest, ASaveInsideACallersTransactionLeavesTheCommitAndTheCacheToIt)
{
    TestDetail2 d(db);
    d.bind(q.get());
    // A second connection sees only committed rows, so it can tell written from committed, which
    // db itself cannot.
    db::Database other;
    other.setParams(db.params());
    other.open();
    const auto saved = [&] { return other.scalar("select count(*) from t_prod where id = 10").toInt(); };
    {
        db::Transaction caller(db);
        dialogs->onModal([&](QDialog &s) {
            type(d.DBEdit1, "Prego");
            d.B_Grava->click();
            EXPECT_FALSE(s.isVisible()) << messages().join(" | ").toStdString();
        });
        d.NovoRegistro(q.get());
        EXPECT_TRUE(db.inTransaction()) << "the save did not end its caller's transaction";
        // Zero although the save succeeded and the screen closed: the row exists only inside the
        // caller's open transaction.
        EXPECT_EQ(saved(), 0);
        EXPECT_TRUE(q->updatesPending()) << "nothing is committed yet";
    } // the caller gives up
    EXPECT_EQ(saved(), 0);
    // The rollback removed the row from the table, and the cache is now the only place that still
    // has it.
    EXPECT_TRUE(q->updatesPending());

    // Saved again on its own, it commits and only then forgets the cache.
    d.Grava();
    // The kept cache was enough to write the row again without reopening the screen.
    EXPECT_EQ(saved(), 1);
    EXPECT_FALSE(q->updatesPending());
    EXPECT_FALSE(db.inTransaction());
}
