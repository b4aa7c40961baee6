// Money through the whole way: typed into bound edits and grid cells, saved with cached
// updates into NUMERIC columns, read back on reopening, shown with the display formats,
// summed in footers; and a bound text holding a NUL refused before it reaches the server.
#include "DBGrid.h"
#include "DataWidgets.h"
#include "DatabaseError.h"
#include "Format.h"
#include "UiDbFixture.h"

#include <QTest>
#include <QVBoxLayout>

using db::Decimal;

namespace {
// Builds expected values from text with a decimal point, so that no double enters the comparison.
Decimal dec(const char *plain) { return Decimal::fromPlainText(QString::fromLatin1(plain)).value(); }
} // namespace

// Three edits bound to one query over three rows. A typed text goes through the edit into the
// query's current row, post() keeps it in the update cache, and save() sends it to the server,
// where serverText() reads it back independently of the query.
class ExactMoneyTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        db.exec("create table t_oferta (id integer primary key, valor_unitario numeric(15,5), "
                "valor_total numeric(15,2), percentual numeric(7,2), descricao varchar(60))");
        // The first price is the smallest step numeric(15,5) can hold, the second uses all five
        // decimals.
        db.exec("insert into t_oferta values (1, 0.00001, 0.01, 0, 'menor'), "
                "(2, 12345.67891, 98765.43, 12.5, 'maior'), (3, 0.1, 0.1, -3.33, 'outro')");
        // :OLD_ID finds the row by the key it had when read, whatever the edited row now holds in
        // id.
        upd = db::UpdateSql(
            "insert into t_oferta values (:ID, :VALOR_UNITARIO, :VALOR_TOTAL, :PERCENTUAL, :DESCRICAO)",
            "update t_oferta set valor_unitario = :VALOR_UNITARIO, valor_total = :VALOR_TOTAL, "
            "percentual = :PERCENTUAL, descricao = :DESCRICAO where id = :OLD_ID",
            "delete from t_oferta where id = :OLD_ID");
        // The order by fixes the positions: row 0 is id 1, row 1 is id 2, row 2 is id 3.
        o.setSqlText("select id, valor_unitario, valor_total, percentual, descricao from t_oferta order by id");
        o.setCachedUpdates(true);
        o.setUpdateObject(&upd);
        o.fieldOptions("VALOR_UNITARIO").displayFormat = "#,##0.00000";
        o.fieldOptions("VALOR_TOTAL").displayFormat = "##,###,###,##0.00";
        o.open();

        auto *l = new QVBoxLayout(&window);
        preco = new ui::DBEdit(&window);
        total = new ui::DBEdit(&window);
        texto = new ui::DBEdit(&window);
        l->addWidget(preco);
        l->addWidget(total);
        l->addWidget(texto);
        preco->setDataField(&o, "valor_unitario");
        total->setDataField(&o, "valor_total");
        texto->setDataField(&o, "descricao");
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus changes only work in an active window, and the tests rely on them to move between
        // edits.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void type(ui::DBEdit *e, const QString &text)
    {
        e->setFocus();
        // Selecting everything first makes the typed keys replace the old text instead of adding
        // to it.
        e->selectAll();
        QTest::keyClicks(e, text);
        e->commitText();
    }
    void save()
    {
        // applyUpdates() sends the cached rows, commitUpdates() then clears them from the cache;
        // posting alone leaves the server unchanged.
        o.applyUpdates();
        o.commitUpdates();
    }
    QString serverText(const QString &sql) { return db.scalar(sql).toString(); }

    // Declared before the query that keeps its address, and the window after the query its edits
    // are bound to: members are destroyed in reverse order, so each user goes first.
    db::UpdateSql upd;
    db::Query o{db};
    QWidget window;
    ui::DBEdit *preco = nullptr, *total = nullptr, *texto = nullptr;
};

TEST_F(ExactMoneyTest, PriceAndTotalRoundTripExactlyThroughEditSaveAndReopen)
{
    // As read: every digit, shown as typed back.
    EXPECT_EQ(o.field("valor_unitario").value(), QVariant::fromValue(dec("0.00001")));
    // The edit shows the plain number with a decimal comma; the thousands separators of the
    // display format appear only in displayText().
    EXPECT_EQ(preco->text(), "0,00001");
    o.next();
    EXPECT_EQ(o.field("valor_unitario").displayText(), "12.345,67891");
    EXPECT_EQ(o.field("valor_total").displayText(), "98.765,43");

    type(preco, "98.765,43219");
    type(total, "1.234.567.890,12");
    EXPECT_EQ(o.field("valor_unitario").asDecimal(), dec("98765.43219"));
    EXPECT_EQ(o.field("valor_total").asDecimal(), dec("1234567890.12"));
    o.post();
    save();
    // The server got the exact text, not a double's neighbour.
    EXPECT_EQ(serverText("select valor_unitario::text || ' ' || valor_total::text from t_oferta where id = 2"),
              "98765.43219 1234567890.12");

    o.close();
    o.open();
    o.next();
    EXPECT_EQ(o.field("valor_unitario").value(), QVariant::fromValue(dec("98765.43219")));
    EXPECT_EQ(o.field("valor_total").value(), QVariant::fromValue(dec("1234567890.12")));
    EXPECT_EQ(preco->text(), "98765,43219");
    EXPECT_EQ(total->text(), "1234567890,12");
    EXPECT_EQ(o.field("valor_total").displayText(), "1.234.567.890,12");
    // Nothing changed: showing what was read does not put the row into edit.
    preco->setFocus();
    total->setFocus();
    EXPECT_EQ(o.state(), db::State::Browse);
}

TEST_F(ExactMoneyTest, MoreDecimalsThanTheColumnRoundHalfUpAsTheServerStores)
{
    type(total, "10,005");
    // Rounded as soon as the edit is committed, before any save. Rounding half to even would have
    // given 10,00.
    EXPECT_EQ(total->text(), "10,01");
    type(preco, "0,123455");
    o.post();
    save();
    EXPECT_EQ(serverText("select valor_total::text || ' ' || valor_unitario::text from t_oferta where id = 1"),
              "10.01 0.12346");
    o.close();
    o.open();
    EXPECT_EQ(o.field("valor_total").asDecimal(), dec("10.01"));
    EXPECT_EQ(o.field("valor_unitario").asDecimal(), dec("0.12346"));
}

TEST_F(ExactMoneyTest, TextNotANumberInTheLanguageIsRefusedAndTheValueKept)
{
    preco->setFocus();
    preco->selectAll();
    // The point is the thousands separator here and cannot follow the decimal comma, so this is no
    // number.
    QTest::keyClicks(preco, "1,234.56");
    texto->setFocus(); // leaving the edit writes it: refused through the error handler
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(o.field("valor_unitario").asDecimal(), dec("0.00001"));
}

TEST_F(ExactMoneyTest, FooterSumsStayExactThroughEditsInsertsAndDeletes)
{
    ui::DBGrid grid(&window);
    ui::GridColumn valor{"valor_total"};
    valor.footer = ui::GridColumn::Footer::Sum;
    valor.footerFormat = "#,##0.00";
    ui::GridColumn unit{"valor_unitario"};
    unit.footer = ui::GridColumn::Footer::Sum;
    grid.setColumns({ui::GridColumn{"id"}, unit, valor});
    grid.setQuery(&o);
    // 0.01 + 98765.43 + 0.1 = 98765.54. Footers are addressed by grid column: 0 is id, 1 the unit
    // price, 2 the total.
    EXPECT_EQ(grid.footerText(2), "98.765,54");
    EXPECT_EQ(grid.queryModel()->footerSum(1), dec("12345.77892"));

    auto *m = grid.model();
    // Row 2 goes from 0.1 to 0.2, and the sum follows by 0.1 before the row is posted; cancelling
    // takes it back.
    ASSERT_TRUE(m->setData(m->index(2, 2), "0,2", Qt::EditRole));
    EXPECT_EQ(grid.queryModel()->footerSum(2), dec("98765.64"));
    o.cancel();
    EXPECT_EQ(grid.queryModel()->footerSum(2), dec("98765.54"));

    // The new row leaves the unit price empty, so only the sum of totals grows: 98765.54 + 0.46 =
    // 98766.00.
    o.append();
    o.field("id").setValue(4);
    o.field("valor_total").setValue(QVariant::fromValue(dec("0.46")));
    o.post();
    EXPECT_EQ(grid.footerText(2), "98.766,00");
    o.first();
    // Removes id 1, taking 0.01 off the totals and 0.00001 off the unit prices.
    o.remove();
    EXPECT_EQ(grid.queryModel()->footerSum(2), dec("98765.99"));
    EXPECT_EQ(grid.queryModel()->footerSum(1), dec("12345.77891"));
    // The same as summing afresh.
    grid.queryModel()->refresh();
    EXPECT_EQ(grid.queryModel()->footerSum(2), dec("98765.99"));
    // Cells show the field's picture.
    EXPECT_EQ(m->data(m->index(0, 1), Qt::DisplayRole).toString(), "12.345,67891");
}

TEST_F(ExactMoneyTest, ATextWithANulIsRefusedOnSaveAndTheCacheKept)
{
    o.edit();
    // The NUL sits in the middle: handled as a C string, the text would end there and be stored as
    // "Parafuso".
    o.field("descricao").setValue(QStringLiteral("Parafuso") + QChar(u'\0') + QStringLiteral(" perdido"));
    o.post();
    // post() accepts the value into the cache; the refusal comes only when the row is to be sent.
    EXPECT_THROW(o.applyUpdates(), db::UsageError);
    EXPECT_TRUE(o.updatesPending());
    EXPECT_EQ(serverText("select descricao from t_oferta where id = 1"), "menor");
}
