// The quotation screen as a buyer works it: one named column per supplier over one item
// grid, "Valor Ideal" and the percentages following what is typed, a row stored with its
// offer lines and totals and read back exactly, positions reused and hidden, suppliers
// added and removed, and what happens when another buyer or the database refuses.
#include "DetalheFixture.h"

#include "ConsultaMateriais.h"
#include "DatabaseError.h"
#include "Decimal.h"
#include "PainelFornecedor.h"
#include "TF_CotacaoCompraDetalheJustificativa.h"
#include "TF_CotacaoCompraDetalheParticipante.h"

#include "DataWidgets.h"
#include "DBRadioGroup.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>


// Drives the quotation screen through a callback that abreDetalhe runs while the screen is open,
// and checks afterwards in the database what was stored. Quotations and offers are created with
// cotacao and oferta, in most tests before the screen opens. Fields and widgets end in the
// supplier's position, such as _2, not in the supplier's code, and the item rows are shared by all
// positions. Typing leaves the current item in edit state; moving to another item with mudaLinha
// stores it, and a refusal leaves a message in dialogs.
TEST_F(DetalheTest, EachSupplierHasItsNamedColumnOverTheSharedItems)
{
    const qlonglong id = cotacao({101, 102, 103});
    oferta(id, 101, 1003, "10", "2.50000", "25.00");
    oferta(id, 102, 1003, "10", "2.00000", "20.00");
    oferta(id, 103, 1003, "10", "2.00000", "20.00");
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        EXPECT_EQ(d.posicoesCriadas(), 3);
        for (int n = 1; n <= 3; ++n) {
            // A sample of the parts each position must own. The screen finds them by name plus
            // suffix, so a part created without its suffix would not be found.
            for (const char *nome : {"pnlFornecedor", "cxGridFor", "btnVencedor", "btnAlteraVencedor", "ComboProposta",
                                     "cmbFormatoAnexo", "btnEnviarProposta", "btnEncerrarCotacao", "edtMoeda",
                                     "rdgFretePorConta", "txtValorTotal", "lblCreditoFornecedor", "Q_Fornecedor"}) {
                EXPECT_NE(d.BuscaComponenteFornecedor(campo(nome, n)), nullptr) << nome << n;
            }
            auto *coluna = d.findChild<QFrame *>(campo("pnlFornecedor", n));
            EXPECT_TRUE(coluna->isVisible());
            EXPECT_EQ(coluna->width(), 380);
            // The background depends on the position, not on the supplier, so a supplier that
            // moves to another position changes colour.
            EXPECT_EQ(coluna->palette().color(QPalette::Window), CoresPosicao::de(n).claro);
        }
        // A position that was not created gives null rather than an error, so callers have to test
        // the result.
        EXPECT_EQ(d.BuscaComponenteFornecedor(QStringLiteral("pnlFornecedor_4")), nullptr);
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("btnVencedor_3"), "_3");
        // A name without a suffix comes back whole, not as an empty text.
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("Sem"), "Sem");
        EXPECT_EQ(d.findChild<QLabel *>("txtRazaoFornecedor_1")->text(), "BOA VISTA");
        EXPECT_EQ(d.findChild<QLabel *>("txtRazaoFornecedor_3")->text(), "JOAO DA SILVA");

        // One model, one current row for every view.
        auto *v1 = d.findChild<QTableView *>("cxGridFor_1");
        auto *v3 = d.findChild<QTableView *>("cxGridFor_3");
        EXPECT_EQ(v1->model(), pega<QTableView>(d, "cxGridDBTableView5")->model());
        // Sharing the selection model is what moves the current row in all supplier grids at once;
        // sharing the data model alone would leave each view with a row of its own.
        EXPECT_EQ(v1->selectionModel(), v3->selectionModel());
        EXPECT_EQ(d.itens().recordCount(), 2);

        // The lowest offer is the ideal; equal lowest offers are both at 0 %.
        EXPECT_EQ(valor(d, 1003, "MENOR_VALOR"), "20");
        // The percentage is the distance from the lowest total: 25 against 20 is 5 more, and 5 /
        // 20 gives 25.
        EXPECT_EQ(valor(d, 1003, "PERCENTUAL_MENOR_VALOR_1"), "25");
        EXPECT_EQ(valor(d, 1003, "PERCENTUAL_MENOR_VALOR_2"), "0");
        EXPECT_EQ(valor(d, 1003, "PERCENTUAL_MENOR_VALOR_3"), "0");
        // Nobody priced 1005: no ideal value, no percentages.
        EXPECT_EQ(valor(d, 1005, "MENOR_VALOR"), "0");
        // The empty text matters here: 0 would claim that this supplier has the best price on an
        // item nobody priced.
        EXPECT_EQ(valor(d, 1005, "PERCENTUAL_MENOR_VALOR_1"), "");
        // The total adds the ideal values of the items: 20 for 1003 and 0 for 1005.
        EXPECT_EQ(pega<QLabel>(d, "lblTotalValorIdeal")->text(), "20,00");
        // Toolbar by state: no orders, no winner.
        EXPECT_EQ(pega<QToolButton>(d, "b_FecharCotacao")->text(), "&Fechar Compra");
        EXPECT_FALSE(pega<QToolButton>(d, "b_FecharCotacao")->isEnabled());
        EXPECT_EQ(pega<QToolButton>(d, "b_vencedor")->text(), "&Obter Vencedor");
        EXPECT_FALSE(pega<QToolButton>(d, "b_vencedor")->isEnabled()); // offers still open
        EXPECT_TRUE(pega<QToolButton>(d, "b_EnviarConvite")->isEnabled());
        EXPECT_TRUE(d.findChild<QToolButton *>("btnEncerrarCotacao_2")->isEnabled());
        // No winner can be picked while the offers are open, whereas closing an offer, checked
        // just above, is possible.
        EXPECT_FALSE(d.findChild<QToolButton *>("btnVencedor_2")->isEnabled());
    });
}

// Types one offer line, stores it and follows the figures from the screen to the tables and back
// into a reopened screen. Supplier 101's total of 25 gives the new offer something to beat.
TEST_F(DetalheTest, TypedPricesFollowAndReadBackExactlyAfterStoring)
{
    const qlonglong id = cotacao({101, 102});
    oferta(id, 101, 1003, "10", "2.50000", "25.00");
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // 10 at 1,23456 with 18 % ICMS and 5 % IPI: 12,3456 + 2,839488 = 15,185088, to the cent.
        digitaCelula(d, 2, 1003, "QUANTIDADE_COMPRA_2", "10");
        digitaCelula(d, 2, 1003, "VALOR_UNITARIO_2", "1,23456");
        digitaCelula(d, 2, 1003, "PERCENTUAL_ICMS_2", "18");
        digitaCelula(d, 2, 1003, "VALOR_IMPOSTO_2", "5");
        // Totals are derived from the typed fields, so they are recalculated before being read.
        d.RecalculaTotalItem();
        EXPECT_EQ(valor(d, 1003, "VALOR_TOTAL_2"), "15,19");
        // 15,19 is below the 25 of the first supplier, so the ideal value moves to the second one.
        EXPECT_EQ(valor(d, 1003, "MENOR_VALOR"), "15,19");
        // An exception becomes a test failure carrying its text, and the checks below still run.
        try {
            d.AtualizaDadosMateriais();
        } catch (const std::exception &e) {
            ADD_FAILURE() << "store: " << e.what();
        }
        // The row is already stored, so leaving it must raise no message and find no open edit.
        mudaLinha(d, 1005);
        ASSERT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
        EXPECT_EQ(d.itens().state(), db::State::Browse);
    });
    // The value is compared as text in order to check its scale too: all five decimals of the unit
    // price must survive, with no rounding to cents.
    EXPECT_EQ(texto("SELECT valor_unitario::text FROM orben_mat.cotacao_compra_material WHERE codigo_material = 1003 "
                    "AND id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 102)",
                    {id}),
              "1.23456");
    // Here the rounded amount is expected, not 15.185088, so the table holds the same total the
    // buyer saw.
    EXPECT_EQ(texto("SELECT valor_total::text FROM orben_mat.cotacao_compra_material WHERE codigo_material = 1003 "
                    "AND id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 102)",
                    {id}),
              "15.19");
    // The offer total of the participation follows its lines.
    EXPECT_EQ(texto("SELECT valor_total::text FROM orben_mat.cotacao_compra_fornecedor "
                    "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 102)",
                    {id}),
              "15.19");
    // Reopened, the screen shows what it showed after typing.
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // The screen shows a decimal comma where the database text has a point; the digits are the
        // same.
        EXPECT_EQ(valor(d, 1003, "VALOR_UNITARIO_2"), "1,23456");
        EXPECT_EQ(valor(d, 1003, "MENOR_VALOR"), "15,19");
        EXPECT_EQ(valor(d, 1003, "PERCENTUAL_MENOR_VALOR_2"), "0");
    });
}

// Two buyers work on the same line: the second one's price reaches the database first, and the
// store of the first must be refused without overwriting it.
TEST_F(DetalheTest, ALineChangedByAnotherBuyerIsRefusedAndNothingTypedIsLost)
{
    const qlonglong id = cotacao({101, 102});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        digitaCelula(d, 1, 1003, "VALOR_UNITARIO_1", "3");
        // Another buyer prices the same line in the meantime.
        oferta(id, 101, 1003, "10", "2.00000", "20.00");
        // Leaving the row triggers the store, which finds that the line no longer holds what was
        // read at opening.
        mudaLinha(d, 1005);
        ASSERT_FALSE(dialogs->messageTexts().isEmpty());
        EXPECT_TRUE(dialogs->messageTexts().last().contains("outro usuário")) << dialogs->messageTexts().last().toStdString();
        // Staying in edit state is what keeps the typed 3 available; going back to browsing would
        // have dropped it.
        EXPECT_EQ(d.itens().state(), db::State::Edit);
        EXPECT_EQ(valor(d, 1003, "VALOR_UNITARIO_1"), "3");
        dialogs->clear();
        // The typed price is given up on purpose, so the query below must find the other buyer's
        // 2.00000.
        d.itens().cancel();
    });
    EXPECT_EQ(texto("SELECT valor_unitario::text FROM orben_mat.cotacao_compra_material WHERE codigo_material = 1003 "
                    "AND id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 101)",
                    {id}),
              "2.00000");
}

// Makes the database refuse one write in the middle of storing a row, then checks that the earlier
// writes were undone and that the same typed values can be stored again.
TEST_F(DetalheTest, AFailedWriteLeavesNoLineChangedAndARetryStores)
{
    const qlonglong id = cotacao({101, 102});
    // The second supplier's total cannot be written once: the first supplier's line must
    // not stay written either.
    // A sequence counts the attempts: a rollback does not give its values back.
    banco.exec(QStringLiteral("CREATE SEQUENCE compras_teste.sq_falha"));
    // The first call takes 1 from the sequence and raises the error. The second takes 2 and lets
    // the row through, so a retry succeeds without removing the trigger.
    banco.exec(QStringLiteral(
        "CREATE FUNCTION compras_teste.falha_uma_vez() RETURNS trigger LANGUAGE plpgsql AS $$"
        " BEGIN IF nextval('compras_teste.sq_falha') = 1 THEN RAISE EXCEPTION 'falha de teste'; END IF;"
        " RETURN NEW; END $$"));
    // The trigger reacts to updates that set valor_total, and just for supplier 102, so the writes
    // for supplier 101 are not what fails.
    banco.exec(QStringLiteral(
        "CREATE TRIGGER falha BEFORE UPDATE OF valor_total ON orben_mat.cotacao_compra_fornecedor"
        " FOR EACH ROW WHEN (NEW.codigo_fornecedor = 102) EXECUTE FUNCTION compras_teste.falha_uma_vez()"));
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        digitaCelula(d, 1, 1003, "VALOR_UNITARIO_1", "3");
        digitaCelula(d, 1, 1003, "QUANTIDADE_COMPRA_1", "10");
        digitaCelula(d, 2, 1003, "VALOR_UNITARIO_2", "4");
        digitaCelula(d, 2, 1003, "QUANTIDADE_COMPRA_2", "10");
        mudaLinha(d, 1005);
        EXPECT_EQ(d.itens().state(), db::State::Edit);
        // Lines start without a price, so counting unit prices other than 0 tells which ones were
        // written. 0 means that supplier 101's line was rolled back as well.
        EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra_material WHERE valor_unitario <> 0 "
                        "AND id_cotacao_compra_fornecedor IN (SELECT id_cotacao_compra_fornecedor FROM "
                        "orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = CAST(:id AS bigint))",
                        {id}),
                  0);
        dialogs->clear();
        // Nothing is typed again: the retry uses the values that stayed in the row after the
        // failure.
        mudaLinha(d, 1005);
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
        EXPECT_EQ(d.itens().state(), db::State::Browse) << dialogs->messageTexts().join(" | ").toStdString();
    });
    // One priced line for each of the two suppliers.
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra_material WHERE valor_unitario <> 0 "
                    "AND id_cotacao_compra_fornecedor IN (SELECT id_cotacao_compra_fornecedor FROM "
                    "orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = CAST(:id AS bigint))",
                    {id}),
              2);
}

// Covers two levels of checking: text that cannot become a value for the cell, and a value that
// fits its field but is refused when the row is stored.
TEST_F(DetalheTest, BadInputInACellIsRefusedWithAMessage)
{
    cotacao({101});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        auto *v = d.findChild<QTableView *>("cxGridFor_1");
        // The model's columns follow the dataset's fields, so the field index serves as the column
        // number.
        const int c = d.itens().fieldIndex("VALOR_UNITARIO_1");
        const QModelIndex i = v->model()->index(0, c);
        v->setCurrentIndex(i);
        // These are letters, a number with two decimal commas, and a number in exponent form far
        // beyond what a price field can take.
        for (const char *ruim : {"abc", "1,2,3", "1e308"}) {
            dialogs->clear();
            // Writing through the model with EditRole takes the same path as a cell editor handing
            // over its text.
            v->model()->setData(i, QString::fromLatin1(ruim), Qt::EditRole);
            EXPECT_FALSE(dialogs->messageTexts().isEmpty()) << ruim;
        }
        // A tax type other than "%" or "$" stops the store.
        d.itens().edit();
        // The field is set directly, bypassing the cell, so that the check made while storing is
        // the one reached. The dataset has to be in edit state first.
        d.itens().field("TIPO_IMPOSTO_1").setValue(QStringLiteral("X"));
        dialogs->clear();
        // The explanation is shown as a message, and SilentAbort then just stops the operation;
        // both halves are checked.
        EXPECT_THROW(d.AtualizaDadosMateriais(), db::SilentAbort);
        EXPECT_TRUE(dialogs->messageTexts().last().startsWith("Tipo imposto inválido"));
        // Drops the invalid type so that no refused edit is pending when the screen closes.
        d.itens().cancel();
    });
}

// Opens a process with three suppliers and then one with a single supplier on the same screen, to
// check that the columns are kept and refilled instead of rebuilt.
TEST_F(DetalheTest, PositionsAreReusedAndHiddenForAProcessWithFewerSuppliers)
{
    cotacao({101, 102, 103}, QStringLiteral("TRES"));
    cotacao({102}, QStringLiteral("UM"));
    abreDetalhe(QStringLiteral("TRES"), [&](TF_CotacaoCompraDetalhe &d) { EXPECT_EQ(d.posicoesCriadas(), 3); });
    // The address is kept between the two openings, so the comparison below proves that it is the
    // same widget and not a new one with the same name.
    QFrame *primeira = detalhe().findChild<QFrame *>("pnlFornecedor_1");
    abreDetalhe(QStringLiteral("UM"), [&](TF_CotacaoCompraDetalhe &d) {
        // The count tells how many positions exist, not how many are in use: it stays at 3 with
        // one supplier.
        EXPECT_EQ(d.posicoesCriadas(), 3);
        EXPECT_EQ(d.findChild<QFrame *>("pnlFornecedor_1"), primeira);
        EXPECT_TRUE(d.findChild<QFrame *>("pnlFornecedor_1")->isVisible());
        EXPECT_TRUE(d.findChild<QFrame *>("pnlFornecedor_2")->isHidden());
        EXPECT_TRUE(d.findChild<QFrame *>("pnlFornecedor_3")->isHidden());
        // Supplier 102 was at position 2 before and is at 1 now, so the label must be refilled and
        // not keep BOA VISTA.
        EXPECT_EQ(d.findChild<QLabel *>("txtRazaoFornecedor_1")->text(), "ROLASUL");
    });
}

// Removes the middle supplier and adds it again, checking the positions on the screen and the
// numbering in the table after each step.
TEST_F(DetalheTest, SuppliersAreAddedAtTheNextPositionAndRemovedWithRenumbering)
{
    const qlonglong id = cotacao({101, 102, 103});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // The answer is prepared before the click, because the question comes up while the click
        // is being handled.
        dialogs->answer(ui::mrYes);
        d.findChild<QToolButton *>("btnExcluiFornecedor_2")->click();
        EXPECT_TRUE(dialogs->messageTexts().last().startsWith("Deseja excluir o participante ROLASUL"));
        // The supplier from position 3 moves up to 2, which leaves the third column without an
        // owner and hidden.
        EXPECT_EQ(d.findChild<QLabel *>("txtRazaoFornecedor_2")->text(), "JOAO DA SILVA");
        EXPECT_TRUE(d.findChild<QFrame *>("pnlFornecedor_3")->isHidden());
        // Both the removal and the insertion must end their transaction; one left open would hold
        // its changes back from the other buyers.
        EXPECT_FALSE(banco.inTransaction());
        d.InsereFornecedor(QVariant(1003), 102);
        EXPECT_FALSE(banco.inTransaction());
        EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor = 102 "
                        "AND id_cotacao_compra = CAST(:id AS bigint)", {id}), 1);
        // The insertion works on the tables; reading the suppliers again is what fills the third
        // column.
        d.OpenQueryFornecedor();
        // The one message is still the question about the removal, so neither the insertion nor
        // the reload raised another.
        EXPECT_EQ(dialogs->messageTexts().size(), 1) << dialogs->messageTexts().join(" | ").toStdString();
        EXPECT_EQ(d.findChild<QLabel *>("txtRazaoFornecedor_3")->text(), "ROLASUL");
    });
    // The numbering has no gap, and 102 returns at the end instead of taking back its old position
    // 2.
    EXPECT_EQ(texto("SELECT string_agg(codigo_fornecedor || ':' || ordem, ' ' ORDER BY ordem) FROM "
                    "orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = CAST(:id AS bigint)",
                    {id}),
              "101:1 103:2 102:3");
    // Every new participation has its offer lines.
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = "
                    "compras_teste.participacao(CAST(:id AS bigint), 102)",
                    {id}),
              2);
}

// Works through the dialog that adds participants: what it suggests, what it leaves out, the
// refusal of an empty choice, the search, and the chosen supplier's arrival on the screen.
TEST_F(DetalheTest, TheAddDialogSuggestsRegisteredSuppliersSearchesAndAddsTheChosenOnes)
{
    const qlonglong id = cotacao({101});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // Records that the dialog really opened; without it the checks inside the callback could
        // be skipped unnoticed.
        bool visto = false;
        dialogs->clear();
        dialogs->onModal([&](QDialog &dlg) {
            visto = true;
            // The cast to a reference throws if some other dialog opened, so the lines below can't
            // work on the wrong window.
            auto &p = dynamic_cast<TF_CotacaoCompraDetalheParticipante &>(dlg);
            EXPECT_EQ(p.windowTitle(), "Adiciona Participante na Cotação de Compra");
            EXPECT_EQ(pega<QComboBox>(p, "ComboBox1")->currentText(), "Razão Social");
            EXPECT_EQ(pega<QComboBox>(p, "ComboBox2")->currentText(), "Contendo");
            // 102 sells 1003; the blocked 104 and the participant 101 are never offered.
            ASSERT_EQ(pega<db::Query>(p, "Q_Sugerido")->recordCount(), 1);
            EXPECT_EQ(pega<db::Query>(p, "Q_Sugerido")->field("Fornecedor").asInteger(), 102);
            db::Query &todos = *pega<db::Query>(p, "Q_Todos");
            // The general list is read by row number, without moving its current row. 102 must be
            // absent because it is already among the suggestions; 101 and 104 are left out of both
            // lists.
            for (int r = 0; r < todos.recordCount(); ++r) {
                const int f = todos.valueAt(r, todos.fieldIndex("Fornecedor")).toInt();
                EXPECT_NE(f, 104);
                EXPECT_NE(f, 101);
                EXPECT_NE(f, 102);
            }
            // Nothing chosen: refused.
            p.B_OK->click();
            ASSERT_FALSE(dialogs->messageTexts().isEmpty());
            EXPECT_EQ(dialogs->messageTexts().last(), "Selecione pelo menos um Fornecedor");
            // A search bound as a value: a quote in the word is just text.
            pega<QLineEdit>(p, "Word_Search2")->setText("JOAO' OR '1'='1");
            pega<QToolButton>(p, "B_PesquisaTodos")->click();
            EXPECT_EQ(todos.recordCount(), 0);
            pega<QLineEdit>(p, "Word_Search2")->setText("JOAO");
            pega<QToolButton>(p, "B_PesquisaTodos")->click();
            ASSERT_EQ(todos.recordCount(), 1);
            // The search left a single row, so row 0 is JOAO DA SILVA, supplier 103.
            pega<ui::DBGrid>(p, "DBGrid2")->selectRow(0);
            p.B_OK->click();
            EXPECT_FALSE(dlg.isVisible());
        });
        EXPECT_TRUE(pega<QToolButton>(d, "btnAdicionaFornecedor")->isEnabled());
        pega<QToolButton>(d, "btnAdicionaFornecedor")->click();
        EXPECT_TRUE(visto);
        EXPECT_EQ(d.findChild<QLabel *>("txtRazaoFornecedor_2")->text(), "JOAO DA SILVA");
    });
    EXPECT_EQ(texto("SELECT string_agg(codigo_fornecedor || ':' || ordem, ' ' ORDER BY ordem) FROM "
                    "orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = CAST(:id AS bigint)",
                    {id}),
              "101:1 103:2");
}

// Lets a supplier fill in its offer from outside while the screen is open, then checks that
// B_Localiza brings in the offer and its finished state.
TEST_F(DetalheTest, ASupplierFinishingOnTheWebPageShowsAfterLocaliza)
{
    const qlonglong id = cotacao({101, 102});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // While the buyer has the screen open, supplier 101 types and finishes on its page,
        // through the routines the web quotation service calls.
        banco.scalar(QStringLiteral(
            "SELECT web_cotacao.emite_acesso(compras_teste.participacao(CAST(:id AS bigint), 101), "
            "sha256(convert_to('link de teste', 'UTF8')))"),
            {id});
        // grava is told which participation to write by the digest alone, so the text hashed here
        // must equal the one given to emite_acesso. The numbers inside the line are sent as text
        // with a decimal point.
        EXPECT_EQ(texto(QStringLiteral(
                      "SELECT web_cotacao.grava(sha256(convert_to('link de teste', 'UTF8')), "
                      "jsonb_build_object('prazo_entrega', 7, 'tipo_frete', 'C'), "
                      "jsonb_build_array(jsonb_build_object('codigo_material', 1003, 'quantidade_compra', '10', "
                      "'valor_unitario', '2.5', 'tipo_imposto', '$', 'percentual_icms', '0', 'valor_imposto', '0', "
                      "'valor_icms_st', '0', 'valor_desconto', '0', 'valor_acrescimo', '0', 'marca', 'ACME', "
                      "'prazo_entrega', 5)), true)")),
                  "ok");
        // The screen does not follow the tables by itself; the supplier's values appear after this
        // click.
        pega<QToolButton>(d, "B_Localiza")->click();
        EXPECT_EQ(parte<QLabel>(d, "imgFornecedor", 1)->toolTip(), "Fornecedor finalizou digitação");
        EXPECT_EQ(valor(d, 1003, "VALOR_UNITARIO_1"), "2,5");
        // 10 at 2,5 with no tax, discount or surcharge gives 25. Supplier 102 has no price, and
        // its zero must not count as the lowest offer, so the ideal value is 25 too.
        EXPECT_EQ(valor(d, 1003, "VALOR_TOTAL_1"), "25");
        EXPECT_EQ(valor(d, 1003, "MENOR_VALOR"), "25");
    });
}

// Catches the opened file instead of starting a program.
class AbreArquivo : public QObject {
    Q_OBJECT
public:
    // Keeps the addresses in the order they were opened, so a test can check both how many there
    // were and which.
    QList<QUrl> abertos;
public slots:
    // This has to be a slot, since QDesktopServices calls its handler by name through the
    // meta-object system. That is also why the class carries Q_OBJECT and the generated moc file
    // is included at the end.
    void abre(const QUrl &url) { abertos << url; }
};

// Works on the offer's header: the effect of freight, discount and surcharge on the total, the
// refusal of an unknown currency, and what is stored in the end.
TEST_F(DetalheTest, TheOfferHeaderTotalsFreightAndDiscountAndRefusesAnUnknownCurrency)
{
    const qlonglong id = cotacao({101});
    oferta(id, 101, 1003, "10", "10", "100");
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // The header lives in the position's own query, apart from the item rows, with its own
        // edit state and its own store through AtualizaDadosFornecedor.
        db::Query &q = d.painel(1)->participacao();
        auto *frete = parte<ui::DBRadioGroup>(d, "rdgFretePorConta", 1);
        auto *valorFrete = parte<ui::DBEdit>(d, "edtValorFrete", 1);
        auto *moeda = parte<ui::DBEdit>(d, "edtMoeda", 1);
        // Freight paid by the buyer, a 10 % discount and a 5,50 surcharge on 100 of lines.
        q.edit();
        q.field("TIPO_FRETE").setValue(QStringLiteral("F"));
        // Setting the field in code is not a click, so the handler is called by hand to let the
        // freight rules run.
        frete->onClick(frete);
        EXPECT_TRUE(valorFrete->isEnabled());
        // fromParts takes the digits and the number of decimals: 1250 with 2 is 12,50, and 550
        // with 2 is 5,50 below. This keeps the amounts free of binary rounding.
        q.field("VALOR_FRETE").setValue(QVariant::fromValue(db::Decimal::fromParts(1250, 2)));
        q.field("DESCONTO").setValue(QVariant::fromValue(db::Decimal(10)));
        q.field("DESCRICAO_TIPO_DESCONTO").setValue(QStringLiteral("%"));
        q.field("ACRESCIMO").setValue(QVariant::fromValue(db::Decimal::fromParts(550, 2)));
        q.field("DESCRICAO_TIPO_ACRESCIMO").setValue(QStringLiteral("$"));
        // The lines give 100; plus 12,50 freight, minus 10 % or 10, plus 5,50 surcharge makes 108.
        d.ValorTotalFornecedor(1);
        EXPECT_EQ(db::textOf(q.field("VALOR_TOTAL").value()), "108");
        // An unknown currency is refused on leaving the code, keeping the one it had.
        q.field("CODIGO_MOEDA").setValue(99999);
        dialogs->clear();
        // The check belongs to leaving the field, so the exit handler is called by hand after the
        // code was set.
        moeda->onExit(moeda);
        ASSERT_EQ(dialogs->messageTexts().size(), 1);
        EXPECT_TRUE(dialogs->messageTexts().first().contains("99999"));
        EXPECT_EQ(q.field("CODIGO_MOEDA").asInteger(), 1);
        // Stores the header with buyer-paid freight first, so the change made next starts from a
        // saved state and has to be written over it.
        d.AtualizaDadosFornecedor(1);
        // Freight back to the supplier clears its value.
        q.edit();
        q.field("TIPO_FRETE").setValue(QStringLiteral("C"));
        frete->onClick(frete);
        EXPECT_FALSE(valorFrete->isEnabled());
        // Nothing asks for the total here: the freight handler recalculates it itself. Without the
        // 12,50 it is 100 - 10 + 5,50 = 95,5.
        EXPECT_EQ(db::textOf(q.field("VALOR_TOTAL").value()), "95,5");
        d.AtualizaDadosFornecedor(1);
    });
    // The screen's "%" and "$" are stored as P and V. concat_ws skips NULLs, so the 0 in second
    // place shows that the cleared freight is stored as zero.
    EXPECT_EQ(texto("SELECT concat_ws('|', tipo_frete, valor_frete, desconto, tipo_desconto, acrescimo, tipo_acrescimo, "
                    "valor_total, codigo_moeda) FROM orben_mat.cotacao_compra_fornecedor "
                    "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 101)",
                    {id}),
              "C|0|10|P|5.50|V|95.50|1");
}

// Takes an attachment through its life: refused when unreadable, stored, opened as a copy and
// removed. The database is checked after each change.
TEST_F(DetalheTest, AnAttachmentIsStoredOpenedFromItsCopyAndRemovedAndAnUnreadableOneIsRefused)
{
    const qlonglong id = cotacao({101});
    // The folder and the file in it are deleted when this object goes out of scope at the end of
    // the test.
    QTemporaryDir pasta;
    // The length is passed explicitly because the zero byte would otherwise end the data. Together
    // with 0xff it shows whether the content is handled as bytes or altered as text.
    const QByteArray bytes = QByteArray("%PDF-1.4\n\x00\x01\xff proposta", 20);
    const QString arquivo = pasta.filePath(QStringLiteral("proposta fornecedor.pdf"));
    {
        // The inner block destroys the QFile, which closes it and writes out its buffer before the
        // screen reads the file.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    AbreArquivo abridor;
    // The handler applies to the whole process, so file addresses opened from here on go to
    // abridor until it is unset at the end.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &abridor, "abre");
    // Without COALESCE a single NULL would turn the joined text into NULL. This way "-|-" means
    // that neither content nor name is stored.
    const QString sql = QStringLiteral(
        "SELECT COALESCE(encode(anexo, 'hex'), '-') || '|' || COALESCE(nome_anexo, '-') "
        "FROM orben_mat.cotacao_compra_fornecedor "
        "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 101)");
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        QToolButton *adiciona = parte<QToolButton>(d, "btnAdicDocumento", 1);
        QToolButton *exclui = parte<QToolButton>(d, "btnExcDocumento", 1);
        QLabel *anexo = parte<QLabel>(d, "txtAnexo", 1);
        // Neither a missing file nor a folder becomes an attachment.
        for (const QString &ruim : {pasta.filePath(QStringLiteral("nao existe.pdf")), pasta.path()}) {
            dialogs->clear();
            // The file choice is prepared before the click, since the file dialog is answered
            // while the click is handled.
            dialogs->answerFile(ruim);
            adiciona->click();
            EXPECT_EQ(dialogs->messageTexts().size(), 1) << ruim.toStdString();
            EXPECT_EQ(texto(sql, {id}), "-|-");
        }
        dialogs->clear();
        dialogs->answerFile(arquivo);
        adiciona->click();
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
        // The hexadecimal form compares the content byte by byte. The stored name is the bare file
        // name, without the folder it came from.
        EXPECT_EQ(texto(sql, {id}), QString::fromLatin1(bytes.toHex()) + "|proposta fornecedor.pdf");
        EXPECT_EQ(anexo->text(), "proposta fornecedor.pdf");
        // Opening writes a copy under its own name and hands it to the desktop.
        QTest::mouseClick(anexo, Qt::LeftButton);
        ASSERT_EQ(abridor.abertos.size(), 1);
        QFile copia(abridor.abertos.first().toLocalFile());
        EXPECT_EQ(QFileInfo(copia).fileName(), "proposta fornecedor.pdf");
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        EXPECT_EQ(copia.readAll(), bytes);
        // The copy is closed before it is removed, because Windows refuses to delete a file that
        // is still open.
        copia.close();
        copia.remove();
        // Removing must clear content and name together; a name left behind would still announce
        // an attachment.
        exclui->click();
        EXPECT_EQ(texto(sql, {id}), "-|-");
    });
    // The handler must be unset before abridor is destroyed at the end of the test, or later
    // openings would be sent to an object that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

#include "CotacaoDetalheTest.moc"
