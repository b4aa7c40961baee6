// The credit list as a person works it: empty until asked, the state boxes that never
// leave both unchecked, the supplier filter, the report with its state line and sums,
// and the read-only view of one credit that the quotation opens.
#include "CreditosFixture.h"

#include "Document.h"
#include "TF_Preview.h"

#include <QCheckBox>

namespace {

// Works the credit list through its check boxes, supplier field and buttons, and compares the
// credits listed with two that are prepared in advance, one pending and one fully settled. A
// filter is right when it shows the expected ids, which listados() collects in row order from the
// query behind the grid. The report and the read-only view open as modal dialogs, so their
// handlers are registered before the call that opens them and must close them for the test to go
// on.
QStringList listados(db::Query &q)
{
    QStringList r;
    const int c = q.fieldIndex(QStringLiteral("ID_CREDITO_PAGAR"));
    for (int i = 0; i < q.recordCount(); ++i)
        r << q.valueAt(i, c).toString();
    return r;
}

} // namespace

class ListaCreditosTest : public CreditosTest {
protected:
    // Credit `pendente` of 101 (300,00) and credit `identificado` of 102 (250,00),
    // settled in full against a title.
    void SetUp() override
    {
        // Has to run first, since it opens the database the helpers below write to.
        CreditosTest::SetUp();
        pendente = credito(101, QStringLiteral("300.00"));
        identificado = credito(102, QStringLiteral("250.00"));
        const int t = titulo(QStringLiteral("9001"), 102, QStringLiteral("250.00"));
        // One statement makes the payment and links it to the credit, passing the new payment's id
        // on through RETURNING. The final RETURNING 1 gives scalar() a row to read.
        banco.scalar(QStringLiteral(
                         "WITH p AS (INSERT INTO orben_fin.pagamento_fatura (sequencial_titulo_pagar, codigo_tipo_baixa, "
                         "data, valor_bruto, valor_liquido) VALUES (CAST(:t AS integer), 1, orben.sysdate(), 250, 250) "
                         "RETURNING id_pagamento_fatura) INSERT INTO orben_fin.credito_pagar_identificado "
                         "(id_credito_pagar, id_pagamento_fatura) SELECT CAST(:c AS integer), id_pagamento_fatura FROM p "
                         "RETURNING 1"),
                     {t, identificado});
        // SetUp writes no identification itself, so the mark must come from the database in answer
        // to the link. If it is missing, the tests stop here instead of failing later for an
        // unclear reason.
        ASSERT_EQ(identificacao(identificado), hojeEUsuario());
    }
    int pendente = 0, identificado = 0;
};

TEST_F(ListaCreditosTest, OpensEmptyAndListsByStateWithoutLeavingBothBoxesUnchecked)
{
    abreLista();
    TF_IdentificacaoCreditoPagar &l = *lista;
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Identificação Crédito Fornecedor"));
    EXPECT_FALSE(l.B_Novo->isVisible());
    EXPECT_FALSE(l.B_Exclui->isEnabled());
    EXPECT_TRUE(l.B_Print->isEnabled());
    EXPECT_EQ(l.lbRazaoFornecedor->text(), QStringLiteral("< Todos >"));
    EXPECT_TRUE(l.CheckBox1->isChecked());
    EXPECT_FALSE(l.CheckBox2->isChecked());
    // The query is open but has no rows: the columns are there before anything is listed.
    EXPECT_TRUE(l.Q_Credito->isActive());
    EXPECT_EQ(l.Q_Credito->recordCount(), 0);

    l.b_executa->click();
    EXPECT_EQ(listados(*l.Q_Credito), QStringList{QString::number(pendente)});
    // Unchecking the only checked box checks the other one and runs the query.
    l.CheckBox1->click();
    // The click on the first box alone caused both the check here and the new list; b_executa was
    // not pressed again.
    EXPECT_TRUE(l.CheckBox2->isChecked());
    EXPECT_EQ(listados(*l.Q_Credito), QStringList{QString::number(identificado)});
    l.CheckBox1->click();
    EXPECT_EQ(listados(*l.Q_Credito).size(), 2);
    EXPECT_EQ(l.TextoSituacao(), QStringLiteral("Situação: Pendente, Identificado"));
    l.CheckBox2->click();
    EXPECT_EQ(l.TextoSituacao(), QStringLiteral("Situação: Pendente"));
    // The same rule from the other side: with the first box as the only checked one, unchecking it
    // turns the second one on.
    l.CheckBox1->click();
    EXPECT_TRUE(l.CheckBox2->isChecked());
    EXPECT_EQ(l.TextoSituacao(), QStringLiteral("Situação: Identificado"));

    // The supplier narrows the list and names itself; zero is every supplier again.
    l.CheckBox1->click();
    // Setting the text from code does not emit editingFinished in Qt, so the signal is sent by
    // hand to stand for leaving the field.
    l.EdFornecedor->setText(QStringLiteral("102"));
    emit l.EdFornecedor->editingFinished();
    EXPECT_EQ(l.lbRazaoFornecedor->text(), QStringLiteral("ROLAMENTOS SUL LTDA"));
    l.b_executa->click();
    // Both states are checked at this point, so it is the supplier that removes the pending credit
    // of 101.
    EXPECT_EQ(listados(*l.Q_Credito), QStringList{QString::number(identificado)});
    const int c = l.Q_Credito->fieldIndex(QStringLiteral("VALOR_PENDENTE"));
    // The 250,00 credit was settled with a payment of 250, so nothing is pending.
    EXPECT_TRUE(l.Q_Credito->field(QStringLiteral("VALOR_PENDENTE")).asDecimal().isZero()) << c;
    l.EdFornecedor->setText(QStringLiteral("0"));
    emit l.EdFornecedor->editingFinished();
    EXPECT_EQ(l.lbRazaoFornecedor->text(), QStringLiteral("< Todos >"));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
}

TEST_F(ListaCreditosTest, ReportGroupsBySupplierWithStateLineAndSumsByCurrency)
{
    // Gives supplier 101 a second credit, so that its sum, 300,00 + 1.234,56 = 1.534,56, differs
    // from the value of a single credit. With the 250,00 of 102 the total is 1.784,56.
    credito(101, QStringLiteral("1234.56"));
    abreLista();
    lista->CheckBox2->click();
    lista->b_executa->click();
    ASSERT_EQ(lista->Q_Credito->recordCount(), 3);
    // Shares ownership of the document, which therefore outlives the preview closed in the
    // handler.
    std::shared_ptr<const report::Document> doc;
    dialogs->onModal([&](QDialog &d) {
        doc = static_cast<TF_Preview &>(d).ppViewer1->sharedDocument();
        d.close();
    });
    lista->B_Print->click();
    ASSERT_TRUE(doc);
    const QStringList t = doc->pageTexts(0);
    // The list finds complete texts only. The joined string allows a search for part of a text, as
    // for the period line, whose dates change, and shows the whole page when a check fails.
    const QString tudo = t.join(QLatin1Char('|'));
    for (const char *esperado : {"Identificação Crédito Fornecedor", "Situação: Pendente, Identificado",
                                 "PAPELARIA BOA VISTA LTDA", "ROLAMENTOS SUL LTDA", "1.234,56", "Pendente",
                                 "Identificado", "Total", "1.534,56", "1.784,56"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << " in " << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(QStringLiteral("Período: "))) << tudo.toStdString();
}

TEST_F(ListaCreditosTest, ReadOnlyViewShowsExactlyTheChosenCreditWhateverItsState)
{
    TF_IdentificacaoCreditoPagar tela;
    // The identified credit comes first because the list's default boxes would leave it out. Using
    // one screen for both also shows that the second view does not keep the first credit.
    for (const int id : {identificado, pendente}) {
        // Proves that the dialog opened; without it the checks in the handler could be skipped
        // unnoticed.
        bool visto = false;
        dialogs->onModal([&](QDialog &) {
            visto = true;
            TF_IdentificacaoCreditoPagarDetalhe &d = *tela.F_IdentificacaoCreditoPagarDetalhe;
            EXPECT_EQ(tela.Q_Credito->recordCount(), 1);
            EXPECT_EQ(tela.Q_Credito->field(QStringLiteral("ID_CREDITO_PAGAR")).asInteger(), id);
            EXPECT_EQ(d.Q_Titulo->recordCount(), id == identificado ? 1 : 0);
            EXPECT_TRUE(d.edPesquisa->isReadOnly());
            EXPECT_FALSE(d.b_titulos->isEnabled());
            EXPECT_FALSE(d.b_exclui->isEnabled());
            EXPECT_FALSE(d.b_modifica->isEnabled());
            EXPECT_TRUE(d.B_Sair->isEnabled());
            EXPECT_FALSE(d.Grava1->isVisible());
            d.B_Sair->click();
        });
        const int fornecedor = id == identificado ? 102 : 101;
        tela.MostraCreditoSomenteLeitura(
            id, fornecedor, QDate::fromString(texto(QStringLiteral("SELECT to_char(orben.sysdate(), 'YYYY-MM-DD')")), Qt::ISODate));
        EXPECT_TRUE(visto);
    }
    // The view opens over a list screen that was never shown, and must not make it appear.
    EXPECT_FALSE(tela.isVisible());
}
