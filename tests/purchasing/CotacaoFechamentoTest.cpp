// Closing on the quotation screen: one offer closed and reopened with its checks, the
// purchase closed into one order per winner, the instalments reviewed within the
// tolerance, the release refused while an order's instalments miss its total by a
// cent, reopening, and what another buyer acting at once or a failure in the middle
// leaves behind (the whole step or none of it).
#include "DetalheFixture.h"

#include <QLabel>

#include "DatabaseError.h"
#include "Dialogs.h"
#include "TF_CotacaoCompraDetalheFechamento.h"
#include "TF_CotacaoCompraDetalheFechamentoCondicao.h"
#include "TF_CondicaoPagamentoCompra.h"
#include "TF_CondicaoPagamentoCompraDetalhe.h"

#include <QProcess>
#include <QTabBar>
#include <QToolButton>

// Fixture for the closing tests on the small test database. Its helpers write and read the tables
// directly instead of going through the screen, so a test can change data behind an open form and
// then check what the form does about it. Orders and statuses are looked up by the process's year
// and number, reached from the quotation's id.
class FechamentoTest : public DetalheTest {
protected:
    // Company 1's due-date tolerance.
    void tolerancia(const QString &tipo, int valor)
    {
        // The upsert works whether or not company 1 already has a parameter row. On conflict only
        // the two tolerance columns are replaced, so calling it again for the next case leaves the
        // rest of the row alone. RETURNING 1 gives scalar a row to read.
        banco.scalar(QStringLiteral(
            "INSERT INTO orben_mat.parametro_materiais (codigo_empresa, tipo_tolerancia_prazo_pagto, "
            "valor_tolerancia_prazo_pagto, metodo_calc_prazo_entrega_oc) VALUES (1, :t, CAST(:v AS numeric), 'E') "
            "ON CONFLICT (codigo_empresa) DO UPDATE SET tipo_tolerancia_prazo_pagto = EXCLUDED.tipo_tolerancia_prazo_pagto, "
            "valor_tolerancia_prazo_pagto = EXCLUDED.valor_tolerancia_prazo_pagto RETURNING 1"),
            {tipo, valor});
    }
    // Sets the payment condition and delivery days of one supplier's participation. A null
    // QVariant for the condition clears it, which is how a test gets an offer with incomplete
    // terms. A form that is already open keeps its old values until its query is reopened.
    void termos(qlonglong id, int fornecedor, const QVariant &condicao, const QVariant &prazo)
    {
        banco.scalar(QStringLiteral(
            "UPDATE orben_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = CAST(:c AS integer), "
            "prazo_entrega = CAST(:p AS integer) "
            "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), CAST(:f AS integer)) "
            "RETURNING 1"),
            {condicao, prazo, id, fornecedor});
    }
    // Reads the flag from the table and not from the button's caption, so a test can tell what was
    // stored from what the screen shows.
    int encerrada(qlonglong id, int fornecedor)
    {
        return conta(QStringLiteral("SELECT encerrada FROM orben_mat.cotacao_compra_fornecedor WHERE "
                                    "id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), "
                                    "CAST(:f AS integer))"),
                     {id, fornecedor});
    }
    // 101 wins 1005 (4 x 5 = 20), 102 wins 1003 (10 x 9 = 90); both on 30/60 days, 50/50.
    qlonglong cotacaoVencida()
    {
        // Builds the state in this order: priced offers, then terms and closed flags, then the
        // winners. On 1003 supplier 102 wins with 90 against 100; on 1005 only 101 is given an
        // offer.
        const qlonglong id = cotacao({101, 102});
        oferta(id, 101, 1003, "10", "10", "100");
        oferta(id, 102, 1003, "10", "9", "90");
        oferta(id, 101, 1005, "4", "5", "20");
        for (int f : {101, 102}) {
            termos(id, f, 9401, 10);
            // The flag is set by quotation and not by supplier, so the update covers both
            // participations.
            banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE "
                                        "id_cotacao_compra = CAST(:id AS bigint) RETURNING 1"),
                         {id});
        }
        // Run last, because the winners are worked out from the offers and terms stored above.
        banco.scalar(QStringLiteral("CALL pkg_cotacao_compra.apurar_vencedor(CAST(:id AS bigint), "
                                    "CAST(orben.sysdate() AS date), 'N')"),
                     {id});
        return id;
    }
    // Counts the orders of the quotation's process. Zero after a failed or undone closing means
    // that no order was left behind, not even the first of two.
    int ordens(qlonglong id)
    {
        return conta(QStringLiteral("SELECT count(*) FROM orben_mat.ordem_compra o JOIN orben_mat.cotacao_compra c "
                                    "ON c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo "
                                    "WHERE c.id_cotacao_compra = CAST(:id AS bigint)"),
                     {id});
    }
    // Returns the status stored on the process itself; the tests expect "E" once the orders have
    // been released.
    QString situacao(qlonglong id)
    {
        return texto(QStringLiteral("SELECT p.situacao FROM orben_mat.processo_compra p JOIN orben_mat.cotacao_compra c "
                                    "ON c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo "
                                    "WHERE c.id_cotacao_compra = CAST(:id AS bigint)"),
                     {id});
    }
    // Another buyer's session on the same database.
    std::unique_ptr<db::Database> outroComprador()
    {
        // A second connection with its own session and transactions. The caller owns it and must
        // keep it alive while the scripted answers that use it by reference can still run.
        auto outro = std::make_unique<db::Database>();
        outro->setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        outro->open();
        return outro;
    }
    // A routine of the orders run by that session for the quotation's process.
    void chamaPorOutro(db::Database &outro, const char *rotina, qlonglong id)
    {
        // The year and number are looked up through this test's own connection; only the CALL
        // below runs in the other session.
        const int ano = conta(QStringLiteral("SELECT ano_processo FROM orben_mat.cotacao_compra "
                                             "WHERE id_cotacao_compra = CAST(:id AS bigint)"), {id});
        const int numero = conta(QStringLiteral("SELECT numero_processo FROM orben_mat.cotacao_compra "
                                                "WHERE id_cotacao_compra = CAST(:id AS bigint)"), {id});
        // A procedure name cannot be a bound parameter, so it is placed in the SQL text, while the
        // year and number stay bound. The callers here pass fixed names.
        outro.scalar(QStringLiteral("CALL pkg_cotacao_compra.%1(CAST(:a AS integer), CAST(:n AS integer))")
                         .arg(QLatin1String(rotina)),
                     {ano, numero});
    }
    // This and the next helper bypass the screen, so an open form still shows the state it loaded
    // before the call.
    void gerarPorOutro(db::Database &outro, qlonglong id) { chamaPorOutro(outro, "gerar_ordem_compra", id); }
    void excluirPorOutro(db::Database &outro, qlonglong id) { chamaPorOutro(outro, "excluir_ordem_compra", id); }
    // Gives an empty string when nothing was shown. The tests clear the dialogs before a click so
    // that the text read here belongs to that click and not to an earlier one.
    QString ultimaMensagem() { return dialogs->messageTexts().isEmpty() ? QString() : dialogs->messageTexts().last(); }
};

// Follows one supplier's panel through refusal, closing and reopening with the same button. The
// terms are checked before the prices: with both missing, the first message is about the terms.
// Every step starts from the state the previous one left, so the order of the steps matters.
TEST_F(FechamentoTest, AnOfferClosesWithTermsAndOnePricedLineAndRefusesWhatAnotherBuyerAlreadyDid)
{
    const qlonglong id = cotacao({101});
    // Only the payment condition is missing here; the 10 delivery days are given. That alone must
    // be enough for the refusal.
    termos(id, 101, QVariant(), 10);
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        QToolButton *b = parte<QToolButton>(d, "btnEncerrarCotacao", 1);
        EXPECT_EQ(b->text(), "Encerrar Cotação");
        dialogs->clear();
        b->click();
        EXPECT_EQ(ultimaMensagem(), "É necessário informar os Prazos! ");
        termos(id, 101, 9401, 10);
        // The terms were just written by SQL, so the panel's query must be reopened or the next
        // click would still see the null condition and repeat the first message.
        d.painel(1)->participacao().reopen();
        // Every line still at zero.
        dialogs->clear();
        b->click();
        EXPECT_EQ(ultimaMensagem(), "É necessário digitar os valores dos materiais !");
        EXPECT_EQ(encerrada(id, 101), 0);
        // One priced line is enough; the offer's total is computed on the way.
        oferta(id, 101, 1005, "4", "5", "20");
        dialogs->clear();
        b->click();
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << ultimaMensagem().toStdString();
        EXPECT_EQ(encerrada(id, 101), 1);
        // Filtering by quotation alone gives one row because 101 is its only supplier. The
        // expected total is its single priced line, 4 x 5 = 20.
        EXPECT_EQ(texto(QStringLiteral("SELECT valor_total FROM orben_mat.cotacao_compra_fornecedor WHERE "
                                       "id_cotacao_compra = CAST(:id AS bigint)"),
                        {id}),
                  "20");
        EXPECT_EQ(b->text(), "Desfazer Encerramento Cotação");
        // With the only offer closed, the winners can be determined. The last check of this test
        // expects the same button to be off again after the reopening.
        EXPECT_TRUE(pega<QToolButton>(d, "b_vencedor")->isEnabled());
        // Another buyer reopened it meanwhile: this screen's reopening is refused.
        banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE "
                                    "id_cotacao_compra = CAST(:id AS bigint) RETURNING 1"),
                     {id});
        dialogs->clear();
        b->click();
        EXPECT_TRUE(ultimaMensagem().startsWith("Cotação já Desfeita por Outro Usuário!")) << ultimaMensagem().toStdString();
        // A refused action must also bring the caption in line with the table: the offer is open
        // now, so the button offers to close it.
        EXPECT_EQ(b->text(), "Encerrar Cotação");
        // ...and the reverse: closed by the other one while shown open.
        banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE "
                                    "id_cotacao_compra = CAST(:id AS bigint) RETURNING 1"),
                     {id});
        dialogs->clear();
        b->click();
        EXPECT_TRUE(ultimaMensagem().startsWith("Cotação já encerrada por Outro Usuário!")) << ultimaMensagem().toStdString();
        // The refusal leaves the other buyer's closing in place and the screen now knows about it,
        // so the next click counts as a reopening and not as another attempt to close.
        EXPECT_EQ(encerrada(id, 101), 1);
        // Reopened by this buyer.
        dialogs->clear();
        b->click();
        EXPECT_EQ(encerrada(id, 101), 0);
        EXPECT_FALSE(pega<QToolButton>(d, "b_vencedor")->isEnabled());
    });
}

// Drives the closing dialog from inside a handler that runs while the click on the detail form is
// still in progress. It first provokes a refused release, corrects the data and releases from the
// same open dialog, then checks what the detail form and the list show afterwards.
TEST_F(FechamentoTest, ClosingMakesAnOrderPerWinnerAndReleaseWaitsForInstalmentsToTheCent)
{
    const qlonglong id = cotacaoVencida();
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        ASSERT_TRUE(pega<QToolButton>(d, "b_FecharCotacao")->isEnabled());
        ASSERT_EQ(pega<QToolButton>(d, "b_FecharCotacao")->text(), "&Fechar Compra");
        // The checks inside the handler count only if the dialog really opens. This flag, tested
        // after the click, keeps the test from passing when it does not.
        bool mostrado = false;
        dialogs->clear();
        // The answer and the handler must be queued before the click, because the click returns
        // only after the question and the dialog have been dealt with.
        dialogs->answer(ui::mrYes);
        dialogs->onModal([&](QDialog &tela) {
            mostrado = true;
            auto &f = dynamic_cast<TF_CotacaoCompraDetalheFechamento &>(tela);
            // One tab per winning supplier: 101 with its total of 20 comes first, then 102 with
            // 90.
            ASSERT_EQ(pega<QTabBar>(f, "tabOC")->count(), 2);
            EXPECT_EQ(pega<QTabBar>(f, "tabOC")->currentIndex(), 0);
            EXPECT_EQ(pega<db::Query>(f, "Q_OrdemCompra")->field("FORNECEDOR").asString(), "101 - PAPELARIA BOA VISTA LTDA");
            EXPECT_EQ(pega<db::Query>(f, "Q_OrdemCompra")->field("TOTAL_ORDEM").asString(), "20");
            // The first tab shows its totals formatted from the first opening on.
            EXPECT_EQ(f.findChild<QLabel *>("txtTotalCompra")->text(), "20,00");
            // The grid's footer adds up the instalments of the order on show. At 50/50 they are
            // 10,00 each, which matches the order's 20,00.
            EXPECT_EQ(pega<ui::DBGrid>(f, "grdParcelas")->footerText(1), "20,00");
            EXPECT_TRUE(pega<QToolButton>(f, "btnEnviarParaAprovacao")->isEnabled());
            // The second order's instalments miss its total by one cent.
            const QString oc = pega<QTabBar>(f, "tabOC")->tabText(1);
            // Supplier 102's order of 90 is split into 45,00 and 45,00. Taking a cent off the
            // first leaves 44,99 + 45,00 = 89,99, the figure expected in the message.
            banco.scalar(QStringLiteral(
                "UPDATE orben_mat.pagamento_compra SET valor_parcela = valor_parcela - 0.01 "
                "WHERE codigo_fornecedor = 102 AND codigo_forma_pagamento = 9301 RETURNING 1"));
            dialogs->answer(ui::mrYes);
            pega<QToolButton>(f, "btnEnviarParaAprovacao")->click();
            EXPECT_EQ(ultimaMensagem(), "Atenção! Ordem de Compra (" + oc + "), não confere os valores das parcelas com "
                                        "os valores da compra, total das parcelas (89,99), total da compra (90,00).");
            // The refusal also brings the failing order forward: the dialog was on tab 0 and must
            // now be on tab 1, with the query on the same order the message names.
            EXPECT_EQ(pega<QTabBar>(f, "tabOC")->currentIndex(), 1);
            EXPECT_EQ(pega<db::Query>(f, "Q_OrdemCompra")->field("OC").asString(), oc);
            // One wrong order holds back the whole process, although the instalments of the first
            // order agree with its total.
            EXPECT_NE(situacao(id), "E");
            EXPECT_TRUE(f.isVisible());
            // Putting the cent back by SQL, without reopening the dialog, is enough for the next
            // click to succeed, so the check has to use the stored instalments and not values kept
            // in the grid.
            banco.scalar(QStringLiteral("UPDATE orben_mat.pagamento_compra SET valor_parcela = valor_parcela + 0.01 "
                                        "WHERE codigo_fornecedor = 102 AND codigo_forma_pagamento = 9301 RETURNING 1"));
            dialogs->answer(ui::mrYes);
            pega<QToolButton>(f, "btnEnviarParaAprovacao")->click();
            EXPECT_EQ(situacao(id), "E");
            // A successful release closes the dialog by itself, unlike the refused one, which left
            // it open for corrections.
            EXPECT_FALSE(f.isVisible());
        });
        pega<QToolButton>(d, "b_FecharCotacao")->click();
        EXPECT_TRUE(mostrado);
        EXPECT_EQ(ordens(id), 2);
        EXPECT_EQ(pega<QToolButton>(d, "b_FecharCotacao")->text(), "&Reabrir Compra");
        EXPECT_FALSE(pega<QToolButton>(d, "b_vencedor")->isEnabled());
        EXPECT_FALSE(parte<QWidget>(d, "PanelFornecedorBotoes", 1)->isEnabled());
        EXPECT_FALSE(pega<ui::DBCheckBox>(d, "DBCkB_Redespacho")->isEnabled());
        // In Qt a child of a hidden window reports itself as not visible, so the label is only
        // held to this when the detail form itself is showing.
        EXPECT_TRUE(pega<ui::DBText>(d, "DBTxtOrdemCompra")->isVisible() || !d.isVisible());
        // The list now shows released processes, this one with its new status.
        EXPECT_TRUE(tela->ckbLiberadoAprovacao->isChecked());
        EXPECT_EQ(tela->Q_Maintable->field("DESCRICAO").asString(), "COTACAO TESTE");
        EXPECT_EQ(tela->Q_Maintable->field("SITUACAO_COMPRA").asString(), "Liberado Aprovação");
    });
}

// Each conflict is staged by letting the other session act while this screen is waiting on its
// question, after it has loaded its state and before it acts on the answer. The three openings
// build on each other: closed by the other buyer, undone by the other buyer, then closed once more
// and reopened here.
TEST_F(FechamentoTest, TwoBuyersClosingOrReopeningAtOnceActOnceAndTheSecondIsTold)
{
    const qlonglong id = cotacaoVencida();
    auto outro = outroComprador();
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // The other buyer closes while this one reads the question.
        dialogs->clear();
        // The callback runs as part of answering the question, so the other buyer's orders already
        // exist when this screen goes on with the yes it was given.
        dialogs->answer(ui::mrYes, [&] { gerarPorOutro(*outro, id); });
        pega<QToolButton>(d, "b_FecharCotacao")->click();
        EXPECT_TRUE(ultimaMensagem().startsWith("Esta Compra já foi fechada por outro usuário!"))
            << ultimaMensagem().toStdString();
        // Two orders, one per winner. Four would mean that both buyers had generated them.
        EXPECT_EQ(ordens(id), 2);
    });
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        ASSERT_EQ(pega<QToolButton>(d, "b_FecharCotacao")->text(), "&Reabrir Compra");
        // Reopening: the other buyer undoes the closing while this one is asked to.
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        dialogs->onModal([&](QDialog &tela) {
            auto &f = dynamic_cast<TF_CotacaoCompraDetalheFechamento &>(tela);
            dialogs->answer(ui::mrYes, [&] { excluirPorOutro(*outro, id); });
            pega<QToolButton>(f, "btnDesfazerFechamento")->click();
            EXPECT_TRUE(ultimaMensagem().startsWith("Esta Compra já foi reaberta por outro usuário!"))
                << ultimaMensagem().toStdString();
            // Leaving the dialog by hand ends it after the refusal, so that the click that opened
            // it can return.
            f.B_Sair->click();
        });
        pega<QToolButton>(d, "b_FecharCotacao")->click();
        EXPECT_EQ(ordens(id), 0);
        // The refused attempt did not reopen anything itself, so it must not leave an audit entry
        // claiming that it did.
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben.log_orben WHERE observacao LIKE 'Reaberto%'")), 0);
    });
    // Closed again by the other buyer, reopened here from the closing dialog (audited).
    gerarPorOutro(*outro, id);
    // The reopening below is expected to write its audit row with this setting at 0.
    banco.exec(QStringLiteral("UPDATE orben.config_orben SET ativa_log_auditoria = 0"));
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        dialogs->onModal([&](QDialog &tela) {
            auto &f = dynamic_cast<TF_CotacaoCompraDetalheFechamento &>(tela);
            dialogs->answer(ui::mrYes);
            pega<QToolButton>(f, "btnDesfazerFechamento")->click();
            EXPECT_FALSE(f.isVisible());
        });
        pega<QToolButton>(d, "b_FecharCotacao")->click();
        EXPECT_EQ(ordens(id), 0);
        EXPECT_EQ(pega<QToolButton>(d, "b_FecharCotacao")->text(), "&Fechar Compra");
        EXPECT_TRUE(pega<QToolButton>(d, "b_vencedor")->isEnabled());
        EXPECT_TRUE(parte<QWidget>(d, "PanelFornecedorBotoes", 1)->isEnabled());
        // The supplier panel as a whole is enabled again, but its own closing button is expected
        // to stay off after the purchase is reopened.
        EXPECT_FALSE(parte<QToolButton>(d, "btnEncerrarCotacao", 1)->isEnabled());
        // The pattern asks for both facts, the reopened process and the deleted orders, in the
        // same log row, and the count asks for exactly one such row.
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben.log_orben WHERE form = 'F_CotacaoCompraDetalhe' "
                                       "AND observacao LIKE 'Reaberto a cotaçao do Processo de Compra: %Excluída as "
                                       "ordens de compra: %'")),
                  1);
    });
}

// Triggers make the database fail at a chosen point of each operation. Both halves check the same
// two things: the tables are as they were before the click, and the button still offers the action
// that fits them.
TEST_F(FechamentoTest, AFailureInTheMiddleOfClosingOrReopeningLeavesTheProcessAsItWas)
{
    const qlonglong id = cotacaoVencida();
    // The second supplier's instalments cannot be written: the first order must go too.
    banco.scalar(QStringLiteral(
        "CREATE FUNCTION compras_teste.falha_parcela() RETURNS trigger LANGUAGE plpgsql AS $$ "
        "BEGIN IF NEW.codigo_fornecedor = 102 THEN RAISE EXCEPTION 'falha simulada'; END IF; RETURN NEW; END $$"));
    banco.scalar(QStringLiteral("CREATE TRIGGER tg_falha BEFORE INSERT ON orben_mat.pagamento_compra "
                                "FOR EACH ROW EXECUTE FUNCTION compras_teste.falha_parcela()"));
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_FecharCotacao")->click();
        EXPECT_TRUE(ultimaMensagem().contains("falha simulada")) << ultimaMensagem().toStdString();
        // Zero and not one: the order of 101, which had no error of its own, has to be rolled back
        // with the other.
        EXPECT_EQ(ordens(id), 0);
        EXPECT_EQ(pega<QToolButton>(d, "b_FecharCotacao")->text(), "&Fechar Compra");
        EXPECT_TRUE(pega<QToolButton>(d, "b_vencedor")->isEnabled());
    });
    // The trigger must go before the next opening, which needs the closing to succeed so that
    // there is something to undo.
    banco.scalar(QStringLiteral("DROP TRIGGER tg_falha ON orben_mat.pagamento_compra"));
    // Undoing: the orders cannot be deleted after their instalments were; those come back.
    banco.scalar(QStringLiteral(
        "CREATE FUNCTION compras_teste.falha_situacao() RETURNS trigger LANGUAGE plpgsql AS $$ "
        "BEGIN RAISE EXCEPTION 'falha na exclusao'; END $$"));
    // It fires on deletion only, so the closing below can still create the orders; just the
    // undoing runs into it.
    banco.scalar(QStringLiteral("CREATE TRIGGER tg_falha_exclusao BEFORE DELETE ON orben_mat.ordem_compra "
                                "FOR EACH ROW EXECUTE FUNCTION compras_teste.falha_situacao()"));
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        dialogs->onModal([&](QDialog &tela) {
            auto &f = dynamic_cast<TF_CotacaoCompraDetalheFechamento &>(tela);
            // The orders already exist while the dialog is open: closing creates them first and
            // then shows them for review.
            EXPECT_EQ(ordens(id), 2);
            dialogs->answer(ui::mrYes);
            pega<QToolButton>(f, "btnDesfazerFechamento")->click();
            EXPECT_TRUE(ultimaMensagem().contains("falha na exclusao")) << ultimaMensagem().toStdString();
            EXPECT_EQ(ordens(id), 2);
            // Two orders with two instalments each make 4. The count has no filter, so it also
            // relies on the test database holding no other instalments.
            EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.pagamento_compra")), 4);
            f.B_Sair->click();
        });
        pega<QToolButton>(d, "b_FecharCotacao")->click();
        EXPECT_EQ(pega<QToolButton>(d, "b_FecharCotacao")->text(), "&Reabrir Compra");
    });
}

// Each case moves the first instalment of 101's order and saves it through the condition dialog.
// The first pass closes the purchase; the later ones open the same closed purchase again, because
// leaving with B_Sair does not undo it.
TEST_F(FechamentoTest, AMovedDueDatePassesWithinTheToleranceAndMovesToAValidDay)
{
    const qlonglong id = cotacaoVencida();
    Q_UNUSED(id);
    // One case: the tolerance type and value, the days added to the due date and the expected
    // result. The table counts the moved days in full, not shared between the two instalments:
    // with "D" and 5, moving one by 6 is refused. The limit itself still passes, as 5 of 5 does.
    struct Caso {
        const char *tipo;
        int valor;
        int desvio;
        bool aceito;
    };
    // 30 and 60 days: an average of 45; 10% of it allows 4,5 days.
    const Caso casos[] = {{"D", 5, 5, true}, {"D", 5, 6, false}, {"P", 10, 4, true}, {"P", 10, 5, false}};
    for (const Caso &c : casos) {
        // The four cases share the same assertions, so a failure needs the type and the shift to
        // tell which one it was.
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.desvio));
        tolerancia(QString::fromLatin1(c.tipo), c.valor);
        abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
            dialogs->clear();
            dialogs->answer(ui::mrYes);
            dialogs->onModal([&](QDialog &tela) {
                auto &f = dynamic_cast<TF_CotacaoCompraDetalheFechamento &>(tela);
                // The edits below act on the query's current row, so it must stand on the 30-day
                // instalment first.
                ASSERT_TRUE(pega<db::Query>(f, "Q_CondicaoPagamento")->locate("CODIGO_FORMA_PAGAMENTO", {9301}));
                // The unmoved due date is worked out from the order's delivery forecast plus 30
                // days, adjusted by the database routine, so that the shift starts from the date
                // the condition implies.
                const QVariant esperado = banco.scalar(QStringLiteral(
                    "SELECT pkg_financeiro.vencimento_prorrogado(1, date_trunc('day', o.previsao_entrega) + interval '30 days') "
                    "FROM orben_mat.ordem_compra o WHERE o.codigo_fornecedor = 101"));
                const QDateTime novo = esperado.toDateTime().addDays(c.desvio);
                // Kept before the edit, since a refused change must leave exactly this value in
                // the table.
                const QVariant gravado = pega<db::Query>(f, "Q_CondicaoPagamento")->field("DATA_VENCIMENTO").value();
                dialogs->onModal([&](QDialog &condicao) {
                    pega<db::Query>(f, "Q_CondicaoPagamento")->field("DATA_VENCIMENTO").setValue(novo);
                    dynamic_cast<TF_CotacaoCompraDetalheFechamentoCondicao &>(condicao).B_Grava->click();
                });
                pega<QToolButton>(f, "B_AlteraServico")->click();
                const QVariant agora = banco.scalar(QStringLiteral(
                    "SELECT data_vencimento FROM orben_mat.pagamento_compra WHERE codigo_fornecedor = 101 "
                    "AND codigo_forma_pagamento = 9301"));
                if (c.aceito) {
                    // What is stored is the routine's result for the new date and not always the
                    // date itself, so the expectation passes it through the same routine.
                    EXPECT_EQ(agora, banco.scalar(QStringLiteral("SELECT pkg_financeiro.vencimento_prorrogado(1, :d)"),
                                                  {novo}));
                } else {
                    EXPECT_EQ(agora, gravado);
                    EXPECT_TRUE(ultimaMensagem().startsWith("Atenção! O prazo médio dos vencimentos ultrapassou"))
                        << ultimaMensagem().toStdString();
                    // The message quotes the configured limit in its own unit: "(5 dias)" for type
                    // D, "(10 %)" for type P.
                    EXPECT_TRUE(ultimaMensagem().endsWith(QString::fromLatin1(c.tipo) == "D"
                                                              ? "(5 dias) nos parâmetros de Compra."
                                                              : "(10 %) nos parâmetros de Compra."))
                        << ultimaMensagem().toStdString();
                }
                f.B_Sair->click();
            });
            pega<QToolButton>(d, "b_FecharCotacao")->click();
        });
        // The next case moves the instalment from its expected due date again: a date an
        // earlier case stored is no move at all.
        banco.scalar(QStringLiteral(
            "UPDATE orben_mat.pagamento_compra SET data_vencimento = CAST(:d AS timestamp) "
            "WHERE codigo_fornecedor = 101 AND codigo_forma_pagamento = 9301 RETURNING 1"),
            {banco.scalar(QStringLiteral(
                "SELECT pkg_financeiro.vencimento_prorrogado(1, date_trunc('day', o.previsao_entrega) + interval '30 days') "
                "FROM orben_mat.ordem_compra o WHERE o.codigo_fornecedor = 101"))});
    }
}

// The demo installation as the run command loads it, under the working role: a buyer
// closes the process whose winners are determined and releases its orders, reopens the
// process that was closed without release, and registers a payment condition.
class FechamentoDemoTest : public ::testing::Test {
protected:
    // Builds a separate database for each test from the schema and demo scripts, then connects as
    // the buyer. The application object comes first because the tests create widgets.
    void SetUp() override
    {
        test::qtApp();
        // With set -e and ON_ERROR_STOP the first failing statement ends the load with a nonzero
        // exit code instead of leaving a half-filled database. The schema files are listed before
        // the demo ones, which need their tables.
        const QString script = QStringLiteral(
            "set -e; export PGOPTIONS='-c client_min_messages=warning'; "
            "psql -X -q -d postgres -c \"CREATE DATABASE \\\"$1\\\"\"; "
            "for f in \"$2\"/suite/database/schema/*.sql \"$2\"/suite/database/demo/*.sql; do "
            "psql -X -q -v ON_ERROR_STOP=1 -d \"$1\" -f \"$f\" >/dev/null; done");
        QProcess p;
        // With bash -c the first extra argument becomes $0, so "demo" only fills that place; the
        // database name is $1 and the source directory $2.
        p.start("bash", {"-c", script, "demo", nome, QStringLiteral(COMPRAS_SOURCE_DIR)});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        banco.setParams({"dbname=" + nome, "user=comprador"});
        banco.open();
        // From here on the privileges that count are those of the working role, so a missing grant
        // makes these tests fail.
        banco.exec("SET ROLE orben_user");
    }
    void TearDown() override
    {
        banco.close();
        // Googletest runs this even after a failed SetUp, hence IF EXISTS. FORCE ends sessions
        // still connected, such as one a test left open when it stopped early.
        QProcess::execute("psql", {"-X", "-q", "-d", "postgres", "-c", "DROP DATABASE IF EXISTS \"" + nome + "\" WITH (FORCE)"});
    }
    // Finds the process by its description, since the tests know the demo data by its texts and
    // not by generated numbers.
    int ordens(const char *descricao)
    {
        return banco.scalar("SELECT count(*) FROM orben_mat.ordem_compra o JOIN orben_mat.processo_compra p "
                            "USING (ano_processo, numero_processo) WHERE p.descricao = :d",
                            {QString::fromUtf8(descricao)})
            .toInt();
    }

    // The process id keeps test runs in parallel processes apart. Tests within one process reuse
    // the name, which works because each drops its database at the end.
    QString nome = QStringLiteral("demo_fechamento_%1").arg(QCoreApplication::applicationPid());
    db::Database banco{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
};

// Works from the list screen as a buyer would: select a process, open its detail form, act in the
// closing dialog and come back. Each level is a handler queued inside the one above it, and each
// has to close its form before the click that opened it can return.
TEST_F(FechamentoDemoTest, ABuyerClosesAndReleasesOneProcessAndReopensAnother)
{
    const char *limpeza = "PRODUTOS DE LIMPEZA E SANITIZAÇÃO";
    const char *rolamentos = "ROLAMENTOS PARA A MANUTENÇÃO PREVENTIVA";
    TF_CotacaoCompra tela;
    tela.show();
    QApplication::processEvents();
    // The expected number of tabs and orders is taken from the data itself. DISTINCT matters
    // because a supplier that wins several lines still gets a single order.
    const int vencedores = banco.scalar(
        "SELECT count(DISTINCT cf.codigo_fornecedor) FROM orben_mat.cotacao_compra_fornecedor cf "
        "JOIN orben_mat.cotacao_compra_material cm USING (id_cotacao_compra_fornecedor) "
        "JOIN orben_mat.cotacao_compra c USING (id_cotacao_compra) JOIN orben_mat.processo_compra p "
        "USING (ano_processo, numero_processo) WHERE p.descricao = :d AND cm.vencedor = 1",
        {QString::fromUtf8(limpeza)}).toInt();
    // With a single winner the test would not show that the orders are split by supplier.
    ASSERT_GE(vencedores, 2);
    ASSERT_TRUE(tela.Q_Maintable->locate("DESCRICAO", {QString::fromUtf8(limpeza)}));
    // Set inside the handler, because whether the dialog closed itself on release can only be seen
    // there.
    bool liberado = false;
    dialogs->onModal([&](QDialog &) {
        TF_CotacaoCompraDetalhe &d = *tela.F_CotacaoCompraDetalhe;
        dialogs->answer(ui::mrYes);
        dialogs->onModal([&](QDialog &f) {
            auto &fechamento = dynamic_cast<TF_CotacaoCompraDetalheFechamento &>(f);
            EXPECT_EQ(pega<QTabBar>(fechamento, "tabOC")->count(), vencedores);
            dialogs->answer(ui::mrYes);
            pega<QToolButton>(fechamento, "btnEnviarParaAprovacao")->click();
            liberado = !fechamento.isVisible();
        });
        pega<QToolButton>(d, "b_FecharCotacao")->click();
        d.B_Sair->click();
    });
    tela.B_Altera->click();
    EXPECT_TRUE(liberado) << dialogs->messageTexts().join(" | ").toStdString();
    EXPECT_EQ(ordens(limpeza), vencedores);
    ASSERT_TRUE(tela.Q_Maintable->locate("DESCRICAO", {QString::fromUtf8(limpeza)}));
    EXPECT_EQ(tela.Q_Maintable->field("SITUACAO_COMPRA").asString(), "Liberado Aprovação");

    // Without orders to begin with, the final count of zero would prove nothing about the
    // reopening.
    ASSERT_GT(ordens(rolamentos), 0);
    ASSERT_TRUE(tela.Q_Maintable->locate("DESCRICAO", {QString::fromUtf8(rolamentos)}));
    dialogs->onModal([&](QDialog &) {
        TF_CotacaoCompraDetalhe &d = *tela.F_CotacaoCompraDetalhe;
        EXPECT_EQ(pega<QToolButton>(d, "b_FecharCotacao")->text(), "&Reabrir Compra");
        dialogs->answer(ui::mrYes);
        dialogs->onModal([&](QDialog &f) {
            dialogs->answer(ui::mrYes);
            // No B_Sair is needed afterwards: a successful undo closes the dialog itself.
            pega<QToolButton>(f, "btnDesfazerFechamento")->click();
        });
        pega<QToolButton>(d, "b_FecharCotacao")->click();
        EXPECT_EQ(pega<QToolButton>(d, "b_FecharCotacao")->text(), "&Fechar Compra");
        d.B_Sair->click();
    });
    tela.B_Altera->click();
    EXPECT_EQ(ordens(rolamentos), 0) << dialogs->messageTexts().join(" | ").toStdString();
}

// Fills a new condition and its single item through the detail form's queries, then reads the
// result back from the tables.
TEST_F(FechamentoDemoTest, ABuyerRegistersAPaymentConditionWithItsInstalment)
{
    const QVariant forma = banco.scalar("SELECT min(codigo_forma_pagamento) FROM orben_mat.forma_pagamento WHERE data = 0");
    TF_CondicaoPagamentoCompra lista;
    lista.show();
    QApplication::processEvents();
    dialogs->onModal([&](QDialog &) {
        TF_CondicaoPagamentoCompraDetalhe &d = *lista.F_CondicaoPagamentoCompraDetalhe;
        d.MainTable()->field("DESCRICAO").setValue(QStringLiteral("DEMO A VISTA"));
        // The item row has to be added before its fields can be set, and it is posted before the
        // form is left.
        d.B_Adiciona->click();
        d.Q_PagamentoItem->field("CODIGO_FORMA_PAGAMENTO").setValue(forma);
        d.Q_PagamentoItem->field("PERCENTUAL_PAGAMENTO").setValue(100);
        d.Q_PagamentoItem->post();
        d.B_Sair->click();
    });
    lista.B_Novo->click();
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
    // Summing over the join checks both records at once: if the item had not been saved under the
    // new condition, the result would be null, read as 0 and not 100.
    EXPECT_EQ(banco.scalar("SELECT sum(i.percentual_pagamento) FROM orben_mat.condicao_pagamento_compra c "
                           "JOIN orben_mat.condicao_pagamento_compra_item i USING (id_condicao_pagamento_compra) "
                           "WHERE c.descricao = 'DEMO A VISTA'").toInt(),
              100);
}

// A due date typed into "Vencimento" and saved with "Grava" straight away, without
// leaving the field first, is the date saved.
TEST_F(FechamentoTest, ADueDateTypedAndSavedWithoutLeavingTheFieldIsKept)
{
    cotacaoVencida();
    // Thirty days leave ample room for the three-day move, so the tolerance cannot be what stops
    // the save.
    tolerancia(QStringLiteral("D"), 30);
    // Declared out here because the stored date is compared after all the forms have closed.
    QDateTime novo;
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        dialogs->onModal([&](QDialog &tela) {
            auto &f = dynamic_cast<TF_CotacaoCompraDetalheFechamento &>(tela);
            ASSERT_TRUE(pega<db::Query>(f, "Q_CondicaoPagamento")->locate("CODIGO_FORMA_PAGAMENTO", {9301}));
            novo = pega<db::Query>(f, "Q_CondicaoPagamento")->field("DATA_VENCIMENTO").asDateTime().addDays(3);
            dialogs->onModal([&](QDialog &condicao) {
                auto *e = pega<ui::DBDateEdit>(condicao, "edtVencimento");
                // The focus must really have reached the box before the date changes, so the
                // pending events are processed first.
                e->setFocus();
                QApplication::processEvents();
                // The box holds the new date while the field keeps the old one: the
                // box is still being edited (it never lost the focus).
                e->setDate(novo.date());
                ASSERT_EQ(e->date(), novo.date());
                // Guards the point of the test: if the field already held the new date, saving
                // would have nothing left to pick up from the box.
                ASSERT_NE(pega<db::Query>(f, "Q_CondicaoPagamento")->field("DATA_VENCIMENTO").asDateTime().date(), novo.date());
                // A click made from code does not move the focus, so the save itself has to take
                // the pending date over from the box.
                dynamic_cast<TF_CotacaoCompraDetalheFechamentoCondicao &>(condicao).B_Grava->click();
            });
            pega<QToolButton>(f, "B_AlteraServico")->click();
            f.B_Sair->click();
        });
        pega<QToolButton>(d, "b_FecharCotacao")->click();
    });
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT data_vencimento FROM orben_mat.pagamento_compra WHERE codigo_fornecedor = 101 "
                                          "AND codigo_forma_pagamento = 9301")),
              banco.scalar(QStringLiteral("SELECT pkg_financeiro.vencimento_prorrogado(1, :d)"), {novo}))
        << dialogs->messageTexts().join(" | ").toStdString();
}

// The demo stands in for the approvers' module: its manager approves a released process,
// which the buyer's list then offers to send; nobody else may approve.
TEST_F(FechamentoDemoTest, TheDemoManagerApprovesAReleasedProcessForTheBuyerToSend)
{
    // Packs year, number and description into one string, for the lowest-numbered process with
    // status code 2. The description comes last because it may contain commas itself.
    const QString chave = banco.scalar("SELECT p.ano_processo || ',' || p.numero_processo || ',' || p.descricao "
                                       "FROM orben_mat.processo_compra p "
                                       "WHERE orben_mat.codigo_situacao_compra(p.ano_processo, p.numero_processo) = 2 "
                                       "ORDER BY p.numero_processo LIMIT 1").toString();
    ASSERT_FALSE(chave.isEmpty()) << "the demo has a process released for approval";
    const QStringList partes = chave.split(u',');
    const QString chamada = QStringLiteral("CALL orben_demo.aprovar_ordens_compra(%1, %2)").arg(partes[0], partes[1]);
    // Tried first, while the process can still be approved, so the error comes from who is asking
    // and not from the state of the process.
    EXPECT_THROW(banco.exec(chamada), db::DatabaseError) << "the buyer does not approve";

    // A separate connection under the manager's own login, open beside the buyer's on the same
    // database.
    db::Database gerente(QStringLiteral("gerente"));
    gerente.setParams({"dbname=" + nome, "user=gerente"});
    gerente.open();
    gerente.exec(chamada);
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT orben_mat.codigo_situacao_compra(%1, %2)").arg(partes[0], partes[1])).toInt(), 3);
    // The approvals signed GERENTE must be as many as the orders of the process, so an approval
    // that covered only some of them would show up here.
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT count(*) FROM orben_mat.ordem_compra o JOIN orben_mat.aprovacao_ordem_compra a "
                                          "USING (ano_ordem_compra, numero_ordem_compra) WHERE o.ano_processo = %1 "
                                          "AND o.numero_processo = %2 AND a.usuario = 'GERENTE' AND a.aprovado = 'S'")
                                 .arg(partes[0], partes[1])).toInt(),
              banco.scalar(QStringLiteral("SELECT count(*) FROM orben_mat.ordem_compra WHERE ano_processo = %1 "
                                          "AND numero_processo = %2").arg(partes[0], partes[1])).toInt());
    EXPECT_THROW(gerente.exec(chamada), db::DatabaseError) << "nothing is left to approve";
    gerente.close();

    TF_CotacaoCompra tela;
    tela.show();
    QApplication::processEvents();
    tela.ckbAprovado->setChecked(true);
    // The ticked filter takes effect with this new search, which reloads the list to include
    // approved processes.
    tela.B_Localiza->click();
    // Puts the description back together: "2020,7,A,B" splits into four parts, and those from
    // index 2 on joined by a comma give "A,B" again.
    ASSERT_TRUE(tela.Q_Maintable->locate("DESCRICAO", {partes.mid(2).join(u',')}));
    EXPECT_EQ(tela.Q_Maintable->field("SITUACAO_COMPRA").asString(), "Aprovado");
    EXPECT_TRUE(tela.b_EnviarOrdemCompra->isEnabled());
}

// Offers still being typed in the demo show their totals in the supplier panels.
TEST_F(FechamentoDemoTest, TheDemoOffersCarryTheTotalsOfTheirLines)
{
    // Counts offers whose stored total differs from lines plus freight minus discount. A "P"
    // discount is a percentage of the lines alone, rounded to cents: lines of 200, freight 15 and
    // 10 percent give 200 + 15 - 20 = 195. IS DISTINCT FROM also catches a null total, and EXISTS
    // leaves out offers without a priced line.
    EXPECT_EQ(banco.scalar("SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor cf "
                           "WHERE cf.valor_total IS DISTINCT FROM COALESCE(cf.valor_frete, 0) + "
                           "  (SELECT COALESCE(sum(cm.valor_total), 0) FROM orben_mat.cotacao_compra_material cm "
                           "    WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor) "
                           "  - CASE WHEN cf.tipo_desconto = 'P' THEN round(COALESCE(cf.desconto, 0) * "
                           "      (SELECT COALESCE(sum(cm.valor_total), 0) FROM orben_mat.cotacao_compra_material cm "
                           "        WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor) / 100, 2) "
                           "    ELSE COALESCE(cf.desconto, 0) END "
                           "AND EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_material cm "
                           "  WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor AND cm.valor_total > 0)")
                  .toInt(),
              0);
}
