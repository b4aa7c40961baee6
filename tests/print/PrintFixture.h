// Shared pieces of the printing tests: a small report over rows in memory, the text of a
// document as pdftotext reads it from a PDF file, and the scripted dialogs with the
// application object.
#pragma once

#include "Engine.h"
#include "Output.h"
#include "Report.h"
#include "ScriptedDialogs.h"

#include "QtApp.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pt {

// What pdftotext reads from a PDF file (in reading order, one line per text line).
inline QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfTextOf(const report::Document &doc, const QTemporaryDir &dir)
{
    const QString pdf = dir.filePath(QStringLiteral("doc.pdf"));
    report::writePdf(doc, pdf);
    return pdfText(pdf);
}

// Rows "Linha 1".."Linha n", one detail of 5 mm each, a header and a footer: about 50
// rows to a page.
struct Paginas {
    explicit Paginas(int linhas)
        : dados({QStringLiteral("N"), QStringLiteral("TEXTO")})
    {
        for (int i = 1; i <= linhas; ++i)
            dados.addRow({i, QStringLiteral("Linha %1").arg(i)});
        relatorio.setData(&dados);
        relatorio.addPageHeader(10).addLabel({0, 0, 100, 6}, QStringLiteral("Cabeçalho"));
        relatorio.addDetail(5).addField({0, 0, 100, 5}, QStringLiteral("TEXTO"));
        relatorio.addPageFooter(6).addSystem({0, 0, 60, 5}, report::SystemData::PageOfPages,
                                             QStringLiteral("Página %1 de %2"));
        relatorio.beforePrint = [this](report::Report &) { ++geracoes; };
    }
    report::TableData dados;
    report::Report relatorio;
    int geracoes = 0;
};

} // namespace pt
