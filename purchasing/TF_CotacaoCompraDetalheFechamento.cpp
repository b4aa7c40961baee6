// The closing dialog: layout, the order of each tab with its header, lines and
// instalments, the due-date tolerance checked when an instalment is saved, and the two
// actions (release for approval, undo of the closing), which the quotation screen runs
// under its lock on the quotation.
#include "TF_CotacaoCompraDetalheFechamento.h"

#include "TF_CotacaoCompraDetalhe.h"
#include "TF_CotacaoCompraDetalheFechamentoCondicao.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Format.h"
#include "Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows the orders a purchase was closed into, one tab for each, and lets the buyer change
// instalments, release the orders for approval or undo the closing. abre fills the tabs but loads
// nothing; FormShow then loads the first one, and a tab change goes through atualizaDados, which
// reopens the three queries behind header, lines and instalments. The tab texts are shared state:
// they give the queries their keys and are what both actions hand to the quotation screen. A
// changed due date is checked in Q_CondicaoPagamentoBeforePost before the row is posted.
QString F(const char *nome) { return QString::fromLatin1(nome); }

// The query comes back closed and with its parameters unset; atualizaDados binds them. It is
// created with `dono` as its owner, so callers keep a plain pointer.
db::Query *novaQuery(QObject *dono, const char *nome, const QString &sql)
{
    auto *q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setDatabaseName(AliasBancoPrincipal);
    q->setSqlText(sql);
    return q;
}

// The order's header, totals added up as the orders' routines add them.
const char *const kOrdem =
    "SELECT o.ano_ordem_compra, o.numero_ordem_compra,\n"
    "       o.ano_ordem_compra || '/' || o.numero_ordem_compra AS oc,\n"
    "       o.ano_processo || ' / ' || o.numero_processo AS processo,\n"
    "       o.codigo_fornecedor || ' - ' || f.razao_social AS fornecedor,\n"
    "       ix.descricao,\n"
    "       CASE o.tipo_frete WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' ELSE 'A Retirar' END AS tipo_frete,\n"
    "       o.data_emissao, COALESCE(o.prazo_entrega, 0) || ' Dia(s)' AS previsao,\n"
    "       CASE WHEN COALESCE(pm.metodo_calc_prazo_entrega_oc, 'E') = 'E'\n"
    "                 THEN to_char(o.previsao_entrega, 'DD/MM/YYYY')\n"
    "            WHEN pm.metodo_calc_prazo_entrega_oc = 'A'\n"
    "                 THEN COALESCE(o.prazo_entrega, 0) || ' dias a contar da Data Aprovação da O.C.'\n"
    "            WHEN pm.metodo_calc_prazo_entrega_oc = 'V'\n"
    "                 THEN COALESCE(o.prazo_entrega, 0) || ' dias a contar da Data Envio da O.C.'\n"
    "            ELSE COALESCE(o.prazo_entrega, 0) || 'dias' END AS descricao_previsao_entrega,\n"
    "       o.observacao, left(c.descricao, 100) AS condicao_pagamento,\n"
    "       t.subtotal, COALESCE(o.frete, 0) AS valor_frete, COALESCE(o.ipi, 0) AS valor_ipi,\n"
    "       COALESCE(o.valor_descontos, 0) AS valor_desconto, COALESCE(o.valor_acrescimos, 0) AS valor_acrescimo,\n"
    "       t.total_icms, t.total_st,\n"
    "       round(t.subtotal + COALESCE(o.ipi, 0) + t.total_icms + t.total_st + COALESCE(o.frete, 0)\n"
    "             - COALESCE(o.valor_descontos, 0) + COALESCE(o.valor_acrescimos, 0), 2) AS total_ordem\n"
    "  FROM orben_mat.ordem_compra o\n"
    "  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor\n"
    "  LEFT JOIN orben_fin.indice ix ON ix.codigo_indice = o.codigo_indice\n"
    "  LEFT JOIN orben_mat.parametro_materiais pm ON pm.codigo_empresa = o.codigo_empresa\n"
    "  LEFT JOIN orben_mat.cotacao_compra_fornecedor cf\n"
    "    ON cf.id_cotacao_compra_fornecedor = o.id_cotacao_compra_fornecedor\n"
    "  LEFT JOIN orben_mat.condicao_pagamento_compra c\n"
    "    ON c.id_condicao_pagamento_compra = COALESCE(cf.id_condicao_pagamento_compra, o.id_condicao_pagamento_compra)\n"
    " CROSS JOIN LATERAL (\n"
    "       SELECT COALESCE(sum(round(i.valor_total, 2)), 0) AS subtotal,\n"
    "              COALESCE(sum(round(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2)), 0) AS total_icms,\n"
    "              COALESCE(sum(i.valor_icms_st), 0) AS total_st\n"
    "         FROM orben_mat.item_compra i\n"
    "        WHERE i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra) t\n"
    " WHERE o.ano_ordem_compra = CAST(:ano AS integer) AND o.numero_ordem_compra = CAST(:numero AS integer)";

const char *const kMateriais =
    "SELECT i.codigo_material,\n"
    "       left(orben_mat.nome_material(i.codigo_material, o.codigo_fornecedor), 100) AS material,\n"
    "       i.marca, i.quantidade, i.codigo_unidade_medida AS unidade_medida, i.valor_unitario,\n"
    "       i.percentual_icms, i.percentual_ipi, i.valor_icms_st,\n"
    "       i.valor_total + round(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2)\n"
    "         + round(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2) + i.valor_icms_st AS valor\n"
    "  FROM orben_mat.item_compra i\n"
    "  JOIN orben_mat.ordem_compra o\n"
    "    ON o.ano_ordem_compra = i.ano_ordem_compra AND o.numero_ordem_compra = i.numero_ordem_compra\n"
    " WHERE i.ano_ordem_compra = CAST(:ano AS integer) AND i.numero_ordem_compra = CAST(:numero AS integer)\n"
    "   AND i.aprovado = 1\n"
    " ORDER BY i.codigo_material";

// Instalments are keyed by process and supplier, not by order, so the order is used to find them.
// MEDIA is the mean of the days over the whole result, repeated on each row: 30, 60 and 90 days
// give 60; a payment form that is not found counts as 0 days. The participation's payment
// condition comes before the order's own. Company, issue date and expected delivery are not shown
// in the grid: the due-date check reads them. An order without instalments yields no row, which
// B_AlteraServicoClick tests for.
const char *const kParcelas =
    "SELECT p.ano_processo, p.numero_processo, p.codigo_fornecedor, p.codigo_forma_pagamento,\n"
    "       p.data_vencimento, p.valor_parcela, c.descricao AS descricao_pagamento,\n"
    "       COALESCE(fp.dias, 0) AS dias, avg(COALESCE(fp.dias, 0)) OVER () AS media,\n"
    "       o.codigo_empresa, o.data_emissao, o.previsao_entrega\n"
    "  FROM orben_mat.ordem_compra o\n"
    "  JOIN orben_mat.pagamento_compra p\n"
    "    ON p.ano_processo = o.ano_processo AND p.numero_processo = o.numero_processo\n"
    "   AND p.codigo_fornecedor = o.codigo_fornecedor\n"
    "  LEFT JOIN orben_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = p.codigo_forma_pagamento\n"
    "  LEFT JOIN orben_mat.cotacao_compra_fornecedor cf\n"
    "    ON cf.id_cotacao_compra_fornecedor = o.id_cotacao_compra_fornecedor\n"
    "  LEFT JOIN orben_mat.condicao_pagamento_compra c\n"
    "    ON c.id_condicao_pagamento_compra = COALESCE(cf.id_condicao_pagamento_compra, o.id_condicao_pagamento_compra)\n"
    " WHERE o.ano_ordem_compra = CAST(:ano AS integer) AND o.numero_ordem_compra = CAST(:numero AS integer)\n"
    " ORDER BY p.data_vencimento, p.codigo_forma_pagamento";

void formata(db::Query &q, std::initializer_list<const char *> campos, const char *picture)
{
    for (const char *c : campos)
        q.fieldOptions(F(c)).displayFormat = QLatin1String(picture);
}

} // namespace

// `detalhe` is the parent and also the screen that supplies the process row and runs both actions.
// It must not be null, since m_detalhe is used without a test.
TF_CotacaoCompraDetalheFechamento::TF_CotacaoCompraDetalheFechamento(TF_CotacaoCompraDetalhe *detalhe)
    : TF_Single_Form(detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheFechamento"));
    btnDesfazerFechamento = addToolButton(QStringLiteral("btnDesfazerFechamento"));
    btnEnviarParaAprovacao = addToolButton(QStringLiteral("btnEnviarParaAprovacao"));

    Q_OrdemCompra = novaQuery(this, "Q_OrdemCompra", F(kOrdem));
    // Formats are set before the first opening (they outlast reopenings): the widgets
    // bound to the first tab show the values as soon as the query opens, before any
    // after-open handler would run.
    formata(*Q_OrdemCompra, {"SUBTOTAL", "VALOR_FRETE", "VALOR_IPI", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "TOTAL_ICMS",
                             "TOTAL_ST", "TOTAL_ORDEM"}, ",0.00");
    formata(*Q_OrdemCompra, {"DATA_EMISSAO"}, "dd/MM/yyyy");
    Q_Materiais = novaQuery(this, "Q_Materiais", F(kMateriais));
    formata(*Q_Materiais, {"QUANTIDADE", "PERCENTUAL_ICMS", "PERCENTUAL_IPI", "VALOR_ICMS_ST", "VALOR"}, ",0.00");
    // Unit prices keep five decimals where amounts have two: 0.01234 would otherwise read 0.01 and
    // no longer explain the line's total.
    formata(*Q_Materiais, {"VALOR_UNITARIO"}, ",0.00000");
    Q_CondicaoPagamento = novaQuery(this, "Q_CondicaoPagamento", F(kParcelas));
    Q_CondicaoPagamento->setCachedUpdates(true);
    // The select joins several tables, so the update is written out for pagamento_compra alone and
    // touches just the due date and the amount. The row is found by the OLD_ values of process,
    // supplier and payment form. A column made editable later must be added here to be stored.
    Upd_CondicaoPagamento.setModifySql(QStringLiteral(
        "UPDATE orben_mat.pagamento_compra\n"
        "   SET data_vencimento = CAST(:DATA_VENCIMENTO AS timestamp), valor_parcela = CAST(:VALOR_PARCELA AS numeric)\n"
        " WHERE ano_processo = CAST(:OLD_ANO_PROCESSO AS integer) AND numero_processo = CAST(:OLD_NUMERO_PROCESSO AS integer)\n"
        "   AND codigo_fornecedor = CAST(:OLD_CODIGO_FORNECEDOR AS integer)\n"
        "   AND codigo_forma_pagamento = CAST(:OLD_CODIGO_FORMA_PAGAMENTO AS integer)"));
    Q_CondicaoPagamento->setUpdateObject(&Upd_CondicaoPagamento);
    formata(*Q_CondicaoPagamento, {"VALOR_PARCELA"}, ",0.00");
    formata(*Q_CondicaoPagamento, {"DATA_VENCIMENTO"}, "dd/MM/yyyy");
    // The handler can refuse the post by throwing, and it may replace the typed date. It compares
    // with vDataOld, so whoever starts an edit has to set that first.
    Q_CondicaoPagamento->beforePost += [this](db::Query &q) { Q_CondicaoPagamentoBeforePost(q); };

    QWidget *area = clientArea();
    auto *layout = new QVBoxLayout(area);
    tabOC = new QTabBar(area);
    tabOC->setObjectName(QStringLiteral("tabOC"));
    layout->addWidget(tabOC);

    auto *cabecalho = new QWidget(area);
    auto *g = new QGridLayout(cabecalho);
    int linha = 0, coluna = 0;
    // Adds one caption and value pair and moves the position on; `l` and `c` are references, so
    // successive calls fill the grid from left to right. A pair takes two grid columns: with
    // `colunas` 4 the captions fall at 0, 2, 4 and 6, then c reaches 8 and goes back to 0 on the
    // next row.
    const auto campo = [&](QWidget *pai, QGridLayout *grade, int &l, int &c, int colunas, const char *nome,
                           const char *legenda, db::Query *q, const char *nomeCampo) {
        auto *r = new QLabel(pai);
        r->setObjectName(QStringLiteral("lbl") + QLatin1String(nome));
        // The untranslated caption is kept with its label, so that retranslateUi can translate it
        // again from the source text; QT_TR_NOOP at the calls marks it for the translation tools.
        m_rotulos.emplace_back(r, QString::fromUtf8(legenda));
        auto *t = new ui::DBText(pai);
        t->setObjectName(QStringLiteral("txt") + QLatin1String(nome));
        t->setDataField(q, QLatin1String(nomeCampo));
        grade->addWidget(r, l, c);
        grade->addWidget(t, l, c + 1);
        c += 2;
        if (c >= colunas * 2) {
            c = 0;
            ++l;
        }
        return t;
    };
    // The order of these calls is the order on the screen: eight fields in two rows of four.
    campo(cabecalho, g, linha, coluna, 4, "OC", QT_TR_NOOP("OC"), Q_OrdemCompra, "OC");
    campo(cabecalho, g, linha, coluna, 4, "Processo", QT_TR_NOOP("Processo"), Q_OrdemCompra, "PROCESSO");
    campo(cabecalho, g, linha, coluna, 4, "Fornecedor", QT_TR_NOOP("Fornecedor"), Q_OrdemCompra, "FORNECEDOR");
    campo(cabecalho, g, linha, coluna, 4, "Moeda", QT_TR_NOOP("Moeda"), Q_OrdemCompra, "DESCRICAO");
    campo(cabecalho, g, linha, coluna, 4, "TipoFrete", QT_TR_NOOP("Tipo Frete"), Q_OrdemCompra, "TIPO_FRETE");
    campo(cabecalho, g, linha, coluna, 4, "PrazoEntrega", QT_TR_NOOP("Prazo Entrega"), Q_OrdemCompra, "PREVISAO");
    campo(cabecalho, g, linha, coluna, 4, "DataEmissao", QT_TR_NOOP("Data Emissão OC"), Q_OrdemCompra, "DATA_EMISSAO");
    campo(cabecalho, g, linha, coluna, 4, "PrevisaoEntrega", QT_TR_NOOP("Previsão Entrega"), Q_OrdemCompra,
          "DESCRICAO_PREVISAO_ENTREGA");
    layout->addWidget(cabecalho);

    auto *meio = new QWidget(area);
    auto *hm = new QHBoxLayout(meio);
    hm->setContentsMargins(0, 0, 0, 0);
    grpObservacao = new QGroupBox(meio);
    grpObservacao->setObjectName(QStringLiteral("grpObservacao"));
    auto *lo = new QVBoxLayout(grpObservacao);
    // The order's remark is shown as the closing left it; it is kept on the dispatch.
    DBMemoObservacao = new ui::DBMemo(grpObservacao);
    DBMemoObservacao->setObjectName(QStringLiteral("DBMemoObservacao"));
    DBMemoObservacao->setDataField(Q_OrdemCompra, F("OBSERVACAO"));
    DBMemoObservacao->setReadOnly(true);
    lo->addWidget(DBMemoObservacao);
    hm->addWidget(grpObservacao, 1);
    grpCondicao = new QGroupBox(meio);
    grpCondicao->setObjectName(QStringLiteral("grpCondicao"));
    auto *lc = new QVBoxLayout(grpCondicao);
    txtCondicaoPagamento = new ui::DBText(grpCondicao);
    txtCondicaoPagamento->setObjectName(QStringLiteral("txtCondicaoPagamento"));
    txtCondicaoPagamento->setDataField(Q_OrdemCompra, F("CONDICAO_PAGAMENTO"));
    lc->addWidget(txtCondicaoPagamento);
    grdParcelas = new ui::DBGrid(grpCondicao);
    grdParcelas->setObjectName(QStringLiteral("grdParcelas"));
    grdParcelas->setQuery(Q_CondicaoPagamento);
    // Instalments are not edited in the grid: the way in is B_AlteraServico, which records the old
    // due date that the check before posting needs.
    grdParcelas->setReadOnly(true);
    grdParcelas->setSelectionBehavior(QAbstractItemView::SelectRows);
    lc->addWidget(grdParcelas);
    B_AlteraServico = new QToolButton(grpCondicao);
    B_AlteraServico->setObjectName(QStringLiteral("B_AlteraServico"));
    lc->addWidget(B_AlteraServico);
    hm->addWidget(grpCondicao, 1);
    layout->addWidget(meio);

    grpItens = new QGroupBox(area);
    grpItens->setObjectName(QStringLiteral("grpItens"));
    auto *li = new QVBoxLayout(grpItens);
    grdMateriais = new ui::DBGrid(grpItens);
    grdMateriais->setObjectName(QStringLiteral("grdMateriais"));
    grdMateriais->setQuery(Q_Materiais);
    grdMateriais->setReadOnly(true);
    li->addWidget(grdMateriais);
    layout->addWidget(grpItens, 1);

    auto *totais = new QWidget(area);
    auto *gt = new QGridLayout(totais);
    int lt = 0, ct = 0;
    // A position of its own and three pairs a row, so eight totals take three rows, the last with
    // two. They explain TOTAL_ORDEM: a subtotal of 100.00 with 10.00 freight, 3.00 discount, 1.00
    // surcharge, 5.00 IPI, 2.00 ST and 18.00 ICMS gives 133.00. IPI, freight, discount and
    // surcharge come from the order's header; subtotal, ST and ICMS are summed from its lines.
    campo(totais, gt, lt, ct, 3, "SubTotal", QT_TR_NOOP("SubTotal"), Q_OrdemCompra, "SUBTOTAL");
    campo(totais, gt, lt, ct, 3, "ValorFrete", QT_TR_NOOP("(+) Valor Frete"), Q_OrdemCompra, "VALOR_FRETE");
    campo(totais, gt, lt, ct, 3, "Desconto", QT_TR_NOOP("(- ) Desconto"), Q_OrdemCompra, "VALOR_DESCONTO");
    campo(totais, gt, lt, ct, 3, "Acrescimo", QT_TR_NOOP("(+) Acréscimo"), Q_OrdemCompra, "VALOR_ACRESCIMO");
    campo(totais, gt, lt, ct, 3, "IPI", QT_TR_NOOP("(+) IPI"), Q_OrdemCompra, "VALOR_IPI");
    campo(totais, gt, lt, ct, 3, "ST", QT_TR_NOOP("(+) ST"), Q_OrdemCompra, "TOTAL_ST");
    campo(totais, gt, lt, ct, 3, "ICMS", QT_TR_NOOP("(+) ICMS"), Q_OrdemCompra, "TOTAL_ICMS");
    campo(totais, gt, lt, ct, 3, "TotalCompra", QT_TR_NOOP("Total Compra"), Q_OrdemCompra, "TOTAL_ORDEM");
    layout->addWidget(totais);

    // The editing dialog gets the very query the grid shows, so a row posted there passes the
    // before-post check above.
    F_Condicao = new TF_CotacaoCompraDetalheFechamentoCondicao(this, *Q_CondicaoPagamento);

    ui::connectGuarded(tabOC, &QTabBar::currentChanged, this, &TF_CotacaoCompraDetalheFechamento::tabOCChange);
    ui::connectGuarded(B_AlteraServico, &QToolButton::clicked, this,
                       &TF_CotacaoCompraDetalheFechamento::B_AlteraServicoClick);
    ui::connectGuarded(btnEnviarParaAprovacao, &QToolButton::clicked, this,
                       &TF_CotacaoCompraDetalheFechamento::btnEnviarParaAprovacaoClick);
    ui::connectGuarded(btnDesfazerFechamento, &QToolButton::clicked, this,
                       &TF_CotacaoCompraDetalheFechamento::btnDesfazerFechamentoClick);
    resize(900, 650);
    // Comes last because it sets texts and columns on the widgets created above.
    retranslateUi();
}

TF_CotacaoCompraDetalheFechamento::~TF_CotacaoCompraDetalheFechamento() = default;

void TF_CotacaoCompraDetalheFechamento::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Fechamento Cotação de Compra"));
    btnDesfazerFechamento->setText(tr("&Desfazer Fechamento"));
    btnEnviarParaAprovacao->setText(tr("&Enviar Aprovação"));
    B_AlteraServico->setText(tr("Alterar Vencimentos"));
    grpObservacao->setTitle(tr("Observação"));
    grpCondicao->setTitle(tr("Condição Pagamento"));
    grpItens->setTitle(tr("Itens Comprados"));
    // tr looks a text up by its source bytes, and these captions carry accents, so the stored text
    // goes back to UTF-8, the encoding it was read from.
    for (const auto &[rotulo, texto] : m_rotulos)
        rotulo->setText(tr(texto.toUtf8().constData()));
    // The amount column is built in a lambda called on the spot, because its footer is set after
    // construction. The footer adds up the instalments, so the buyer can compare it with Total
    // Compra, the comparison LiberaOrdens makes before it releases.
    grdParcelas->setColumns({ui::GridColumn(F("DATA_VENCIMENTO"), tr("Data Pagamento"), 110),
                             [&] {
                                 ui::GridColumn c(F("VALOR_PARCELA"), tr("Valor Parcela"), 110);
                                 c.footer = ui::GridColumn::Footer::Sum;
                                 c.footerFormat = QStringLiteral("##,###,##0.00");
                                 return c;
                             }()});
    grdParcelas->setFootersVisible(true);
    grdMateriais->setColumns({ui::GridColumn(F("CODIGO_MATERIAL"), tr("Material"), 70),
                              ui::GridColumn(F("MATERIAL"), tr("Descrição"), 240),
                              ui::GridColumn(F("MARCA"), tr("Marca"), 90),
                              ui::GridColumn(F("QUANTIDADE"), tr("Qtde"), 70),
                              ui::GridColumn(F("UNIDADE_MEDIDA"), tr("Und"), 45),
                              ui::GridColumn(F("VALOR_UNITARIO"), tr("Vlr. Unit."), 90),
                              ui::GridColumn(F("PERCENTUAL_ICMS"), tr("%ICMS"), 55),
                              ui::GridColumn(F("PERCENTUAL_IPI"), tr("%IPI"), 55),
                              ui::GridColumn(F("VALOR_ICMS_ST"), tr("ST"), 70),
                              ui::GridColumn(F("VALOR"), tr("Valor Total"), 100)});
}

// Replaces the tabs with the given orders and loads no data; FormShow does that. Signals stay
// blocked because removing tabs and adding the first one change the current index, and each change
// would reopen the queries. The texts must be "year/number" with a four-digit year, since
// atualizaDados cuts them by position.
void TF_CotacaoCompraDetalheFechamento::abre(const QStringList &ordens)
{
    QSignalBlocker bloqueio(tabOC);
    while (tabOC->count() > 0)
        tabOC->removeTab(0);
    for (const QString &o : ordens)
        tabOC->addTab(o);
}

// Rebuilt from the tabs, so the actions receive what the person is looking at. The quotation
// screen can then notice that the stored orders have changed meanwhile.
QStringList TF_CotacaoCompraDetalheFechamento::ordens() const
{
    QStringList r;
    for (int i = 0; i < tabOC->count(); ++i)
        r << tabOC->tabText(i);
    return r;
}

void TF_CotacaoCompraDetalheFechamento::FormShow()
{
    TF_Single_Form::FormShow();
    {
        // The first tab is chosen silently and loaded by the explicit call below. The signal could
        // not be relied on: QTabBar emits nothing when tab 0 is already current. The inner block
        // ends the blocking, so later tab changes do load.
        QSignalBlocker bloqueio(tabOC);
        tabOC->setCurrentIndex(0);
    }
    atualizaDados(0);
    // The state is read from the process row at each show. Release and instalment changes need
    // "Pendente"; undoing the closing is offered in any state.
    const bool pendente =
        m_detalhe->processo().field(F("SITUACAO_COMPRA")).asString() == QLatin1String("Pendente");
    btnEnviarParaAprovacao->setEnabled(pendente);
    B_AlteraServico->setEnabled(pendente);
    btnDesfazerFechamento->setEnabled(true);
}

void TF_CotacaoCompraDetalheFechamento::atualizaDados(int indice)
{
    // QTabBar reports -1 when it has no tabs, and the release passes -1 for an order that has no
    // tab. In both cases the data already loaded stays on screen.
    if (indice < 0 || indice >= tabOC->count())
        return;
    // "year/number"
    const QString oc = tabOC->tabText(indice);
    // "2024/153" gives 2024 from the first four characters and 153 from the sixth on, skipping the
    // slash.
    const int ano = oc.left(4).toInt();
    const int numero = oc.mid(5).toInt();
    // The three queries take the same two parameters and are reopened together, so header, lines
    // and instalments belong to one order.
    for (db::Query *q : {Q_OrdemCompra, Q_Materiais, Q_CondicaoPagamento}) {
        q->close();
        q->param(F("ano")).setAsInteger(ano);
        q->param(F("numero")).setAsInteger(numero);
        q->open();
    }
}

void TF_CotacaoCompraDetalheFechamento::tabOCChange(int indice) { atualizaDados(indice); }

void TF_CotacaoCompraDetalheFechamento::B_AlteraServicoClick()
{
    if (!Q_CondicaoPagamento->isActive() || Q_CondicaoPagamento->isEmpty()) {
        ui::information(tr("Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por "
                           "favor, verifique!"),
                        this);
        return;
    }
    // Taken before the editing dialog opens: when the check before posting runs, the field already
    // holds the new date.
    vDataOld = Q_CondicaoPagamento->field(F("DATA_VENCIMENTO")).asDateTime();
    F_Condicao->AlteraRegistro(Q_CondicaoPagamento);
}

// Measures how far the typed date lies from the expected one and refuses the post when that is
// beyond the company's tolerance. Delivery on 10 March plus 30 days expects 9 April, if that day
// is a valid due date; typing 14 April is 5 days off. A tolerance of 3 days (type D) refuses it,
// while 10 percent of a 60-day average allows 6 days and lets it pass.
void TF_CotacaoCompraDetalheFechamento::Q_CondicaoPagamentoBeforePost(db::Query &q)
{
    const QDateTime novo = q.field(F("DATA_VENCIMENTO")).asDateTime();
    // A cleared date, or a change of the amount or the time of day alone, skips the check, and the
    // date is then posted as it stands.
    if (novo.isNull() || novo.date() == vDataOld.date())
        return;
    // The expected due date is the instalment's days after the expected delivery, moved
    // to a valid due date; the tolerance is days, or a percentage of the average days.
    std::unique_ptr<db::Query> t = NovaQuery(QStringLiteral(
        "WITH x AS (\n"
        "  SELECT abs(CAST(:novo AS timestamp)::date\n"
        "             - pkg_financeiro.vencimento_prorrogado(CAST(:empresa AS numeric),\n"
        "                 date_trunc('day', COALESCE(CAST(:previsao AS timestamp), CAST(:emissao AS timestamp)))\n"
        "                 + make_interval(days => CAST(:dias AS integer)))::date) AS desvio,\n"
        "         pm.tipo_tolerancia_prazo_pagto AS tipo, COALESCE(pm.valor_tolerancia_prazo_pagto, 0) AS valor\n"
        "    FROM (SELECT 1) u\n"
        "    LEFT JOIN orben_mat.parametro_materiais pm ON pm.codigo_empresa = CAST(:empresa AS integer))\n"
        "SELECT x.desvio > CASE WHEN x.tipo = 'D' THEN x.valor ELSE x.valor * CAST(:media AS numeric) / 100 END\n"
        "         AS excede,\n"
        "       x.tipo, x.valor,\n"
        "       pkg_financeiro.vencimento_prorrogado(CAST(:empresa_processo AS numeric), CAST(:novo AS timestamp))\n"
        "         AS prorrogado\n"
        "  FROM x"));
    // Two companies take part: the order's gives the tolerance and the expected date, the
    // process's gives the valid due date that is stored. The statement starts from a one-row
    // select, so a company without parameters still gets an answer: its type is null, the
    // percentage branch applies with 0, and a single day off is already too much.
    t->param(F("novo")).setAsDateTime(novo);
    t->param(F("empresa")).setValue(q.field(F("CODIGO_EMPRESA")).value());
    t->param(F("previsao")).setValue(q.field(F("PREVISAO_ENTREGA")).value());
    t->param(F("emissao")).setValue(q.field(F("DATA_EMISSAO")).value());
    t->param(F("dias")).setAsInteger(q.field(F("DIAS")).asInteger());
    t->param(F("media")).setValue(q.field(F("MEDIA")).value());
    t->param(F("empresa_processo")).setValue(m_detalhe->processo().field(F("CODIGO_EMPRESA")).value());
    t->open();
    // The comparison is strict: a deviation equal to the tolerance is accepted.
    if (t->field(F("EXCEDE")).asBoolean()) {
        const QString valor = db::decimalToStr(db::toDecimal(t->field(F("VALOR")).value()).value_or(db::Decimal()));
        ui::warning(tr("Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância "
                       "parametrizado (")
                        + valor
                        + (t->field(F("TIPO")).asString() == QLatin1String("D")
                               ? tr(" dias) nos parâmetros de Compra.")
                               : tr(" %) nos parâmetros de Compra.")),
                    this);
        // The person has just read the warning, so the exception stops the post without bringing a
        // second message.
        throw db::SilentAbort();
    }
    // What is posted is the typed date moved to a valid due date, so the grid may show another day
    // than the one entered. The tolerance was measured on the date as typed.
    q.field(F("DATA_VENCIMENTO")).setValue(t->field(F("PRORROGADO")).value());
}

void TF_CotacaoCompraDetalheFechamento::btnEnviarParaAprovacaoClick()
{
    if (ui::confirmation(tr("Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! "
                            "Confirma?"),
                         ui::btYesNo, this)
        != ui::mrYes)
        return;
    // The release is all or none, so a returned order means that nothing was released. The tab
    // texts go along so that the stored orders can be compared with those on screen.
    const std::optional<TF_CotacaoCompraDetalhe::Divergencia> d = m_detalhe->LiberaOrdens(ordens());
    if (d) {
        const int indice = ordens().indexOf(d->oc);
        if (indice >= 0) {
            // Blocked because the reload follows explicitly: the order is loaded once, also when
            // its tab is already the current one and no signal would come.
            QSignalBlocker bloqueio(tabOC);
            tabOC->setCurrentIndex(indice);
        }
        // Puts the differing order's data on screen before the warning, so the figures quoted can
        // be read against its instalments and totals. If the order has no tab, the index is -1 and
        // nothing is reloaded.
        atualizaDados(indice);
        ui::warning(tr("Atenção! Ordem de Compra (") + d->oc
                        + tr("), não confere os valores das parcelas com os valores da compra, total das parcelas (")
                        + db::formatDecimal(QStringLiteral(",0.00"), d->parcelas) + tr("), total da compra (")
                        + db::formatDecimal(QStringLiteral(",0.00"), d->total) + tr(")."),
                    this);
        return;
    }
    // Reached when no order differed; after a difference the dialog stays open so that the
    // instalments can be corrected and the release repeated.
    accept();
}

void TF_CotacaoCompraDetalheFechamento::btnDesfazerFechamentoClick()
{
    if (ui::confirmation(tr("Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja "
                            "continuar ?"),
                         ui::btYesNo, this)
        != ui::mrYes)
        return;
    // The dialog closes once no order is left. On false it stays open with its tabs unchanged, and
    // no message is given here.
    if (m_detalhe->DesfazFechamento(ordens()))
        accept();
}
