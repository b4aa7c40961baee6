// The quotation's numbers as a buyer meets them: a supplier quoting in another currency
// compared converted from the first opening, the requested quantity typed back asking
// nothing, a stored row rewriting only what changed, a row nobody priced keeping its
// ideal value, the "Valor Ideal" footer equal to its column, the delivery-term text, the
// keys of the offer grids and of the add-supplier list, and no transaction held open
// while a dialog waits for the person.
#include "DetalheFixture.h"

#include "DataWidgets.h"
#include "Database.h"
#include "TF_CotacaoCompraDetalheJustificativa.h"
#include "TF_CotacaoCompraDetalheParticipante.h"

#include <QPlainTextEdit>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <libpq-fe.h>

namespace {

// The fixture's checks rest on PostgreSQL's xmin, the id of the transaction that wrote a row
// version. An UPDATE in a later transaction changes it even when it sets the values already there,
// so an equal xmin before and after a store shows that the row was not written at all, which
// comparing values could not show.
class NumerosTest : public DetalheTest {
protected:
    // The row versions of the quotation's lines and participations: what a store rewrote.
    QString versoes(qlonglong id)
    {
        // Lines appear as L<supplier>:<material>=<xmin> and participations as F<supplier>=<xmin>.
        // Sorting inside string_agg makes the text independent of the order in which the rows are
        // read, so two calls can be compared as plain strings.
        return texto(QStringLiteral(
                         "SELECT string_agg(x, ' ' ORDER BY x) FROM ("
                         " SELECT 'L' || cf.codigo_fornecedor || ':' || cm.codigo_material || '=' || cm.xmin::text AS x"
                         "   FROM orben_mat.cotacao_compra_fornecedor cf JOIN orben_mat.cotacao_compra_material cm"
                         "     ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor"
                         "  WHERE cf.id_cotacao_compra = CAST(:id AS bigint)"
                         " UNION ALL SELECT 'F' || cf.codigo_fornecedor || '=' || cf.xmin::text"
                         "   FROM orben_mat.cotacao_compra_fornecedor cf WHERE cf.id_cotacao_compra = CAST(:id AS bigint)) v"),
                     {id});
    }
    // With a material, gives the version of that supplier's line; with the default 0, which
    // matches no line, COALESCE falls through to the participation row. The same fallback applies
    // to a material the supplier has no line for, so pass one that exists when the line is what
    // matters.
    QString versao(qlonglong id, int fornecedor, int material = 0)
    {
        return texto(QStringLiteral("SELECT COALESCE((SELECT cm.xmin::text FROM orben_mat.cotacao_compra_material cm"
                                    "  WHERE cm.id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint),"
                                    "        CAST(:f AS integer)) AND cm.codigo_material = CAST(:m AS integer)),"
                                    " (SELECT cf.xmin::text FROM orben_mat.cotacao_compra_fornecedor cf"
                                    "   WHERE cf.id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint),"
                                    "         CAST(:f AS integer))))"),
                     {id, fornecedor, material});
    }
    // Stores the pending edit the way the dialog does. An exception becomes a non-fatal failure
    // carrying its text, so it does not unwind through the dialog's callback and the expectations
    // that follow still run.
    void guarda(TF_CotacaoCompraDetalhe &d)
    {
        try {
            d.AtualizaDadosMateriais();
        } catch (const std::exception &e) {
            ADD_FAILURE() << "store: " << e.what();
        }
    }
};

} // namespace

TEST_F(NumerosTest, ASupplierQuotingInDollarsIsComparedConvertedFromTheFirstOpening)
{
    // 101 offers 21,00 reais; 102 quotes in dollars worth 5,00: its 6,00 is 30,00.
    const qlonglong id = cotacao({101});
    banco.scalar(QStringLiteral("SELECT compras_teste.participa(CAST(:id AS bigint), 102, 902)"), {id});
    oferta(id, 101, 1003, "10", "2.10000", "21.00");
    oferta(id, 102, 1003, "10", "0.60000", "6.00");
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // Reads the dialog afresh on each call, so the same five numbers can be taken before and
        // after the click below.
        const auto numeros = [&] {
            return QStringList{valor(d, 1003, "MENOR_VALOR"), valor(d, 1003, "VALOR_TOTAL_CONVERTIDO_2"),
                               valor(d, 1003, "PERCENTUAL_MENOR_VALOR_1"), valor(d, 1003, "PERCENTUAL_MENOR_VALOR_2"),
                               pega<QLabel>(d, "lblTotalValorIdeal")->text()};
        };
        const QStringList primeira = numeros();
        // The lowest total is 101's 21, so its percentage is 0; 102 stands at 6,00 x 5,00 = 30,
        // which is (30 - 21) / 21 = 42,857143 % above it. The first reading comes before any
        // click, so the conversion must already be there on opening.
        EXPECT_EQ(primeira, (QStringList{"21", "30", "0", "42,857143", "21,00"}));
        pega<QToolButton>(d, "B_Localiza")->click();
        EXPECT_EQ(numeros(), primeira);
    });
}

TEST_F(NumerosTest, TypingTheRequestedQuantityAsksNothingAndADifferentOneAsksFirst)
{
    // 5 boxes of 1001 (a box holds 10) requested; the quotation is in boxes too.
    const qlonglong id = banco.scalar(QStringLiteral(
        "SELECT compras_teste.novo_processo(1, ARRAY[1001], ARRAY[5]::numeric[], ARRAY['CX'])")).toLongLong();
    // The description is what abreDetalhe is given to open this quotation. RETURNING 1 makes the
    // UPDATE yield a row for scalar to read.
    banco.scalar(QStringLiteral("UPDATE orben_mat.processo_compra p SET descricao = 'CAIXAS' FROM orben_mat.cotacao_compra c "
                                "WHERE c.id_cotacao_compra = CAST(:id AS bigint) AND p.ano_processo = c.ano_processo "
                                "AND p.numero_processo = c.numero_processo RETURNING 1"),
                 {id});
    banco.scalar(QStringLiteral("SELECT compras_teste.participa(CAST(:id AS bigint), 101)"), {id});
    abreDetalhe(QStringLiteral("CAIXAS"), [&](TF_CotacaoCompraDetalhe &d) {
        // Forgets what the opening may have shown, so that the check below concerns the store
        // alone.
        dialogs->clear();
        // Both sides are in boxes: 5 typed equals 5 requested. Were one side turned into units, 5
        // would be held against 50 and a question would appear.
        digitaCelula(d, 1, 1001, "QUANTIDADE_COMPRA_1", "5");
        guarda(d);
        // The streamed text is evaluated only when the expectation fails, so first() is not called
        // on an empty list.
        EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().first().text.toStdString();
        EXPECT_EQ(d.itens().state(), db::State::Browse);

        // Four boxes: asked before anything is written, and no transaction waits on the
        // person: another buyer may determine winners meanwhile (an exclusive lock).
        bool perguntado = false;
        dialogs->onModal([&](QDialog &dlg) {
            perguntado = true;
            EXPECT_FALSE(d.itens().database().inTransaction());
            test::TestDatabase &t = tdb;
            // The lock has to be tried from a second session, since a transaction does not
            // conflict with its own row locks.
            PGconn *outra = t.connect();
            // NOWAIT turns a held lock into an immediate error, where a plain FOR UPDATE would
            // hang the test. PQexec returns the result of the last statement it ran, so success
            // here is the SELECT's PGRES_TUPLES_OK and not the result of BEGIN.
            PGresult *r = PQexec(outra, QStringLiteral("BEGIN; SELECT 1 FROM orben_mat.cotacao_compra "
                                                       "WHERE id_cotacao_compra = %1 FOR UPDATE NOWAIT")
                                            .arg(id).toUtf8().constData());
            EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(outra);
            PQclear(r);
            // Closing the connection rolls back its open transaction and frees the row lock. This
            // must come before B_OK is clicked, or the store could wait on a lock held by this
            // same thread.
            PQfinish(outra);
            auto &j = static_cast<TF_CotacaoCompraDetalheJustificativa &>(dlg);
            pega<QPlainTextEdit>(j, "Memo1")->setPlainText(QStringLiteral("so ha quatro caixas no estoque"));
            // Set before the click, because a question raised during the click needs its answer by
            // then.
            dialogs->answer(ui::mrYes);
            j.B_OK->click();
        });
        digitaCelula(d, 1, 1001, "QUANTIDADE_COMPRA_1", "4");
        guarda(d);
        EXPECT_TRUE(perguntado);
    });
    // trim_scale drops trailing zeros, so the quantity reads 4 whatever scale the column keeps.
    // Quantity and justification are read from the same line to show that both were stored.
    EXPECT_EQ(texto("SELECT trim_scale(quantidade_compra) || ' ' || justificativa_quantidade "
                    "FROM orben_mat.cotacao_compra_material WHERE codigo_material = 1001 "
                    "AND id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 101)",
                    {id}),
              "4 so ha quatro caixas no estoque");
}

TEST_F(NumerosTest, StoringARowRewritesOnlyThePositionsThatChangedAndTotalsAreToTheCent)
{
    const qlonglong id = cotacao({101, 102});
    oferta(id, 101, 1003, "10", "2.50000", "25.00");
    // Stored rounded to the cent, as every total is: 3 x 1,23456 = 3,70368.
    oferta(id, 102, 1003, "3", "1.23456", "3.70");
    // Brings the stored participation totals to the computed ones beforehand, so that a later
    // rewrite can only come from the price typed in the dialog.
    banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET valor_total = "
                                "pkg_cotacao_compra.total_participacao(id_cotacao_compra_fornecedor) "
                                "WHERE id_cotacao_compra = CAST(:id AS bigint) RETURNING 1"),
                 {id});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // The same value typed again: nothing to store, nothing rewritten.
        const QString antes = versoes(id);
        // 2,5 is typed over a stored 2.50000: the text differs but the number does not, and only
        // the number may count as a change.
        digitaCelula(d, 1, 1003, "VALOR_UNITARIO_1", "2,5");
        guarda(d);
        EXPECT_EQ(versoes(id), antes);

        // 101's price changes: its line and total are written, 102's are left alone.
        const QString linha2 = versao(id, 102, 1003), oferta2 = versao(id, 102);
        digitaCelula(d, 1, 1003, "VALOR_UNITARIO_1", "1,23456");
        guarda(d);
        EXPECT_EQ(versao(id, 102, 1003), linha2);
        EXPECT_EQ(versao(id, 102), oferta2);
        // 10 x 1,23456 = 12,3456, rounded to the cent.
        EXPECT_EQ(valor(d, 1003, "VALOR_TOTAL_1"), "12,35");
        // Both suppliers now have the same unit price, so the lowest value is decided by the line
        // totals: 3,70 for 3 units against 12,35 for 10.
        EXPECT_EQ(valor(d, 1003, "MENOR_VALOR"), "3,7");
    });
    EXPECT_EQ(texto("SELECT string_agg(cf.valor_total::text, ' ' ORDER BY cf.ordem) FROM "
                    "orben_mat.cotacao_compra_fornecedor cf WHERE cf.id_cotacao_compra = CAST(:id AS bigint)",
                    {id}),
              "12.35 3.70");
}

TEST_F(NumerosTest, ARowNobodyPricesKeepsItsIdealValueAndTheFooterIsItsColumnsSum)
{
    const qlonglong id = cotacao({101, 102});
    oferta(id, 101, 1003, "10", "2.50000", "25.00");
    oferta(id, 102, 1003, "10", "2.00000", "20.00");
    oferta(id, 101, 1005, "4", "3.00000", "12.00");
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // The lowest totals of the two rows: 20,00 from 102 for 1003, plus 12,00 from 101, the
        // only one offering 1005.
        EXPECT_EQ(pega<QLabel>(d, "lblTotalValorIdeal")->text(), "32,00");
        // Both offers of 1003 back to zero: its ideal value stays.
        digitaCelula(d, 1, 1003, "VALOR_UNITARIO_1", "0");
        digitaCelula(d, 2, 1003, "VALOR_UNITARIO_2", "0");
        // Recalculates the row without storing it, so the zeros exist only in the pending edit.
        d.RecalculaTotalItem();
        EXPECT_EQ(valor(d, 1003, "MENOR_VALOR"), "20");
        // With no priced offer left there is nothing to compare with, so the percentage is empty
        // and not 0.
        EXPECT_EQ(valor(d, 1003, "PERCENTUAL_MENOR_VALOR_1"), "");
        // Drops the zeros, so the next part starts again from the stored offers.
        d.itens().cancel();
        // Two rows changed one after the other: the footer follows both. 102 had offered
        // nothing of 1005: its line's total counts the quantity it offers, typed first.
        digitaCelula(d, 2, 1003, "VALOR_UNITARIO_2", "1,5");
        mudaLinha(d, 1005);
        digitaCelula(d, 2, 1005, "QUANTIDADE_COMPRA_2", "4");
        digitaCelula(d, 2, 1005, "VALOR_UNITARIO_2", "2");
        mudaLinha(d, 1003);
        // Fatal, because a message raised while changing rows would make the numbers below
        // meaningless; it leaves only this lambda.
        ASSERT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
        // 10 x 1,5 = 15 beats 101's 25, and 4 x 2 = 8 beats its 12, so the footer must read 15 + 8
        // = 23,00.
        EXPECT_EQ(valor(d, 1003, "MENOR_VALOR"), "15");
        EXPECT_EQ(valor(d, 1005, "MENOR_VALOR"), "8");
        EXPECT_EQ(pega<QLabel>(d, "lblTotalValorIdeal")->text(), "23,00");
    });
}

TEST_F(NumerosTest, TheDeliveryTermSaysHowItIsCounted)
{
    // Company 1 of the test processes has no purchasing parameters: its orders count the
    // term from their emission, and so does the text; then each method of its own.
    cotacao({101});
    // The order matters: the null case needs company 1 to have no parameter row, and the later
    // cases leave one behind. X stands for a method without a text of its own, which leaves the
    // bare "dias".
    const std::pair<const char *, QString> casos[] = {
        {nullptr, "dias a contar da Data Emissão da O.C."},
        {"A", "dias a contar da Data Aprovação da O.C."},
        {"V", "dias a contar da Data Envio da O.C."},
        {"X", "dias"},
    };
    for (const auto &[metodo, esperado] : casos) {
        // The first method inserts the row and the following ones update it through ON CONFLICT.
        // The dialog is opened anew in each pass to pick up the current value.
        if (metodo)
            banco.execNamed("INSERT INTO orben_mat.parametro_materiais (codigo_empresa, metodo_calc_prazo_entrega_oc) "
                            "VALUES (1, :m) ON CONFLICT (codigo_empresa) "
                            "DO UPDATE SET metodo_calc_prazo_entrega_oc = EXCLUDED.metodo_calc_prazo_entrega_oc",
                            {QString::fromLatin1(metodo)});
        abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
            EXPECT_EQ(pega<QLabel>(d, "txtPrazoEntrega_1")->text(), esperado) << (metodo ? metodo : "none");
        });
    }
}

TEST_F(NumerosTest, EnterAndTabMoveToTheNextCellOfTheSameOfferGrid)
{
    cotacao({101, 102});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // QApplication::focusWidget gives a widget only while a window of the application is
        // active, and the checks below depend on it.
        d.activateWindow();
        auto *v = d.findChild<QTableView *>("cxGridFor_1");
        const auto coluna = [&](const char *c) { return d.itens().fieldIndex(campo(c, 1)); };
        for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab}) {
            v->setFocus();
            const QModelIndex i = v->model()->index(linha(d, 1003), coluna("VALOR_UNITARIO"));
            v->setCurrentIndex(i);
            v->edit(i);
            QApplication::processEvents();
            // The cell editor takes the focus when editing starts, so it is reached as the focus
            // widget and then checked to lie inside this grid before keys are sent to it.
            QWidget *editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            ASSERT_TRUE(v->isAncestorOf(editor)) << editor->objectName().toStdString();
            QTest::keyClicks(editor, QStringLiteral("3"));
            QTest::keyClick(editor, tecla);
            QApplication::processEvents();
            EXPECT_EQ(v->currentIndex().column(), coluna("PERCENTUAL_ICMS")) << tecla;
            // Focus may rest on the grid or on an editor opened inside it; anywhere else means
            // that the key left the grid.
            QWidget *agora = QApplication::focusWidget();
            EXPECT_TRUE(agora == v || v->isAncestorOf(agora)) << tecla << (agora ? agora->objectName().toStdString() : "");
            EXPECT_EQ(valor(d, 1003, "VALOR_UNITARIO_1"), "3");
        }
        // The typed price is discarded, as only the movement between cells is under test.
        d.itens().cancel();
    });
}

TEST_F(NumerosTest, EnterInTheAddSupplierListActsAsOk)
{
    const qlonglong id = cotacao({101});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // Installed before the click, since a modal dialog keeps the click from returning until it
        // closes.
        dialogs->onModal([&](QDialog &dlg) {
            // A cast to a reference throws std::bad_cast if some other dialog came up.
            auto &p = dynamic_cast<TF_CotacaoCompraDetalheParticipante &>(dlg);
            ASSERT_EQ(pega<db::Query>(p, "Q_Sugerido")->recordCount(), 1);
            pega<ui::DBGrid>(p, "DBGrid1")->setFocus();
            pega<ui::DBGrid>(p, "DBGrid1")->selectRow(0);
            QTest::keyClick(pega<ui::DBGrid>(p, "DBGrid1"), Qt::Key_Return);
            EXPECT_FALSE(dlg.isVisible());
        });
        pega<QToolButton>(d, "btnAdicionaFornecedor")->click();
    });
    // A closed dialog could also mean a cancelled one; 102 standing after 101 shows that Enter
    // accepted the selected supplier.
    EXPECT_EQ(texto("SELECT string_agg(codigo_fornecedor::text, ' ' ORDER BY ordem) FROM "
                    "orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = CAST(:id AS bigint)",
                    {id}),
              "101 102");
}
