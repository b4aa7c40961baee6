// The grid over a query: columns and their options, check boxes, formats, styles,
// footers, editing through the model, and the current row kept in step both ways.
#include "DBGrid.h"
#include "GridHeader.h"
#include "UiDbFixture.h"

#include <QHeaderView>

using ui::GridColumn;

// Each test gets a grid over the base fixture's query q, with no columns chosen, so that columns
// and model follow the query's fields. The window owns the grid as its parent, which is why the
// raw pointer is not deleted.
class GridTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        grid = new ui::DBGrid(&window);
        grid->setObjectName("DBGrid1");
        grid->setQuery(&q);
    }
    // Reads through the model, as the view does when painting, so no window needs to be shown.
    QVariant cell(int row, int col, int role = Qt::DisplayRole)
    {
        return grid->model()->data(grid->model()->index(row, col), role);
    }
    QWidget window;
    ui::DBGrid *grid = nullptr;
};

TEST_F(GridTest, AllFieldsByDefaultAndChosenColumnsWithTheirOptions)
{
    // No columns were set yet, so every field of the query has one.
    EXPECT_EQ(grid->model()->columnCount(), 7);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(cell(0, 1).toString(), "Cimento");
    EXPECT_EQ(cell(1, 2).toString(), "2,5");

    q.fieldOptions("qtde").displayFormat = "#,##0.000";
    GridColumn nome{"nome", "Material", 120};
    GridColumn qtde{"qtde", "Quantidade"};
    qtde.footer = GridColumn::Footer::Sum;
    qtde.footerFormat = "#,##0.00";
    GridColumn ativo{"ativo", "Ativo"};
    ativo.checkBox = true;
    ativo.checkedValue = "S";
    ativo.uncheckedValue = "N";
    GridColumn id{"id", "Código"};
    // Hidden but still part of the grid: it keeps its index 3 and its footer goes on counting.
    id.visible = false;
    id.footer = GridColumn::Footer::Count;
    // From here on the column numbers are positions in this list, not field positions: 0 nome, 1
    // qtde, 2 ativo, 3 id.
    grid->setColumns({nome, qtde, ativo, id});

    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Material");
    EXPECT_EQ(grid->columnWidth(0), 120);
    EXPECT_TRUE(grid->isColumnHidden(3));
    // The cell uses the field's display format with three decimals, while the footer below has its
    // own with two.
    EXPECT_EQ(cell(0, 1).toString(), "10,000");
    // Masked, because the role may carry a vertical alignment flag as well.
    EXPECT_EQ(cell(0, 1, Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(cell(0, 2, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(cell(1, 2, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // A number compared with its text form.
    GridColumn grupo{"grupo"};
    grupo.checkBox = true;
    grupo.checkedValue = "2";
    // A second grid on the same query, so that the columns set above stay as they are.
    ui::DBGrid numeric;
    numeric.setQuery(&q);
    numeric.setColumns({grupo});
    EXPECT_EQ(numeric.model()->data(numeric.model()->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(numeric.model()->data(numeric.model()->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(grid->footerText(1), "19,75");
    EXPECT_EQ(grid->footerText(3), "3");
    EXPECT_EQ(grid->footerText(0), "");

    // Ticking a check box writes the column's value into the row.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, 2), Qt::Checked, Qt::CheckStateRole));
    // Editing a cell makes its row the query's current one.
    EXPECT_EQ(q.row(), 1);
    EXPECT_EQ(q.field("ativo").asString(), "S");
    // Typing a quantity changes the sum.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, 1), "3,5", Qt::EditRole));
    q.post();
    EXPECT_EQ(grid->footerText(1), "20,75");
}

TEST_F(GridTest, ReadOnlyGridsColumnsAndFieldsRefuseEdits)
{
    // The same index serves the whole test: the flags are worked out at each call, so switching an
    // option needs no new columns and no reopening.
    const QModelIndex nome = grid->model()->index(0, 1);
    EXPECT_TRUE(grid->model()->flags(nome) & Qt::ItemIsEditable);
    grid->setReadOnly(true);
    EXPECT_FALSE(grid->model()->flags(nome) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->model()->setData(nome, "x", Qt::EditRole));
    grid->setReadOnly(false);
    q.fieldOptions("nome").readOnly = true;
    EXPECT_FALSE(grid->model()->flags(nome) & Qt::ItemIsEditable);
    // A refused edit must not have put the row into edit state.
    EXPECT_EQ(q.state(), db::State::Browse);
}

TEST_F(GridTest, AValueTheFieldRefusesIsReportedAndLeavesTheRow)
{
    // Column 2 is the numeric qtde. The field's refusal ends as an error message and a false
    // result, not as an exception reaching the view, and the old 10 stays.
    EXPECT_FALSE(grid->model()->setData(grid->model()->index(0, 2), "dez", Qt::EditRole));
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages()[0].messageKind, ui::MessageKind::Error);
    EXPECT_DOUBLE_EQ(q.field("qtde").asFloat(), 10);
}

TEST_F(GridTest, CellStylesComeFromTheHandler)
{
    // The handler is asked per cell and fills in only what it wants changed.
    grid->queryModel()->onCellStyle = [&](int row, int col, ui::CellStyle &s) {
        // Looks at the row being styled, not at the query's current row, which is usually another
        // one.
        if (q.valueAt(row, q.fieldIndex("ativo")).toString() == "N")
            s.background = QColor(Qt::yellow);
        if (col == 1) {
            QFont f;
            f.setBold(true);
            s.font = f;
        }
    };
    EXPECT_EQ(cell(1, 0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    // A style left untouched gives an invalid variant, so the view keeps its default background.
    EXPECT_FALSE(cell(0, 0, Qt::BackgroundRole).isValid());
    EXPECT_TRUE(cell(0, 1, Qt::FontRole).value<QFont>().bold());
}

TEST_F(GridTest, CurrentRowFollowsTheQueryAndTheQueryFollowsTheGrid)
{
    // Both directions are checked: the query moves the grid, then the grid moves the query.
    q.setRow(2);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    grid->setCurrentIndex(grid->model()->index(1, 1));
    EXPECT_EQ(q.row(), 1);
    EXPECT_EQ(q.field("nome").asString(), "Areia");

    // Rows inserted and removed in the query show at once.
    q.append();
    q.field("id").setValue(4);
    EXPECT_EQ(grid->model()->rowCount(), 4);
    // The appended row follows the three existing ones and becomes current before it is posted.
    EXPECT_EQ(grid->currentIndex().row(), 3);
    q.cancel();
    // Cancelling an append removes the row itself, not just its values.
    EXPECT_EQ(grid->model()->rowCount(), 3);

    // Closing and reopening with other columns rebuilds the view.
    q.close();
    // A closed query shows no rows, and the SQL is replaced while it is closed.
    EXPECT_EQ(grid->model()->rowCount(), 0);
    q.setSqlText("select id, nome from t_mat");
    q.open();
    EXPECT_EQ(grid->model()->columnCount(), 2);
    EXPECT_EQ(grid->model()->rowCount(), 3);
}

TEST_F(GridTest, TitleClicksAreReportedAndNextColumnWraps)
{
    int clicked = -1;
    QObject::connect(grid, &ui::DBGrid::titleClicked, [&](int c) { clicked = c; });
    // Emits the header's own signal in place of a mouse click; the grid passes the column number
    // on.
    grid->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(clicked, 4);

    grid->setColumnHidden(6, true);
    q.setRow(1);
    grid->setSelectedColumn(5);
    // From column 5 the next is 6, which is hidden, so the selection wraps to 0; the row stays 1.
    grid->moveToNextColumn();
    EXPECT_EQ(grid->selectedColumn(), 0); // the hidden last column is skipped
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_F(GridTest, LargeResultsAreReadOnlyWhenShown)
{
    db::Query big(db);
    // Generates 100000 rows on the server, enough for eager work per row to be felt.
    big.setSqlText("select g as id, 'item ' || g as nome, g * 0.5 as valor from generate_series(1, 100000) g");
    big.open();
    // Declared after the query it shows, so that it is destroyed first.
    ui::DBGrid view(&window);
    GridColumn valor{"valor"};
    valor.footer = GridColumn::Footer::Sum;
    view.setColumns({GridColumn{"id"}, GridColumn{"nome"}, valor});
    view.setQuery(&big);
    view.resize(400, 300);
    window.show();
    EXPECT_EQ(view.model()->rowCount(), 100000);
    view.scrollToBottom();
    big.last();
    // Rows count from 0, so the last of 100000 is 99999 and holds "item 100000".
    EXPECT_EQ(view.currentIndex().row(), 99999);
    EXPECT_EQ(view.model()->data(view.model()->index(99999, 1), Qt::DisplayRole).toString(), "item 100000");
    // Half the sum of 1 to 100000: 0.5 × 5000050000 = 2500025000. The footer covers every row, not
    // just the visible ones.
    EXPECT_EQ(view.footerText(2), "2500025000");
}

TEST_F(GridTest, NewFieldOptionsKeepTheViewsColumnsAndCurrentCell)
{
    // A view of a few of the model's columns, as the quotation's offer grids are.
    ui::QueryModel model;
    model.setQuery(&q);
    QTableView view(&window);
    ui::GridHeader::install(&view);
    view.setModel(&model);
    view.horizontalHeader()->setFixedHeight(23);
    view.setColumnHidden(0, true);
    view.setColumnHidden(3, true);
    // Set before the options change, as the state that has to survive it.
    view.setCurrentIndex(model.index(1, 2));
    window.show();

    const int qtde = model.columnOf("QTDE");
    EXPECT_EQ(qtde, 2);
    // Names are matched without regard to case, and an unknown one gives -1.
    EXPECT_EQ(model.columnOf("Qtde"), 2);
    EXPECT_EQ(model.columnOf("nao_existe"), -1);
    q.fieldOptions("qtde").displayFormat = "#,##0.000";
    q.fieldOptions("qtde").displayLabel = "Quantidade";
    // The options were changed on the query; this makes the model take them up. A model reset
    // would do that too, but would lose the view's current cell.
    model.refreshOptions();

    EXPECT_EQ(model.data(model.index(1, qtde), Qt::DisplayRole).toString(), "2,500");
    EXPECT_EQ(model.headerData(qtde, Qt::Horizontal, Qt::DisplayRole).toString(), "Quantidade");
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_TRUE(view.isColumnHidden(3));
    EXPECT_FALSE(view.isColumnHidden(qtde));
    EXPECT_EQ(view.currentIndex(), model.index(1, 2));
    // The fixed height is the header's, measured or not.
    EXPECT_EQ(view.horizontalHeader()->sizeHint().height(), 23);
    EXPECT_EQ(view.horizontalHeader()->height(), 23);
    // One installed header per view.
    EXPECT_EQ(ui::GridHeader::install(&view), view.horizontalHeader());
}
