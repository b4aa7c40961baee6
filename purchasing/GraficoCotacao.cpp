// The quotation's comparison chart: the figures read from the grid's item query, and the
// tool window that draws them with Qt Charts.
#include "GraficoCotacao.h"

#include "ConsultaMateriais.h"
#include "Format.h"
#include "Query.h"
#include "QueryModel.h"
#include "Value.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QTimer>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace compras {

namespace {

// A value that toDecimal can't turn into a number counts as zero, so an absent field or an empty
// cell adds nothing to the sums below.
db::Decimal dec(const QVariant &v) { return db::toDecimal(v).value_or(db::Decimal(0)); }

} // namespace

DadosGraficoCotacao extraiGraficoCotacao(const LeituraItens &valor, int linhas, int posicoes, int linhaAtual,
                                         const std::function<QString(int)> &nome)
{
    // Works only on what `valor` and `nome` return, in two parts: sums over all rows first, then
    // the figures of the one selected row.
    DadosGraficoCotacao d;
    const auto campo = [](const char *c, int n) { return colunaPosicao(QLatin1String(c), n); };
    // Every position gets a bar, even with a total of zero, so the entry for position n sits at
    // index n - 1.
    for (int n = 1; n <= posicoes; ++n) {
        BarraGrafico b{n, nome(n), db::Decimal(0), false};
        for (int r = 0; r < linhas; ++r)
            b.valor += dec(valor(r, campo("VALOR_TOTAL_CONVERTIDO", n)));
        d.totais.push_back(std::move(b));
    }
    for (int r = 0; r < linhas; ++r)
        d.totalIdeal += dec(valor(r, QStringLiteral("MENOR_VALOR")));
    // Also catches a row number left over from a longer list. The totals are already filled here;
    // material and prices stay empty.
    if (linhaAtual < 0 || linhaAtual >= linhas)
        return d;

    d.material = valor(linhaAtual, QStringLiteral("NOME_MATERIAL")).toString();
    // Empty until the first offer is met, so that a price of zero is not mistaken for "none yet".
    std::optional<db::Decimal> menor;
    for (int n = 1; n <= posicoes; ++n) {
        const db::Decimal convertido = dec(valor(linhaAtual, campo("VALOR_TOTAL_CONVERTIDO", n)));
        if (convertido.isZero())
            continue; // no offer for the item: no bar, as the "Valor Ideal" ignores it
        // The ratio of the two totals stands for the exchange rate. With a unit price of 10, a
        // total of 100 and a converted total of 550, the price becomes 10 × 550 ÷ 100 = 55. A zero
        // total would divide by zero, so the unit price is then kept as it is.
        const db::Decimal total = dec(valor(linhaAtual, campo("VALOR_TOTAL", n)));
        const db::Decimal unitario = dec(valor(linhaAtual, campo("VALOR_UNITARIO", n)));
        // The rate the grid applied to the line; the unit price itself in one currency.
        const db::Decimal preco =
            total == convertido || total.isZero() ? unitario : (unitario * convertido).divided(total, 5);
        d.precos.push_back({n, nome(n), preco, false});
        if (!menor || preco < *menor)
            menor = preco;
    }
    // The lowest price is known only after all positions are read, hence a second pass. Suppliers
    // tied at the lowest price are all marked. `menor` holds a value whenever this loop has a bar
    // to visit.
    for (BarraGrafico &b : d.precos)
        b.destaque = b.valor == *menor;
    return d;
}

} // namespace compras

namespace {

const QString kDuasCasas = QStringLiteral(",0.00");
const QString kPreco = QStringLiteral(",0.00###");

// The name is cut before it is escaped, so the cut can't fall inside an entity such as the one for
// "&". Name and figure go into one arg() call, so a "%3" inside a supplier's name is not taken for
// a placeholder.
QString rotuloBarra(const compras::BarraGrafico &b, const QString &picture)
{
    // The position makes two participations of one supplier two categories.
    // Rich text: the figure under the supplier's name.
    return QStringLiteral("%1 - %2<br>%3").arg(b.posicao).arg(b.rotulo.left(22).trimmed().toHtmlEscaped(),
                                                            db::formatDecimal(picture, b.valor));
}

// A chart of one stacked series of two sets: the plain bars and the marked ones, so that
// the mark has its own colour and its own entry in the legend. The bars lie across, so
// that each category's label (supplier and figure) reads whole.
void desenha(QChart *grafico, const QString &titulo, const QStringList &categorias, const QList<qreal> &normais,
             const QList<qreal> &marcadas, const QString &nomeNormais, const QString &nomeMarcadas,
             const QColor &corMarcadas)
{
    // Each redraw builds the chart anew. Qt deletes the removed series together with their bar
    // sets, so no pointer to them may be kept between calls.
    grafico->removeAllSeries();
    for (QAbstractAxis *eixo : grafico->axes())
        grafico->removeAxis(eixo);
    grafico->setTitle(titulo);
    // `categorias`, `normais` and `marcadas` run in parallel. Each index has its value in one of
    // the two lists and zero in the other, so the stack shows a single bar in one of the two
    // colours.
    auto *plano = new QBarSet(nomeNormais);
    plano->append(normais);
    plano->setColor(QColor(0x4A, 0x7E, 0xBB));
    auto *marca = new QBarSet(nomeMarcadas);
    marca->append(marcadas);
    marca->setColor(corMarcadas);
    auto *serie = new QHorizontalStackedBarSeries;
    serie->append(plano);
    serie->append(marca);
    // The chart takes ownership of the series, which already owns its sets. Series and axis must
    // both belong to the chart before attachAxis can join them, so the order of these calls
    // matters.
    grafico->addSeries(serie);
    auto *x = new QBarCategoryAxis;
    x->append(categorias);
    grafico->addAxis(x, Qt::AlignLeft);
    serie->attachAxis(x);
    auto *y = new QValueAxis;
    // The axis ends a tenth beyond the longest bar: 200 gives 0 to 220. With no bars, or only
    // zeros, it runs from 0 to 1 so that it still has a length.
    qreal maximo = 0;
    for (int i = 0; i < normais.size(); ++i)
        maximo = std::max(maximo, normais[i] + marcadas[i]);
    y->setRange(0, maximo > 0 ? maximo * 1.1 : 1);
    y->setLabelFormat(QStringLiteral("%.2f"));
    grafico->addAxis(y, Qt::AlignBottom);
    serie->attachAxis(y);
}

QChartView *vista(QWidget *pai, const char *nome)
{
    // The view owns its chart and `pai` owns the view, so nothing here needs deleting by hand.
    auto *v = new QChartView(new QChart, pai);
    v->setObjectName(QLatin1String(nome));
    v->setRenderHint(QPainter::Antialiasing);
    v->chart()->legend()->setAlignment(Qt::AlignBottom);
    v->setMinimumSize(360, 260);
    return v;
}

} // namespace

GraficoCotacao::GraficoCotacao(ui::QueryModel *modelo, QItemSelectionModel *selecao, std::function<QString(int)> nome,
                               QWidget *parent)
    : QWidget(parent, Qt::Tool), m_modelo(modelo), m_selecao(selecao), m_nome(std::move(nome))
{
    setObjectName(QStringLiteral("GraficoCotacao"));
    auto *l = new QHBoxLayout(this);
    m_vistaTotais = vista(this, "chtTotaisFornecedores");
    m_vistaPrecos = vista(this, "chtPrecosItem");
    l->addWidget(m_vistaTotais);
    l->addWidget(m_vistaPrecos);
    resize(1100, 380);

    // Typing changes one row at a time and a reopening resets everything: both come as
    // model signals, gathered into one redraw once the event loop is free.
    m_atraso = new QTimer(this);
    // Starting a timer that is already running restarts it, so a burst of signals ends in one call
    // of atualiza().
    m_atraso->setSingleShot(true);
    m_atraso->setInterval(0);
    connect(m_atraso, &QTimer::timeout, this, &GraficoCotacao::atualiza);
    connect(modelo, &QAbstractItemModel::dataChanged, this, &GraficoCotacao::agenda);
    connect(modelo, &QAbstractItemModel::modelReset, this, &GraficoCotacao::agenda);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, &GraficoCotacao::agenda);
    connect(modelo, &QAbstractItemModel::rowsInserted, this, &GraficoCotacao::agenda);
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, &GraficoCotacao::agenda);
    // Supplier positions are columns of the query, so new columns can mean new suppliers.
    connect(modelo, &QAbstractItemModel::columnsInserted, this, &GraficoCotacao::agenda);
    // Moving between cells of the same row doesn't fire this signal and costs no redraw.
    connect(selecao, &QItemSelectionModel::currentRowChanged, this, &GraficoCotacao::agenda);
    retranslateUi();
}

void GraficoCotacao::agenda()
{
    // Hidden, it costs nothing: showing it reads the grid afresh.
    if (isVisible())
        m_atraso->start();
}

void GraficoCotacao::atualiza()
{
    // Cleared first, so that a destroyed model or a closed query leaves empty charts instead of
    // old figures.
    m_dados = {};
    db::Query *q = m_modelo ? m_modelo->query() : nullptr;
    if (q && q->isActive()) {
        // The number of suppliers is found by probing field names until one is missing: with
        // suffixes 1, 2 and 3 present, the result is 3. The numbering must therefore have no gaps.
        int posicoes = 0;
        while (q->hasField(compras::colunaPosicao(QStringLiteral("VALOR_TOTAL_CONVERTIDO"), posicoes + 1)))
            ++posicoes;
        const auto valor = [q](int linha, const QString &campo) {
            const int c = q->fieldIndex(campo);
            return c < 0 ? QVariant() : q->valueAt(linha, c);
        };
        // Without a valid selection the query's own current row is used. extraiGraficoCotacao
        // checks the range.
        const int atual = m_selecao && m_selecao->currentIndex().isValid() ? m_selecao->currentIndex().row() : q->row();
        m_dados = compras::extraiGraficoCotacao(valor, q->recordCount(), posicoes, atual, m_nome);
    }
    desenhaTotais();
    desenhaPrecos();
}

void GraficoCotacao::desenhaTotais()
{
    // Suppliers go into the plain set and the ideal total into the marked one. Suppliers at 100
    // and 120 with an ideal of 95 give 100, 120, 0 and 0, 0, 95. Doubles serve only the bar
    // lengths; the labels are formatted from the decimals.
    QStringList categorias;
    QList<qreal> normais, marcadas;
    for (const auto &b : m_dados.totais) {
        categorias << rotuloBarra(b, kDuasCasas);
        normais << b.valor.toDouble();
        marcadas << 0;
    }
    categorias << tr("Valor Ideal") + QStringLiteral("<br>") + db::formatDecimal(kDuasCasas, m_dados.totalIdeal);
    normais << 0;
    marcadas << m_dados.totalIdeal.toDouble();
    desenha(m_vistaTotais->chart(), tr("Total convertido por fornecedor"), categorias, normais, marcadas,
            tr("Total convertido"), tr("Valor Ideal"), QColor(0x3C, 0xB3, 0x71));
}

void GraficoCotacao::desenhaPrecos()
{
    QStringList categorias;
    QList<qreal> normais, marcadas;
    // Prices of 10 and 8 give 10, 0 in the plain set and 0, 8 in the marked one.
    for (const auto &b : m_dados.precos) {
        categorias << rotuloBarra(b, kPreco);
        normais << (b.destaque ? 0 : b.valor.toDouble());
        marcadas << (b.destaque ? b.valor.toDouble() : 0);
    }
    const QString titulo = m_dados.material.isEmpty() ? tr("Preço unitário do item")
                                                      : tr("Preço unitário: %1").arg(m_dados.material.left(60).toHtmlEscaped());
    desenha(m_vistaPrecos->chart(), titulo, categorias, normais, marcadas, tr("Preço unitário"), tr("Menor preço"),
            QColor(0x3C, 0xB3, 0x71));
}

void GraficoCotacao::retranslateUi()
{
    setWindowTitle(tr("Gráfico da Cotação"));
    // Titles and legend texts are set while drawing, so a visible chart must be redrawn to change
    // language. A hidden one gets its new texts when shown.
    if (isVisible())
        atualiza();
}

void GraficoCotacao::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Changes announced while the window was hidden were dropped by agenda(), so the grid is read
    // here at once.
    atualiza();
}

void GraficoCotacao::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    // Sent on closing but not on a plain hide(), so the toggle's own hiding does not come back to
    // it as a signal.
    emit fechado();
}

void GraficoCotacao::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(e);
}

AlternadorGrafico::AlternadorGrafico(QWidget *parent, std::function<GraficoCotacao *()> cria)
    : QToolButton(parent), m_cria(std::move(cria))
{
    setObjectName(QStringLiteral("btnGrafico"));
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    // Clicks and setChecked() both end in alterna(), so the button's state alone decides whether
    // the chart is shown.
    connect(this, &QToolButton::toggled, this, &AlternadorGrafico::alterna);
    retranslateUi();
}

void AlternadorGrafico::alterna(bool mostra)
{
    if (!mostra) {
        if (m_grafico)
            m_grafico->hide();
        return;
    }
    // The pointer turns null if the window is destroyed, and the next check then makes a new one.
    // An existing window is reused where the user left it, as it is placed only on creation.
    if (!m_grafico) {
        m_grafico = m_cria();
        connect(m_grafico, &GraficoCotacao::fechado, this, [this] { setChecked(false); });
        // The screen is shown again for every process: leaving it takes the chart away.
        window()->installEventFilter(this);
        // Over the lower part of the screen, where the offer headers are.
        if (QWidget *tela = window()) {
            // Centred across the screen, 40 pixels above its lower edge. A screen 1400 wide and a
            // chart 1100 wide leave 150 on each side. The lower limit of 0 keeps a chart larger
            // than the screen at its top left corner.
            const QRect r = tela->geometry();
            m_grafico->move(r.left() + std::max(0, r.width() - m_grafico->width()) / 2,
                            r.top() + std::max(0, r.height() - m_grafico->height() - 40));
        }
    }
    m_grafico->show();
    m_grafico->raise();
}

bool AlternadorGrafico::eventFilter(QObject *watched, QEvent *e)
{
    // Unchecking a button that is already unchecked emits nothing, so this is harmless when no
    // chart is open. The event itself is passed on.
    if (watched == window() && e->type() == QEvent::Hide)
        setChecked(false);
    return QToolButton::eventFilter(watched, e);
}

void AlternadorGrafico::retranslateUi()
{
    setText(tr("Gráfico"));
    setToolTip(tr("Mostrar ou ocultar o gráfico da comparação"));
}

void AlternadorGrafico::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QToolButton::changeEvent(e);
}
