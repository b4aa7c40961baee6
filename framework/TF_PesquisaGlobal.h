// The simple search dialog: the caller writes its query text, which compares a column
// with the parameter :WordSearch; the dialog binds the typed word with its % signs,
// shows the rows in a read-only grid, sorts them by title clicks, and hands back one
// column of the chosen row (and the whole row), or null when the person cancelled.
// One instance, F_PesquisaGlobal, lives from library start to LibExit.
#pragma once

#include "GlobalForms.h"
#include "PesquisaSql.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace db { class Query; }
namespace ui { class DBGrid; }

class TF_PesquisaGlobal : public TFilter {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);
    void retranslateUi() override;

    // Set by the caller before Open.
    db::Query *Query;
    int ResultField = 1;   // 1-based column returned
    bool WordSearch = true;
    // After OK: every column of the chosen row, in query order.
    QVariantList Results;

    QFrame *ToolButton1;
    QToolButton *B_Tabela;
    QWidget *Panel1;
    QLineEdit *Word_Search;
    QLabel *Label1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QToolButton *B_Pesquisa;
    ui::DBGrid *DBGrid1;
    QMenu *PopupMenu1, *PopupMenu2;
    QAction *Pesquisar1, *OK1, *Cancela1, *Pesquisar2;

    // Shows the dialog; the chosen row's column ResultField, or null.
    QVariant Open();
    // A column (1-based) of the last chosen row.
    QVariant GetResults(int index) const { return Results.value(index - 1); }

    // The title-click sort of the query text, ascending then descending; a text the
    // server refuses is put back.
    void OrdenaPesquisa(const QString &campo);

protected:
    void FormShow() override;

private:
    void B_PesquisaClick();
    void DBGrid1TitleClick(int column);
    void ajustaTitulos();
    pesquisasql::Modo modo() const;
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
