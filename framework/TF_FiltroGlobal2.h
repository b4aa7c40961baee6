// The criteria table of the generation-5 lists: rows of connector, column, operator and
// values, kept in memory, turned into conditions after the list's WHERE marker. Every
// value becomes a literal of its column's kind; the rewritten query is checked with a
// statement that returns no rows and then reopened, both read-only. A refused
// criterion leaves the list as it was and the dialog open.
#pragma once

#include "FiltroSql.h"
#include "GlobalForms.h"
#include "Param.h"
#include "UpdateSql.h"

#include <QPointer>

class QLabel;

namespace db {
class Field;
class Query;
} // namespace db
namespace ui {
class DBComboBox;
class DBEdit;
class DBGrid;
} // namespace ui

class TF_FiltroGlobal2 : public TFilter {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *parent = nullptr);
    void retranslateUi() override;

    // The criteria rows (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2), in memory only.
    db::Query *Q_Criterio;
    db::UpdateSql Upd_Criterio;
    db::Query *QryTeste;

    ui::DBGrid *DBCtrlGrid1;
    QWidget *Panel1;
    QLabel *Label1, *Label2, *Label3, *Label4;
    ui::DBComboBox *DBComboBox3; // CONECTOR
    ui::DBComboBox *DBComboBox1; // CAMPO
    ui::DBComboBox *DBComboBox2; // OPERADOR
    ui::DBEdit *DBEdit1;         // VALOR1
    ui::DBEdit *DBEdit2;         // VALOR2
    QWidget *DBNavigator1;
    QToolButton *nbInsert, *nbDelete;

    QList<db::Param> ParametersValues;
    QString CampoDefault;
    bool OK = false;

    // Shows the dialog over the query; the caller filled Q_Criterio before and reads OK
    // and Q_Criterio after.
    void Filtro(db::Query &query);

protected:
    void B_OKClick() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void nbInsertClick();
    void nbDeleteClick();
    void Q_CriterioNewRecord(db::Query &q);
    void Q_CriterioFieldChange(db::Field &f);
    void DBEdit1Enter();
    void DBEdit2Enter();
    QString operadorAtual() const;
    // Rewrites and reopens the caller's query; false after telling the person why not.
    bool aplica();

    QPointer<db::Query> m_alvo;
    QList<sqllit::Coluna> m_colunas;
};
