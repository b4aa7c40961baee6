// The printed list of the accounting inconsistencies: straight to the printer, with
// neither a print dialog nor a preview, with the company and the period in its header
// and every error description printed whole.
#include "PrintFixture.h"

#include "Database.h"
#include "Query.h"
#include "TF_ProcessarContabilizacaoInconsistencia.h"
#include "TestDatabase.h"

#include <QFile>
#include <QPrinter>
#include <QToolButton>

class InconsistenciaImpressaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        banco.open();
        registra("NF 100", QStringLiteral("Conta contábil não informada"));
        // Longer than the 250 characters the screen's grid shows.
        QStringList partes;
        for (int i = 1; i <= 30; ++i)
            partes << QStringLiteral("parte%1").arg(i, 2, 10, QLatin1Char('0'));
        longa = QStringLiteral("Centro de custo inexistente: ") + partes.join(u' ') + QStringLiteral(" encerra o texto");
        ASSERT_GT(longa.size(), 250);
        registra("NF 101", longa);
        banco.exec(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
        // Made once the session is there: its creation reads the company and the date.
        telaCriada = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
    }
    void registra(const char *documento, const QString &descricao)
    {
        banco.execNamed(QStringLiteral("select pkg_inconsistencia_contabil.registra(1, 'CH-' || :doc, 'ENTRADA', "
                                       ":doc, :descricao)"),
                        {QString::fromLatin1(documento), descricao});
    }

    QApplication &app = test::qtApp();
    test::TestDatabase tdb;
    db::Database banco{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> telaCriada;
    TF_ProcessarContabilizacaoInconsistencia &tela() { return *telaCriada; }
    QTemporaryDir dir;
    QString longa;
};

TEST_F(InconsistenciaImpressaTest, PrintsStraightToThePrinterWithTheWholeDescription)
{
    tela().Q_Inconsistencia->open();
    ASSERT_EQ(tela().Q_Inconsistencia->recordCount(), 2);
    EXPECT_TRUE(tela().B_Imprime->isEnabled());
    // The screen's printer stands for the workstation's default one.
    const QString pdf = dir.filePath(QStringLiteral("inconsistencias.pdf"));
    tela().printer().setOutputFormat(QPrinter::PdfFormat);
    tela().printer().setOutputFileName(pdf);
    tela().B_Imprime->click();
    EXPECT_TRUE(dialogs->shown().isEmpty()); // no print dialog, no preview
    ASSERT_TRUE(QFile::exists(pdf));

    const QString texto = pt::pdfText(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Relação Inconsistências Contabilização")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Empresa:\\s+ORBEN INDUSTRIA DE ALIMENTOS LTDA"))));
    ASSERT_TRUE(tela().sPeriodoContabil.contains(QRegularExpression(QStringLiteral("^(\\d\\d/\\d\\d/\\d{4}) a \\1$"))));
    EXPECT_TRUE(texto.contains(QStringLiteral("Período:")));
    EXPECT_TRUE(texto.contains(tela().sPeriodoContabil));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Empresa\\s+Data\\s+Chave\\s+Espécie\\s+Documento\\s+Descrição"))));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("1\\s+\\d\\d/\\d\\d/\\d{4}\\s+CH-NF 100\\s+ENTRADA\\s+NF 100\\s+Conta contábil não informada"))));
    // The memo grows with the text: its last words print too, on lines of their own.
    EXPECT_TRUE(texto.contains(QStringLiteral("parte30")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("encerra\\s+o\\s+texto"))));

    // The same rows in the generated pages: the long description's detail is the taller.
    const report::Document doc = report::render(tela().Relatorio);
    ASSERT_EQ(doc.pageCount(), 1);
    std::vector<double> alturas;
    for (const auto &b : doc.pages[0].bands)
        if (b.kind == report::BandKind::Detail)
            alturas.push_back(b.height);
    ASSERT_EQ(alturas.size(), 2u);
    EXPECT_GT(alturas[1], 2 * alturas[0]);
}
