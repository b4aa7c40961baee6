// Reading through Query: parameters, field types, navigation, bookmarks and locate,
// the edit states and their events.
#include "DbFixture.h"
#include "DatabaseError.h"
#include "Transaction.h"
#include "Value.h"

using namespace db;

// A colon starts a parameter only in plain SQL text. Quoted literals, both kinds of comment and
// the "::" of a cast have to be stepped over when the text is scanned.
TEST_F(DbTest, ParametersBindButLiteralsCommentsAndCastsStayText)
{
    Query q(db);
    // The "--" comment ends only at a line break, so the list must be joined with breaks; joined
    // by blanks, the from clause would become part of the comment.
    q.setSql({"select id, ':nao' as lit, :valor::numeric * 2 as dobro -- :comentario",
              "from t_item where nome = :nome /* :outro */ or nome = :NOME"});
    // Parameters are listed in order of first appearance, and names that differ only in case are
    // one: :nome and :NOME share a single value.
    ASSERT_EQ(q.paramCount(), 2);
    EXPECT_EQ(q.param(0).name(), "valor");
    EXPECT_EQ(q.param(1).name(), "nome");
    q.param("valor").setAsFloat(1.25);
    // The value is bound, not pasted into the text, so its quote needs no doubling.
    q.param("nome").setAsString("D'Ávila");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("ID").asInteger(), 3);
    EXPECT_EQ(q.field("lit").asString(), ":nao");
    EXPECT_DOUBLE_EQ(q.field("DOBRO").asFloat(), 2.5);
}

// A change of text closes the query and scans for parameters again. Values are carried over by
// name: "de" keeps its 2, while "ate" is new and must be set before the next open.
TEST_F(DbTest, ChangingTheTextClosesAndKeepsValuesOfSurvivingParameters)
{
    Query q(db);
    q.setSqlText("select count(*) as n from t_item where id >= :de");
    q.param("de").setAsInteger(2);
    q.open();
    EXPECT_EQ(q.field("n").asInteger(), 2);
    q.addSql("and id <= :ate");
    EXPECT_FALSE(q.isActive());
    EXPECT_EQ(q.param("de").value().toInt(), 2);
    q.param("ate").setAsInteger(2);
    q.open();
    // Both bounds are now 2, so only row 2 is counted; before, ids 2 and 3 matched.
    EXPECT_EQ(q.field("N").asInteger(), 1);
    EXPECT_THROW(q.param("inexistente"), UsageError);
}

TEST_F(DbTest, FieldsCarryTheirTypesAndNulls)
{
    Query q(db);
    q.setSqlText("select * from t_item order by id");
    q.open();
    // PostgreSQL reports these names in lower case; the query lists them in upper case and in
    // column order.
    EXPECT_EQ(q.fieldNames(), QStringList({"ID", "NOME", "VALOR", "DATA", "OBS", "FOTO"}));
    EXPECT_EQ(q.field("id").dataType(), DataType::Integer);
    EXPECT_EQ(q.field("valor").dataType(), DataType::Decimal); // NUMERIC: exact
    // varchar and text are told apart although both hold characters: one is a String field, the
    // other a Memo.
    EXPECT_EQ(q.field("nome").dataType(), DataType::String);
    EXPECT_EQ(q.field("obs").dataType(), DataType::Memo);
    EXPECT_EQ(q.field("data").dataType(), DataType::DateTime);
    EXPECT_EQ(q.field("foto").dataType(), DataType::Blob);
    q.last();
    EXPECT_TRUE(q.field("valor").isNull());
    EXPECT_TRUE(q.field("data").isNull());
    EXPECT_EQ(q.field("nome").asString(), "D'Ávila");
    // Row numbers start at 0, so this is the record with id 2.
    q.setRow(1);
    EXPECT_EQ(q.field("data").asDateTime(), QDateTime(QDate(2026, 1, 11), QTime(8, 30)));
    // Text forms follow the Brazilian conventions: day first, and a decimal comma for valor below.
    EXPECT_EQ(q.field("data").asString(), "11/01/2026 08:30:00");
    EXPECT_EQ(q.field("valor").asString(), "0,25");
    q.fieldOptions("VALOR").displayFormat = "##,###,##0.00";
    EXPECT_EQ(q.field("valor").displayText(), "0,25");
    EXPECT_THROW(q.field("nada"), UsageError);
}

TEST_F(DbTest, NavigationBookmarksAndLocate)
{
    Query q(db);
    q.setSqlText("select id, nome from t_item order by id");
    q.open();
    std::vector<qlonglong> seen;
    // eof() turns true only when next() is called on the last row, so the body runs for all three
    // records. The cursor then stays on that last row, index 2.
    for (q.first(); !q.eof(); q.next())
        seen.push_back(q.field("id").asInteger());
    EXPECT_EQ(seen, (std::vector<qlonglong>{1, 2, 3}));
    EXPECT_EQ(q.row(), 2);

    q.setRow(1);
    const auto mark = q.bookmark();
    q.first();
    EXPECT_TRUE(q.bof());
    // Moving back from the first row is no error: the cursor stays there and bof() remains true.
    q.prior();
    EXPECT_TRUE(q.bof());
    EXPECT_TRUE(q.gotoBookmark(mark));
    EXPECT_EQ(q.field("nome").asString(), "Porca");

    // Without PartialKey the whole value must match; ignoring case also covers accented letters,
    // here á and Á.
    EXPECT_TRUE(q.locate("NOME", {"d'ávila"}, Query::CaseInsensitive));
    EXPECT_EQ(q.field("id").asInteger(), 3);
    // The match lies above the current row, so locate does not just search forward from the
    // cursor.
    EXPECT_TRUE(q.locate("nome", {"Par"}, Query::PartialKey));
    EXPECT_EQ(q.field("id").asInteger(), 1);
    // Several fields are given in one text separated by ";", paired by position with the values.
    EXPECT_TRUE(q.locate("id;nome", {2, "Porca"}));
    EXPECT_FALSE(q.locate("id", {99}));
    EXPECT_EQ(q.field("id").asInteger(), 2); // a failed locate does not move

    q.setSqlText("select id from t_item where id < 0");
    // With no records the query is open but stands on none: row() is -1 and the bookmark is 0,
    // instead of an error.
    q.open();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.row(), -1);
    EXPECT_EQ(q.bookmark(), 0);
}

// Walks one query through insert, post, edit and cancel. The log holds the exact order, so an
// event fired twice or out of turn fails the comparison.
TEST_F(DbTest, EditStatesAndTheirEventsInOrder)
{
    Query q(db);
    q.setSqlText("select id, nome from t_item order by id");
    q.setCachedUpdates(true);
    QStringList log;
    q.beforeInsert += [&](Query &) { log << "beforeInsert"; };
    // Runs between beforeInsert and afterInsert, when the new row already exists, so it can fill
    // in defaults.
    q.onNewRecord += [&](Query &x) { log << "newRecord"; x.field("nome").setValue("novo"); };
    q.afterInsert += [&](Query &) { log << "afterInsert"; };
    q.beforePost += [&](Query &) { log << "beforePost"; };
    q.afterPost += [&](Query &) { log << "afterPost"; };
    q.beforeEdit += [&](Query &) { log << "beforeEdit"; };
    q.afterEdit += [&](Query &) { log << "afterEdit"; };
    q.beforeCancel += [&](Query &) { log << "beforeCancel"; };
    q.afterCancel += [&](Query &) { log << "afterCancel"; };
    q.open();

    q.append();
    EXPECT_EQ(q.state(), State::Insert);
    // append puts the new row behind the existing ones, indexes 0 to 2.
    EXPECT_EQ(q.row(), 3);
    EXPECT_EQ(q.field("nome").asString(), "novo");
    EXPECT_FALSE(q.modified()); // defaults of a new row are no user change
    q.field("id").setValue(4);
    q.post();
    EXPECT_EQ(q.recordCount(), 4);
    q.setRow(0);
    q.edit();
    q.field("nome").setValue("Parafuso sextavado");
    // cancel puts back the value from before edit(), which the next check reads.
    q.cancel();
    EXPECT_EQ(q.field("nome").asString(), "Parafuso");
    EXPECT_EQ(log, QStringList({"beforeInsert", "newRecord", "afterInsert", "beforePost", "afterPost",
                                "beforeEdit", "afterEdit", "beforeCancel", "afterCancel"}));

    // an insert cancelled leaves no row behind
    q.insert();
    q.cancel();
    EXPECT_EQ(q.recordCount(), 4);

    // moving away posts a changed row
    q.setRow(1);
    q.edit();
    q.field("nome").setValue("Porca M8");
    // next() first posts the pending edit and then moves; the row left behind, index 1, is marked
    // as modified.
    q.next();
    EXPECT_EQ(q.state(), State::Browse);
    EXPECT_EQ(q.updateKindAt(1), UpdateKind::Modified);

    // a handler that throws stops the post and keeps the edit
    q.beforePost += [](Query &) { throw SilentAbort(); };
    q.edit();
    q.field("nome").setValue("x");
    EXPECT_THROW(q.post(), SilentAbort);
    EXPECT_EQ(q.state(), State::Edit);
    EXPECT_EQ(q.field("nome").asString(), "x");
}

TEST_F(DbTest, ValuesAreConvertedToTheFieldTypeOrRejected)
{
    Query q(db);
    q.setSqlText("select * from t_item order by id");
    q.setCachedUpdates(true);
    q.open();
    // The query is open but in no edit state, so a field refuses to be written.
    EXPECT_THROW(q.field("nome").setValue("fora de edição"), UsageError);
    q.edit();
    // Typed text is read in the Brazilian conventions, so this is 1234.56.
    q.field("valor").setValue("1.234,56");
    EXPECT_DOUBLE_EQ(q.field("valor").asFloat(), 1234.56);
    q.field("data").setValue("05/03/2026");
    EXPECT_EQ(q.field("data").asDateTime(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    // Empty text clears the field to null. That null is also the state the rejected "abc" must
    // leave untouched at the end.
    q.field("valor").setValue("");
    EXPECT_TRUE(q.field("valor").isNull());
    EXPECT_THROW(q.field("valor").setValue("abc"), UsageError);
    EXPECT_THROW(q.field("data").setValue("32/13/2026"), UsageError);
    EXPECT_TRUE(q.field("valor").isNull()); // a rejected value changes nothing
}

TEST_F(DbTest, ExecSqlCountsRowsAndErrorsCarrySqlState)
{
    Query q(db);
    q.setSqlText("update t_item set valor = :v where id in (1, 2)");
    q.param("v").setAsFloat(9.99);
    // The result is the number of rows the statement touched, here ids 1 and 2.
    EXPECT_EQ(q.execSql(), 2);

    q.setSqlText("insert into t_item (id, nome) values (1, 'duplicado')");
    try {
        q.execSql();
        FAIL() << "a duplicate key must fail";
    } catch (const DatabaseError &e) {
        // The SQLSTATE is the part to test by: server messages change with its language settings,
        // so the message is only required to be present.
        EXPECT_EQ(e.sqlState(), "23505");
        EXPECT_TRUE(e.statement().contains("duplicado"));
        EXPECT_FALSE(e.message().isEmpty());
    }
    // one statement per call: a second statement is refused, not run
    q.setSqlText("delete from t_item where id = 3; delete from t_item where id = 2");
    EXPECT_THROW(q.execSql(), DatabaseError);
    // Still three rows, so the first delete did not run either.
    EXPECT_EQ(scalar("select count(*) from t_item").toInt(), 3);
}

TEST_F(DbTest, QueriesFindTheirDatabaseByAliasInAnyCase)
{
    Query q;
    // The fixture's database is registered as "Data_Base"; the alias finds it whatever the case.
    q.setDatabaseName("data_base");
    q.setSqlText("select 1 as um");
    q.open();
    EXPECT_EQ(q.field("UM").asInteger(), 1);
    Query none;
    none.setDatabaseName("Outro");
    none.setSqlText("select 1");
    // An unknown alias is accepted when it is set; the lookup, and so the error, comes only at
    // open().
    EXPECT_THROW(none.open(), UsageError);
}

TEST_F(DbTest, AReadOnlyQueryCanNeverWriteAndLeavesAnOpenTransactionAsItWas)
{
    // The write hides in a function called from a plain select, so the look of the statement gives
    // nothing away.
    db.exec("create function escreve() returns integer language sql as "
            "'insert into t_item (id, nome) values (99, ''escrito'') returning 1'");
    Query q(db);
    q.setReadOnlyOpen(true);
    q.setSqlText("select escreve() as x");
    EXPECT_THROW(q.open(), DatabaseError);
    // The refused open leaves no transaction behind, although none was open before it.
    EXPECT_FALSE(db.inTransaction());
    q.setSqlText("select count(*) as n from t_item");
    q.open();
    // Three rows: the insert inside the function left nothing.
    EXPECT_EQ(q.field("n").asInteger(), 3);
    q.close();

    // Inside a screen's transaction: its own write survives a refused read, and the
    // transaction goes on.
    db.startTransaction();
    db.exec("insert into t_item (id, nome) values (7, 'Sete')");
    q.setSqlText("select escreve() as x");
    // In PostgreSQL an error normally aborts the whole open transaction and later statements fail
    // until a rollback. The count that works below shows the failure was confined, as a savepoint
    // does.
    EXPECT_THROW(q.open(), DatabaseError);
    ASSERT_TRUE(db.inTransaction());
    q.setSqlText("select count(*) as n from t_item");
    q.open();
    // The fixture's three rows and the screen's own uncommitted row 7.
    EXPECT_EQ(q.field("n").asInteger(), 4);
    q.reopen(); // still read-only, still in the screen's transaction
    EXPECT_TRUE(db.inTransaction());
    db.commit();
    // Row 7 was kept by the commit, and there is no trace of row 99.
    EXPECT_EQ(scalar("select string_agg(id::text, ',' order by id) from t_item").toString(), "1,2,3,7");
}

// A column of values bound as one array parameter comes back element by element as it
// went: texts that hold the literal's own signs, blanks, an empty text and a null, exact
// decimals and whole numbers.
TEST_F(DbTest, AnArrayParameterCarriesEveryValueWhole)
{
    // Each text is a trap in PostgreSQL's array notation: a comma, a quote, backslashes, braces
    // and the word NULL. The empty text and the null stand side by side because they must not
    // become the same.
    const QList<QVariant> textos{QStringLiteral("a,b"), QStringLiteral("x\"y"), QStringLiteral("c:\\pasta\\"),
                                 QStringLiteral("{}"), QStringLiteral(" NULL "), QString(""), QVariant(),
                                 QStringLiteral("ação")};
    Query q(db);
    // "with ordinality" numbers the elements, and ordering by that number lets the loop below
    // compare them in step with the list.
    q.setSqlText("select x.t, x.n from unnest(cast(:t as text[])) with ordinality as x(t, n) order by x.n");
    q.param("t").setAsString(arrayLiteral(textos));
    q.open();
    ASSERT_EQ(q.recordCount(), textos.size());
    for (const QVariant &esperado : textos) {
        SCOPED_TRACE(esperado.toString().toStdString());
        // Nulls are checked separately, since the text comparison that follows cannot tell a null
        // from an empty text.
        EXPECT_EQ(q.field("T").isNull(), esperado.isNull());
        EXPECT_EQ(q.field("T").asString(), esperado.toString());
        q.next();
    }

    Query n(db);
    n.setSqlText("select string_agg(x::text, ' ' order by o) as s "
                 "from unnest(cast(:v as numeric[])) with ordinality as u(x, o)");
    // fromParts(10, 2) is the digits 10 with two decimals, that is 0.10. Its trailing zero has to
    // survive, as do all the digits of the first number.
    n.param("v").setAsString(arrayLiteral({QVariant::fromValue(*Decimal::fromPlainText("1234567890.123456789")),
                                           qlonglong(-42), QVariant::fromValue(Decimal::fromParts(10, 2))}));
    n.open();
    EXPECT_EQ(n.field("S").asString(), "1234567890.123456789 -42 0.10");
    // Binary values have no form in the literal and are refused.
    EXPECT_THROW(arrayLiteral({QByteArray("\x01\x02")}), UsageError);
}

// Opening in two steps: the statement goes out, the connection may be used meanwhile
// (its rows are read first and kept), an error comes back at finishOpen, and a query
// closed in between leaves nothing owed on the connection.
TEST_F(DbTest, OpeningInTwoStepsAroundOtherWork)
{
    Query q(db);
    // pg_sleep delays each row, so the result is most likely still on its way when the other
    // statements start.
    q.setSqlText("select id, pg_sleep(0.05) is null as dormiu from t_item where id >= :de order by id");
    q.param("de").setAsInteger(2);
    // The counter is compared by difference, as the fixture has already sent statements of its
    // own. One more means that beginOpen itself sends the query, although it is not active yet.
    const quint64 antes = db.statementsSent();
    q.beginOpen();
    EXPECT_EQ(db.statementsSent() - antes, 1u);
    EXPECT_FALSE(q.isActive());
    // Another statement and a transaction while the rows are on their way.
    EXPECT_EQ(db.scalar("select count(*) from t_item").toInt(), 3);
    EXPECT_FALSE(db.inTransaction());
    {
        // The guard's commit must not cost the rows of the query begun before it: q still delivers
        // both below.
        Transaction t(db);
        db.exec("update t_item set nome = nome where id = 1");
        t.commit();
    }
    q.finishOpen();
    ASSERT_TRUE(q.isActive());
    // Ids 2 and 3, from the bound lower limit of 2.
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field("ID").asInteger(), 2);
    q.finishOpen(); // nothing owed: a no-op

    Query erro(db);
    // id - id is zero only once a row is computed, so the error arises while the statement runs.
    // beginOpen therefore returns normally and finishOpen throws.
    erro.setSqlText("select 1 / (id - id) as x from t_item");
    erro.beginOpen();
    try {
        erro.finishOpen();
        ADD_FAILURE() << "opened";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), "22012");
    }
    EXPECT_FALSE(erro.isActive());

    Query largada(db);
    largada.setSqlText("select id from t_item");
    largada.beginOpen();
    // Closing before finishOpen gives the result up. A libpq connection takes no new command until
    // the previous one's results are read or dropped, so the next statement proves they were dealt
    // with.
    largada.close();
    EXPECT_EQ(db.scalar("select 41 + 1").toInt(), 42);
    {
        // The same must hold when the query is destroyed between the two steps, without a call to
        // close.
        Query saiu(db);
        saiu.setSqlText("select id from t_item");
        saiu.beginOpen();
    }
    EXPECT_EQ(db.scalar("select 'ainda'").toString(), "ainda");
}
