// The quotation screen's layout: the process header, the item panel with its row
// captions, the "Valor Ideal" column, the heights that keep every panel's rows level, and
// the texts a person reads.
#include "TF_CotacaoCompraDetalhe.h"

#include "GraficoCotacao.h"
#include "PrazoRespostaCotacao.h"
#include "QueryModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the process header as a grid: captions in row 0, their fields in row 1, and redespacho,
// destination and the two arrow buttons in row 2. The bound fields read mainTable, except
// DBT_Destino, which shows RAZAO_SOCIAL from empresa. Captions stay blank here until retranslateUi
// fills them.
void TF_CotacaoCompraDetalhe::criaCabecalho(QWidget *area, db::Query *mainTable, db::Query *empresa)
{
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
    // NoFocus leaves the keyboard focus in the field being edited when the button is clicked.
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
    // The caption spans columns 2 to 4 because the code, its button and the description sit side
    // by side below it.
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
    // Right alignment in column 5 and left alignment in column 6 bring the two arrows together.
    g->addWidget(SpeedButton3, 2, 5, Qt::AlignRight);
    g->addWidget(SpeedButton2, 2, 6, Qt::AlignLeft);
    prazoResposta = new PrazoRespostaCotacao(Panel1);
    g->addWidget(prazoResposta, 1, 7);
    g->setColumnStretch(1, 1);
}

// Builds the left panel: a button strip, the item grid and the captions of the offer rows. Strip
// and captions take fixed heights from LayoutCotacao and only the grid stretches, so its rows can
// line up with those of other columns built on the same constants.
void TF_CotacaoCompraDetalhe::criaPainelItens(QWidget *pai)
{
    using namespace LayoutCotacao;
    pnlLabels = new QFrame(pai);
    pnlLabels->setObjectName(QStringLiteral("pnlLabels"));
    pnlLabels->setFixedWidth(330);
    auto *coluna = new QVBoxLayout(pnlLabels);
    coluna->setContentsMargins(1, 1, 1, 1);
    coluna->setSpacing(0);

    auto *topo = new QFrame(pnlLabels);
    topo->setObjectName(QStringLiteral("pnlLabelsTopo"));
    topo->setFixedHeight(kAlturaTopo);
    auto *botoes = new QHBoxLayout(topo);
    botoes->setContentsMargins(2, 2, 2, 2);
    const auto botao = [&](const char *nome, const QString &texto) {
        auto *b = new QToolButton(topo);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(b);
        return b;
    };
    b_AdicionaSolicitacao = botao("b_AdicionaSolicitacao", QStringLiteral("+"));
    b_ExcluiSolicitacao = botao("b_ExcluiSolicitacao", QStringLiteral("-"));
    btnAdicionaFornecedor = botao("btnAdicionaFornecedor", QStringLiteral("+F"));
    imgBRCFOOD = new QLabel(topo);
    imgBRCFOOD->setObjectName(QStringLiteral("imgBRCFOOD"));
    imgBRCFOOD->setText(QStringLiteral("BRC"));
    imgBRCFOOD->hide();
    botoes->addWidget(imgBRCFOOD);
    botoes->addStretch(1);
    // The comparison as a chart, in a window of its own: hidden, the screen is unchanged.
    botoes->addWidget(new AlternadorGrafico(topo, [this] {
        // This callback reads m_modelo and m_selecao when it is called, not while the screen is
        // being laid out. The inner lambda turns a position into a supplier name, empty when that
        // position has no panel.
        return new GraficoCotacao(m_modelo, m_selecao, [this](int n) {
            PainelFornecedor *p = painel(n);
            return p ? p->nomeFornecedor() : QString();
        }, this);
    }));

    cxGridDBTableView5 = new QTableView(pnlLabels);
    cxGridDBTableView5->setObjectName(QStringLiteral("cxGridDBTableView5"));

    // Row captions level with the offer-header rows of every supplier column.
    Panel23 = new QFrame(pnlLabels);
    Panel23->setObjectName(QStringLiteral("Panel23"));
    // The same sum sets the footer of the "Valor Ideal" panel. If one changes without the other,
    // the two grids above end at different heights.
    Panel23->setFixedHeight(kAlturaLinha * kLinhasCabecalho + kAlturaBotoes);
    auto *g = new QGridLayout(Panel23);
    // Top margin and vertical spacing are zero so that row r can start at r * kAlturaLinha.
    g->setContentsMargins(4, 0, 4, 2);
    g->setVerticalSpacing(0);
    for (int r = 0; r < kLinhasCabecalho; ++r)
        g->setRowMinimumHeight(r, kAlturaLinha);
    // Rows as the offer header lays them: remarks take two rows, the attachment row has
    // its own caption in each column, and the format list is the buttons panel's second.
    const int linhas[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    // Entry i goes in row linhas[i]: lblObservacoes is entry 7 in row 7 and lblTotal is entry 8 in
    // row 9, which leaves row 8 to the second line of remarks. The object names are the keys by
    // which retranslateUi finds the labels.
    const char *nomes[] = {"lblLocalEntregaFornecedor", "lblPrazoEntrega", "lblValidade", "lblPrazoPagamento",
                           "lblMoeda", "lblFretePorConta", "lblValorFrete", "lblObservacoes", "lblTotal",
                           "lblDesconto", "lblAcrescimo"};
    // 11 is the length of both arrays; a new caption needs an entry in each, a new bound here and
    // a text in retranslateUi.
    for (int i = 0; i < 11; ++i) {
        auto *l = new QLabel(Panel23);
        l->setObjectName(QLatin1String(nomes[i]));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, linhas[i], 0);
    }
    auto *formato = new QLabel(Panel23);
    formato->setObjectName(QStringLiteral("lblFormatoEnvio"));
    formato->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Row kLinhasCabecalho holds no caption; its minimum height pushes the format caption down to
    // the second row of the buttons panel.
    g->setRowMinimumHeight(kLinhasCabecalho, kAlturaLinha + 4);
    g->addWidget(formato, kLinhasCabecalho + 1, 0);
    // The row after the last caption absorbs leftover height, which would otherwise be spread
    // among the caption rows and move them out of line.
    g->setRowStretch(kLinhasCabecalho + 2, 1);

    coluna->addWidget(topo);
    coluna->addWidget(cxGridDBTableView5, 1);
    coluna->addWidget(Panel23);
}

// Repeats the three parts of the item panel, with a fixed top, a stretching grid and a fixed
// footer, so that the ideal values and their total stay level with it.
void TF_CotacaoCompraDetalhe::criaPainelValorIdeal(QWidget *pai)
{
    using namespace LayoutCotacao;
    pnlFornecedorTotal = new QFrame(pai);
    pnlFornecedorTotal->setObjectName(QStringLiteral("pnlFornecedorTotal"));
    pnlFornecedorTotal->setFixedWidth(110);
    // A plain child widget fills itself with its Window colour only when this is on. Base is set
    // as well because an item view draws its background with that role.
    pnlFornecedorTotal->setAutoFillBackground(true);
    QPalette p = pnlFornecedorTotal->palette();
    p.setColor(QPalette::Window, QColor(0xE1, 0xFF, 0xE1));
    p.setColor(QPalette::Base, QColor(0xE1, 0xFF, 0xE1));
    pnlFornecedorTotal->setPalette(p);
    auto *coluna = new QVBoxLayout(pnlFornecedorTotal);
    coluna->setContentsMargins(1, 1, 1, 1);
    coluna->setSpacing(0);
    auto *topo = new QLabel(pnlFornecedorTotal);
    topo->setObjectName(QStringLiteral("lblValorIdeal"));
    topo->setFixedHeight(kAlturaTopo);
    topo->setAlignment(Qt::AlignCenter);
    cxGridValorIdeal = new QTableView(pnlFornecedorTotal);
    cxGridValorIdeal->setObjectName(QStringLiteral("cxGridValorIdeal"));
    cxGridValorIdeal->setPalette(p);
    auto *rodape = new QFrame(pnlFornecedorTotal);
    rodape->setObjectName(QStringLiteral("pnlRodapeValorIdeal"));
    rodape->setFixedHeight(kAlturaLinha * kLinhasCabecalho + kAlturaBotoes);
    auto *r = new QVBoxLayout(rodape);
    r->setContentsMargins(2, 0, 2, 0);
    lblTotalValorIdeal = new QLabel(rodape);
    lblTotalValorIdeal->setObjectName(QStringLiteral("lblTotalValorIdeal"));
    lblTotalValorIdeal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = lblTotalValorIdeal->font();
    negrito.setBold(true);
    lblTotalValorIdeal->setFont(negrito);
    // The footer has no top margin, so skipping nine row heights (rows 0 to 8) brings this label
    // to row 9, the row lblTotal has in criaPainelItens.
    lblTotalValorIdeal->setFixedHeight(kAlturaLinha);
    // Level with the suppliers' "Total" row (after the remarks' two rows).
    r->addSpacing(kAlturaLinha * 9);
    r->addWidget(lblTotalValorIdeal);
    r->addStretch(1);
    coluna->addWidget(topo);
    coluna->addWidget(cxGridValorIdeal, 1);
    coluna->addWidget(rodape);
}

// Sets the visible texts for the current language. It uses the header and item-panel widgets
// directly, so it may run only after criaCabecalho and criaPainelItens have created them.
void TF_CotacaoCompraDetalhe::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Compra de Suprimentos"));
    B_Localiza->setText(tr("Localiza"));
    B_Localiza->setToolTip(tr("Atualiza Tela"));
    b_EnviarConvite->setText(tr("Enviar Convites"));
    b_EnviarConvite->setToolTip(tr("Enviar convites da orden de compra "));
    DefineTextosBotoes();
    lblProcesso->setText(tr("Processo Compra"));
    lblDescricao->setText(tr("Descrição"));
    lblLocalEntrega->setText(tr("Local Entrega"));
    lblDataAbertura->setText(tr("Data Abertura"));
    lbOrdemCompra->setText(tr("Ordem Compra"));
    DBCkB_Redespacho->setText(tr("Redespacho"));
    Destino->setText(tr("Destino"));
    SpeedButton3->setToolTip(tr("Inicio dos Fornecedores"));
    SpeedButton2->setToolTip(tr("Final dos Fornecedores"));
    b_AdicionaSolicitacao->setToolTip(tr("Incluir Solicitação"));
    b_ExcluiSolicitacao->setToolTip(tr("Excluir Solicitação"));
    btnAdicionaFornecedor->setToolTip(tr("Incluir Participante"));
    // The row captions are local to criaPainelItens, so they are looked up by object name, and a
    // name with no match is skipped. lblLocalEntregaFornecedor needs its suffix because the header
    // already has a label named lblLocalEntrega.
    const std::pair<const char *, QString> legendas[] = {
        {"lblLocalEntregaFornecedor", tr("Local Entrega")}, {"lblPrazoEntrega", tr("Prazo Entrega")},
        {"lblValidade", tr("Validade")}, {"lblPrazoPagamento", tr("Prazo Pagamento")}, {"lblMoeda", tr("Moeda")},
        {"lblFretePorConta", tr("Frete por Conta")}, {"lblValorFrete", tr("Valor Frete")},
        {"lblObservacoes", tr("Observações")}, {"lblTotal", tr("Total")}, {"lblDesconto", tr("Desconto")},
        {"lblAcrescimo", tr("Acréscimo")}, {"lblFormatoEnvio", tr("Formato Envio")}};
    for (const auto &[nome, texto] : legendas)
        if (auto *l = findChild<QLabel *>(QLatin1String(nome)))
            l->setText(texto);
    for (const auto &[n, p] : m_paineis)
        p->retranslate();
    // While m_modelo is null there are no columns to configure, so this step is left out.
    if (m_modelo)
        configuraColunas();
}

// Gives the scrolled content and each supplier column the viewport's height and leaves their
// widths alone. It measures once per call, so it has to run again whenever that height changes,
// for example when the horizontal scroll bar appears.
void TF_CotacaoCompraDetalhe::ajustaAlturas()
{
    // Columns fill the scroll box's height; the item and "Valor Ideal" panels end where
    // the columns end, so their rows stay level with the offer grids' rows above the
    // horizontal scroll bar.
    const int altura = ScrollBox1->viewport()->height();
    QWidget *conteudo = ScrollBox1->widget();
    conteudo->resize(conteudo->width(), altura);
    for (const auto &[n, p] : m_paineis)
        p->coluna()->resize(p->coluna()->width(), altura);
    // The height taken by the scroll bar and frame. With ScrollBox1 at 400 and its viewport at 383
    // the margin is 17, so the contents of both side panels end 17 pixels higher; with equal
    // heights it is 0.
    const int margem = std::max(0, ScrollBox1->height() - altura);
    pnlLabels->setContentsMargins(0, 0, 0, margem);
    pnlFornecedorTotal->setContentsMargins(0, 0, 0, margem);
}

