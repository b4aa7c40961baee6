// The process list as a buyer of another language and a first-time user meet it: the
// status column in the active language, titles that are not cut, and a window that opens
// wide enough for its filter row.
#include "ListaFixture.h"

#include "DBGrid.h"
#include "LanguageDispatcher.h"

#include <QFontMetrics>
#include <QHeaderView>

// The list is filled once and then read under each language without a new search, so the status
// text has to follow the language on rows already loaded.
TEST_F(ListaTest, StatusesShowInTheActiveLanguageAndTitlesAreNotCut)
{
    processo(1, QStringLiteral("P PENDENTE"));
    processo(2, QStringLiteral("P LIBERADO"));
    processo(7, QStringLiteral("P PARCIAL"));
    abre();
    // Checks every status box, so that the three processes, each in a different status, are listed
    // together.
    marca(tela->findChildren<QCheckBox *>());
    ui::DBGrid &g = *tela->DTVMaintable;
    const int situacao = g.queryModel()->columnOf(QStringLiteral("SITUACAO_COMPRA"));
    ASSERT_GE(situacao, 0);
    // Moves the list to the process and reads the status cell of that row as the grid would paint
    // it. The move outlasts the call.
    const auto mostrado = [&](const char *descricao) {
        vaiPara(QString::fromUtf8(descricao));
        return g.queryModel()->data(g.queryModel()->index(tela->Q_Maintable->row(), situacao), Qt::DisplayRole).toString();
    };
    struct Idioma {
        int codigo;
        const char *pendente, *liberado, *parcial;
    };
    // Portuguese comes last, so the loop ends with it active.
    const Idioma idiomas[] = {{i18n::English, "Pending", "Released for Approval", "Partial Receipt"},
                              {i18n::Spanish, "Pendiente", "Liberado Aprobación", "Recepción Parcial"},
                              {i18n::Portuguese, "Pendente", "Liberado Aprovação", "Recebimento Parcial"}};
    for (const Idioma &i : idiomas) {
        SCOPED_TRACE(i.codigo);
        i18n::setActiveLanguage(i.codigo);
        EXPECT_EQ(mostrado("P PENDENTE"), QString::fromUtf8(i.pendente));
        EXPECT_EQ(mostrado("P LIBERADO"), QString::fromUtf8(i.liberado));
        // This call leaves the list on P PARCIAL, the row whose stored label is read next.
        EXPECT_EQ(mostrado("P PARCIAL"), QString::fromUtf8(i.parcial));
        // The stored label is what the screen's rules read.
        EXPECT_EQ(tela->Q_Maintable->field("SITUACAO_COMPRA").asString(), QString::fromUtf8("Recebimento Parcial"));
        const QFontMetrics fm(g.horizontalHeader()->font());
        for (int c = 0; c < g.queryModel()->columnCount(); ++c) {
            // A hidden column has width 0 and would fail the comparison below.
            if (g.isColumnHidden(c))
                continue;
            const QString titulo = g.queryModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // Measured in the header's own font, and again under each language.
            EXPECT_GE(g.columnWidth(c), fm.horizontalAdvance(titulo)) << titulo.toStdString();
        }
    }
}

TEST_F(ListaTest, TheListOpensWideEnoughForItsStatusBoxes)
{
    // Widths mean something only after the window is shown and its events have run, which abre()
    // does. No process is needed.
    abre();
    for (QCheckBox *c : tela->findChildren<QCheckBox *>()) {
        if (!c->objectName().startsWith(QLatin1String("ckb")))
            continue;
        // The size hint covers the box and its label, so a narrower box would cut the text.
        EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
    }
    EXPECT_GE(tela->width(), 1000);
}
