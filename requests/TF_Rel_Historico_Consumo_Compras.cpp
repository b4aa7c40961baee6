// The history report's queries and bands. The last purchases and the open requests and
// orders are sub-reports of each request's section, read again for its material; the
// consumption text and stock figures are filled as the section prints.
#include "TF_Rel_Historico_Consumo_Compras.h"

#include "ConsumoMensal.h"
#include "Consultas.h"
#include "Decimal.h"
#include "Format.h"
#include "Query.h"

namespace {

QString F(const char *nome) { return QLatin1String(nome); }

// Creates a query that is configured but not opened. It belongs to the given owner, which frees
// it, so the report's members hold plain pointers.
db::Query *consulta(QObject *dono, const char *nome, const QString &sql)
{
    auto *q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setDatabaseName(AliasBancoPrincipal);
    q->setSqlText(sql);
    return q;
}

const QString kMascara = QStringLiteral("##,###,###,##0.00");
// The consumption chart's place in a request's section (millimetres).
constexpr double kTopoGrafico = 66;
// The chart ends at 66 + 28 = 94. The month names start at 95 and the quantities at 99.5, ending
// at 104, just above the title placed at 105. A taller chart means moving that title and enlarging
// the detail band of 111 as well.
constexpr double kAlturaGrafico = 28;

// A value that is null or cannot be converted counts as zero, so the figures can be formatted
// without further checks.
db::Decimal dec(const QVariant &v) { return db::toDecimal(v).value_or(db::Decimal(0)); }

} // namespace

// Creates the five queries without opening them, then lays out the report. Q_Relatorio supplies
// the requests; Q_Mes and Q_Dados are run by DetailBand1BeforePrint, and the other two feed the
// sub-reports.
TF_Rel_Historico_Consumo_Compras::TF_Rel_Historico_Consumo_Compras(QObject *parent) : TF_Relatorio_Default(parent)
{
    setObjectName(QStringLiteral("F_Rel_Historico_Consumo_Compras"));
    // The numbers arrive as one array parameter, so the SQL text is the same for one request or a
    // hundred. The company permission is checked here too, independently of the screen's query. In
    // to_char, the mask '09' pads to two digits after a blank for the sign, so company 7 is
    // printed as "( 07) " and its name.
    Q_Relatorio = consulta(this, "Q_Relatorio", QStringLiteral(
        "SELECT v.ano_solicitacao, v.numero_solicitacao, v.sequencial_solicitacao, v.codigo_empresa, v.solicitante,\n"
        "       v.codigo_material, v.material, v.familia, v.grupo, v.data, v.previsao_entrega, v.quantidade,\n"
        "       v.codigo_unidade_medida, v.icms_entrada, v.ipi_entrada, v.icms_saida, v.ipi_saida, v.observacao,\n"
        "       '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social\n"
        "  FROM orben_mat.v_historico_consumo_compra v\n"
        "  JOIN orben_fis.empresa e ON e.codigo_empresa = v.codigo_empresa\n"
        " WHERE v.sequencial_solicitacao = ANY (CAST(:sequenciais AS bigint[]))\n"
        "   AND orben.permissao_empresa(v.codigo_empresa) = 1\n"
        " ORDER BY v.codigo_empresa, v.ano_solicitacao, v.numero_solicitacao"));
    // Its columns are read by position in DetailBand1BeforePrint: the month first, then the
    // quantity. The order of the SELECT list therefore matters.
    Q_Mes = consulta(this, "Q_Mes", compras::sqlConsumoMensal());
    // Gives one row for a known material and none otherwise. The minimum and lead time belong to
    // the material alone, while the current stock is worked out for the request's company at the
    // database's present time.
    Q_Dados = consulta(this, "Q_Dados", QStringLiteral(
        "SELECT m.estoque_minimo, m.lead_time,\n"
        "       orben_mat.estoque_atual(m.codigo_material, orben.sysdate(), CAST(:EMPRESA AS numeric)) AS estoque_atual\n"
        "  FROM orben_mat.material m\n"
        " WHERE m.codigo_material = CAST(:material AS integer)"));
    // The window function numbers the material's receipt items from the newest entry date, with
    // the two sequence numbers deciding between equal dates, and the outer SELECT keeps the first
    // three. The contact is the seller named in the purchase process, or the supplier's own when
    // there is none; the LEFT JOIN keeps orders that have no participant row.
    Q_Ultima_Compra = consulta(this, "Q_Ultima_Compra", QStringLiteral(
        "SELECT x.ordem_compra, x.data_entrada, x.cgc, x.fornecedor, x.previsao_entrega, x.valor_unitario,\n"
        "       x.quantidade, x.fone, x.vendedor\n"
        "  FROM (SELECT oc.ano_ordem_compra || '/' || oc.numero_ordem_compra AS ordem_compra, n.data_entrada,\n"
        "               f.cgc, substr(f.razao_social, 1, 40) AS fornecedor,\n"
        "               oc.previsao_entrega,\n"
        "               i.valor_unitario, i.quantidade, f.fone, COALESCE(pc.vendedor, f.nome_vendedor) AS vendedor,\n"
        "               row_number() OVER (ORDER BY n.data_entrada DESC, n.sequencial_nota_entrada DESC,\n"
        "                                           i.sequencial_item_entrada DESC) AS linha\n"
        "          FROM orben_mat.nota_entrada n\n"
        "          JOIN orben_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada\n"
        "          JOIN orben_mat.ordem_compra_entregue oe ON oe.sequencial_nota_entrada = n.sequencial_nota_entrada\n"
        "          JOIN orben_mat.ordem_compra oc ON oc.ano_ordem_compra = oe.ano_ordem_compra\n"
        "                                        AND oc.numero_ordem_compra = oe.numero_ordem_compra\n"
        "          JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = oc.codigo_fornecedor\n"
        "          LEFT JOIN orben_mat.participante_compra pc ON pc.ano_processo = oc.ano_processo\n"
        "                                                    AND pc.numero_processo = oc.numero_processo\n"
        "                                                    AND pc.codigo_fornecedor = oc.codigo_fornecedor\n"
        "         WHERE i.codigo_material = CAST(:material AS integer)) x\n"
        " WHERE x.linha <= 3\n"
        " ORDER BY x.linha"));
    // Four rows at most, the newest first: requests no process holds and orders of the
    // material's requests with nothing delivered yet.
    Q_Ultimo_Pedido = consulta(this, "Q_Ultimo_Pedido", QStringLiteral(
        "SELECT x.data, x.quantidade, x.situacao, x.codigo_material FROM (\n"
        "  SELECT s.data, s.quantidade, 'PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:' || s.ano_solicitacao || '/'\n"
        "           || s.numero_solicitacao AS situacao, s.codigo_material\n"
        "    FROM orben_mat.solicitacao_compra s\n"
        "   WHERE s.codigo_material = CAST(:material AS integer)\n"
        "     AND COALESCE(s.numero_processo, 0) = 0 AND s.data_baixa IS NULL\n"
        "  UNION ALL\n"
        "  SELECT oc.data_emissao, sum(s.quantidade), 'ORDEM_COMPRA NÃO ENTREGUE, Nº:' || oc.ano_ordem_compra || '/'\n"
        "           || oc.numero_ordem_compra, s.codigo_material\n"
        "    FROM orben_mat.solicitacao_compra s\n"
        "    JOIN orben_mat.ordem_compra oc ON oc.ano_processo = s.ano_processo AND oc.numero_processo = s.numero_processo\n"
        "   WHERE s.codigo_material = CAST(:material AS integer)\n"
        "     AND EXISTS (SELECT 1 FROM orben_mat.item_compra ic WHERE ic.ano_ordem_compra = oc.ano_ordem_compra\n"
        "                    AND ic.numero_ordem_compra = oc.numero_ordem_compra AND ic.codigo_material = s.codigo_material)\n"
        "     AND NOT EXISTS (SELECT 1 FROM orben_mat.ordem_compra_entregue oe\n"
        "                      WHERE oe.ano_ordem_compra = oc.ano_ordem_compra\n"
        "                        AND oe.numero_ordem_compra = oc.numero_ordem_compra)\n"
        "   GROUP BY oc.data_emissao, oc.ano_ordem_compra, oc.numero_ordem_compra, s.codigo_material) x\n"
        " ORDER BY x.data DESC\n"
        " LIMIT 4"));
    // Must follow the creation of the queries, because the layout binds data sources to them.
    monta();
}

TF_Rel_Historico_Consumo_Compras::~TF_Rel_Historico_Consumo_Compras() = default;

// Writes the numbers as a PostgreSQL array literal: 202457 and 202458 become {202457,202458}. An
// empty list becomes {}, which matches no request. If the query's SQL is to be replaced, that has
// to happen before this call, as it leaves the query open.
void TF_Rel_Historico_Consumo_Compras::AbreSolicitacoes(const QList<qlonglong> &sequenciais)
{
    QStringList lista;
    for (qlonglong s : sequenciais)
        lista << QString::number(s);
    Q_Relatorio->close();
    Q_Relatorio->param(F("sequenciais")).setAsString(QLatin1Char('{') + lista.join(QLatin1Char(',')) + QLatin1Char('}'));
    Q_Relatorio->open();
}

// Builds the layout once: the detail band printed for each request, then two sub-reports hung on
// it in print order. Elements created with a name and no text are placeholders that
// DetailBand1BeforePrint finds by that name, so a renamed element must be renamed there too.
void TF_Rel_Historico_Consumo_Compras::monta()
{
    setTitulo(tr("Solicitação de Compras"));
    QuickRep1.title = tr("Solicitação de Compras");
    // The report keeps only a bare pointer to this source. Holding it in a member keeps it alive
    // for as long as the report can be rendered, and the same goes for m_compras and m_pedidos.
    m_dados = std::make_unique<report::QueryData>(*Q_Relatorio);
    QuickRep1.setData(m_dados.get());
    // Widths written as w minus a position run to the right margin, so they follow a change of
    // page size or margins. The fixed positions do not.
    const double w = QuickRep1.page.contentWidth();

    // The height has to hold everything placed below: the last title starts at 105 and ends at
    // 109.5.
    report::Band &d = QuickRep1.addDetail(111);
    DetailBand1 = &d;
    d.name = QStringLiteral("DetailBand1");
    // Both helpers place an element 4.5 high on the detail band and return its address, so that
    // format or alignment can be chained. They hold the band by reference and serve only during
    // this method.
    const auto rotulo = [&](double x, double y, double l, const QString &t) {
        return &d.addLabel({x, y, l, 4.5}, t).bold();
    };
    const auto campo = [&](double x, double y, double l, const char *c) { return &d.addField({x, y, l, 4.5}, F(c)); };
    d.addLine({0, 0.5, w, 0});
    rotulo(0, 2, 24, tr("Solicitação:"));
    // Left empty because it joins two columns, the year and the number, which are put together
    // when the band prints.
    d.addLabel({24, 2, 30, 4.5}, {}).named(QStringLiteral("QRLabelSolicitacao")).bold();
    rotulo(56, 2, 12, tr("Data:"));
    campo(68, 2, 22, "DATA")->withFormat(QStringLiteral("dd/MM/yyyy"));
    rotulo(94, 2, 40, tr("Data de Necessidade:"));
    campo(134, 2, 24, "PREVISAO_ENTREGA")->withFormat(QStringLiteral("dd/MM/yyyy"));
    rotulo(0, 7, 24, tr("Quantidade:"));
    campo(24, 7, 26, "QUANTIDADE")->withFormat(QStringLiteral("#########0.00")).alignRight();
    campo(52, 7, 14, "CODIGO_UNIDADE_MEDIDA");
    rotulo(70, 7, 22, tr("Solicitante:"));
    campo(92, 7, w - 92, "SOLICITANTE");
    rotulo(0, 12, 24, tr("Material:"));
    campo(24, 12, 20, "CODIGO_MATERIAL");
    campo(46, 12, w - 46, "MATERIAL");
    rotulo(0, 17, 24, tr("Família:"));
    campo(24, 17, 70, "FAMILIA");
    rotulo(96, 17, 16, tr("Grupo:"));
    campo(112, 17, w - 112, "GRUPO");
    rotulo(0, 22, 24, tr("Empresa:"));
    campo(24, 22, w - 24, "RAZAO_SOCIAL");
    rotulo(0, 27, 26, tr("ICMS Entrada:"));
    campo(26, 27, 18, "ICMS_ENTRADA");
    rotulo(48, 27, 24, tr("IPI Entrada:"));
    campo(72, 27, 18, "IPI_ENTRADA");
    rotulo(94, 27, 24, tr("ICMS Saída:"));
    campo(118, 27, 18, "ICMS_SAIDA");
    rotulo(140, 27, 22, tr("IPI Saída:"));
    campo(162, 27, 18, "IPI_SAIDA");
    rotulo(0, 32, 24, tr("Observação:"));
    d.addMemoField({24, 32, w - 24, 4.5}, F("OBSERVACAO"));
    rotulo(0, 39, 80, tr("Consumo nos últimos 6 meses"));
    // Holds the months as running text. They come from a query of their own and not from the
    // request's row, so this is a named memo and not a field.
    d.addMemoText({0, 44, w, 9}, {}).named(QStringLiteral("QRMemoConsumo")).frame();
    rotulo(0, 55, 36, tr("Média de Consumo:"));
    d.addLabel({36, 55, 30, 4.5}, {}).named(QStringLiteral("QRLabelMedia")).alignRight();
    rotulo(70, 55, 26, tr("Est. Mínimo:"));
    d.addLabel({96, 55, 30, 4.5}, {}).named(QStringLiteral("QRLabelMinimo")).alignRight();
    rotulo(130, 55, 26, tr("Qtd Estoque:"));
    d.addLabel({156, 55, 34, 4.5}, {}).named(QStringLiteral("QRLabelEstoque")).alignRight();
    rotulo(0, 60, 24, tr("Lead Time:"));
    d.addLabel({24, 60, 30, 4.5}, {}).named(QStringLiteral("QRLabelLeadTime"));
    // The six months as bars, the newest on the right, with the average as a dashed line;
    // months and quantities are labels under their bars, so that they print as text.
    d.addLabel({70, 60, w - 70, 4.5}, tr("- - - Média de Consumo")).named(QStringLiteral("QRLabelLegendaMedia")).alignRight();
    d.addPicture({0, kTopoGrafico, w, kAlturaGrafico}).named(QStringLiteral("QRImageConsumo"));
    // Divides the width into six equal slots, one per month: with a width of 180 each takes 30 and
    // the third starts at 60. The names count from 1, QRLabelMes1 to QRLabelMes6, and are rebuilt
    // in the same way when they are filled.
    for (int i = 0; i < 6; ++i) {
        const double x = i * w / 6;
        d.addLabel({x, kTopoGrafico + kAlturaGrafico + 1, w / 6, 4.5}, {})
            .named(QStringLiteral("QRLabelMes%1").arg(i + 1)).alignCenter();
        d.addLabel({x, kTopoGrafico + kAlturaGrafico + 5.5, w / 6, 4.5}, {})
            .named(QStringLiteral("QRLabelConsumo%1").arg(i + 1)).alignCenter();
    }
    rotulo(0, 105, 60, tr("3 Últimas Compras"));
    // The handler runs before each request's band is printed. It captures this object, which must
    // therefore outlive any rendering of QuickRep1.
    d.beforePrint = [this](report::BandEvent &e) { DetailBand1BeforePrint(e); };

    // The three latest receipts, with their column titles even when there are none.
    m_compras = std::make_unique<report::QueryData>(*Q_Ultima_Compra);
    // Links the query's :material parameter to the material of the request being printed. Without
    // it the sub-report would not follow the request.
    m_compras->bind(F("material"), F("CODIGO_MATERIAL"));
    report::SubReport &compras = d.addSubReport(*m_compras);
    compras.printWhenEmpty = true;
    report::Band &tc = compras.addTitle(5);
    const std::pair<double, const char *> titulosCompra[] = {{0, "Data"}, {22, "CNPJ / CPF"}, {52, "Fornecedor"},
                                                             {122, "Prev. Ent."}, {144, "Qtd. Req."}, {166, "Valor"}};
    const QString textosCompra[] = {tr("Data"), tr("CNPJ / CPF"), tr("Fornecedor"), tr("Prev. Ent."), tr("Qtd. Req."), tr("Valor")};
    // The two arrays run in parallel, the first giving the position and the second the translated
    // text. A new column needs an entry at the same index in both, and the loop's length comes
    // from the first.
    for (size_t i = 0; i < std::size(titulosCompra); ++i)
        tc.addLabel({titulosCompra[i].first, 0, 24, 4.5}, textosCompra[i]).bold();
    // Each purchase takes two lines of 5: date, supplier and figures on the first, contact,
    // telephone and order number on the second.
    report::Band &dc = compras.addDetail(10);
    dc.addField({0, 0, 22, 4.5}, F("DATA_ENTRADA")).withFormat(QStringLiteral("dd/MM/yyyy"));
    dc.addField({22, 0, 30, 4.5}, F("CGC"));
    dc.addField({52, 0, 70, 4.5}, F("FORNECEDOR"));
    dc.addField({122, 0, 22, 4.5}, F("PREVISAO_ENTREGA")).withFormat(QStringLiteral("dd/MM/yyyy"));
    dc.addField({144, 0, 20, 4.5}, F("QUANTIDADE")).withFormat(QStringLiteral("######0.00")).alignRight();
    dc.addField({166, 0, w - 166, 4.5}, F("VALOR_UNITARIO")).withFormat(kMascara).alignRight();
    dc.addLabel({0, 5, 16, 4.5}, tr("Contato:")).bold();
    dc.addField({16, 5, 50, 4.5}, F("VENDEDOR"));
    dc.addLabel({68, 5, 18, 4.5}, tr("Telefone:")).bold();
    dc.addField({86, 5, 34, 4.5}, F("FONE"));
    dc.addLabel({122, 5, 28, 4.5}, tr("Ordem Compra:")).bold();
    dc.addField({150, 5, w - 150, 4.5}, F("ORDEM_COMPRA"));

    // Requests without process and orders not delivered, also titled when empty.
    m_pedidos = std::make_unique<report::QueryData>(*Q_Ultimo_Pedido);
    // The same link as for the purchases. This query uses :material in both halves of its UNION,
    // and one binding serves the two.
    m_pedidos->bind(F("material"), F("CODIGO_MATERIAL"));
    report::SubReport &pedidos = d.addSubReport(*m_pedidos);
    pedidos.printWhenEmpty = true;
    // One band holds two levels: the section title at 1 and the column titles at 6, over the
    // positions 0, 24 and 60 that the detail fields use.
    report::Band &tp = pedidos.addTitle(11);
    tp.addLabel({0, 1, 60, 4.5}, tr("4 Últimas Solicitações")).bold();
    tp.addLabel({0, 6, 22, 4.5}, tr("Data")).bold();
    tp.addLabel({24, 6, 32, 4.5}, tr("Qtde Solicitada")).bold();
    tp.addLabel({60, 6, 60, 4.5}, tr("Situação")).bold();
    report::Band &dp = pedidos.addDetail(5);
    dp.addField({0, 0, 22, 4.5}, F("DATA")).withFormat(QStringLiteral("dd/MM/yyyy"));
    dp.addField({24, 0, 32, 4.5}, F("QUANTIDADE")).withFormat(kMascara).alignRight();
    dp.addField({60, 0, 110, 4.5}, F("SITUACAO"));
    dp.addField({172, 0, w - 172, 4.5}, F("CODIGO_MATERIAL"));
}

// Fills the named elements for the request about to print. It runs the consumption query and the
// stock query with that request's company and material, so each request costs two queries here
// besides those of the sub-reports.
void TF_Rel_Historico_Consumo_Compras::DetailBand1BeforePrint(report::BandEvent &e)
{
    e.element(QStringLiteral("QRLabelSolicitacao")).text =
        e.row.text(F("ANO_SOLICITACAO")) + QLatin1Char('/') + e.row.text(F("NUMERO_SOLICITACAO"));

    // The months with movement, newest first; a month missing from the six counts as no
    // consumption, so the average is always over six months.
    Q_Mes->close();
    Q_Mes->param(F("EMPRESA")).setValue(e.row.value(F("CODIGO_EMPRESA")));
    Q_Mes->param(F("MATERIAL")).setValue(e.row.value(F("CODIGO_MATERIAL")));
    Q_Mes->open();
    std::vector<compras::MesConsumo> meses;
    QString texto;
    // Each month goes both into the list for the average and chart and into the printed text, in
    // the order the query returns them. Each entry is followed by " - ", the last one included;
    // with no movement the text stays empty.
    for (int r = 0; r < Q_Mes->recordCount(); ++r) {
        meses.push_back({Q_Mes->valueAt(r, 0).toString(), dec(Q_Mes->valueAt(r, 1))});
        texto += meses.back().mes + QStringLiteral(": ") + db::formatDecimal(kMascara, meses.back().valor)
                 + QStringLiteral(" - ");
    }
    Q_Mes->close();
    // One result feeds the average, the bars and the labels, so the three cannot disagree.
    const compras::ConsumoSeisMeses consumo = compras::consumoSeisMeses(meses);
    e.element(QStringLiteral("QRMemoConsumo")).text = texto;
    e.element(QStringLiteral("QRLabelMedia")).text = db::formatDecimal(kMascara, consumo.media);
    // The image is drawn for the same width and height as the picture element laid out in monta,
    // so it keeps its proportions. A change to one size must reach the other.
    e.element(QStringLiteral("QRImageConsumo")).image =
        compras::barrasConsumo(consumo, QSizeF(QuickRep1.page.contentWidth(), kAlturaGrafico));
    // Aligns the months to the right. With four months this is 2: slots 1 and 2 stay blank and
    // slots 3 to 6 show months 0 to 3. It requires at most six months, since the subtraction is
    // unsigned: a seventh would wrap it to a huge number and leave all the slots blank.
    const size_t primeira = 6 - consumo.meses.size();
    for (size_t i = 0; i < 6; ++i) {
        const bool tem = i >= primeira;
        // Blank slots are written too, so no label depends on what it held for the previous
        // request.
        e.element(QStringLiteral("QRLabelMes%1").arg(i + 1)).text = tem ? consumo.meses[i - primeira].mes : QString();
        e.element(QStringLiteral("QRLabelConsumo%1").arg(i + 1)).text =
            tem ? db::formatDecimal(kMascara, consumo.meses[i - primeira].valor).trimmed() : QString();
    }

    Q_Dados->close();
    Q_Dados->param(F("EMPRESA")).setValue(e.row.value(F("CODIGO_EMPRESA")));
    Q_Dados->param(F("material")).setValue(e.row.value(F("CODIGO_MATERIAL")));
    Q_Dados->open();
    // A material without a row prints zero for minimum and stock and leaves the lead time blank. A
    // null minimum or stock in an existing row also prints as zero, through dec().
    const bool tem = !Q_Dados->isEmpty();
    e.element(QStringLiteral("QRLabelMinimo")).text =
        db::formatDecimal(kMascara, tem ? dec(Q_Dados->field(F("ESTOQUE_MINIMO")).value()) : db::Decimal(0));
    e.element(QStringLiteral("QRLabelEstoque")).text =
        db::formatDecimal(kMascara, tem ? dec(Q_Dados->field(F("ESTOQUE_ATUAL")).value()) : db::Decimal(0));
    e.element(QStringLiteral("QRLabelLeadTime")).text = tem ? Q_Dados->field(F("LEAD_TIME")).asString() : QString();
    // The figures are already in the labels as text, so the query can be closed before the band
    // prints.
    Q_Dados->close();
}
