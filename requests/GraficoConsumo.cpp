// The history screen's consumption chart.
#include "GraficoConsumo.h"

#include "Consultas.h"
#include "Format.h"
#include "Query.h"
#include "Value.h"

#include <QEvent>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace {
// Two decimals with thousands grouping, used for the title and the month labels; results are
// trimmed because the label needs no padding.
const QString kMascara = QStringLiteral("##,###,###,##0.00");
}

GraficoConsumo::GraficoConsumo(QWidget *parent) : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("chtConsumo"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    // Prepared once here; each mostra() call only changes the two parameters and reopens it.
    m_meses = new db::Query(this);
    m_meses->setObjectName(QStringLiteral("Q_MesGrafico"));
    m_meses->setDatabaseName(AliasBancoPrincipal);
    m_meses->setSqlText(compras::sqlConsumoMensal());
    // Draws the empty state: m_vazio starts true, so only the plain title appears until mostra()
    // has values.
    desenha();
}

void GraficoConsumo::mostra(const QVariant &empresa, const QVariant &material)
{
    std::vector<compras::MesConsumo> meses;
    // With either value null nothing is read, and the empty list passed on below replaces the
    // previous material's figures.
    m_vazio = empresa.isNull() || material.isNull();
    if (!m_vazio) {
        m_meses->close();
        m_meses->param(QStringLiteral("EMPRESA")).setValue(empresa);
        m_meses->param(QStringLiteral("MATERIAL")).setValue(material);
        m_meses->open();
        // A quantity that does not convert counts as 0, so its month still reaches the
        // calculation.
        for (int r = 0; r < m_meses->recordCount(); ++r)
            meses.push_back({m_meses->valueAt(r, 0).toString(),
                             db::toDecimal(m_meses->valueAt(r, 1)).value_or(db::Decimal(0))});
        m_meses->close();
    }
    m_consumo = compras::consumoSeisMeses(meses);
    desenha();
}

void GraficoConsumo::desenha()
{
    QChart *c = chart();
    // Every call rebuilds the chart from m_consumo, so the old series must go first or the bars
    // would pile up.
    c->removeAllSeries();
    for (QAbstractAxis *eixo : c->axes())
        c->removeAxis(eixo);
    c->setTitle(m_vazio ? tr("Consumo nos últimos 6 meses")
                        : tr("Consumo nos últimos 6 meses - Média de Consumo: %1")
                              .arg(db::formatDecimal(kMascara, m_consumo.media).trimmed()));
    if (m_vazio)
        return;
    auto *barras = new QBarSet(tr("Consumo"));
    barras->setColor(compras::corBarraConsumo());
    QStringList meses;
    for (const auto &m : m_consumo.meses) {
        *barras << m.valor.toDouble();
        // Rich text: the quantity under its month.
        meses << m.mes + QStringLiteral("<br>") + db::formatDecimal(kMascara, m.valor).trimmed();
    }
    auto *serie = new QBarSeries;
    serie->append(barras);
    // A series has to be in the chart before attachAxis() can link it to an axis of that chart.
    c->addSeries(serie);
    // The average across every month: a line over the categories' whole width.
    auto *media = new QLineSeries;
    media->setName(tr("Média de Consumo"));
    media->setColor(compras::corMediaConsumo());
    const qreal m = m_consumo.media.toDouble();
    // Category n is centred on n and reaches half a unit to each side, so six months give a line
    // from -0.5 to 5.5, and no months one from -0.5 to 0.5.
    media->append(-0.5, m);
    media->append(std::max<qsizetype>(1, meses.size()) - 0.5, m);
    c->addSeries(media);
    auto *x = new QBarCategoryAxis;
    x->append(meses.isEmpty() ? QStringList{QString()} : meses);
    c->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    media->attachAxis(x);
    auto *y = new QValueAxis;
    const double topo = m_consumo.maximo.toDouble();
    // Leaves a tenth of headroom: a maximum of 200 gives an axis up to 220. A maximum of 0 falls
    // back to 0..1, so the range never has zero height.
    y->setRange(0, topo > 0 ? topo * 1.1 : 1);
    y->setLabelFormat(QStringLiteral("%.2f"));
    c->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    media->attachAxis(y);
}

void GraficoConsumo::changeEvent(QEvent *e)
{
    // Title, legend and series names are translated while drawing, so a language change needs a
    // redraw, but no new read.
    if (e->type() == QEvent::LanguageChange)
        desenha();
    QChartView::changeEvent(e);
}
