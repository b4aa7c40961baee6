// The list bases over a real table: controls and their defaults, permissions, button
// enabling of generation 5, title-click sorts, the filter hook and refreshing a row.
#include "FrameworkFixture.h"
#include "TestScreens.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {
// Lists the names in the query's current row order, so a test can check sorting and filtering at
// once. Rows are read by number and not by stepping through the records. The query needs a field
// "nome"; one without rows gives an empty list.
QStringList names(db::Query &q)
{
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r)
        out << q.valueAt(r, q.fieldIndex("nome")).toString();
    return out;
}
} // namespace

// The tests create a list screen, set up permissions or SQL where needed, and call show(), which
// opens the main query. TestList2 is given the database, while TestList5 takes no argument and is
// reached through MainTable().
class EntryGridTest : public FrameworkTest {};

TEST_F(EntryGridTest, Generation2ControlsCaptionsAndDefaults)
{
    TestList2 f(db);
    struct Row { const char *name, *caption, *hint; bool enabled; };
    // B_Print is the one button that starts disabled, so the expected state is part of the table.
    for (const Row &r : {Row{"B_Novo", "&Novo", "Cria um novo registro", true},
                         Row{"B_Altera", "&Altera", "Altera o registro corrente", true},
                         Row{"B_Exclui", "&Exclui", "Exclui o registro corrente", true},
                         Row{"B_Filtro", "&Filtro", "Filtra os dados", true},
                         Row{"B_Print", "&Imprime", "Imprime relatório de conferência", false},
                         Row{"B_Sair", "&Sair", "Fechar a tela", true}}) {
        auto *b = f.findChild<QToolButton *>(r.name);
        ASSERT_NE(b, nullptr) << r.name;
        EXPECT_EQ(b->text(), r.caption);
        EXPECT_EQ(b->toolTip(), r.hint);
        EXPECT_EQ(b->isEnabled(), r.enabled) << r.name;
    }
    auto *menu = f.findChild<QMenu *>("PopupMenu1");
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction *a : menu->actions())
        items << a->objectName();
    // Separators have object names too (N1, N2, N3), so comparing the names checks the grouping of
    // the menu as well as its order.
    EXPECT_EQ(items, (QStringList{"Novo1", "Altera1", "Exclui1", "N1", "Filtro1", "Imprime1", "N2", "Sair1", "N3",
                                  "Permisses1"}));
    EXPECT_EQ(f.findChild<QAction *>("Novo1")->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(f.findChild<QAction *>("Exclui1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_EQ(f.findChild<QAction *>("Sair1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    EXPECT_EQ(f.findChild<QAction *>("Permisses1")->text(), "Permissões");
}

// Denying update does not disable B_Altera: it turns into "&Visualiza" and still opens the row.
// Insert and delete have no such reduced form, so their controls are disabled.
TEST_F(EntryGridTest, Generation2PermissionsDecideTheButtonsAndOpenTheQuery)
{
    struct Row { bool insert, update, remove; const char *alterCaption; };
    for (const Row &r : {Row{false, false, false, "&Altera"}, Row{false, true, false, "&Visualiza"},
                         Row{true, true, true, "&Visualiza"}}) {
        // Each case starts without denials. For the first one none is written at all, so it covers
        // a user with no entry in the table.
        db.exec("delete from orben.permissao_tela");
        if (r.insert || r.update || r.remove)
            deny("TestList2", r.insert, r.update, r.remove);
        // Created after the permissions are written, and anew for each case, so no caption or
        // state carries over from the one before.
        TestList2 f(db);
        f.show();
        EXPECT_TRUE(f.Q_MainTable->isActive());
        EXPECT_EQ(f.B_Novo->isEnabled(), !r.insert);
        EXPECT_EQ(f.B_Altera->text(), r.alterCaption);
        EXPECT_TRUE(f.B_Altera->isEnabled()); // "&Visualiza" still opens the row
        EXPECT_EQ(f.B_Exclui->isEnabled(), !r.remove);
        EXPECT_EQ(f.Novo1->isEnabled(), !r.insert);
        EXPECT_TRUE(f.Altera1->isEnabled());
        EXPECT_EQ(f.Exclui1->isEnabled(), !r.remove);
        EXPECT_EQ(f.GetSQLPrincipal(), "select id, nome, preco from t_prod");
    }
    // Another screen's denial does not apply.
    db.exec("delete from orben.permissao_tela");
    deny("OutraTela", true, true, true);
    TestList2 f(db);
    f.show();
    EXPECT_TRUE(f.B_Novo->isEnabled());
}

TEST_F(EntryGridTest, Generation5ButtonsFollowPermissionsAndRows)
{
    // Only delete is denied. With rows present B_Altera and B_Print are therefore enabled, and
    // B_Exclui stays off whatever the row count.
    deny("TestList5", false, false, true);
    TestList5 f;
    EXPECT_EQ(f.B_Sair->toolTip(), "Fechar a janela");
    // isHidden() reports an explicit hide, so it can be checked before show(), when isVisible()
    // would be false for every button.
    EXPECT_TRUE(f.B_Pesquisa_Principal->isHidden());
    EXPECT_EQ(f.B_Localiza->text(), "&Localiza");
    EXPECT_EQ(f.findChild<QMenu *>("PopupMenu1")->actions().size(), 8);
    f.show();
    EXPECT_TRUE(f.Q_Criterio_Filtro2()->isActive());
    EXPECT_TRUE(f.B_Novo->isEnabled());
    EXPECT_TRUE(f.B_Altera->isEnabled());
    EXPECT_TRUE(f.B_Print->isEnabled());
    EXPECT_FALSE(f.B_Exclui->isEnabled());
    EXPECT_FALSE(f.Exclui1->isEnabled());

    // Deleting the rows by other means: the buttons follow after the last one.
    db::Query &q = *f.MainTable();
    // The rows are removed through the query itself and not with the disabled B_Exclui, so the
    // buttons can only learn of it from the query's events.
    while (!q.isEmpty())
        q.remove();
    EXPECT_FALSE(f.B_Altera->isEnabled());
    EXPECT_FALSE(f.B_Print->isEnabled());
    EXPECT_FALSE(f.B_Exclui->isEnabled());
    EXPECT_FALSE(f.Altera1->isEnabled());
    EXPECT_FALSE(f.Imprime1->isEnabled());
    // Inserting needs no current row, so an empty list leaves B_Novo enabled.
    EXPECT_TRUE(f.B_Novo->isEnabled());

    // Closing forgets the saved criteria.
    f.close();
    EXPECT_FALSE(f.Q_Criterio_Filtro2()->isActive());
}

TEST_F(EntryGridTest, AGeneration5ScreenListeningToTheBasesEventsKeepsTheButtonRefresh)
{
    // A derived screen with listeners of its own on the events the base refreshes on.
    struct Derived : TestList5 {
        int posts = 0, deletes = 0;
        Derived()
        {
            // Adding with += keeps the listeners already on the event. Replacing them would cut
            // off the base's own refresh, which the end of this test would notice.
            MainTable()->afterPost += [this](db::Query &) { ++posts; };
            MainTable()->afterDelete += [this](db::Query &) { ++deletes; };
        }
    } f;
    f.show();
    db::Query &q = *f.MainTable();
    q.edit();
    q.field("nome").setValue("Outro nome");
    q.post();
    EXPECT_EQ(f.posts, 1);
    while (!q.isEmpty())
        q.remove();
    EXPECT_GE(f.deletes, 1);
    // The base's refresh ran as well: no row left, nothing to change or delete.
    EXPECT_FALSE(f.B_Altera->isEnabled());
    // No denial is set in this test, so only the missing rows can have disabled the button.
    EXPECT_FALSE(f.B_Exclui->isEnabled());
    EXPECT_FALSE(f.Altera1->isEnabled());
    EXPECT_TRUE(f.B_Novo->isEnabled());
    f.close();
}

// Three clicks on one column give ascending, descending and ascending again. The sort wraps the
// query's SQL in an outer SELECT, and repeated clicks must change the order inside that one
// wrapper and not add another around it.
TEST_F(EntryGridTest, Generation2TitleClicksToggleAndWrapOnce)
{
    TestList2 f(db);
    f.show();
    // Columns count from 0 in "select id, nome, preco", so 1 is the name and 2 the price.
    const int nome = 1;
    f.OnCliqueTitulo(f.DBGrid1, nome);
    EXPECT_EQ(names(*f.Q_MainTable), (QStringList{"Arruela", "Parafuso", "Porca"}));
    EXPECT_EQ(f.Q_MainTable->sqlText().count("SELECT * FROM ("), 1);
    EXPECT_EQ(f.UltimoOrderByFiltro(), "\"nome\"");
    f.OnCliqueTitulo(f.DBGrid1, nome);
    EXPECT_EQ(names(*f.Q_MainTable), (QStringList{"Porca", "Parafuso", "Arruela"}));
    EXPECT_EQ(f.DBGrid1->sortOrder(), Qt::DescendingOrder);
    f.OnCliqueTitulo(f.DBGrid1, nome);
    EXPECT_EQ(names(*f.Q_MainTable), (QStringList{"Arruela", "Parafuso", "Porca"}));
    const QString sql = f.Q_MainTable->sqlText();
    EXPECT_EQ(sql.count("SELECT * FROM ("), 1);
    EXPECT_EQ(sql.count("/* Clausula ORDER BY */"), 1);
    // A null override cursor means that any wait cursor set during the sorts was taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The plain ascending sort of any grid.
    OrdenaColuna(f.DBGrid1, 2);
    // Ordered by price: Parafuso comes last with 1.50.
    EXPECT_EQ(names(*f.Q_MainTable), (QStringList{"Arruela", "Porca", "Parafuso"}));
    EXPECT_TRUE(f.Q_MainTable->sqlText().endsWith("ORDER BY \"preco\""));
}

TEST_F(EntryGridTest, Generation5TitleClicks)
{
    TestList5 f;
    f.show();
    f.CliqueTitulo(f.DBGrid1, 1);
    EXPECT_EQ(names(*f.MainTable()), (QStringList{"Arruela", "Parafuso", "Porca"}));
    // Generation 5 sorts inside SQL divided by marker lines. filter() counts the lines holding the
    // marker, so a second copy added by a sort would show.
    EXPECT_EQ(f.MainTable()->sql().filter("/* Clausula WHERE */").size(), 1);
    // The table view's sort toggles by the column's shown order.
    f.DBGrid1->setSelectedColumn(1);
    // This method gets no column argument and takes the selected one from the grid. The click
    // before left the names ascending, so this one turns them around.
    f.CliqueTituloCxGrid(f.DBGrid1);
    EXPECT_EQ(names(*f.MainTable()), (QStringList{"Porca", "Parafuso", "Arruela"}));
    EXPECT_TRUE(f.MainTable()->sqlText().endsWith("ORDER BY \"nome\" DESC"));
    f.DBGrid1->setSelectedColumn(1);
    f.CliqueTituloCxGrid(f.DBGrid1);
    // The table view's sort writes ASC out, while CliqueTitulo adds no direction word.
    EXPECT_TRUE(f.MainTable()->sqlText().endsWith("ORDER BY \"nome\" ASC"));
    EXPECT_EQ(f.MainTable()->sql().filter("/* Clausula ORDER BY */").size(), 1);
}

TEST_F(EntryGridTest, TitleClicksSortByQuotedMixedCaseAndAccentedAliases)
{
    // The query reports these names in capitals; the server knows only their own spelling.
    const QString sql = "select id as \"Código\", nome as \"Razão Social\", preco as \"PreçoUnit\" from t_prod";
    // Reads by position, because the field names reported by the query differ in case from the
    // aliases.
    const auto coluna = [](db::Query &q, int c) {
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.valueAt(r, c).toString();
        return out;
    };
    TestList5 f5;
    // Generation 5 needs the marker lines in its SQL. The "order by 1" under the second marker is
    // what the title click replaces.
    f5.MainTable()->setSqlText(sql + "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\norder by 1");
    f5.show();
    f5.CliqueTitulo(f5.DBGrid1, 1);
    EXPECT_EQ(coluna(*f5.MainTable(), 1), (QStringList{"Arruela", "Parafuso", "Porca"}));
    EXPECT_TRUE(f5.MainTable()->sqlText().endsWith("ORDER BY \"Razão Social\""));
    f5.DBGrid1->setSelectedColumn(2);
    f5.CliqueTituloCxGrid(f5.DBGrid1);
    EXPECT_EQ(coluna(*f5.MainTable(), 1), (QStringList{"Arruela", "Porca", "Parafuso"}));
    EXPECT_TRUE(f5.MainTable()->sqlText().endsWith("ORDER BY \"PreçoUnit\" ASC"));

    TestList2 f2(db);
    // The plain statement is enough for generation 2, which wraps it and needs no markers.
    f2.Q_MainTable->setSqlText(sql);
    f2.show();
    f2.OnCliqueTitulo(f2.DBGrid1, 1);
    EXPECT_EQ(coluna(*f2.Q_MainTable, 1), (QStringList{"Arruela", "Parafuso", "Porca"}));
    EXPECT_EQ(f2.UltimoOrderByFiltro(), "\"Razão Social\"");
    f2.OnCliqueTitulo(f2.DBGrid1, 1);
    EXPECT_EQ(coluna(*f2.Q_MainTable, 1), (QStringList{"Porca", "Parafuso", "Arruela"}));
    OrdenaColuna(f2.DBGrid1, 0);
    // The ids are compared as text, which works here because they all have one digit.
    EXPECT_EQ(coluna(*f2.Q_MainTable, 0), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(f2.Q_MainTable->sqlText().endsWith("ORDER BY \"Código\""));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
}

TEST_F(EntryGridTest, FilterKeepsRowsWhenNothingChangesAndRemembersWhatChanged)
{
    TestList2 f(db);
    f.show();
    // Counts the query's reset signals, which shows whether the rows were fetched again even when
    // the result would look the same.
    QSignalSpy reopened(f.Q_MainTable, &db::Query::reset);

    f.B_Filtro->click(); // cancelled
    // The SQL differs from the current one only in the case of its keywords, so it counts as
    // unchanged. The criterion "ignorado" must then not be stored either.
    f.resposta = FiltroResultado{"SELECT id, nome, preco FROM t_prod", {}, "ignorado", "\"nome\"", {}};
    f.B_Filtro->click(); // confirmed without change (letter case aside)
    EXPECT_EQ(reopened.count(), 0);
    EXPECT_EQ(f.GetCriterioFiltro(), "");
    // Both clicks produced a request, the cancelled one included, so the difference lies in what
    // is done with the answer.
    ASSERT_EQ(f.pedidos.size(), 2);
    EXPECT_TRUE(f.pedidos[0].interativo);
    EXPECT_EQ(f.pedidos[0].sqlMainTable, "select id, nome, preco from t_prod");

    f.resposta = FiltroResultado{"select id, nome, preco from t_prod where preco > :minimo",
                                 {FiltroParametro{0.5, "minimo", db::DataType::Float}},
                                 "Preço maior que 0,50", "\"nome\"", "preco is not null"};
    f.B_Filtro->click();
    EXPECT_EQ(names(*f.Q_MainTable), (QStringList{"Parafuso", "Porca"}));
    EXPECT_EQ(f.GetCriterioFiltro(), "Preço maior que 0,50");
    EXPECT_EQ(f.UltimoOrderByFiltro(), "\"nome\"");
    EXPECT_EQ(f.UltimaCondicaoExtra(), ""); // only AplicaFiltro keeps the extra condition
    EXPECT_EQ(f.GetSQLPrincipal(), "select id, nome, preco from t_prod"); // filters start from it

    // Without the dialog: the extra condition travels and is remembered.
    f.resposta->sql = "select id, nome, preco from t_prod where preco > :minimo and id <> 3";
    f.AplicaFiltro("id <> 3");
    EXPECT_FALSE(f.pedidos.last().interativo);
    EXPECT_EQ(f.pedidos.last().condicaoExtra, "id <> 3");
    // The criterion stored by the previous filter goes out with the new request, so a filter
    // applied without the dialog can build on it.
    EXPECT_EQ(f.pedidos.last().criterio, "Preço maior que 0,50");
    // What is remembered is the extra condition of the answer, not the "id <> 3" that was passed
    // in.
    EXPECT_EQ(f.UltimaCondicaoExtra(), "preco is not null");
    EXPECT_EQ(names(*f.Q_MainTable), (QStringList{"Parafuso"}));
}

// The method rereads one row by its key field and puts the values into the query without making
// them look like edits. Three cases follow: a changed row, a deleted row and a query with unsaved
// changes.
TEST_F(EntryGridTest, AtualizaValueFieldsRereadsTheCurrentRowWithoutWriting)
{
    TestList2 f(db);
    f.show();
    f.Q_MainTable->setUpdateObject(&upd);
    f.Q_MainTable->locate("id", {2});
    // Changed straight in the table, so the open query still holds the old name and price until
    // the refresh.
    db.exec("update t_prod set nome = 'Arruela lisa', preco = 0.30 where id = 2");
    f.AtualizaValueFields("id");
    EXPECT_EQ(f.Q_MainTable->field("nome").asString(), "Arruela lisa");
    EXPECT_DOUBLE_EQ(f.Q_MainTable->field("preco").asFloat(), 0.30);
    // Values taken from the table must not become pending updates, or the next save would write
    // them back.
    EXPECT_FALSE(f.Q_MainTable->updatesPending());
    EXPECT_EQ(f.Q_MainTable->state(), db::State::Browse);
    EXPECT_EQ(f.Q_MainTable->updateObject(), &upd); // restored

    // A key that no longer matches leaves the row as it was.
    db.exec("delete from t_prod where id = 2");
    f.AtualizaValueFields("id");
    EXPECT_EQ(f.Q_MainTable->field("nome").asString(), "Arruela lisa");
    // The row was deleted in the table only; the query keeps its three rows because a refresh that
    // finds nothing removes nothing.
    EXPECT_EQ(f.Q_MainTable->recordCount(), 3);

    // Pending changes of other rows are not swept into the refresh.
    f.Q_MainTable->first();
    f.Q_MainTable->edit();
    f.Q_MainTable->field("nome").setValue("Parafuso longo");
    // The post leaves the change of row 1 in the cache. Moving on makes another row current, so
    // the pending change is not on the row being refreshed.
    f.Q_MainTable->post();
    f.Q_MainTable->next();
    // The refresh refuses to start while changes are pending, and the check after it shows that
    // they were neither written nor lost.
    EXPECT_THROW(f.AtualizaValueFields("id"), db::UsageError);
    EXPECT_TRUE(f.Q_MainTable->updatesPending());
}

TEST_F(EntryGridTest, EnterInAGeneration2ListAlwaysMovesToTheNextControl)
{
    TestList2 f(db);
    f.show();
    QApplication::setActiveWindow(&f);
    // Keyboard focus is only dependable in an active window, so the test stops here if the window
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.DBGrid1->setFocus();
    f.DBGrid1->setSelectedColumn(0);
    QTest::keyClick(f.DBGrid1, Qt::Key_Return);
    EXPECT_FALSE(f.DBGrid1->hasFocus());
    // Together with the lost focus this shows that Return left the grid at once and did not step
    // to the next column first.
    EXPECT_EQ(f.DBGrid1->selectedColumn(), 0);
}
