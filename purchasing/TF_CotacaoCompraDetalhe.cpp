// The quotation screen's frame: the toolbar, the process header with its delivery place
// and redispatch destination, the item panel with its row captions, the "Valor Ideal"
// column and the scroll box the supplier columns are laid in; showing, reloading and
// closing the screen.
#include "TF_CotacaoCompraDetalhe.h"

#include "Consultas.h"
#include "Sessao.h"
#include "Guard.h"
#include "LeituraParticipacoes.h"
#include "LembreteFornecedor.h"
#include "PrazoRespostaCotacao.h"
#include "QueryModel.h"
#include "TF_Loading.h"
#include "RelatorioProposta.h"
#include "Notificacoes.h"
#include "TF_PesquisaGlobal2.h"

#include <QApplication>
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

// The constructor builds the widgets, queries and connections once, and each showing then reloads
// them: FormShow calls CarregaProcesso, which takes the process from the current row of m_lista,
// the query shared with the list screen, so header edits here go straight to that row. Supplier
// panels live in m_paineis, numbered from 1, and a later showing reuses them; those the process
// does not need are hidden by PosicionaPaineisFornecedores. The item query has to be reopened
// after a panel is added, because creating one closes it. FormClose stores offers still pending
// and can keep the screen open.
TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(db::Query *mainTable, db::Query *empresa, QWidget *parent)
    : TF_DetailGrid2(parent), m_lista(mainTable), m_empresa(empresa)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalhe"));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"));
    b_EnviarConvite = addToolButton(QStringLiteral("b_EnviarConvite"));
    b_vencedor = addToolButton(QStringLiteral("b_vencedor"));
    b_FecharCotacao = addToolButton(QStringLiteral("b_FecharCotacao"));
    criaConsultas();

    QWidget *area = clientArea();
    criaCabecalho(area, mainTable, empresa);

    // Below the header: items, "Valor Ideal", and the supplier columns side by side.
    auto *corpo = new QWidget(area);
    corpo->setObjectName(QStringLiteral("pnlCorpo"));
    auto *linha = new QHBoxLayout(corpo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    criaPainelItens(corpo);
    criaPainelValorIdeal(corpo);
    ScrollBox1 = new QScrollArea(corpo);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content widget gets its size from PosicionaPaineisFornecedores, the sum of the visible
    // columns by the viewport height. A resizable content would be stretched by the scroll area
    // itself.
    ScrollBox1->setWidgetResizable(false);
    auto *conteudo = new QWidget(ScrollBox1);
    conteudo->setObjectName(QStringLiteral("ScrollBox1Conteudo"));
    ScrollBox1->setWidget(conteudo);
    linha->addWidget(pnlLabels);
    linha->addWidget(pnlFornecedorTotal);
    linha->addWidget(ScrollBox1, 1);

    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    layout->addWidget(corpo, 1);
    FirstTabField = DBEdit2;

    FHintTimer = new QTimer(this);
    FHintTimer->setObjectName(QStringLiteral("FHintTimer"));
    // One shot per start: restarting the timer while a hint is showing gives it a new five
    // seconds, and the timeout also clears FHintDisplayed.
    FHintTimer->setSingleShot(true);
    FHintTimer->setInterval(5000);
    connect(FHintTimer, &QTimer::timeout, this, [this] {
        QToolTip::hideText();
        FHintDisplayed = false;
    });

    configuraGrade();
    ligaDialogosLaterais();

    auto *pesquisa = new QAction(DBEdit3);
    pesquisa->setObjectName(QStringLiteral("PesquisaLocal"));
    pesquisa->setShortcut(QKeySequence(Qt::Key_F3));
    // With the widget context F3 opens the delivery-place search only while DBEdit3 itself has the
    // focus, leaving the key free elsewhere on the screen.
    pesquisa->setShortcutContext(Qt::WidgetShortcut);
    DBEdit3->addAction(pesquisa);
    ui::connectGuarded(pesquisa, &QAction::triggered, this, &TF_CotacaoCompraDetalhe::b_LocalClick);
    ui::connectGuarded(b_Local, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_LocalClick);
    ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::B_LocalizaClick);
    ui::connectGuarded(btnAdicionaFornecedor, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::IncluiParticipante);
    ui::connectGuarded(b_vencedor, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_vencedorClick);
    ui::connectGuarded(b_EnviarConvite, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_EnviarConviteClick);
    ui::connectGuarded(b_FecharCotacao, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_FecharCotacaoClick);
    ui::connectGuarded(b_AdicionaSolicitacao, &QToolButton::clicked, this,
                       &TF_CotacaoCompraDetalhe::b_AdicionaSolicitacaoClick);
    ui::connectGuarded(b_ExcluiSolicitacao, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_ExcluiSolicitacaoClick);
    // Qt emits clicked and textEdited for the user's actions only, not for setChecked or setText.
    // So AtualizaEstadoCabecalho has to call the redispatch handler itself, and DBEdit2Change can
    // rewrite its own text without being called again.
    ui::connectGuarded(DBCkB_Redespacho, &QCheckBox::clicked, this, &TF_CotacaoCompraDetalhe::DBCkB_RedespachoClick);
    ui::connectGuarded(DBEdit2, &QLineEdit::textEdited, this, &TF_CotacaoCompraDetalhe::DBEdit2Change);
    ui::connectGuarded(SpeedButton3, &QToolButton::clicked, this, [this] {
        ScrollBox1->horizontalScrollBar()->setValue(0);
    });
    ui::connectGuarded(SpeedButton2, &QToolButton::clicked, this, [this] {
        // A scroll bar limits the value to its range, so with fewer or narrower columns this
        // simply goes to the right end.
        ScrollBox1->horizontalScrollBar()->setValue(817);
    });
    DBEdit3->onExit = [this](QWidget *) { DBEdit3Exit(); };
    retranslateUi();
    // Set last, because resizeEvent and eventFilter use widgets that exist only from here on.
    m_construida = true;
}

TF_CotacaoCompraDetalhe::~TF_CotacaoCompraDetalhe()
{
    // The dialog's own destructor hides the window after this body has run, which moves
    // the focus: the focus handlers must not run on the members already gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // Each panel is a receiver of the focus signal in its own right, so disconnecting this screen
    // alone would leave the panels' handlers connected.
    for (const auto &[n, p] : m_paineis)
        disconnect(qApp, &QApplication::focusChanged, p.get(), nullptr);
    // The views go before the model and the queries they read.
    for (const QPointer<QTableView> &v : m_visoes)
        if (v)
            v->setModel(nullptr);
}

void TF_CotacaoCompraDetalhe::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow();
    ui::LoadingScope carregando(this, tr("Carregando dados. Por favor aguarde..."));
    CarregaProcesso();
}

// Loads everything for the current row of m_lista, which must be on a process. The supplier count
// comes first, since the item statement and the panels both depend on it; the header and control
// states come after the participations and items are open.
void TF_CotacaoCompraDetalhe::CarregaProcesso()
{
    db::Query &q = *m_lista;
    FInserindoFornecedor = false;
    FItensRastreados = -1;
    m_idCotacao = q.field(QStringLiteral("ID_COTACAO_COMPRA")).asInteger();
    prazoResposta->carrega(m_idCotacao);
    m_codigoEmpresa = int(q.field(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    // A null result counts as no permission, just like 0; any other whole number grants it.
    const QVariant permite = BuscaValor(QStringLiteral("orben_rh.funcionario"), QStringLiteral("permite_prorrogar_entr_venc"),
                                        QStringLiteral("upper(trim(username))"), QString(), UsuarioAtual());
    v_permiteAlterar = !permite.isNull() && permite.toInt() != 0;

    Q_Parametros->close();
    Q_Parametros->param(QStringLiteral("codigo_empresa")).setAsInteger(m_codigoEmpresa);
    Q_Parametros->open();

    const int total = TotalFornecedores(true);
    QStringList formatos{tr("Impresso"), tr("E-Mail")};
    // "Web" is offered only if the company has a parameter row with the flag set. It is appended
    // last, so "Impresso" stays at position 0 and "E-Mail" at 1 with or without it.
    if (!Q_Parametros->isEmpty() && Q_Parametros->field(QStringLiteral("UTILIZA_PROCESSO_WEB")).asInteger() != 0)
        formatos << tr("Web");
    // The panels are built and their participations opened while the server works out
    // the item statement.
    const LeituraParticipacoes leitura = LeituraParticipacoes::le(
        Q_Parametros->database(), q.field(QStringLiteral("ANO_PROCESSO")).asInteger(),
        q.field(QStringLiteral("NUMERO_PROCESSO")).asInteger());
    iniciaConsultaMateriais(total);
    for (int n = 1; n <= total; ++n) {
        CriaPainelFornecedor(n);
        // Done for reused panels too, because the formats depend on the company and the previous
        // process may have belonged to another.
        painel(n)->defineFormatosEnvio(formatos);
    }
    abreParticipacoes(total, leitura);
    concluiConsultaMateriais();
    for (int n = 1; n <= total; ++n)
        painel(n)->rdgFretePorContaClick();
    AtualizaEstadoCabecalho();
    DefineEstadoControles();

    Q_Dados_Empresa->close();
    Q_Dados_Empresa->param(QStringLiteral("codigo_empresa")).setAsInteger(m_codigoEmpresa);
    Q_Dados_Empresa->open();
    AtualizaGradesFornecedores();
    ScrollBox1->horizontalScrollBar()->setValue(0);
}

bool TF_CotacaoCompraDetalhe::FormClose()
{
    if (!TF_DetailGrid2::FormClose())
        return false;
    // Offers typed but not yet stored are stored on the way out; a refusal keeps the
    // screen open on what was typed.
    bool guardado = false;
    ui::guarded([&] {
        // Once a winner exists nothing is stored here and closing goes ahead.
        if (!ExisteVencedor()) {
            AtualizaDadosMateriais();
            AtualizaDadosFornecedor(0);
        }
        // Reached only if both stores succeed. An exception in either leaves guardado false, and
        // the screen stays open.
        guardado = true;
    });
    // The list refreshes itself when the screen returns.
    return guardado;
}

void TF_CotacaoCompraDetalhe::AtualizaEstadoCabecalho()
{
    db::Query &q = *m_lista;
    Q_ExisteOrdemCompra->close();
    Q_ExisteOrdemCompra->param(QStringLiteral("ano_processo"))
        .setAsInteger(q.field(QStringLiteral("ANO_PROCESSO")).asInteger());
    Q_ExisteOrdemCompra->param(QStringLiteral("numero_processo"))
        .setAsInteger(q.field(QStringLiteral("NUMERO_PROCESSO")).asInteger());
    Q_ExisteOrdemCompra->open();
    const bool ordens = !Q_ExisteOrdemCompra->isEmpty();
    lbOrdemCompra->setVisible(ordens);
    DBTxtOrdemCompra->setVisible(ordens);
    // Once orders exist, where they are delivered is settled.
    DBCkB_Redespacho->setEnabled(!ordens);
    // Shows or hides the destination to match the row just loaded; a disabled box still tells
    // whether the process has a redispatch.
    DBCkB_RedespachoClick();
}

void TF_CotacaoCompraDetalhe::Grava()
{
    db::Query &q = *m_lista;
    // Read before the base saves: a null quotation id marks a process that has no quotation row
    // yet. The checks on the query come first so that no field is read without a current row.
    const bool primeira = q.isActive() && q.row() >= 0 && q.field(QStringLiteral("ID_COTACAO_COMPRA")).isNull();
    TF_DetailGrid2::Grava();
    if (!primeira || !CriaCotacaoDoProcesso)
        return;
    try {
        // If this fails, the row goes back to edit state with its id still null. The next Grava
        // therefore finds primeira true again, saves the process and retries the quotation.
        CriaCotacaoDoProcesso(q);
    } catch (...) {
        // The process row is saved; what was typed stays on the screen for the repeat.
        if (q.isActive() && q.state() == db::State::Browse && q.row() >= 0)
            q.edit();
        throw;
    }
}

void TF_CotacaoCompraDetalhe::B_LocalizaClick()
{
    ui::LoadingScope carregando(this, tr("Carregando dados. Por favor aguarde..."));
    // Typed offers are stored before the queries are reopened, as the reread would otherwise
    // replace them with the stored values. An exception here stops the refresh and leaves the
    // screen as it was.
    AtualizaDadosMateriais();
    MontaConsultaMateriais();
    OpenQueryFornecedor();
    AtualizaGradesFornecedores();
    AtualizaEstadoCabecalho();
    DefineEstadoControles();
}

// The argument is ignored, so every call costs a query, including each layout by
// PosicionaPaineisFornecedores. No row gives 0.
int TF_CotacaoCompraDetalhe::TotalFornecedores(bool)
{
    // Always read again: another buyer may have added or removed a supplier.
    db::Query &q = *m_lista;
    Q_TotalFornecedores->close();
    Q_TotalFornecedores->param(QStringLiteral("ano_processo")).setAsInteger(q.field(QStringLiteral("ANO_PROCESSO")).asInteger());
    Q_TotalFornecedores->param(QStringLiteral("numero_processo"))
        .setAsInteger(q.field(QStringLiteral("NUMERO_PROCESSO")).asInteger());
    Q_TotalFornecedores->open();
    return Q_TotalFornecedores->isEmpty() ? 0 : int(Q_TotalFornecedores->field(QStringLiteral("TOTAL")).asInteger());
}

QObject *TF_CotacaoCompraDetalhe::BuscaComponenteFornecedor(const QString &ANome) const
{
    // findChild treats a null name as matching any object, so without this test it would return an
    // arbitrary child.
    if (ANome.isEmpty())
        return nullptr;
    return findChild<QObject *>(ANome);
}

// Keeps the underscore: "edit_total_12" gives "_12". A name without an underscore comes back
// whole.
QString TF_CotacaoCompraDetalhe::SufixoNomeComponente(const QString &ANome)
{
    const int i = ANome.lastIndexOf(u'_');
    return i < 0 ? ANome : ANome.mid(i);
}

PainelFornecedor *TF_CotacaoCompraDetalhe::painel(int n) const
{
    // Looked up with find, since operator[] would insert an empty entry for an unknown number.
    // Callers get null instead.
    const auto it = m_paineis.find(n);
    return it == m_paineis.end() ? nullptr : it->second.get();
}

void TF_CotacaoCompraDetalhe::CriaPainelFornecedor(int n)
{
    if (painel(n))
        return;
    // Reached only for a new panel; an existing one returns above and leaves the item query open.
    if (Q_Material->isActive())
        Q_Material->close();
    QWidget *area = ScrollBox1->widget();
    std::unique_ptr<PainelFornecedor> p = CriaPartesFornecedor(this, area, n);
    LembreteFornecedor::instala(*p);
    // Taken before the move, which empties p; the panel itself stays at the same address inside
    // the map.
    PainelFornecedor &ref = *p;
    m_paineis[n] = std::move(p);
    // The highest number created so far. The layout loop runs up to it, so panels left from a
    // process with more suppliers are found and hidden.
    FUltimoIndiceFornecedorCriado = std::max(FUltimoIndiceFornecedorCriado, n);
    configuraVisaoFornecedor(n);
    ligaPainel(ref);
    ajustaAlturas();
}

// Lays the columns side by side without gaps. With three columns 400 wide and the second without a
// participation, the first goes to 0, the third to 400, and the content becomes 800 wide. With
// oculta set, all are hidden and the count query is skipped.
void TF_CotacaoCompraDetalhe::PosicionaPaineisFornecedores(bool oculta)
{
    const int total = oculta ? 0 : TotalFornecedores(true);
    int x = 0;
    for (int i = 1; i <= FUltimoIndiceFornecedorCriado; ++i) {
        PainelFornecedor *p = painel(i);
        if (!p)
            continue;
        if (oculta || i > total || p->participacao().isEmpty()) {
            p->coluna()->hide();
            continue;
        }
        p->coluna()->move(x, 0);
        p->coluna()->show();
        x += p->coluna()->width();
    }
    ScrollBox1->widget()->resize(std::max(x, 1), ScrollBox1->viewport()->height());
}

void TF_CotacaoCompraDetalhe::resizeEvent(QResizeEvent *e)
{
    TF_DetailGrid2::resizeEvent(e);
    if (m_construida)
        ajustaAlturas();
}

bool TF_CotacaoCompraDetalhe::eventFilter(QObject *watched, QEvent *e)
{
    // The base filters the application's events from its own construction on; until
    // this screen is built there is nothing of it to look at.
    if (!m_construida)
        return TF_DetailGrid2::eventFilter(watched, e);
    // Only adjusts the heights; the event still goes on through the handling below.
    if (watched == ScrollBox1->viewport() && e->type() == QEvent::Resize)
        ajustaAlturas();
    switch (teclaGrade(watched, e)) {
    // The key belongs to the open editor: false lets it through, and returning here keeps the base
    // filter from seeing it.
    case TeclaGrade::DoEditor:
        return false;
    case TeclaGrade::Tratada:
        return true;
    case TeclaGrade::Outra:
        break;
    }
    if (filtraEventoGrade(watched, e))
        return true;
    return TF_DetailGrid2::eventFilter(watched, e);
}

void TF_CotacaoCompraDetalhe::DBCkB_RedespachoClick()
{
    const bool redespacho = DBCkB_Redespacho->isChecked();
    Destino->setVisible(redespacho);
    DBT_Destino->setVisible(redespacho);
}

void TF_CotacaoCompraDetalhe::DBEdit2Change()
{
    const QString maiusculas = DBEdit2->text().toUpper();
    if (maiusculas == DBEdit2->text())
        return;
    // setText moves the cursor to the end, so its place is kept. Typing "b" inside "AC" gives
    // "AbC" with the cursor at 2, and it stays at 2 in "ABC".
    const int cursor = DBEdit2->cursorPosition();
    DBEdit2->setText(maiusculas);
    DBEdit2->setCursorPosition(cursor);
}

QVariant TF_CotacaoCompraDetalhe::PesquisaCodigo(const QString &sql)
{
    // The module's one search dialog; a screen used without the module's start block
    // makes one of its own.
    std::unique_ptr<TF_PesquisaGlobal2> propria;
    TF_PesquisaGlobal2 *pesquisa = F_PesquisaGlobal2;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal2>(this);
        pesquisa = propria.get();
    }
    // Stays null unless the search puts a code in it, which is how PesquisaLocalEntrega recognises
    // that nothing was chosen.
    QVariant codigo;
    pesquisa->Open(sql, 1, codigo, pgWordSearch, 1, 2);
    return codigo;
}

std::optional<TF_CotacaoCompraDetalhe::LocalEntrega> TF_CotacaoCompraDetalhe::PesquisaLocalEntrega()
{
    const QVariant codigo = PesquisaCodigo(QStringLiteral(
        "SELECT sequencial_local_entrega AS \"Código\", descricao_local AS \"Descrição\"\n"
        "  FROM orben_mat.local_entrega"));
    if (codigo.isNull())
        return std::nullopt;
    // The search hands back only the code, so the description is read separately.
    const QVariant descricao = BuscaValor(QStringLiteral("orben_mat.local_entrega"), QStringLiteral("descricao_local"),
                                          QStringLiteral("sequencial_local_entrega"), QString(), codigo);
    return LocalEntrega{codigo, descricao.toString()};
}

void TF_CotacaoCompraDetalhe::b_LocalClick()
{
    const std::optional<LocalEntrega> escolhido = PesquisaLocalEntrega();
    if (!escolhido)
        return;
    db::Query &q = *m_lista;
    // Fields can be written only in an editing state; a row already being edited or inserted is
    // left as it is.
    if (q.state() == db::State::Browse)
        q.edit();
    q.field(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(escolhido->codigo);
    q.field(QStringLiteral("DESCRICAO_LOCAL")).setValue(escolhido->descricao);
}

void TF_CotacaoCompraDetalhe::DBEdit3Exit()
{
    db::Query &q = *m_lista;
    // Merely passing through the field while browsing must not write to the row.
    if (q.state() != db::State::Edit && q.state() != db::State::Insert)
        return;
    const QVariant codigo = q.field(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).value();
    const QVariant descricao =
        codigo.isNull() ? QVariant()
                        : BuscaValor(QStringLiteral("orben_mat.local_entrega"), QStringLiteral("descricao_local"),
                                     QStringLiteral("sequencial_local_entrega"), QString(), codigo);
    // A blank code or one with no description found clears the text, so the previous place's
    // description does not remain beside it.
    q.field(QStringLiteral("DESCRICAO_LOCAL")).setValue(descricao.isNull() ? QString() : descricao.toString());
}
