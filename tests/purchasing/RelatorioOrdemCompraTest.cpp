// The purchase order as the supplier reads it, read back from the PDF with pdftotext:
// the line heads each whole and apart, the company and supplier numbers through their
// masks, and the account of a stock request under the unified chart of accounts.
#include "ListaFixture.h"

#include "ClausulaIn.h"
#include "RelatorioOrdemCompra.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

class RelatorioOrdemTest : public ListaTest {
protected:
    // One approved order of supplier 101 for 10 bearings (material 1003, a stock request).
    int ordem()
    {
        const qlonglong id = banco.scalar("SELECT compras_teste.novo_processo(1, ARRAY[1003], ARRAY[10]::numeric[])")
                                 .toLongLong();
        banco.scalar("SELECT compras_teste.participa(CAST(:id AS bigint), 101)", {id});
        return banco.scalar("SELECT compras_teste.ordem_aprovada(CAST(:id AS bigint), 101, ARRAY[1003], "
                            "ARRAY[10]::numeric[], ARRAY[12.5]::numeric[])",
                            {id})
            .toInt();
    }
    // The order rendered to a PDF and read back in its layout.
    QString texto(int numero)
    {
        QObject dono;
        RelatorioOrdemCompra r(&dono);
        LimpaClausulaIn(7);
        InsereClausulaIn(7, numero);
        r.abre(7, QDate::currentDate().year(), numero);
        const QString pdf = pasta.filePath("ordem.pdf");
        r.exporta(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QTemporaryDir pasta;
};

TEST_F(RelatorioOrdemTest, TheLineHeadsStandWholeAndApart)
{
    const QString t = texto(ordem());
    static const QRegularExpression cabecalho(QStringLiteral(
        "SEQ\\.\\s+QTDE\\s+UND\\s+COD\\. INTERNO\\s+MARCA\\s+PRODUTO\\s+VALOR UNITÁRIO\\s+ICMS\\s+IPI\\s+ST\\s+TOTAL"));
    EXPECT_TRUE(cabecalho.match(t).hasMatch()) << t.toStdString();
}

TEST_F(RelatorioOrdemTest, NumbersThroughTheirMasksAndTheStockAccountUnderTheUnifiedChart)
{
    const int numero = ordem();
    QString t = texto(numero);
    // mascara_cnpj as installed ("99.999.999/9999-99"); state registrations "000.000.000.000".
    static const QRegularExpression empresa(QStringLiteral("CNPJ / I\\.E\\.\\s+11\\.222\\.333/0001-81\\s+/\\s+110\\.042\\.490\\.114"));
    EXPECT_TRUE(empresa.match(t).hasMatch()) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("12.345.678/0001-95"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("111.222.333.444"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Empenho:"))) << t.toStdString();

    // Another mask of the installation is the one used.
    banco.exec("UPDATE orben.config_orben SET mascara_cnpj = '99.999.999.9999/99'");
    t = texto(numero);
    EXPECT_TRUE(t.contains(QStringLiteral("11.222.333.0001/81"))) << t.toStdString();

    // Under the unified chart the stock request names its group's stock account.
    banco.exec("INSERT INTO orben_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa) "
               "VALUES (9901, 1130201, 'ESTOQUE DE MANUTENCAO', 1)");
    banco.exec("UPDATE orben_mat.grupo SET conta_contabil = 9901 WHERE codigo_familia = 2 AND codigo_grupo = 1");
    banco.exec("UPDATE orben.config_orben SET plano_contas_unificado = 1");
    t = texto(numero);
    static const QRegularExpression conta(QStringLiteral("Conta Contábil:\\s*1130201 - ESTOQUE DE MANUTENCAO"));
    EXPECT_TRUE(conta.match(t).hasMatch()) << t.toStdString();
}
