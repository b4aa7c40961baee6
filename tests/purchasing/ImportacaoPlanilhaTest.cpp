// "Importar Planilha" on a supplier position: the invitation's own sheet, filled by
// openpyxl, goes into the offer with exactly the decimals typed, through the preview and
// in one write logged as the supplier's; refused sheets and lines show their reason and
// write nothing unless the buyer skips the refused lines.
#include "AssinaturaPlanilha.h"
#include "ListaFixture.h"
#include "PainelFornecedor.h"
#include "RelatorioProposta.h"
#include "TF_ImportacaoPlanilha.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Fills the sheet with openpyxl: `valores` maps a material code to (column letter, value)
// pairs, a value given as Python source ("12.3456", "'4,5'").
void preenche(const QString &arquivo, const std::map<int, std::vector<std::pair<QString, QString>>> &valores)
{
    // The data rows start at the row number held in ORBEN_REF's A2, and column L holds the
    // material code of a row, so `linha` maps a code to its row wherever the sheet puts it. Rows
    // with nothing in L are left out.
    QString script = QStringLiteral(
        "import sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1]); ws = wb.worksheets[0]\n"
        "p = int(wb['ORBEN_REF']['A2'].value)\n"
        "linha = {ws['L%d' % r].value: r for r in range(p, ws.max_row + 1) if ws['L%d' % r].value}\n");
    // Each cell becomes one assignment: {1003, {{"E", "12.3456"}}} gives ws['E%d' % linha[1003]] =
    // 12.3456. The value goes in as source, so 12.3456 makes a number cell and a quoted '9,5' a
    // text cell; arg() fills only the numbered markers and leaves %d to Python.
    for (const auto &[material, celulas] : valores)
        for (const auto &[coluna, valor] : celulas)
            script += QStringLiteral("ws['%1%d' % linha[%2]] = %3\n").arg(coluna).arg(material).arg(valor);
    // Saved over the file it read, so a second call on the same sheet adds to the cells filled
    // before.
    script += QStringLiteral("wb.save(sys.argv[1])\n");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, arquivo});
    ASSERT_TRUE(p.waitForFinished(60000));
    // A code missing from the sheet raises KeyError, which ends Python with a non-zero code; the
    // traceback becomes the failure message.
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

} // namespace

// Each test starts with a new quotation for materials 1003 and 1005 and suppliers 101 and 102. The
// usual course is convite() to export a sheet, preenche() to fill it and importa() to take it
// through the screen, then linha() and registrosLog() are compared with what they gave before.
class ImportacaoPlanilhaTest : public ListaTest {
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        // Set before a sheet is exported, so that export and import work under the same secret.
        // The call is not tied to this fixture object, hence the reset in TearDown().
        compras::planilha::defineSegredoPlanilha("segredo-das-planilhas");
        id = banco.scalar("SELECT compras_teste.novo_processo(1, ARRAY[1003, 1005], ARRAY[10, 4]::numeric[])").toLongLong();
        // importa() finds the quotation in the list by this description. It sits on the process,
        // which is reached through the quotation's year and number.
        banco.execNamed("UPDATE orben_mat.processo_compra p SET descricao = 'PLANILHA' FROM orben_mat.cotacao_compra c "
                        "WHERE c.id_cotacao_compra = CAST(:id AS bigint) AND p.ano_processo = c.ano_processo "
                        "AND p.numero_processo = c.numero_processo", {id});
        for (int f : {101, 102})
            banco.scalar("SELECT compras_teste.participa(CAST(:id AS bigint), CAST(:f AS integer))", {id, f});
    }
    void TearDown() override { compras::planilha::defineSegredoPlanilha({}); }

    qlonglong participacao(int fornecedor)
    {
        return banco.scalar("SELECT compras_teste.participacao(CAST(:id AS bigint), CAST(:f AS integer))", {id, fornecedor})
            .toLongLong();
    }

    // The invitation's sheet of a supplier, as the e-mail invitation attaches it.
    QString convite(int fornecedor, const QString &nome)
    {
        QObject dono;
        RelatorioProposta r(&dono);
        r.abre(participacao(fornecedor));
        const QString arquivo = pasta.filePath(nome);
        r.exporta(arquivo);
        return arquivo;
    }

    // The offer line's values, as text.
    QString linha(int fornecedor, int material)
    {
        // concat_ws leaves NULLs out instead of keeping an empty place, so a value's position
        // holds only while the columns before it are filled: section 1 is the unit price as long
        // as the quantity is not NULL.
        return texto("SELECT concat_ws('|', quantidade_compra, valor_unitario, tipo_imposto, percentual_icms, valor_imposto, "
                     "valor_icms_st, marca, prazo_entrega, valor_total) FROM orben_mat.cotacao_compra_material "
                     "WHERE id_cotacao_compra_fornecedor = CAST(:p AS bigint) AND codigo_material = CAST(:m AS integer)",
                     {participacao(fornecedor), material});
    }

    // Counts the whole table, not just this quotation's rows, so the tests compare it with a count
    // taken before the import.
    int registrosLog() { return conta("SELECT count(*) FROM orben_mat.cotacao_compra_material_log"); }

    // Opens the quotation, chooses `arquivo` on position `n`'s button and lets `previa`
    // act on the preview (it is not shown when the sheet as a whole is refused).
    void importa(int n, const QString &arquivo, const std::function<void(TF_ImportacaoPlanilha &)> &previa)
    {
        abre();
        vaiPara("PLANILHA");
        // Stays false if the quotation never opens; without the check at the end, the expectations
        // inside the handler would be skipped unnoticed.
        bool aberto = false;
        // Handlers are registered before the click that needs them, since the dialogs are modal
        // and are worked from inside that click. This one acts in the quotation, the inner one in
        // the preview.
        dialogs->onModal([&](QDialog &) {
            aberto = true;
            TF_CotacaoCompraDetalhe &d = *tela->F_CotacaoCompraDetalhe;
            dialogs->answerFile(arquivo);
            // The cast to a reference throws std::bad_cast if the dialog that opens is not the
            // preview.
            dialogs->onModal([&](QDialog &dlg) { previa(dynamic_cast<TF_ImportacaoPlanilha &>(dlg)); });
            ASSERT_NE(parte<QToolButton>(d, "btnImportarPlanilha", n), nullptr);
            EXPECT_EQ(parte<QToolButton>(d, "btnImportarPlanilha", n)->objectName(), QStringLiteral("btnImportarPlanilha_%1").arg(n));
            EXPECT_EQ(parte<QToolButton>(d, "btnImportarPlanilha", n)->text(), QStringLiteral("Importar Planilha"));
            parte<QToolButton>(d, "btnImportarPlanilha", n)->click();
            // Read after the import and before B_Sair closes the quotation, so it tells whether
            // the items are still loaded once the sheet is in.
            mostrado = d.itens().isActive();
            d.B_Sair->click();
        });
        tela->B_Altera->click();
        ASSERT_TRUE(aberto);
    }

    qlonglong id = 0;
    bool mostrado = false;
    QTemporaryDir pasta;
};

TEST_F(ImportacaoPlanilhaTest, FilledSheetGoesIntoTheOfferWithTheDecimalsTyped)
{
    const QString arquivo = convite(101, "COTACAO.XLSX");
    // Material 1003 mixes number cells (12.3456, 5 and 7) with text cells (9,5 and 18); 1005 gets
    // only a price, as text with a decimal comma and a final zero.
    preenche(arquivo, {{1003, {{"E", "12.3456"}, {"F", "'9,5'"}, {"G", "'18'"}, {"H", "5"}, {"J", "'ACME'"}, {"K", "7"}}},
                       {1005, {{"E", "'0,10'"}}}});
    const int logAntes = registrosLog();
    QStringList situacoes;
    importa(1, arquivo, [&](TF_ImportacaoPlanilha &p) {
        for (int r = 0; r < p.tblLinhas->rowCount(); ++r)
            situacoes << p.tblLinhas->item(r, 1)->text() + u':' + p.tblLinhas->item(r, p.tblLinhas->columnCount() - 1)->text();
        // The changed cells show the value they leave and the one they take.
        EXPECT_TRUE(p.tblLinhas->item(1, 3)->text().contains(QStringLiteral("→ 12,3456"))) << p.tblLinhas->item(1, 3)->text().toStdString();
        EXPECT_FALSE(p.chkPularRecusadas->isVisible());
        ASSERT_TRUE(p.btnImportar->isEnabled());
        p.btnImportar->click();
    });
    // The preview lists 1005 before 1003, which is why the price checked above is in row 1.
    EXPECT_EQ(situacoes, QStringList({"1005:Será alterada", "1003:Será alterada"}));
    EXPECT_EQ(dialogs->messageTexts().last(), "2 linha(s) da planilha gravadas na proposta.");
    // The total ties the other values together: 9.5 × 12.3456 is 117.2832, and 23% more (18 + 5)
    // makes 144.258336, stored as 144.26.
    EXPECT_EQ(linha(101, 1003), "9.5|12.3456|P|18|5|0|ACME|7|144.26");
    // Compared as text, so 0.1 would fail: the final zero has to survive.
    EXPECT_EQ(linha(101, 1005).section(u'|', 1, 1), "0.10") << linha(101, 1005).toStdString();
    EXPECT_TRUE(mostrado);
    // Logged as the supplier's change, and the offer's total follows its lines.
    EXPECT_EQ(registrosLog() - logAntes,
              conta("SELECT count(*) FROM orben_mat.cotacao_compra_material_log WHERE observacao = 'Planilha do fornecedor'"));
    // The equality above would also hold with no rows at all, so this bound demands real entries;
    // 1003 alone had six cells filled.
    EXPECT_GE(conta("SELECT count(*) FROM orben_mat.cotacao_compra_material_log WHERE observacao = 'Planilha do fornecedor'"), 6);
    EXPECT_EQ(texto("SELECT valor_total FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = CAST(:p AS bigint)",
                    {participacao(101)}),
              texto("SELECT sum(valor_total) FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = CAST(:p AS bigint)",
                    {participacao(101)}));
}

TEST_F(ImportacaoPlanilhaTest, RefusedLinesShowTheirReasonAndWriteNothingUnlessSkipped)
{
    const QString arquivo = convite(101, "COTACAO.XLSX");
    preenche(arquivo, {{1003, {{"E", "'doze'"}}}, {1005, {{"E", "-1"}}}});
    const QString antes1003 = linha(101, 1003), antes1005 = linha(101, 1005);
    const int logAntes = registrosLog();
    QStringList situacoes;
    importa(1, arquivo, [&](TF_ImportacaoPlanilha &p) {
        for (int r = 0; r < p.tblLinhas->rowCount(); ++r)
            situacoes << p.tblLinhas->item(r, p.tblLinhas->columnCount() - 1)->text();
        EXPECT_FALSE(p.btnImportar->isEnabled());
        p.chkPularRecusadas->setChecked(true);
        EXPECT_FALSE(p.btnImportar->isEnabled()); // nothing left to take
        p.btnCancelar->click();
    });
    // Again 1005 comes first: its -1 is the negative number, and the text is 1003's 'doze'.
    EXPECT_EQ(situacoes, QStringList({"Número negativo (Valor Unitário).", "Texto em uma célula de número (Valor Unitário)."}));
    EXPECT_EQ(linha(101, 1003), antes1003);
    EXPECT_EQ(linha(101, 1005), antes1005);
    EXPECT_EQ(registrosLog(), logAntes);

    // One good line beside a refused one: only with the refused skipped.
    preenche(arquivo, {{1003, {{"E", "3"}}}});
    // The sheet still carries the -1 for 1005 from the first fill, so this pass has one line to
    // take and one refused.
    importa(1, arquivo, [&](TF_ImportacaoPlanilha &p) {
        EXPECT_FALSE(p.btnImportar->isEnabled());
        p.chkPularRecusadas->setChecked(true);
        ASSERT_TRUE(p.btnImportar->isEnabled());
        p.btnImportar->click();
    });
    EXPECT_EQ(linha(101, 1003).section(u'|', 1, 1), "3") << linha(101, 1003).toStdString();
    EXPECT_EQ(linha(101, 1005), antes1005);
}

TEST_F(ImportacaoPlanilhaTest, SheetsOfAnotherSupplierOrQuotationAreRefusedWhole)
{
    const QString outroFornecedor = convite(102, "OUTRO.XLSX");
    preenche(outroFornecedor, {{1003, {{"E", "1"}}}});
    // A second quotation for the same supplier, so only the quotation differs. convite() cannot
    // export its sheet because participacao() looks in the fixture's `id`; the export steps are
    // repeated here instead.
    const qlonglong outra = banco.scalar("SELECT compras_teste.novo_processo(1, ARRAY[1003], ARRAY[1]::numeric[])").toLongLong();
    banco.scalar("SELECT compras_teste.participa(CAST(:id AS bigint), 101)", {outra});
    QObject dono;
    RelatorioProposta r(&dono);
    r.abre(banco.scalar("SELECT compras_teste.participacao(CAST(:id AS bigint), 101)", {outra}).toLongLong());
    const QString outraCotacao = pasta.filePath("OUTRA.XLSX");
    r.exporta(outraCotacao);
    preenche(outraCotacao, {{1003, {{"E", "1"}}}});
    const QString antes = linha(101, 1003);
    const int logAntes = registrosLog();
    for (const auto &[arquivo, mensagem] :
         {std::pair{outroFornecedor, QStringLiteral("A planilha é de outro fornecedor desta cotação.")},
          std::pair{outraCotacao, QStringLiteral("A planilha é de outra cotação.")}}) {
        // Drops the messages of the pass before, so the check below can only be met by this
        // sheet's own refusal.
        dialogs->clear();
        // A sheet refused as a whole must stop before the preview, so reaching this handler is
        // itself the failure.
        importa(1, arquivo, [&](TF_ImportacaoPlanilha &) { ADD_FAILURE() << "preview shown"; });
        EXPECT_TRUE(dialogs->messageTexts().contains(mensagem)) << dialogs->messageTexts().join(" | ").toStdString();
    }
    EXPECT_EQ(linha(101, 1003), antes);
    EXPECT_EQ(registrosLog(), logAntes);
}
