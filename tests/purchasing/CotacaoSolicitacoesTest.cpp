// Requests joining and leaving a process from the quotation screen as a buyer works it:
// the request dialog's lists by company and family, several requests added at once with
// an offer line for every supplier, a request another buyer took in the meantime, a
// database failure halfway, removing an item's only request, and the history preview of
// a request read back from its PDF.
#include "ListaFixture.h"

#include "DBGrid.h"
#include "LanguageDispatcher.h"
#include "Guard.h"
#include "PainelFornecedor.h"
#include "RegrasBRCSolicitacao.h"
#include "TF_CotacaoCompraDetalheSolicitacao.h"
#include "TF_Detalhe_Solicitacao_Compra2_Novo.h"
#include "TF_FiltroGlobal.h"
#include "TF_PesquisaGlobal2.h"
#include "TF_Historico_Consumo_Compras.h"
#include "TF_Loading.h"
#include "TF_Preview.h"
#include "../print/PrintFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// The requests the dialog lists, as "year/number", top to bottom.
QStringList listadas(TF_CotacaoCompraDetalheSolicitacao &d)
{
    // Rows are read by index, in the order the query holds them. Tests compare that order, and
    // seleciona() uses the position in this list as the grid row.
    QStringList r;
    db::Query &q = *pega<db::Query>(d, "Q_Solicitacao_Pendente");
    for (int i = 0; i < q.recordCount(); ++i)
        r << q.valueAt(i, q.fieldIndex(QStringLiteral("SOLICITACAO"))).toString();
    return r;
}

// Makes one family and group current, which decides the requests listadas() then returns. A failed
// ASSERT here leaves only this helper, so the calling test goes on with whatever group was
// current.
void vaiParaGrupo(TF_CotacaoCompraDetalheSolicitacao &d, int familia, int grupo)
{
    ASSERT_TRUE(pega<db::Query>(d, "Q_Familia_Grupo")->locate(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {familia, grupo}));
}

// Replaces the grid's selection with the given requests. It relies on the grid showing the rows in
// the query's order: with 2026/1 and 2026/50 listed, the key 2026/50 becomes row 1. The list is
// read anew on each call, so rows stay right after a sort or a change of group.
void seleciona(TF_CotacaoCompraDetalheSolicitacao &d, const QStringList &chaves)
{
    pega<ui::DBGrid>(d, "DBGrid1")->clearSelection();
    const QStringList todas = listadas(d);
    for (const QString &c : chaves) {
        // indexOf gives -1 for a request that is not listed. The ASSERT then ends the helper
        // before an invalid row is used, leaving the keys before it selected.
        const int r = int(todas.indexOf(c));
        ASSERT_GE(r, 0) << c.toStdString();
        // Select without a Clear flag adds to what the loop has already selected, which is how
        // several requests end up marked. Rows extends the single index in column 0 to the whole
        // line.
        pega<ui::DBGrid>(d, "DBGrid1")->selectionModel()->select(pega<ui::DBGrid>(d, "DBGrid1")->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

} // namespace

// Sets up one quotation with two items and two suppliers for each test, and collects the errors
// that reach the interface's handler. Work on the screen happens inside callbacks, because the
// quotation and the request dialog are both modal. linhas() reads what is stored, while
// materiais() and valorDe() read what the screen shows, so a test can check both sides.
class SolicitacoesTest : public ListaTest {
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        // Errors are kept as text instead of ending the test, so a test can demand none or look
        // for a given one. The lambda holds this fixture's pointer, so it must not outlive the
        // fixture.
        ui::setErrorHandler([this](std::exception_ptr e) { erros << ui::exceptionText(e); });
        // A pending process of company 1 with 1003 and 1005, suppliers 101 and 102; one
        // more pending request of family 1, group 1 beside the fixture's 2026/1.
        id = banco.scalar(QStringLiteral(
            "SELECT compras_teste.novo_processo(1, ARRAY[1003, 1005], ARRAY[10, 4]::numeric[])")).toLongLong();
        // The description is the key by which abreDetalhe() finds the process in the list. The
        // quotation's id leads to its process through year and number, and RETURNING 1 gives
        // scalar() a row to read.
        banco.scalar(QStringLiteral("UPDATE orben_mat.processo_compra p SET descricao = 'COTACAO SOLICITACOES' "
                                    "FROM orben_mat.cotacao_compra c WHERE c.id_cotacao_compra = CAST(:id AS bigint) "
                                    "AND p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo RETURNING 1"),
                     {id});
        // Each participant gets one offer line per item, so linhas() starts as "1003@1 1003@2
        // 1005@1 1005@2".
        for (int f : {101, 102})
            banco.scalar(QStringLiteral("SELECT compras_teste.participa(CAST(:id AS bigint), CAST(:f AS integer))"), {id, f});
        // Inserted approved and without a process number, which is what the tests check to tell
        // that a request is still pending. Its material, 1004, is not in the process, so adding it
        // creates a new item.
        banco.scalar(QStringLiteral(
            "INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,"
            " codigo_material, quantidade, codigo_unidade_medida, codigo_funcionario, aprovado, prioridade)"
            " VALUES (2026, 50, 1, '2026-02-10 10:00', 1004, 7, 'KG', 1, 'S', 1) RETURNING 1"));
    }
    // Removes the handler that captured this fixture. A later error would otherwise call into an
    // object that is gone.
    void TearDown() override { ui::setErrorHandler({}); }

    // Opens the process in the quotation screen and runs `f` there.
    void abreDetalhe(const std::function<void(TF_CotacaoCompraDetalhe &)> &f,
                     const QString &processo = QStringLiteral("COTACAO SOLICITACOES"))
    {
        abre();
        vaiPara(processo);
        // Shows that the modal really opened. Without it a button that does nothing would skip
        // every check in `f` and the test would still pass.
        bool aberto = false;
        // The handler has to be registered before the click, because the click does not return
        // until the modal closes.
        dialogs->onModal([&](QDialog &) {
            aberto = true;
            f(*tela->F_CotacaoCompraDetalhe);
            // Closing the screen lets the click on B_Altera return. A failed ASSERT inside `f`
            // leaves only `f`, so this still runs. Whatever a test checks after abreDetalhe() is
            // therefore checked with the quotation closed.
            tela->F_CotacaoCompraDetalhe->B_Sair->click();
        });
        tela->B_Altera->click();
        ASSERT_TRUE(aberto);
    }
    // Clicks "Incluir Solicitação" and runs `f` in the request dialog.
    void abreDialogo(TF_CotacaoCompraDetalhe &d, const std::function<void(TF_CotacaoCompraDetalheSolicitacao &)> &f)
    {
        bool aberto = false;
        // Registered while the quotation's own modal handler is still running, so the two dialogs
        // nest: the request dialog must close before the quotation's callback can go on.
        dialogs->onModal([&](QDialog &dialogo) {
            aberto = true;
            // Nothing darkens the quotation while the dialog waits for the buyer.
            for (const ui::TF_Loading *o : d.findChildren<ui::TF_Loading *>())
                ADD_FAILURE() << "busy overlay over the quotation, visible: " << o->isVisible();
            // The cast to a reference throws if another kind of dialog opened, instead of letting
            // `f` work on the wrong object.
            auto &s = dynamic_cast<TF_CotacaoCompraDetalheSolicitacao &>(dialogo);
            f(s);
            // Adding requests leaves the dialog open, so it is closed here in every case, after a
            // successful addition too.
            s.B_Cancela->click();
        });
        pega<QToolButton>(d, "b_AdicionaSolicitacao")->click();
        ASSERT_TRUE(aberto);
    }
    // The quotation's offer lines as "material@position", sorted.
    QString linhas()
    {
        // string_agg over no rows gives null, and COALESCE turns that into an empty text. The
        // explicit ORDER BY makes the result comparable as one string: two items with two
        // suppliers give four entries.
        return texto(QStringLiteral(
            "SELECT COALESCE(string_agg(cm.codigo_material || '@' || cf.ordem, ' ' ORDER BY cm.codigo_material, cf.ordem), '')"
            "  FROM orben_mat.cotacao_compra_fornecedor cf JOIN orben_mat.cotacao_compra_material cm"
            "    ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor"
            " WHERE cf.id_cotacao_compra = CAST(:id AS bigint)"),
                     {id});
    }
    // The screen's items, sorted as text so that the grid's order does not matter. The codes used
    // here all have four digits, so this is also their numeric order.
    QStringList materiais(TF_CotacaoCompraDetalhe &d)
    {
        QStringList r;
        db::Query &q = d.itens();
        for (int i = 0; i < q.recordCount(); ++i)
            r << q.valueAt(i, q.fieldIndex(QStringLiteral("CODIGO_MATERIAL"))).toString();
        r.sort();
        return r;
    }

    // Looks a row up by material without relying on the current record. Without a match it gives
    // "?", which no expected quantity equals, so a missing item fails the comparison.
    QString valorDe(TF_CotacaoCompraDetalhe &d, int material, const char *coluna)
    {
        db::Query &q = d.itens();
        for (int r = 0; r < q.recordCount(); ++r)
            if (q.valueAt(r, q.fieldIndex(QStringLiteral("CODIGO_MATERIAL"))).toInt() == material)
                return db::textOf(q.valueAt(r, q.fieldIndex(QLatin1String(coluna))));
        return QStringLiteral("?");
    }

    // The quotation's id, not the process number. SetUp() fills it and the SQL checks bind it as
    // :id.
    qlonglong id = 0;
    // Texts of the errors that reached the handler, in order. Refusals shown to the buyer are read
    // from dialogs->messageTexts() instead.
    QStringList erros;
};

// Follows the buyer through the normal path: choosing company and group, being refused with an
// empty selection, adding two requests in one click and removing one again. 2026/1 brings 1001 and
// 2026/50 brings 1004, so the process grows from two items to four.
TEST_F(SolicitacoesTest, TwoRequestsAddedAtOnceGetALineForEverySupplier)
{
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        EXPECT_TRUE(pega<QToolButton>(d, "b_AdicionaSolicitacao")->isEnabled());
        abreDialogo(d, [&](TF_CotacaoCompraDetalheSolicitacao &s) {
            EXPECT_EQ(s.windowTitle(), "Adiciona Solicitação na Cotação de Compra");
            EXPECT_EQ(s.B_OK->text(), "&Adicionar");
            EXPECT_EQ(s.B_Cancela->text(), "&Sair");
            EXPECT_TRUE(pega<QToolButton>(s, "BtnDetalhe")->isEnabled());
            // The list's company, and its families and groups with pending requests.
            EXPECT_EQ(s.empresaSelecionada(), 1);
            EXPECT_EQ(pega<QComboBox>(s, "DBLookupComboBox1")->currentText().left(5), "( 01)");
            // Family 1 has pending requests in groups 1 and 2, hence two rows.
            EXPECT_EQ(pega<db::Query>(s, "Q_Familia_Grupo")->recordCount(), 2);
            vaiParaGrupo(s, 1, 1);
            EXPECT_EQ(listadas(s), QStringList({"2026/1", "2026/50"}));
            // Every company: the other company's request of the same group joins the list.
            pega<QComboBox>(s, "DBLookupComboBox1")->setCurrentIndex(pega<QComboBox>(s, "DBLookupComboBox1")->findData(0));
            // Setting the index in code does not close the combo box's list as a buyer would, so
            // the handler that applies the new company is called directly.
            s.DBLookupComboBox1CloseUp();
            // The group is located again after each change of company, so that the list compared
            // belongs to group 1 whatever row the change left current.
            vaiParaGrupo(s, 1, 1);
            EXPECT_EQ(listadas(s), QStringList({"2026/1", "2026/4", "2026/50"}));
            // Back to company 1, which takes 2026/4 off the list before anything is added.
            pega<QComboBox>(s, "DBLookupComboBox1")->setCurrentIndex(pega<QComboBox>(s, "DBLookupComboBox1")->findData(1));
            s.DBLookupComboBox1CloseUp();
            vaiParaGrupo(s, 1, 1);

            // Nothing selected: refused, nothing written.
            pega<ui::DBGrid>(s, "DBGrid1")->clearSelection();
            s.B_OK->click();
            // value(0) gives an empty text when there was no message, so a missing refusal shows
            // as a failed comparison rather than an invalid access.
            EXPECT_EQ(dialogs->messageTexts().value(0), "Selecione pelo menos uma Solicitação");

            seleciona(s, {"2026/1", "2026/50"});
            s.B_OK->click();
            EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
            // The dialog stays open; the added requests are no longer pending.
            EXPECT_EQ(pega<db::Query>(s, "Q_Familia_Grupo")->recordCount(), 1);
            // Group 1 has no pending request left and disappears, so group 2 is the only row and
            // its request is listed without locating it.
            EXPECT_EQ(listadas(s), QStringList({"2026/2"}));
        });
        EXPECT_EQ(materiais(d), QStringList({"1001", "1003", "1004", "1005"}));
        // Four items times two suppliers make eight lines. A new item needs its line for both
        // positions, not just for the first.
        EXPECT_EQ(linhas(), "1001@1 1001@2 1003@1 1003@2 1004@1 1004@2 1005@1 1005@2");

        // Removing the only request of an item takes its lines away.
        d.itens().locate(QStringLiteral("CODIGO_MATERIAL"), {1004});
        // The answer is queued before the click, because the question is asked and answered while
        // the click runs. The same click is made twice, so only the answer explains the different
        // outcome.
        dialogs->answer(ui::mrNo);
        pega<QToolButton>(d, "b_ExcluiSolicitacao")->click();
        EXPECT_EQ(materiais(d).size(), 4) << "No keeps the request";
        dialogs->answer(ui::mrYes);
        pega<QToolButton>(d, "b_ExcluiSolicitacao")->click();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
        EXPECT_EQ(materiais(d), QStringList({"1001", "1003", "1005"}));
    });
    // Read from the database once the screen is closed: three items times two suppliers leave six
    // lines.
    EXPECT_EQ(linhas(), "1001@1 1001@2 1003@1 1003@2 1005@1 1005@2");
    // Taking a request out of the quotation does not delete it. It loses its process number and is
    // pending again.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE numero_solicitacao = 50 "
                                   "AND numero_processo IS NULL")),
              1);
}

// The refusal must name the supplier by its company name, PAPELARIA BOA VISTA LTDA, and not by its
// trade name. It must also stop the addition before the request is tied to the process.
TEST_F(SolicitacoesTest, UnderBrcATracedRequestOfATypeASupplierLacksNamesItsCompanyName)
{
    // Company 1 enforces BRC; 1002 (request 2026/2) is of a type that the homologation
    // of 101 (trade name BOA VISTA) does not cover.
    banco.exec(QStringLiteral("INSERT INTO orben_mat.parametro_materiais (codigo_empresa, utiliza_normativa_brc) VALUES (1, 1)"));
    banco.exec(QStringLiteral("INSERT INTO orben_mat.brc_tipo_material (id_tipo_material_brc, descricao) VALUES (2, 'INGREDIENTE')"));
    banco.exec(QStringLiteral("UPDATE orben_mat.material SET id_tipo_material_brc = 2 WHERE codigo_material = 1002"));
    // The process starts without items, because one that holds untraced items refuses a traced
    // request with a different message, as the cases of RegrasBRCTest show. The casts are needed
    // since PostgreSQL cannot tell the type of an empty array.
    const qlonglong brc = banco.scalar(QStringLiteral(
        "SELECT compras_teste.novo_processo(1, ARRAY[]::integer[], ARRAY[]::numeric[])")).toLongLong();
    // A description of its own, so that abreDetalhe() can pick this process instead of the one
    // from SetUp().
    banco.scalar(QStringLiteral("UPDATE orben_mat.processo_compra p SET descricao = 'COTACAO BRC' FROM orben_mat.cotacao_compra c "
                                "WHERE c.id_cotacao_compra = CAST(:id AS bigint) AND p.ano_processo = c.ano_processo "
                                "AND p.numero_processo = c.numero_processo RETURNING 1"),
                 {brc});
    // With 101 as the only participant, the refusal can name no other supplier.
    banco.scalar(QStringLiteral("SELECT compras_teste.participa(CAST(:id AS bigint), 101)"), {brc});
    abreDetalhe(
        [&](TF_CotacaoCompraDetalhe &d) {
            abreDialogo(d, [&](TF_CotacaoCompraDetalheSolicitacao &s) {
                vaiParaGrupo(s, 1, 2);
                seleciona(s, {"2026/2"});
                // Drops earlier messages, since the whole list is compared with a single expected
                // text below.
                dialogs->clear();
                s.B_OK->click();
                EXPECT_EQ(dialogs->messageTexts(),
                          QStringList{"ATENÇÃO! O Tipo de Material 2 - INGREDIENTE não está homologado para o fornecedor "
                                      "101 - PAPELARIA BOA VISTA LTDA. Por favor verifique."});
            });
            EXPECT_TRUE(materiais(d).isEmpty());
        },
        QStringLiteral("COTACAO BRC"));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE numero_solicitacao = 2 "
                                   "AND numero_processo IS NULL")),
              1);
}

// The rows are listed and selected before the other process takes one, so the dialog acts on a
// list that is out of date. One request already taken refuses the whole selection: 2026/1 is free
// but must not be added on its own.
TEST_F(SolicitacoesTest, ARequestAnotherBuyerTookIsRefusedAndNothingIsAdded)
{
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        abreDialogo(d, [&](TF_CotacaoCompraDetalheSolicitacao &s) {
            vaiParaGrupo(s, 1, 1);
            seleciona(s, {"2026/1", "2026/50"});
            // Meanwhile another buyer's process takes 2026/50.
            banco.scalar(QStringLiteral(
                "SELECT count(*) FROM pkg_cotacao_compra_material.inclui_solicitacoes("
                "  compras_teste.novo_processo(1, ARRAY[]::integer[], ARRAY[]::numeric[]), ARRAY[2026], ARRAY[50])"));
            s.B_OK->click();
            // The conflict is an expected outcome: it comes as a message to the buyer and not
            // through the error handler.
            EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
            // Guards the last() calls below, which need a list that is not empty.
            ASSERT_FALSE(dialogs->messageTexts().isEmpty());
            EXPECT_TRUE(dialogs->messageTexts().last().contains("2026/50")) << dialogs->messageTexts().last().toStdString();
            EXPECT_TRUE(dialogs->messageTexts().last().startsWith("Nenhuma solicitação foi adicionada"));
            // The list shows what is still pending: 2026/1 only.
            EXPECT_EQ(listadas(s), QStringList({"2026/1"}));
        });
        EXPECT_EQ(materiais(d), QStringList({"1003", "1005"}));
    });
    EXPECT_EQ(linhas(), "1003@1 1003@2 1005@1 1005@2");
    // 2026/1 was selected together with the lost request and must still have no process.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE numero_solicitacao = 1 "
                                   "AND numero_processo IS NULL")),
              1);
}

// The trigger refuses only material 1004, so the lines of 1001 from 2026/1 may already be written
// when the error comes. All of it must be undone: lines, supplier totals and the requests' process
// numbers.
TEST_F(SolicitacoesTest, AFailureHalfwayLeavesProcessLinesAndSuppliersAsBefore)
{
    // RETURN NEW lets the other materials through. A BEFORE trigger that returned null would
    // silently skip their rows instead.
    banco.exec(QStringLiteral(
        "CREATE FUNCTION public.recusa_1004() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.codigo_material = 1004 THEN RAISE EXCEPTION 'falha no meio'; END IF; RETURN NEW; END $$"));
    banco.exec(QStringLiteral("CREATE TRIGGER tg_recusa_1004 BEFORE INSERT ON orben_mat.cotacao_compra_material "
                              "FOR EACH ROW EXECUTE FUNCTION public.recusa_1004()"));
    // One text with supplier, position and total, compared before and after. COALESCE matters
    // because a null total would make the whole entry null, and string_agg would leave that
    // supplier out.
    const QString totais = QStringLiteral("SELECT string_agg(codigo_fornecedor || ':' || ordem || ':' || COALESCE(valor_total, 0), ' ' "
                                          "ORDER BY ordem) FROM orben_mat.cotacao_compra_fornecedor "
                                          "WHERE id_cotacao_compra = CAST(:id AS bigint)");
    const QString antes = texto(totais, {id});
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        abreDialogo(d, [&](TF_CotacaoCompraDetalheSolicitacao &s) {
            vaiParaGrupo(s, 1, 1);
            seleciona(s, {"2026/1", "2026/50"});
            s.B_OK->click();
            // A database failure, unlike a refusal, arrives through the error handler, and exactly
            // once. The ASSERT also protects the access to erros[0].
            ASSERT_EQ(erros.size(), 1);
            EXPECT_TRUE(erros[0].contains("falha no meio")) << erros[0].toStdString();
            EXPECT_EQ(listadas(s), QStringList({"2026/1", "2026/50"}));
        });
        EXPECT_EQ(materiais(d), QStringList({"1003", "1005"}));
        // An open transaction would show that the failure was not rolled back, and PostgreSQL
        // would reject further commands in it until it ended.
        EXPECT_FALSE(d.itens().database().inTransaction());
    });
    EXPECT_EQ(linhas(), "1003@1 1003@2 1005@1 1005@2");
    EXPECT_EQ(texto(totais, {id}), antes);
    // Both requests are counted, so 2 means that neither kept a process number.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE numero_solicitacao IN (1, 50) "
                                   "AND numero_processo IS NULL")),
              2);
}

// The report is checked through the text of its PDF, so this covers the whole path from the
// dialog's current request to the rendered document.
TEST_F(SolicitacoesTest, LastPurchasesPreviewsTheRequestsHistory)
{
    // A receipt of 1001 delivered by an order of 101, and its outflows of two months.
    banco.exec(QStringLiteral(
        "INSERT INTO orben_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_saida) "
        "VALUES (1001, 1, '2025-12-01', 30), (1001, 1, '2025-11-01', 12)"));
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        abreDialogo(d, [&](TF_CotacaoCompraDetalheSolicitacao &s) {
            vaiParaGrupo(s, 1, 1);
            // The history belongs to the current record, so the request is located here and not
            // marked with seleciona().
            ASSERT_TRUE(pega<db::Query>(s, "Q_Solicitacao_Pendente")->locate(QStringLiteral("SOLICITACAO"), {QStringLiteral("2026/1")}));
            // Declared outside the preview's handler, because the text is checked after the
            // preview has closed.
            QString pdf;
            QTemporaryDir pasta;
            dialogs->onModal([&](QDialog &previa) {
                auto &p = dynamic_cast<TF_Preview &>(previa);
                ASSERT_NE(p.documento(), nullptr);
                // The text is taken while the preview and its document still exist; the handler
                // closes the preview right afterwards.
                pdf = pt::pdfTextOf(*p.documento(), pasta);
                previa.close();
            });
            pega<QToolButton>(s, "b_UltimaCompra")->click();
            EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
            // The outflows are expected newest month first and with a decimal comma. EXPECT keeps
            // the loop going, so one run reports each missing text, and fromUtf8 keeps the accents
            // right.
            for (const char *t : {"Solicitação de Compras", "Solicitação:", "2026/1", "PAPEL A4 75G 500 FOLHAS",
                                  "CARLOS EDUARDO MENDES", "DEC/2025: 30,00 - NOV/2025: 12,00", "Média de Consumo:",
                                  "7,00", "3 Últimas Compras", "CNPJ / CPF", "4 Últimas Solicitações",
                                  "PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:2026/1"})
                EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
        });
    });
}

TEST_F(SolicitacoesTest, FilterNarrowsBothListsAndClearingItRestoresThem)
{
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        abreDialogo(d, [&](TF_CotacaoCompraDetalheSolicitacao &s) {
            // Types a condition into the filter dialog and confirms it. The modal handler is
            // queued before the click that opens the dialog, and each use also checks that no
            // error came up.
            const auto filtra = [&](const QString &criterio) {
                dialogs->onModal([&](QDialog &f) {
                    auto &filtro = static_cast<TF_FiltroGlobal &>(f);
                    filtro.MemoWhere->setPlainText(criterio);
                    filtro.B_OK->click();
                });
                pega<QToolButton>(s, "B_Filtro")->click();
                EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
            };
            // A title click sorts the requests by that column.
            vaiParaGrupo(s, 1, 1);
            // The column is looked up by field name, so the test does not depend on the grid's
            // layout. A value left at -1 stops the test before the signal is sent.
            int coluna = -1;
            for (int c = 0; c < pega<ui::DBGrid>(s, "DBGrid1")->columnCountTotal(); ++c)
                if (pega<ui::DBGrid>(s, "DBGrid1")->fieldNameOf(c) == "NOME_MATERIAL")
                    coluna = c;
            ASSERT_GE(coluna, 0);
            // Emitting the signal stands for the mouse click on the title.
            emit pega<ui::DBGrid>(s, "DBGrid1")->titleClicked(coluna);
            EXPECT_EQ(listadas(s), QStringList({"2026/50", "2026/1"})) << "FILME before PAPEL";
            // Only the requests of material 1002: its family and group alone remain.
            filtra(QStringLiteral("codigo_material = 1002"));
            EXPECT_EQ(pega<db::Query>(s, "Q_Familia_Grupo")->recordCount(), 1);
            EXPECT_EQ(pega<db::Query>(s, "Q_Familia_Grupo")->field("CODIGO_GRUPO").asInteger(), 2);
            EXPECT_EQ(listadas(s), QStringList({"2026/2"}));
            // Only the letters' case differs: nothing is rebuilt.
            const QString antes = pega<db::Query>(s, "Q_Solicitacao_Pendente")->sqlText();
            filtra(QStringLiteral("CODIGO_MATERIAL = 1002"));
            // The earlier spelling stays, which shows that the new text was taken as equal and not
            // stored.
            EXPECT_EQ(s.criterioFiltro(), "codigo_material = 1002");
            EXPECT_EQ(pega<db::Query>(s, "Q_Solicitacao_Pendente")->sqlText(), antes);
            // A cleared condition brings every family and group back.
            filtra(QString());
            EXPECT_EQ(pega<db::Query>(s, "Q_Familia_Grupo")->recordCount(), 2);
            // Comparing with the untouched copy of the statement shows that the condition was
            // removed altogether, not just replaced by one that lets everything through.
            EXPECT_EQ(pega<db::Query>(s, "Q_Familia_Grupo")->sqlText(), pega<db::Query>(s, "Q_Familia_Grupo_bkp")->sqlText());

            // The request's own screen, read only.
            vaiParaGrupo(s, 1, 2);
            bool detalhe = false;
            // The parameter `tela` hides the fixture's member of that name; inside this handler it
            // is the request's own screen.
            dialogs->onModal([&](QDialog &tela) {
                detalhe = true;
                auto &t = dynamic_cast<TF_Detalhe_Solicitacao_Compra2_Novo &>(tela);
                EXPECT_FALSE(t.B_Grava->isEnabled());
                tela.close();
            });
            pega<QToolButton>(s, "BtnDetalhe")->click();
            EXPECT_TRUE(detalhe);
            EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
        });
    });
}

// Covers two effects of a change in the items: a supplier with a contract joins by itself, and
// removing one of an item's two requests lowers its quantities without removing the item.
TEST_F(SolicitacoesTest, ContractSuppliersJoinAndOneOfTwoRequestsIsTakenOut)
{
    // The end date is counted from the database's own date, so the contract is in force whenever
    // the test runs. It covers 1004 alone, the material of 2026/50, so adding that request is what
    // brings 103 in.
    banco.exec(QStringLiteral(
        "INSERT INTO orben_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa,"
        " data_validade, tipo_frete, prazo_entrega) VALUES (801, 103, 1, orben.sysdate() + interval '30 days', 'C', 5)"));
    banco.exec(QStringLiteral("INSERT INTO orben_mat.contrato_fornecedor_item (id_contrato_fornecedor, codigo_material,"
                              " valor_unitario) VALUES (801, 1004, 3)"));
    // A second request of 1003 in the process: 10 + 6 requested.
    banco.scalar(QStringLiteral("SELECT compras_teste.nova_solicitacao(CAST(:id AS bigint), 1003, 6)"), {id});
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        abreDialogo(d, [&](TF_CotacaoCompraDetalheSolicitacao &s) {
            vaiParaGrupo(s, 1, 1);
            seleciona(s, {"2026/50"});
            s.B_OK->click();
            EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
            EXPECT_EQ(dialogs->messageTexts().value(0),
                      "Existe fornecedor com contrato para esse material. Será incluso automaticamente.");
        });
        // The contract supplier takes position 3, with a line of every item.
        ASSERT_NE(d.painel(3), nullptr);
        EXPECT_EQ(d.painel(3)->participacao().field("CODIGO_FORNECEDOR").asInteger(), 103);
        // Three items times three suppliers make nine lines: 103 also gets lines for 1003 and
        // 1005, which its contract does not cover.
        EXPECT_EQ(linhas(), "1003@1 1003@2 1003@3 1004@1 1004@2 1004@3 1005@1 1005@2 1005@3");

        // Two requests of 1003: the buyer picks the one of 6 in the search.
        d.itens().locate(QStringLiteral("CODIGO_MATERIAL"), {1003});
        // Both the answer and the handler for the search are queued before the click. With more
        // than one request behind the item, the search opens so that the buyer can say which one
        // goes.
        dialogs->answer(ui::mrYes);
        dialogs->onModal([&](QDialog &p) {
            auto &pesquisa = static_cast<TF_PesquisaGlobal2 &>(p);
            ASSERT_EQ(pesquisa.Query->recordCount(), 2);
            // The two requests share the material, so the quantity tells them apart: 10 from
            // SetUp() and 6 from this test.
            ASSERT_TRUE(pesquisa.Query->locate(QStringLiteral("Quantidade"), {6}));
            pesquisa.B_OK->click();
        });
        pega<QToolButton>(d, "b_ExcluiSolicitacao")->click();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
        // 10 + 6 = 16 were requested, and 16 - 6 = 10 remain.
        EXPECT_EQ(valorDe(d, 1003, "QUANTIDADE_SOLICITACAO"), "10");
        EXPECT_EQ(valorDe(d, 1003, "QUANTIDADE_COMPRA_1"), "10") << "open offers offer what is left";
    });
    // The item's other request must still belong to this process, so it is counted by the
    // process's year and number.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_mat.solicitacao_compra s, compras_teste.processo(CAST(:id AS bigint)) p "
                                   "WHERE s.ano_processo = p.ano AND s.numero_processo = p.numero AND s.codigo_material = 1003"),
                    {id}),
              1);
}

// Works on the history screen alone, without a quotation. The messages are not cleared between
// steps, so each refusal is found at the next index: 0, 1 and 2.
TEST_F(SolicitacoesTest, HistorySearchChecksItsDatesAndComparesCombinedNumbers)
{
    // The three requests share material, date and company and differ only in year and number.
    // Whether one is found is therefore decided by the number range alone.
    banco.exec(QStringLiteral(
        "INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,"
        " codigo_material, quantidade, codigo_unidade_medida, aprovado) VALUES"
        " (2025, 7, 1, '2026-01-07', 1002, 1, 'UN', 'S'), (2023, 50000, 1, '2026-01-07', 1002, 1, 'UN', 'S'),"
        " (2022, 6, 1, '2026-01-07', 1002, 1, 'UN', 'S')"));
    TF_Historico_Consumo_Compras h;
    EXPECT_EQ(h.Label4->text(), "< Todas >");
    h.SpeedButton2Click();
    EXPECT_EQ(dialogs->messageTexts().value(0), "Data Inicial ou Data Final não pode ser nula !");
    h.DateEdit1->setDate(QDate(2026, 1, 31));
    h.DateEdit2->setDate(QDate(2026, 1, 1));
    h.SpeedButton2Click();
    EXPECT_EQ(dialogs->messageTexts().value(1), "Data Inicial não pode ser maior que Data Final !");
    // The refused searches must stop before the query is opened. The report below is then refused
    // because there is nothing to print.
    EXPECT_FALSE(h.Q_Solicitacao->isActive());
    h.Imprime_Relatorio(false);
    EXPECT_EQ(dialogs->messageTexts().value(2), "É necessário selecionar as solicitações !");

    // 2024/1 .. 2024/999999 are 20241 .. 2024999999: 2025/7 (20257), 2023/50000
    // (202350000) and the fixture's 2026/2 (20262) fall inside, 2022/6 (20226) does not.
    h.DateEdit1->setDate(QDate(2026, 1, 1));
    h.DateEdit2->setDate(QDate(2026, 1, 31));
    h.Edit1->setText("1002");
    // setText() does not move the focus, so the exit handler that looks up the material's name is
    // called directly.
    h.Edit1Exit();
    EXPECT_EQ(h.Label4->text(), "CANETA ESFEROGRAFICA AZUL");
    h.Edit_Ano_Sol_Inicial->setValue(2024);
    h.Edit_Numero_Sol_Inicial->setValue(1);
    h.Edit_Ano_Sol_Final->setValue(2024);
    h.Edit_Numero_Sol_Final->setValue(999999);
    h.SpeedButton2Click();
    QStringList achadas;
    for (int r = 0; r < h.Q_Solicitacao->recordCount(); ++r)
        achadas << h.Q_Solicitacao->valueAt(r, h.Q_Solicitacao->fieldIndex("ANO_SOLICITACAO")).toString() + "/"
                       + h.Q_Solicitacao->valueAt(r, h.Q_Solicitacao->fieldIndex("NUMERO_SOLICITACAO")).toString();
    // Sorted as text, so the comparison does not depend on the order the query returns.
    achadas.sort();
    EXPECT_EQ(achadas, QStringList({"2023/50000", "2025/7", "2026/2"}));
    h.Edit1->clear();
    h.Edit1Exit();
    EXPECT_EQ(h.Label4->text(), "< Todos >");
}

// The quotation stays open while the language changes. The request dialog and the history screen
// are created after each change, so they must come up in the language active at that moment.
TEST_F(SolicitacoesTest, DialogAndHistorySpeakSpanishAndEnglish)
{
    struct Idioma {
        int codigo;
        const char *titulo, *adicionar, *recusa, *historico;
    };
    const Idioma idiomas[] = {
        {i18n::Spanish, "Agrega Solicitud en la Cotización de Compra", "&Agregar",
         "Seleccione por lo menos una Solicitud", "Consulta e Impresión de Solicitudes de Compra"},
        {i18n::English, "Add Request to the Purchase Quotation", "&Add", "Select at least one Request",
         "Purchase Request Query and Printing"},
    };
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        for (const Idioma &i : idiomas) {
            i18n::setActiveLanguage(i.codigo);
            // The message list is compared as a whole, so the text from the previous language has
            // to go first.
            dialogs->clear();
            abreDialogo(d, [&](TF_CotacaoCompraDetalheSolicitacao &s) {
                EXPECT_EQ(s.windowTitle(), i.titulo);
                EXPECT_EQ(s.B_OK->text(), i.adicionar);
                pega<ui::DBGrid>(s, "DBGrid1")->clearSelection();
                s.B_OK->click();
                EXPECT_EQ(dialogs->messageTexts(), QStringList{i.recusa});
            });
            TF_Historico_Consumo_Compras h;
            EXPECT_EQ(h.windowTitle(), i.historico);
        }
        // The language is set through a free function and not on this fixture, so it is put back
        // for the tests that compare Portuguese texts.
        i18n::setActiveLanguage(i18n::Portuguese);
    });
}

// Tests the rule by itself, without screen or database. The first argument of recusaBRC()
// describes the process: -1 for no items, 0 for untraced items and a positive count for traced
// ones. The result is the refusal's text, or an empty text when the requests are accepted.
TEST(RegrasBRCTest, TracedAndUntracedNeverMixAndSuppliersMustBeHomologated)
{
    using compras::FornecedorBRC;
    using compras::SolicitacaoBRC;
    // A type of 0 with no description marks an untraced request.
    const SolicitacaoBRC rastreada{901, "EMBALAGEM"}, outra{902, "INGREDIENTE"}, comum{0, {}};
    const FornecedorBRC cobre901{7, 9201, "UM", std::set<int>{901}};
    // Two suppliers without a set of covered types, yet with different results: a first value of 0
    // refuses a traced request, while 8, a lookup that found no row, does not.
    const FornecedorBRC semVigente{0, 9204, "QUATRO", std::nullopt};
    const FornecedorBRC naoAchada{8, 9205, "CINCO", std::nullopt};
    // A first value of -1 stands for no supplier at all and must not cause a refusal.
    const FornecedorBRC semFornecedor{-1, 0, {}, std::nullopt};
    struct Caso {
        const char *nome;
        int rastreados;
        std::vector<SolicitacaoBRC> pedidos;
        std::vector<FornecedorBRC> fornecedores;
        QString inicio; // empty: accepted
    };
    // One case per outcome. For "type not covered" the request has type 902 and the supplier's set
    // holds only 901, so the message names both the type and the supplier. The first case shows
    // that a process without items accepts a mixture.
    const Caso casos[] = {
        {"no items: traced and untraced together", -1, {rastreada, comum}, {cobre901}, {}},
        {"traced process refuses untraced", 2, {rastreada, comum}, {cobre901}, "ATENÇÃO! Já existe(m) item(s) rastreado(s)"},
        {"untraced process refuses traced", 0, {comum, rastreada}, {cobre901}, "ATENÇÃO! Já existe(m) item(s) não rastreado(s)"},
        {"a supplier without homologation in force", 1, {rastreada}, {cobre901, semVigente},
         "ATENÇÃO! Não é permitido inserir um item rastreado"},
        {"type not covered", 1, {outra}, {cobre901},
         "ATENÇÃO! O Tipo de Material 902 - INGREDIENTE não está homologado para o fornecedor 9201 - UM."},
        {"covered type, lookup without row, no supplier", 1, {rastreada}, {cobre901, naoAchada, semFornecedor}, {}},
    };
    for (const Caso &c : casos) {
        const QString r = compras::recusaBRC(c.rastreados, c.pedidos, c.fornecedores);
        // The accepted cases need their own branch: any text starts with an empty one, so
        // startsWith() alone would also pass when the rule refuses.
        if (c.inicio.isEmpty())
            EXPECT_TRUE(r.isEmpty()) << c.nome << ": " << r.toStdString();
        else
            EXPECT_TRUE(r.startsWith(c.inicio)) << c.nome << ": " << r.toStdString();
    }
}
