// The six months of consumption as bars: the figures (newest month on the right, the
// average over six months), the printed report's page as a PDF read back by poppler
// (its labels as text, its bars as pixels of their colour) and the screen's chart.
#include "SolicitacaoFixture.h"

#include "ConsumoMensal.h"
#include "Engine.h"
#include "GraficoConsumo.h"
#include "Output.h"
#include "TF_Historico_Consumo_Compras.h"
#include "TF_Rel_Historico_Consumo_Compras.h"

#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using compras::MesConsumo;
using db::Decimal;

Decimal d(const char *s) { return *Decimal::fromPlainText(QLatin1String(s)); }

QString roda(const QString &programa, const QStringList &args)
{
    QProcess p;
    p.start(programa, args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool perto(QRgb a, const QColor &b)
{
    return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 && std::abs(qBlue(a) - b.blue()) < 40;
}

// The bars of a colour in an image, from left to right: the tallest run of the colour in
// each group of adjacent columns holding it.
std::vector<int> alturasBarras(const QImage &img, const QColor &cor)
{
    std::vector<int> alturas;
    bool dentro = false;
    for (int x = 0; x < img.width(); ++x) {
        int maior = 0, seguidos = 0;
        for (int y = 0; y < img.height(); ++y) {
            seguidos = perto(img.pixel(x, y), cor) ? seguidos + 1 : 0;
            maior = std::max(maior, seguidos);
        }
        if (maior > 2) {
            if (!dentro)
                alturas.push_back(0);
            alturas.back() = std::max(alturas.back(), maior);
        }
        dentro = maior > 2;
    }
    return alturas;
}

} // namespace

TEST(ConsumoSeisMeses, NewestMonthLastAndTheAverageOverSixMonths)
{
    struct Caso {
        const char *nome;
        std::vector<MesConsumo> lidos; // newest first, as the statement gives them
        std::vector<const char *> meses;
        const char *media, *maximo;
    };
    const std::vector<Caso> casos = {
        {"seis meses", {{"JUN", d("6")}, {"MAI", d("5")}, {"ABR", d("4")}, {"MAR", d("3")}, {"FEV", d("2")}, {"JAN", d("1")}},
         {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN"}, "3.5", "6"},
        {"dois meses", {{"FEV", d("9")}, {"JAN", d("3")}}, {"JAN", "FEV"}, "2", "9"},
        {"nenhum mes", {}, {}, "0", "0"},
        {"um mes sem saida", {{"JAN", d("0")}}, {"JAN"}, "0", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = compras::consumoSeisMeses(c.lidos);
        QStringList meses;
        for (const auto &m : r.meses)
            meses << m.mes;
        QStringList esperados;
        for (const char *m : c.meses)
            esperados << QLatin1String(m);
        EXPECT_EQ(meses, esperados);
        EXPECT_EQ(r.media, d(c.media));
        EXPECT_EQ(r.maximo, d(c.maximo));
    }
}

class HistoricoGraficoTest : public SolicitacaoTest {
protected:
    // A request of material 1003 in company 1, whose material had 10, 20, 30 and 40 out
    // in the four months from January 2026 on. Returns its combined number.
    qlonglong solicitacaoComConsumo()
    {
        banco.scalar("SELECT compras_teste.novo_processo(1, ARRAY[1003], ARRAY[10]::numeric[])");
        banco.exec("DELETE FROM orben_mat.saldo_estoque WHERE codigo_material = 1003");
        banco.exec("INSERT INTO orben_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_saida) "
                   "SELECT 1003, 1, make_date(2026, m, 1), m * 10 FROM generate_series(1, 4) m");
        return banco.scalar("SELECT max(sequencial_solicitacao) FROM orben_mat.v_historico_consumo_compra "
                            "WHERE codigo_material = 1003 AND codigo_empresa = 1")
            .toLongLong();
    }
};

TEST_F(HistoricoGraficoTest, TheReportsPagePrintsTheMonthsAsLabelledBarsWithTheAverage)
{
    const qlonglong seq = solicitacaoComConsumo();
    ASSERT_GT(seq, 0);
    TF_Rel_Historico_Consumo_Compras rel;
    rel.AbreSolicitacoes({seq});
    ASSERT_EQ(rel.Q_Relatorio->recordCount(), 1);
    const report::Document doc = report::render(rel.QuickRep1);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("historico.pdf"));
    report::writePdf(doc, pdf);

    // Each month under its bar with its quantity, and the average's legend.
    const QString texto = roda(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QStringList linhas;
    for (const QString &l : texto.split(QLatin1Char('\n')))
        linhas << l.simplified();
    EXPECT_TRUE(linhas.contains(QStringLiteral("JAN/2026 FEB/2026 MAR/2026 APR/2026"))) << texto.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("10,00 20,00 30,00 40,00"))) << texto.toStdString();
    const auto linhaCom = [&](const QString &t) {
        for (const QString &l : linhas)
            if (l.contains(t))
                return l;
        return QString();
    };
    EXPECT_TRUE(texto.contains(QStringLiteral("- - - Média de Consumo")));
    EXPECT_TRUE(linhaCom(QStringLiteral("Média de Consumo:")).contains(QStringLiteral("16,67")));

    // The page as poppler draws it: four bars of the bars' colour, in the proportions of
    // 10, 20, 30 and 40, and the dashed average line.
    roda(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), pdf, pasta.filePath(QStringLiteral("pagina"))});
    const QImage pagina(pasta.filePath(QStringLiteral("pagina.png")));
    ASSERT_FALSE(pagina.isNull());
    const std::vector<int> alturas = alturasBarras(pagina, compras::corBarraConsumo());
    ASSERT_EQ(alturas.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(double(alturas[size_t(i)]) / alturas[3], (i + 1) / 4.0, 0.06) << i;
    int vermelhos = 0;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            vermelhos += perto(pagina.pixel(x, y), compras::corMediaConsumo());
    EXPECT_GT(vermelhos, 100);
}

TEST_F(HistoricoGraficoTest, TheScreenChartsTheCurrentRequestsMaterial)
{
    solicitacaoComConsumo();
    TF_Historico_Consumo_Compras tela;
    tela.show();
    ASSERT_NE(tela.findChild<GraficoConsumo *>(QStringLiteral("chtConsumo")), nullptr);
    EXPECT_TRUE(tela.Grafico->consumo().meses.empty());
    tela.DateEdit1->setDate(QDate::currentDate().addYears(-1));
    tela.DateEdit2->setDate(QDate::currentDate().addDays(1));
    tela.Edit1->setText(QStringLiteral("1003"));
    tela.Edit_Ano_Sol_Inicial->setValue(1999);
    tela.Edit_Ano_Sol_Final->setValue(9999);
    tela.SpeedButton2->click();
    QApplication::processEvents();
    ASSERT_GT(tela.Q_Solicitacao->recordCount(), 0);
    const auto &c = tela.Grafico->consumo();
    ASSERT_EQ(c.meses.size(), 4u);
    EXPECT_EQ(c.meses.front().mes, "JAN/2026");
    EXPECT_EQ(c.meses.back().valor, d("40"));
    EXPECT_EQ(c.media, d("16.6667"));
    EXPECT_TRUE(tela.Grafico->chart()->title().contains(QStringLiteral("16,67")));
}
