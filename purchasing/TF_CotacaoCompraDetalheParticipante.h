// Adding suppliers to a quotation ("Adiciona Participante na Cotação de Compra"): the
// suppliers suggested for the process's materials and all the others, each list with
// its own search. OK returns the chosen ones in list order; the quotation screen adds
// them.
#pragma once

#include "DBGrid.h"
#include "GlobalForms.h"
#include "Query.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

// A supplier chosen in a list.
struct FornecedorEscolhido {
    int codigo = 0;
    double entidade = 0; // its entity in the register
    QString nome;        // its corporate name, for the messages about it
};

class TF_CotacaoCompraDetalheParticipante : public TFilter {
    Q_OBJECT
public:
    // The process (year, number) and its quotation whose suppliers are left out.
    TF_CotacaoCompraDetalheParticipante(QWidget *parent, int anoProcesso, int numeroProcesso, qint64 idCotacao);
    void retranslateUi() override;

    // The suppliers chosen, in list order, once OK accepted them (empty otherwise).
    const QList<FornecedorEscolhido> &escolhidos() const { return m_escolhidos; }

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
    QGroupBox *GroupBox1, *GroupBox2;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    QLineEdit *Word_Search1, *Word_Search2;
    QToolButton *B_PesquisaSugerido, *B_PesquisaTodos;
    ui::DBGrid *DBGrid1, *DBGrid2;
    db::Query *Q_Sugerido, *Q_Todos;


    void pesquisa(bool sugeridos);
    void abreLista(bool sugeridos, bool comPesquisa, const QString &ordem = {});
    void ordena(bool sugeridos, int coluna);
    ui::DBGrid *criaGrade(QWidget *pai, const char *nome, db::Query *q, bool sugeridos);

    int m_anoProcesso, m_numeroProcesso;
    qint64 m_idCotacao;
    QList<FornecedorEscolhido> m_escolhidos;
    QString m_ordemSugerido, m_ordemTodos;
    bool m_pesquisaSugerido = false, m_pesquisaTodos = false;
};
