// Listings printed from list screens' grids: "&Imprime" of both list bases opening the
// preview of a listing that spills over pages, the ways of reading a grid (columns and
// alignments), the landscape switch with the columns left out, the frame's texts read
// back from a PDF file, and the logo loaded once.
#include "PrintFixture.h"

#include "DBGrid.h"
#include "Database.h"
#include "Query.h"
#include "ServicosImpressao.h"
#include "Sessao.h"
#include "TF_EntryGrid2.h"
#include "TF_EntryGrid5.h"
#include "TF_Listagem.h"
#include "TF_Preview.h"
#include "TestDatabase.h"

#include <QBuffer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The test table's columns as a list screen shows them: OBS hidden.
std::vector<ui::GridColumn> colunasItens(int larguraNome = 250)
{
    // Built apart from the others because its visibility is set after construction. Being hidden,
    // it tells the listings that print hidden columns from those that skip them.
    ui::GridColumn obs(QStringLiteral("obs"), QStringLiteral("Obs"), 120);
    obs.visible = false;
    // Widths are screen pixels, 96 to the inch. The visible columns add up to 60 + 250 + 90 + 90 =
    // 490, about 130 mm, and Obs brings them to 610, about 161 mm: both fit the 190 mm of a
    // portrait page.
    return {ui::GridColumn(QStringLiteral("id"), QStringLiteral("Código"), 60),
            ui::GridColumn(QStringLiteral("nome"), QStringLiteral("Nome"), larguraNome),
            ui::GridColumn(QStringLiteral("preco"), QStringLiteral("Preço"), 90),
            ui::GridColumn(QStringLiteral("criado"), QStringLiteral("Criado"), 90), obs};
}

// The fixed order lets the tests name the first and last printed rows. The selected names are
// those the grid columns refer to.
const char *sqlItens = "select id, nome, preco, criado, obs from t_item order by id";

// A list screen on the first of the two bases. It makes its own query and registers it with the
// base, and setGrid names the grid that "&Imprime" prints.
class TF_ListaItens2 : public TF_EntryGrid2 {
public:
    explicit TF_ListaItens2(db::Database &db)
    {
        setObjectName(QStringLiteral("F_ListaItens2"));
        // Owned by the screen through Qt's parent link, so nothing here deletes it.
        Q_MainTable = new db::Query(db, this);
        Q_MainTable->setSqlText(QString::fromLatin1(sqlItens));
        setMainTable(Q_MainTable);
        DBGrid1 = new ui::DBGrid(clientArea());
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setQuery(Q_MainTable);
        DBGrid1->setColumns(colunasItens());
        (new QVBoxLayout(clientArea()))->addWidget(DBGrid1);
        setGrid(DBGrid1);
        // click() on a disabled button does nothing, so printing could not be tested without this.
        B_Print->setEnabled(true);
        // The title ends up in the page header, as "Listagem Itens".
        setWindowTitle(QStringLiteral("Itens"));
    }
    db::Query *Q_MainTable;
    ui::DBGrid *DBGrid1;
};

// The same screen on the other base, which supplies the query through MainTable(); hence no
// database argument and no query member.
class TF_ListaItens5 : public TF_EntryGrid5 {
public:
    TF_ListaItens5()
    {
        setObjectName(QStringLiteral("F_ListaItens5"));
        MainTable()->setSqlText(QString::fromLatin1(sqlItens));
        DBGrid1 = new ui::DBGrid(clientArea());
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setQuery(MainTable());
        DBGrid1->setColumns(colunasItens());
        (new QVBoxLayout(clientArea()))->addWidget(DBGrid1);
        setGrid(DBGrid1);
        setWindowTitle(QStringLiteral("Itens"));
    }
    ui::DBGrid *DBGrid1;
};

// The bands of one kind on a page.
std::vector<const report::PlacedBand *> bandas(const report::Document &doc, int page, report::BandKind kind)
{
    // The pointers lead into doc, which must outlive them. Pages count from 0, and a page without
    // such a band gives an empty vector, on which front() may not be called.
    std::vector<const report::PlacedBand *> out;
    for (const auto &b : doc.pages[size_t(page)].bands)
        if (b.kind == kind)
            out.push_back(&b);
    return out;
}

QStringList textos(const report::PlacedBand &b)
{
    // Keeps the order of the band's items, so the first text of a detail band is the first
    // column's. Lines and pictures carry no text and are skipped.
    QStringList t;
    for (const auto &i : b.items)
        if (i.kind != report::ElementKind::Line && i.kind != report::ElementKind::Picture)
            t << i.text;
    return t;
}

const report::PlacedItem &item(const report::PlacedBand &b, const QString &texto)
{
    for (const auto &i : b.items)
        if (i.text == texto)
            return i;
    // Throwing makes a missing text fail the test with that text in the message, instead of
    // returning a reference to nothing.
    throw std::invalid_argument(texto.toStdString());
}

} // namespace

// A 140-row table, a fixed clock and scripted dialogs for the listing tests. The print services
// are shared by the whole program, so what a test installs there is removed in TearDown.
class ListagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        banco.open();
        banco.exec(QStringLiteral("create table t_item (id integer primary key, nome text, preco numeric(15,2), "
                                  "criado date, obs text)"));
        // Values follow from the row number, so any row can be predicted: row 140 costs 140 * 1.25
        // = 175 and is dated 140 days after 1 March 2026, on 19 July.
        banco.exec(QStringLiteral("insert into t_item select i, 'Item ' || i, i * 1.25, date '2026-03-01' + i, "
                                  "'obs ' || i from generate_series(1, 140) i"));
        // A fixed server time makes the printed issue date exact: 09/03/2026 14:05:07.
        ServicosImpressao::dataHoraServidor = [] { return QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7)); };
    }
    void TearDown() override
    {
        // Without this the hooks would carry over into the next test, and one of them captures
        // local variables by reference.
        ServicosImpressao::dataHoraServidor = nullptr;
        ServicosImpressao::logotipoEmpresa = nullptr;
    }

    // Clicks "&Imprime" of a shown list screen and keeps the preview's document.
    template <typename Tela>
    std::shared_ptr<const report::Document> imprime(Tela &tela)
    {
        // Stays null when no preview opens, which callers check before using it.
        std::shared_ptr<const report::Document> doc;
        // The handlers are nested when they run: this one acts on the list screen, and its click
        // opens the preview, which takes the next handler before click() returns.
        dialogs->onModal([&](QDialog &) { tela.B_Print->click(); });
        dialogs->onModal([&](QDialog &d) {
            // The shared pointer keeps the document alive after the preview has closed. The cast
            // is unchecked, so the second dialog has to be the preview.
            doc = static_cast<TF_Preview &>(d).ppViewer1->sharedDocument();
            d.close();
        });
        // Nothing has run until here. The handlers capture locals by reference, which holds
        // because they run inside this call.
        ui::Dialogs::instance().showModal(tela);
        return doc;
    }

    // Declaration order matters: the application comes before the widgets, and tdb before banco,
    // so that the connection is destroyed before the test database it uses.
    QApplication &app = test::qtApp();
    test::TestDatabase tdb;
    db::Database banco{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
    QTemporaryDir dir;
};

TEST_F(ListagemTest, ListScreensPrintTheirGridOverSeveralPages)
{
    TF_ListaItens2 tela2(banco);
    TF_ListaItens5 tela5;
    for (int geracao : {2, 5}) {
        SCOPED_TRACE(geracao);
        // Forgets the dialogs of the previous round, so that the count of two below belongs to
        // this print alone.
        dialogs->clear();
        auto doc = geracao == 2 ? imprime(tela2) : imprime(tela5);
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(dialogs->shown().size(), 2);
        EXPECT_EQ(dialogs->shown()[1].text, QStringLiteral("F_Preview"));
        EXPECT_EQ(doc->orientation, QPageLayout::Portrait);
        // 241 mm between the page header, the column titles and the footer: 48 rows of 5 mm.
        ASSERT_EQ(doc->pageCount(), 3);
        // 241 / 5 gives 48.2, and a row is not split, so 48 fit.
        EXPECT_EQ(bandas(*doc, 0, report::BandKind::Detail).size(), 48u);
        // The remainder: 140 - 2 * 48 = 44.
        EXPECT_EQ(bandas(*doc, 2, report::BandKind::Detail).size(), 44u);
        for (int p = 0; p < 3; ++p) {
            EXPECT_TRUE(doc->pageTexts(p).contains(QStringLiteral("Listagem Itens"))) << p;
            // The column titles are repeated on every page, once each.
            ASSERT_EQ(bandas(*doc, p, report::BandKind::ColumnHeader).size(), 1u);
        }
        EXPECT_EQ(textos(*bandas(*doc, 0, report::BandKind::Detail).front()).first(), QStringLiteral("1"));
        EXPECT_EQ(textos(*bandas(*doc, 2, report::BandKind::Detail).back()).mid(0, 2),
                  QStringList({"140", "Item 140"}));
    }
}

TEST_F(ListagemTest, WaysOfReadingAGrid)
{
    TF_ListaItens5 tela; // only its grid is used
    tela.MainTable()->open();
    const ui::DBGrid &grade = *tela.DBGrid1;
    // Short names for the tables below: E left, D right, C centred.
    const Qt::Alignment E = Qt::AlignLeft, D = Qt::AlignRight, C = Qt::AlignHCenter;
    // One way of reading the grid: a label for failures, a factory that builds the report, and the
    // titles and alignments expected, one entry per column in printed order.
    struct Caso {
        const char *nome;
        std::function<std::unique_ptr<TF_Relatorio_Default>()> cria;
        QStringList titulos;
        std::vector<Qt::Alignment> alinhaTitulos, alinhaDados;
    };
    // Turns a method of TF_Listagem into a factory. The inner lambda runs after l2 has returned,
    // so it copies the method pointer; the grid outlives it and is held by reference.
    auto l2 = [&](auto metodo) {
        return [&grade, metodo] {
            auto l = std::make_unique<TF_Listagem>();
            (l.get()->*metodo)(&grade);
            // Handed over as the base type, so that one loop can check the reports of both
            // classes.
            return std::unique_ptr<TF_Relatorio_Default>(std::move(l));
        };
    };
    // A twin of l2, needed because a pointer to a method of TF_Listagem5 can only be called on
    // that class.
    auto l5 = [&](auto metodo) {
        return [&grade, metodo] {
            auto l = std::make_unique<TF_Listagem5>();
            (l.get()->*metodo)(&grade);
            return std::unique_ptr<TF_Relatorio_Default>(std::move(l));
        };
    };
    const QStringList visiveis = {"Código", "Nome", "Preço", "Criado"};
    // Hidden Obs included: CriaRelatorio and CriaRelatorio_2 of TF_Listagem5 print it, whereas
    // TF_Listagem and CriaRelatorio_3 leave it out.
    const QStringList todas = visiveis + QStringList{"Obs"};
    // TF_Listagem5::CriaRelatorio gives each title the alignment of its data, with numbers to the
    // right. CriaRelatorio_2 and CriaRelatorio_3 put everything to the right, text and dates too.
    const std::vector<Caso> casos = {
        // The grid's own alignments: titles centred, numbers to the right.
        {"2", l2(&TF_Listagem::CriaRelatorio), visiveis, {C, C, C, C}, {D, E, D, E}},
        {"5 grade", l5(&TF_Listagem5::CriaRelatorio), todas, {D, E, D, E, E}, {D, E, D, E, E}},
        {"5 tabela", l5(&TF_Listagem5::CriaRelatorio_2), todas, {D, D, D, D, D}, {D, D, D, D, D}},
        {"5 bandas", l5(&TF_Listagem5::CriaRelatorio_3), visiveis, {D, D, D, D}, {D, D, D, D}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto l = c.cria();
        const report::Report &r = l->QuickRep1;
        // Stops here if no columns were built, as the lines below dereference the band.
        ASSERT_NE(r.columnHeader(), nullptr);
        EXPECT_EQ(r.columnHeader()->name, QStringLiteral("ColumnHeaderBand1"));
        EXPECT_EQ(r.detail()->name, QStringLiteral("DetailBand1"));
        QStringList titulos;
        // Title and data of a column share an index in their two bands, which is what lets them be
        // compared in pairs.
        for (size_t i = 0; i < r.columnHeader()->elements().size(); ++i) {
            const report::Element &t = r.columnHeader()->elements()[i];
            const report::Element &d = r.detail()->elements()[i];
            titulos << t.text;
            EXPECT_TRUE(t.font.bold());
            // The mask drops the vertical flags, which are not under test.
            EXPECT_EQ(t.alignment & Qt::AlignHorizontal_Mask, c.alinhaTitulos[i]) << i;
            EXPECT_EQ(d.alignment & Qt::AlignHorizontal_Mask, c.alinhaDados[i]) << i;
            // Same left edge and width: each title stands exactly over its data.
            EXPECT_DOUBLE_EQ(t.rect.left(), d.rect.left());
            EXPECT_DOUBLE_EQ(t.rect.width(), d.rect.width());
        }
        // Comparing whole lists also catches a missing column, which the loop alone would pass
        // over.
        EXPECT_EQ(titulos, c.titulos);
        // The nome column is 250 pixels of the screen wide: 66 mm on paper, less the gap.
        EXPECT_NEAR(r.detail()->elements()[1].rect.width(), 250 * 25.4 / 96 - 1, 0.01);
        // The listings print no header or footer lines.
        EXPECT_FALSE(l->QRShapeCabecalho->visible);
        EXPECT_FALSE(l->QRShapeRodape->visible);
    }
}

TEST_F(ListagemTest, WideGridTurnsToLandscapeAndLeavesOutWhatDoesNotFit)
{
    TF_ListaItens5 tela;
    // Code 60 px (16 mm), then four 300-pixel columns (79 mm each): the code and two of
    // them fit across a portrait page (190 mm), the third turns the page to landscape
    // (277 mm), the fourth is left out, and the narrow price after it still fits.
    tela.DBGrid1->setColumns({ui::GridColumn(QStringLiteral("id"), QStringLiteral("Código"), 60),
                              ui::GridColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 300),
                              ui::GridColumn(QStringLiteral("obs"), QStringLiteral("Obs"), 300),
                              ui::GridColumn(QStringLiteral("nome"), QStringLiteral("Nome 2"), 300),
                              ui::GridColumn(QStringLiteral("obs"), QStringLiteral("Obs 2"), 300),
                              ui::GridColumn(QStringLiteral("preco"), QStringLiteral("Preço"), 60)});
    tela.MainTable()->open();
    TF_Listagem5 largo;
    // A copy, since CriaRelatorio moves the label itself.
    const QRectF emissaoRetrato = largo.QRLabel5->rect;
    largo.CriaRelatorio(tela.DBGrid1);
    EXPECT_EQ(largo.QuickRep1.page.orientation, QPageLayout::Landscape);
    // Positions in the grid, from 0: 4 is "Obs 2". The first four columns take 15.9 + 3 * 79.4 =
    // 254 mm; a fourth wide one would need 333 mm, over the 277 available, while the price brings
    // the total to only 270.
    EXPECT_EQ(largo.plano().dropped, std::vector<int>({4}));
    // The footer's issue date and page number move by the width the page gained.
    EXPECT_DOUBLE_EQ(largo.QRLabel5->rect.left() - emissaoRetrato.left(), 87);
    // The page number stays flush with the right margin: 277 is the full landscape width, 87 more
    // than the 190 of portrait.
    EXPECT_DOUBLE_EQ(largo.QRSysData2->rect.right(), 277);
    // The text at the left margin does not move.
    EXPECT_DOUBLE_EQ(largo.QRLabel4->rect.left(), 0);

    const report::Document doc = report::render(largo.QuickRep1);
    const QString texto = pt::pdfTextOf(doc, dir);
    EXPECT_TRUE(texto.contains(QStringLiteral("Nome 2")));
    // The search is case sensitive, so the data of row 2, "obs 2", does not count as the left-out
    // title.
    EXPECT_FALSE(texto.contains(QStringLiteral("Obs 2")));
    // Item 140 with the price after the gap the left-out column left.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("obs 140\\s+Item 140\\s+175\\b"))));

    // A grid that fits stays portrait, its footer where it was.
    TF_ListaItens2 estreita(banco);
    estreita.Q_MainTable->open();
    TF_Listagem retrato;
    // Copied before the report is built, to compare with the position afterwards.
    const QRectF emissao = retrato.QRLabel5->rect;
    retrato.CriaRelatorio(estreita.DBGrid1);
    EXPECT_EQ(retrato.QuickRep1.page.orientation, QPageLayout::Portrait);
    EXPECT_TRUE(retrato.plano().dropped.empty());
    EXPECT_EQ(retrato.QRLabel5->rect, emissao);
}

TEST_F(ListagemTest, FrameTextsReadBackFromThePdf)
{
    TF_ListaItens2 tela2(banco);
    TF_ListaItens5 tela5;
    for (int geracao : {2, 5}) {
        SCOPED_TRACE(geracao);
        auto doc = geracao == 2 ? imprime(tela2) : imprime(tela5);
        ASSERT_NE(doc, nullptr);
        // The vector is a temporary, but its pointers lead into the document that doc holds, so
        // the reference stays good.
        const report::PlacedBand &rodape = *bandas(*doc, 0, report::BandKind::PageFooter).front();
        // The two generations differ by one leading space in this text, and each has to keep its
        // own.
        EXPECT_EQ(textos(rodape).first(), geracao == 5 ? QStringLiteral(" ORBEN - Sistemas Corporativos")
                                                       : QStringLiteral("ORBEN - Sistemas Corporativos"));
        const report::PlacedBand &cabecalho = *bandas(*doc, 0, report::BandKind::PageHeader).front();
        // Tests a single flag, as the alignment may carry vertical flags too.
        EXPECT_TRUE(item(cabecalho, QStringLiteral("Listagem Itens")).alignment & Qt::AlignRight);
        const QString texto = pt::pdfTextOf(*doc, dir);
        EXPECT_TRUE(texto.contains(QStringLiteral("Listagem Itens")));
        EXPECT_TRUE(texto.contains(QStringLiteral("ORBEN - Sistemas Corporativos")));
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Emissão:\\s+09/03/2026 14:05:07"))));
        // Three is the last page, so the number comes from the page being printed.
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Página:\\s+3"))));
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Código\\s+Nome\\s+Preço\\s+Criado"))));
        // Row 140 read across: 140 * 1.25 = 175, printed without decimals, and 1 March plus 140
        // days.
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("140\\s+Item 140\\s+175\\s+19/07/2026"))));
    }
}

TEST_F(ListagemTest, LogoLoadedOncePerReport)
{
    // Counts how often the reports ask for the logo.
    int leituras = 0;
    QImage logo(40, 20, QImage::Format_RGB32);
    // A QImage made from a size and a format starts with undefined pixels.
    logo.fill(Qt::red);
    ServicosImpressao::logotipoEmpresa = [&] {
        ++leituras;
        return logo;
    };
    // Looks only in the first band of the page, where the header prints. False means either no
    // picture there or an empty one.
    auto imagemNaPagina = [](const report::Document &doc, int p) {
        for (const auto &i : doc.pages[size_t(p)].bands.front().items)
            if (i.kind == report::ElementKind::Picture)
                return !i.image.isNull();
        return false;
    };
    TF_ListaItens5 tela;
    tela.MainTable()->open();
    TF_Listagem listagem2;
    TF_Listagem5 listagem5;
    // The casts give both list elements one type, which the loop needs.
    for (TF_Relatorio_Default *l : {static_cast<TF_Relatorio_Default *>(&listagem2),
                                    static_cast<TF_Relatorio_Default *>(&listagem5)}) {
        SCOPED_TRACE(l->objectName().toStdString());
        // Set back after both reports were constructed, so only reads made while building and
        // rendering count.
        leituras = 0;
        // The concrete class is needed to call its own CriaRelatorio.
        if (auto *g2 = dynamic_cast<TF_Listagem *>(l))
            g2->CriaRelatorio(tela.DBGrid1);
        else
            static_cast<TF_Listagem5 *>(l)->CriaRelatorio(tela.DBGrid1);
        const report::Document primeira = report::render(l->QuickRep1);
        const report::Document segunda = report::render(l->QuickRep1);
        // One read serves both renderings and all their pages, so the image is kept with the
        // report.
        EXPECT_EQ(leituras, 1);
        EXPECT_TRUE(imagemNaPagina(primeira, 0));
        // The last of the three pages, to see that the picture is not limited to the first.
        EXPECT_TRUE(imagemNaPagina(segunda, 2));
    }
    // A logo that cannot be read leaves the picture empty, and the report prints.
    ServicosImpressao::logotipoEmpresa = []() -> QImage { throw std::runtime_error("sem acesso"); };
    // A new report, because the two above already hold the logo they read.
    TF_Listagem5 semLogo;
    semLogo.CriaRelatorio(tela.DBGrid1);
    const report::Document doc = report::render(semLogo.QuickRep1);
    // The exception does not reach the test: all 140 rows still print, on the usual three pages.
    EXPECT_EQ(doc.pageCount(), 3);
    EXPECT_FALSE(imagemNaPagina(doc, 0));
}

TEST_F(ListagemTest, GridWithoutQueryPrintsNothing)
{
    // A grid that was never given a query.
    ui::DBGrid solta;
    TF_Listagem5 l;
    l.CriaRelatorio(&solta);
    // No bands were built, and dados() is null as well, so a caller can tell there is nothing to
    // print.
    EXPECT_EQ(l.QuickRep1.detail(), nullptr);
    EXPECT_EQ(l.dados(), nullptr);

    TF_ListaItens2 tela(banco);
    tela.DBGrid1->setQuery(nullptr);
    // One handler only, for the list screen, since its click must not open a second dialog.
    dialogs->onModal([&](QDialog &) { tela.B_Print->click(); });
    ui::Dialogs::instance().showModal(tela);
    EXPECT_EQ(dialogs->shown().size(), 1); // the screen only, no preview
}

TEST_F(ListagemTest, CommonRoutinesAsThePrintServices)
{
    // As the module installs them: the logo comes from the company's row.
    ServicosImpressao::logotipoEmpresa = LogotipoEmpresa;
    // An unusual size, so that the picture found later can be recognised as this one.
    QImage quadrado(4, 3, QImage::Format_RGB32);
    quadrado.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory through the buffer, so png holds the bytes of an image file as the column
    // stores them.
    quadrado.save(&buffer, "PNG");
    db::BoundParams p;
    // Bound as $1, so the binary data needs no quoting in the SQL text.
    p.add(db::bindValue(png));
    banco.exec(QStringLiteral("UPDATE orben_fis.empresa SET logotipo = $1 WHERE codigo_empresa = 1"), p);

    TF_ListaItens5 tela;
    tela.MainTable()->open();
    TF_Listagem5 l;
    l.CriaRelatorio(tela.DBGrid1);
    const report::Document doc = report::render(l.QuickRep1);
    // Page index 1 is the second page, so the logo must be repeated beyond the first.
    const report::PlacedBand &cabecalho = *bandas(doc, 1, report::BandKind::PageHeader).front();
    // Without this flag a header with no picture at all would pass, as the size check would not
    // run.
    bool achou = false;
    for (const auto &i : cabecalho.items)
        if (i.kind == report::ElementKind::Picture) {
            achou = true;
            // The image keeps its own 4 by 3 pixels in the document and is not resampled to the
            // frame.
            EXPECT_EQ(i.image.size(), QSize(4, 3));
        }
    EXPECT_TRUE(achou);
}
