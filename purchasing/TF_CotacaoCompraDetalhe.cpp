// The process header of the quotation screen: its bound controls, their state by the
// process's orders, the delivery place and the redispatch destination.
#include "TF_CotacaoCompraDetalhe.h"

#include "Consultas.h"
#include "Guard.h"
#include "TF_Loading.h"
#include "TF_PesquisaGlobal2.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(db::Query *mainTable, db::Query *empresa, QWidget *parent)
    : TF_DetailGrid2(parent), m_lista(mainTable)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalhe"));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"));

    Q_ExisteOrdemCompra = new db::Query(this);
    Q_ExisteOrdemCompra->setObjectName(QStringLiteral("Q_ExisteOrdemCompra"));
    Q_ExisteOrdemCompra->setDatabaseName(AliasBancoPrincipal);
    Q_ExisteOrdemCompra->setSqlText(QStringLiteral(
        "SELECT o.ano_ordem_compra || '/' || o.numero_ordem_compra AS ordem_compra\n"
        "  FROM orben_mat.ordem_compra o\n"
        " WHERE o.ano_processo = :ano_processo AND o.numero_processo = :numero_processo\n"
        " ORDER BY o.numero_ordem_compra"));

    QWidget *area = clientArea();
    Panel1 = new QWidget(area);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *g = new QGridLayout(Panel1);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(Panel1);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    const auto texto = [&](const char *nome, const char *campo, db::Query *q) {
        auto *t = new ui::DBText(Panel1);
        t->setObjectName(QLatin1String(nome));
        t->setDataField(q, QLatin1String(campo));
        return t;
    };
    lblProcesso = rotulo("lblProcesso");
    DBText2 = texto("DBText2", "PROCESSO_COMPRA", mainTable);
    lblDescricao = rotulo("lblDescricao");
    DBEdit2 = new ui::DBEdit(Panel1);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataField(mainTable, QStringLiteral("DESCRICAO"));
    DBEdit2->setMaxLength(500);
    lblLocalEntrega = rotulo("lblLocalEntrega");
    DBEdit3 = new ui::DBEdit(Panel1);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit3->setDataField(mainTable, QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBEdit3->setMaximumWidth(80);
    b_Local = new QToolButton(Panel1);
    b_Local->setObjectName(QStringLiteral("b_Local"));
    b_Local->setText(QStringLiteral("..."));
    b_Local->setFocusPolicy(Qt::NoFocus);
    DBText1 = texto("DBText1", "DESCRICAO_LOCAL", mainTable);
    lblDataAbertura = rotulo("lblDataAbertura");
    DBText3 = texto("DBText3", "DATA_ABERTURA", mainTable);
    lbOrdemCompra = rotulo("lbOrdemCompra");
    DBTxtOrdemCompra = texto("DBTxtOrdemCompra", "ORDEM_COMPRA", mainTable);
    DBCkB_Redespacho = new ui::DBCheckBox(Panel1);
    DBCkB_Redespacho->setObjectName(QStringLiteral("DBCkB_Redespacho"));
    DBCkB_Redespacho->setDataField(mainTable, QStringLiteral("REDESPACHO"));
    DBCkB_Redespacho->setValues(1, 0);
    Destino = rotulo("Destino");
    DBT_Destino = texto("DBT_Destino", "RAZAO_SOCIAL", empresa);
    SpeedButton3 = new QToolButton(Panel1);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setArrowType(Qt::LeftArrow);
    SpeedButton3->setFocusPolicy(Qt::NoFocus);
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setArrowType(Qt::RightArrow);
    SpeedButton2->setFocusPolicy(Qt::NoFocus);

    g->addWidget(lblProcesso, 0, 0);
    g->addWidget(DBText2, 1, 0);
    g->addWidget(lblDescricao, 0, 1);
    g->addWidget(DBEdit2, 1, 1);
    g->addWidget(lblLocalEntrega, 0, 2, 1, 3);
    g->addWidget(DBEdit3, 1, 2);
    g->addWidget(b_Local, 1, 3);
    g->addWidget(DBText1, 1, 4);
    g->addWidget(lblDataAbertura, 0, 5);
    g->addWidget(DBText3, 1, 5);
    g->addWidget(lbOrdemCompra, 0, 6);
    g->addWidget(DBTxtOrdemCompra, 1, 6);
    g->addWidget(DBCkB_Redespacho, 2, 0);
    g->addWidget(Destino, 2, 1, Qt::AlignRight);
    g->addWidget(DBT_Destino, 2, 2, 1, 3);
    g->addWidget(SpeedButton3, 2, 5, Qt::AlignRight);
    g->addWidget(SpeedButton2, 2, 6, Qt::AlignLeft);
    g->setColumnStretch(1, 1);

    // The supplier columns are laid side by side in here.
    ScrollBox1 = new QScrollArea(area);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setWidgetResizable(false);
    auto *conteudo = new QWidget(ScrollBox1);
    conteudo->setObjectName(QStringLiteral("ScrollBox1Conteudo"));
    ScrollBox1->setWidget(conteudo);

    auto *layout = new QVBoxLayout(area);
    layout->addWidget(Panel1);
    layout->addWidget(ScrollBox1, 1);
    FirstTabField = DBEdit2;

    auto *pesquisa = new QAction(DBEdit3);
    pesquisa->setObjectName(QStringLiteral("PesquisaLocal"));
    pesquisa->setShortcut(QKeySequence(Qt::Key_F3));
    pesquisa->setShortcutContext(Qt::WidgetShortcut);
    DBEdit3->addAction(pesquisa);
    ui::connectGuarded(pesquisa, &QAction::triggered, this, &TF_CotacaoCompraDetalhe::b_LocalClick);
    ui::connectGuarded(b_Local, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_LocalClick);
    ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::B_LocalizaClick);
    ui::connectGuarded(DBCkB_Redespacho, &QCheckBox::clicked, this, &TF_CotacaoCompraDetalhe::DBCkB_RedespachoClick);
    ui::connectGuarded(DBEdit2, &QLineEdit::textEdited, this, &TF_CotacaoCompraDetalhe::DBEdit2Change);
    ui::connectGuarded(SpeedButton3, &QToolButton::clicked, this, [this] {
        ScrollBox1->horizontalScrollBar()->setValue(0);
    });
    ui::connectGuarded(SpeedButton2, &QToolButton::clicked, this, [this] {
        ScrollBox1->horizontalScrollBar()->setValue(817);
    });
    DBEdit3->onExit = [this](QWidget *) { DBEdit3Exit(); };
    retranslateUi();
}

void TF_CotacaoCompraDetalhe::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Compra de Suprimentos"));
    B_Localiza->setText(tr("Localiza"));
    B_Localiza->setToolTip(tr("Atualiza Tela"));
    lblProcesso->setText(tr("Processo Compra"));
    lblDescricao->setText(tr("Descrição"));
    lblLocalEntrega->setText(tr("Local Entrega"));
    lblDataAbertura->setText(tr("Data Abertura"));
    lbOrdemCompra->setText(tr("Ordem Compra"));
    DBCkB_Redespacho->setText(tr("Redespacho"));
    Destino->setText(tr("Destino"));
    SpeedButton3->setToolTip(tr("Inicio dos Fornecedores"));
    SpeedButton2->setToolTip(tr("Final dos Fornecedores"));
}

void TF_CotacaoCompraDetalhe::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow();
    ui::LoadingScope carregando(this, tr("Carregando dados. Por favor aguarde..."));
    AtualizaEstadoCabecalho();
    ScrollBox1->horizontalScrollBar()->setValue(0);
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
    DBCkB_RedespachoClick();
}

void TF_CotacaoCompraDetalhe::Grava()
{
    db::Query &q = *m_lista;
    const bool primeira = q.isActive() && q.row() >= 0 && q.field(QStringLiteral("ID_COTACAO_COMPRA")).isNull();
    TF_DetailGrid2::Grava();
    if (!primeira || !CriaCotacaoDoProcesso)
        return;
    try {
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
    AtualizaEstadoCabecalho();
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
    const int cursor = DBEdit2->cursorPosition();
    DBEdit2->setText(maiusculas);
    DBEdit2->setCursorPosition(cursor);
}

std::optional<TF_CotacaoCompraDetalhe::LocalEntrega> TF_CotacaoCompraDetalhe::PesquisaLocalEntrega()
{
    // The module's one search dialog; a screen used without the module's start block
    // makes one of its own.
    std::unique_ptr<TF_PesquisaGlobal2> propria;
    TF_PesquisaGlobal2 *pesquisa = F_PesquisaGlobal2;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal2>(this);
        pesquisa = propria.get();
    }
    QVariant codigo;
    pesquisa->Open(QStringLiteral("SELECT sequencial_local_entrega AS \"Código\", descricao_local AS \"Descrição\"\n"
                                  "  FROM orben_mat.local_entrega"),
                   1, codigo, pgWordSearch, 1, 2);
    if (codigo.isNull())
        return std::nullopt;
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
    if (q.state() == db::State::Browse)
        q.edit();
    q.field(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(escolhido->codigo);
    q.field(QStringLiteral("DESCRICAO_LOCAL")).setValue(escolhido->descricao);
}

void TF_CotacaoCompraDetalhe::DBEdit3Exit()
{
    db::Query &q = *m_lista;
    if (q.state() != db::State::Edit && q.state() != db::State::Insert)
        return;
    const QVariant codigo = q.field(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).value();
    const QVariant descricao =
        codigo.isNull() ? QVariant()
                        : BuscaValor(QStringLiteral("orben_mat.local_entrega"), QStringLiteral("descricao_local"),
                                     QStringLiteral("sequencial_local_entrega"), QString(), codigo);
    q.field(QStringLiteral("DESCRICAO_LOCAL")).setValue(descricao.isNull() ? QString() : descricao.toString());
}
