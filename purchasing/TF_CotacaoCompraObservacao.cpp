// The remarks screen of a participation: layout, binding to a position, the closed
// offer's read-only state, the history remarks written on post, and the printout.
#include "TF_CotacaoCompraObservacao.h"

#include "TF_CotacaoCompraDetalhe.h"

#include "Consultas.h"
#include "DataSource.h"
#include "Dialogs.h"
#include "Guard.h"
#include "ServicosImpressao.h"
#include "TF_Preview.h"

#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// Shows the material change log of one supplier's participation, together with the proposal's
// remark and the supplier's remark, and prints the three as one report. Abre binds the memos and
// loads the log for the current participation; FormShow then sets what can be edited from the
// offer's closed flag. In the log only the remark column can be edited, and such an edit is posted
// when the grid loses focus, when the form closes or before printing. The printout runs its own
// query, so pending edits are posted before it opens.
QString F(const char *nome) { return QString::fromLatin1(nome); }

// Shared by the grid's query and the report's, so that both list the same log rows. The joins are
// inner: a material without log entries does not appear.
const QString kDeLinhas = QStringLiteral(
    "  FROM orben_mat.material m\n"
    "  JOIN orben_mat.cotacao_compra_material c ON c.codigo_material = m.codigo_material\n"
    "  JOIN orben_mat.cotacao_compra_material_log l ON l.id_cotacao_compra_material = c.id_cotacao_compra_material\n"
    " WHERE c.id_cotacao_compra_fornecedor = CAST(:id_cotacao_compra_fornecedor AS bigint)\n");
// The suppliers' web portal writes under its own database user.
const QString kUsuario = QStringLiteral(
    "CASE WHEN upper(l.usuario) = 'ORBEN_WEB' THEN CAST(:fornecedor AS text) ELSE l.usuario END");

// Sorted by material, then by date; the log id settles the order of changes made at the same
// moment.
QString sqlHistorico()
{
    return QStringLiteral("SELECT m.nome AS nome_material, l.id_cotacao_compra_material_log, l.data_alteracao,\n"
                          "       ")
           + kUsuario
           + QStringLiteral(" AS usuario, l.nome_campo, l.valor_anterior,\n"
                            "       l.valor_atual, left(l.observacao, 250) AS observacao, c.id_cotacao_compra_fornecedor\n")
           + kDeLinhas + QStringLiteral(" ORDER BY m.nome, l.data_alteracao, l.id_cotacao_compra_material_log");
}

// Joins three parts under a break number: 1 for the log rows, 2 for the proposal's remark and 3
// for the supplier's. The remark parts do not depend on the log, so they are returned for a
// participation without any changes too. ORDER BY goes by position: break, material, date.
QString sqlRelatorio()
{
    // Template of the two remark parts: %1 takes the break number and %2 the remark column. UNION
    // matches columns by position, so its nine columns must keep the order and types of the log
    // part; a column added there needs a filler here.
    const QString participacao = QStringLiteral(
        "SELECT %1, CAST('' AS varchar), CAST(0 AS bigint), orben.sysdate(), CAST('' AS text), CAST('' AS varchar),\n"
        "       CAST('' AS varchar), CAST('' AS varchar), CAST(%2 AS varchar)\n"
        "  FROM orben_mat.cotacao_compra_fornecedor cf\n"
        " WHERE cf.id_cotacao_compra_fornecedor = CAST(:id_cotacao_compra_fornecedor AS bigint)\n");
    return QStringLiteral("SELECT 1 AS quebra, m.nome AS nome_material, l.id_cotacao_compra_material_log,\n"
                          "       l.data_alteracao, ")
           + kUsuario
           + QStringLiteral(" AS usuario, l.nome_campo, l.valor_anterior,\n"
                            "       l.valor_atual, l.observacao\n")
           + kDeLinhas + QStringLiteral("UNION ALL\n") + participacao.arg(2).arg(F("cf.observacao"))
           + QStringLiteral("UNION ALL\n") + participacao.arg(3).arg(F("cf.observacao_fornecedor"))
           + QStringLiteral(" ORDER BY 1, 2, 4");
}

} // namespace

TF_CotacaoCompraObservacao::TF_CotacaoCompraObservacao(TF_CotacaoCompraDetalhe *detalhe)
    : TF_DetailGrid2(detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_CotacaoCompraObservacao"));
    // Log rows are not entered by hand, so both the button and its action are hidden and disabled.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    B_Print = addToolButton(QStringLiteral("B_Print"));
    ui::connectGuarded(B_Print, &QToolButton::clicked, this, &TF_CotacaoCompraObservacao::B_PrintClick);

    Q_Historico = new db::Query(this);
    Q_Historico->setObjectName(QStringLiteral("Q_Historico"));
    Q_Historico->setDatabaseName(AliasBancoPrincipal);
    Q_Historico->setSqlText(sqlHistorico());
    // A post stays in the query's cache until Q_HistoricoAfterPost applies it through the
    // statement below.
    Q_Historico->setCachedUpdates(true);
    // The statement calls a function with the row's key and its remark, so the other columns of
    // the joined query are not written back. OLD_ marks the key as it was read.
    Upd_Historico.setModifySql(QStringLiteral(
        "SELECT pkg_cotacao_compra_material.grava_observacao_log(\n"
        "         CAST(:OLD_ID_COTACAO_COMPRA_MATERIAL_LOG AS bigint), CAST(:OBSERVACAO AS text))"));
    Q_Historico->setUpdateObject(&Upd_Historico);
    Q_Historico->afterInsert += [this](db::Query &q) { Q_HistoricoAfterInsert(q); };
    Q_Historico->afterPost += [this](db::Query &q) { Q_HistoricoAfterPost(q); };
    Q_Historico->afterOpen += [](db::Query &q) {
        q.fieldOptions(F("DATA_ALTERACAO")).displayFormat = QStringLiteral("dd/MM/yyyy hh:mm");
    };
    Q_Relatorio = new db::Query(this);
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->setDatabaseName(AliasBancoPrincipal);
    Q_Relatorio->setSqlText(sqlRelatorio());

    QWidget *area = clientArea();
    auto *layout = new QVBoxLayout(area);
    GroupBox2 = new QGroupBox(area);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *l2 = new QVBoxLayout(GroupBox2);
    DBGrid1 = new ui::DBGrid(GroupBox2);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Q_Historico);
    // Lets eventFilter see the grid lose focus, which is when an edited remark is posted.
    DBGrid1->installEventFilter(this);
    l2->addWidget(DBGrid1);
    GroupBox1 = new QGroupBox(area);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *l1 = new QVBoxLayout(GroupBox1);
    DBMemo1 = new ui::DBMemo(GroupBox1);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setFixedHeight(70);
    l1->addWidget(DBMemo1);
    GroupBox3 = new QGroupBox(area);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto *l3 = new QVBoxLayout(GroupBox3);
    DBMemo2 = new ui::DBMemo(GroupBox3);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->setReadOnly(true);
    DBMemo2->setFixedHeight(70);
    l3->addWidget(DBMemo2);
    layout->addWidget(GroupBox2, 1);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox3);
    resize(860, 560);
    FirstTabField = GroupBox2;
    // Builds the layout once, with empty captions; they are filled at the start of a print run, so
    // they follow the language in use then.
    montaRelatorio();
    retranslateUi();
}

TF_CotacaoCompraObservacao::~TF_CotacaoCompraObservacao()
{
    // The query is a child object and is deleted by the base destructor, after the members of this
    // class are gone. It is disconnected and closed here, while those members still exist.
    Q_Historico->disconnect(this);
    Q_Historico->close();
}

void TF_CotacaoCompraObservacao::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Observações e Histórico"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    GroupBox2->setTitle(tr("&Histórico Alterações Materiais"));
    GroupBox1->setTitle(tr("Observações &Proposta"));
    GroupBox3->setTitle(tr("Observações &Fornecedor"));
    std::vector<ui::GridColumn> c{{F("NOME_MATERIAL"), tr("Material"), 200},
                                  {F("DATA_ALTERACAO"), tr("Data"), 110},
                                  {F("USUARIO"), tr("Usuário"), 90},
                                  {F("NOME_CAMPO"), tr("Campo"), 100},
                                  {F("VALOR_ANTERIOR"), tr("Valor Anterior"), 90},
                                  {F("VALOR_ATUAL"), tr("Valor Novo"), 90},
                                  {F("OBSERVACAO"), tr("Observações"), 220}};
    // Locks the columns before the last, leaving OBSERVACAO editable; with seven columns, i runs
    // from 0 to 5. A new column must go before OBSERVACAO to keep this true.
    for (size_t i = 0; i + 1 < c.size(); ++i)
        c[i].readOnly = true;
    DBGrid1->setColumns(std::move(c));
    // The translated word is a query parameter, shown as the user of changes made by the web
    // portal. A query that is already open has to be opened again to show it in another language.
    Q_Historico->param(F("fornecedor")).setAsString(tr("Fornecedor"));
    Q_Relatorio->param(F("fornecedor")).setAsString(tr("Fornecedor"));
}

// Gives a null value when there is no current participation. The report's query then finds no
// rows, since comparing an id with NULL matches nothing.
QVariant TF_CotacaoCompraObservacao::idParticipacao() const
{
    return m_mainTable && m_mainTable->row() >= 0 ? m_mainTable->field(F("ID_COTACAO_COMPRA_FORNECEDOR")).value()
                                                   : QVariant();
}

// The participation must stand on a row, because its id is read here. The id is passed as a plain
// value, so the log has to be loaded again through Abre for another participation.
void TF_CotacaoCompraObservacao::Abre(db::Query *participacao)
{
    DBMemo1->setDataField(participacao, F("OBSERVACAO"));
    DBMemo2->setDataField(participacao, F("OBSERVACAO_FORNECEDOR"));
    Q_Historico->close();
    Q_Historico->param(F("id_cotacao_compra_fornecedor"))
        .setValue(participacao->field(F("ID_COTACAO_COMPRA_FORNECEDOR")).value());
    Q_Historico->open();
    AlteraRegistro(participacao);
}

void TF_CotacaoCompraObservacao::FormShow()
{
    TF_DetailGrid2::FormShow();
    // Without a current row there is no supplier or closed flag to read, so the title and the edit
    // state stay as they are.
    if (!m_mainTable || m_mainTable->row() < 0)
        return;
    setWindowTitle(tr("Observações e Histórico - ") + m_mainTable->field(F("RAZAO_SOCIAL_FORNECEDOR")).asString());
    // A closed offer is only read; the screen is reused, so an open one is editable again.
    const bool aberta = m_mainTable->field(F("ENCERRADA")).asInteger() == 0;
    B_Grava->setEnabled(aberta);
    Grava1->setEnabled(aberta);
    DBGrid1->setReadOnly(!aberta);
    DBMemo1->setReadOnly(!aberta);
    // The supplier's own remark is edited on its panel only.
    DBMemo2->setReadOnly(true);
}

// Does nothing unless a row is being edited, so the callers need not check first. The post leads
// to Q_HistoricoAfterPost, which does the writing.
void TF_CotacaoCompraObservacao::postaHistorico()
{
    if (Q_Historico->state() == db::State::Edit)
        Q_Historico->post();
}

bool TF_CotacaoCompraObservacao::eventFilter(QObject *watched, QEvent *e)
{
    // Qt does not support exceptions leaving an event handler, so the post runs through
    // ui::guarded. The event itself still goes on to the base class.
    if (watched == DBGrid1 && e->type() == QEvent::FocusOut)
        ui::guarded([this] { postaHistorico(); });
    return TF_DetailGrid2::eventFilter(watched, e);
}

bool TF_CotacaoCompraObservacao::FormClose()
{
    // The base class may refuse to close; the remark being edited is then left as it is.
    if (!TF_DetailGrid2::FormClose())
        return false;
    postaHistorico();
    return true;
}

// Hiding the new-record button does not cover an insert started on the query itself, so the new
// row is cancelled as soon as it appears.
void TF_CotacaoCompraObservacao::Q_HistoricoAfterInsert(db::Query &q)
{
    // The history only grows by the changes themselves.
    q.cancel();
}

void TF_CotacaoCompraObservacao::Q_HistoricoAfterPost(db::Query &q)
{
    // Sends the cached remark to the database. Inside an open transaction that write can still be
    // rolled back, so confirming the cache is left until after the commit; otherwise it is
    // confirmed at once.
    q.applyUpdates();
    if (q.database().inTransaction())
        q.commitUpdatesAfterCommit();
    else
        q.commitUpdates();
}

// --- printout ------------------------------------------------------------------------------

void TF_CotacaoCompraObservacao::montaRelatorio()
{
    // The report gets a bare pointer to this adapter, so the form keeps it as a member for as long
    // as the report may print.
    m_dadosRelatorio = std::make_unique<report::QueryData>(*Q_Relatorio);
    report::Report &r = ppReport1;
    r.page.orientation = QPageLayout::Landscape;
    r.setData(m_dadosRelatorio.get());
    // Read after the orientation is set, because the positions below are laid out on the landscape
    // width.
    const double largura = r.page.contentWidth();

    report::Band &cab = r.addPageHeader(28);
    cab.name = F("ppHeaderBand2");
    // The title starts at 32 and is 64 narrower than the page content, leaving 32 free on both
    // sides; it is thus centred on the page and clear of the logo.
    cab.addPicture({0, 0, 30, 15}).named(F("ppImage1"));
    cab.addLabel({32, 2, largura - 64, 7}, {}).named(F("lblTitulo")).alignCenter().bold().pointSize(12);
    cab.addLine({0, 17, largura, 0});
    cab.addLabel({0, 19, 25, 5}, {}).named(F("lblFornecedor")).bold();
    cab.addLabel({26, 19, largura - 26, 5}, {}).named(F("lblRazaoFornecedor"));

    struct Coluna {
        const char *campo;
        double esquerda, largura;
    };
    // Static because the report's beforePrint reads it long after this method has returned.
    // Columns are 1 apart: the first ends at 60 and the second starts at 61, and the last ends at
    // 205 + 72 = 277.
    static const Coluna colunas[] = {{"NOME_MATERIAL", 0, 60},   {"DATA_ALTERACAO", 61, 28}, {"USUARIO", 90, 25},
                                     {"NOME_CAMPO", 116, 30},    {"VALOR_ANTERIOR", 147, 28},
                                     {"VALOR_ATUAL", 176, 28},   {"OBSERVACAO", 205, 72}};
    // Makes a handler that shows a band only on rows with the given break number. The three groups
    // break on the same field, so they all start and end together; on a row with QUEBRA 2, the
    // headers of groups 1 and 3 are hidden and that of group 2 prints.
    const auto visivelEm = [](int quebra) {
        return [quebra](report::BandEvent &ev) { ev.visible = ev.row.value(F("QUEBRA")).toInt() == quebra; };
    };
    report::Group &g1 = r.addGroup(F("QUEBRA1"), F("QUEBRA"));
    report::Band &h1 = g1.addHeader(14);
    h1.name = F("ppGroupHeaderBand1");
    h1.addLabel({0, 1, largura, 6}, {}).named(F("lblHistorico")).bold().pointSize(11);
    for (const Coluna &c : colunas)
        h1.addLabel({c.esquerda, 8, c.largura, 5}, {}).named(F("cab_") + F(c.campo)).bold();
    // The column titles sit in this header, so they are printed for the log part and not above the
    // remarks.
    h1.beforePrint = visivelEm(1);
    report::Group &g2 = r.addGroup(F("QUEBRA2"), F("QUEBRA"));
    report::Band &h2 = g2.addHeader(9);
    h2.name = F("ppGroupHeaderBand2");
    h2.addLabel({0, 2, largura, 6}, {}).named(F("lblProposta")).bold().pointSize(11);
    h2.beforePrint = visivelEm(2);
    // The detail band is hidden for break 2, so the remark is printed here, across the full width
    // instead of in the narrow last column.
    report::Band &f2 = g2.addFooter(6);
    f2.name = F("ppGroupFooterBand2");
    f2.addMemoField({0, 0.5, largura, 5}, F("OBSERVACAO"));
    f2.beforePrint = visivelEm(2);
    report::Group &g3 = r.addGroup(F("QUEBRA3"), F("QUEBRA"));
    report::Band &h3 = g3.addHeader(9);
    h3.name = F("ppGroupHeaderBand3");
    h3.addLabel({0, 2, largura, 6}, {}).named(F("lblFornecedorObs")).bold().pointSize(11);
    h3.beforePrint = visivelEm(3);
    report::Band &f3 = g3.addFooter(6);
    f3.name = F("ppGroupFooterBand3");
    f3.addMemoField({0, 0.5, largura, 5}, F("OBSERVACAO"));
    f3.beforePrint = visivelEm(3);

    report::Band &det = r.addDetail(5.5);
    det.name = F("ppDetailBand3");
    for (const Coluna &c : colunas) {
        const QRectF ret(c.esquerda, 0.5, c.largura, 5);
        // A remark can be long, so it gets a memo field; the other columns are plain fields.
        if (QLatin1String(c.campo) == QLatin1String("OBSERVACAO"))
            det.addMemoField(ret, F(c.campo));
        else if (QLatin1String(c.campo) == QLatin1String("DATA_ALTERACAO"))
            det.addField(ret, F(c.campo)).withFormat(F("dd/MM/yyyy hh:mm"));
        else
            det.addField(ret, F(c.campo));
    }
    // Keeps the remark rows out of the table, and with them the filler values the query gives
    // them, such as the current date.
    det.beforePrint = visivelEm(1);

    // Runs when a print starts, so supplier, process number and captions are those of that moment,
    // not of when the layout was built.
    r.beforePrint = [this](report::Report &rep) {
        report::Band &c = *rep.pageHeader();
        report::Element &logo = c.element(F("ppImage1"));
        // The flag is set before the attempt, so a failed load is not tried again on later prints.
        // While the picture is hidden, nothing is loaded and the flag stays unset.
        if (!m_logoCarregado && logo.visible) {
            m_logoCarregado = true;
            try {
                logo.image = ServicosImpressao::logotipo();
            } catch (...) {
                // The report prints without its logo.
            }
        }
        // The number comes from the detail form's main query; without a query, a current row or
        // that field, the title ends without a number.
        db::Query *processo = m_detalhe->MainTable();
        const QString numero = processo && processo->row() >= 0 && processo->hasField(F("PROCESSO_COMPRA"))
                                   ? processo->field(F("PROCESSO_COMPRA")).asString()
                                   : QString();
        c.element(F("lblTitulo")).text = tr("Observações e Histórico do Processo ") + numero;
        c.element(F("lblFornecedor")).text = tr("Fornecedor:");
        c.element(F("lblRazaoFornecedor")).text =
            m_mainTable && m_mainTable->row() >= 0 ? m_mainTable->field(F("RAZAO_SOCIAL_FORNECEDOR")).asString()
                                                   : QString();
        report::Band &h1b = *rep.group(F("QUEBRA1"))->header();
        h1b.element(F("lblHistorico")).text = tr("Histórico Alterações Materiais");
        // Must have as many entries as colunas, in the same order, since the loop pairs them by
        // index.
        const QString titulos[] = {tr("Material"), tr("Data"), tr("Usuário"), tr("Campo"), tr("Valor Anterior"),
                                   tr("Valor Novo"), tr("Observações")};
        for (size_t i = 0; i < std::size(colunas); ++i)
            h1b.element(F("cab_") + F(colunas[i].campo)).text = titulos[i];
        rep.group(F("QUEBRA2"))->header()->element(F("lblProposta")).text = tr("Observações Proposta");
        rep.group(F("QUEBRA3"))->header()->element(F("lblFornecedorObs")).text = tr("Observações Fornecedor");
    };
}

void TF_CotacaoCompraObservacao::B_PrintClick()
{
    if (m_mainTable && (m_mainTable->state() == db::State::Edit || m_mainTable->state() == db::State::Insert)) {
        // Text still being typed is handed to the fields first; otherwise the post would miss it.
        for (auto *m : findChildren<ui::DBMemo *>())
            m->commitText();
        m_mainTable->post();
    }
    postaHistorico();
    Q_Relatorio->close();
    // The query is closed and opened again for every print, so that it picks up the edits just
    // posted and the current participation.
    Q_Relatorio->param(F("id_cotacao_compra_fornecedor")).setValue(idParticipacao());
    Q_Relatorio->open();
    TF_Preview preview(this);
    preview.Execute(ppReport1);
}
