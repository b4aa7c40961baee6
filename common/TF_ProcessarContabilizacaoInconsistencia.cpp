// The inconsistency list: its grid over the session's rows and the printed list that goes
// straight to the printer.
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "DBGrid.h"
#include "Engine.h"
#include "Format.h"
#include "Guard.h"
#include "HourGlass.h"
#include "Output.h"
#include "Query.h"
#include "Sessao.h"

#include <QFrame>
#include <QHeaderView>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The columns of the printed list: field, left edge and width in millimetres (190 mm
// across a portrait page); the description takes what is left and grows downwards.
struct ColunaRelatorio {
    // Besides naming the query's field, it names the report elements: the detail field as it
    // stands, the heading as "QRTitulo_" plus this text.
    const char *campo;
    double esquerda, largura;
};
// Neighbours are 1 mm apart: the first ends at 0 + 16 = 16 and the second starts at 17; the last
// ends at 113 + 77 = 190. The order must match `titulos` in retranslateUi, which is paired with
// this table by index.
constexpr ColunaRelatorio colunasRelatorio[] = {
    {"CODIGO_EMPRESA", 0, 16}, {"DATA", 17, 20},      {"CHAVE", 38, 26},
    {"ESPECIE", 65, 20},       {"DOCUMENTO", 86, 26}, {"DESCRICAO_ERRO", 113, 77},
};
constexpr double alturaLinha = 4.5;
} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(760, 420);

    ToolButton1 = addDivider(QStringLiteral("ToolButton1"));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), true);

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(QStringLiteral("Data_Base"));
    // One result serves both outputs: the grid shows DESCRICAO, the first 250 characters, and the
    // printed list takes the whole DESCRICAO_ERRO that comes with i.*.
    Q_Inconsistencia->setSql({
        QStringLiteral("SELECT i.*, substr(i.descricao_erro, 1, 250) AS descricao"),
        QStringLiteral("  FROM orben_fis.inconsistencia_contabilizacao i"),
        QStringLiteral(" ORDER BY i.data, i.especie"),
    });

    cxGrid1 = new ui::DBGrid(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->setQuery(Q_Inconsistencia);
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);

    ui::connectGuarded(B_Imprime, &QToolButton::clicked, this,
                       &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    // Must follow the query's creation and precede retranslateUi, which looks up the page header
    // and its labels by the names given here.
    montaRelatorio();
    retranslateUi();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    using C = ui::GridColumn;
    auto coluna = [](const char *campo, const QString &titulo, int largura) {
        C c;
        c.fieldName = QString::fromLatin1(campo);
        c.caption = titulo;
        c.width = largura;
        return c;
    };
    C empresa = coluna("CODIGO_EMPRESA", tr("Empresa"), 70);
    // Counts rows; the company codes of the column are not added up.
    empresa.footer = C::Footer::Count;
    empresa.footerFormat = tr("Total:,0");
    // The captions travel inside the columns, so a change of language hands over the whole set
    // again.
    cxGrid1->setColumns({empresa, coluna("DATA", tr("Data"), 120), coluna("CHAVE", tr("Chave"), 90),
                         coluna("ESPECIE", tr("Espécie"), 80), coluna("DOCUMENTO", tr("Documento"), 90),
                         coluna("DESCRICAO", tr("Descrição"), 300)});
    cxGrid1->setFootersVisible(true);

    Relatorio.title = tr("Relação Inconsistências Contabilização");
    report::Band &cab = *Relatorio.pageHeader();
    cab.element(QStringLiteral("QRLabelTitulo")).text = tr("Relação Inconsistências Contabilização");
    cab.element(QStringLiteral("QRLabelEmpresa")).text = tr("Empresa:");
    cab.element(QStringLiteral("QRLabelPeriodo")).text = tr("Período:");
    const QString titulos[] = {tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"), tr("Descrição")};
    // For index 2 the field is CHAVE, so the element "QRTitulo_CHAVE" receives the title "Chave".
    for (size_t i = 0; i < std::size(colunasRelatorio); ++i)
        cab.element(QStringLiteral("QRTitulo_") + QString::fromLatin1(colunasRelatorio[i].campo)).text = titulos[i];
}

void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio()
{
    // The report is given only a bare pointer, so the adapter is held in a member to remain valid
    // for later renderings.
    m_dadosRelatorio = std::make_unique<report::QueryData>(*Q_Inconsistencia);
    Relatorio.setData(m_dadosRelatorio.get());
    const double largura = Relatorio.page.contentWidth();

    // The 27 mm hold the title (0 to 7), company (9 to 14), period (14 to 19), column headings (21
    // to 26) and the line at 26.5. Labels start empty: retranslateUi fills the captions and
    // RelatorioBeforePrint the two "Valor" labels, both finding them by name, so a renamed label
    // must be changed there too.
    report::Band &cab = Relatorio.addPageHeader(27);
    cab.name = QStringLiteral("QRBandCabecalho");
    cab.addLabel({0, 0, largura, 7}, {}).named(QStringLiteral("QRLabelTitulo")).alignCenter().bold().pointSize(12);
    cab.addLabel({0, 9, 18, 5}, {}).named(QStringLiteral("QRLabelEmpresa")).bold();
    cab.addLabel({18, 9, largura - 18, 5}, {}).named(QStringLiteral("QRLabelEmpresaValor"));
    cab.addLabel({0, 14, 18, 5}, {}).named(QStringLiteral("QRLabelPeriodo")).bold();
    cab.addLabel({18, 14, largura - 18, 5}, {}).named(QStringLiteral("QRLabelPeriodoValor"));
    for (const ColunaRelatorio &c : colunasRelatorio)
        cab.addLabel({c.esquerda, 21, c.largura, 5}, {})
            .named(QStringLiteral("QRTitulo_") + QString::fromLatin1(c.campo))
            .bold();
    cab.addLine({0, 26.5, largura, 0});

    report::Band &det = Relatorio.addDetail(alturaLinha);
    det.name = QStringLiteral("QRBandDetalhe");
    for (const ColunaRelatorio &c : colunasRelatorio) {
        const QString campo = QString::fromLatin1(c.campo);
        // Starts 0.5 mm down and is 4 mm high, ending exactly at the band's 4.5.
        const QRectF r(c.esquerda, 0.5, c.largura, alturaLinha - 0.5);
        if (campo == QStringLiteral("DESCRICAO_ERRO"))
            det.addMemoField(r, campo).named(campo); // the whole text, however long
        else if (campo == QStringLiteral("DATA"))
            det.addField(r, campo).named(campo).withFormat(QStringLiteral("dd/MM/yyyy"));
        else
            det.addField(r, campo).named(campo);
    }
    // The company and period are copied into the header at print time, not here, so values set
    // after construction are the ones printed.
    Relatorio.beforePrint = [this](report::Report &) { RelatorioBeforePrint(); };
}

QPrinter &TF_ProcessarContabilizacaoInconsistencia::printer()
{
    // Created at the first request and then kept: settings made through the returned reference
    // apply to the next B_ImprimeClick, and a screen that does not print creates no printer.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = RazaoSocialEmpresa(EmpresaAtual());
    // The server's date is read once and used for both ends, so the period is a single day even if
    // midnight passes meanwhile.
    const QString hoje = db::dateToStr(DataHoraServidor().date());
    sPeriodoContabil = hoje + tr(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow()
{
    TF_Single_Form5::FormShow();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Straight to the printer: no print dialog and no preview.
    report::RenderOptions opcoes;
    // The printout is stamped by the server's clock, the same source as the period, not by the
    // workstation's.
    opcoes.printedAt = DataHoraServidor();
    report::Document doc;
    {
        // The inner block limits the hourglass to the rendering; `doc` is declared outside it
        // because the printing still needs the result.
        ui::HourGlass ampulheta;
        doc = report::render(Relatorio, opcoes);
    }
    report::print(doc, printer());
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    report::Band &cab = *Relatorio.pageHeader();
    cab.element(QStringLiteral("QRLabelEmpresaValor")).text = sEmpresaContabil;
    cab.element(QStringLiteral("QRLabelPeriodoValor")).text = sPeriodoContabil;
}
