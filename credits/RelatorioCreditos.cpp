// The printed report of the credit list: the listed credits grouped by supplier and
// currency with their sums, and a summary by currency symbol.
#include "TF_IdentificacaoCreditoPagar.h"

#include "SqlCreditos.h"

#include "DataSource.h"
#include "Engine.h"
#include "HourGlass.h"
#include "ServicosImpressao.h"
#include "TF_Preview.h"

#include <QCheckBox>
#include <QDateEdit>

namespace {

QString F(const char *nome) { return QString::fromLatin1(nome); }
const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");

// One column of the list. The table drives both the titles in the supplier header and the cells of
// the detail, so that they share left edge and width.
struct Coluna {
    const char *campo;
    double esquerda, largura;
    bool numero;
};
// The order is tied to the titles in ppReport1BeforePrint, which are matched by index. The sums in
// the currency footer and in the summary repeat the positions 99 and 128 of the two value columns,
// so a column moved here has to be moved there too.
const Coluna kColunas[] = {{"DATA", 0, 22, false},          {"DOCUMENTO", 23, 22, false},
                           {"DATA_USUARIO_IDENTIFICACAO", 46, 52, false}, {"VALOR", 99, 28, true},
                           {"VALOR_PENDENTE", 128, 28, true}, {"SITUACAO", 160, 30, false}};

} // namespace

// Lays out the report once, at construction, when both queries exist. Labels are created empty
// with a name; ppReport1BeforePrint finds them by that name and fills them, so an element renamed
// here must be renamed there as well.
void TF_IdentificacaoCreditoPagar::montaRelatorio()
{
    m_dadosRelatorio = std::make_unique<report::QueryData>(*Q_Credito);
    m_dadosResumo = std::make_unique<report::QueryData>(*Q_Resumo);
    report::Report &r = ppReport1;
    // The report gets a plain pointer, so m_dadosRelatorio has to stay alive as long as the report
    // may print.
    r.setData(m_dadosRelatorio.get());
    const double largura = r.page.contentWidth();

    report::Band &cab = r.addPageHeader(30);
    cab.name = F("ppHeaderBand1");
    cab.addPicture({0, 0, 30, 15}).named(F("ppImage1"));
    cab.addLabel({32, 2, largura - 64, 7}, {}).named(F("lblTitulo")).alignCenter().bold().pointSize(12);
    cab.addLine({0, 17, largura, 0});
    cab.addLabel({0, 19, largura / 2, 5}, {}).named(F("lblPeriodo"));
    cab.addLabel({largura / 2, 19, largura / 2, 5}, {}).named(F("lblSituacao")).alignRight();

    report::Group &fornecedor = r.addGroup(F("FORNECEDOR"), F("RAZAO_SOCIAL_FORNECEDOR"));
    report::Band &gf = fornecedor.addHeader(14);
    gf.name = F("ppGroupHeaderBand1");
    gf.addLabel({0, 1, 22, 5}, {}).named(F("lblFornecedor")).bold();
    gf.addField({23, 1, 20, 5}, F("CODIGO_FORNECEDOR")).bold();
    gf.addField({44, 1, largura - 44, 5}, F("RAZAO_SOCIAL_FORNECEDOR")).bold();
    for (const Coluna &c : kColunas) {
        report::Element &e = gf.addLabel({c.esquerda, 8, c.largura, 5}, {}).named(F("cab_") + F(c.campo)).bold();
        if (c.numero)
            e.alignRight();
    }
    gf.addLine({0, 13.5, largura, 0});

    // Follows the query's order, supplier name and then currency code. This group has only a
    // footer with the two sums, so a supplier with credits in two currencies gets two lines of
    // sums.
    report::Group &indice = r.addGroup(F("INDICE"), F("CODIGO_INDICE"));
    report::Band &rodape = indice.addFooter(7);
    rodape.name = F("ppGroupFooterBand2");
    rodape.addField({46, 1, 50, 5}, F("CIFRA_INDICE")).alignRight().bold();
    rodape.addRunning({99, 1, 28, 5}, report::RunningFunc::Sum, F("VALOR"), F("INDICE")).withFormat(kMoeda).alignRight().bold();
    rodape.addRunning({128, 1, 28, 5}, report::RunningFunc::Sum, F("VALOR_PENDENTE"), F("INDICE"))
        .withFormat(kMoeda)
        .alignRight()
        .bold();

    report::Band &det = r.addDetail(5.5);
    det.name = F("ppDetailBand1");
    for (const Coluna &c : kColunas) {
        const QRectF ret(c.esquerda, 0.5, c.largura, 5);
        // The query's SITUACAO column holds fixed Portuguese words, so this cell is a label that
        // beforePrint fills with translated text.
        if (QLatin1String(c.campo) == QLatin1String("SITUACAO")) {
            det.addLabel(ret, {}).named(F(c.campo)); // translated per row
            continue;
        }
        report::Element &e = det.addField(ret, F(c.campo)).named(F(c.campo));
        if (c.numero)
            e.withFormat(kMoeda).alignRight();
        else if (QLatin1String(c.campo) == QLatin1String("DATA"))
            e.withFormat(F("dd/MM/yyyy"));
    }
    det.beforePrint = [this](report::BandEvent &ev) {
        ev.element(F("SITUACAO")).text = ev.row.value(F("DATA_IDENTIFICACAO")).isNull() ? tr("Pendente")
                                                                                        : tr("Identificado");
    };

    report::Band &resumo = r.addSummary(8);
    resumo.name = F("ppSummaryBand1");
    resumo.addLine({0, 0.5, largura, 0});
    resumo.addLabel({0, 2, 40, 5}, {}).named(F("lblTotal")).bold();
    // Runs over Q_Resumo, one row per currency symbol, placed under the same columns as the group
    // sums.
    report::SubReport &sub = resumo.addSubReport(*m_dadosResumo);
    report::Band &linha = sub.addDetail(5.5);
    linha.name = F("ppDetailBand2");
    linha.addField({46, 0.5, 50, 5}, F("CIFRA_INDICE")).alignRight().bold();
    linha.addField({99, 0.5, 28, 5}, F("VALOR")).withFormat(kMoeda).alignRight().bold();
    linha.addField({128, 0.5, 28, 5}, F("VALOR_PENDENTE")).withFormat(kMoeda).alignRight().bold();

    r.beforePrint = [this](report::Report &) { ppReport1BeforePrint(); };
}

// Mirrors the rule by which b_executaClick picks the blocks: with both boxes ticked, or neither,
// no state is filtered and both are named.
QString TF_IdentificacaoCreditoPagar::TextoSituacao() const
{
    if (CheckBox1->isChecked() && !CheckBox2->isChecked())
        return tr("Situação: Pendente");
    if (CheckBox2->isChecked() && !CheckBox1->isChecked())
        return tr("Situação: Identificado");
    return tr("Situação: Pendente, Identificado");
}

void TF_IdentificacaoCreditoPagar::ppReport1BeforePrint()
{
    report::Band &cab = *ppReport1.pageHeader();
    report::Element &logo = cab.element(F("ppImage1"));
    // The flag is set before the call, so a logo that fails to load is tried once and not again at
    // each print.
    if (!m_logoCarregado && logo.visible) {
        m_logoCarregado = true;
        try {
            logo.image = ServicosImpressao::logotipo();
        } catch (...) {
            // A report without its logo is still worth printing.
        }
    }
    cab.element(F("lblTitulo")).text = tr("Identificação Crédito Fornecedor");
    cab.element(F("lblPeriodo")).text = tr("Período: ") + AdrockDateTimeEdit1->text() + tr(" a ")
                                        + AdrockDateTimeEdit2->text();
    cab.element(F("lblSituacao")).text = TextoSituacao();
    report::Band &gf = *ppReport1.group(F("FORNECEDOR"))->header();
    gf.element(F("lblFornecedor")).text = tr("Fornecedor:");
    // One title per entry of kColunas, in the same order; the loop runs over kColunas, so a column
    // added there needs its title here.
    const QString cabecalhos[] = {tr("Data"), tr("Documento"), tr("Identificação"), tr("Valor"), tr("Pendente"),
                                  tr("Situação")};
    for (size_t i = 0; i < std::size(kColunas); ++i)
        gf.element(F("cab_") + F(kColunas[i].campo)).text = cabecalhos[i];
    ppReport1.summary()->element(F("lblTotal")).text = tr("Total");
}

void TF_IdentificacaoCreditoPagar::B_PrintClick()
{
    if (!Q_Credito->isActive())
        return;
    // The sums follow exactly the rows listed: the same statement, criterion and values.
    Q_Resumo->close();
    // No criterion is passed, since a filter typed by the user is already inside the text of
    // Q_Credito.
    Q_Resumo->setSqlText(creditos::SqlResumo(Q_Credito->sqlText(), QString()));
    Q_Resumo->setReadOnlyOpen(Q_Credito->readOnlyOpen());
    // The wrapper adds no parameters of its own, so both texts have the same ones in the same
    // order and copying by position is enough.
    for (int i = 0; i < Q_Resumo->paramCount() && i < Q_Credito->paramCount(); ++i)
        Q_Resumo->param(i) = Q_Credito->param(i);
    {
        // The inner scope ends the hourglass before the preview opens.
        ui::HourGlass ampulheta;
        Q_Resumo->open();
    }
    TF_Preview preview(this);
    preview.Execute(ppReport1);
}
