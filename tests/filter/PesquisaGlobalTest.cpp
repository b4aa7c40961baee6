// The search dialogs over a real table: the simple search binding its word, the word
// searches of generations 2 and 5 with an apostrophe and accented capitals, searching
// twice, title sorts, the single-row choice of generation 5, the multiple choice, and
// cancel giving null; their texts in the three languages.
#include "FiltroFixture.h"
#include "LanguageDispatcher.h"
#include "LimitesTexto.h"
#include "TF_FiltroGlobal.h"
#include "TF_PesquisaGlobal.h"
#include "TF_PesquisaGlobal2.h"
#include "TF_PesquisaGlobal5Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {
// Drives the search dialogs through their own widgets against a real table. Each test gives
// dialogs->onModal a callback and then calls Open; the callback types, clicks and checks while the
// dialog is up, and closes it at the end. The lines in a callback therefore run during the Open
// written below them, and the checks after Open see only what the dialog handed back. The helpers
// return visible titles, a query column or combo entries as lists, so one comparison covers both
// content and order.
QStringList titulos(ui::DBGrid *g)
{
    QStringList out;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (!g->isColumnHidden(c))
            out << g->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}
// Counts c from zero, while the result fields given to the dialogs count from one: coluna(q, 1)
// reads what a dialog calls field 2.
QStringList coluna(db::Query &q, int c)
{
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r)
        out << q.valueAt(r, c).toString();
    return out;
}
QStringList itens(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}
} // namespace

class PesquisaGlobalTest : public FiltroTest {};

TEST_F(PesquisaGlobalTest, ServerCapitalsAccentedLetters)
{
    // The searches compare capitals made by the server on both sides; in this cluster's
    // UTF-8 locale they cover accented letters.
    const QString palavra = QString::fromUtf8("joão d'ávila ação");
    // The expected value comes from Qt and the actual one from the server, so a database locale
    // that leaves ã or ç untouched fails here first, before the accented searches below fail for a
    // less obvious reason.
    EXPECT_EQ(db.scalar("select upper(:p)", {palavra}).toString(), palavra.toUpper());
}

TEST_F(PesquisaGlobalTest, SimpleSearchBindsTheWordAndReturnsTheRow)
{
    TF_PesquisaGlobal f;
    EXPECT_EQ(f.windowTitle(), "Pesquisa ");
    EXPECT_EQ(f.RadioButton1->text(), "Conteúdo");
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_TRUE(f.B_Tabela->isHidden());
    EXPECT_EQ(f.Pesquisar1->shortcut(), QKeySequence(Qt::Key_F3));
    // The caller's text puts only the column in capitals; the word has to arrive in capitals
    // already. It is bound as a parameter, so the apostrophe in d'ávila needs no doubling.
    f.Query->setSqlText("select nome as \"Nome\", id as \"Código\" from t_cli where upper(nome) like :WordSearch order by id");
    // Counted from one, so 2 is the id column.
    f.ResultField = 2;
    f.WordSearch = true;
    dialogs->onModal([&](QDialog &d) {
        EXPECT_TRUE(f.Panel1->isVisible());
        EXPECT_EQ(f.Query->recordCount(), 4); // an empty word lists every row
        EXPECT_EQ(titulos(f.DBGrid1), (QStringList{"Nome", "Código"}));
        f.Word_Search->setText("d'ávila");
        f.B_Pesquisa->click();
        EXPECT_EQ(coluna(*f.Query, 0), QStringList{"João D'Ávila"});
        // This choice ties the word to the start of the name: ÁVILA% leaves out João D'Ávila,
        // which a search anywhere in the name would find as well.
        f.RadioButton2->setChecked(true);
        f.Word_Search->setText("ávila");
        f.B_Pesquisa->click();
        EXPECT_EQ(coluna(*f.Query, 0), QStringList{"Ávila Materiais"});
        // Here the word must end the name, as in %ÇÃO COMERCIAL.
        f.RadioButton3->setChecked(true);
        f.Word_Search->setText("ção comercial");
        f.B_Pesquisa->click();
        EXPECT_EQ(coluna(*f.Query, 0), QStringList{"AÇÃO Comercial"});
        // The signal is emitted directly in place of a mouse double click; it must choose the
        // current row and close the dialog.
        emit f.DBGrid1->doubleClicked(f.DBGrid1->model()->index(0, 0));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(f.Open(), QVariant(2));
    // The chosen row is still readable after Open although the query is closed, so its values are
    // held apart from the query.
    EXPECT_EQ(f.GetResults(1).toString(), "AÇÃO Comercial");
    EXPECT_EQ(f.GetResults(2).toInt(), 2);
    EXPECT_FALSE(f.Query->isActive());

    // Cancel gives null; without word search the panel is hidden.
    f.WordSearch = false;
    dialogs->onModal([&](QDialog &) {
        EXPECT_FALSE(f.Panel1->isVisible());
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        f.B_Cancela->click();
    });
    // The same dialog was used before and still held the row of that choice; a cancelled opening
    // has to empty Results, or a caller could read the old row as a new one.
    EXPECT_TRUE(f.Open().isNull());
    EXPECT_TRUE(f.Results.isEmpty());
}

TEST_F(PesquisaGlobalTest, SimpleSearchTitleSortTogglesAndRecovers)
{
    TF_PesquisaGlobal f;
    // The parameter is spelled in lower case here and in mixed case in the test above; rows must
    // come back with both spellings.
    f.Query->setSqlText("select nome as \"Nome\", id from t_cli where nome like :wordsearch order by id");
    dialogs->onModal([&](QDialog &) {
        f.OrdenaPesquisa("Nome");
        EXPECT_EQ(coluna(*f.Query, 0).first(), "AÇÃO Comercial");
        // A second sort by the same field turns the direction. Ávila then comes first because Á
        // sorts after the plain letters in this cluster; a dictionary-like collation would put
        // Porca e Cia there.
        emit f.DBGrid1->titleClicked(0);
        EXPECT_EQ(coluna(*f.Query, 0).first(), "Ávila Materiais");
        // The closing comment records the direction in the text itself, which is where the next
        // click finds what to turn.
        EXPECT_TRUE(f.Query->sqlText().endsWith("order by \"Nome\" DESC /* ORDER DESC */"));
        // A text the server refuses goes back as it was.
        const QString antes = f.Query->sqlText();
        f.OrdenaPesquisa("NaoExiste");
        EXPECT_EQ(f.Query->sqlText(), antes);
        EXPECT_TRUE(f.Query->isActive());
        f.B_Cancela->click();
    });
    f.Open();
    // The single message belongs to the refused column; the two sorts that worked add none.
    EXPECT_EQ(dialogs->messageTexts(), QStringList{"Erro no filtro!"});
    // A wait cursor left behind by the failed sort would stay over the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PesquisaGlobalTest, Generation2WordSearchWithApostropheAndAccentedCapitals)
{
    TF_PesquisaGlobal2 f;
    // The order of the entries matters, since Open takes the starting operator as a position
    // counted from one: 1 is Contendo here, but Iniciado in generation 5.
    EXPECT_EQ(itens(f.ComboBox2), (QStringList{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
    EXPECT_TRUE(f.RadioMaiuscula->isChecked());
    EXPECT_EQ(f.RadioMinuscula->text(), "Mi&núsculas");
    const QString sql = "select id as \"Código\", nome as \"Razão Social\", criado as \"Data\" from t_cli";
    QVariant resultado;
    dialogs->onModal([&](QDialog &d) {
        EXPECT_EQ(itens(f.ComboBox1), (QStringList{"Código", "Razão Social", "Data"}));
        EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
        EXPECT_EQ(f.ComboBox2->currentText(), "Contendo");
        EXPECT_EQ(titulos(f.DBGrid1), (QStringList{"Código", "Razão Social", "Data"}));
        EXPECT_FALSE(f.B_Pesquisa->isEnabled()); // empty word
        f.Word_Search->setText("d'ávila");
        EXPECT_TRUE(f.B_Pesquisa->isEnabled());
        f.B_Pesquisa->click();
        EXPECT_EQ(coluna(*f.Query, 1), QStringList{"João D'Ávila"});
        // Searching again: one search in the text, the new one.
        f.Word_Search->setText("ÁVILA");
        f.B_Pesquisa->click();
        EXPECT_EQ(coluna(*f.Query, 1), (QStringList{"João D'Ávila", "Ávila Materiais"}));
        // sql() gives the text as lines. The anchor keeps the marker comment out of the count,
        // since it holds the word WHERE too but does not start with it.
        EXPECT_EQ(f.Query->sql().filter(QRegularExpression("^WHERE ")).size(), 1);
        // With this choice nothing is put in capitals, so the small á of the word matches neither
        // name with its capital Á.
        f.RadioIdentico->setChecked(true);
        f.Word_Search->setText("ávila");
        f.B_Pesquisa->click();
        EXPECT_EQ(f.Query->recordCount(), 0);
        // A date column compared as a date; a code column as a number.
        f.RadioMaiuscula->setChecked(true);
        f.ComboBox1->setCurrentIndex(2);
        // Compared as text, 20/01/2026 would be ordered by its day first, and a later month could
        // fall below it.
        f.ComboBox2->setCurrentText(">=");
        f.Word_Search->setText("20/01/2026");
        f.B_Pesquisa->click();
        EXPECT_EQ(coluna(*f.Query, 1), (QStringList{"AÇÃO Comercial", "Ávila Materiais"}));
        f.ComboBox1->setCurrentIndex(0);
        // Iniciado matches the digits of the code as text, so 4 stands for each id beginning with
        // 4; among these four rows that is one.
        f.ComboBox2->setCurrentText("Iniciado");
        f.Word_Search->setText("4");
        f.B_Pesquisa->click();
        EXPECT_EQ(coluna(*f.Query, 1), QStringList{"Porca e Cia"});
        // Title click sorts ascending by the clicked column.
        f.Word_Search->setText("a");
        f.ComboBox1->setCurrentIndex(1);
        f.ComboBox2->setCurrentText("Contendo");
        f.B_Pesquisa->click();
        emit f.DBGrid1->titleClicked(1);
        EXPECT_EQ(coluna(*f.Query, 1).first(), "AÇÃO Comercial");
        EXPECT_TRUE(f.Query->sqlText().endsWith("ORDER BY \"Razão Social\""));
        // Moves off the first row, so the result below proves that Enter takes the current row and
        // not simply the first.
        f.Query->last();
        // Enter on the grid chooses.
        f.DBGrid1->setFocus();
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    // The first 1 is the result field. The last two numbers are the starting operator and the
    // starting field, both counted from one: Contendo and Razão Social.
    f.Open(sql, 1, resultado, pgWordSearch, 1, 2);
    EXPECT_EQ(resultado.toInt(), 3); // the last row by name: Ávila Materiais
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());

    dialogs->onModal([&](QDialog &) {
        EXPECT_FALSE(f.Panel1->isVisible());
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    f.Open(sql, 1, resultado, pgSingle, 1, 1);
    // The variable still held 3 from the opening before, so null shows that cancelling overwrites
    // it.
    EXPECT_TRUE(resultado.isNull());
    EXPECT_FALSE(f.Query->isActive());
}

TEST_F(PesquisaGlobalTest, Generation5ChoosesASingleRowAndHidesRowid)
{
    TF_PesquisaGlobal5 f;
    EXPECT_EQ(itens(f.ComboBox2), (QStringList{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));
    EXPECT_EQ(f.B_Localiza->text(), "&Localizar");
    EXPECT_FALSE(f.B_Localiza->isEnabled());
    // The rowid column stays in the query but out of the grid and the field list. The result field
    // still counts it, so 3 is Código, while the starting field counts the entries of the list,
    // where 1 is Nome.
    const QString sql = "select ctid::text as rowid, nome as \"Nome\", id as \"Código\" from t_cli";
    QVariant resultado;
    dialogs->onModal([&](QDialog &d) {
        EXPECT_EQ(itens(f.ComboBox1), (QStringList{"Nome", "Código"}));
        EXPECT_EQ(f.ComboBox2->currentText(), "Contendo"); // 3 is "Contendo" here
        EXPECT_EQ(titulos(f.DBGrid1), (QStringList{"Nome", "Código"}));
        EXPECT_EQ(coluna(*f.Query, 1).first(), "AÇÃO Comercial"); // sorted by the order field
        EXPECT_TRUE(f.Word_Search->hasFocus());
        f.Word_Search->setText("ávila");
        f.B_Localiza->click();
        EXPECT_TRUE(d.isVisible()); // two rows: stays, on the first
        EXPECT_EQ(f.Query->row(), 0);
        // Only AÇÃO Comercial holds this word, so Enter searches and closes in one step.
        f.Word_Search->setText("ção");
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible()); // one row: chosen at once
    });
    f.Open(sql, 3, resultado, "Nome", pgWordSearch, 3, 1);
    EXPECT_EQ(resultado.toInt(), 2);

    dialogs->onModal([&](QDialog &) { f.B_Cancela->click(); });
    f.Open(sql, 3, resultado, "", pgWordSearch, 1, 1);
    EXPECT_TRUE(resultado.isNull());
}

TEST_F(PesquisaGlobalTest, MultipleChoiceReturnsTheSelectedRows)
{
    TF_PesquisaGlobal5Report f;
    TParametrosPesquisa p;
    p.Sql = "select id as \"Código\", nome as \"Nome\", ativo from t_cli where id <= :ultimo";
    p.parametros = {{"ultimo", 3}};
    // Counted in the caller's own select, where 1 is Código. Inside the dialog the caller's
    // columns move one place to the right, which is why the names are read at index 2 below.
    p.ResultField = 1;
    p.DefaultField = 2;
    p.DefaultOperator = 3;
    p.utilizaMultiplasSelecao = true;
    dialogs->onModal([&](QDialog &d) {
        EXPECT_TRUE(f.pnlSelecao->isVisible());
        EXPECT_TRUE(f.pnlAtivos->isVisible());
        // The parameter lets ids 1 to 3 through and the third is inactive, so two rows show until
        // chkInativos is clicked.
        EXPECT_EQ(coluna(*f.Query, 2), (QStringList{"João D'Ávila", "AÇÃO Comercial"})); // active only
        f.chkInativos->click();
        EXPECT_EQ(f.Query->recordCount(), 3);
        f.btnMarcaTodos->click();
        // Every row is marked at this point. Setting SEL to N on the first one, id 1, leaves 2 and
        // 3 as the answer.
        f.Query->first();
        f.Query->edit();
        f.Query->field("SEL").setValue("N");
        f.Query->post();
        f.B_OK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(f.Open(p), (QStringList{"2", "3"}));

    dialogs->onModal([&](QDialog &) { f.B_Cancela->click(); });
    EXPECT_TRUE(f.Open(p).isEmpty());
}

TEST_F(PesquisaGlobalTest, SwitchingTheLanguageRetranslatesTheDialogs)
{
    TF_PesquisaGlobal5 f;
    // Index 2 is Contendo. The checks below follow this one choice through its text in each
    // language.
    f.ComboBox2->setCurrentIndex(2);
    i18n::setActiveLanguage(i18n::Spanish);
    EXPECT_EQ(f.windowTitle(), "Búsqueda ");
    EXPECT_EQ(f.ComboBox2->currentText(), "Conteniendo"); // the choice stays
    EXPECT_EQ(f.RadioMaiuscula->text(), "&Mayúsculas");
    i18n::setActiveLanguage(i18n::English);
    EXPECT_EQ(f.B_Localiza->toolTip(), "Finds a record");
    // Made while English is active and never opened, it must still follow the later switch back to
    // Portuguese.
    TF_FiltroGlobal filtro; // comes up in English
    EXPECT_EQ(filtro.PageControl1->tabText(1), "Sorting");
    EXPECT_EQ(filtro.SpeedButton8->text(), "OR");
    // The active language is shared by the whole program, so Portuguese is put back for the tests
    // that run afterwards.
    i18n::setActiveLanguage(i18n::Portuguese);
    EXPECT_EQ(filtro.SpeedButton8->text(), "OU");
    EXPECT_EQ(f.ComboBox2->currentText(), "Contendo");
}

TEST_F(PesquisaGlobalTest, AWordHoldingAMarkerSearchesAsTextAndTooLongAWordIsRefused)
{
    TF_PesquisaGlobal2 f;
    const QString sql = "select id as \"Código\", nome as \"Razão Social\" from t_cli";
    QVariant resultado;
    dialogs->onModal([&](QDialog &d) {
        // The marker's text is a word like any other, and the next search still works.
        for (const char *palavra : {"/* Clausula WHERE */", "/* Clausula ORDER BY */"}) {
            f.Word_Search->setText(palavra);
            f.B_Pesquisa->click();
            EXPECT_EQ(f.Query->recordCount(), 0) << palavra;
        }
        // The sort has to find its real marker while the word of the last search still holds the
        // same text in a literal.
        emit f.DBGrid1->titleClicked(0);
        f.Word_Search->setText("ávila");
        f.B_Pesquisa->click();
        EXPECT_EQ(coluna(*f.Query, 1), (QStringList{"João D'Ávila", "Ávila Materiais"}));
        EXPECT_EQ(f.Query->sql().filter(QRegularExpression("^WHERE ")).size(), 1);
        // Longer than the limit: a message, and the rows stay as they were.
        f.Word_Search->setText(QString(limites::kPalavra + 1, u'a'));
        f.B_Pesquisa->click();
        // These are the two rows of the search for ávila; the refused word never replaced it.
        EXPECT_EQ(f.Query->recordCount(), 2);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    f.Open(sql, 1, resultado, pgWordSearch, 1, 2);
    EXPECT_EQ(dialogs->messageTexts(),
              QStringList{QString("O texto digitado tem %1 caracteres; o máximo permitido é %2.")
                              .arg(limites::kPalavra + 1).arg(limites::kPalavra)});

    // The simple search too.
    TF_PesquisaGlobal simples;
    // Drops the message of the dialog above, so the count at the end belongs to the simple search
    // alone.
    dialogs->clear();
    simples.Query->setSqlText("select nome, id from t_cli where upper(nome) like :WordSearch order by id");
    simples.WordSearch = true;
    dialogs->onModal([&](QDialog &) {
        simples.Word_Search->setText(QString(limites::kPalavra + 1, u'a'));
        simples.B_Pesquisa->click();
        EXPECT_EQ(simples.Query->recordCount(), 4);
        simples.B_Cancela->click();
    });
    EXPECT_TRUE(simples.Open().isNull());
    EXPECT_EQ(dialogs->messageTexts().size(), 1);
}
