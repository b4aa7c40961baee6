// The generation-2 condition editor behind a list's "&Filtro": operator buttons writing
// literals of each column's kind, the checked condition, refused conditions leaving
// the list as it was, the sort list, the hidden mode of AplicaFiltro.
#include "FiltroFixture.h"
#include "LimitesTexto.h"
#include "TF_FiltroGlobal.h"

#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {
// Makes the one item with exactly this text the current one. The size check fails on a missing or
// duplicated text and guards the access to itens[0]. ASSERT_EQ needs a void function and leaves
// only this helper, so after a failure the calling test goes on with whatever item was current
// before.
void seleciona(QListWidget *l, const QString &texto)
{
    const auto itens = l->findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << texto.toStdString();
    l->setCurrentItem(itens[0]);
}
// Texts in display order, so a comparison with this result checks the order of the entries as well
// as their presence.
QStringList itens(QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}
} // namespace

class FiltroGlobalTest : public FiltroTest {};

// Looks the controls up by object name on a dialog that is never shown. A renamed control
// therefore fails here even when its caption is still right.
TEST_F(FiltroGlobalTest, NamedControlsAndCaptions)
{
    TF_FiltroGlobal f;
    EXPECT_EQ(f.windowTitle(), "Filtro");
    EXPECT_EQ(f.PageControl1->tabText(0), "Critério de Seleção");
    EXPECT_EQ(f.PageControl1->tabText(1), "Classificação");
    // An empty dica demands an empty tooltip; it does not mean that the tooltip goes unchecked.
    // The & in texto is Qt's mnemonic mark, which text() returns as part of the caption.
    struct Row { const char *nome, *texto, *dica; };
    for (const Row &r : {Row{"SpeedButton1", "&Limpar", ""}, Row{"SpeedButton2", "&Restaurar", ""},
                         Row{"SpeedButton3", "=", "Igual"}, Row{"SpeedButton6", "<>", "Diferente"},
                         Row{"SpeedButton13", "<=", "Menor ou Igual"}, Row{"SpeedButton7", "Iniciado por", ""},
                         Row{"SpeedButton12", "Período", ""}, Row{"SpeedButton9", "E", ""},
                         Row{"SpeedButton4", "(", "Abre Parênteses"}, Row{"B_adiciona", "&Adiciona >>", ""},
                         Row{"B_Remove", "<< &Remove", ""}, Row{"B_OK", "&OK", ""}}) {
        auto *b = f.findChild<QToolButton *>(r.nome);
        // Leaves the test before the null pointer would be used in the next two checks.
        ASSERT_NE(b, nullptr) << r.nome;
        EXPECT_EQ(b->text(), r.texto);
        EXPECT_EQ(b->toolTip(), r.dica);
    }
    for (const char *n : {"ListFieldWhere", "ListFieldOrder", "ListFieldOrderSelect"})
        EXPECT_NE(f.findChild<QListWidget *>(n), nullptr) << n;
    EXPECT_EQ(f.findChild<QCheckBox *>("ckDesc")->text(), "Decrescente");
    EXPECT_NE(f.findChild<QPlainTextEdit *>("MemoWhere"), nullptr);
}

// Typed answers are queued in the order the buttons will ask for them: one for "=", two for the
// period, one for ">=". Moving a click inside the handler means moving its answer too.
TEST_F(FiltroGlobalTest, ButtonsWriteLiteralsByKindAndTheListShowsTheMatch)
{
    Clientes2 lista(db);
    lista.show();
    dialogs->answerInput("João D'Ávila");
    dialogs->answerInput("01/01/2026").answerInput("31/01/2026");
    dialogs->answerInput("5");
    // The handler has to be registered before B_Filtro is clicked, because that click opens the
    // modal dialog and the steps below run while it is open.
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        // The columns come sorted by name, not in the order of the list's SELECT, which is id,
        // nome, valor, criado.
        EXPECT_EQ(itens(f.ListFieldWhere), (QStringList{"criado", "id", "nome", "valor"}));
        seleciona(f.ListFieldWhere, "nome");
        f.SpeedButton3->click();
        // The apostrophe typed once is written doubled, so D'Ávila becomes 'D''Ávila' and the
        // literal does not end early.
        EXPECT_EQ(f.MemoWhere->toPlainText(), " \"nome\" = 'João D''Ávila'");
        f.SpeedButton8->click();
        seleciona(f.ListFieldWhere, "criado");
        f.SpeedButton12->click();
        f.SpeedButton9->click();
        seleciona(f.ListFieldWhere, "valor");
        f.SpeedButton15->click();
        // Each button appends to what is already there. A condition starts with a blank and a
        // connector ends with one, hence the two blanks after OR and after the last AND. Dates go
        // through TO_DATE and the number stands without quotes.
        EXPECT_EQ(f.MemoWhere->toPlainText(),
                  " \"nome\" = 'João D''Ávila' OR  \"criado\" BETWEEN TO_DATE('01/01/2026', 'DD/MM/YYYY') AND "
                  "TO_DATE('31/01/2026', 'DD/MM/YYYY') AND  \"valor\" >= 5");
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join("|").toStdString();
    // AND binds tighter than OR, so the text means: this name, or a date in January together with
    // a value of at least 5. The first row returned matches by its name, the second by date and
    // value.
    EXPECT_EQ(nomes(*lista.Q_MainTable), (QStringList{"João D'Ávila", "Ávila Materiais"}));
    // The list's own SELECT is kept whole inside the sub-select; the filter is put around it and
    // does not edit it.
    EXPECT_TRUE(lista.Q_MainTable->sqlText().startsWith("SELECT * FROM ( select id, nome, valor, criado from t_cli"));
    EXPECT_TRUE(lista.GetCriterioFiltro().contains("João D''Ávila"));
    EXPECT_FALSE(db.inTransaction());
}

// Five clicks and four queued answers: the last click, on "Contendo", has no answer waiting
// because it is expected to stop before asking for a value.
TEST_F(FiltroGlobalTest, WrongValuesAddNothing)
{
    Clientes2 lista(db);
    lista.show();
    dialogs->answerInput("x");                                    // no column selected
    dialogs->answerInput("31/02/2026");                           // not a date
    dialogs->answerInput("dez");                                  // not a number
    dialogs->answerInput("");                                     // empty
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        f.SpeedButton3->click();
        seleciona(f.ListFieldWhere, "criado");
        f.SpeedButton3->click();
        seleciona(f.ListFieldWhere, "valor");
        f.SpeedButton16->click();
        f.SpeedButton14->click();
        EXPECT_EQ(f.MemoWhere->toPlainText(), "");
        // Both calls are needed: in Qt clearSelection() leaves the current item as it is, so
        // "valor" would still be the current column.
        f.ListFieldWhere->clearSelection();
        f.ListFieldWhere->setCurrentItem(nullptr);
        f.SpeedButton11->click(); // "Contendo" without a column: refused by the error handler
        EXPECT_EQ(f.MemoWhere->toPlainText(), "");
        f.B_Cancela->click();
    });
    lista.B_Filtro->click();
    // Four messages for five clicks: the empty answer to SpeedButton14 is dropped without a word.
    // The order of the texts follows the order of the clicks.
    EXPECT_EQ(dialogs->messageTexts(),
              (QStringList{"Selecione um campo disponível!", "Data Inválida!\nEstilo válido : DD/MM/AAAA",
                           "Número Inválido!\nUse a vírgula para separar as decimais.",
                           "Nenhum campo foi selecionado !"}));
}

// Three kinds of bad text are tried in one opening: a second statement, a parenthesis closed too
// often and an unknown column. Since a refusal keeps the dialog open, the loop can go on typing,
// and only Cancel ends it.
TEST_F(FiltroGlobalTest, RefusedConditionsKeepTheDialogOpenAndTheListAsItWas)
{
    Clientes2 lista(db);
    lista.show();
    const QString antes = lista.Q_MainTable->sqlText();
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        for (const char *cond : {"1=1; delete from x", "nome = 'a')", "coluna_inexistente = 1"}) {
            f.MemoWhere->setPlainText(cond);
            f.B_OK->click();
            EXPECT_TRUE(d.isVisible()) << cond;
        }
        f.B_Cancela->click();
    });
    lista.B_Filtro->click();
    const QStringList m = dialogs->messageTexts();
    ASSERT_EQ(m.size(), 3);
    for (const QString &t : m)
        EXPECT_TRUE(t.startsWith("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n")) << t.toStdString();
    // The database's own error text is passed on after the fixed introduction, so the person can
    // see what was wrong.
    EXPECT_TRUE(m[0].endsWith("syntax error at or near \";\"")) << m[0].toStdString();
    EXPECT_EQ(lista.Q_MainTable->sqlText(), antes);
    EXPECT_EQ(lista.Q_MainTable->recordCount(), 4);
    // A refused text is not remembered as the list's criterion either.
    EXPECT_EQ(lista.GetCriterioFiltro(), "");
    // Both rows of x are still there, so the delete after the semicolon never ran.
    EXPECT_EQ(count("x"), 2);
}

// Here the failure comes after the dialog's own check: the condition is valid SQL and the false
// condition of the test statement keeps it from being evaluated. The list has to undo the change
// itself, and the handler needs no Cancel.
TEST_F(FiltroGlobalTest, AConditionThatWouldWriteIsRefusedAndTheListRestored)
{
    Clientes2 lista(db);
    lista.show();
    const QString antes = lista.Q_MainTable->sqlText();
    // The test statement never evaluates the condition; the list's own opening does,
    // read-only.
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        f.MemoWhere->setPlainText("(select f_que_escreve())");
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts()[0].contains("read-only")) << dialogs->messageTexts()[0].toStdString();
    EXPECT_EQ(count("t_log"), 0);
    EXPECT_EQ(lista.Q_MainTable->sqlText(), antes);
    // Putting the old text back is not enough: the query must also be open again, with its four
    // rows.
    EXPECT_TRUE(lista.Q_MainTable->isActive());
    EXPECT_EQ(lista.Q_MainTable->recordCount(), 4);
    EXPECT_FALSE(db.inTransaction());
}

// Adding moves a column from the available list to the chosen one, and the state of ckDesc at the
// moment of the click decides whether " desc" is attached. The order of the chosen entries is the
// order of the sort keys.
TEST_F(FiltroGlobalTest, SortListAddRemoveAndTheResultingOrder)
{
    Clientes2 lista(db);
    lista.show();
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        seleciona(f.ListFieldOrder, "valor");
        f.ckDesc->setChecked(true);
        f.B_adiciona->click();
        seleciona(f.ListFieldOrder, "id");
        f.ckDesc->setChecked(false);
        f.B_adiciona->click();
        EXPECT_EQ(itens(f.ListFieldOrderSelect), (QStringList{"valor desc", "id"}));
        EXPECT_EQ(itens(f.ListFieldOrder), (QStringList{"criado", "nome"}));
        // Removing the descending entry gives back the bare name.
        seleciona(f.ListFieldOrderSelect, "valor desc");
        f.B_Remove->click();
        EXPECT_EQ(itens(f.ListFieldOrder), (QStringList{"criado", "nome", "valor"}));
        seleciona(f.ListFieldOrder, "valor");
        f.ckDesc->setChecked(true);
        f.B_adiciona->click();
        // With valor added again the chosen list reads id, valor desc. Taking id out and adding it
        // once more puts it last, which gives valor desc, id.
        seleciona(f.ListFieldOrderSelect, "id");
        f.B_Remove->click();
        seleciona(f.ListFieldOrder, "id");
        f.ckDesc->setChecked(false);
        f.B_adiciona->click();
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(nomes(*lista.Q_MainTable), (QStringList{"Porca e Cia", "João D'Ávila", "Ávila Materiais", "AÇÃO Comercial"}));
    // The remembered sort is in SQL form, with quoted names, while the dialog shows the bare ones.
    EXPECT_EQ(lista.UltimoOrderByFiltro(), "\"valor\" desc,\"id\"");

    // The next opening offers the same list; the parameter of the list still binds.
    lista.Q_MainTable->param("excluido").setAsInteger(4);
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        EXPECT_EQ(itens(f.ListFieldOrderSelect), (QStringList{"valor desc", "id"}));
        // The parameter of the list's statement reaches the dialog by name, so the statement can
        // still be run once it is wrapped.
        EXPECT_EQ(f.ParametersCount, 1);
        EXPECT_EQ(f.ParametersValues.value(0).nome, "excluido");
        f.MemoWhere->setPlainText("valor > 1");
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(nomes(*lista.Q_MainTable), (QStringList{"João D'Ávila", "Ávila Materiais", "AÇÃO Comercial"}));

    // A title click keeps the filter and sorts; the next filter starts from that sort.
    lista.OnCliqueTitulo(lista.DBGrid1, 1);
    // Column 1 counts from zero and is nome. Ávila comes after João because the accented capital
    // sorts behind the plain letters here, as it does in byte order; another collation would
    // change this expectation.
    EXPECT_EQ(nomes(*lista.Q_MainTable), (QStringList{"AÇÃO Comercial", "João D'Ávila", "Ávila Materiais"}));
    EXPECT_FALSE(db.inTransaction());
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        // The title click replaced the whole former sort, valor desc and id, instead of adding a
        // key to it.
        EXPECT_EQ(itens(f.ListFieldOrderSelect), QStringList{"nome"});
        f.B_Cancela->click();
    });
    lista.B_Filtro->click();
}

// The first opening sets a filter so that the second has something to clear, restore and cancel.
TEST_F(FiltroGlobalTest, ClearRestoreAndCancel)
{
    Clientes2 lista(db);
    lista.show();
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        f.MemoWhere->setPlainText("id = 1");
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    ASSERT_EQ(lista.Q_MainTable->recordCount(), 1);
    const QString filtrada = lista.Q_MainTable->sqlText();
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        EXPECT_EQ(f.MemoWhere->toPlainText(), "id = 1");
        f.SpeedButton1->click();
        EXPECT_EQ(f.MemoWhere->toPlainText(), "");
        f.SpeedButton2->click();
        EXPECT_EQ(f.MemoWhere->toPlainText(), "id = 1");
        // The text must differ from the applied one, or a Cancel that wrongly kept the edit would
        // go unnoticed.
        f.MemoWhere->setPlainText("id = 2");
        f.B_Cancela->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(lista.Q_MainTable->sqlText(), filtrada);
    EXPECT_EQ(lista.GetCriterioFiltro(), "id = 1");
}

// AplicaFiltro runs the same filtering without showing the dialog, for a condition given by the
// caller and not typed.
TEST_F(FiltroGlobalTest, HiddenModeAddsTheExtraConditionOrChangesNothing)
{
    Clientes2 lista(db);
    lista.show();
    lista.AplicaFiltro("valor < 8");
    EXPECT_TRUE(dialogs->shown().isEmpty()); // no dialog
    EXPECT_EQ(nomes(*lista.Q_MainTable), (QStringList{"AÇÃO Comercial", "Ávila Materiais"}));
    EXPECT_EQ(lista.UltimaCondicaoExtra(), "valor < 8");

    const QString antes = lista.Q_MainTable->sqlText();
    // PostgreSQL has no <<< operator for these values, so the check fails. One message appears,
    // and the statement and the remembered condition stay those of the earlier call.
    lista.AplicaFiltro("valor <<< 8");
    EXPECT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_EQ(lista.Q_MainTable->sqlText(), antes);
    EXPECT_EQ(lista.UltimaCondicaoExtra(), "valor < 8");

    // An empty criterion and sort: the base as a sub-select and nothing more.
    TF_FiltroGlobal f;
    db::Query q(db);
    q.setSqlText("select * from t_cli");
    f.SQL_MAINTABLE = "select * from t_cli";
    // The line break before the parenthesis belongs to the expected text: it ends a "--" comment
    // the base statement might close with.
    EXPECT_EQ(f.Filtro(q, true), "SELECT * FROM ( select * from t_cli\n) X");
}

TEST_F(FiltroGlobalTest, ATypedConditionIsCheckedBeforeItReachesTheCallersStatement)
{
    Clientes2 lista(db);
    lista.show();
    lista.AplicaFiltro("id <> 2"); // the caller's own condition
    ASSERT_EQ(lista.Q_MainTable->recordCount(), 3);
    const QString antes = lista.Q_MainTable->sqlText();
    // motivo is the part of the message that follows the fixed introduction; the two are joined
    // again in the comparison after the dialog closes.
    struct Row { QString cond, motivo; };
    // An unclosed quote or comment would swallow the closing parenthesis and the caller's
    // condition behind it, so such texts are refused with a reason of their own.
    const QList<Row> rows{
        // Would read "(true) OR (true) AND (id <> 2)": every row, the caller's condition gone.
        {"true) OR (true", "Os parênteses do critério não se fecham na ordem em que se abrem."},
        {"nome = 'a", "Um texto entre aspas ou um comentário do critério não foi fechado."},
        {"true /* ", "Um texto entre aspas ou um comentário do critério não foi fechado."},
        {"set_config('role', 'none', true) is not null", "A função set_config não pode ser usada em um filtro."},
    };
    dialogs->onModal([&](QDialog &d) {
        auto &f = static_cast<TF_FiltroGlobal &>(d);
        for (const Row &r : rows) {
            f.MemoWhere->setPlainText(r.cond);
            f.B_OK->click();
            EXPECT_TRUE(d.isVisible()) << r.cond.toStdString();
        }
        // Longer than the limit: refused with its own message, the text kept.
        const QString longa = "nome = '" + QString(limites::kCondicao, u'a') + "'";
        f.MemoWhere->setPlainText(longa);
        f.B_OK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(f.MemoWhere->toPlainText(), longa);
        // A paste that would pass the limit inserts nothing.
        f.MemoWhere->setPlainText("id = 1");
        // The clipboard text alone just fits the limit. It is the 6 characters of "id = 1" already
        // in the box that take the total over it.
        QApplication::clipboard()->setText(QString(limites::kCondicao, u'1'));
        f.MemoWhere->moveCursor(QTextCursor::End);
        f.MemoWhere->paste();
        EXPECT_EQ(f.MemoWhere->toPlainText(), "id = 1");
        // Parentheses and quotes inside literals are the person's own business.
        f.MemoWhere->setPlainText("nome <> ')' or nome = '('");
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    const QStringList m = dialogs->messageTexts();
    // Four refused rows, the long text and the paste make 6 messages; the accepted condition at
    // the end adds none.
    ASSERT_EQ(m.size(), rows.size() + 2);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(m[i], "Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n" + rows[i].motivo);
    // The 9 extra characters are the 8 of "nome = '" and the closing quote.
    EXPECT_EQ(m[rows.size()], QString("O texto digitado tem %1 caracteres; o máximo permitido é %2.")
                                  .arg(limites::kCondicao + 9).arg(limites::kCondicao));
    EXPECT_EQ(m[rows.size() + 1], QString("O texto digitado tem %1 caracteres; o máximo permitido é %2.")
                                      .arg(limites::kCondicao + 6).arg(limites::kCondicao));
    // The last one was accepted, still under the caller's condition.
    EXPECT_NE(lista.Q_MainTable->sqlText(), antes);
    // The typed condition holds for the rows present, so the 3 are the 4 of the table less id 2,
    // which the caller's condition still leaves out.
    EXPECT_EQ(lista.Q_MainTable->recordCount(), 3);
    EXPECT_EQ(count("x"), 2);
}
