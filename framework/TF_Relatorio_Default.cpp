// Layout of the default frame, in millimetres on A4 with 10 mm margins (190 mm across
// in portrait).
#include "TF_Relatorio_Default.h"

#include "ServicosImpressao.h"

namespace {
// The header's parts are derived from this height: at 22 the logo is 18 high and the line lies at
// 20.
constexpr double alturaCabecalho = 22;
constexpr double alturaRodape = 8;
constexpr double larguraLogotipo = 45;
} // namespace

TF_Relatorio_Default::TF_Relatorio_Default(QObject *parent) : TF_Relatorio_Default(Geracao::G2, parent) {}

// The whole layout is built during construction, so a derived report finds every band and element
// ready in its own constructor.
TF_Relatorio_Default::TF_Relatorio_Default(Geracao geracao, QObject *parent)
    : QObject(parent), m_geracao(geracao)
{
    setObjectName(geracao == Geracao::G5 ? QStringLiteral("F_Relatorio_Default5")
                                         : QStringLiteral("F_Relatorio_Default"));
    monta();
}

TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::monta()
{
    const bool g5 = m_geracao == Geracao::G5;
    // The title and the lines take their width from the page: at 190 mm the title starts after the
    // logo at 45 and is 145 wide.
    const double largura = QuickRep1.page.contentWidth();
    QuickRep1.title = g5 ? tr("Visualização") : tr("Título do Relatório");

    QRBand2 = &QuickRep1.addPageHeader(alturaCabecalho);
    QRBand2->name = QStringLiteral("QRBand2");
    QRImage1 = &QRBand2->addPicture({0, 0, larguraLogotipo, alturaCabecalho - 4}).named(QStringLiteral("QRImage1"));
    QRLabel1 = &QRBand2->addLabel({larguraLogotipo, 6, largura - larguraLogotipo, 8}, tr("Título do Relatório"))
                    .named(QStringLiteral("QRLabel1"))
                    .align(Qt::AlignRight | Qt::AlignVCenter)
                    .bold()
                    .pointSize(13);
    QRShapeCabecalho = &QRBand2->addLine({0, alturaCabecalho - 2, largura, 0})
                            .named(g5 ? QStringLiteral("QRShape2") : QStringLiteral("QRShape1"));

    QRBand4 = &QuickRep1.addPageFooter(alturaRodape);
    QRBand4->name = QStringLiteral("QRBand4");
    QRShapeRodape = &QRBand4->addLine({0, 0.5, largura, 0})
                         .named(g5 ? QStringLiteral("ShapeRodape") : QStringLiteral("QRShape2"));
    const QString suite = tr("ORBEN - Sistemas Corporativos");
    QRLabel4 = &QRBand4->addLabel({0, 1.5, 80, 5}, g5 ? QStringLiteral(" ") + suite : suite)
                    .named(QStringLiteral("QRLabel4"))
                    .bold()
                    .pointSize(7);
    // The footer positions are fixed for a 190 mm width: the issue label runs from 92 to 108, the
    // date to 142, the page label from 152 to 166 and the number to 190. A wider page needs
    // moveRodapeParaPaisagem.
    QRLabel5 = &QRBand4->addLabel({92, 1.5, 16, 5}, tr("Emissão:")).named(QStringLiteral("QRLabel5")).pointSize(7);
    QRSysData1 = &QRBand4->addSystem({108, 1.5, 34, 5}, report::SystemData::DateTime, QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                      .named(QStringLiteral("QRSysData1"))
                      .pointSize(7);
    QRLabel6 = &QRBand4->addLabel({152, 1.5, 14, 5}, tr("Página:")).named(QStringLiteral("QRLabel6")).pointSize(7);
    QRSysData2 = &QRBand4->addSystem({166, 1.5, 24, 5}, report::SystemData::PageNumber, QStringLiteral("%1"))
                      .named(QStringLiteral("QRSysData2"))
                      .pointSize(7);

    // The callback captures this object, so the report must not be run after it is destroyed.
    QuickRep1.beforePrint = [this](report::Report &) { F_Relatorio_DefaultBeforePrint(); };
}

void TF_Relatorio_Default::CarregaLogotipo()
{
    // A hidden picture is not loaded and the flag stays clear, so making it visible later still
    // loads it.
    if (!QRImage1->visible || m_logotipoCarregado)
        return;
    // Set before the attempt, so a logo that fails to load is not asked for again at every header.
    m_logotipoCarregado = true;
    try {
        QRImage1->image = ServicosImpressao::logotipo();
    } catch (...) {
        // A report without its logo still prints.
        QRImage1->image = QImage();
    }
}

// Takes the extra width in millimetres. From 190 to 277 the gain is 87: the issue label moves from
// 92 to 179 and the page number ends at 277, while QRLabel4 stays at the left. The shifts add up,
// so it must be called once per layout.
void TF_Relatorio_Default::moveRodapeParaPaisagem(double ganhoMm)
{
    for (report::Element *e : {QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        e->rect.translate(ganhoMm, 0);
    // The header and footer run across the whole band on the wider page.
    QRLabel1->rect.setRight(QRLabel1->rect.right() + ganhoMm);
    QRShapeCabecalho->rect.setWidth(QRShapeCabecalho->rect.width() + ganhoMm);
    QRShapeRodape->rect.setWidth(QRShapeRodape->rect.width() + ganhoMm);
}

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject *parent) : TF_Relatorio_Default(Geracao::G5, parent)
{
    // The base constructor has already run monta, so QRBand2 exists here.
    QRBand2->beforePrint = [this](report::BandEvent &e) { QRBand2BeforePrint(e); };
}

// Runs for each header printed: the first run loads the logo and later ones only copy it. The
// element is found by name, so this text must match the name given in monta.
void TF_Relatorio_Default5::QRBand2BeforePrint(report::BandEvent &e)
{
    CarregaLogotipo();
    // The band prints its own copy of the picture, made before this event.
    e.element(QStringLiteral("QRImage1")).image = QRImage1->image;
}
