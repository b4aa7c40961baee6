// Winners on the quotation screen: what must hold before they are determined, the
// determination and its undoing, a changed winner with its justification, several
// winners with their quantities, the BRC gate, and what another buyer or a failure in
// the middle leaves behind (the whole determination or none of it).
#include "DetalheFixture.h"

#include "DatabaseError.h"
#include "Dialogs.h"
#include "TF_CotacaoCompraDetalheJustificativa.h"
#include "TF_CotacaoCompraDetalheVencedores.h"
#include "TF_CotacaoCompraDetalheVencedoresJustificativa.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QToolButton>

// Prepares quotations in the state each rule needs, writing offers and closings directly to the
// database, and then works the buttons of the screen. vencedores() gives the stored winners and
// valor() what the screen shows, and the tests compare both, because a rollback must leave the two
// in agreement.
class VencedorTest : public DetalheTest {
protected:
    // Company 1's purchasing parameters: several winners per item, the BRC normative.
    void parametros(int varios, int brc)
    {
        // Works whether or not company 1 already has a row: on a conflict both flags are
        // overwritten, so a call never keeps an earlier setting.
        banco.scalar(QStringLiteral(
            "INSERT INTO orben_mat.parametro_materiais (codigo_empresa, permite_varios_vencedores, utiliza_normativa_brc) "
            "VALUES (1, CAST(:v AS smallint), CAST(:b AS smallint)) ON CONFLICT (codigo_empresa) DO UPDATE "
            "SET permite_varios_vencedores = EXCLUDED.permite_varios_vencedores, "
            "utiliza_normativa_brc = EXCLUDED.utiliza_normativa_brc RETURNING 1"),
            {varios, brc});
    }
    // Closes one supplier's offer in the database, without the screen's button. The tests call it
    // before opening the screen, which then loads the closed state.
    void encerra(qlonglong id, int fornecedor)
    {
        banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 "
                                    "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), "
                                    "CAST(:f AS integer)) RETURNING 1"),
                     {id, fornecedor});
    }
    // Two suppliers on 1003 (101 at 100, 102 at 90) and 1005 (101 at 20), both closed.
    qlonglong cotacaoPronta()
    {
        // The offers are quantity, unit price and total: 10 x 9 = 90 beats 10 x 10 = 100, so 102
        // wins 1003. Only 101 priced 1005, at 4 x 5 = 20. A determination therefore gives
        // "1003:102 1005:101".
        const qlonglong id = cotacao({101, 102});
        oferta(id, 101, 1003, "10", "10", "100");
        oferta(id, 102, 1003, "10", "9", "90");
        oferta(id, 101, 1005, "4", "5", "20");
        encerra(id, 101);
        encerra(id, 102);
        return id;
    }
    // Stored winners as "material:supplier" pairs, or an empty text when there are none. Several
    // winners of one item give several pairs.
    QString vencedores(qlonglong id)
    {
        return texto(QStringLiteral("SELECT compras_teste.vencedores(CAST(:id AS bigint))"), {id});
    }
    // Makes the item with this material the current one.
    void vaiParaItem(TF_CotacaoCompraDetalhe &d, int material)
    {
        ASSERT_TRUE(d.itens().locate(QStringLiteral("CODIGO_MATERIAL"), {material}));
    }
    // An empty text stands for no message, since last() must not be called on an empty list.
    QString ultimaMensagem() { return dialogs->messageTexts().isEmpty() ? QString() : dialogs->messageTexts().last(); }
    std::string ultima() { return ultimaMensagem().toStdString(); }
};

// Removes the obstacles one at a time: an open offer, an item without a price, too few
// participants and the buyer's no. Each step leaves the next obstacle in place, so a refusal can
// only come from the condition being tested.
TEST_F(VencedorTest, DeterminationWaitsForClosedOffersPricedItemsAndEnoughSuppliersThenWinsAndUndoes)
{
    const qlonglong id = cotacao({101, 102});
    oferta(id, 101, 1003, "10", "10", "100");
    oferta(id, 102, 1003, "10", "9", "90");
    // Zero lines from both suppliers: the item has offer rows, but they count as having no price.
    oferta(id, 101, 1005, "0", "0", "0");
    oferta(id, 102, 1005, "0", "0", "0");
    // 102 stays open, so the refusal below must name that supplier alone.
    encerra(id, 101);
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        EXPECT_FALSE(pega<QToolButton>(d, "b_vencedor")->isEnabled());
        EXPECT_EQ(pega<QToolButton>(d, "b_vencedor")->text(), "&Obter Vencedor");
        // Asked anyway, the open offer is named in upper case.
        dialogs->clear();
        // A disabled button cannot be clicked, so its handler is called directly. This shows that
        // the handler checks the condition itself and stops with SilentAbort after its message.
        EXPECT_THROW(d.b_vencedorClick(), db::SilentAbort);
        EXPECT_EQ(ultima(), "Os participantes (ROLASUL) ainda não encerraram a cotação !");
    });
    encerra(id, 102);
    parametros(0, 0);
    // Bands of the largest offer total (bounds included) asking for three participants.
    banco.scalar(QStringLiteral("INSERT INTO orben_mat.parametro_cotacao_participante "
                                "(id_parametro_materiais, valor_inicial, valor_final, quantidade_participante) "
                                "SELECT id_parametro_materiais, 0, 100, 3 FROM orben_mat.parametro_materiais "
                                "WHERE codigo_empresa = 1 RETURNING 1"));
    // The totals are set to known values because the band is chosen by the largest one: 100,
    // exactly the upper bound of the band from 0 to 100.
    banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET valor_total = "
                                "CASE codigo_fornecedor WHEN 101 THEN 100 ELSE 90 END "
                                "WHERE id_cotacao_compra = CAST(:id AS bigint) RETURNING 1"),
                 {id});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        EXPECT_TRUE(pega<QToolButton>(d, "b_vencedor")->isEnabled());
        // Once the offers are closed, the buyer can no longer add requests.
        EXPECT_FALSE(pega<QToolButton>(d, "b_AdicionaSolicitacao")->isEnabled());
        // 1005 has no price from anybody.
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_vencedor")->click();
        EXPECT_EQ(ultima(),
                  "ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material OLEO LUBRIFICANTE ISO 68.");
        // Written to the database while the screen is open. The next click gets past the missing
        // price, so the check does not rest on what the screen loaded earlier.
        oferta(id, 101, 1005, "4", "5", "20");
        // The largest total, 100, lies in the band that asks for three suppliers.
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_vencedor")->click();
        // The band asks for three participants and the quotation has two.
        EXPECT_TRUE(ultimaMensagem().contains("será necessário haver 3 fornecedores participantes"))
            << ultimaMensagem().toStdString();
        EXPECT_EQ(vencedores(id), "");
        // Lowering the bound to 99.99 leaves the total of 100 outside the band, so the minimum of
        // three no longer applies.
        banco.scalar(QStringLiteral("UPDATE orben_mat.parametro_cotacao_participante SET valor_final = 99.99 "
                                    "RETURNING 1"));
        // Saying no changes nothing.
        dialogs->clear();
        dialogs->answer(ui::mrNo);
        pega<QToolButton>(d, "b_vencedor")->click();
        EXPECT_EQ(vencedores(id), "");
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_vencedor")->click();
        // A single message means that no refusal or error followed the question.
        EXPECT_TRUE(dialogs->messages().size() == 1) << dialogs->messageTexts().join(" | ").toStdString();
        EXPECT_EQ(vencedores(id), "1003:102 1005:101");
        // The same button determines and undoes, and its caption shows which of the two the next
        // click does.
        EXPECT_EQ(pega<QToolButton>(d, "b_vencedor")->text(), "Limpar Venced&or");
        EXPECT_TRUE(pega<QToolButton>(d, "b_FecharCotacao")->isEnabled());
        EXPECT_FALSE(pega<QToolButton>(d, "b_EnviarConvite")->isEnabled());
        EXPECT_FALSE(pega<QToolButton>(d, "btnAdicionaFornecedor")->isEnabled());
        EXPECT_TRUE(parte<QToolButton>(d, "btnVencedor", 1)->isEnabled());
        EXPECT_FALSE(parte<QToolButton>(d, "btnEncerrarCotacao", 1)->isEnabled());
        // The column holds the winner's position and not its code: 102 is at position 2, and 0
        // means no winner.
        EXPECT_EQ(valor(d, 1003, "VENCEDOR"), "2");
        // Undone.
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_vencedor")->click();
        EXPECT_EQ(vencedores(id), "");
        EXPECT_EQ(pega<QToolButton>(d, "b_vencedor")->text(), "&Obter Vencedor");
        EXPECT_FALSE(parte<QToolButton>(d, "btnVencedor", 1)->isEnabled());
        EXPECT_EQ(valor(d, 1003, "VENCEDOR"), "0");
    });
}

// Both halves of the race are played: another session determines, and later undoes, while this
// buyer's question is still open. The screen must notice the change after the answer, say so and
// leave the stored result alone.
TEST_F(VencedorTest, AnotherBuyerDeterminingMeanwhileIsToldAndNothingIsDoneTwice)
{
    const qlonglong id = cotacaoPronta();
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // While this buyer reads the question, another one determines and commits.
        db::Database outro;
        // A second connection to the same test database, so its work is separate from the session
        // of the screen.
        outro.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        outro.open();
        dialogs->clear();
        // The callback runs when the question is answered, that is, after the screen decided to
        // ask and before it writes anything.
        dialogs->answer(ui::mrYes, [&] {
            outro.scalar(QStringLiteral("CALL pkg_cotacao_compra.apurar_vencedor(CAST(:id AS bigint), "
                                        "CAST(orben.sysdate() AS date), 'N')"),
                         {id});
            // ...and changes one item's winner by hand, which a second run would undo.
            outro.scalar(QStringLiteral("CALL pkg_cotacao_compra_material.mudar_vencedor(CAST(:id AS bigint), "
                                        "compras_teste.participacao(CAST(:id AS bigint), 101), 1003, "
                                        "'escolha do outro comprador')"),
                         {id});
        });
        pega<QToolButton>(d, "b_vencedor")->click();
        EXPECT_TRUE(ultimaMensagem().startsWith("O Vencedor já foi apurado por outro usuário!"))
            << ultimaMensagem().toStdString();
        // 101 holds 1003 only because of the change by hand. A second determination would have put
        // 102 back, with its 90 against 100.
        EXPECT_EQ(vencedores(id), "1003:101 1005:101");
        // The screen now shows the stored state, and undoing works from it.
        EXPECT_EQ(pega<QToolButton>(d, "b_vencedor")->text(), "Limpar Venced&or");
        dialogs->clear();
        // The same race for the undoing: the winners are already gone when the yes arrives.
        dialogs->answer(ui::mrYes, [&] {
            outro.scalar(QStringLiteral("CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(CAST(:id AS bigint))"),
                         {id});
        });
        pega<QToolButton>(d, "b_vencedor")->click();
        EXPECT_TRUE(ultimaMensagem().startsWith("O processo de cancelamento da Apuração do Vencedor já foi feito"))
            << ultimaMensagem().toStdString();
        EXPECT_EQ(vencedores(id), "");
    });
}

// Determining writes several rows, and the failure hits only one of them. Neither the database nor
// the screen may keep part of the result, and the same open screen must be able to try again.
TEST_F(VencedorTest, AFailureInTheMiddleLeavesNoWinnerAndTheRetryDetermines)
{
    const qlonglong id = cotacaoPronta();
    // The second winner written fails: the first one must not stay.
    banco.scalar(QStringLiteral(
        "CREATE FUNCTION compras_teste.falha_vencedor() RETURNS trigger LANGUAGE plpgsql AS $$ "
        "BEGIN IF NEW.vencedor = 1 AND NEW.codigo_material = 1005 THEN RAISE EXCEPTION 'falha simulada'; END IF; "
        "RETURN NEW; END $$"));
    // The trigger raises only when 1005 receives a winner, so the update that makes 102 the winner
    // of 1003 passes and has to be rolled back.
    banco.scalar(QStringLiteral("CREATE TRIGGER tg_falha BEFORE UPDATE ON orben_mat.cotacao_compra_material "
                                "FOR EACH ROW EXECUTE FUNCTION compras_teste.falha_vencedor()"));
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_vencedor")->click();
        EXPECT_TRUE(ultimaMensagem().contains("falha simulada")) << ultimaMensagem().toStdString();
        EXPECT_EQ(vencedores(id), "");
        EXPECT_EQ(pega<QToolButton>(d, "b_vencedor")->text(), "&Obter Vencedor");
        // The grid must not show a winner that was rolled back either.
        EXPECT_EQ(valor(d, 1003, "VENCEDOR"), "0");
        // With the cause removed and the screen still open, the retry has to start from the state
        // the failure left.
        banco.scalar(QStringLiteral("DROP TRIGGER tg_falha ON orben_mat.cotacao_compra_material"));
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_vencedor")->click();
        EXPECT_EQ(vencedores(id), "1003:102 1005:101");
        EXPECT_EQ(pega<QToolButton>(d, "b_vencedor")->text(), "Limpar Venced&or");
    });
}

// One item without an eligible supplier cancels the determination for all of them: 1003 has a
// valid offer from 103 and still gets no winner.
TEST_F(VencedorTest, WithBrcAnItemNobodyHomologatedMayWinRollsTheDeterminationBack)
{
    parametros(0, 1);
    // 1004 is traced; 102's homologation has expired and 103 has none.
    const qlonglong id = banco.scalar(QStringLiteral(
        "SELECT compras_teste.novo_processo(1, ARRAY[1004, 1003], ARRAY[5, 10]::numeric[])")).toLongLong();
    banco.scalar(QStringLiteral("UPDATE orben_mat.processo_compra p SET descricao = 'BRC' FROM orben_mat.cotacao_compra c "
                                "WHERE c.id_cotacao_compra = CAST(:id AS bigint) AND p.ano_processo = c.ano_processo "
                                "AND p.numero_processo = c.numero_processo RETURNING 1"),
                 {id});
    // 102 joins first and 103 second, so columns ending in position 2 belong to 103.
    for (int f : {102, 103})
        banco.scalar(QStringLiteral("SELECT compras_teste.participa(CAST(:id AS bigint), CAST(:f AS integer))"), {id, f});
    // 102 is cheaper for 1004, 15 against 20, so a choice by price alone would pick the supplier
    // whose homologation has expired.
    oferta(id, 102, 1004, "5", "3", "15");
    oferta(id, 103, 1004, "5", "4", "20");
    oferta(id, 103, 1003, "10", "1", "10");
    encerra(id, 102);
    encerra(id, 103);
    abreDetalhe(QStringLiteral("BRC"), [&](TF_CotacaoCompraDetalhe &d) {
        EXPECT_GT(d.itensRastreados(), 0);
        // An untraced item's row is not stored among traced ones.
        vaiParaItem(d, 1003);
        // Puts the untraced row in edit with a changed price, so that there is something to store
        // when the update is called.
        d.itens().edit();
        d.itens().field(campo("VALOR_UNITARIO", 2)).setValue(QVariant::fromValue(db::Decimal(2)));
        dialogs->clear();
        EXPECT_THROW(d.AtualizaDadosMateriais(), db::SilentAbort);
        EXPECT_TRUE(ultimaMensagem().startsWith("ATENÇÃO! Já existe(m) item(s) rastreado(s)"));
        // The refused row is still being edited. Cancelling drops the price of 2, so it does not
        // interfere with the determination that follows.
        d.itens().cancel();

        dialogs->clear();
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_vencedor")->click();
        EXPECT_TRUE(ultimaMensagem().contains("não há fornecedor(es) informado(s) com homologação BRC Vigente"))
            << ultimaMensagem().toStdString();
        // The message must name the item that blocks the determination, not just state the rule.
        EXPECT_TRUE(ultimaMensagem().contains("(1004-FILME PLASTICO PARA EMBALAGEM"));
        EXPECT_EQ(vencedores(id), "");
        EXPECT_EQ(pega<QToolButton>(d, "b_vencedor")->text(), "&Obter Vencedor");
        // Once 103 is homologated for the type, the retry determines.
        banco.scalar(QStringLiteral(
            "WITH h AS (INSERT INTO orben_mat.brc_homolog_fornecedor (codigo_fornecedor, data_inicial, data_final) "
            "VALUES (103, '2025-01-01', '2099-12-31') RETURNING id_homolog_fornecedor) "
            "INSERT INTO orben_mat.brc_homolog_fornec_material (id_homolog_fornecedor, id_tipo_material_brc) "
            "SELECT id_homolog_fornecedor, 1 FROM h RETURNING 1"));
        dialogs->clear();
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_vencedor")->click();
        // 103 wins 1004 with 20 although 102 offered 15: homologation is weighed before price.
        EXPECT_EQ(vencedores(id), "1003:103 1004:103");
    });
}

// Changing a winner passes through three gates: the new supplier must have priced the item, the
// justification must be long enough and the buyer must confirm. Only the attempt that passes them
// all is stored and audited.
TEST_F(VencedorTest, AChangedWinnerNeedsFifteenCharactersOfJustificationAndIsAudited)
{
    const qlonglong id = cotacaoPronta();
    // The winners are determined directly in the database, so the screen already opens with 102 as
    // the winner of 1003.
    banco.scalar(QStringLiteral("CALL pkg_cotacao_compra.apurar_vencedor(CAST(:id AS bigint), "
                                "CAST(orben.sysdate() AS date), 'N')"),
                 {id});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        // 102 priced nothing for 1005: it cannot win it.
        vaiParaItem(d, 1005);
        dialogs->clear();
        // The refusal comes before the justification dialog, so no modal handler is registered for
        // this click.
        parte<QToolButton>(d, "btnVencedor", 2)->click();
        EXPECT_EQ(ultima(),
                  "Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !");

        vaiParaItem(d, 1003);
        // Answering no reloads and closes without a change.
        dialogs->clear();
        dialogs->onModal([&](QDialog &dlg) {
            auto &j = static_cast<TF_CotacaoCompraDetalheJustificativa &>(dlg);
            EXPECT_EQ(pega<QLabel>(j, "Label1")->text(), "Digite a justificativa para mudar o vencedor da proposta de compra");
            // Eighteen characters, long enough to be accepted, so only the answer no can be what
            // prevents the change.
            pega<QPlainTextEdit>(j, "Memo1")->setPlainText(QStringLiteral("uma razao qualquer"));
            dialogs->answer(ui::mrNo);
            j.B_OK->click();
            EXPECT_FALSE(j.isVisible());
        });
        parte<QToolButton>(d, "btnVencedor", 1)->click();
        EXPECT_EQ(vencedores(id), "1003:102 1005:101");

        // The screen reloaded after the refused change, so the item is located again before its
        // button is used.
        vaiParaItem(d, 1003);
        dialogs->clear();
        dialogs->onModal([&](QDialog &dlg) {
            auto &j = static_cast<TF_CotacaoCompraDetalheJustificativa &>(dlg);
            // Fourteen characters once trimmed are refused, fifteen accepted.
            pega<QPlainTextEdit>(j, "Memo1")->setPlainText(QStringLiteral("   1234567890 234  "));
            dialogs->answer(ui::mrYes);
            j.B_OK->click();
            EXPECT_EQ(ultima(), "A justificativa deve ter no minimo 15 caracteres");
            // 21 characters once trimmed. The spaces at both ends are there on purpose: they count
            // for nothing in the length, but the audit row checked below keeps them.
            pega<QPlainTextEdit>(j, "Memo1")->setPlainText(QStringLiteral("  preço melhor no frete  "));
            dialogs->answer(ui::mrYes);
            j.B_OK->click();
        });
        parte<QToolButton>(d, "btnVencedor", 1)->click();
        EXPECT_EQ(vencedores(id), "1003:101 1005:101");
        EXPECT_EQ(valor(d, 1003, "VENCEDOR"), "1");
    });
    // The query expects a single audit row, from the confirmed change: M, the winner before, the
    // winner after and the text as typed. The attempt answered with no left none.
    EXPECT_EQ(texto(QStringLiteral("SELECT tipo || '|' || vencedores_anteriores || '|' || vencedores_atuais || '|' || "
                                   "justificativa FROM orben_mat.cotacao_compra_justificativa "
                                   "WHERE id_cotacao_compra = CAST(:id AS bigint)"),
                    {id}),
              "M|102|101|  preço melhor no frete  ");
}

// Splitting an item between two winners needs a reason for the change of winners, and buying more
// than was requested needs another. Here 10 + 0.01 = 10.01 exceeds the 10 requested by the
// smallest step of two decimals.
TEST_F(VencedorTest, SeveralWinnersWithQuantitiesAboveTheRequestNeedBothJustifications)
{
    parametros(1, 0);
    const qlonglong id = cotacaoPronta();
    banco.scalar(QStringLiteral("CALL pkg_cotacao_compra.apurar_vencedor(CAST(:id AS bigint), "
                                "CAST(orben.sysdate() AS date), 'N')"),
                 {id});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        EXPECT_TRUE(parte<QToolButton>(d, "btnAlteraVencedor", 1)->isVisible());
        vaiParaItem(d, 1003);
        // 102 keeps its 10 and 101 is added with 0,01 more than the 10 requested in all.
        dialogs->clear();
        dialogs->onModal([&](QDialog &dlg) {
            auto &v = static_cast<TF_CotacaoCompraDetalheVencedores &>(dlg);
            db::Query &q = *pega<db::Query>(v, "Q_Vencedores");
            ASSERT_EQ(q.recordCount(), 2);
            // 101 did not win the item but is listed as well, so it can be added as a second
            // winner.
            ASSERT_TRUE(q.locate(QStringLiteral("CODIGO_FORNECEDOR"), {101}));
            q.edit();
            // fromParts(1, 2) is 1 with two decimal places, that is 0.01.
            q.field(QStringLiteral("QUANTIDADE")).setValue(QVariant::fromValue(db::Decimal::fromParts(1, 2)));
            q.field(QStringLiteral("VENCEDOR")).setValue(1);
            // Lets pending events run, so that the edited row is stored. The query being back in
            // Browse shows that it was.
            QApplication::processEvents();
            EXPECT_EQ(q.state(), db::State::Browse);
            // The quantity is written at once, the winner flag not yet.
            EXPECT_EQ(vencedores(id), "1003:102 1005:101");
            // Registered before B_OK of the winners dialog is clicked, because that click opens
            // the justification dialog inside it.
            dialogs->onModal([&](QDialog &jd) {
                auto &j = static_cast<TF_CotacaoCompraDetalheVencedoresJustificativa &>(jd);
                // Both groups are shown because both reasons apply: the winners change and the
                // total quantity exceeds the request.
                EXPECT_FALSE(pega<QGroupBox>(j, "GroupBox1")->isHidden());
                EXPECT_FALSE(pega<QGroupBox>(j, "GroupBox2")->isHidden());
                EXPECT_TRUE(j.B_Cancela->isHidden());
                pega<QPlainTextEdit>(j, "Memo1")->setPlainText(QStringLiteral("dividir a compra"));
                // Only the first text is filled in, so the dialog must stay open and ask for the
                // second.
                j.B_OK->click();
                EXPECT_TRUE(ultimaMensagem().startsWith("É necessário informar a justificativa por informar quantidade"));
                pega<QPlainTextEdit>(j, "Memo2")->setPlainText(QStringLiteral("estoque de segurança"));
                j.B_OK->click();
            });
            v.B_OK->click();
        });
        parte<QToolButton>(d, "btnAlteraVencedor", 1)->click();
        EXPECT_EQ(vencedores(id), "1003:101 1003:102 1005:101");
    });
    // The reason for the quantity is stored on the lines of both winners, 102's included, although
    // its own quantity of 10 did not change.
    EXPECT_EQ(texto(QStringLiteral("SELECT string_agg(cf.codigo_fornecedor || '=' || cm.quantidade || '/' || "
                                   "COALESCE(cm.justificativa_quantidade, '-'), ' ' ORDER BY cf.codigo_fornecedor) "
                                   "FROM orben_mat.cotacao_compra_fornecedor cf JOIN orben_mat.cotacao_compra_material cm "
                                   "USING (id_cotacao_compra_fornecedor) WHERE cf.id_cotacao_compra = CAST(:id AS bigint) "
                                   "AND cm.codigo_material = 1003"),
                    {id}),
              "101=0.01/estoque de segurança 102=10/estoque de segurança");
    // The audit row has type A here, against M for the single change, and lists the winners after
    // it together: "101, 102".
    EXPECT_EQ(texto(QStringLiteral("SELECT tipo || '|' || vencedores_anteriores || '|' || vencedores_atuais "
                                   "FROM orben_mat.cotacao_compra_justificativa WHERE id_cotacao_compra = CAST(:id AS bigint)"),
                    {id}),
              "A|102|101, 102");
}
