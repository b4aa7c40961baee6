// The invitation form's data and its two layouts.
#include "RelatorioProposta.h"

#include "Consultas.h"
#include "Engine.h"
#include "Output.h"
#include "PlanilhaProposta.h"
#include "ServicosImpressao.h"
#include "Sessao.h"
#include "TF_Preview.h"

#include <QCoreApplication>

namespace {

// The class is no QObject and so has no tr() of its own; the context is named here instead. The
// name is part of the key under which the translations are found, so a change to it loses them.
QString tr(const char *texto) { return QCoreApplication::translate("RelatorioProposta", texto); }

// Left edges and widths of the columns, in millimetres (A4 portrait, 190 mm of text).
struct Coluna {
    // The left edge is counted from the page margin, not from the paper's edge.
    double x, w;
};
// Each column starts where the one before it ends: QTDE at 76 with width 15 puts UND at 91, and
// the last one ends at 177 + 13 = 190, the full text width. To widen one column, narrow another
// and move the edges between them. The heads, the detail cells and the footer's total box all take
// their places from here.
constexpr Coluna kSeq{0, 8}, kProduto{8, 68}, kQtde{76, 15}, kUnd{91, 9}, kUnitario{100, 17}, kImposto{117, 14},
    kTotal{131, 18}, kMarca{149, 15}, kEntrega{164, 13}, kInterno{177, 13};

// One row per material of the participation's process. The requests are grouped by process and
// material first, so a material asked for in several requests still gives one line; min() merely
// picks one unit to hand on to the unit function. Company, supplier and delivery place repeat on
// every row. The left joins keep the materials when no delivery place is set, and cfg gives
// exactly one row even from an empty table, as max() has no GROUP BY.
QStringList sqlProposta()
{
    // The delivery date is the opening date plus the supplier's days, none counting as 0: opened
    // on 10 March with 15 days gives 25 March. The supplier's own delivery place goes before the
    // process's. In the delivery address, a null number makes the whole concatenation null, so
    // COALESCE falls back to the street alone. Country 5860 gets the Spanish texts and the RUC.
    // Materials with equal names are ordered by code, which keeps the line order stable.
    return {
        QStringLiteral("SELECT c.ano_processo || '   /   ' || c.numero_processo AS numero_processo,"),
        QStringLiteral("       c.id_cotacao_compra, cf.id_cotacao_compra_fornecedor,"),
        QStringLiteral("       p.descricao AS descricao_processo,"),
        QStringLiteral("       p.data_abertura + make_interval(days => COALESCE(cf.prazo_entrega, 0)) AS data_entrega,"),
        QStringLiteral("       e.razao_social AS razao_social_empresa,"),
        QStringLiteral("       COALESCE(e.endereco, '') || ', ' || COALESCE(e.numero, '') || ' - ' || COALESCE(e.bairro, '') AS endereco_empresa,"),
        QStringLiteral("       CASE WHEN cfg.pais = 5860 THEN COALESCE(e.cidade, '') || ' - ' || COALESCE(e.uf, '')"),
        QStringLiteral("            ELSE COALESCE(e.cep, '') || '   ' || COALESCE(e.cidade, '') || ' - ' || COALESCE(e.uf, '') END AS municipio_empresa,"),
        QStringLiteral("       COALESCE(e.fone, '') || '  /  ' || COALESCE(e.fax, '') AS fone_fax_empresa,"),
        QStringLiteral("       CASE WHEN cfg.pais = 5860 THEN orben.formata_cnpj(e.cgc)"),
        QStringLiteral("            ELSE orben.formata_cnpj(e.cgc) || '   /   ' || COALESCE(e.inscricao_estadual, '') END AS cnpj_ie_empresa,"),
        QStringLiteral("       e.e_mail_comprador,"),
        QStringLiteral("       f.codigo_fornecedor, f.codigo_fornecedor || ' ' || f.razao_social AS nome_fornecedor,"),
        QStringLiteral("       COALESCE(f.endereco, '') || ' ' || COALESCE(f.numero, '') AS endereco,"),
        QStringLiteral("       orben.formata_cnpj(f.cgc) AS cgc, f.inscricao_estadual, f.cidade, f.nome_vendedor, f.fone, f.fax,"),
        QStringLiteral("       i.codigo_material,"),
        QStringLiteral("       substr(orben_mat.nome_material(i.codigo_material, f.codigo_fornecedor), 1, 250) AS nome_produto,"),
        QStringLiteral("       pkg_cotacao_compra_material.retorna_unidade_cotacao(c.id_cotacao_compra, i.codigo_material, i.unidade) AS unidade_compra,"),
        QStringLiteral("       pkg_cotacao_compra_material.quantidade_solicitada(c.id_cotacao_compra, i.codigo_material) AS quantidade_compra,"),
        QStringLiteral("       pkg_solicitacao_compra.observacao(c.ano_processo, c.numero_processo, i.codigo_material) AS observacao,"),
        QStringLiteral("       le.descricao_local,"),
        QStringLiteral("       CASE WHEN cfg.pais = 5860"),
        QStringLiteral("            THEN 'Dirección de Entrega: ' || COALESCE(le.endereco || ', ' || le.numero, le.endereco, '')"),
        QStringLiteral("                 || ' - Barrio: ' || COALESCE(le.bairro, '') || ' - ' || COALESCE(ci.descricao, '')"),
        QStringLiteral("            ELSE 'Endereço de Entrega: ' || COALESCE(le.endereco || ', ' || le.numero, le.endereco, '')"),
        QStringLiteral("                 || ' - Bairro: ' || COALESCE(le.bairro, '') || ' - ' || COALESCE(ci.descricao, '')"),
        QStringLiteral("                 || ' CEP: ' || COALESCE(le.cep, '') END AS endereco_entrega,"),
        QStringLiteral("       CASE WHEN cfg.pais = 5860 THEN 'RUC: ' || COALESCE(le.cgc, '')"),
        QStringLiteral("            ELSE 'CNPJ: ' || COALESCE(orben.formata_cnpj(le.cgc), '') || ' IE: ' || COALESCE(le.inscricao_estadual, '')"),
        QStringLiteral("       END AS inscricao_entrega"),
        QStringLiteral("  FROM orben_mat.cotacao_compra_fornecedor cf"),
        QStringLiteral("  JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra"),
        QStringLiteral("  JOIN orben_mat.processo_compra p"),
        QStringLiteral("    ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo"),
        QStringLiteral("  JOIN orben_fis.empresa e ON e.codigo_empresa = p.codigo_empresa"),
        QStringLiteral("  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor"),
        QStringLiteral("  JOIN (SELECT s.ano_processo, s.numero_processo, s.codigo_material, min(s.codigo_unidade_medida) AS unidade"),
        QStringLiteral("          FROM orben_mat.solicitacao_compra s"),
        QStringLiteral("         GROUP BY s.ano_processo, s.numero_processo, s.codigo_material) i"),
        QStringLiteral("    ON i.ano_processo = c.ano_processo AND i.numero_processo = c.numero_processo"),
        QStringLiteral("  LEFT JOIN orben_mat.local_entrega le"),
        QStringLiteral("    ON le.sequencial_local_entrega = COALESCE(cf.sequencial_local_entrega, p.sequencial_local_entrega)"),
        QStringLiteral("  LEFT JOIN orben_fin.cidade ci ON ci.id_cidade = le.codigo_cidade"),
        QStringLiteral("  CROSS JOIN (SELECT COALESCE(max(codigo_pais_empresa), 1058) AS pais FROM orben.config_orben) cfg"),
        QStringLiteral(" WHERE cf.id_cotacao_compra_fornecedor = CAST(:id_cotacao_compra_fornecedor AS bigint)"),
        QStringLiteral(" ORDER BY nome_produto, i.codigo_material"),
    };
}

} // namespace

// Both layouts are built once, here, on one shared query. They stay without data until abre() is
// called, since neither visualiza() nor exporta() opens the query.
RelatorioProposta::RelatorioProposta(QObject *dono)
{
    // The query is handed to `dono`; this class keeps a plain pointer and does not delete it, so
    // `dono` must outlive the report.
    Q_Proposta = new db::Query(dono);
    Q_Proposta->setObjectName(QStringLiteral("Q_Proposta"));
    Q_Proposta->setDatabaseName(AliasBancoPrincipal);
    Q_Proposta->setSql(sqlProposta());
    // Has to exist before the two monta() calls, which pass its address to the reports.
    m_dados = std::make_unique<report::QueryData>(*Q_Proposta);
    monta(ppReport1, false);
    monta(ppReportMail, true);
}

// Defaulted here and not in the header, where QueryData is only declared: the unique_ptr needs the
// full type to delete it.
RelatorioProposta::~RelatorioProposta() = default;

// Must come before visualiza() or exporta(). Closing first lets the same object be used again for
// another participation.
void RelatorioProposta::abre(qint64 idCotacaoCompraFornecedor)
{
    Q_Proposta->close();
    Q_Proposta->param(QStringLiteral("id_cotacao_compra_fornecedor")).setAsInteger(idCotacaoCompraFornecedor);
    Q_Proposta->open();
    // Shows up to four decimals and no trailing zeros: 12.5 stays 12.5 and 12 has no decimal part.
    // This concerns the layouts only, as the spreadsheet takes the raw value.
    Q_Proposta->fieldOptions(QStringLiteral("QUANTIDADE_COMPRA")).displayFormat = QStringLiteral(",0.####");
}

// Text measuring and the current time are passed in from here, as in exporta(), so both layouts
// are generated under the same terms.
void RelatorioProposta::visualiza(QWidget *pai)
{
    TF_Preview preview(pai);
    preview.setWindowTitle(tr("Visualização"));
    preview.Execute(ppReport1, {report::measureTextHeight, ServicosImpressao::agora()});
}

// The ending of the name alone decides the format, in upper or lower case: "pedido.XLSX" gives the
// spreadsheet, any other ending the PDF.
void RelatorioProposta::exporta(const QString &caminho)
{
    if (caminho.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        // The sheet is made to come back filled: its own layout, not the paper's.
        compras::planilha::gravaPlanilhaProposta(dadosPlanilha(), caminho, compras::planilha::segredoPlanilha());
        return;
    }
    // All pages are generated before the writer is called, so an error in the data or layout comes
    // up before the file is written.
    const report::Document doc = report::render(ppReportMail, {report::measureTextHeight, ServicosImpressao::agora()});
    report::writePdf(doc, caminho);
}

// Copies the open query into the spreadsheet's structure: the head from the first row, then one
// item per row. With no rows the head keeps its defaults and the item list stays empty.
compras::planilha::DadosPlanilha RelatorioProposta::dadosPlanilha()
{
    compras::planilha::DadosPlanilha d;
    const auto texto = [this](const char *campo) { return Q_Proposta->field(QLatin1String(campo)).asString(); };
    // The layouts read the same query and may have left it on any row.
    Q_Proposta->first();
    if (!Q_Proposta->eof()) {
        // The two ids tell which quotation and which supplier's participation the sheet belongs
        // to.
        d.referencia.cotacao = Q_Proposta->field(QStringLiteral("ID_COTACAO_COMPRA")).asInteger();
        d.referencia.participacao = Q_Proposta->field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger();
        d.empresa = texto("RAZAO_SOCIAL_EMPRESA");
        d.processo = texto("NUMERO_PROCESSO");
        d.fornecedor = texto("NOME_FORNECEDOR");
        // Date plus interval gives a timestamp in the database; only the day is kept.
        d.dataEntrega = Q_Proposta->field(QStringLiteral("DATA_ENTREGA")).value().toDate();
        d.localEntrega = texto("DESCRICAO_LOCAL");
        d.enderecoEntrega = texto("ENDERECO_ENTREGA");
        // The head's remark is the description of the process; the remarks of the requests go with
        // each item below.
        d.observacao = texto("DESCRICAO_PROCESSO");
    }
    // No first() is needed: reading the head did not move the query, so the loop starts with that
    // same row.
    for (; !Q_Proposta->eof(); Q_Proposta->next()) {
        compras::planilha::DadosPlanilha::Item it;
        it.material = Q_Proposta->field(QStringLiteral("CODIGO_MATERIAL")).asInteger();
        it.nome = texto("NOME_PRODUTO");
        it.unidade = texto("UNIDADE_COMPRA");
        // A remark of blanks only becomes empty, as on the paper form.
        it.observacao = texto("OBSERVACAO").trimmed();
        // Passed as a value and not as formatted text, so that it stays a number.
        it.quantidade = Q_Proposta->field(QStringLiteral("QUANTIDADE_COMPRA")).value();
        d.itens.push_back(it);
    }
    // Leaves the query on its first row for whoever reads it next.
    Q_Proposta->first();
    return d;
}

// Lays out one report; the constructor calls it for each of the two. `email` changes only the
// column heads and the height they need, the rest is common. Positions are in millimetres, counted
// from the band's own top and the left margin.
void RelatorioProposta::monta(report::Report &r, bool email)
{
    using report::Element;
    // The report gets a bare pointer, and both reports get the same one; m_dados stays the owner.
    r.setData(m_dados.get());
    r.title = tr("Proposta de Compra");
    // 210 mm of A4 less twice 10 leaves the 190 mm used by the full-width lines and frames.
    r.page.marginLeft = r.page.marginRight = 10;

    // A participation has one supplier, so this is a single group; it is there to carry the form's
    // head and foot around the materials.
    report::Group &g = r.addGroup(QStringLiteral("Fornecedor"), QStringLiteral("CODIGO_FORNECEDOR"));
    g.startNewPage = true;
    // The e-mail layout needs 4 mm less, the height of the second line of column heads.
    report::Band &h = g.addHeader(email ? 72 : 76);
    // Only the place is set here; the picture is put in by this name when the report starts.
    h.addPicture({0, 0, 30, 18}).named(QStringLiteral("imgLogo"));
    h.addField({32, 0, 105, 5}, QStringLiteral("RAZAO_SOCIAL_EMPRESA")).bold().pointSize(10);
    // A label with its value right after it. With (32, 6, 18, 88) the label runs from 32 to 50 and
    // the value from 50 to 138, just short of the process number at 140.
    const auto linha = [&h](double x, double y, double wRotulo, double w, const QString &rotulo, const QString &campo) {
        h.addLabel({x, y, wRotulo, 4}, rotulo).pointSize(7);
        h.addField({x + wRotulo, y, w, 4}, campo).pointSize(7);
    };
    linha(32, 6, 18, 88, tr("Endereço:"), QStringLiteral("ENDERECO_EMPRESA"));
    linha(32, 10, 18, 88, tr("Município:"), QStringLiteral("MUNICIPIO_EMPRESA"));
    linha(32, 14, 18, 88, tr("Fone/Fax:"), QStringLiteral("FONE_FAX_EMPRESA"));
    linha(32, 18, 18, 88, tr("CNPJ / I.E:"), QStringLiteral("CNPJ_IE_EMPRESA"));
    linha(32, 22, 18, 88, tr("e-mail:"), QStringLiteral("E_MAIL_COMPRADOR"));
    h.addLabel({140, 0, 50, 5}, tr("Processo Compra:")).bold();
    h.addField({140, 6, 50, 9}, QStringLiteral("NUMERO_PROCESSO")).bold().pointSize(14);
    h.addLabel({0, 28, 190, 4}, tr("Solicitamos proposta para fornecimento de materiais abaixo relacionados.")).pointSize(8);
    h.addLabel({0, 32, 190, 4}, tr("Obs: Devolver sua proposta neste mesmo impresso.")).pointSize(8).bold();
    h.addFrame({0, 37, 190, 25});
    linha(1, 38, 22, 165, tr("Fornecedor:"), QStringLiteral("NOME_FORNECEDOR"));
    linha(1, 42, 22, 95, tr("Endereço:"), QStringLiteral("ENDERECO"));
    linha(120, 42, 12, 56, tr("CNPJ:"), QStringLiteral("CGC"));
    linha(1, 46, 22, 95, tr("Inscr. Estadual:"), QStringLiteral("INSCRICAO_ESTADUAL"));
    linha(120, 46, 12, 56, tr("Cidade:"), QStringLiteral("CIDADE"));
    linha(1, 50, 22, 95, tr("Vendedor(a):"), QStringLiteral("NOME_VENDEDOR"));
    linha(120, 50, 12, 56, tr("Fone:"), QStringLiteral("FONE"));
    linha(120, 54, 12, 56, tr("Fax:"), QStringLiteral("FAX"));
    // Written out because the value needs a date format, which linha does not take; 23 is 1 + 22,
    // in line with the values above.
    h.addLabel({1, 56, 22, 4}, tr("Data Entrega:")).pointSize(7);
    h.addField({23, 56, 40, 4}, QStringLiteral("DATA_ENTREGA")).pointSize(7).withFormat(QStringLiteral("dd/MM/yyyy"));

    // Column heads: two lines on paper, one in the e-mail layout.
    const double yCab = email ? 65 : 64;
    // With two texts, paper stacks them 4 mm apart, while the e-mail layout keeps only the second,
    // the telling one: "VALOR" over "UNITÁRIO" becomes "UNITÁRIO". A head with one text is the
    // same in both.
    const auto cabecalho = [&](Coluna c, const QString &l1, const QString &l2) {
        if (email || l2.isEmpty()) {
            h.addLabel({c.x, yCab, c.w, 4}, email && !l2.isEmpty() ? l2 : l1).bold().pointSize(6).alignCenter();
            return;
        }
        h.addLabel({c.x, yCab, c.w, 4}, l1).bold().pointSize(6).alignCenter();
        h.addLabel({c.x, yCab + 4, c.w, 4}, l2).bold().pointSize(6).alignCenter();
    };
    // Only the head is left out by e-mail; the running number is part of the detail in both
    // layouts.
    if (!email)
        cabecalho(kSeq, tr("SEQ"), {});
    cabecalho(kProduto, tr("PRODUTO"), {});
    cabecalho(kQtde, tr("QTDE"), {});
    cabecalho(kUnd, tr("UND"), {});
    cabecalho(kUnitario, tr("VALOR"), tr("UNITÁRIO"));
    cabecalho(kImposto, tr("IMPOSTO"), {});
    cabecalho(kTotal, tr("VALOR"), tr("TOTAL"));
    cabecalho(kMarca, tr("MARCA"), {});
    cabecalho(kEntrega, tr("PRAZO"), tr("ENTREGA"));
    cabecalho(kInterno, tr("CÓDIGO"), tr("INTERNO"));
    // Taken from the band's height, so it closes the heads in either layout: at 75.5 on paper, at
    // 71.5 by e-mail.
    h.addLine({0, h.height() - 0.5, 190, 0});

    // A line with its empty cells, and the requests' remarks below it.
    constexpr double kLinha = 7.9375; // the compact line (0.3125 in)
    constexpr double kMemo = 7.15;    // the remark memo (0.2815 in)
    // Made for the tall case, 7.9375 + 7.15 = 15.0875 mm; beforePrint cuts it down for materials
    // without a remark.
    report::Band &d = r.addDetail(kLinha + kMemo);
    // Counts the materials within the group. The last argument must match the name given to
    // addGroup above.
    d.addRunning({kSeq.x, 1.5, kSeq.w, 5}, report::RunningFunc::Count, {}, QStringLiteral("Fornecedor")).pointSize(7);
    d.addField({kProduto.x, 1.5, kProduto.w, 5}, QStringLiteral("NOME_PRODUTO")).pointSize(7).wrap();
    d.addField({kQtde.x, 1.5, kQtde.w - 1, 5}, QStringLiteral("QUANTIDADE_COMPRA")).pointSize(7).alignRight();
    d.addField({kUnd.x + 1, 1.5, kUnd.w - 1, 5}, QStringLiteral("UNIDADE_COMPRA")).pointSize(7);
    // Framed boxes without text, for the supplier to fill in.
    for (Coluna c : {kUnitario, kImposto, kTotal, kMarca, kEntrega})
        d.addLabel({c.x, 0.5, c.w, 6.5}, QString()).frame();
    d.addField({kInterno.x, 1.5, kInterno.w, 5}, QStringLiteral("CODIGO_MATERIAL")).pointSize(7).alignRight();
    // The remark starts in the product's column, so that a spreadsheet keeps it there.
    d.addMemoText({kProduto.x, kLinha, 170, kMemo}, QString()).named(QStringLiteral("meObservacao")).pointSize(6.5);
    // Runs for each material before its line is printed, and decides between the compact and the
    // tall line.
    d.beforePrint = [](report::BandEvent &e) {
        const QString observacao = e.row.text(QStringLiteral("OBSERVACAO")).trimmed();
        report::Element &memo = e.element(QStringLiteral("meObservacao"));
        // Set in both cases, because the memo element serves all rows and would otherwise stay
        // hidden after a row without a remark.
        memo.visible = !observacao.isEmpty();
        if (observacao.isEmpty()) {
            e.height = kLinha;
            return;
        }
        memo.text = tr("Observação:") + u' ' + observacao;
        // Set anew for each remark, so that a height left by an earlier row cannot carry over.
        memo.rect.setHeight(kMemo);
    };

    // Printed once, after the last material. The terms from "Pagamento" down are labels without
    // data, left open for the supplier's answer.
    report::Band &f = g.addFooter(62);
    f.addLine({0, 0, 190, 0});
    // Runs from 107 to 130, so the right-aligned text ends 1 mm before the total's box at 131.
    f.addLabel({kImposto.x - 10, 1.5, kImposto.w + 9, 5}, tr("Valor Total:")).bold().pointSize(7).alignRight();
    f.addLabel({kTotal.x, 1, kTotal.w, 6}, QString()).frame();
    f.addLabel({0, 9, 28, 4}, tr("Local de Entrega:")).bold().pointSize(7);
    f.addField({28, 9, 160, 4}, QStringLiteral("DESCRICAO_LOCAL")).pointSize(7);
    f.addField({28, 13, 160, 4}, QStringLiteral("ENDERECO_ENTREGA")).pointSize(7);
    f.addField({28, 17, 160, 4}, QStringLiteral("INSCRICAO_ENTREGA")).pointSize(7);
    f.addLabel({0, 22, 28, 4}, tr("OBS:")).bold().pointSize(7);
    f.addMemoField({28, 22, 160, 4}, QStringLiteral("DESCRICAO_PROCESSO")).pointSize(7);
    f.addLabel({0, 30, 190, 4}, tr("Condições de Fornecimentos:")).bold().pointSize(7);
    f.addLabel({0, 35, 90, 4}, tr("Pagamento:")).pointSize(7);
    f.addLabel({95, 35, 95, 4}, tr("Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar")).pointSize(7);
    f.addLabel({0, 41, 90, 4}, tr("Entrega Local:")).pointSize(7);
    f.addLabel({95, 41, 95, 4}, tr("Prazo Entrega:")).pointSize(7);
    f.addLabel({0, 47, 90, 4}, tr("Frete:")).pointSize(7);

    // Belongs to the report and not to the group, so it repeats at the foot of the pages.
    report::Band &rodape = r.addPageFooter(8);
    rodape.addLine({0, 0, 190, 0});
    rodape.addLabel({0, 1.5, 70, 4}, tr("ORBEN - Sistemas Corporativos")).pointSize(7);
    rodape.addLabel({80, 1.5, 15, 4}, tr("Emissão:")).pointSize(7);
    rodape.addSystem({95, 1.5, 40, 4}, report::SystemData::DateTime, QStringLiteral("dd/MM/yyyy h:mm")).pointSize(7);
    // %1 takes the page number, so a translation has to keep it.
    rodape.addSystem({150, 1.5, 40, 4}, report::SystemData::PageNumber, tr("Página %1")).pointSize(7).alignRight();

    // The logo is the company's; a logo that cannot be read leaves the place empty.
    r.beforePrint = [&h](report::Report &) {
        // Declared outside the try, so that after a failure an empty image is still assigned and
        // no logo of an earlier run remains. Reading it here rather than in monta() fetches it at
        // each run.
        QImage logo;
        try {
            logo = LogotipoEmpresa();
        } catch (...) {
        }
        h.element(QStringLiteral("imgLogo")).image = logo;
    };
}
