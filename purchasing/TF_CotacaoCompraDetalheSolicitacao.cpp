// The request dialog of the quotation screen: its datasets (permitted companies, the
// families and groups with pending requests, the pending requests of the current one),
// the filter that narrows both lists, and the buttons that add, show one request and
// preview its material's history. Adding itself is the quotation screen's.
#include "TF_CotacaoCompraDetalheSolicitacao.h"

#include "Consultas.h"
#include "DBGrid.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Format.h"
#include "Guard.h"
#include "HourGlass.h"
#include "LeituraSegura.h"
#include "Query.h"
#include "SqlSort.h"
#include "TF_CotacaoCompraDetalhe.h"
#include "TF_FiltroGlobal.h"
#include "TF_Historico_Consumo_Compras.h"
#include "TF_Solicitacao_Compra2_Novo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Shows pending requests under their family and group, and passes the selected ones to the
// quotation screen. The company combo box feeds both queries; reabreListas opens the master list
// and then abrePendentes opens the requests of its current row, which also happens when that row
// changes. Sorting and filtering rewrite the statements, reopen through the same two methods and
// put the old text back if the server refuses. The text captured on first showing is the base of
// each filter. Adding leaves the dialog open and reloads the lists.
QString F(const char *nome) { return QLatin1String(nome); }

// The pending condition of a request (alias s): in no process, form 1, approved, not
// written off, of a permitted company.
const char *const kPendente =
    "       COALESCE(s.ano_processo, 0) = 0 AND COALESCE(s.numero_processo, 0) = 0\n"
    "   AND s.forma = 1 AND s.aprovado = 'S' AND s.data_baixa IS NULL AND s.usuario_baixa IS NULL\n"
    "   AND s.codigo_empresa IN (SELECT ep.codigo_empresa FROM orben.empresas_permitidas ep)\n"
    "   AND (CAST(:EMPRESA AS integer) = 0 OR s.codigo_empresa = CAST(:EMPRESA AS integer))\n";

// Creates the query with its text but does not open it, since the parameters are set just before
// opening. The owner deletes it.
db::Query *consulta(QObject *dono, const char *nome, const QString &sql)
{
    auto *q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setDatabaseName(AliasBancoPrincipal);
    q->setSqlText(sql);
    return q;
}

} // namespace

TF_CotacaoCompraDetalheSolicitacao::TF_CotacaoCompraDetalheSolicitacao(TF_CotacaoCompraDetalhe *cotacao)
    : TFilter(cotacao), m_cotacao(cotacao)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheSolicitacao"));
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"));
    BtnDetalhe = addToolButton(QStringLiteral("BtnDetalhe"));
    b_UltimaCompra = addToolButton(QStringLiteral("b_UltimaCompra"));
    setToolButtonSize(120, 25);
    // The queries must exist before the grids below are bound to them.
    criaConsultas();

    QWidget *area = clientArea();
    auto *topo = new QHBoxLayout;
    lblEmpresa = new QLabel(area);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    DBLookupComboBox1 = new QComboBox(area);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(360);
    lblEmpresa->setBuddy(DBLookupComboBox1);
    topo->addWidget(lblEmpresa);
    topo->addWidget(DBLookupComboBox1);
    topo->addStretch(1);

    auto *divisao = new QSplitter(Qt::Vertical, area);
    DBGrid3 = new ui::DBGrid(divisao);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setQuery(Q_Familia_Grupo);
    DBGrid3->setReadOnly(true);
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1 = new ui::DBGrid(divisao);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Q_Solicitacao_Pendente);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    divisao->setStretchFactor(0, 1);
    divisao->setStretchFactor(1, 3);
    // Urgent requests in red.
    DBGrid1->queryModel()->onCellStyle = [this](int linha, int, ui::CellStyle &estilo) {
        // Looked up at each call because a filter can replace the statement; if the column is
        // missing, the row keeps its normal colour.
        const int c = Q_Solicitacao_Pendente->fieldIndex(F("PRIORIDADE"));
        if (c >= 0 && Q_Solicitacao_Pendente->valueAt(linha, c).toInt() == 1)
            estilo.foreground = QColor(Qt::red);
    };

    auto *coluna = new QVBoxLayout(area);
    coluna->addLayout(topo);
    coluna->addWidget(divisao, 1);

    // The master moving shows its requests; the selection goes with the rows it was on.
    connect(Q_Familia_Grupo, &db::Query::currentRowChanged, this, [this](int) { ui::guarded([this] { abrePendentes(); }); });
    // activated is emitted only for a person's choice, so filling the combo box and setting its
    // index in FormShow does not reopen the lists.
    ui::connectGuarded(DBLookupComboBox1, &QComboBox::activated, this,
                       &TF_CotacaoCompraDetalheSolicitacao::DBLookupComboBox1CloseUp);
    ui::connectGuarded(B_Filtro, &QToolButton::clicked, this, &TF_CotacaoCompraDetalheSolicitacao::B_FiltroClick);
    ui::connectGuarded(BtnDetalhe, &QToolButton::clicked, this, &TF_CotacaoCompraDetalheSolicitacao::BtnDetalheClick);
    ui::connectGuarded(b_UltimaCompra, &QToolButton::clicked, this,
                       &TF_CotacaoCompraDetalheSolicitacao::b_UltimaCompraClick);
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int c) { ordena(DBGrid1, c); });
    ui::connectGuarded(DBGrid3, &ui::DBGrid::titleClicked, this, [this](int c) { ordena(DBGrid3, c); });
    resize(1000, 620);
    retranslateUi();
}

// The master and the request list share kPendente, so a group is listed only if it has a request
// that the second query would accept. A change to the pending rule belongs in that constant, or
// the two lists would disagree.
void TF_CotacaoCompraDetalheSolicitacao::criaConsultas()
{
    // Code 0 is the entry for all companies, and kPendente lets each permitted company through
    // when EMPRESA is 0. to_char leaves a blank for the sign, so company 3 reads "( 03) ...";
    // under the byte order of the C collation that blank sorts before the 0 of "(0) <Todas>",
    // which puts the companies first.
    Q_Empresa = consulta(this, "Q_Empresa", QStringLiteral(
        "SELECT x.codigo_empresa, x.razao_social FROM (\n"
        "  SELECT 0 AS codigo_empresa, '(0) <Todas>' AS razao_social\n"
        "  UNION ALL\n"
        "  SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social\n"
        "    FROM orben_fis.empresa e\n"
        "   WHERE e.codigo_empresa IN (SELECT ep.codigo_empresa FROM orben.empresas_permitidas ep)) x\n"
        " ORDER BY x.razao_social COLLATE \"C\""));

    // EXISTS instead of a join keeps one row per group however many requests it has.
    const QString mestre = QStringLiteral(
        "SELECT f.codigo_familia, f.nome AS nome_familia, g.codigo_grupo, g.nome AS nome_grupo,\n"
        "       CAST(:EMPRESA AS integer) AS empresa\n"
        "  FROM orben_mat.familia f\n"
        "  JOIN orben_mat.grupo g ON g.codigo_familia = f.codigo_familia\n"
        " WHERE EXISTS (SELECT 1 FROM orben_mat.solicitacao_compra s\n"
        "                 JOIN orben_mat.material m ON m.codigo_material = s.codigo_material\n"
        "                WHERE m.codigo_familia = g.codigo_familia AND m.codigo_grupo = g.codigo_grupo AND\n")
        + QLatin1String(kPendente) + QStringLiteral(")\n"
        "/* Clausula ORDER BY */\n"
        " ORDER BY f.codigo_familia, g.codigo_grupo");
    Q_Familia_Grupo = consulta(this, "Q_Familia_Grupo", mestre);
    // Holds the unfiltered master text and is used only for that: B_FiltroClick copies it back
    // when the criterion is emptied.
    Q_Familia_Grupo_bkp = consulta(this, "Q_Familia_Grupo_bkp", mestre);

    // A family or group parameter of 0 switches its condition off. The BRC type is joined with
    // LEFT JOIN so that materials without one still appear. The family and group codes must stay
    // in the select list, because the filtered master wraps this statement and matches on them.
    Q_Solicitacao_Pendente = consulta(this, "Q_Solicitacao_Pendente", QStringLiteral(
        "SELECT s.ano_processo, s.numero_processo, s.data, s.codigo_material, m.nome AS nome_material,\n"
        "       s.codigo_unidade_medida, s.quantidade, s.marca, s.ano_solicitacao, s.numero_solicitacao,\n"
        "       s.ano_solicitacao || '/' || s.numero_solicitacao AS solicitacao, s.aprovado,\n"
        "       s.codigo_funcionario, s.prioridade, fu.nome AS nome_funcionario, m.minimo_participante,\n"
        "       s.codigo_empresa, CASE s.tipo WHEN 1 THEN 'Não' WHEN 2 THEN 'Sim' END AS aplicao_direta, s.tipo,\n"
        "       fa.nome AS nome_familia, g.nome AS nome_grupo, s.observacao, s.previsao_entrega,\n"
        "       substr(s.uso_interno, 1, 150) AS uso_interno, s.forma, s.codigo_objeto_custo_orcamento,\n"
        "       s.codigo_empenho, m.codigo_familia, m.codigo_grupo, m.id_tipo_material_brc,\n"
        "       b.descricao AS desc_tipo_material_brc\n"
        "  FROM orben_mat.solicitacao_compra s\n"
        "  JOIN orben_mat.material m ON m.codigo_material = s.codigo_material\n"
        "  JOIN orben_rh.funcionario fu ON fu.codigo_funcionario = s.codigo_funcionario\n"
        "  JOIN orben_mat.familia fa ON fa.codigo_familia = m.codigo_familia\n"
        "  JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo\n"
        "  LEFT JOIN orben_mat.brc_tipo_material b ON b.id_tipo_material_brc = m.id_tipo_material_brc\n"
        " WHERE\n") + QLatin1String(kPendente) + QStringLiteral(
        "   AND (CAST(:CODIGO_FAMILIA AS integer) = 0 OR m.codigo_familia = CAST(:CODIGO_FAMILIA AS integer))\n"
        "   AND (CAST(:CODIGO_GRUPO AS integer) = 0 OR m.codigo_grupo = CAST(:CODIGO_GRUPO AS integer))\n"
        "/* Clausula ORDER BY */\n"
        " ORDER BY s.ano_solicitacao, s.numero_solicitacao"));
}

void TF_CotacaoCompraDetalheSolicitacao::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Adiciona Solicitação na Cotação de Compra"));
    B_OK->setText(tr("&Adicionar"));
    B_Cancela->setText(tr("&Sair"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    BtnDetalhe->setText(tr("&Detalhe Solicitação"));
    b_UltimaCompra->setText(tr("Últimas &Compras"));
    lblEmpresa->setText(tr("E&mpresa"));
    // Field names must match the aliases of the statements; in the request list that includes
    // APLICAO_DIRETA, spelled as the query spells it.
    DBGrid3->setColumns({{F("CODIGO_FAMILIA"), tr("Família"), 60}, {F("NOME_FAMILIA"), tr("Nome Família"), 260},
                         {F("CODIGO_GRUPO"), tr("Grupo"), 60}, {F("NOME_GRUPO"), tr("Nome Grupo"), 260}});
    DBGrid1->setColumns({{F("SOLICITACAO"), tr("Solicitação"), 90},
                         {F("DATA"), tr("Data"), 80},
                         {F("CODIGO_MATERIAL"), tr("Material"), 70},
                         {F("NOME_MATERIAL"), tr("Descrição"), 240},
                         {F("QUANTIDADE"), tr("Quantidade"), 80},
                         {F("CODIGO_UNIDADE_MEDIDA"), tr("Unid."), 45},
                         {F("MARCA"), tr("Marca"), 80},
                         {F("NOME_FUNCIONARIO"), tr("Solicitante"), 160},
                         {F("APLICAO_DIRETA"), tr("Aplic. Direta"), 70},
                         {F("PREVISAO_ENTREGA"), tr("Previsão Entrega"), 90},
                         {F("DESC_TIPO_MATERIAL_BRC"), tr("Tipo Material BRC"), 140},
                         {F("CODIGO_EMPRESA"), tr("Empresa"), 55},
                         {F("OBSERVACAO"), tr("Observação"), 200},
                         {F("USO_INTERNO"), tr("Uso Interno"), 200}});
}

// An empty combo box has no data, which converts to 0 and so means all companies.
int TF_CotacaoCompraDetalheSolicitacao::empresaSelecionada() const
{
    return DBLookupComboBox1->currentData().toInt();
}

void TF_CotacaoCompraDetalheSolicitacao::FormShow()
{
    // The set-up runs once. Showing the dialog again keeps the company, filter and sort the person
    // had, and protects the initial text captured below from being replaced by a filtered one.
    if (m_mostrada)
        return;
    m_mostrada = true;
    if (!MainTableFiltro)
        MainTableFiltro = Q_Solicitacao_Pendente;
    // Taken before a sort or filter can change the statement, so each new filter starts from the
    // plain list instead of piling onto the last.
    SQL_INICIAL_Filtro = MainTableFiltro->sqlText();

    Q_Empresa->reopen();
    DBLookupComboBox1->clear();
    for (int r = 0; r < Q_Empresa->recordCount(); ++r)
        DBLookupComboBox1->addItem(Q_Empresa->valueAt(r, 1).toString(), Q_Empresa->valueAt(r, 0));
    // findData gives -1 when the quotation list's company is not among the permitted ones; the
    // first entry is used then.
    const int inicial = DBLookupComboBox1->findData(m_cotacao->EmpresaDaLista());
    DBLookupComboBox1->setCurrentIndex(inicial >= 0 ? inicial : 0);
    // Keeps the query's current row on the company shown, since the combo box is filled by hand
    // and does not move it.
    Q_Empresa->locate(F("CODIGO_EMPRESA"), {DBLookupComboBox1->currentData()});
    reabreListas();
}

void TF_CotacaoCompraDetalheSolicitacao::DBLookupComboBox1CloseUp()
{
    Q_Empresa->locate(F("CODIGO_EMPRESA"), {DBLookupComboBox1->currentData()});
    reabreListas();
}

// The single way to reload both lists, used after a change of company, sort, filter or an
// addition. The master goes first because the requests depend on its current row.
void TF_CotacaoCompraDetalheSolicitacao::reabreListas()
{
    // Q_Familia_GrupoBeforeOpen: the master lists the chosen company's families.
    Q_Familia_Grupo->close();
    Q_Familia_Grupo->param(F("EMPRESA")).setAsInteger(empresaSelecionada());
    // The plain master has no such parameter, so its presence tells that a filtered statement is
    // in place. There 0 turns the conditions off; a particular family would hide the other groups
    // from the master.
    if (Q_Familia_Grupo->params().find(F("CODIGO_FAMILIA"))) {
        // The filtered form embeds the request query, whole families and groups.
        Q_Familia_Grupo->param(F("CODIGO_FAMILIA")).setAsInteger(0);
        Q_Familia_Grupo->param(F("CODIGO_GRUPO")).setAsInteger(0);
    }
    Q_Familia_Grupo->open();
    // Called outright so that the requests are also refreshed when the master opens without rows.
    abrePendentes();
}

// Opens the requests of the master's current family and group for the chosen company. Without a
// current row it passes -1, which leaves the list empty; 0 would show the requests of all groups.
void TF_CotacaoCompraDetalheSolicitacao::abrePendentes()
{
    db::Query &q = *Q_Solicitacao_Pendente;
    const bool mestre = Q_Familia_Grupo->isActive() && Q_Familia_Grupo->row() >= 0;
    q.close();
    q.param(F("EMPRESA")).setAsInteger(empresaSelecionada());
    q.param(F("CODIGO_FAMILIA"))
        .setAsInteger(mestre ? Q_Familia_Grupo->field(F("CODIGO_FAMILIA")).asInteger() : -1);
    q.param(F("CODIGO_GRUPO")).setAsInteger(mestre ? Q_Familia_Grupo->field(F("CODIGO_GRUPO")).asInteger() : -1);
    q.open();
    DBGrid1->clearSelection();
}

// Sorts either list by rewriting its statement and running it again. A column without a field name
// or a closed query is left alone.
void TF_CotacaoCompraDetalheSolicitacao::ordena(ui::DBGrid *grade, int coluna)
{
    db::Query &q = *grade->query();
    const QString campo = grade->fieldNameOf(coluna);
    if (campo.isEmpty() || !q.isActive())
        return;
    // Kept as it was before the sort, including an earlier sort or filter, so the catch can
    // restore exactly that.
    const QStringList antes = q.sql();
    q.setSql(sqlsort::consultSort(antes, NomeServidor(q, campo)));
    try {
        // Sorting the master can change its current row, so both lists are reopened; sorting the
        // requests leaves the master where it is.
        if (&q == Q_Familia_Grupo)
            reabreListas();
        else
            abrePendentes();
    } catch (...) {
        // A sort the server refuses leaves the list as it was.
        q.setSql(antes);
        ui::guarded([this] { reabreListas(); });
        // Passes on the original error once the old text is back and the lists have been reopened.
        throw;
    }
}

// Builds a new request statement from a person's criterion and makes the master follow it, so that
// both lists show the same set. The two texts change together and are restored together.
void TF_CotacaoCompraDetalheSolicitacao::B_FiltroClick()
{
    db::Query &alvo = *MainTableFiltro;
    const QString antes = alvo.sqlText();
    TF_FiltroGlobal filtro(this);
    // The dialog starts from the initial statement with the last criterion and order filled in, so
    // a person edits the earlier filter instead of adding to it.
    filtro.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro.MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
    filtro.CONDICAO_EXTRA = ULTIMA_CONDICAO_EXTRA;
    filtro.setOrdem(ULTIMO_ORDER_BY_Filtro);
    const QString sql = filtro.Filtro(alvo, false);
    // A cancelled dialog or an unchanged statement returns before the remembered criterion and the
    // lists are touched.
    if (!filtro.aceito() || sql.compare(antes, Qt::CaseInsensitive) == 0)
        return;
    // Remembered before the statement runs and not undone by the catch, so a refused criterion is
    // there to be corrected when the filter is opened again.
    ULTIMO_CRITERIO_Filtro = filtro.MemoWhere->toPlainText();
    ULTIMO_ORDER_BY_Filtro = filtro.ordem();

    ui::HourGlass ampulheta;
    const QString mestreAntes = Q_Familia_Grupo->sqlText();
    try {
        // The condition is a person's text: both lists run it read-only.
        alvo.setSqlText(sql);
        alvo.setReadOnlyOpen(true);
        // With no criterion the master returns to its own text, which holds no typed condition,
        // and so its read-only mode is switched off.
        if (ULTIMO_CRITERIO_Filtro.trimmed().isEmpty()) {
            Q_Familia_Grupo->setSqlText(Q_Familia_Grupo_bkp->sqlText());
            Q_Familia_Grupo->setReadOnlyOpen(false);
        } else {
            // The whole filtered statement becomes the subquery p, so a group appears only if one
            // of its requests passes the filter. If the only match is in family 3, group 2, that
            // is the single master row. The embedded text brings its family and group parameters
            // along, which reabreListas then sets to 0.
            Q_Familia_Grupo->setSqlText(QStringLiteral(
                "SELECT f.codigo_familia, f.nome AS nome_familia, g.codigo_grupo, g.nome AS nome_grupo,\n"
                "       CAST(:EMPRESA AS integer) AS empresa\n"
                "  FROM orben_mat.familia f\n"
                "  JOIN orben_mat.grupo g ON g.codigo_familia = f.codigo_familia\n"
                " WHERE EXISTS (SELECT 1 FROM (\n") + sql + QStringLiteral(
                "\n) p WHERE p.codigo_familia = g.codigo_familia AND p.codigo_grupo = g.codigo_grupo)\n"
                "/* Clausula ORDER BY */\n"
                " ORDER BY f.codigo_familia, g.codigo_grupo"));
            Q_Familia_Grupo->setReadOnlyOpen(true);
        }
        reabreListas();
    } catch (...) {
        // A refused condition leaves the lists as they were.
        alvo.setSqlText(antes);
        Q_Familia_Grupo->setSqlText(mestreAntes);
        ui::guarded([this] { reabreListas(); });
        throw;
    }
}

// Returns the selected row numbers in ascending order, so requests are added in the order shown
// and not in the order they were clicked. Without a selection model the result is empty.
QList<int> TF_CotacaoCompraDetalheSolicitacao::linhasSelecionadas() const
{
    QList<int> linhas;
    if (!DBGrid1->selectionModel())
        return linhas;
    for (const QModelIndex &i : DBGrid1->selectionModel()->selectedRows())
        linhas << i.row();
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Hands the selected requests to the quotation screen and does not call done, so more can be added
// from the reloaded lists.
void TF_CotacaoCompraDetalheSolicitacao::B_OKClick()
{
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) {
        ui::error(tr("Selecione pelo menos uma Solicitação"), this);
        return;
    }
    db::Query &q = *Q_Solicitacao_Pendente;
    const auto valor = [&](int r, const char *campo) { return q.valueAt(r, q.fieldIndex(F(campo))); };
    // The values are copied out of the query first, because reloading closes it and the row
    // numbers would no longer refer to the same requests. A material without a BRC type gives 0
    // and an empty description.
    std::vector<TF_CotacaoCompraDetalhe::SolicitacaoEscolhida> escolhidas;
    for (int r : linhas)
        escolhidas.push_back({valor(r, "ANO_SOLICITACAO").toInt(), valor(r, "NUMERO_SOLICITACAO").toInt(),
                              valor(r, "ID_TIPO_MATERIAL_BRC").toInt(), valor(r, "DESC_TIPO_MATERIAL_BRC").toString()});
    // Whatever the outcome, the list shows what is still pending afterwards.
    struct Fim {
        TF_CotacaoCompraDetalheSolicitacao *t;
        // The destructor runs both on a normal return and when an exception leaves the method. The
        // reload goes through ui::guarded because an exception escaping a destructor would end the
        // program.
        ~Fim() { ui::guarded([this] { t->reabreListas(); }); }
    } fim{this};
    // Comes after fim is constructed; otherwise an exception here would skip the reload.
    m_cotacao->IncluiSolicitacoes(escolhidas);
}

// Shows the request of the current row, whatever rows are selected. The year and number together
// identify it.
void TF_CotacaoCompraDetalheSolicitacao::BtnDetalheClick()
{
    db::Query &q = *Q_Solicitacao_Pendente;
    if (!q.isActive() || q.row() < 0)
        return;
    TF_Solicitacao_Compra2_Novo lista(this);
    lista.ConsultaSolicitacao(int(q.field(F("ANO_SOLICITACAO")).asInteger()),
                              int(q.field(F("NUMERO_SOLICITACAO")).asInteger()));
}

// Previews the purchases of the current row's material and company over the six months up to the
// request's date, or reports that there were none. The history form is filled and driven from here
// as if a person had used it.
void TF_CotacaoCompraDetalheSolicitacao::b_UltimaCompraClick()
{
    db::Query &q = *Q_Solicitacao_Pendente;
    if (!q.isActive() || q.row() < 0)
        return;
    TF_Historico_Consumo_Compras historico(this);
    const QDate data = q.field(F("DATA")).asDateTime().date();
    historico.Edit1->setText(q.field(F("CODIGO_MATERIAL")).asString());
    historico.Edit2->setText(q.field(F("CODIGO_EMPRESA")).asString());
    // addMonths keeps to real dates: six months before 31 August is the last day of February.
    historico.DateEdit1->setDate(data.addMonths(-6));
    historico.DateEdit2->setDate(data);
    const int ano = int(q.field(F("ANO_SOLICITACAO")).asInteger());
    const int numero = int(q.field(F("NUMERO_SOLICITACAO")).asInteger());
    // The first and last request are the same, which narrows the range to this one.
    historico.Edit_Ano_Sol_Inicial->setValue(ano);
    historico.Edit_Ano_Sol_Final->setValue(ano);
    historico.Edit_Numero_Sol_Inicial->setValue(numero);
    historico.Edit_Numero_Sol_Final->setValue(numero);
    // Both clicks come after the fields are filled, and the result is examined only after them.
    historico.SpeedButton2Click();
    historico.SpeedButton1Click();
    if (!historico.Q_Solicitacao->isEmpty()) {
        historico.Imprime_Relatorio(false);
        return;
    }
    // Names the same two dates that were put in the form, so the person sees which period was
    // searched.
    ui::information(tr("Não Houve Compras no Período de ") + db::dateToStr(data.addMonths(-6)) + tr(" à ")
                        + db::dateToStr(data),
                    this);
}
