// The item background dialog: its queries, tabs and the editing of a quantity
// justification through the justification dialog.
#include "TF_CotacaoCompraUltimasCompras.h"

#include "PainelFornecedor.h"
#include "TF_CotacaoCompraDetalhe.h"
#include "TF_CotacaoCompraDetalheJustificativa.h"
#include "GravacaoCotacao.h"

#include "BancoLeitura.h"
#include "Consultas.h"
#include "Dialogs.h"
#include "Guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString F(const char *nome) { return QString::fromLatin1(nome); }

// Builds a query as a child of dono but leaves it closed; the caller binds the parameters and
// opens it later. Leaving out banco selects the main database, so a query that may read from the
// standby has to pass AliasLeitura() explicitly.
db::Query *novaQuery(QObject *dono, const char *nome, const QString &sql, const QString &banco = AliasBancoPrincipal)
{
    auto *q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setDatabaseName(banco);
    q->setSqlText(sql);
    return q;
}

// The grid is read-only because none of these queries is edited in place; a justification changes
// only through btnAlterarClick. Whole-row selection matches that, since the button acts on the
// query's current row rather than on a cell.
ui::DBGrid *novaGrade(QWidget *pai, const char *nome, db::Query *q)
{
    auto *g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setQuery(q);
    g->setReadOnly(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// Gives each named field a thousands separator and two fixed decimals. The callers run it from
// afterOpen, so it is applied again each time the query is opened.
void formato(db::Query &q, std::initializer_list<const char *> campos)
{
    for (const char *c : campos)
        q.fieldOptions(F(c)).displayFormat = QStringLiteral(",0.00");
}

} // namespace

// Builds the queries first, because each grid is handed its query on creation, then the header
// labels and the three tabs. No query is opened here; FormShow does that once the current item is
// known. m_detalhe is kept as a plain pointer and read again on each use, so the values follow
// whatever item and process it is positioned on.
TF_CotacaoCompraUltimasCompras::TF_CotacaoCompraUltimasCompras(TF_CotacaoCompraDetalhe *detalhe)
    : TF_Single_Form(detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_CotacaoCompraUltimasCompras"));
    // The item's past receipts and its stock are written by other modules, not by this
    // screen: they may be read from a standby server (a moment behind at most).
    Q_UltimasCompras = novaQuery(this, "Q_UltimasCompras", QStringLiteral(
        "SELECT n.data_emissao AS data, n.codigo_empresa, n.numero_nota AS nota_entrada,\n"
        "       i.quantidade AS quantidade_conversao, i.codigo_unidade_medida,\n"
        "       i.valor_total / CASE WHEN i.quantidade = 0 THEN 1 ELSE i.quantidade END AS valor_ultima_compra,\n"
        "       f.razao_social AS fornecedor_ultima_compra\n"
        "  FROM orben_mat.item_entrada i\n"
        "  JOIN orben_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada\n"
        "  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor\n"
        " WHERE i.codigo_material = CAST(:codigo_material AS integer)\n"
        " ORDER BY n.data_emissao DESC, n.numero_nota\n"
        " LIMIT 10"), AliasLeitura());
    // VALOR_ULTIMA_COMPRA is a unit price worked out in the SELECT: a line total of 150 for a
    // quantity of 12 gives 12.50. For a quantity of zero the divisor becomes 1, so the row shows
    // the whole line total instead of failing the query with a division by zero.
    Q_UltimasCompras->afterOpen += [](db::Query &q) {
        formato(q, {"VALOR_ULTIMA_COMPRA", "QUANTIDADE_CONVERSAO"});
        q.fieldOptions(F("DATA")).displayFormat = QStringLiteral("dd/MM/yyyy");
    };
    Q_Estoque = novaQuery(this, "Q_Estoque", QStringLiteral(
        "SELECT a.codigo_empresa, a.codigo_almoxarifado, a.nome, m.codigo_unidade_medida AS descricao,\n"
        "       sum(orben_mat.estoque_atual_almoxarifado(e.codigo_material, e.codigo_almoxarifado, orben.sysdate()))\n"
        "         AS quantidade_atual\n"
        "  FROM orben_mat.estoque e\n"
        "  JOIN orben_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado\n"
        "  JOIN orben_mat.material m ON m.codigo_material = e.codigo_material\n"
        "  LEFT JOIN orben_mat.endereco_almoxarifado ea ON ea.id_endereco_almoxarifado = e.id_endereco_almoxarifado\n"
        " WHERE e.codigo_material = CAST(:MATERIAL AS integer)\n"
        " GROUP BY a.codigo_empresa, a.codigo_almoxarifado, a.nome, m.codigo_unidade_medida\n"
        " ORDER BY a.codigo_empresa, a.codigo_almoxarifado"), AliasLeitura());
    // In this query DESCRICAO carries the material's unit code, not a description; the stock grid
    // shows it under the unit heading, so renaming the alias means changing retranslateUi too.
    Q_Estoque->afterOpen += [](db::Query &q) { formato(q, {"QUANTIDADE_ATUAL"}); };
    // This one stays on the main database because btnAlterarClick writes to these rows and reopens
    // the query at once; a standby could still return the old justification. IS DISTINCT FROM also
    // lists an offer where just one of the two quantities is null, which a plain <> would drop:
    // 100 against 120 and 100 against null are listed, 100 against 100 and null against null are
    // not.
    Q_QtdeAjustada = novaQuery(this, "Q_QtdeAjustada", QStringLiteral(
        "SELECT cf.codigo_fornecedor, COALESCE(NULLIF(f.nome_fantasia, ''), f.razao_social) AS razao_social,\n"
        "       cm.quantidade AS quantidade_ajustada, cm.codigo_unidade_medida, cm.justificativa_quantidade\n"
        "  FROM orben_mat.cotacao_compra_material cm\n"
        "  JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor\n"
        "  JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra\n"
        "  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor\n"
        " WHERE c.ano_processo = CAST(:ano_processo AS integer)\n"
        "   AND c.numero_processo = CAST(:numero_processo AS integer)\n"
        "   AND cm.codigo_material = CAST(:codigo_material AS integer)\n"
        "   AND cm.quantidade_compra IS DISTINCT FROM cm.quantidade\n"
        " ORDER BY cf.codigo_fornecedor"));
    Q_QtdeAjustada->afterOpen += [](db::Query &q) { formato(q, {"QUANTIDADE_AJUSTADA"}); };
    // The participation query of the quotation, narrowed to one supplier.
    QStringList participacao = SqlParticipacao();
    // The line is found by its text and replaced whole, which swaps the :ordem parameter for
    // :codigo_fornecedor. SqlParticipacao must therefore keep that condition alone on one line
    // with this exact wording, or btnAlterarClick would have no codigo_fornecedor parameter to
    // bind.
    for (QString &linha : participacao)
        if (linha.contains(QLatin1String("cf.ordem = CAST(:ordem")))
            linha = QStringLiteral("   AND cf.codigo_fornecedor = CAST(:codigo_fornecedor AS integer)");
    // Opened only on demand by btnAlterarClick, which also writes through this query's database;
    // that is another reason for it to use the main one.
    Q_Fornecedor = novaQuery(this, "Q_Fornecedor", participacao.join(u'\n'));

    B_Sair->setToolTip(tr("Fechar a tela"));
    QWidget *area = clientArea();
    auto *layout = new QVBoxLayout(area);
    auto *cabecalho = new QWidget(area);
    auto *g = new QGridLayout(cabecalho);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(cabecalho);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    lblMaterial = rotulo("lblMaterial");
    lblCodigoMaterial = rotulo("lblCodigoMaterial");
    lblDescricao = rotulo("lblDescricao");
    lblNomeMaterial = rotulo("lblNomeMaterial");
    lblQtde = rotulo("lblQtde");
    lbnTextQtde = rotulo("lbnTextQtde");
    g->addWidget(lblMaterial, 0, 0);
    g->addWidget(lblCodigoMaterial, 0, 1);
    g->addWidget(lblDescricao, 0, 2);
    g->addWidget(lblNomeMaterial, 0, 3);
    g->addWidget(lblQtde, 0, 4);
    g->addWidget(lbnTextQtde, 0, 5);
    g->setColumnStretch(3, 1);
    layout->addWidget(cabecalho);
    PageControl1 = new QTabWidget(area);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Adds an empty page with a blank title; retranslateUi fills in the title by page index.
    const auto aba = [&](const char *nome) {
        auto *w = new QWidget(PageControl1);
        w->setObjectName(QLatin1String(nome));
        PageControl1->addTab(w, QString());
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(2, 2, 2, 2);
        return w;
    };
    // The order of these three calls fixes the indexes 0, 1 and 2 that retranslateUi uses for the
    // titles and FormShow for the opening page. Reordering them means changing those places as
    // well.
    TabUltimasCompras = aba("TabUltimasCompras");
    TabEstoque = aba("TabEstoque");
    TabQtdeAjustada = aba("TabQtdeAjustada");
    gridUltimasCompras = novaGrade(TabUltimasCompras, "gridUltimasCompras", Q_UltimasCompras);
    TabUltimasCompras->layout()->addWidget(gridUltimasCompras);
    gridEstoque = novaGrade(TabEstoque, "gridEstoque", Q_Estoque);
    TabEstoque->layout()->addWidget(gridEstoque);
    btnAlterar = new QToolButton(TabQtdeAjustada);
    btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
    TabQtdeAjustada->layout()->addWidget(btnAlterar);
    gridQtdeAjustada = novaGrade(TabQtdeAjustada, "gridQtdeAjustada", Q_QtdeAjustada);
    TabQtdeAjustada->layout()->addWidget(gridQtdeAjustada);
    layout->addWidget(PageControl1, 1);
    setWindowState(windowState() | Qt::WindowMaximized);
    ui::connectGuarded(btnAlterar, &QToolButton::clicked, this, &TF_CotacaoCompraUltimasCompras::btnAlterarClick);
    // Must come last: it writes to the labels, tabs, button and grids created above.
    retranslateUi();
}

// Sets the texts that depend on the language, so it may run again over the finished form without
// rebuilding any widget.
void TF_CotacaoCompraUltimasCompras::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Detalhes"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    lblMaterial->setText(tr("Material"));
    lblDescricao->setText(tr("Descrição"));
    lblQtde->setText(tr("Qtde Solicitada"));
    PageControl1->setTabText(0, tr("Últimas Compras"));
    PageControl1->setTabText(1, tr("Estoque"));
    PageControl1->setTabText(2, tr("Quantidades Ajustadas"));
    btnAlterar->setText(tr("Alterar"));
    btnAlterar->setToolTip(tr("Alterar Remessa"));
    // The column captions are translated, so the grid layouts are defined here rather than in the
    // constructor. Each entry is the query's field name, the caption and the width.
    gridUltimasCompras->setColumns({{F("DATA"), tr("Data"), 80},
                                    {F("CODIGO_EMPRESA"), tr("Empresa"), 60},
                                    {F("NOTA_ENTRADA"), tr("Nota Entrada"), 80},
                                    {F("QUANTIDADE_CONVERSAO"), tr("Quantidade"), 90},
                                    {F("CODIGO_UNIDADE_MEDIDA"), tr("Und"), 40},
                                    {F("VALOR_ULTIMA_COMPRA"), tr("Valor"), 90},
                                    {F("FORNECEDOR_ULTIMA_COMPRA"), tr("Fornecedor"), 260}});
    gridEstoque->setColumns({{F("CODIGO_EMPRESA"), tr("Código Empresa"), 90},
                             {F("CODIGO_ALMOXARIFADO"), tr("Código"), 60},
                             {F("NOME"), tr("Almoxarifado"), 220},
                             {F("QUANTIDADE_ATUAL"), tr("Quantidade"), 90},
                             {F("DESCRICAO"), tr("Und"), 40}});
    gridQtdeAjustada->setColumns({{F("CODIGO_FORNECEDOR"), tr("Código"), 60},
                                  {F("RAZAO_SOCIAL"), tr("Participante"), 220},
                                  {F("QUANTIDADE_AJUSTADA"), tr("Qtde Ajustada"), 90},
                                  {F("CODIGO_UNIDADE_MEDIDA"), tr("Und"), 40},
                                  {F("JUSTIFICATIVA_QUANTIDADE"), tr("Justiticativa"), 320}});
}

// Reads a field of the current item in the quotation's item query. A closed query, no current row
// or an unknown field yields a null QVariant, so callers can use the result without checking the
// position first.
QVariant TF_CotacaoCompraUltimasCompras::campoItem(const char *campo) const
{
    db::Query &q = m_detalhe->itens();
    return q.isActive() && q.row() >= 0 && q.hasField(F(campo)) ? q.field(F(campo)).value() : QVariant();
}

// Reads a field of the current quotation row and gives null when there is no main query or no row.
// Unlike campoItem it does not test that the field exists, so the name passed must be one the main
// query has.
QVariant TF_CotacaoCompraUltimasCompras::campoProcesso(const char *campo) const
{
    db::Query *q = m_detalhe->MainTable();
    return q && q->row() >= 0 ? q->field(F(campo)).value() : QVariant();
}

// Reloads everything on each showing, because the current item may have changed since the last
// one. The material code is read once and shared by the three queries, so the tabs describe the
// same item.
void TF_CotacaoCompraUltimasCompras::FormShow()
{
    TF_Single_Form::FormShow();
    lblCodigoMaterial->setText(db::textOf(campoItem("CODIGO_MATERIAL")));
    lblNomeMaterial->setText(db::textOf(campoItem("NOME_MATERIAL")));
    lbnTextQtde->setText(db::textOf(campoItem("QUANTIDADE_SOLICITACAO")) + QLatin1Char(' ')
                         + db::textOf(campoItem("CODIGO_UNIDADE_MEDIDA")));
    PageControl1->setCurrentIndex(0);
    const QVariant material = campoItem("CODIGO_MATERIAL");
    // Each query is closed before its parameters are set and then opened again, so the rows belong
    // to the new values. With no current item the code is null, and an SQL comparison with null
    // matches no row, which leaves the grids empty.
    Q_UltimasCompras->close();
    Q_UltimasCompras->param(F("codigo_material")).setValue(material);
    Q_UltimasCompras->open();
    Q_Estoque->close();
    Q_Estoque->param(F("MATERIAL")).setValue(material);
    Q_Estoque->open();
    Q_QtdeAjustada->close();
    Q_QtdeAjustada->param(F("ano_processo")).setValue(campoProcesso("ANO_PROCESSO"));
    Q_QtdeAjustada->param(F("numero_processo")).setValue(campoProcesso("NUMERO_PROCESSO"));
    Q_QtdeAjustada->param(F("codigo_material")).setValue(material);
    Q_QtdeAjustada->open();
}

// Edits the justification of the selected offer in three steps: find the supplier's participation
// in this process, ask for the new text, then save it and refresh the grid. Nothing is written
// before the buyer confirms.
void TF_CotacaoCompraUltimasCompras::btnAlterarClick()
{
    if (!Q_QtdeAjustada->isActive() || Q_QtdeAjustada->row() < 0)
        return;
    // The grid query returns the supplier's code but not the participation's id, which the save
    // needs. Process year, process number and supplier together lead to that id.
    Q_Fornecedor->close();
    Q_Fornecedor->param(F("ano_processo")).setValue(campoProcesso("ANO_PROCESSO"));
    Q_Fornecedor->param(F("numero_processo")).setValue(campoProcesso("NUMERO_PROCESSO"));
    Q_Fornecedor->param(F("codigo_fornecedor")).setValue(Q_QtdeAjustada->field(F("CODIGO_FORNECEDOR")).value());
    Q_Fornecedor->open();
    // Without a participation row there is no id to save under, so the dialog is not even shown.
    if (Q_Fornecedor->isEmpty())
        return;
    // The dialog starts with the justification now in the grid, so the buyer amends the existing
    // text instead of retyping it.
    TF_CotacaoCompraDetalheJustificativa justificativa(
        this, TF_CotacaoCompraDetalheJustificativa::Modo::Alteracao, campoItem("NOME_MATERIAL").toString(),
        Q_QtdeAjustada->field(F("JUSTIFICATIVA_QUANTIDADE")).asString());
    ui::Dialogs::instance().showModal(justificativa);
    if (justificativa.resposta() != TF_CotacaoCompraDetalheJustificativa::Resposta::Sim)
        return;
    // The row is addressed by participation id and material code. The material comes from the
    // quotation's current item, the same one FormShow used to filter the grid.
    compras::GravacaoCotacao(Q_Fornecedor->database(), m_detalhe->idCotacao())
        .gravaJustificativaQuantidade(Q_Fornecedor->field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger(),
                                      campoItem("CODIGO_MATERIAL").toLongLong(), justificativa.justificativa());
    // The grid still holds the rows read before the save; reopening fetches the new text.
    Q_QtdeAjustada->reopen();
}
