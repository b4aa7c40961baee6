// The generation-5 criteria table behind a list's "&Filtro": default rows, the editing
// rules of the values, criteria rewriting and reopening the list, refusals leaving it
// as it was, and the saved criteria offered again.
#include "FiltroFixture.h"
#include "DataWidgets.h"
#include "TF_FiltroGlobal2.h"

#include <QLabel>
#include <QTest>

namespace {
// Adds a criteria row through the dialog's own insert button and posts it. The operator is set
// before the values because changing it can clear them: VALOR2 is emptied when the operator is not
// ENTRE, and both when it is NULO. Empty text is stored as null, so a row with one value leaves
// VALOR2 null.
void linha(TF_FiltroGlobal2 &f, const QString &conector, const QString &campo, const QString &op,
           const QString &v1, const QString &v2 = {})
{
    f.nbInsert->click();
    db::Query &q = *f.Q_Criterio;
    q.field("CONECTOR").setValue(conector);
    q.field("CAMPO").setValue(campo);
    q.field("OPERADOR").setValue(op);
    q.field("VALOR1").setValue(v1.isEmpty() ? QVariant() : QVariant(v1));
    q.field("VALOR2").setValue(v2.isEmpty() ? QVariant() : QVariant(v2));
    q.post();
}
} // namespace

class FiltroGlobal2Test : public FiltroTest {};

TEST_F(FiltroGlobal2Test, NamedControlsAndNewRowDefaults)
{
    Clientes5 lista;
    lista.show();
    // Registered before the button is clicked, as the click opens the modal dialog this callback
    // drives. The callback has to close the dialog itself, here with B_Cancela.
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal2 &>(d);
        EXPECT_EQ(f.windowTitle(), "Filtro");
        EXPECT_EQ(f.size(), QSize(602, 309));
        for (const char *n : {"DBComboBox1", "DBComboBox2", "DBComboBox3"})
            EXPECT_NE(f.findChild<ui::DBComboBox *>(n), nullptr) << n;
        for (const char *n : {"DBEdit1", "DBEdit2"})
            EXPECT_NE(f.findChild<ui::DBEdit *>(n), nullptr) << n;
        EXPECT_NE(f.findChild<QWidget *>("DBNavigator1"), nullptr);
        EXPECT_EQ(f.Label1->text(), "Critério de Seleção");
        // The first column of the list's query; the new row below starts with it as CAMPO.
        EXPECT_EQ(f.CampoDefault, "id");
        EXPECT_EQ(f.DBComboBox2->itemText(0), "CONTENDO");
        EXPECT_EQ(f.DBComboBox3->count(), 2);
        f.nbInsert->click();
        db::Query &q = *f.Q_Criterio;
        EXPECT_EQ(q.field("CONECTOR").asString(), "E");
        EXPECT_EQ(q.field("OPERADOR").asString(), "IGUAL");
        EXPECT_EQ(q.field("CAMPO").asString(), "id");
        // VALOR2 only takes a value for ENTRE; NULO takes none.
        q.field("VALOR1").setValue("1");
        // Filled while the operator is still IGUAL; the switch to MAIOR is what empties it,
        // leaving VALOR1 alone.
        q.field("VALOR2").setValue("2");
        q.field("OPERADOR").setValue("MAIOR");
        EXPECT_TRUE(q.field("VALOR2").isNull());
        EXPECT_EQ(q.field("VALOR1").asString(), "1");
        q.field("OPERADOR").setValue("NULO");
        EXPECT_TRUE(q.field("VALOR1").isNull());
        // The boxes are clicked before they are checked: the test fixes the state a box has once
        // the user enters it, not at the moment the operator changes.
        QTest::mouseClick(f.DBEdit1, Qt::LeftButton);
        EXPECT_TRUE(f.DBEdit1->isReadOnly());
        EXPECT_EQ(f.DBEdit1->cursor().shape(), Qt::ForbiddenCursor);
        QTest::mouseClick(f.DBEdit2, Qt::LeftButton);
        EXPECT_TRUE(f.DBEdit2->isReadOnly());
        // ENTRE takes two values, so both boxes must become editable again after NULO had closed
        // them.
        q.field("OPERADOR").setValue("ENTRE");
        QTest::mouseClick(f.DBEdit2, Qt::LeftButton);
        EXPECT_FALSE(f.DBEdit2->isReadOnly());
        EXPECT_EQ(f.DBEdit2->cursor().shape(), Qt::IBeamCursor);
        QTest::mouseClick(f.DBEdit1, Qt::LeftButton);
        EXPECT_FALSE(f.DBEdit1->isReadOnly());
        // Deleting asks nothing.
        f.nbDelete->click();
        EXPECT_TRUE(q.isEmpty());
        f.B_Cancela->click();
    });
    lista.B_Filtro->click();
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
    // Checked after the click returns, when the dialog has closed: the list must not keep a
    // pointer to it.
    EXPECT_EQ(lista.F_FiltroGlobal2, nullptr); // released
}

TEST_F(FiltroGlobal2Test, CriteriaRewriteAndReopenTheListAndAreOfferedAgain)
{
    Clientes5 lista;
    lista.show();
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal2 &>(d);
        // The apostrophe has to be doubled in the SQL text and must find customer 1 alone.
        linha(f, "E", "nome", "CONTENDO", "D'Ávila");
        // Finds customer 3, dated 2026-01-20. Customer 1 (2026-01-05) lies before the range and is
        // in the result only through the name; customer 2 is dated in February.
        linha(f, "OU", "criado", "ENTRE", "15/01/2026", "31/01/2026");
        f.B_OK->click();
        EXPECT_FALSE(d.isVisible());
    });
    lista.B_Filtro->click();
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join("|").toStdString();
    EXPECT_EQ(nomes(*lista.MainTable()), (QStringList{"João D'Ávila", "Ávila Materiais"}));
    // The first row's connector E leaves no trace, as there is nothing before it to join; the
    // second row's OU becomes OR. The clause goes in between the two markers, so the list's own
    // order by stays last.
    EXPECT_EQ(lista.MainTable()->sql(),
              (QStringList{"select * from (select id, nome, valor, criado from t_cli) c", "/* Clausula WHERE */",
                           "WHERE ", "  \"nome\" LIKE '%D''Ávila%'",
                           "OR  \"criado\" BETWEEN TO_DATE('15/01/2026', 'DD/MM/YYYY') AND TO_DATE('31/01/2026', 'DD/MM/YYYY')",
                           "/* Clausula ORDER BY */", "order by id"}));
    ASSERT_EQ(lista.Q_Criterio_Filtro2()->recordCount(), 2);
    EXPECT_FALSE(db.inTransaction());

    // Offered again; changing one row and confirming filters anew (one WHERE).
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal2 &>(d);
        db::Query &q = *f.Q_Criterio;
        ASSERT_EQ(q.recordCount(), 2);
        EXPECT_EQ(q.field("VALOR1").asString(), "D'Ávila");
        // Removes the date row, then goes back to the name row so that the edit changes that one.
        q.last();
        q.remove();
        q.first();
        q.edit();
        // The operator is set before the value here too. CAMPO is given in capitals although the
        // column is id, and must still match; the list "2, 4" selects customers 2 and 4.
        q.field("OPERADOR").setValue("DENTRO");
        q.field("CAMPO").setValue("ID");
        q.field("VALOR1").setValue("2, 4");
        q.post();
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(nomes(*lista.MainTable()), (QStringList{"AÇÃO Comercial", "Porca e Cia"}));
    // Counts lines containing WHERE. A clause added below the earlier one instead of replacing it
    // would give 3.
    EXPECT_EQ(lista.MainTable()->sql().filter("WHERE").size(), 2); // the marker and its clause

    // No rows at all: back to the query before the marker, the sort kept.
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal2 &>(d);
        // One click is enough: the previous round left a single row.
        f.nbDelete->click();
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    // The WHERE marker goes along with its clause, while the ORDER BY marker and the sort stay.
    EXPECT_EQ(lista.MainTable()->sql(), (QStringList{"select * from (select id, nome, valor, criado from t_cli) c",
                                                     "/* Clausula ORDER BY */", "order by id"}));
    EXPECT_EQ(lista.MainTable()->recordCount(), 4);
    EXPECT_EQ(lista.Q_Criterio_Filtro2()->recordCount(), 0);
}

TEST_F(FiltroGlobal2Test, RefusedCriteriaKeepTheListAndTheDialog)
{
    Clientes5 lista;
    lista.show();
    // Taken before the dialog opens, to compare the whole text line by line after the two
    // refusals.
    const QStringList antes = lista.MainTable()->sql();
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal2 &>(d);
        // A date column with only month and year is refused with the message about the date
        // format.
        linha(f, "E", "criado", "CONTENDO", "01/2026");
        f.B_OK->click();
        EXPECT_TRUE(d.isVisible());
        // The refused row is still there to be edited, so the second attempt reuses it instead of
        // adding another.
        f.Q_Criterio->edit();
        f.Q_Criterio->field("CAMPO").setValue("valor");
        f.Q_Criterio->field("OPERADOR").setValue("IGUAL");
        // Not a number, so a numeric column must refuse it; if it reached the SQL as written, its
        // condition would be true for each customer.
        f.Q_Criterio->field("VALOR1").setValue("1 or 1=1");
        f.Q_Criterio->post();
        f.B_OK->click();
        EXPECT_TRUE(d.isVisible());
        f.B_Cancela->click();
    });
    lista.B_Filtro->click();
    // One message for each press of OK, in that order.
    EXPECT_EQ(dialogs->messageTexts(),
              (QStringList{"Data Inválida!\nFormato válido : DD/MM/AAAA", "Erro no Critério de Seleção!"}));
    EXPECT_EQ(lista.MainTable()->sql(), antes);
    EXPECT_EQ(lista.MainTable()->recordCount(), 4);
    EXPECT_EQ(lista.Q_Criterio_Filtro2()->recordCount(), 0); // cancelled: nothing saved
}

TEST_F(FiltroGlobal2Test, ATextTheServerRefusesLeavesTheListAsItWas)
{
    // A list without its WHERE marker: the criteria land after its ORDER BY, which the
    // test statement catches.
    Clientes5 lista;
    lista.MainTable()->setSqlText("select id, nome from t_cli order by id");
    lista.show();
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal2 &>(d);
        // The row itself is valid, so a refusal here can only come from where its clause lands in
        // the text.
        linha(f, "E", "nome", "IGUAL", "x");
        f.B_OK->click();
        // The refused OK leaves the dialog open, so it has to be cancelled for the click on the
        // list's button to return.
        f.B_Cancela->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{"Erro no Critério de Seleção!"});
    // The criteria must be gone from the text again, and the four customers still loaded.
    EXPECT_EQ(lista.MainTable()->sqlText(), "select id, nome from t_cli order by id");
    EXPECT_EQ(lista.MainTable()->recordCount(), 4);
}
