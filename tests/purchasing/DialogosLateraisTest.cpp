// The quotation's side dialogs as a buyer opens them from the supplier panels and the
// item grid: remarks and history (closed offers read-only, long remarks, the web
// portal's changes, the printout), the supplier's pending credits with one credit's
// read-only detail, and the item's purchase background with its quantity justification.
#include "ListaFixture.h"

#include "ConsultaMateriais.h"
#include "Document.h"
#include "PainelFornecedor.h"
#include "TF_CotacaoCompraDetalheCredito.h"
#include "TF_CotacaoCompraDetalheJustificativa.h"
#include "TF_CotacaoCompraObservacao.h"
#include "TF_CotacaoCompraUltimasCompras.h"
#include "TF_IdentificacaoCreditoPagarDetalhe.h"
#include "TF_Preview.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Names a widget of one supplier panel. Positions start at 1 and follow the order in which the
// suppliers joined the quotation, so position 2 in these tests is supplier 102.
QString nome(const char *n, int posicao) { return compras::colunaPosicao(QLatin1String(n), posicao); }

} // namespace

// Each test first writes its data with cotacao, participacao and log, and only then calls
// abreDetalhe, whose callback checks the open screen. All quotations made here share the
// description LATERAIS, which is how abreDetalhe finds the process, so a test makes just one.
class DialogosLateraisTest : public ListaTest {
protected:
    // A pending process of company 1 with materials 1003 (10 PC) and 1005 (4 L) and the
    // given suppliers in order; returns the quotation's id.
    qlonglong cotacao(const QList<int> &fornecedores)
    {
        const qlonglong id = banco.scalar(QStringLiteral(
            "SELECT compras_teste.novo_processo(1, ARRAY[1003, 1005], ARRAY[10, 4]::numeric[])")).toLongLong();
        // The description sits on the process, not on the quotation, so the update joins the two
        // by year and number. RETURNING 1 makes the UPDATE yield a row for scalar to read.
        banco.scalar(QStringLiteral("UPDATE orben_mat.processo_compra p SET descricao = 'LATERAIS' "
                                    "FROM orben_mat.cotacao_compra c WHERE c.id_cotacao_compra = CAST(:id AS bigint) "
                                    "AND p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo "
                                    "RETURNING 1"),
                     {id});
        // The order of the list decides the panel positions: with {101, 102}, supplier 101 gets
        // panel 1 and 102 gets panel 2.
        for (int f : fornecedores)
            banco.scalar(QStringLiteral("SELECT compras_teste.participa(CAST(:id AS bigint), CAST(:f AS integer))"), {id, f});
        return id;
    }
    // The id of the supplier's row in cotacao_compra_fornecedor for this quotation, used by the
    // tests to change that row or to reach its offer lines.
    qlonglong participacao(qlonglong id, int fornecedor)
    {
        return banco.scalar(QStringLiteral("SELECT compras_teste.participacao(CAST(:id AS bigint), CAST(:f AS integer))"),
                            {id, fornecedor})
            .toLongLong();
    }
    // A logged change of the offer line of material 1003; returns the log row's id.
    qlonglong log(qlonglong idParticipacao, const QString &usuario, const QString &observacao)
    {
        // INSERT ... SELECT takes the offer line's id from the participation and material 1003, so
        // the supplier must already take part in the quotation; with no such line nothing is
        // logged. The change itself is fixed, a unit price from 2.5 to 2.4; only user and remark
        // vary.
        return banco
            .scalar(QStringLiteral(
                        "INSERT INTO orben_mat.cotacao_compra_material_log (id_cotacao_compra_material, usuario, "
                        "nome_campo, valor_anterior, valor_atual, observacao) SELECT cm.id_cotacao_compra_material, "
                        "CAST(:u AS text), 'VALOR_UNITARIO', '2.5', '2.4', CAST(:o AS text) FROM "
                        "orben_mat.cotacao_compra_material cm WHERE cm.id_cotacao_compra_fornecedor = CAST(:p AS bigint) "
                        "AND cm.codigo_material = 1003 RETURNING id_cotacao_compra_material_log"),
                    {usuario, observacao, idParticipacao})
            .toLongLong();
    }

    TF_CotacaoCompraDetalhe &detalhe() { return *tela->F_CotacaoCompraDetalhe; }

    // Runs f while the detail screen is open. The handler is registered before the click because
    // B_Altera opens the screen modally. A failed ASSERT inside f leaves only f, so B_Sair is
    // still clicked and the screen closes.
    void abreDetalhe(const std::function<void(TF_CotacaoCompraDetalhe &)> &f)
    {
        if (!tela)
            abre();
        vaiPara(QStringLiteral("LATERAIS"));
        bool aberto = false;
        dialogs->onModal([&](QDialog &) {
            aberto = true;
            f(detalhe());
            detalhe().B_Sair->click();
        });
        tela->B_Altera->click();
        // Without this flag, a click that opened no screen would skip every check in f and the
        // test would still pass.
        ASSERT_TRUE(aberto);
    }
};

TEST_F(DialogosLateraisTest, RemarksScreenFollowsTheOfferStateAndKeepsEditedHistoryRemarks)
{
    const qlonglong id = cotacao({101, 102});
    const qlonglong p1 = participacao(id, 101);
    // Longer than the 250 characters the history shows, so the cut can be seen: 300 are stored and
    // 250 are expected on the screen.
    const QString longa = QString(300, QLatin1Char('x'));
    const qlonglong l1 = log(p1, QStringLiteral("ORBEN_WEB"), longa);
    // Only supplier 102 is closed, and before the screen opens; 101 stays open, so one quotation
    // covers both states.
    banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1, observacao = 'FECHADA' "
                                "WHERE id_cotacao_compra_fornecedor = CAST(:p AS bigint) RETURNING 1"),
                 {participacao(id, 102)});
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        auto *botao2 = d.findChild<QToolButton *>(nome("btnObservacao", 2));
        ASSERT_NE(botao2, nullptr);
        ASSERT_TRUE(botao2->isEnabled());
        // Set by the first handler and read by the second, to compare the dialog shown for each
        // supplier.
        TF_CotacaoCompraObservacao *obs = nullptr;
        // A closed offer: read only.
        dialogs->onModal([&](QDialog &dlg) {
            obs = static_cast<TF_CotacaoCompraObservacao *>(&dlg);
            EXPECT_TRUE(obs->windowTitle().startsWith(QStringLiteral("Observações e Histórico - ")));
            EXPECT_FALSE(obs->B_Grava->isEnabled());
            EXPECT_TRUE(obs->DBMemo1->isReadOnly());
            EXPECT_TRUE(obs->DBMemo2->isReadOnly());
            EXPECT_EQ(obs->DBMemo1->toPlainText(), QStringLiteral("FECHADA"));
            // The logged change belongs to supplier 101, so the history of 102 must be empty: the
            // list is limited to the panel's own participation.
            EXPECT_EQ(obs->Q_Historico->recordCount(), 0);
            obs->B_Sair->click();
        });
        botao2->click();
        // The next handler uses obs directly, so the test stops here if the first dialog never
        // appeared.
        ASSERT_NE(obs, nullptr);
        // The same screen, for an open offer: editable again; the portal's change shows
        // "Fornecedor" and the first 250 characters of its remark.
        dialogs->onModal([&](QDialog &dlg) {
            // Both panels open the same dialog object, so the read-only state left by the closed
            // offer has to be undone for the open one; the next two checks prove that.
            EXPECT_EQ(&dlg, obs);
            EXPECT_TRUE(obs->B_Grava->isEnabled());
            EXPECT_FALSE(obs->DBMemo1->isReadOnly());
            db::Query &h = *obs->Q_Historico;
            ASSERT_EQ(h.recordCount(), 1);
            EXPECT_EQ(h.field(QStringLiteral("USUARIO")).asString(), QStringLiteral("Fornecedor"));
            EXPECT_EQ(h.field(QStringLiteral("OBSERVACAO")).asString().size(), 250);
            // No row is added through the grid.
            h.append();
            EXPECT_EQ(h.recordCount(), 1);
            // With the append refused, the edit works on the one logged row, whose remark is the
            // only field changed.
            h.edit();
            h.field(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("PRECO NEGOCIADO POR TELEFONE"));
            h.post();
            // The buyer's remark is saved with the participation.
            obs->DBMemo1->setFocus();
            obs->DBMemo1->setPlainText(QStringLiteral("CONFIRMAR FRETE"));
            obs->B_Grava->click();
            // Saving closes the screen by itself, which is why this handler has no click on
            // B_Sair.
            EXPECT_FALSE(obs->isVisible());
        });
        d.findChild<QToolButton *>(nome("btnObservacao", 1))->click();
    });
    // Read back from the tables after the screens are closed, so the check covers what was stored
    // and not just what the dialog held.
    EXPECT_EQ(texto(QStringLiteral("SELECT observacao FROM orben_mat.cotacao_compra_material_log "
                                   "WHERE id_cotacao_compra_material_log = CAST(:l AS bigint)"),
                    {l1}),
              QStringLiteral("PRECO NEGOCIADO POR TELEFONE"));
    EXPECT_EQ(texto(QStringLiteral("SELECT observacao FROM orben_mat.cotacao_compra_fornecedor "
                                   "WHERE id_cotacao_compra_fornecedor = CAST(:p AS bigint)"),
                    {p1}),
              QStringLiteral("CONFIRMAR FRETE"));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
}

TEST_F(DialogosLateraisTest, RemarksPrintoutShowsTheWholeRemarksAndBothHeadingsEvenWithoutHistory)
{
    const qlonglong id = cotacao({101, 102});
    // 7 + 280 + 4 = 291 characters. The closing word lies beyond character 250, so a printout
    // using the shortened text of the history grid would lose it.
    const QString longa = QStringLiteral("INICIO ") + QString(280, QLatin1Char('y')) + QStringLiteral(" FIM");
    log(participacao(id, 101), QStringLiteral("ORBEN_WEB"), longa);
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        // Panel 1 has one logged change and panel 2 has none, so the same steps print with and
        // without history.
        for (int n : {1, 2}) {
            // Declared outside both handlers: the shared pointer keeps the document readable after
            // the preview has closed.
            std::shared_ptr<const report::Document> doc;
            dialogs->onModal([&](QDialog &dlg) {
                auto &obs = static_cast<TF_CotacaoCompraObservacao &>(dlg);
                // Registered from inside the remarks dialog, because the preview opens on top of
                // it when B_Print is clicked. The preview closes first, then B_Sair closes the
                // remarks.
                dialogs->onModal([&](QDialog &p) {
                    doc = static_cast<TF_Preview &>(p).ppViewer1->sharedDocument();
                    p.close();
                });
                obs.B_Print->click();
                obs.B_Sair->click();
            });
            d.findChild<QToolButton *>(nome("btnObservacao", n))->click();
            ASSERT_TRUE(doc) << n;
            QStringList textos;
            for (int pg = 0; pg < doc->pageCount(); ++pg)
                textos += doc->pageTexts(pg);
            // The joined text serves searches for part of a text, such as the title followed by
            // more words. The contains calls on the list itself need an entry that matches
            // exactly.
            const QString tudo = textos.join(QLatin1Char('|'));
            EXPECT_TRUE(tudo.contains(QStringLiteral("Observações e Histórico do Processo "))) << tudo.toStdString();
            EXPECT_TRUE(textos.contains(QStringLiteral("Observações Proposta"))) << n;
            EXPECT_TRUE(textos.contains(QStringLiteral("Observações Fornecedor"))) << n;
            // Checks both directions: the history heading must be there for panel 1 and must be
            // absent for panel 2, while the two remark headings above are required for both.
            EXPECT_EQ(textos.contains(QStringLiteral("Histórico Alterações Materiais")), n == 1) << n;
            if (n == 1) {
                EXPECT_TRUE(textos.contains(QStringLiteral("Fornecedor")));
                EXPECT_TRUE(tudo.contains(QStringLiteral(" FIM"))) << "the whole remark";
            }
        }
    });
}

TEST_F(DialogosLateraisTest, PendingCreditsAreShownOnThePanelAndOneOpensReadOnly)
{
    cotacao({101, 102});
    // Two credits for the same supplier, 321.09 left pending and 50 marked as identified below.
    // Only the first should be listed, which tells the pending filter from a plain list by
    // supplier.
    const int pendente = banco.scalar(QStringLiteral("SELECT creditos_teste.credito(101, 321.09)")).toInt();
    const int identificado = banco.scalar(QStringLiteral("SELECT creditos_teste.credito(101, 50)")).toInt();
    banco.scalar(QStringLiteral("UPDATE orben_fin.credito_pagar SET data_identificacao = orben.sysdate(), "
                                "usuario_identificacao = 'X' WHERE id_credito_pagar = CAST(:c AS integer) RETURNING 1"),
                 {identificado});
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        auto *rotulo1 = d.findChild<QLabel *>(nome("lblCreditoFornecedor", 1));
        auto *rotulo2 = d.findChild<QLabel *>(nome("lblCreditoFornecedor", 2));
        ASSERT_TRUE(rotulo1 && rotulo2);
        EXPECT_TRUE(rotulo1->isVisible());
        EXPECT_EQ(rotulo1->text(), QStringLiteral("Existem Créditos..."));
        // Supplier 102 has no credit: its label exists in the panel but stays hidden.
        EXPECT_FALSE(rotulo2->isVisible());
        bool detalheVisto = false;
        dialogs->onModal([&](QDialog &dlg) {
            auto &c = static_cast<TF_CotacaoCompraDetalheCredito &>(dlg);
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Detalhes Créditos"));
            db::Query &creditos = *pega<db::Query>(c, "Q_Credito");
            ASSERT_EQ(creditos.recordCount(), 1);
            // The list holds a single row, so the current row is the one b_detalhes opens; the
            // detail must then show the same id.
            EXPECT_EQ(creditos.field(QStringLiteral("ID_CREDITO_PAGAR")).asInteger(), pendente);
            dialogs->onModal([&](QDialog &det) {
                detalheVisto = true;
                auto &cd = static_cast<TF_IdentificacaoCreditoPagarDetalhe &>(det);
                EXPECT_EQ(cd.Credito().field(QStringLiteral("ID_CREDITO_PAGAR")).asInteger(), pendente);
                EXPECT_TRUE(cd.edPesquisa->isReadOnly());
                EXPECT_FALSE(cd.b_titulos->isEnabled());
                cd.B_Sair->click();
            });
            pega<QToolButton>(c, "b_detalhes")->click();
            c.B_Sair->click();
        });
        // A QLabel has no click method, so a real mouse click is sent. The credit dialogs open and
        // close within this call, and the flag can be checked right after it.
        QTest::mouseClick(rotulo1, Qt::LeftButton);
        EXPECT_TRUE(detalheVisto);
    });
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
}

TEST_F(DialogosLateraisTest, ItemBackgroundListsTheLastTenReceiptsAndEditsAnAdjustedQuantitysJustification)
{
    const qlonglong id = cotacao({101, 102});
    // Twelve receipts of 1003 on consecutive days; supplier 102 offers 8 of the 10 asked.
    banco.scalar(QStringLiteral(
        "WITH n AS (INSERT INTO orben_mat.nota_entrada (numero_nota, codigo_empresa, codigo_fornecedor, data_emissao, "
        "data_entrada, valor_total) SELECT 5000 + g, 1, 102, timestamp '2025-06-01' + g * interval '1 day', "
        "timestamp '2025-06-01' + g * interval '1 day', 10 * g FROM generate_series(1, 12) g "
        "RETURNING sequencial_nota_entrada, numero_nota) "
        "INSERT INTO orben_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado, "
        "codigo_unidade_medida, quantidade, valor_unitario, valor_total) "
        "SELECT sequencial_nota_entrada, 1003, 1, 'PC', 4, (numero_nota - 5000) * 2.5, (numero_nota - 5000) * 10 FROM n "
        "RETURNING 1"));
    // An offered quantity of 8 against 10 makes this an adjusted offer. Supplier 101 is left as
    // created, so the adjusted list should hold 102 alone.
    banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_material SET quantidade = 8, quantidade_compra = 10 "
                                "WHERE id_cotacao_compra_fornecedor = CAST(:p AS bigint) AND codigo_material = 1003 "
                                "RETURNING 1"),
                 {participacao(id, 102)});
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        // The details button works on the current item, so the item is selected before the click.
        ASSERT_TRUE(d.itens().locate(QStringLiteral("CODIGO_MATERIAL"), {1003}));
        auto *botao = d.findChild<QToolButton *>(QStringLiteral("cxGridDBTableView5DETALHES"));
        ASSERT_NE(botao, nullptr);
        bool visto = false;
        dialogs->onModal([&](QDialog &dlg) {
            visto = true;
            auto &u = static_cast<TF_CotacaoCompraUltimasCompras &>(dlg);
            EXPECT_EQ(u.windowTitle(), QStringLiteral("Detalhes"));
            EXPECT_EQ(u.PageControl1->currentIndex(), 0);
            EXPECT_EQ(u.lblCodigoMaterial->text(), QStringLiteral("1003"));
            EXPECT_TRUE(u.lbnTextQtde->text().endsWith(QStringLiteral(" PC"))) << u.lbnTextQtde->text().toStdString();
            db::Query &c = *u.Q_UltimasCompras;
            // Twelve receipts exist, numbered 5001 to 5012; the two oldest, 5001 and 5002, must
            // drop out.
            ASSERT_EQ(c.recordCount(), 10);
            EXPECT_EQ(c.field(QStringLiteral("NOTA_ENTRADA")).asInteger(), 5012); // newest first
            // For the newest receipt g is 12, so its unit price is 12 * 2.5 = 30. Rounding to two
            // places gives the text a fixed form to compare.
            EXPECT_EQ(c.field(QStringLiteral("VALOR_ULTIMA_COMPRA")).asDecimal().rounded(2).toString(),
                      QStringLiteral("30.00"));
            // The test creates no stock itself, so it asks for at least one row and not for an
            // exact count.
            EXPECT_GE(u.Q_Estoque->recordCount(), 1);
            db::Query &a = *u.Q_QtdeAjustada;
            ASSERT_EQ(a.recordCount(), 1);
            EXPECT_EQ(a.field(QStringLiteral("CODIGO_FORNECEDOR")).asInteger(), 102);
            dialogs->onModal([&](QDialog &j) {
                auto &just = static_cast<TF_CotacaoCompraDetalheJustificativa &>(j);
                pega<QPlainTextEdit>(just, "Memo1")->setPlainText(QStringLiteral("FORNECEDOR SO TEM OITO PECAS EM ESTOQUE"));
                just.B_OK->click();
            });
            u.btnAlterar->click();
            // Giving a justification does not take the offer off the list; the same single row now
            // carries the typed text.
            ASSERT_EQ(a.recordCount(), 1);
            EXPECT_EQ(a.field(QStringLiteral("JUSTIFICATIVA_QUANTIDADE")).asString(),
                      QStringLiteral("FORNECEDOR SO TEM OITO PECAS EM ESTOQUE"));
            u.B_Sair->click();
        });
        botao->click();
        EXPECT_TRUE(visto);
        // An item without adjusted offers: the button does nothing.
        ASSERT_TRUE(d.itens().locate(QStringLiteral("CODIGO_MATERIAL"), {1005}));
        dialogs->onModal([&](QDialog &dlg) {
            auto &u = static_cast<TF_CotacaoCompraUltimasCompras &>(dlg);
            EXPECT_EQ(u.Q_QtdeAjustada->recordCount(), 0);
            // Dialogs opened earlier are already counted, so the test compares the number before
            // and after the click; an equal count means btnAlterar opened nothing.
            const int antes = dialogs->shown().size();
            u.btnAlterar->click();
            EXPECT_EQ(dialogs->shown().size(), antes);
            u.B_Sair->click();
        });
        botao->click();
    });
    // Also covers the click without adjusted offers: the button stays silent and gives no warning
    // either.
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
}
