// The payment-condition register: its groups, instalments that must add up to 100
// (checked as each is stored and when the condition closes), refused instalment
// values, a condition in use that is not deleted, and the register opened from a
// supplier panel whose list then offers the new condition.
#include "DetalheFixture.h"

#include "DatabaseError.h"
#include "Dialogs.h"
#include "TF_CondicaoPagamentoCompra.h"
#include "TF_CondicaoPagamentoCompraDetalhe.h"

#include <QComboBox>
#include <QToolButton>

// Works through the payment-condition screens against the test database and reads the tables back
// with SQL to confirm what was stored. The steps on the detail screen sit in a handler queued
// before the click that opens it, because that click does not return until the screen closes.
// Storing an instalment is where its rules apply: a refusal shows a message and leaves post with
// db::SilentAbort, so tests clear the recorded messages first and then compare the last one. The
// conditions and payment forms with codes in the 9300s and 9400s must already be in the database
// when a test starts.
class CondicaoPagamentoTest : public DetalheTest {
protected:
    QStringList descricoes(TF_CondicaoPagamentoCompra &l)
    {
        QStringList r;
        db::Query &q = *l.MainTable5();
        // Rows are read by index rather than by stepping through the query the list is showing.
        for (int i = 0; i < q.recordCount(); ++i)
            r << q.valueAt(i, q.fieldIndex("DESCRICAO")).toString();
        return r;
    }
    // Gives an empty text when nothing was shown, since calling last() on an empty Qt list is not
    // allowed.
    QString ultimaMensagem() { return dialogs->messageTexts().isEmpty() ? QString() : dialogs->messageTexts().last(); }
    // Appends an instalment and stores it.
    void parcela(TF_CondicaoPagamentoCompraDetalhe &d, int forma, const QString &percentual, const QVariant &data = {})
    {
        d.B_Adiciona->click();
        db::Query &q = *d.Q_PagamentoItem;
        q.field("CODIGO_FORMA_PAGAMENTO").setValue(forma);
        q.field("PERCENTUAL_PAGAMENTO").setValue(percentual);
        // Without a date argument this sets an empty QVariant, that is, no date.
        q.field("DATA").setValue(data);
        // A refused instalment throws from here and stays in the middle of its insert, so the
        // caller has to cancel it before going on.
        q.post();
    }
};

TEST_F(CondicaoPagamentoTest, TheRegisterShowsTheGlobalConditionsOrOneSuppliersOnly)
{
    // Belongs to supplier 102, so it must be missing from the global list and be the single entry
    // in that supplier's. RETURNING 1 gives scalar a row to read.
    banco.scalar(QStringLiteral("INSERT INTO orben_mat.condicao_pagamento_compra (descricao, desconto, codigo_fornecedor) "
                                "VALUES ('SO DA ROLASUL', 0, 102) RETURNING 1"));
    TF_CondicaoPagamentoCompra lista;
    lista.show();
    // Lets events posted by show() be handled before the list is read.
    QApplication::processEvents();
    EXPECT_EQ(lista.DBLookupComboBox1->currentText(), "Globais");
    EXPECT_TRUE(descricoes(lista).contains("30/60 TESTE"));
    EXPECT_FALSE(descricoes(lista).contains("SO DA ROLASUL"));
    const int i = lista.DBLookupComboBox1->findData(102);
    // findData gives -1 when no entry carries the value, and selecting that would clear the
    // choice.
    ASSERT_GE(i, 0);
    lista.DBLookupComboBox1->setCurrentIndex(i);
    // Called by hand, because setting the index in code opens no popup that could close.
    lista.DBLookupComboBox1CloseUp();
    EXPECT_EQ(descricoes(lista), QStringList{"SO DA ROLASUL"});
}

TEST_F(CondicaoPagamentoTest, InstalmentsAreStoredAsTypedNeverPastAHundredAndTheConditionClosesAtAHundred)
{
    TF_CondicaoPagamentoCompra lista;
    lista.show();
    QApplication::processEvents();
    // The checks live in the handler. If the screen failed to open, none would run and the test
    // could pass, so this flag is tested at the end.
    bool aberto = false;
    dialogs->onModal([&](QDialog &) {
        aberto = true;
        TF_CondicaoPagamentoCompraDetalhe &d = *lista.F_CondicaoPagamentoCompraDetalhe;
        db::Query &c = *d.MainTable();
        c.field("DESCRICAO").setValue(QStringLiteral("NOVA 50/50"));
        // The key is already present before the record is stored, which lets the SQL below look
        // for the new condition by it.
        const QVariant id = c.field("ID_CONDICAO_PAGAMENTO_COMPRA").value();
        // The first instalment stores the new condition first.
        parcela(d, 9301, "50");
        // The percentage is shown as typed, with its sign.
        EXPECT_EQ(d.Q_PagamentoItem->field("PERCENTUAL_PAGAMENTO").displayText(), "50,00%");
        EXPECT_EQ(texto(QStringLiteral("SELECT descricao FROM orben_mat.condicao_pagamento_compra "
                                       "WHERE id_condicao_pagamento_compra = CAST(:id AS integer)"),
                        {id}),
                  "NOVA 50/50");
        // One stored instalment is the starting point; the same count after the refusals shows
        // that none of them left a row behind.
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.condicao_pagamento_compra_item "
                                       "WHERE id_condicao_pagamento_compra = CAST(:id AS integer)"),
                        {id}),
                  1);
        // Refused instalments: past 100, negative, a fixed date already gone.
        struct Recusa {
            int forma;
            const char *percentual;
            int diasData; // 0: no date
            const char *mensagem;
        };
        // With 50 stored, 60 would make 110. A percentage of -10 would lower the sum to 40 and so
        // needs a rule of its own. The last 10 fits the sum, which leaves yesterday's date as the
        // reason for refusal.
        const Recusa recusas[] = {
            {9302, "60", 0, "Soma do percentual não deve ultrapassar 100%"},
            {9302, "-10", 0, "O percentual da parcela não pode ser negativo!"},
            {9303, "10", -1, "A data da parcela não pode ser anterior à data atual!"},
        };
        for (const Recusa &r : recusas) {
            SCOPED_TRACE(r.mensagem);
            // Without clearing, a refusal that showed nothing could be matched against the message
            // of an earlier round.
            dialogs->clear();
            const QVariant data = r.diasData ? QVariant(QDateTime::currentDateTime().addDays(r.diasData)) : QVariant();
            EXPECT_THROW(parcela(d, r.forma, QString::fromLatin1(r.percentual), data), db::SilentAbort);
            EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(r.mensagem));
            // Drops the refused row, which is still being inserted, so that the next round adds a
            // fresh one.
            d.Q_PagamentoItem->cancel();
        }
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.condicao_pagamento_compra_item "
                                       "WHERE id_condicao_pagamento_compra = CAST(:id AS integer)"),
                        {id}),
                  1);
        // A form without a fixed date drops the one typed.
        parcela(d, 9302, "40", QDateTime::currentDateTime().addDays(10));
        EXPECT_TRUE(banco.scalar(QStringLiteral("SELECT data FROM orben_mat.condicao_pagamento_compra_item "
                                                "WHERE id_condicao_pagamento_compra = CAST(:id AS integer) "
                                                "AND codigo_forma_pagamento = 9302"),
                                 {id})
                        .isNull());
        // 90 in all: the screen stays open.
        dialogs->clear();
        // The stored instalments are 50 and 40, so closing has to be refused and the total named
        // as the reason.
        d.B_Sair->click();
        EXPECT_EQ(ultimaMensagem(), "Soma do percentual das parcelas não atingiu 100%");
        EXPECT_TRUE(d.isVisible());
        // The current row is the 40 just stored. Its new value must replace the old one in the
        // sum, 50 + 50 = 100; adding it on top would give 140 and a refusal.
        d.Q_PagamentoItem->edit();
        d.Q_PagamentoItem->field("PERCENTUAL_PAGAMENTO").setValue(QStringLiteral("50"));
        d.Q_PagamentoItem->post();
        dialogs->clear();
        d.B_Sair->click();
        // Closing at exactly 100 must be silent; a stray message is printed if the check fails.
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << ultimaMensagem().toStdString();
        EXPECT_FALSE(d.isVisible());
    });
    lista.B_Novo->click();
    EXPECT_TRUE(aberto);
    // Joins the stored percentages into one text, so a missing, extra or altered instalment shows
    // up in a single comparison.
    EXPECT_EQ(texto(QStringLiteral("SELECT string_agg(i.percentual_pagamento::text, ' ' ORDER BY i.codigo_forma_pagamento) "
                                   "FROM orben_mat.condicao_pagamento_compra c JOIN orben_mat.condicao_pagamento_compra_item i "
                                   "USING (id_condicao_pagamento_compra) WHERE c.descricao = 'NOVA 50/50'")),
              "50 50");
}

TEST_F(CondicaoPagamentoTest, AConditionAQuotationUsesIsNotDeletedAndAnUnusedOneIs)
{
    const qlonglong id = cotacao({101});
    // Makes a quotation refer to condition 9402, which is what should block its deletion; 9403
    // gets no such link here.
    banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = 9402 "
                                "WHERE id_cotacao_compra = CAST(:id AS bigint) RETURNING 1"),
                 {id});
    TF_CondicaoPagamentoCompra lista;
    lista.show();
    QApplication::processEvents();
    // Deleting acts on the current row, so the list is placed on it first, and the ASSERT keeps
    // the test from going on with another condition selected.
    ASSERT_TRUE(lista.MainTable5()->locate("ID_CONDICAO_PAGAMENTO_COMPRA", {9402}));
    dialogs->clear();
    // The answer is queued ahead of the click, because the confirmation is asked while the click
    // is still running.
    dialogs->answer(ui::mrYes);
    lista.B_Exclui->click();
    EXPECT_TRUE(ultimaMensagem().startsWith("Esta condição de pagamento está em uso")) << ultimaMensagem().toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.condicao_pagamento_compra "
                                   "WHERE id_condicao_pagamento_compra = 9402")),
              1);
    // The quotation must keep its reference as well: the refused deletion may neither remove that
    // row nor blank its condition.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor "
                                   "WHERE id_condicao_pagamento_compra = 9402")),
              1);
    ASSERT_TRUE(lista.MainTable5()->locate("ID_CONDICAO_PAGAMENTO_COMPRA", {9403}));
    dialogs->clear();
    dialogs->answer(ui::mrYes);
    lista.B_Exclui->click();
    // The same steps and the same answer now remove the row, so it was the use in the quotation
    // that made the difference before.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.condicao_pagamento_compra "
                                   "WHERE id_condicao_pagamento_compra = 9403")),
              0);
    // The list on screen must drop the entry too, not just the table.
    EXPECT_FALSE(descricoes(lista).contains("33/33/34 TESTE"));
}

TEST_F(CondicaoPagamentoTest, AConditionRegisteredFromASupplierPanelIsOfferedThereOnReturn)
{
    cotacao({101});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        QToolButton *b = parte<QToolButton>(d, "btnCadastroPrazoPagamento", 1);
        ASSERT_TRUE(b->isEnabled());
        dialogs->onModal([&](QDialog &tela) {
            // The cast is itself the check that the button opens the register: any other dialog
            // makes it throw.
            auto &lista = dynamic_cast<TF_CondicaoPagamentoCompra &>(tela);
            // Registered meanwhile for this supplier.
            Q_UNUSED(lista);
            // Stored with SQL while the register is open, so the panel has to read its list after
            // this point to offer the new condition.
            banco.scalar(QStringLiteral("INSERT INTO orben_mat.condicao_pagamento_compra (descricao, desconto, "
                                        "codigo_fornecedor) VALUES ('SO DA BOA VISTA', 0, 101) RETURNING 1"));
        });
        b->click();
        db::Query &prazos = *parte<db::Query>(d, "Q_PrazoPagamento", 1);
        EXPECT_TRUE(prazos.locate("DESCRICAO", {QStringLiteral("SO DA BOA VISTA")}));
    });
}

// Moving through the instalment grid as a person does: the payment form decides whether
// "Data" can be typed; leaving "Percentual" stores a dateless instalment and starts the
// next one, or goes on to "Data"; a sum past 100 keeps the cursor; an instalment whose
// fixed date has passed is still editable in its other columns.
TEST_F(CondicaoPagamentoTest, TheGridFollowsThePaymentFormsDateRule)
{
    // 9403 holds an instalment of the fixed-date form whose date has passed since.
    banco.scalar(QStringLiteral("UPDATE orben_mat.condicao_pagamento_compra_item SET data = date_trunc('day', orben.sysdate()) "
                                "- interval '10 days' WHERE id_condicao_pagamento_compra = 9403 "
                                "AND codigo_forma_pagamento = 9303 RETURNING 1"));
    TF_CondicaoPagamentoCompra lista;
    lista.show();
    QApplication::processEvents();
    bool aberto = false;
    dialogs->onModal([&](QDialog &) {
        aberto = true;
        TF_CondicaoPagamentoCompraDetalhe &d = *lista.F_CondicaoPagamentoCompraDetalhe;
        ui::DBGrid &g = *d.DBGrid1;
        db::Query &q = *d.Q_PagamentoItem;
        // Columns are looked up by field name, so the moves below do not depend on their order in
        // the grid.
        const int forma = g.queryModel()->columnOf("CODIGO_FORMA_PAGAMENTO");
        const int percentual = g.queryModel()->columnOf("PERCENTUAL_PAGAMENTO");
        const int data = g.queryModel()->columnOf("DATA");
        // Moving the current cell stands for a person leaving a column, which is what sets off the
        // grid's rules. The row is read from the query at each call, so it follows a newly started
        // instalment.
        const auto vaiPara = [&](int coluna) { g.setCurrentIndex(g.queryModel()->index(q.row(), coluna)); };
        const auto editavel = [&](int coluna) {
            // The model's flags tell whether a cell accepts typing, and they are asked again at
            // each call because the answer changes with the payment form.
            return bool(g.queryModel()->flags(g.queryModel()->index(q.row(), coluna)) & Qt::ItemIsEditable);
        };
        d.MainTable()->field("DESCRICAO").setValue(QStringLiteral("GRADE"));

        // 30 days: no date; leaving "Percentual" stores it and opens the next instalment.
        d.B_Adiciona->click();
        q.field("CODIGO_FORMA_PAGAMENTO").setValue(9301);
        vaiPara(percentual);
        EXPECT_FALSE(editavel(data));
        q.field("PERCENTUAL_PAGAMENTO").setValue(QStringLiteral("60"));
        vaiPara(data);
        // No post is called here; the single row found was stored by leaving the percentage
        // column.
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.condicao_pagamento_compra_item i "
                                       "JOIN orben_mat.condicao_pagamento_compra c USING (id_condicao_pagamento_compra) "
                                       "WHERE c.descricao = 'GRADE'")),
                  1);
        EXPECT_EQ(q.state(), db::State::Insert) << "the next instalment is started";
        // The cursor is back at the first field to fill in, on the new instalment, instead of in
        // the date column it was sent to.
        EXPECT_EQ(g.currentIndex().column(), forma);

        // The fixed-date form opens "Data"; a sum past 100 keeps the cursor in "Percentual".
        q.field("CODIGO_FORMA_PAGAMENTO").setValue(9303);
        vaiPara(percentual);
        EXPECT_TRUE(editavel(data));
        q.field("PERCENTUAL_PAGAMENTO").setValue(QStringLiteral("50"));
        dialogs->clear();
        // 60 is stored and 50 is typed, making 110, so the move is undone and the percentage can
        // be corrected.
        vaiPara(data);
        EXPECT_EQ(ultimaMensagem(), "Soma do percentual não deve ultrapassar 100%");
        EXPECT_EQ(g.currentIndex().column(), percentual);
        // 60 + 40 is exactly 100, which is allowed: the limit refuses sums above it.
        q.field("PERCENTUAL_PAGAMENTO").setValue(QStringLiteral("40"));
        dialogs->clear();
        vaiPara(data);
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << ultimaMensagem().toStdString();
        // Unlike the dateless form, this one goes on to the date column and does not start another
        // instalment.
        EXPECT_EQ(g.currentIndex().column(), data);
        // Abandons the second instalment, which has no date yet, leaving the 60 as the single one
        // stored.
        q.cancel();
        d.Q_PagamentoItem->close();
        d.close();
    });
    lista.B_Novo->click();
    EXPECT_TRUE(aberto);

    // The old fixed-date instalment: its percentage changes, its date is not refused.
    TF_CondicaoPagamentoCompraDetalhe &d = *lista.F_CondicaoPagamentoCompraDetalhe;
    // Set after post has returned, so it stays false if the row is not found or the change is
    // refused.
    bool alterado = false;
    dialogs->clear();
    dialogs->onModal([&](QDialog &) {
        db::Query &q = *d.Q_PagamentoItem;
        // Finds the instalment whose date was moved ten days back with SQL at the start, a date
        // the screen refuses for a new one.
        ASSERT_TRUE(q.locate("CODIGO_FORMA_PAGAMENTO", {9303}));
        q.edit();
        q.field("PERCENTUAL_PAGAMENTO").setValue(QStringLiteral("34"));
        // The date is left untouched, so the rule against past dates must not stop a change to the
        // percentage alone.
        q.post();
        alterado = true;
        d.close();
    });
    ASSERT_TRUE(lista.MainTable5()->locate("ID_CONDICAO_PAGAMENTO_COMPRA", {9403}));
    lista.B_Altera->click();
    EXPECT_TRUE(alterado);
    // Looks for this one message instead of an empty list, so a message about something else, such
    // as the total, does not fail the test.
    EXPECT_FALSE(dialogs->messageTexts().contains("A data da parcela não pode ser anterior à data atual!"))
        << dialogs->messageTexts().join(" | ").toStdString();
}
