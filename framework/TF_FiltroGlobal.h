// The condition editor of the generation-2 lists: the person composes a condition with
// operator buttons (or types it), picks sort columns, and gets back the list's SQL
// wrapped with that condition and sort. The condition is checked with a statement that
// returns no rows, run read-only, before it is handed back.
#pragma once

#include "Filtro.h"
#include "FiltroSql.h"
#include "GlobalForms.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace db { class Query; }

class TF_FiltroGlobal : public TFilter {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget *parent = nullptr);
    void retranslateUi() override;

    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QListWidget *ListFieldWhere;
    QPlainTextEdit *MemoWhere;
    QToolButton *SpeedButton1, *SpeedButton2; // "&Limpar", "&Restaurar"
    QGroupBox *GroupBox1;                     // "Operadores"
    QToolButton *SpeedButton3, *SpeedButton6, *SpeedButton14, *SpeedButton16, *SpeedButton13, *SpeedButton15;
    QToolButton *SpeedButton7, *SpeedButton11, *SpeedButton10, *SpeedButton12;
    QToolButton *SpeedButton9, *SpeedButton8, *SpeedButton4, *SpeedButton5;
    QListWidget *ListFieldOrder, *ListFieldOrderSelect;
    QToolButton *B_adiciona, *B_Remove;
    QCheckBox *ckDesc;
    db::Query *Query1;

    // The query being filtered, during and after Filtro.
    db::Query *MTable() const { return m_tabela; }
    // Set by the caller before Filtro.
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    // Read after Filtro.
    QString ResultCommand;
    int ParametersCount = 0;
    QList<FiltroParametro> ParametersValues;
    QString StrWhere;

    // The sort list as comma-separated text (quoted names, " desc"), in and out.
    void setOrdem(const QString &lista);
    QString ordem() const;

    // The new SQL for the query, or its current SQL when the person cancelled or the
    // condition was refused. Hidden: confirms at once without showing anything.
    QString Filtro(db::Query &query, bool oculto);
    // Whether the last Filtro ended with a confirmed, checked condition.
    bool aceito() const { return m_aceito; }

    // The pieces the operator buttons append.
    void Expressao(const QString &caption, const QString &operador);
    void ExpressaoLike(int opcao);
    void Periodo();

protected:
    void B_OKClick() override;

private:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void B_adicionaClick();
    void B_RemoveClick();
    void anexa(const QString &texto);
    // The selected column of ListFieldWhere; none when nothing is selected.
    std::optional<sqllit::Coluna> colunaSelecionada() const;
    std::optional<sqllit::Coluna> coluna(const QString &nome) const;
    // The literal of a value for a column, or none after telling the person why not.
    std::optional<QString> literalDe(const sqllit::Coluna &c, const QString &valor);
    bool confirma();
    // The typed condition read as SQL text; false, after saying why, when it is refused.
    bool condicaoAceita(const QString &digitado);
    QToolButton *botao(const QString &nome, QWidget *pai);

    QPointer<db::Query> m_tabela; // MTable
    QList<sqllit::Coluna> m_colunas;
    QList<filtrosql::ItemOrdem> m_ordemInicial;
    bool m_aceito = false;
};
