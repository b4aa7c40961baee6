// The comparison of a quotation as a chart: each supplier's converted total beside the
// total of the "Valor Ideal" column, and, for the item selected in the grid, each
// supplier's unit price in the quotation's currency with the lowest marked.
//
// The figures come from the comparison grid's own item query, read through its model
// (no query of its own): the chart follows every change the grid's model announces, so
// a price typed into the grid shows at once. `extraiGraficoCotacao` is the pure part
// (rows of values in, bars out); `GraficoCotacao` is the window that draws them.
#pragma once

#include "Decimal.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractItemModel;
class QItemSelectionModel;
class QLabel;
class QTimer;
namespace ui { class QueryModel; }
QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace compras {

// One bar: the supplier's position in the grid, its label and value; `destaque` marks
// the lowest unit price of the item.
struct BarraGrafico {
    int posicao = 0;
    QString rotulo;
    db::Decimal valor;
    bool destaque = false;
};

struct DadosGraficoCotacao {
    // Per position 1..N: the sum of its converted item totals.
    std::vector<BarraGrafico> totais;
    // The sum of the "Valor Ideal" column (the lowest converted total of each item).
    db::Decimal totalIdeal;
    // The selected item (empty when no row is selected).
    QString material;
    // Per position with an offer for the selected item (a non-zero converted total):
    // its unit price converted to the quotation's currency.
    std::vector<BarraGrafico> precos;
};

// A value of the item query: row and field name (a per-position field with its suffix,
// "VALOR_TOTAL_CONVERTIDO_2"); a null value where there is none.
using LeituraItens = std::function<QVariant(int linha, const QString &campo)>;

// The chart's figures from `linhas` rows of the item query with `posicoes` supplier
// positions; `linhaAtual` is the selected row (-1: none) and `nome` gives a position's
// supplier name.
//
// A unit price is converted by the rate the grid applied to the line: converted total ÷
// total (1 when the quotation is in one currency), so that suppliers quoting in
// different currencies are compared in the same one, as the "Valor Ideal" compares them.
DadosGraficoCotacao extraiGraficoCotacao(const LeituraItens &valor, int linhas, int posicoes, int linhaAtual,
                                         const std::function<QString(int posicao)> &nome);

} // namespace compras

// The chart window of the quotation screen: a tool window over the screen, shown and
// hidden by the item panel's toggle; closing it unchecks the toggle (`fechado`).
class GraficoCotacao : public QWidget {
    Q_OBJECT
public:
    // `modelo` is the comparison grid's model and `selecao` its shared selection; `nome`
    // gives the supplier name of a position.
    GraficoCotacao(ui::QueryModel *modelo, QItemSelectionModel *selecao, std::function<QString(int)> nome,
                   QWidget *parent);

    // The figures now drawn (for checks).
    const compras::DadosGraficoCotacao &dados() const { return m_dados; }
    // Reads the grid again and redraws.
    void atualiza();
    void retranslateUi();

signals:
    void fechado();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void agenda();
    void desenhaTotais();
    void desenhaPrecos();

    QPointer<ui::QueryModel> m_modelo;
    QPointer<QItemSelectionModel> m_selecao;
    std::function<QString(int)> m_nome;
    compras::DadosGraficoCotacao m_dados;
    QChartView *m_vistaTotais;
    QChartView *m_vistaPrecos;
    QTimer *m_atraso;
};

// The toggle of the item panel's strip: checked, it shows the chart window (made by
// `cria` on first use); unchecked, it hides it. Closing the window unchecks it.
class AlternadorGrafico : public QToolButton {
    Q_OBJECT
public:
    AlternadorGrafico(QWidget *parent, std::function<GraficoCotacao *()> cria);
    GraficoCotacao *grafico() const { return m_grafico; }

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void retranslateUi();
    void alterna(bool mostra);

    std::function<GraficoCotacao *()> m_cria;
    QPointer<GraficoCotacao> m_grafico;
};
