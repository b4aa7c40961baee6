// The quotation screen's grids at their widths: a value cut in a cell shows whole as its
// tip; a supplier's column border dragged wider widens that field in every supplier's
// grid and their columns, is kept for the user (not another's) and comes back on a new
// screen; the header's menu brings the default widths back.
#include "DetalheFixture.h"

#include "AjusteLargurasCotacao.h"
#include "DelegadoTextoCortado.h"
#include "LanguageDispatcher.h"
#include "LargurasCotacao.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

const QString &kChave = compras::AjusteLargurasCotacao::kChave;

QTableView *grade(TF_CotacaoCompraDetalhe &d, int n)
{
    return pega<QTableView>(d, QStringLiteral("cxGridFor_%1").arg(n).toLatin1().constData());
}

QWidget *coluna(TF_CotacaoCompraDetalhe &d, int n)
{
    return pega<QWidget>(d, QStringLiteral("pnlFornecedor_%1").arg(n).toLatin1().constData());
}

// The width of a supplier's field in its grid.
int largura(TF_CotacaoCompraDetalhe &d, int n, const char *nome)
{
    return grade(d, n)->columnWidth(d.itens().fieldIndex(campo(nome, n)));
}

// The tip the grid gives when the pointer rests on a cell; empty when it gives none.
QString dica(QTableView *v, const QModelIndex &i)
{
    const QPoint p = v->visualRect(i).center();
    QHelpEvent e(QEvent::ToolTip, p, v->viewport()->mapToGlobal(p));
    QApplication::sendEvent(v->viewport(), &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

bool cortado(QTableView *v, const QModelIndex &i)
{
    auto *d = qobject_cast<ui::DelegadoTextoCortado *>(v->itemDelegateForIndex(i));
    return d && d->textoCortado(v, i);
}

// Drags the right border of a column of a grid's header by `dx` pixels, as a person does.
void arrasta(QTableView *v, int coluna, int dx)
{
    QHeaderView *h = v->horizontalHeader();
    const int x = h->sectionViewportPosition(coluna) + h->sectionSize(coluna) - 1, y = h->height() / 2;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseMove(h->viewport(), QPoint(x + dx / 2, y));
    QTest::mouseMove(h->viewport(), QPoint(x + dx, y));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(x + dx, y));
    QApplication::processEvents();
}

} // namespace

class LargurasGradeTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        id = cotacao({101, 102});
        oferta(id, 101, 1003, "10", "1234.56789", "12345.68");
        oferta(id, 102, 1003, "120", "2.00000", "20.00");
        banco.scalar(QStringLiteral("UPDATE orben_mat.cotacao_compra_material SET marca = 'CHOCOLATES FINOS DO SUL' "
                                    "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 101) "
                                    "AND codigo_material = 1003 RETURNING 1"),
                     {id});
    }
    // The stored widths of the session's user (empty: none).
    QString gravado()
    {
        return texto(QStringLiteral("SELECT valor FROM orben.preferencia_usuario WHERE usuario = orben.usuario_atual() "
                                    "AND chave = :c"),
                     {kChave});
    }
    // The quotation on a new list and quotation screen, as a new session opens them.
    void abreNovaTela(const std::function<void(TF_CotacaoCompraDetalhe &)> &f)
    {
        tela.reset();
        abreDetalhe(QStringLiteral("COTACAO TESTE"), f);
    }
    qlonglong id = 0;
};

TEST_F(LargurasGradeTest, ACutValueShowsWholeAsItsTipAndOtherCellsKeepTheirs)
{
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        QApplication::processEvents();
        const int r = linha(d, 1003);
        QTableView *v1 = grade(d, 1);
        const auto celula = [&](QTableView *v, const char *nome, int n) {
            return v->model()->index(r, d.itens().fieldIndex(campo(nome, n)));
        };
        // At the default widths the price, its total and the brand are cut.
        const struct { int n; const char *campo; const char *inteiro; } cortados[] = {
            {1, "VALOR_UNITARIO", "1.234,56789"},
            {1, "MARCA", "CHOCOLATES FINOS DO SUL"},
            {1, "VALOR_TOTAL", "12.345,68"},
        };
        for (const auto &c : cortados) {
            const QModelIndex i = celula(grade(d, c.n), c.campo, c.n);
            EXPECT_TRUE(cortado(grade(d, c.n), i)) << c.campo;
            EXPECT_EQ(dica(grade(d, c.n), i), QLatin1String(c.inteiro)) << c.campo;
        }
        // A value that fits gives no tip of its own.
        const QModelIndex tipo = celula(v1, "TIPO_IMPOSTO", 1);
        EXPECT_FALSE(cortado(v1, tipo));
        EXPECT_NE(dica(v1, tipo), v1->model()->index(r, tipo.column()).data().toString());

        // The item grid alike; its material keeps the screen's hint (which names it whole).
        auto *itens = pega<QTableView>(d, "cxGridDBTableView5");
        const QModelIndex und = itens->model()->index(r, d.itens().fieldIndex(QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
        EXPECT_FALSE(cortado(itens, und));
        itens->horizontalHeader()->setMinimumSectionSize(4);
        itens->setColumnWidth(und.column(), 8);
        EXPECT_TRUE(cortado(itens, und));
        EXPECT_EQ(dica(itens, und), und.data().toString());
        const QModelIndex material = itens->model()->index(r, d.itens().fieldIndex(QStringLiteral("NOME_MATERIAL")));
        itens->setColumnWidth(material.column(), 20);
        const QPoint p = itens->visualRect(material).center();
        QMouseEvent mov(QEvent::MouseMove, p, itens->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(itens->viewport(), &mov);
        EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Código: 1003\n"))) << QToolTip::text().toStdString();
        EXPECT_TRUE(QToolTip::text().startsWith(dica(itens, material))) << QToolTip::text().toStdString();

        // A click on a cut cell of an offer grid without a hint shows it whole too; the
        // price keeps its comparison with the ideal.
        const QModelIndex marca = celula(v1, "MARCA", 1);
        QTest::mouseClick(v1->viewport(), Qt::LeftButton, {}, v1->visualRect(marca).center());
        EXPECT_EQ(QToolTip::text(), QStringLiteral("CHOCOLATES FINOS DO SUL"));
        const QModelIndex preco = celula(v1, "VALOR_UNITARIO", 1);
        QTest::mouseClick(v1->viewport(), Qt::LeftButton, {}, v1->visualRect(preco).center());
        EXPECT_TRUE(QToolTip::text().endsWith(QStringLiteral(" maior que o ideal"))) << QToolTip::text().toStdString();
        EXPECT_EQ(dica(v1, preco), QToolTip::text());
    });
}

TEST_F(LargurasGradeTest, AWidenedColumnWidensEverySupplierIsKeptForTheUserAndComesBack)
{
    // Another buyer's widths are theirs alone.
    banco.scalar(QStringLiteral("INSERT INTO orben.preferencia_usuario (usuario, chave, valor) "
                                "VALUES ('OUTRO_COMPRADOR', :c, 'VALOR_UNITARIO=300;MARCA=200') RETURNING 1"),
                 {kChave});
    const compras::LargurasCotacao padrao = compras::LargurasCotacao::padrao();
    const int unitario = 1; // VALOR_UNITARIO in the offer columns
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        QApplication::processEvents();
        auto *restaurar = pega<QAction>(d, "acRestaurarLargurasPadrao");
        EXPECT_FALSE(restaurar->isEnabled());
        EXPECT_EQ(restaurar->text(), QStringLiteral("Restaurar larguras padrão"));
        for (int n : {1, 2}) {
            EXPECT_EQ(coluna(d, n)->width(), LayoutCotacao::kLarguraColuna) << n;
            EXPECT_EQ(largura(d, n, "VALOR_UNITARIO"), padrao.largura(unitario)) << n;
            EXPECT_EQ(largura(d, n, "MARCA"), 34) << n;
        }
        const int x2 = coluna(d, 2)->x();
        EXPECT_EQ(x2, LayoutCotacao::kLarguraColuna);

        // The buyer drags the price's border in the second supplier's grid.
        const int c2 = d.itens().fieldIndex(campo("VALOR_UNITARIO", 2));
        arrasta(grade(d, 2), c2, 70);
        const int nova = largura(d, 2, "VALOR_UNITARIO");
        EXPECT_EQ(nova, padrao.largura(unitario) + 70);
        EXPECT_EQ(largura(d, 1, "VALOR_UNITARIO"), nova);
        for (int n : {1, 2})
            EXPECT_EQ(coluna(d, n)->width(), LayoutCotacao::kLarguraColuna + 70) << n;
        EXPECT_EQ(coluna(d, 2)->x(), coluna(d, 1)->x() + coluna(d, 1)->width());
        EXPECT_TRUE(restaurar->isEnabled());
        // The price is no longer cut.
        const int r = linha(d, 1003);
        EXPECT_FALSE(cortado(grade(d, 1), grade(d, 1)->model()->index(r, d.itens().fieldIndex(campo("VALOR_UNITARIO", 1)))));

        // Narrower than the least width a column stops there; the brand of the first.
        const int m1 = d.itens().fieldIndex(campo("MARCA", 1));
        grade(d, 1)->horizontalHeader()->resizeSection(m1, 3);
        EXPECT_EQ(largura(d, 1, "MARCA"), compras::LargurasCotacao::kMinima);
        EXPECT_EQ(largura(d, 2, "MARCA"), compras::LargurasCotacao::kMinima);
        grade(d, 1)->horizontalHeader()->resizeSection(m1, 60);
        EXPECT_EQ(largura(d, 2, "MARCA"), 60);
        EXPECT_EQ(coluna(d, 1)->width(), LayoutCotacao::kLarguraColuna + 70 + 26);
    });
    // Kept when the screen closes, for this user only.
    const QString guardado = gravado();
    EXPECT_TRUE(guardado.contains(QStringLiteral("VALOR_UNITARIO=%1").arg(padrao.largura(unitario) + 70)))
        << guardado.toStdString();
    EXPECT_TRUE(guardado.contains(QStringLiteral("MARCA=60"))) << guardado.toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT valor FROM orben.preferencia_usuario WHERE usuario = 'OUTRO_COMPRADOR'")),
              QStringLiteral("VALOR_UNITARIO=300;MARCA=200"));

    // A new screen reads them back.
    abreNovaTela([&](TF_CotacaoCompraDetalhe &d) {
        QApplication::processEvents();
        for (int n : {1, 2}) {
            EXPECT_EQ(largura(d, n, "VALOR_UNITARIO"), padrao.largura(unitario) + 70) << n;
            EXPECT_EQ(largura(d, n, "MARCA"), 60) << n;
            EXPECT_EQ(coluna(d, n)->width(), LayoutCotacao::kLarguraColuna + 96) << n;
        }
        EXPECT_EQ(coluna(d, 2)->x(), LayoutCotacao::kLarguraColuna + 96);
        EXPECT_TRUE(pega<QAction>(d, "acRestaurarLargurasPadrao")->isEnabled());
    });
}

TEST_F(LargurasGradeTest, TheHeadersMenuBringsTheDefaultWidthsBack)
{
    banco.scalar(QStringLiteral("INSERT INTO orben.preferencia_usuario (chave, valor) "
                                "VALUES (:c, 'VALOR_UNITARIO=150;QUANTIDADE_COMPRA=40') RETURNING 1"),
                 {kChave});
    const compras::LargurasCotacao padrao = compras::LargurasCotacao::padrao();
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        QApplication::processEvents();
        EXPECT_EQ(largura(d, 2, "VALOR_UNITARIO"), 150);
        EXPECT_EQ(largura(d, 1, "QUANTIDADE_COMPRA"), 40);
        auto *restaurar = pega<QAction>(d, "acRestaurarLargurasPadrao");
        // Offered on every supplier grid's header.
        for (int n : {1, 2})
            EXPECT_TRUE(grade(d, n)->horizontalHeader()->actions().contains(restaurar)) << n;
        // In the buyer's language.
        const struct { int idioma; const char *texto; } idiomas[] = {
            {i18n::Spanish, "Restaurar anchos predeterminados"}, {i18n::English, "Restore default widths"},
            {i18n::Portuguese, "Restaurar larguras padrão"}};
        for (const auto &i : idiomas) {
            i18n::setActiveLanguage(i.idioma);
            QApplication::processEvents();
            EXPECT_EQ(restaurar->text(), QString::fromUtf8(i.texto)) << i.idioma;
        }
        restaurar->trigger();
        for (int n : {1, 2}) {
            EXPECT_EQ(largura(d, n, "VALOR_UNITARIO"), padrao.largura(1)) << n;
            EXPECT_EQ(largura(d, n, "QUANTIDADE_COMPRA"), padrao.largura(0)) << n;
            EXPECT_EQ(coluna(d, n)->width(), LayoutCotacao::kLarguraColuna) << n;
        }
        EXPECT_EQ(coluna(d, 2)->x(), LayoutCotacao::kLarguraColuna);
        EXPECT_FALSE(restaurar->isEnabled());
        EXPECT_EQ(gravado(), QString());
    });
    abreNovaTela([&](TF_CotacaoCompraDetalhe &d) {
        QApplication::processEvents();
        EXPECT_EQ(largura(d, 1, "VALOR_UNITARIO"), padrao.largura(1));
        EXPECT_EQ(coluna(d, 1)->width(), LayoutCotacao::kLarguraColuna);
    });
    EXPECT_EQ(gravado(), QString());
}
