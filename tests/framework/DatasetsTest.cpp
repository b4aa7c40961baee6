// Row-change detection for the close check, and copying criteria rows between
// in-memory queries.
#include "Datasets.h"
#include "FrameworkFixture.h"
#include "TF_EntryGrid5.h"

class DatasetsTest : public FrameworkTest {};

TEST_F(DatasetsTest, RegistroModificadoByStateAndFieldKind)
{
    EXPECT_FALSE(RegistroModificado(nullptr));
    auto q = productQuery();
    EXPECT_FALSE(RegistroModificado(q.get())); // closed
    q->open();
    EXPECT_FALSE(RegistroModificado(q.get())); // browsing
    q->edit();
    EXPECT_FALSE(RegistroModificado(q.get())); // nothing changed yet
    q->field("preco").setValue("1,50");        // the same value typed again
    EXPECT_FALSE(RegistroModificado(q.get()));
    q->field("nome").setValue("Parafuso ");
    EXPECT_TRUE(RegistroModificado(q.get()));
    q->cancel();

    q->edit();
    q->field("obs").setValue("nova"); // a memo counts by its own flag
    EXPECT_TRUE(RegistroModificado(q.get()));
    q->cancel();

    q->append();
    EXPECT_FALSE(RegistroModificado(q.get())); // a new row with every field empty
    q->field("preco").setValue(2);
    EXPECT_TRUE(RegistroModificado(q.get()));
    q->cancel();

    db::Query empty(db);
    empty.setSqlText("select id from t_prod where false");
    empty.open();
    EXPECT_FALSE(RegistroModificado(&empty)); // no current row
}

TEST_F(DatasetsTest, CopiaCriteriosCopiesEveryRowByPosition)
{
    TF_EntryGrid5 list; // owns the saved criteria, an in-memory query on Data_Base
    db::Query &saved = *list.Q_Criterio_Filtro2();
    saved.open();
    saved.append();
    saved.field("conector").setValue("E");
    saved.field("campo").setValue("NOME");
    saved.field("operador").setValue("Igual");
    saved.field("valor1").setValue("Porca");
    saved.post();
    saved.append();
    saved.field("campo").setValue("PRECO");
    saved.field("operador").setValue("Entre");
    saved.field("valor1").setValue("1");
    saved.field("valor2").setValue("2");
    saved.post();

    db::Query dialog(db);
    dialog.setSqlText(saved.sqlText());
    dialog.setCachedUpdates(true);
    dialog.setUpdateObject(&list.Upd_Criterio);
    dialog.open();
    dialog.append();
    dialog.field("campo").setValue("VELHO");
    dialog.post();

    CopiaCriterios(dialog, saved);
    ASSERT_EQ(dialog.recordCount(), 2); // the old row is gone
    EXPECT_EQ(dialog.valueAt(0, 1).toString(), "NOME");
    EXPECT_EQ(dialog.valueAt(1, 4).toString(), "2");
    EXPECT_TRUE(dialog.valueAt(1, 0).isNull());
    EXPECT_EQ(dialog.state(), db::State::Browse);
}
