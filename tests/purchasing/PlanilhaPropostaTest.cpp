// The invitation's spreadsheet and its way back: the sheet written for a participation is
// filled by openpyxl (Debian's Python) the way suppliers' programs leave it, read back
// through the reader and the rules, and must give exactly the decimals typed; every kind
// of refusal has its case; the reader refuses oversized and inflating files and survives
// truncated and mutated ones.
#include "LayoutPlanilhaProposta.h"
#include "PlanilhaProposta.h"
#include "RegrasPlanilhaProposta.h"
#include "XlsxReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace compras::planilha;
using db::Decimal;

namespace {

const QByteArray kSegredo = "segredo-de-teste";

QString python(const QString &script, const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

Decimal dec(const char *s) { return *Decimal::fromPlainText(QString::fromLatin1(s)); }

DadosPlanilha dados()
{
    DadosPlanilha d;
    d.referencia = {7, 70};
    d.empresa = QStringLiteral("EMPRESA TESTE");
    d.processo = QStringLiteral("2026 / 15");
    d.fornecedor = QStringLiteral("101 BOA VISTA");
    d.dataEntrega = QDate(2026, 12, 20);
    d.itens = {{1003, QStringLiteral("ROLAMENTO 10"), QStringLiteral("PC"), {}, 10},
               {1005, QStringLiteral("OLEO 4 L"), QStringLiteral("L"), QStringLiteral("urgente"), 4.5},
               {1007, QStringLiteral("LUVA"), QStringLiteral("PR"), {}, 100}};
    return d;
}

Oferta oferta()
{
    Oferta o;
    o.referencia = {7, 70};
    o.dataBase = QDate(2026, 12, 1);
    for (qlonglong m : {1003, 1005, 1007}) {
        LinhaAtual l;
        l.material = m;
        l.nome = QStringLiteral("M%1").arg(m);
        l.valores.quantidadeCompra = Decimal(10);
        o.linhas.push_back(l);
    }
    return o;
}

// A sheet of lines as a reader would give it, for the refusal table.
std::vector<xlsx::Sheet> folhas(const QString &referencia, const std::vector<std::map<int, xlsx::Cell>> &linhas)
{
    xlsx::Sheet f, ref;
    f.name = QStringLiteral("Cotação");
    ref.name = nomeFolhaReferencia();
    ref.hidden = true;
    ref.cells[{0, 0}] = {xlsx::Cell::Kind::Text, referencia};
    ref.cells[{1, 0}] = {xlsx::Cell::Kind::Number, QStringLiteral("3")};
    for (size_t i = 0; i < linhas.size(); ++i)
        for (const auto &[c, v] : linhas[i])
            f.cells[{int(i) + 2, c}] = v;
    return {f, ref};
}

xlsx::Cell num(const char *s) { return {xlsx::Cell::Kind::Number, QString::fromLatin1(s)}; }
xlsx::Cell txt(const QString &s) { return {xlsx::Cell::Kind::Text, s}; }

std::map<int, xlsx::Cell> linha(qlonglong material, std::map<int, xlsx::Cell> celulas, qlonglong participacao = 70)
{
    celulas[ColCodigo] = num(QByteArray::number(material).constData());
    celulas[ColEtiqueta] = txt(etiquetaLinha(participacao, material, kSegredo));
    return celulas;
}

} // namespace

TEST(PlanilhaProposta, FilledByOpenpyxlComesBackWithTheDecimalsTyped)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("COTACAO.XLSX"));
    gravaPlanilhaProposta(dados(), arquivo, kSegredo);

    // What the supplier's program sees: the protected sheet, the typeable cells open, the
    // reference sheet hidden; then it fills the sheet as people do: a number, a decimal
    // comma in text, a number stored as text, a date in the days column, rows moved and
    // one deleted.
    const QString saida = python(QStringLiteral(R"(
import sys, openpyxl, datetime
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
primeira = int(wb['ORBEN_REF']['A2'].value)
print(ws.protection.sheet, wb['ORBEN_REF'].sheet_state,
      ws.cell(primeira, 5).protection.locked, ws.cell(primeira, 11).protection.locked,
      ws.cell(primeira, 2).protection.locked, ws.cell(primeira, 12).protection.locked,
      ws.cell(primeira, 12).value, ws.column_dimensions['N'].hidden)
linhas = {ws.cell(r, 12).value: r for r in range(primeira, primeira + 3)}
r = linhas[1005]
ws.cell(r, 5).value = 12.3456
ws.cell(r, 6).value = '4,5'
ws.cell(r, 7).value = '18'
ws.cell(r, 8).value = 5
ws.cell(r, 10).value = 'ACME'
ws.cell(r, 11).value = datetime.datetime(2026, 12, 31)
ws.cell(r, 11).number_format = 'dd/mm/yyyy'
r = linhas[1003]
ws.cell(r, 5).value = '1.234,50'
ws.cell(r, 11).value = 7
# the row of 1007 is deleted, and 1003 moves below 1005
ws.move_range('A%d:N%d' % (linhas[1003], linhas[1003]), rows=3)
ws.delete_rows(linhas[1007])
ws.delete_rows(linhas[1003])
wb.save(sys.argv[1])
)"), {arquivo});
    EXPECT_EQ(saida.trimmed(), QStringLiteral("True hidden False False True True 1003 True"));

    const Previa p = comparaPlanilha(lePlanilha(xlsx::readXlsx(arquivo), kSegredo), oferta(), kSegredo);
    ASSERT_EQ(p.recusa, RecusaPlanilha::Nenhuma);
    ASSERT_EQ(p.linhas.size(), 2u);
    EXPECT_FALSE(p.temRecusa());
    std::map<qlonglong, ValoresOferta> novo;
    for (const LinhaPrevia &l : p.linhas) {
        EXPECT_TRUE(l.muda);
        novo[l.material] = l.novo;
    }
    EXPECT_EQ(novo[1005].valorUnitario.toString(), QStringLiteral("12.3456"));
    EXPECT_EQ(novo[1005].quantidadeCompra.toString(), QStringLiteral("4.5"));
    EXPECT_EQ(novo[1005].percentualIcms, Decimal(18));
    EXPECT_EQ(novo[1005].valorImposto, Decimal(5));
    EXPECT_EQ(novo[1005].marca, QStringLiteral("ACME"));
    EXPECT_EQ(novo[1005].prazo, 30);
    EXPECT_EQ(novo[1003].valorUnitario.toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(novo[1003].prazo, 7);
    EXPECT_EQ(novo[1003].quantidadeCompra, Decimal(10)); // left empty: kept
}

TEST(PlanilhaProposta, InlineStringsAndSharedStringsReadAlike)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("c.xlsx"));
    gravaPlanilhaProposta(dados(), arquivo, kSegredo);
    // Programs that write inline strings: the brand and a price typed as text go inline.
    python(QStringLiteral(R"(
import sys, openpyxl, zipfile, re
wb = openpyxl.load_workbook(sys.argv[1]); ws = wb.worksheets[0]
p = int(wb['ORBEN_REF']['A2'].value)
ws.cell(p, 10).value = 'MARCA'; ws.cell(p, 5).value = '0,5'
wb.save(sys.argv[1])
z = zipfile.ZipFile(sys.argv[1]); partes = {n: z.read(n) for n in z.namelist()}; z.close()
nome = next((n for n in partes if n.lower().endswith('sharedstrings.xml')), None)
ss = re.findall(rb'<si>(.*?)</si>', partes[nome], re.S) if nome else []
def inline(m):
    t = re.sub(rb'<t[^>]*>', b'', ss[int(m.group(2))]).replace(b'</t>', b'')
    return m.group(1) + b' t="inlineStr"><is><t>' + t + b'</t></is></c>'
folha = next(n for n in partes if re.search(r'worksheets/sheet1\.xml$', n))
partes[folha] = re.sub(rb'(<c r="[EJ]%d"[^>]*?) t="s"[^>]*><v>(\d+)</v></c>' % p, inline, partes[folha])
z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)
for n, b in partes.items(): z.writestr(n, b)
z.close()
)"), {arquivo});
    const Previa p = comparaPlanilha(lePlanilha(xlsx::readXlsx(arquivo), kSegredo), oferta(), kSegredo);
    ASSERT_EQ(p.linhas.size(), 3u); // every line of the sheet; only the first changes
    EXPECT_TRUE(p.linhas[0].muda);
    EXPECT_FALSE(p.linhas[1].muda);
    EXPECT_EQ(p.linhas[0].novo.marca, QStringLiteral("MARCA"));
    EXPECT_EQ(p.linhas[0].novo.valorUnitario.toString(), QStringLiteral("0.5"));
}

TEST(PlanilhaProposta, CellsBecomeExactDecimals)
{
    struct Caso {
        xlsx::Cell celula;
        const char *esperado; // nullptr: invalid; "" : empty
    } casos[] = {
        {num("12.3456"), "12.3456"},
        {num("12.345599999999999"), "12.3456"}, // a program's binary of 12.3456
        {num("1E-3"), "0.001"},
        {num("0.30000000000000004"), "0.3"},
        // Plain decimals are read as written, up to 15 significant digits and past them
        // the long way; 10^15 and beyond is no price.
        {num("1000.00"), "1000"},
        {num("-0.5"), "-0.5"},
        {num("0.000123"), "0.000123"},
        {num("123456789.012345"), "123456789.012345"},
        {num("1234567890.123456"), "1234567890.12346"},
        {num("999999999999999"), "999999999999999"},
        {num("1000000000000000"), nullptr},
        {num("1000000000000000.0"), nullptr},
        {txt("12,5"), "12.5"},
        {txt(" 12.5 "), "12.5"},
        {txt("1.234,56"), "1234.56"},
        {txt("1,234.56"), "1234.56"},
        {txt("1.234.567"), "1234567"},
        {txt("-3,25"), "-3.25"},
        {txt(""), ""},
        {txt("12,5 reais"), nullptr},
        {txt("1.23.4,5"), nullptr},
        {txt("1,2,3.4"), nullptr},
        {txt("abc"), nullptr},
        {{xlsx::Cell::Kind::Boolean, QStringLiteral("1")}, nullptr},
        {{xlsx::Cell::Kind::Error, QStringLiteral("#DIV/0!")}, nullptr},
    };
    for (const Caso &c : casos) {
        const NumeroCelula n = numeroDaCelula(&c.celula);
        SCOPED_TRACE(c.celula.text.toStdString());
        if (!c.esperado) {
            EXPECT_TRUE(n.invalido);
        } else if (!*c.esperado) {
            EXPECT_FALSE(n.invalido);
            EXPECT_FALSE(n.valor);
        } else {
            ASSERT_TRUE(n.valor);
            EXPECT_EQ(*n.valor, dec(c.esperado));
        }
    }
    EXPECT_EQ(dataDoNumero(1), QDate(1900, 1, 1));
    EXPECT_EQ(dataDoNumero(61), QDate(1900, 3, 1));
    EXPECT_EQ(dataDoNumero(46022), QDate(2025, 12, 31));
    EXPECT_FALSE(dataDoNumero(-5).isValid());
}

// A date typed in the days column counts from the process's opening (the offer's base
// date, from which the invitation's delivery date is counted too): the same day is 0
// days; a date before it, past the 3650 days a term may have, the calendar's phantom
// 29 February 1900, or an offer without a base date is refused; a time of day is dropped;
// a date typed as text is text in a number cell.
TEST(PlanilhaProposta, ADateInTheDaysColumnBecomesDaysFromTheOpening)
{
    const QString ref = assinaReferencia({7, 70}, kSegredo);
    const QDate base = oferta().dataBase;
    auto serial = [](QDate d) { return QString::number(QDate(1899, 12, 30).daysTo(d)); };
    struct Caso {
        const char *nome;
        xlsx::Cell celula;
        int dias;      // expected days when accepted
        Recusa recusa;
        bool semBase = false;
    } casos[] = {
        {"the opening day", {xlsx::Cell::Kind::Number, serial(base), true}, 0, Recusa::Nenhuma},
        {"30 days on", {xlsx::Cell::Kind::Number, serial(base.addDays(30)), true}, 30, Recusa::Nenhuma},
        {"a year on, across February", {xlsx::Cell::Kind::Number, serial(base.addYears(1)), true}, 365, Recusa::Nenhuma},
        {"with a time of day", {xlsx::Cell::Kind::Number, serial(base.addDays(10)) + QStringLiteral(".75"), true}, 10,
         Recusa::Nenhuma},
        {"the last day allowed", {xlsx::Cell::Kind::Number, serial(base.addDays(3650)), true}, 3650, Recusa::Nenhuma},
        {"one day past it", {xlsx::Cell::Kind::Number, serial(base.addDays(3651)), true}, 0, Recusa::PrazoInvalido},
        {"the day before the opening", {xlsx::Cell::Kind::Number, serial(base.addDays(-1)), true}, 0, Recusa::PrazoInvalido},
        {"the phantom 29 February 1900", {xlsx::Cell::Kind::Number, QStringLiteral("60"), true}, 0, Recusa::PrazoInvalido},
        {"no base date", {xlsx::Cell::Kind::Number, serial(base.addDays(5)), true}, 0, Recusa::PrazoInvalido, true},
        {"a date typed as text", txt(QStringLiteral("31/12/2026")), 0, Recusa::TextoEmNumero},
        {"a plain number of days", num("45"), 45, Recusa::Nenhuma},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Oferta o = oferta();
        if (c.semBase)
            o.dataBase = QDate();
        const Previa p = comparaPlanilha(lePlanilha(folhas(ref, {linha(1003, {{ColPrazo, c.celula}})}), kSegredo), o, kSegredo);
        ASSERT_EQ(p.recusa, RecusaPlanilha::Nenhuma);
        ASSERT_EQ(p.linhas.size(), 1u);
        EXPECT_EQ(p.linhas[0].recusa, c.recusa);
        if (c.recusa == Recusa::Nenhuma)
            EXPECT_EQ(p.linhas[0].novo.prazo, c.dias);
        else
            EXPECT_EQ(p.linhas[0].coluna, ColPrazo);
    }
}

// The sheet's taxes are percentages: a tax typed there makes the line's type a
// percentage; the other tax, an amount until then, means nothing as a percentage and is
// cleared, while on a line already in percent it stays. A sheet without taxes keeps the
// line's type.
TEST(PlanilhaProposta, ATaxTypedInTheSheetMakesTheLinePercent)
{
    const QString ref = assinaReferencia({7, 70}, kSegredo);
    struct Caso {
        const char *nome;
        bool percentualAntes;
        std::map<int, xlsx::Cell> celulas;
        bool percentual;
        const char *icms, *ipi;
    } casos[] = {
        {"amounts, ICMS typed", false, {{ColIcms, num("18")}}, true, "18", "0"},
        {"amounts, IPI typed", false, {{ColIpi, num("5.25")}}, true, "0", "5.25"},
        {"percent, ICMS typed", true, {{ColIcms, num("18")}}, true, "18", "2"},
        {"amounts, no tax typed", false, {{ColValorUnitario, num("1")}}, false, "3", "2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Oferta o = oferta();
        o.linhas[0].valores.impostoPercentual = c.percentualAntes;
        o.linhas[0].valores.percentualIcms = Decimal(3);
        o.linhas[0].valores.valorImposto = Decimal(2);
        const Previa p = comparaPlanilha(lePlanilha(folhas(ref, {linha(1003, c.celulas)}), kSegredo), o, kSegredo);
        ASSERT_EQ(p.linhas.size(), 1u);
        EXPECT_EQ(p.linhas[0].recusa, Recusa::Nenhuma);
        EXPECT_EQ(p.linhas[0].novo.impostoPercentual, c.percentual);
        EXPECT_EQ(p.linhas[0].novo.percentualIcms, dec(c.icms));
        EXPECT_EQ(p.linhas[0].novo.valorImposto, dec(c.ipi));
    }
}

TEST(PlanilhaProposta, RefusalsNameTheirReason)
{
    const QString ref = assinaReferencia({7, 70}, kSegredo);
    struct Caso {
        const char *nome;
        std::map<int, xlsx::Cell> linha;
        Recusa recusa;
        int coluna;
    } casos[] = {
        {"texto num número", linha(1003, {{ColValorUnitario, txt(QStringLiteral("doze"))}}), Recusa::TextoEmNumero,
         ColValorUnitario},
        {"negativo", linha(1003, {{ColIcms, num("-1")}}), Recusa::Negativo, ColIcms},
        {"prazo fracionado", linha(1003, {{ColPrazo, num("2.5")}}), Recusa::PrazoInvalido, ColPrazo},
        {"marca longa", linha(1003, {{ColMarca, txt(QString(101, u'x'))}}), Recusa::TextoLongo, ColMarca},
        {"código desconhecido", linha(9999, {{ColValorUnitario, num("1")}}), Recusa::CodigoDesconhecido, ColCodigo},
        {"linha de outra participação", linha(1003, {{ColValorUnitario, num("1")}}, 71), Recusa::OutraParticipacao,
         ColCodigo},
        {"sem código", {{ColValorUnitario, num("1")}}, Recusa::CodigoDesconhecido, ColCodigo},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Previa p = comparaPlanilha(lePlanilha(folhas(ref, {linha(1005, {{ColValorUnitario, num("2")}}), c.linha}),
                                                    kSegredo),
                                         oferta(), kSegredo);
        ASSERT_EQ(p.recusa, RecusaPlanilha::Nenhuma);
        ASSERT_EQ(p.linhas.size(), 2u);
        EXPECT_EQ(p.linhas[1].recusa, c.recusa);
        EXPECT_EQ(p.linhas[1].coluna, c.coluna);
        EXPECT_TRUE(p.temRecusa());
        // Nothing goes while a line is refused, unless the refused are skipped.
        EXPECT_TRUE(p.aGravar(false).empty());
        ASSERT_EQ(p.aGravar(true).size(), 1u);
        EXPECT_EQ(p.aGravar(true)[0].material, 1005);
    }

    // The same material twice, and a new price on a contract's item.
    Oferta contrato = oferta();
    contrato.linhas[0].contrato = true;
    const Previa p = comparaPlanilha(
        lePlanilha(folhas(ref, {linha(1003, {{ColValorUnitario, num("3")}}), linha(1005, {{ColMarca, txt("A")}}),
                                linha(1005, {{ColMarca, txt("B")}})}),
                   kSegredo),
        contrato, kSegredo);
    ASSERT_EQ(p.linhas.size(), 3u);
    EXPECT_EQ(p.linhas[0].recusa, Recusa::PrecoContrato);
    EXPECT_EQ(p.linhas[1].recusa, Recusa::Nenhuma);
    EXPECT_EQ(p.linhas[2].recusa, Recusa::Repetida);

    // Whole sheets: unsigned, forged, another quotation, another supplier, a closed offer.
    const std::map<int, xlsx::Cell> boa = linha(1003, {{ColValorUnitario, num("1")}});
    Oferta encerrada = oferta();
    encerrada.encerrada = true;
    struct CasoFolha {
        QString referencia;
        Oferta oferta;
        RecusaPlanilha recusa;
    } folhasCasos[] = {
        {QString(), oferta(), RecusaPlanilha::SemReferencia},
        {ref.left(ref.size() - 1) + (ref.endsWith(u'A') ? u'B' : u'A'), oferta(), RecusaPlanilha::SemReferencia},
        {QStringLiteral("v1.7.70.") + QString(43, u'A'), oferta(), RecusaPlanilha::SemReferencia},
        {assinaReferencia({8, 70}, kSegredo), oferta(), RecusaPlanilha::OutraCotacao},
        {assinaReferencia({7, 71}, kSegredo), oferta(), RecusaPlanilha::OutroFornecedor},
        {ref, encerrada, RecusaPlanilha::OfertaEncerrada},
    };
    for (const CasoFolha &c : folhasCasos) {
        SCOPED_TRACE(c.referencia.toStdString());
        const Previa f = comparaPlanilha(lePlanilha(folhas(c.referencia, {boa}), kSegredo), c.oferta, kSegredo);
        EXPECT_EQ(f.recusa, c.recusa);
        EXPECT_TRUE(f.aGravar(true).empty());
    }
    // Without a secret nothing is signed, and nothing is accepted.
    EXPECT_TRUE(assinaReferencia({7, 70}, {}).isEmpty());
    EXPECT_FALSE(verificaReferencia(ref, {}));
}

TEST(XlsxReader, RefusesOversizedAndInflatingFiles)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("c.xlsx"));
    gravaPlanilhaProposta(dados(), arquivo, kSegredo);
    xlsx::Limits pequeno;
    pequeno.fileBytes = 1000;
    EXPECT_THROW(xlsx::readXlsx(arquivo, pequeno), xlsx::XlsxError);

    // A part that inflates from a few kilobytes to 20 MB of the same byte.
    const QString bomba = pasta.filePath(QStringLiteral("bomba.xlsx"));
    python(QStringLiteral(R"(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1]); partes = {n: z.read(n) for n in z.namelist()}; z.close()
partes['xl/sharedStrings.xml'] = b'<sst>' + b' ' * (20 * 1024 * 1024) + b'</sst>'
z = zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED)
for n, b in partes.items(): z.writestr(n, b)
z.close()
)"),
           {arquivo, bomba});
    try {
        xlsx::readXlsx(bomba);
        ADD_FAILURE() << "read";
    } catch (const xlsx::XlsxError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("limite"))) << e.what();
    }
    EXPECT_THROW(xlsx::readXlsx(QByteArray("PK\x03\x04 not a zip")), xlsx::XlsxError);
    EXPECT_THROW(xlsx::readXlsx(pasta.filePath(QStringLiteral("nao-existe.xlsx"))), xlsx::XlsxError);
}

TEST(XlsxReader, TruncatedAndMutatedFilesNeverCrashIt)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("c.xlsx"));
    gravaPlanilhaProposta(dados(), arquivo, kSegredo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    QRandomGenerator aleatorio(31);
    int lidas = 0;
    for (int i = 0; i < 400; ++i) {
        QByteArray b = original;
        if (i % 2 == 0) {
            b.truncate(qsizetype(aleatorio.bounded(int(original.size()))));
        } else {
            for (int k = 0, n = 1 + aleatorio.bounded(8); k < n; ++k)
                b[aleatorio.bounded(int(b.size()))] = char(aleatorio.bounded(256));
        }
        try {
            const auto folhas = xlsx::readXlsx(b);
            lePlanilha(folhas, kSegredo);
            ++lidas;
        } catch (const xlsx::XlsxError &) {
        }
    }
    EXPECT_GT(lidas, 0); // some mutations land where nothing is checked, and still read
}

namespace {

// Copies of the invitation's workbook whose first sheet is each of `folhas` (the bytes
// of its XML part), in the order given.
QStringList comFolhas(const QTemporaryDir &pasta, const QList<QByteArray> &folhas)
{
    const QString base = pasta.filePath(QStringLiteral("base.xlsx"));
    gravaPlanilhaProposta(dados(), base, kSegredo);
    QStringList args{base};
    QStringList saida;
    for (int i = 0; i < folhas.size(); ++i) {
        QFile f(pasta.filePath(QStringLiteral("folha%1.xml").arg(i)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(folhas[i]);
        saida << pasta.filePath(QStringLiteral("f%1.xlsx").arg(i));
        args << f.fileName() << saida.last();
    }
    python(QStringLiteral(R"(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1]); partes = {n: z.read(n) for n in z.namelist()}; z.close()
for xml, destino in zip(sys.argv[2::2], sys.argv[3::2]):
    partes['xl/worksheets/sheet1.xml'] = open(xml, 'rb').read()
    z = zipfile.ZipFile(destino, 'w', zipfile.ZIP_DEFLATED)
    for n, b in partes.items(): z.writestr(n, b)
    z.close()
)"),
           args);
    return saida;
}

QByteArray folha(const char *linhas)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                      "<sheetData>")
           + linhas + "</sheetData></worksheet>";
}

} // namespace

// The worksheet's XML as the programs that write it vary it: prefixes, quotes, references,
// CDATA, comments, rich and phonetic runs, cells without a reference, byte order marks and
// UTF-16; and what is not XML a workbook holds is refused, never half read.
TEST(XlsxReader, WorksheetXmlAsProgramsWriteIt)
{
    QTemporaryDir pasta;
    const QByteArray comPrefixo =
        "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>"
        "<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>a&amp;b &lt;c&gt; &#233;&#x4E2D;</x:t></x:is></x:c>"
        "</x:row></x:sheetData></x:worksheet>";
    const QByteArray variada = folha(
        "<row r=\"2\"><c r = 'B2' t = 'n'><v> 12.5 </v></c>"
        "<c r=\"C2\" t=\"inlineStr\"><is><t><![CDATA[x<y]]><!-- nota --></t></is></c>"
        "<c r=\"D2\" s=\"1\"/>"
        "<c r=\"E2\" t=\"inlineStr\"><is><r><t>ab</t></r><r><t xml:space=\"preserve\"> cd</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>XX</t></rPh></is></c>"
        "<c r=\"F2\" t=\"inlineStr\"><is><t>l1\r\nl2</t></is></c></row>"
        "<?mso-application progid=\"Excel.Sheet\"?>"
        "<row r=\"3\"><c><v>1</v></c><c t=\"b\"><v>1</v></c></row>");
    const QByteArray comBom = "\xEF\xBB\xBF" + folha("<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>");
    const QString texto16 = QString::fromUtf8(folha("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>ção</t></is></c></row>"));
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(texto16.utf16()), texto16.size() * 2);

    const QList<QByteArray> ruins = {
        "<!DOCTYPE w [<!ENTITY a \"b\">]>" + folha("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&a;</t></is></c></row>"),
        folha("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&nbsp;</t></is></c></row>"),
        folha("<row r=\"1\"><c r=\"A1\"><v>1</x></c></row>"),
        folha("<row r=\"1\"><c r=\"A1\"><v>1<b/></v></c></row>"),
        folha("<row r=\"1\"><c r=\"A1\" t=\"n><v>1</v></c></row>"),
        folha("<row r=\"1\"><c r=\"A1\"><v>1</v>"),
        folha("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&#0;</t></is></c></row>"),
    };
    QList<QByteArray> todas{comPrefixo, variada, comBom, utf16};
    todas += ruins;
    const QStringList arquivos = comFolhas(pasta, todas);

    const auto celula = [](const xlsx::Sheet &s, int l, int c) -> QString {
        const xlsx::Cell *x = s.cell(l, c);
        return x ? x->text : QStringLiteral("<none>");
    };
    const xlsx::Sheet a = xlsx::readXlsx(arquivos[0]).front();
    EXPECT_EQ(celula(a, 0, 0), QString::fromUtf8("a&b <c> é中"));
    const xlsx::Sheet b = xlsx::readXlsx(arquivos[1]).front();
    EXPECT_EQ(celula(b, 1, 1), QStringLiteral("12.5"));
    EXPECT_EQ(b.cell(1, 1)->kind, xlsx::Cell::Kind::Number);
    EXPECT_EQ(celula(b, 1, 2), QStringLiteral("x<y"));
    EXPECT_EQ(celula(b, 1, 3), QStringLiteral("<none>"));
    EXPECT_EQ(celula(b, 1, 4), QStringLiteral("ab cd"));
    EXPECT_EQ(celula(b, 1, 5), QStringLiteral("l1\nl2"));
    EXPECT_EQ(celula(b, 2, 0), QStringLiteral("1"));
    EXPECT_EQ(b.cell(2, 1)->kind, xlsx::Cell::Kind::Boolean);
    EXPECT_EQ(celula(xlsx::readXlsx(arquivos[2]).front(), 0, 0), QStringLiteral("7"));
    EXPECT_EQ(celula(xlsx::readXlsx(arquivos[3]).front(), 0, 0), QString::fromUtf8("ção"));
    for (qsizetype i = 4; i < arquivos.size(); ++i)
        EXPECT_THROW(xlsx::readXlsx(arquivos[i]), xlsx::XlsxError) << todas[i].toStdString();

    // Any cut of a worksheet's XML is refused or read; none brings the reader down.
    QList<QByteArray> cortes;
    for (qsizetype n = 0; n < variada.size(); n += 7)
        cortes << variada.left(n);
    for (const QString &arquivo : comFolhas(pasta, cortes)) {
        try {
            xlsx::readXlsx(arquivo);
        } catch (const xlsx::XlsxError &) {
        }
    }
}
