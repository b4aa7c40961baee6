// Adding suppliers to a quotation ("Adiciona Participante na Cotação de Compra"): the
// suppliers suggested for the process's materials and all the others, each list with
// its own search; the chosen ones join the quotation in list order.
#pragma once

#include "DBGrid.h"
#include "GlobalForms.h"
#include "Query.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class TF_CotacaoCompraDetalhe;

class TF_CotacaoCompraDetalheParticipante : public TFilter {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheParticipante(TF_CotacaoCompraDetalhe *detalhe);
    void retranslateUi() override;

    QGroupBox *GroupBox1, *GroupBox2;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    QLineEdit *Word_Search1, *Word_Search2;
    QToolButton *B_PesquisaSugerido, *B_PesquisaTodos;
    ui::DBGrid *DBGrid1, *DBGrid2;
    db::Query *Q_Sugerido, *Q_Todos;

    // The statement of a list with its search condition (pure: for tests).
    // `sugeridos` chooses the list; `coluna` 0..3 and `operador` 0..8 as the lists.
    static QString SqlLista(bool sugeridos, int coluna, int operador, bool comPesquisa);
    // The search value as bound: upper case, only digits for the CNPJ column, with the
    // operator's wildcards.
    static QString ValorPesquisa(const QString &texto, int coluna, int operador);

protected:
    void FormShow() override;
    void B_OKClick() override;
    // Enter in a list acts as OK.
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void pesquisa(bool sugeridos);
    void abreLista(bool sugeridos, bool comPesquisa, const QString &ordem = {});
    void ordena(bool sugeridos, int coluna);
    ui::DBGrid *criaGrade(QWidget *pai, const char *nome, db::Query *q, bool sugeridos);

    TF_CotacaoCompraDetalhe *m_detalhe;
    QString m_ordemSugerido, m_ordemTodos;
    bool m_pesquisaSugerido = false, m_pesquisaTodos = false;
};
