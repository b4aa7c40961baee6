// The purchase-process list: controls, refreshing with the status list, and the
// process row's life (new, first save, opening, deleting).
#include "TF_CotacaoCompra.h"

#include "ListaProcessos.h"
#include "TF_CotacaoCompraDetalhe.h"
#include "TF_CotacaoCompraEnviarOrdemCompra.h"
#include "TF_CotacaoCompraHistorico.h"

#include "ClausulaIn.h"
#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "ErroAplicacao.h"
#include "Guard.h"
#include "HttpGet.h"
#include "Sessao.h"
#include "Transaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Lists the purchase processes of one company within a period and by ticked status, and takes a
// process from creation to deletion. A refresh first stores the ticked status codes with
// gravaSituacoes, then reabreLista sets company and dates, reopens the query and returns to the
// former row. The detail screen works on the same Q_Maintable and receives two callbacks, one that
// creates the process's quotation and one that builds its web link. The query's handlers fill a
// new row, refuse one without a delivery place and remove dependent rows before a deletion.
// Buttons that depend on the current row are worked out again by DTVMaintableFocusedRecordChanged.
QDateEdit *novaData(QWidget *parent, const char *nome)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QLatin1String(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

} // namespace

// criaDatasets has to run first: criaControles gives Q_Maintable to the grid and connects its
// signals, and the detail screen receives both queries. retranslateUi needs all the controls to
// exist.
TF_CotacaoCompra::TF_CotacaoCompra(QWidget *parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompra"));
    criaDatasets();
    criaControles();
    F_CotacaoCompraDetalhe = new TF_CotacaoCompraDetalhe(Q_Maintable, Q_Empresa, this);
    F_CotacaoCompraDetalhe->setCriaCotacaoDoProcesso([this](db::Query &q) { CriaCotacaoDoProcesso(q); });
    // LinkCotacaoWebFornecedor returns nothing and leaves its result in URLcriptografado, so the
    // member is read straight after the call. If the link cannot be built it throws, and the
    // detail screen receives the error instead of a link.
    F_CotacaoCompraDetalhe->setLinkCotacaoWeb([this](qint64 id) {
        LinkCotacaoWebFornecedor(QString::number(id));
        return URLcriptografado;
    });
    retranslateUi();
    // Without a window manager a window opens at Qt's default 640 x 480, which cuts the
    // status boxes to a letter each: open wide enough for the whole filter row and the
    // list's main columns, within the screen.
    QSize tamanho = sizeHint().expandedTo(QSize(1100, 640));
    // The wish for 1100 x 640 gives way to a smaller screen: with 1024 x 600 available the window
    // opens at 1024 x 600.
    if (const QScreen *tela = screen())
        tamanho = tamanho.boundedTo(tela->availableGeometry().size());
    resize(tamanho);
}

TF_CotacaoCompra::~TF_CotacaoCompra()
{
    // The base closes the main query as it goes, after this part of the screen is gone:
    // its signals must no longer reach this screen's handlers.
    if (Q_Maintable)
        Q_Maintable->disconnect(this);
}

void TF_CotacaoCompra::criaDatasets()
{
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setDatabaseName(AliasBancoPrincipal);
    Q_Empresa->setSqlText(compras::SqlEmpresasPermitidas());

    Q_Maintable = new db::Query(this);
    Q_Maintable->setObjectName(QStringLiteral("Q_Maintable"));
    Q_Maintable->setDatabaseName(AliasBancoPrincipal);
    Q_Maintable->setSqlText(compras::SqlListaProcessos());
    // Posted changes stay in memory until they are applied through the three statements below.
    // These name the table columns one by one, since the list also shows values that do not belong
    // to processo_compra.
    Q_Maintable->setCachedUpdates(true);
    // The user code comes from the database session, not from the row, so the name that
    // Q_MaintableNewRecord shows is for display only. The quotation id is absent too, because
    // CriaCotacaoDoProcesso creates it.
    Upd_Maintable.setInsertSql(QStringLiteral(
        "INSERT INTO orben_mat.processo_compra\n"
        "  (ano_processo, numero_processo, data_abertura, data_encerramento, descricao, situacao,\n"
        "   codigo_usuario, codigo_empresa, sequencial_local_entrega,\n"
        "   pos_for1, pos_for2, pos_for3, pos_for4, pos_for5)\n"
        "VALUES (:ANO_PROCESSO, :NUMERO_PROCESSO, :DATA_ABERTURA, :DATA_ENCERRAMENTO, :DESCRICAO, :SITUACAO,\n"
        "        orben.usuario_atual(), :CODIGO_EMPRESA, :SEQUENCIAL_LOCAL_ENTREGA,\n"
        "        :POS_FOR1, :POS_FOR2, :POS_FOR3, :POS_FOR4, :POS_FOR5)"));
    // Company, opening date and status are left out, so a change made to them in the row is not
    // saved from here. The row is found by its OLD_ values, the key as it was read.
    Upd_Maintable.setModifySql(QStringLiteral(
        "UPDATE orben_mat.processo_compra\n"
        "   SET descricao = :DESCRICAO, sequencial_local_entrega = :SEQUENCIAL_LOCAL_ENTREGA,\n"
        "       pos_for1 = :POS_FOR1, pos_for2 = :POS_FOR2, pos_for3 = :POS_FOR3,\n"
        "       pos_for4 = :POS_FOR4, pos_for5 = :POS_FOR5, redespacho = :REDESPACHO\n"
        " WHERE ano_processo = :OLD_ANO_PROCESSO AND numero_processo = :OLD_NUMERO_PROCESSO"));
    // Removes the process row alone. Q_MaintableBeforeDelete has by then removed the quotation and
    // its suppliers.
    Upd_Maintable.setDeleteSql(QStringLiteral(
        "DELETE FROM orben_mat.processo_compra\n"
        " WHERE ano_processo = :OLD_ANO_PROCESSO AND numero_processo = :OLD_NUMERO_PROCESSO"));
    Q_Maintable->setUpdateObject(&Upd_Maintable);
    Q_Maintable->onNewRecord += [this](db::Query &q) { Q_MaintableNewRecord(q); };
    Q_Maintable->beforePost += [this](db::Query &q) { Q_MaintableBeforePost(q); };
    Q_Maintable->beforeDelete += [this](db::Query &q) { Q_MaintableBeforeDelete(q); };
    Q_Maintable->fieldOptions(QStringLiteral("DATA_ABERTURA")).displayFormat = QStringLiteral("dd/MM/yyyy");
    setMainTable(Q_Maintable);

    // Parameters of one company. They are not opened with the screen; LinkCotacaoWebFornecedor
    // opens them again at each call for the company it needs.
    Q_Parametros = new db::Query(this);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    Q_Parametros->setDatabaseName(AliasBancoPrincipal);
    Q_Parametros->setSqlText(QStringLiteral(
        "SELECT permite_varios_vencedores, id_parametro_materiais, utiliza_processo_web,\n"
        "       url_processo_web, url_criptografia_cotacao, utiliza_normativa_brc\n"
        "  FROM orben_mat.parametro_materiais\n"
        " WHERE codigo_empresa = :CODIGO_EMPRESA"));
}

// The tool buttons are made before the menu entries, which take them as arguments, and the filter
// boxes before FormShow reads or fills them.
void TF_CotacaoCompra::criaControles()
{
    B_Print->hide();
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"));
    b_EnviarOrdemCompra = addToolButton(QStringLiteral("b_EnviarOrdemCompra"));
    b_HistoricoProrrogacao = addToolButton(QStringLiteral("b_HistoricoProrrogacao"));
    // Both actions need a suitable process under the cursor, so they start disabled until
    // DTVMaintableFocusedRecordChanged has looked at a row. Their menu entries are switched
    // separately.
    b_HistoricoProrrogacao->setEnabled(false);
    b_EnviarOrdemCompra->setEnabled(false);

    N4 = addMenuSeparator(PopupMenu1, QStringLiteral("N4"));
    Localiza1 = addMenuItem(PopupMenu1, QStringLiteral("Localiza1"), QKeySequence(Qt::Key_F9), B_Localiza);
    EnviarOC1 = addMenuItem(PopupMenu1, QStringLiteral("EnviarOC1"), QKeySequence(Qt::CTRL | Qt::Key_O),
                            b_EnviarOrdemCompra);
    HistricoProrrogao1 = addMenuItem(PopupMenu1, QStringLiteral("HistricoProrrogao1"),
                                     QKeySequence(Qt::CTRL | Qt::Key_H), b_HistoricoProrrogacao);
    EnviarOC1->setEnabled(false);
    HistricoProrrogao1->setEnabled(false);
    Permisses1->setEnabled(false);

    QWidget *area = clientArea();
    auto *filtros = new QWidget(area);
    filtros->setObjectName(QStringLiteral("Panel2"));
    auto *grade = new QGridLayout(filtros);
    lblEmpresa = new QLabel(filtros);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    DBLookupComboBox1 = new QComboBox(filtros);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(320);
    lblPeriodo = new QLabel(filtros);
    lblPeriodo->setObjectName(QStringLiteral("lblPeriodo"));
    cxDateEdit1 = novaData(filtros, "cxDateEdit1");
    cxDateEdit2 = novaData(filtros, "cxDateEdit2");
    grade->addWidget(lblEmpresa, 0, 0);
    grade->addWidget(DBLookupComboBox1, 1, 0);
    grade->addWidget(lblPeriodo, 0, 1, 1, 2);
    grade->addWidget(cxDateEdit1, 1, 1);
    grade->addWidget(cxDateEdit2, 1, 2);

    auto *situacao = new QWidget(filtros);
    situacao->setObjectName(QStringLiteral("pnlSituacao"));
    auto *linhaSituacao = new QHBoxLayout(situacao);
    linhaSituacao->setContentsMargins(0, 0, 0, 0);
    lblSituacao = new QLabel(filtros);
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    const auto caixa = [&](const char *nome) {
        auto *c = new QCheckBox(situacao);
        c->setObjectName(QLatin1String(nome));
        linhaSituacao->addWidget(c);
        // clicked is emitted for the user's action and not for setChecked, so ticking ckbPendente
        // in code, below and in FormShow, does not reload the list. toggled would do so before the
        // screen is ready.
        ui::connectGuarded(c, &QCheckBox::clicked, this, &TF_CotacaoCompra::B_LocalizaClick);
        return c;
    };
    ckbPendente = caixa("ckbPendente");
    ckbLiberadoAprovacao = caixa("ckbLiberadoAprovacao");
    ckbAprovado = caixa("ckbAprovado");
    ckbReprovado = caixa("ckbReprovado");
    ckbAguardandoRecebimento = caixa("ckbAguardandoRecebimento");
    ckbRecebidas = caixa("ckbRecebidas");
    ckbBaixadas = caixa("ckbBaixadas");
    ckbPendente->setChecked(true);
    linhaSituacao->addStretch();
    grade->addWidget(lblSituacao, 0, 3);
    grade->addWidget(situacao, 1, 3);
    grade->setColumnStretch(3, 1);

    DTVMaintable = new ui::DBGrid(area);
    DTVMaintable->setObjectName(QStringLiteral("DTVMaintable"));
    DTVMaintable->setQuery(Q_Maintable);
    // Rows are changed through the detail screen and not by typing in the list.
    DTVMaintable->setReadOnly(true);
    DTVMaintable->setFootersVisible(true);
    DTVMaintable->setContextMenuPolicy(Qt::CustomContextMenu);
    setGrid(DTVMaintable);

    auto *layout = new QVBoxLayout(area);
    layout->addWidget(filtros);
    layout->addWidget(DTVMaintable, 1);

    // "Cotações": how many participations are closed, coloured by how far that got.
    DTVMaintable->queryModel()->onCellStyle = [this](int row, int column, ui::CellStyle &style) {
        if (DTVMaintable->fieldNameOf(column).compare(QLatin1String("QTDE_GRID"), Qt::CaseInsensitive) != 0)
            return;
        // The cell being painted is seldom in the current row, so the colour is read by row number
        // with valueAt. If the query has no such field the index is negative, the value stays
        // empty and the text falls to dark yellow.
        const int cor = Q_Maintable->fieldIndex(QStringLiteral("SITUACAO_COR_GRID"));
        const QString valor = cor < 0 ? QString() : Q_Maintable->valueAt(row, cor).toString();
        if (valor == QLatin1String("vermelho"))
            style.foreground = QColor(Qt::red);
        else if (valor == QLatin1String("verde"))
            style.foreground = QColor(Qt::darkGreen);
        else
            style.foreground = QColor(Qt::darkYellow);
    };

    ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, &TF_CotacaoCompra::B_LocalizaClick);
    ui::connectGuarded(b_HistoricoProrrogacao, &QToolButton::clicked, this,
                       &TF_CotacaoCompra::b_HistoricoProrrogacaoClick);
    ui::connectGuarded(b_EnviarOrdemCompra, &QToolButton::clicked, this,
                       &TF_CotacaoCompra::b_EnviarOrdemCompraClick);
    ui::connectGuarded(DTVMaintable, &QAbstractItemView::doubleClicked, this,
                       &TF_CotacaoCompra::DTVMaintableDblClick);
    ui::connectGuarded(DTVMaintable, &ui::DBGrid::titleClicked, this,
                       [this](int column) { OnCliqueTitulo(DTVMaintable, column); });
    ui::connectGuarded(Q_Maintable, &db::Query::currentRowChanged, this,
                       &TF_CotacaoCompra::DTVMaintableFocusedRecordChanged);
    // Reopening replaces the rows without necessarily moving the cursor, so the buttons are worked
    // out on a reset as well as on a row change.
    ui::connectGuarded(Q_Maintable, &db::Query::reset, this, &TF_CotacaoCompra::DTVMaintableFocusedRecordChanged);
    // activated is emitted only when the user picks an entry. Filling the box and selecting a
    // company in FormShow do not trigger it, which is why FormShow calls the handler itself.
    ui::connectGuarded(DBLookupComboBox1, &QComboBox::activated, this, &TF_CotacaoCompra::DBLookupComboBox1CloseUp);
}

void TF_CotacaoCompra::retranslateUi()
{
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Compra de Suprimentos"));
    lblEmpresa->setText(tr("Empresa"));
    lblPeriodo->setText(tr("Período"));
    lblSituacao->setText(tr("Situação"));
    ckbPendente->setText(tr("Pendente"));
    ckbLiberadoAprovacao->setText(tr("Liberado Aprovação"));
    ckbAprovado->setText(tr("Aprovado"));
    ckbReprovado->setText(tr("Reprovado"));
    ckbAguardandoRecebimento->setText(tr("Aguardando Recebimento"));
    ckbRecebidas->setText(tr("Recebidas"));
    ckbBaixadas->setText(tr("Baixadas"));
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_EnviarOrdemCompra->setText(tr("En&viar O.C."));
    b_EnviarOrdemCompra->setToolTip(tr("Enviar a(s) orden(s) de compra do processo selecionado"));
    b_HistoricoProrrogacao->setText(tr("Histórico Prorrogação"));
    b_HistoricoProrrogacao->setToolTip(tr("Histórico de Prorrogação do processo selecionado"));
    Localiza1->setText(tr("&Localiza"));
    EnviarOC1->setText(tr("Enviar O.C."));
    HistricoProrrogao1->setText(tr("Histórico Prorrogação"));

    using ui::GridColumn;
    std::vector<GridColumn> c;
    // A title is never cut: in another language it may be longer than the column.
    const QFontMetrics titulo(DTVMaintable->horizontalHeader()->font());
    // Widens a column to its title plus 24 pixels of margin and never narrows it. With a width of
    // 75, a title of 70 pixels makes it 94, while a title of 40 needs only 64 and leaves it at 75.
    const auto larga = [&titulo](GridColumn &col) {
        col.width = std::max(col.width, titulo.horizontalAdvance(col.caption) + 24);
    };
    c.emplace_back(QStringLiteral("ANO_ABERTURA"), tr("Ano"), 40);
    c.emplace_back(QStringLiteral("MES_ABERTURA"), tr("Mês"), 35);
    c.emplace_back(QStringLiteral("PROCESSO_COMPRA"), tr("Processo"), 80);
    c.emplace_back(QStringLiteral("DESCRICAO"), tr("Descrição"), 220);
    GridColumn redespacho(QStringLiteral("REDESPACHO"), tr("Redespacho"), 75);
    redespacho.checkBox = true;
    // The field holds 1 or 0, and these values tell the column which of them shows as ticked.
    redespacho.checkedValue = 1;
    redespacho.uncheckedValue = 0;
    c.push_back(redespacho);
    c.emplace_back(QStringLiteral("DATA_ABERTURA"), tr("Abertura"), 80);
    c.emplace_back(QStringLiteral("QTDE_GRID"), tr("Cotações"), 65);
    c.emplace_back(QStringLiteral("NOME_USUARIO"), tr("Usuário"), 100);
    GridColumn situacao(QStringLiteral("SITUACAO_COMPRA"), tr("Situação"), 150);
    // The database labels the status in Portuguese; a person reads it in the active
    // language. The rules of this screen keep comparing the stored label.
    situacao.shownText = [](const QString &rotulo) { return TextoSituacaoCompra(rotulo); };
    situacao.footer = GridColumn::Footer::Count;
    situacao.footerFormat = tr("'Total: ',0");
    c.push_back(situacao);
    c.emplace_back(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), tr("Local Entrega"), 80);
    c.emplace_back(QStringLiteral("DESCRICAO_LOCAL"), tr("Descrição"), 180);
    c.emplace_back(QStringLiteral("ORDEM_COMPRA"), tr("Orden(s) Compra"), 150);
    GridColumn cor(QStringLiteral("SITUACAO_COR_GRID"), QStringLiteral("Situacao_Cor_Grid"), 60);
    // Not shown, and therefore also passed over by the loop that widens columns to their titles.
    cor.visible = false;
    c.push_back(cor);
    for (GridColumn &col : c)
        if (col.visible)
            larga(col);
    DTVMaintable->setColumns(std::move(c));
}

QString TF_CotacaoCompra::TextoSituacaoCompra(const QString &rotulo)
{
    // The labels of orben_mat.descricao_situacao_compra, in its order.
    static const char *const rotulos[] = {
        QT_TR_NOOP("Pendente"), QT_TR_NOOP("Liberado Aprovação"), QT_TR_NOOP("Aprovado"),
        QT_TR_NOOP("Reprovado"), QT_TR_NOOP("Aguardando Recebimento"), QT_TR_NOOP("Recebimento em Atraso"),
        QT_TR_NOOP("Recebimento Parcial"), QT_TR_NOOP("Recebimento Integral"), QT_TR_NOOP("Baixadas")};
    // The list keeps the source texts, which tr() translates at the time of the call, so a change
    // of language takes effect at once. A label that is not in the list is returned unchanged
    // instead of blank.
    for (const char *r : rotulos)
        if (rotulo == QString::fromUtf8(r))
            return tr(r);
    return rotulo;
}

// Keeps the user and password that LinkCotacaoWebFornecedor sends with its request, so it has to
// be called before a link is asked for.
void TF_CotacaoCompra::setCredenciaisProcessoWeb(const QString &usuario, const QString &senha)
{
    m_usuarioWeb = usuario;
    m_senhaWeb = senha;
}

// --- showing and refreshing ----------------------------------------------------------------

void TF_CotacaoCompra::FormShow()
{
    b_HistoricoProrrogacao->setToolTip(tr("Histórico de Prorrogação do processo selecionado"));
    // Takes the day from the server so that a wrong workstation clock does not shift the period.
    // It runs from 30 days ago to today, 31 days counting both ends.
    const QDate hoje = DataHoraServidor().date();
    cxDateEdit2->setDate(hoje);
    cxDateEdit1->setDate(hoje.addDays(-30));

    Q_Empresa->reopen();
    DBLookupComboBox1->clear();
    // The second column of the company query is shown and the first, the code, is stored as item
    // data, where empresaSelecionada and the findData below look for it.
    for (int r = 0; r < Q_Empresa->recordCount(); ++r)
        DBLookupComboBox1->addItem(Q_Empresa->valueAt(r, 1).toString(), Q_Empresa->valueAt(r, 0));
    const int atual = DBLookupComboBox1->findData(EmpresaAtual());
    // When the user's current company is not among those in the list, findData gives -1 and the
    // first entry is taken instead.
    DBLookupComboBox1->setCurrentIndex(atual >= 0 ? atual : 0);
    DBLookupComboBox1CloseUp();

    // Pending is ticked again at each showing, while the other boxes keep the state in which they
    // were last left.
    ckbPendente->setChecked(true);
    // The base opens the list; its parameters and status list must be in place first.
    gravaSituacoes();
    // Sets the same three parameters as reabreLista but leaves the opening to the base. A list
    // still open from an earlier showing is closed first, so that it is read with the new values.
    Q_Maintable->close();
    Q_Maintable->param(QStringLiteral("codigo_empresa")).setAsInteger(empresaSelecionada());
    Q_Maintable->param(QStringLiteral("data_inicial")).setAsDate(cxDateEdit1->date());
    Q_Maintable->param(QStringLiteral("data_final")).setAsDate(cxDateEdit2->date());
    TF_EntryGrid2::FormShow();
    DTVMaintableFocusedRecordChanged();
}

// Gives 0 when no company is selected, as happens with an empty list, so that callers always have
// a number to put in a parameter.
int TF_CotacaoCompra::empresaSelecionada() const
{
    const QVariant v = DBLookupComboBox1->currentData();
    return v.isValid() ? v.toInt() : 0;
}

void TF_CotacaoCompra::gravaSituacoes()
{
    compras::SituacoesMarcadas m;
    m.pendente = ckbPendente->isChecked();
    m.liberadoAprovacao = ckbLiberadoAprovacao->isChecked();
    m.aprovado = ckbAprovado->isChecked();
    m.reprovado = ckbReprovado->isChecked();
    m.aguardandoRecebimento = ckbAguardandoRecebimento->isChecked();
    m.recebidas = ckbRecebidas->isChecked();
    m.baixadas = ckbBaixadas->isChecked();
    // The old codes are cleared before the ticked ones are written. Without this a status that has
    // just been unticked would still count as chosen.
    LimpaClausulaIn(compras::ChaveSituacoes);
    for (int codigo : compras::CodigosSituacao(m))
        InsereClausulaIn(compras::ChaveSituacoes, codigo);
}

// Remembers the current process by its quotation id, because its position may change or the
// process may drop out of the filter. If the id is null or no longer found, the cursor goes to the
// first row.
void TF_CotacaoCompra::reabreLista()
{
    const QVariant chave = Q_Maintable->isActive() && Q_Maintable->row() >= 0
                               ? Q_Maintable->field(QStringLiteral("ID_COTACAO_COMPRA")).value()
                               : QVariant();
    Q_Maintable->close();
    Q_Maintable->param(QStringLiteral("codigo_empresa")).setAsInteger(empresaSelecionada());
    Q_Maintable->param(QStringLiteral("data_inicial")).setAsDate(cxDateEdit1->date());
    Q_Maintable->param(QStringLiteral("data_final")).setAsDate(cxDateEdit2->date());
    Q_Maintable->open();
    if (chave.isNull() || !Q_Maintable->locate(QStringLiteral("ID_COTACAO_COMPRA"), {chave}))
        Q_Maintable->first();
    DTVMaintableFocusedRecordChanged();
}

void TF_CotacaoCompra::B_LocalizaClick()
{
    gravaSituacoes();
    reabreLista();
}

void TF_CotacaoCompra::DBLookupComboBox1CloseUp()
{
    // The destination the detail screen shows is the company chosen here.
    if (Q_Empresa->isActive())
        Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), {empresaSelecionada()});
    // While the screen is being shown for the first time the list is not open yet, so only the
    // company is located; later choices also reload the list.
    if (Q_Maintable->isActive())
        reabreLista();
}

void TF_CotacaoCompra::DTVMaintableFocusedRecordChanged()
{
    const bool linha = Q_Maintable->isActive() && Q_Maintable->row() >= 0;
    // Both start false, so an empty or closed list switches the actions off.
    bool enviar = false, historico = false;
    if (linha) {
        // Compares the label as the database gives it, not the translated text on screen. Sending
        // is allowed for any status other than these three, so partly or fully received processes
        // qualify as well. The label with accents is a QStringLiteral because QLatin1String would
        // misread its UTF-8 bytes.
        const QString situacao = Q_Maintable->field(QStringLiteral("SITUACAO_COMPRA")).asString();
        enviar = situacao != QLatin1String("Pendente") && situacao != QStringLiteral("Liberado Aprovação")
                 && situacao != QLatin1String("Reprovado");
        historico = Q_Maintable->field(QStringLiteral("EXISTE_HISTORICO")).asInteger() > 0;
    }
    b_EnviarOrdemCompra->setEnabled(enviar);
    EnviarOC1->setEnabled(enviar);
    b_HistoricoProrrogacao->setEnabled(historico);
    HistricoProrrogao1->setEnabled(historico);
}

// --- the process row -----------------------------------------------------------------------

void TF_CotacaoCompra::B_NovoClick()
{
    // The detail screen works directly on the list's query. The reload after it closes brings back
    // the joined and calculated columns as the database has them, and applies the filters to the
    // new process.
    F_CotacaoCompraDetalhe->NovoRegistro(Q_Maintable);
    B_LocalizaClick();
}

void TF_CotacaoCompra::B_AlteraClick()
{
    if (!Q_Maintable->isActive() || Q_Maintable->row() < 0)
        return;
    F_CotacaoCompraDetalhe->AlteraRegistro(Q_Maintable);
    B_LocalizaClick();
}

// A double click opens the process only when the edit button is enabled, so it cannot get round a
// disabled button.
void TF_CotacaoCompra::DTVMaintableDblClick()
{
    if (B_Altera->isEnabled())
        B_AlteraClick();
}

void TF_CotacaoCompra::B_ExcluiClick()
{
    if (!Q_Maintable->isActive() || Q_Maintable->row() < 0)
        return;
    F_CotacaoCompraDetalhe->ExcluiRegistro(Q_Maintable);
    // The list is not read again after a deletion. The cursor now stands on another row, or on
    // none, so only the buttons are brought up to date.
    DTVMaintableFocusedRecordChanged();
}

void TF_CotacaoCompra::Q_MaintableNewRecord(db::Query &q)
{
    const QDate hoje = DataHoraServidor().date();
    // Taken at once: a process given up in the detail screen leaves a gap.
    const qlonglong numero = qlonglong(ProximaSequencia(QStringLiteral("orben_mat.sq_numero_processo_compra")));
    q.field(QStringLiteral("NUMERO_PROCESSO")).setValue(numero);
    q.field(QStringLiteral("ANO_PROCESSO")).setValue(hoje.year());
    // Builds the text the list shows for a process: year 2030 and number 57 give 2030/57. It is
    // put together here because the row is on screen before the database has returned it.
    q.field(QStringLiteral("PROCESSO_COMPRA")).setValue(QStringLiteral("%1/%2").arg(hoje.year()).arg(numero));

    const int empresa = empresaSelecionada();
    // Picks one default delivery place, preferring the selected company and then the lowest
    // number. For company 2, with default place 5 of company 1 and place 9 of company 2, it takes
    // 9; without place 9 it falls back to 5.
    auto local = NovaQuery(QStringLiteral(
        "SELECT sequencial_local_entrega, descricao_local FROM orben_mat.local_entrega\n"
        " WHERE local_default = 1\n"
        " ORDER BY CASE WHEN codigo_empresa = :empresa THEN 0 ELSE 1 END, sequencial_local_entrega\n"
        " LIMIT 1"));
    local->param(QStringLiteral("empresa")).setAsInteger(empresa);
    local->open();
    // With no default place the field gets 0, which Q_MaintableBeforePost refuses, so the user has
    // to choose one before the row can be stored.
    q.field(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(local->isEmpty() ? QVariant(0) : local->valueAt(0, 0));
    q.field(QStringLiteral("DESCRICAO_LOCAL")).setValue(local->isEmpty() ? QString() : local->valueAt(0, 1).toString());

    q.field(QStringLiteral("DATA_ABERTURA")).setValue(QDateTime(hoje, QTime(0, 0)));
    // Month, year and user name are not in the INSERT. They are filled in so that the new row
    // reads like the others until the list is reloaded.
    q.field(QStringLiteral("MES_ABERTURA")).setValue(hoje.toString(QStringLiteral("MM")));
    q.field(QStringLiteral("ANO_ABERTURA")).setValue(hoje.toString(QStringLiteral("yyyy")));
    q.field(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    q.field(QStringLiteral("NOME_USUARIO")).setValue(UsuarioAtual());
    // The status code is what the INSERT writes. The label set with it is not stored, but the
    // rules for the buttons compare it, so the two have to agree.
    q.field(QStringLiteral("SITUACAO")).setValue(QStringLiteral("D"));
    q.field(QStringLiteral("SITUACAO_COMPRA")).setValue(QStringLiteral("Pendente")); // as the database labels it
    q.field(QStringLiteral("REDESPACHO")).setValue(0);
}

void TF_CotacaoCompra::Q_MaintableBeforePost(db::Query &q)
{
    // Without a delivery place the database would refuse the row with a key error, and
    // the list (which joins the place) would never show it.
    const db::Field local = q.field(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    // Refuses both an empty place and the 0 that a new row carries when there is no default one.
    if (local.isNull() || local.asInteger() <= 0)
        throw ErroAplicacao(tr("Informe o local de entrega."));
}

// Gives a process its quotation. The INSERT adds a row only if the process has none, so a repeated
// call creates no second quotation and finds the existing one.
void TF_CotacaoCompra::CriaCotacaoDoProcesso(db::Query &q)
{
    db::Database &banco = q.database();
    db::Transaction transacao(banco);
    const QVariant ano = q.field(QStringLiteral("ANO_PROCESSO")).value();
    const QVariant numero = q.field(QStringLiteral("NUMERO_PROCESSO")).value();
    banco.execNamed(QStringLiteral(
                        "INSERT INTO orben_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)\n"
                        "SELECT nextval('orben_mat.sq_cotacao_compra'), CAST(:ano AS integer), CAST(:numero AS integer)\n"
                        " WHERE NOT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra c\n"
                        "                    WHERE c.ano_processo = CAST(:ano AS integer) AND c.numero_processo = CAST(:numero AS integer))"),
                    {ano, numero});
    // The id is read back by process because the INSERT may have added nothing; the same query
    // serves both cases.
    const QVariant id = banco.scalar(QStringLiteral("SELECT id_cotacao_compra FROM orben_mat.cotacao_compra\n"
                                                    " WHERE ano_processo = CAST(:ano AS integer) AND numero_processo = CAST(:numero AS integer)"),
                                     {ano, numero});
    // The id is the database's and no column the list writes: once committed, the row
    // holds nothing left to save.
    q.edit();
    q.field(QStringLiteral("ID_COTACAO_COMPRA")).setValue(id);
    // Posting runs Q_MaintableBeforePost again, so the row must still have a valid delivery place
    // at this point.
    q.post();
    q.commitUpdatesAfterCommit();
    transacao.commit();
}

// Clears what depends on the process before its own row goes. These statements run at once, while
// the deletion of the process row waits in the cache until it is applied. A process without a
// quotation id has nothing to clear. No transaction is opened here.
void TF_CotacaoCompra::Q_MaintableBeforeDelete(db::Query &q)
{
    const QVariant id = q.field(QStringLiteral("ID_COTACAO_COMPRA")).value();
    if (id.isNull())
        return;
    db::Database &banco = q.database();
    // The quotation's extension history goes with its quotation row (the database cascades
    // it; the working role may not delete history rows itself).
    banco.execNamed(QStringLiteral("DELETE FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = CAST(:id AS bigint)"),
                    {id});
    // Deleted after the supplier rows, which refer to it by the same id.
    banco.execNamed(QStringLiteral("DELETE FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = CAST(:id AS bigint)"), {id});
}

// --- extension history and web link ---------------------------------------------------------

void TF_CotacaoCompra::b_HistoricoProrrogacaoClick()
{
    if (!Q_Maintable->isActive() || Q_Maintable->row() < 0)
        return;
    // The window lives on the stack and is loaded for the current process before it is shown.
    // showModal returns when it closes, and it is then destroyed.
    TF_CotacaoCompraHistorico historico(this);
    historico.Abre(Q_Maintable->field(QStringLiteral("ID_COTACAO_COMPRA")).asInteger());
    ui::Dialogs::instance().showModal(historico);
}

void TF_CotacaoCompra::b_EnviarOrdemCompraClick()
{
    if (!Q_Maintable->isActive() || Q_Maintable->row() < 0)
        return;
    // Kept as a local variable so that enviou() can still be asked after the window has closed. If
    // nothing was sent, the list is left as it is.
    TF_CotacaoCompraEnviarOrdemCompra envio(Q_Maintable, this);
    ui::Dialogs::instance().showModal(envio);
    // The process's status follows its orders.
    if (envio.enviou())
        B_LocalizaClick();
}

// Asks the encryption service for a token that stands for the quotation id and appends it to the
// web address of the company. The result is emptied first, so that a failure cannot leave the link
// of another quotation behind.
void TF_CotacaoCompra::LinkCotacaoWebFornecedor(const QString &IdCotacaoCompra)
{
    URLcriptografado.clear();
    const bool linha = Q_Maintable->isActive() && Q_Maintable->row() >= 0;
    Q_Parametros->close();
    // The parameters belong to the company of the current process. The one chosen in the filter is
    // used only when no row is selected.
    Q_Parametros->param(QStringLiteral("CODIGO_EMPRESA"))
        .setAsInteger(linha ? Q_Maintable->field(QStringLiteral("CODIGO_EMPRESA")).asInteger() : empresaSelecionada());
    Q_Parametros->open();
    try {
        // Thrown to reach the handler below, so that missing parameters give the user the same
        // translated message as a failed request. This text itself is not shown.
        if (Q_Parametros->isEmpty())
            throw std::runtime_error("no purchasing parameters");
        const QString servico = Q_Parametros->field(QStringLiteral("URL_CRIPTOGRAFIA_COTACAO")).asString();
        // The id is one value appended to the address; encoding keeps it that way.
        const QUrl url(servico + QString::fromLatin1(QUrl::toPercentEncoding(IdCotacaoCompra)));
        const QString corpo = net::getComAutenticacaoBasica({url, m_usuarioWeb, m_senhaWeb, m_timeoutWeb});
        // Assigned only after the request and the reading of its answer have both succeeded, so
        // the member holds either a complete link or nothing.
        URLcriptografado = Q_Parametros->field(QStringLiteral("URL_PROCESSO_WEB")).asString()
                           + compras::TokenDaResposta(corpo);
    } catch (const std::exception &) {
        throw ErroAplicacao(tr("Erro ao comunicar com o servidor referente ao Processo WEB!"));
    }
}
