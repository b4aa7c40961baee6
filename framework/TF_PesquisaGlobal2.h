// The word-search dialogs of generations 2 and 5: the caller passes a SELECT, the
// dialog wraps it with its markers, and the person narrows the rows by a column, an
// operator and a word (written as a quoted literal), sorts them by title clicks and
// picks one. The chosen row's column ResultField comes back, or null. One instance of
// each, F_PesquisaGlobal2 and F_PesquisaGlobal5, lives from library start to LibExit.
#pragma once

#include "GlobalForms.h"
#include "LiteralSql.h"
#include "PesquisaSql.h"

#include <QVariant>
#include <QVariantMap>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace db { class Query; }
namespace ui {
class DBGrid;
struct GridColumn;
} // namespace ui

enum pgStyle { pgSingle, pgWordSearch };

// What the two generations share; they differ in the order of their lists, where the
// search button sits, and what happens after a search.
class TF_PesquisaPalavra : public TFilter {
    Q_OBJECT
public:
    void retranslateUi() override;

    db::Query *Query;
    int ResultField = 1;

    QFrame *ToolButton1;
    QToolButton *B_Tabela;
    QWidget *Panel1;
    QComboBox *ComboBox1; // column
    QComboBox *ComboBox2; // operator
    QLineEdit *Word_Search;
    QRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
    ui::DBGrid *DBGrid1;
    QMenu *PopupMenu1, *PopupMenu2;
    QAction *Pesquisar1, *OK1, *Cancela1, *Localizar1;

    // The search of the word (button, Enter in the word box, the menus).
    void Pesquisa();
    // Sorts by a column (the server's name), ascending.
    void OrdenaTitulo(const QString &campo);

protected:
    TF_PesquisaPalavra(bool geracao5, QWidget *parent);
    // The search button of the generation.
    virtual QToolButton *botaoPesquisa() const = 0;
    // After a search found its rows.
    virtual void depoisDaPesquisa() {}
    // Columns left out of the column list and hidden in the grid.
    virtual bool colunaOculta(const QString &nome) const { return false; }
    // Columns left out of the column list only.
    virtual bool foraDaLista(const QString &nome) const { return colunaOculta(nome); }
    // How the grid shows a column (read-only text unless changed here).
    virtual void colunaGrade(ui::GridColumn &coluna) const {}
    // The person confirmed a row; the query is still open.
    virtual void aoEscolher() {}
    void FormShow() override;

    // Opens the caller's SELECT wrapped, shows the dialog, and gives the result.
    QVariant abre(const QString &sql, int resultField, const QString &orderField, pgStyle style,
                  int defaultOperator, int defaultField, const QVariantMap &parametros);
    // Reopens on a new caller SELECT, keeping the dialog's choices.
    void reabre(const QString &sql, const QString &orderField, const QVariantMap &parametros);
    const QList<sqllit::Coluna> &colunas() const { return m_colunas; }

    bool m_geracao5;
    bool m_focoPalavra = false;

private:
    QList<pesquisasql::Operador> operadores() const;
    pesquisasql::Caixa caixa() const;
    void Word_SearchChange();
    void DBGrid1TitleClick(int column);

    QList<sqllit::Coluna> m_colunas;
};

class TF_PesquisaGlobal2 : public TF_PesquisaPalavra {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
    void retranslateUi() override;

    QToolButton *B_Pesquisa;

    // DefaultOperator and DefaultField are 1-based positions in the lists; parametros
    // binds named parameters of the SELECT.
    void Open(const QString &sql, int resultField, QVariant &result, pgStyle style, int defaultOperator,
              int defaultField, const QVariantMap &parametros = {});

protected:
    QToolButton *botaoPesquisa() const override { return B_Pesquisa; }
};

class TF_PesquisaGlobal5 : public TF_PesquisaPalavra {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    void retranslateUi() override;

    QFrame *ToolButton2;
    QToolButton *B_Localiza;

    void Open(const QString &sql, int resultField, QVariant &result, const QString &orderField, pgStyle style,
              int defaultOperator, int defaultField, const QVariantMap &parametros = {});

protected:
    QToolButton *botaoPesquisa() const override { return B_Localiza; }
    // A single row found is the choice.
    void depoisDaPesquisa() override;
    bool colunaOculta(const QString &nome) const override;
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
