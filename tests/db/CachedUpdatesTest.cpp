// Cached updates: rows keep their operation and old values, ApplyUpdates writes them,
// a failed save leaves the cache for a retry, and CommitUpdates forgets them.
#include "DbFixture.h"
#include "DatabaseError.h"
#include "Transaction.h"

using namespace db;

namespace {

// Exercises a query that holds its changes in memory until they are applied, on a table that
// starts with three rows: 1 Parafuso, 2 Porca and 3 D'Ávila. The statements built here write the
// new values by plain names and find the row by its key as read, through OLD_ID. The usual path is
// edit, append or remove, then post, applyUpdates, the transaction's commit and at last
// commitUpdates. Other tests bring in a second session, a failing row or lost prepared statements
// to see that nothing is overwritten and that the cache survives.
UpdateSql itemUpdates()
{
    return UpdateSql(
        "insert into t_item (id, nome, valor, obs, foto) values (:ID, :NOME, :VALOR, :OBS, :FOTO)",
        "update t_item set id = :ID, nome = :NOME, valor = :VALOR, obs = :OBS, foto = :FOTO "
        "where id = :OLD_ID",
        "delete from t_item where id = :OLD_ID");
}

} // namespace

// Opens the query with the cache on before each test. The update object is declared before the
// query that points to it, so it is destroyed after it.
class CachedTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The order by id ties positions to keys: row 0 is id 1, row 1 is id 2 and row 2 is id 3.
        q.setSqlText("select id, nome, valor, obs, foto from t_item order by id");
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
    }
    // Asks the database, not the cached query, so it shows what has really been written.
    QString names() { return scalar("select string_agg(id || ':' || nome, ',' order by id) from t_item").toString(); }

    UpdateSql upd = itemUpdates();
    Query q{db};
};

TEST_F(CachedTest, InsertModifyDeleteRoundTripWithOldValues)
{
    q.setRow(0);
    q.edit();
    q.field("id").setValue(10);       // the key itself changes: the old value finds the row
    q.field("nome").setValue("Parafuso inox");
    q.post();
    // Still 1 after the post, which is what lets the update find the stored row while it writes 10
    // as the new key.
    EXPECT_EQ(q.field("id").oldValue().toInt(), 1);
    EXPECT_EQ(q.field("nome").oldValue().toString(), "Parafuso");

    q.setRow(1);
    q.remove();
    q.append();
    q.field("id").setValue(4);
    q.field("nome").setValue("Arruela");
    q.field("valor").setValue(0.05);
    q.post();
    // An inserted row was never read, so it has no old values.
    EXPECT_TRUE(q.field("id").oldValue().isNull());
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(names(), "1:Parafuso,2:Porca,3:D'Ávila"); // nothing written yet

    // The cache is forgotten last, after the commit. Forgetting it earlier would lose the changes
    // if the commit failed.
    Transaction tx(db);
    q.applyUpdates();
    tx.commit();
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    // Row 1 became 10, row 2 was deleted and row 4 was inserted.
    EXPECT_EQ(names(), "3:D'Ávila,4:Arruela,10:Parafuso inox");

    // after the commit the written values are the old values of the next change
    q.first();
    // The row with key 10 is still first in memory, because writing does not sort or read the rows
    // again.
    q.edit();
    q.field("nome").setValue("Parafuso inox M6");
    q.post();
    EXPECT_EQ(q.field("nome").oldValue().toString(), "Parafuso inox");
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(scalar("select nome from t_item where id = 10").toString(), "Parafuso inox M6");
}

TEST_F(CachedTest, FailedApplyInsideTransactionWritesNothingAndKeepsCacheForRetry)
{
    // Changes row 3 properly, so that there is an earlier success for the rollback to undo.
    q.setRow(2);
    q.edit();
    q.field("nome").setValue("D'Ávila & Filhos");
    q.post();
    q.append();
    q.field("id").setValue(2); // duplicate key: the insert fails after the modify ran
    q.field("nome").setValue("Repetido");
    q.post();

    {
        // Leaves its block without a commit and so rolls back, taking the change of row 3 with it.
        Transaction tx(db);
        EXPECT_THROW(q.applyUpdates(), DatabaseError);
    } // rolled back
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(names(), "1:Parafuso,2:Porca,3:D'Ávila");
    EXPECT_TRUE(q.updatesPending());
    // Three rows read plus the refused one, which stays in the cache to be corrected.
    EXPECT_EQ(q.recordCount(), 4);

    // the user mends the row and saves again
    q.last();
    // Editing a row that was never written keeps it an insert, now with the free key 5. The retry
    // also writes the change of row 3 again.
    q.edit();
    q.field("id").setValue(5);
    q.post();
    Transaction tx(db);
    q.applyUpdates();
    tx.commit();
    q.commitUpdates();
    EXPECT_EQ(names(), "1:Parafuso,2:Porca,3:D'Ávila & Filhos,5:Repetido");
}

TEST_F(CachedTest, CancelUpdatesAndRevertRestoreRowsAsRead)
{
    q.setRow(0);
    q.remove();
    // After the removal the current row is the one that moved up, Porca, so the three kinds of
    // change fall on different rows.
    q.edit();
    q.field("nome").setValue("mudado");
    q.post();
    q.append();
    q.field("id").setValue(9);
    q.field("nome").setValue("novo");
    q.post();
    // Three rows read, one removed and one appended. The count equals the original one, which is
    // why the names are compared after the cancel.
    EXPECT_EQ(q.recordCount(), 3);

    q.cancelUpdates();
    EXPECT_FALSE(q.updatesPending());
    ASSERT_EQ(q.recordCount(), 3);
    QStringList shown;
    for (q.first(); !q.eof(); q.next())
        shown << q.field("nome").asString();
    EXPECT_EQ(shown, QStringList({"Parafuso", "Porca", "D'Ávila"}));

    q.setRow(1);
    q.edit();
    q.field("nome").setValue("outro");
    q.post();
    // Undoes the change of the current row alone, whereas cancelUpdates drops the whole cache.
    q.revertRecord();
    EXPECT_EQ(q.field("nome").asString(), "Porca");
    EXPECT_EQ(q.updateStatus(), UpdateKind::Unmodified);
}

TEST_F(CachedTest, LargeBlobsTravelBothWaysAndFlagTheirChange)
{
    // Large enough, at 6 MiB, to show a size limit on the way in or out.
    QByteArray big(6 * 1024 * 1024, Qt::Uninitialized);
    // Fills the buffer with mixed bytes, zeros and values above 127 included, which would be
    // damaged if the data were handled as text. The largest product is about 824 million and fits
    // an int.
    for (int i = 0; i < big.size(); ++i)
        big[i] = char((i * 131 + i / 7) & 0xff);
    q.setRow(0);
    q.edit();
    EXPECT_FALSE(q.field("foto").modified());
    q.field("foto").setValue(big);
    // The flag belongs to the field and is set before the post; the neighbouring field stays
    // unmodified.
    EXPECT_TRUE(q.field("foto").modified());
    EXPECT_FALSE(q.field("valor").modified());
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(scalar("select length(foto) from t_item where id = 1").toInt(), big.size());

    Query back(db);
    back.setSqlText("select foto from t_item where id = :id");
    back.param("id").setAsInteger(1);
    back.open();
    EXPECT_EQ(back.field("foto").asBytes(), big);

    // Sends the same bytes as a query parameter and lets the server compare the digests, which
    // checks the way in without relying on the way back.
    Query byParam(db);
    byParam.setSqlText("select md5(:b) = md5(foto) as igual from t_item where id = 1");
    byParam.param("b").setAsBlob(big);
    byParam.open();
    EXPECT_TRUE(byParam.field("igual").asBoolean());
}

TEST_F(CachedTest, ChangeToARowThatAnotherSessionRemovedIsReported)
{
    q.setRow(1);
    q.edit();
    q.field("nome").setValue("Porca M10");
    q.post();
    Database other;
    other.setParams(db.params());
    other.open();
    // Deleted after this query read the row, so the later update finds nothing to change. That
    // must be reported, not taken for success.
    other.exec("delete from t_item where id = 2");
    try {
        q.applyUpdates();
        FAIL() << "a lost update must be reported";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains("outro usuário"));
    }
    // The change stays in the cache, so the person's work is not lost with the error.
    EXPECT_TRUE(q.updatesPending());
}

TEST_F(DbTest, RowsLiveInMemoryOnAStatementThatReturnsNone)
{
    Query crit(db);
    // The casts give the columns their types although no row comes back, so that the fields can be
    // filled in memory.
    crit.setSqlText("select cast(null as varchar(60)) as campo, cast(null as varchar(20)) as operador, "
                    "cast(null as numeric) as valor1 where false");
    crit.setCachedUpdates(true);
    // Applying needs a statement for each kind of change; these touch no table.
    UpdateSql placeholders("select 1", "select 1", "select 1");
    crit.setUpdateObject(&placeholders);
    crit.open();
    ASSERT_TRUE(crit.isEmpty());
    for (int i = 0; i < 3; ++i) {
        crit.append();
        crit.field("campo").setValue(QString("C%1").arg(i));
        crit.field("valor1").setValue(i * 1.5);
        crit.post();
    }
    crit.setRow(1);
    crit.remove();
    ASSERT_EQ(crit.recordCount(), 2);
    crit.last();
    // Removing row 1 took out C1 and left C0 and C2, whose value is 2 * 1.5 = 3.0.
    EXPECT_EQ(crit.field("campo").asString(), "C2");
    EXPECT_DOUBLE_EQ(crit.field("valor1").asFloat(), 3.0);
    crit.applyUpdates(); // the placeholders touch nothing
    crit.commitUpdates();
    EXPECT_EQ(crit.recordCount(), 2);
}

TEST_F(DbTest, WithoutCacheAPostWritesAtOnceAndAReadOnlyQueryRefuses)
{
    UpdateSql upd = itemUpdates();
    Query live(db);
    live.setSqlText("select id, nome, valor, obs, foto from t_item order by id");
    // The cache is not switched on here, so an update object alone makes post and remove write at
    // once.
    live.setUpdateObject(&upd);
    live.open();
    live.edit();
    live.field("nome").setValue("Parafuso zincado");
    live.post();
    EXPECT_EQ(scalar("select nome from t_item where id = 1").toString(), "Parafuso zincado");
    live.next();
    // The cursor is on row 2, and its removal leaves two of the three rows without any
    // applyUpdates.
    live.remove();
    EXPECT_EQ(scalar("select count(*) from t_item").toInt(), 2);

    Query ro(db);
    ro.setSqlText("select id, nome from t_item");
    ro.open();
    // Editing is still allowed without an update object; the refusal comes at the post, where
    // there is no statement to write with.
    ro.edit();
    ro.field("nome").setValue("x");
    EXPECT_THROW(ro.post(), UsageError);
}

TEST_F(CachedTest, AChangeOverAnotherSessionsChangeIsRefusedAndNothingIsOverwritten)
{
    Database other;
    other.setParams(db.params());
    other.open();
    // Another buyer changes a column this query writes back.
    other.exec("update t_item set valor = 9.99 where id = 1");
    q.setRow(0);
    q.edit();
    // This session changes the name and the other one the value, yet it is a conflict: the update
    // writes back all the columns it read and would put the old value over 9.99.
    q.field("nome").setValue("Parafuso inox");
    q.post();
    try {
        Transaction tx(db);
        q.applyUpdates();
        FAIL() << "a lost update must be refused";
    } catch (const ConflictError &e) {
        EXPECT_EQ(e.message(), ConflictError::text());
    }
    EXPECT_EQ(scalar("select nome || ' ' || valor from t_item where id = 1").toString(), "Parafuso 9.99");
    EXPECT_TRUE(q.updatesPending());
    // The refused text remains on the screen's side, ready for another attempt.
    EXPECT_EQ(q.field("nome").asString(), "Parafuso inox");

    // A column the query does not write back may change meanwhile without a conflict,
    // and an exact value read (numeric, timestamp) compares equal to itself.
    other.exec("update t_item set data = now() where id = 2");
    // Drops the refused change and reads the rows again, so row 1 is now compared with 9.99 and
    // can be changed.
    q.cancelUpdates();
    q.close();
    q.open();
    q.setRow(1);
    q.edit();
    q.field("nome").setValue("Porca M10");
    q.post();
    q.setRow(0);
    q.edit();
    q.field("obs").setValue("conferido");
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(names(), "1:Parafuso,2:Porca M10,3:D'Ávila");
    // What this session wrote is what it compares against the next time.
    q.setRow(1);
    // The rows have not been read again since the last save, so this passes only if commitUpdates
    // made the written values the new basis for comparison.
    q.edit();
    q.field("nome").setValue("Porca M12");
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(names(), "1:Parafuso,2:Porca M12,3:D'Ávila");
}

TEST_F(CachedTest, ADeleteOfARowAnotherSessionChangedIsRefused)
{
    Database other;
    other.setParams(db.params());
    other.open();
    q.setRow(2);
    // The removal is still only in the cache when the other session renames the row, so the
    // conflict shows when it is applied.
    q.remove();
    other.exec("update t_item set nome = 'D''Ávila & Filhos' where id = 3");
    EXPECT_THROW(q.applyUpdates(), ConflictError);
    EXPECT_EQ(names(), "1:Parafuso,2:Porca,3:D'Ávila & Filhos");
    EXPECT_TRUE(q.updatesPending());
    // Cancelling brings the removed row back into the query.
    q.cancelUpdates();
    EXPECT_EQ(q.recordCount(), 3);
}

TEST_F(CachedTest, ManyRowsAreWrittenAllOrNothingEvenWithoutATransaction)
{
    // Keys 100 to 399, with values from 0 to 299, enough rows to notice a partial write.
    for (int i = 0; i < 300; ++i) {
        q.append();
        q.field("id").setValue(100 + i);
        q.field("nome").setValue(QString("Item %1").arg(i));
        q.field("valor").setValue(i);
        q.post();
    }
    q.append();
    q.field("id").setValue(2); // taken: the last row fails
    q.field("nome").setValue("Repetido");
    q.post();
    // No Transaction object is open here, so applyUpdates itself has to undo the 300 good rows
    // when the last one fails.
    EXPECT_THROW(q.applyUpdates(), IntegrityError);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(scalar("select count(*) from t_item").toInt(), 3);
    EXPECT_TRUE(q.updatesPending());

    // The cursor is still on the row appended last, the one that failed, so it can be corrected
    // without moving.
    q.edit();
    q.field("id").setValue(99);
    q.post();
    q.applyUpdates(); // the statements prepared before serve again
    q.commitUpdates();
    // The 3 original rows, the 300 items and the corrected row 99. The sum below leaves out row 99
    // by its key and is 299 * 300 / 2 = 44850.
    EXPECT_EQ(scalar("select count(*) from t_item").toInt(), 304);
    EXPECT_EQ(scalar("select sum(valor) from t_item where id >= 100").toInt(), 299 * 300 / 2);
}

TEST_F(CachedTest, StatementsDroppedBehindTheLayersBackArePreparedAgain)
{
    q.setRow(0);
    q.edit();
    q.field("nome").setValue("Parafuso A");
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    // Drops the prepared statements of this very connection on the server, while the client side
    // still believes that they exist.
    db.exec("DEALLOCATE ALL"); // as a host resetting the session would
    q.setRow(1);
    q.edit();
    q.field("nome").setValue("Porca A");
    q.post();
    q.applyUpdates(); // prepared again, without a word to the person
    q.commitUpdates();
    EXPECT_EQ(names(), "1:Parafuso A,2:Porca A,3:D'Ávila");
}

// A query opened on some rows of a result read for several queries: it sends nothing,
// shows only its rows, writes its changes by their values as read, and its next reopen
// runs its own statement.
TEST_F(CachedTest, OpenedOnRowsOfASharedResultItWritesAndReopensAsItsOwn)
{
    // One result with the three rows, positions 0 to 2, that several queries could be opened on.
    SharedPgResult todos = share(db.exec(QStringLiteral("select id, nome, valor, obs, foto from t_item order by id")));
    Query parte(db);
    parte.setSqlText("select id, nome, valor, obs, foto from t_item where id = :id");
    parte.param("id").setAsInteger(3);
    parte.setCachedUpdates(true);
    parte.setUpdateObject(&upd);
    // Position 3 is one past the last row. The refusal must leave the query closed, not half open.
    EXPECT_THROW(parte.openOn(todos, {3}), UsageError);
    EXPECT_FALSE(parte.isActive());
    const quint64 antes = db.statementsSent();
    // Rows appear in the order given, so the first is position 2, id 3, and the second is position
    // 0, id 1. The counter shows that no statement was sent.
    parte.openOn(todos, {2, 0});
    EXPECT_EQ(db.statementsSent(), antes);
    ASSERT_EQ(parte.recordCount(), 2);
    // The field is found in upper case although the column is written in lower case.
    EXPECT_EQ(parte.field("NOME").asString(), "D'Ávila");
    parte.edit();
    parte.field("NOME").setValue("Arruela");
    parte.post();
    // The old values come from the shared result and serve the comparison just as if this query
    // had read them itself.
    parte.applyUpdates();
    parte.commitUpdates();
    EXPECT_EQ(names(), "1:Parafuso,2:Porca,3:Arruela");
    // Runs the query's own statement with id 3, so the row of id 1, which came from the shared
    // result, is gone.
    parte.reopen();
    ASSERT_EQ(parte.recordCount(), 1);
    EXPECT_EQ(parte.field("NOME").asString(), "Arruela");
}
