// Construction of one supplier position: its queries and every widget of its column,
// named with the position's suffix, stacked from the top in the order the item panel's
// captions follow.
#include "PainelFornecedor.h"

#include "LeituraParticipacoes.h"

#include "ConsultaMateriais.h"
#include "DBRadioGroup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// W needs a constructor taking the parent. That parent then owns the object, so nothing built here
// is deleted by hand, and W may also be a db::Query, which has no place on screen. The object name
// is set at once, from the base name and the position, so a part made with a plain new would not
// be found by the name lookups.
template <typename W>
W *cria(QWidget *pai, const char *nome, int posicao)
{
    auto *w = new W(pai);
    w->setObjectName(compras::colunaPosicao(QLatin1String(nome), posicao));
    return w;
}

// A child widget does not paint its own background unless autoFillBackground is on, so without
// that call the Window colour would be set and never seen. The palette is copied, changed in one
// role and put back, which leaves the other roles as they were.
QFrame *painel(QWidget *pai, const char *nome, int posicao, const QColor &cor)
{
    QFrame *f = cria<QFrame>(pai, nome, posicao);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, cor);
    f->setPalette(p);
    return f;
}

// With NoFocus, a click on one of these buttons leaves the keyboard focus in the editor being
// typed in, and the Tab key skips them. A click handler therefore cannot count on that editor
// having had its focus-out event, and must commit or read pending text itself when it needs it.
QToolButton *botao(QWidget *pai, const char *nome, int posicao)
{
    QToolButton *b = cria<QToolButton>(pai, nome, posicao);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
}

} // namespace

// The values follow the field order claro, forte, vencedor, textoVencedor. Position 3 gives 3 % 2
// = 1 and takes the cyan set, position 4 gives 0 and takes the yellow one, so neighbouring columns
// differ. In the odd set the header and winner colours are the same; in the even set the winner
// colour is a paler yellow than the header.
CoresPosicao CoresPosicao::de(int posicao)
{
    if (posicao % 2 == 1)
        return {QColor(0xD7, 0xFF, 0xFF), QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0xFF, 0xFF), QColor(Qt::blue)};
    return {QColor(0xFF, 0xFF, 0xCE), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x80), QColor(Qt::blue)};
}

// Currency and supplier are inner joins, so a participation whose currency code has no match
// returns no row and its position reads as empty; payment condition, delivery place and reminder
// are left joins and may be missing. A discount type of 'P' shows '%', and any other value, null
// included, shows '$'. A seller "X" with a null phone gives "X - ". The aliases are the field
// names the editors are bound to in CriaPartesFornecedor, so renaming one means changing its
// binding too.
QStringList SqlParticipacao()
{
    // Every column of the participation but the attachment's bytes, which have their own
    // statements (reading them with every reopening would move files for nothing).
    return {
        QStringLiteral("SELECT cf.id_cotacao_compra_fornecedor, cf.id_cotacao_compra, cf.codigo_fornecedor,"),
        QStringLiteral("       cf.ordem, cf.codigo_moeda, cf.desconto, cf.tipo_desconto, cf.acrescimo,"),
        QStringLiteral("       cf.tipo_acrescimo, cf.tipo_frete, cf.valor_frete, cf.prazo_entrega,"),
        QStringLiteral("       cf.sequencial_local_entrega, cf.id_condicao_pagamento_compra, cf.data_validade,"),
        QStringLiteral("       cf.valor_total, cf.encerrada, cf.encerrada_web, cf.enviou_proposta,"),
        QStringLiteral("       cf.formato_envio, cf.observacao, cf.observacao_fornecedor, cf.nome_anexo,"),
        QStringLiteral("       i.descricao AS descricao_moeda, i.cifra AS cifra_moeda,"),
        QStringLiteral("       cp.descricao AS descricao_condicao_pagamento,"),
        QStringLiteral("       COALESCE(NULLIF(f.nome_fantasia, ''), f.razao_social) AS razao_social_fornecedor,"),
        QStringLiteral("       f.e_mail AS e_mail_fornecedor, f.nome_vendedor, f.id_entidade,"),
        QStringLiteral("       CASE WHEN COALESCE(f.nome_vendedor, '') = '' THEN f.fone"),
        QStringLiteral("            ELSE f.nome_vendedor || ' - ' || COALESCE(f.fone, '') END AS vendedor,"),
        QStringLiteral("       CASE WHEN cf.tipo_desconto = 'P' THEN '%' ELSE '$' END AS descricao_tipo_desconto,"),
        QStringLiteral("       CASE WHEN cf.tipo_acrescimo = 'P' THEN '%' ELSE '$' END AS descricao_tipo_acrescimo,"),
        QStringLiteral("       (SELECT count(*) FROM orben_fin.credito_pagar cr"),
        QStringLiteral("         WHERE cr.codigo_fornecedor = cf.codigo_fornecedor"),
        QStringLiteral("           AND cr.data_identificacao IS NULL) AS tem_credito,"),
        QStringLiteral("       COALESCE(NULLIF(cf.formato_envio, ''), 'W') AS tipo_envio_proposta,"),
        QStringLiteral("       le.descricao_local, 0 AS ordem_compra,"),
        QStringLiteral("       pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(cf.codigo_fornecedor) AS homologacao_brc,"),
        QStringLiteral("       COALESCE(lb.desativado, 0) AS lembrete_desativado, COALESCE(lb.quantidade, 0) AS lembrete_quantidade,"),
        QStringLiteral("       to_char(lb.ultimo_envio AT TIME ZONE orben.fuso_relogio(), 'DD/MM/YYYY HH24:MI') AS lembrete_ultimo"),
        QStringLiteral("  FROM orben_mat.cotacao_compra c"),
        QStringLiteral("  JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra"),
        QStringLiteral("  JOIN orben_fin.indice i ON i.codigo_indice = cf.codigo_moeda"),
        QStringLiteral("  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor"),
        QStringLiteral("  LEFT JOIN orben_mat.condicao_pagamento_compra cp"),
        QStringLiteral("    ON cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra"),
        QStringLiteral("  LEFT JOIN orben_mat.local_entrega le ON le.sequencial_local_entrega = cf.sequencial_local_entrega"),
        QStringLiteral("  LEFT JOIN orben_mat.cotacao_compra_lembrete lb"),
        QStringLiteral("    ON lb.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor"),
        QStringLiteral(" WHERE c.ano_processo = CAST(:ano_processo AS integer)"),
        QStringLiteral("   AND c.numero_processo = CAST(:numero_processo AS integer)"),
        QStringLiteral("   AND cf.ordem = CAST(:ordem AS integer)"),
    };
}

// Delivery term, payment condition, discount and surcharge editors are not in this list, so code
// that enables or disables the offer through it does not reach them and must treat them
// separately. The pointers are null until CriaPartesFornecedor has run.
QList<QWidget *> PainelFornecedor::editoresOferta() const
{
    return {edtLocalEntrega, btnLocalEntrega, edtMoeda, btnMoeda, edtObservacao, edtValorFrete, edtValidade,
            rdgFretePorConta, ComboProposta, btnEnviarProposta, btnExcluiFornecedor, btnAdicDocumento,
            btnExcDocumento, btnImportarPlanilha};
}

// This runs first at the end of CriaPartesFornecedor and again at each language change, so it has
// to work both with an empty position and with an open participation, and must not lose what the
// user has chosen.
void PainelFornecedor::retranslate()
{
    btnExcluiFornecedor->setToolTip(QCoreApplication::translate("PainelFornecedor", "Excluir Participante"));
    btnCadastroPrazoPagamento->setToolTip(QCoreApplication::translate("PainelFornecedor", "Cadastrar Condições de Pagamento"));
    btnObservacao->setToolTip(QCoreApplication::translate("PainelFornecedor", "Alterar Observações"));
    lblCaminhoDocumento->setText(QCoreApplication::translate("PainelFornecedor", "Anexo"));
    lblCreditoFornecedor->setText(QCoreApplication::translate("PainelFornecedor", "Existem Créditos..."));
    btnAlteraVencedor->setText(QCoreApplication::translate("PainelFornecedor", "Adicionar Vencedor"));
    btnAlteraVencedor->setToolTip(QCoreApplication::translate("PainelFornecedor", "Adicionar/Remover Vencedor"));
    btnVencedor->setText(QCoreApplication::translate("PainelFornecedor", "Alterar Vencedor"));
    btnVencedor->setToolTip(QCoreApplication::translate("PainelFornecedor", "Alterar o vencedor"));
    // The send button as designed until a participation's format gives it its own.
    if (temParticipacao()) {
        // The false argument keeps the format now chosen on screen. Reading the stored one here
        // would let a mere language change undo a choice not yet written.
        aplicaFormatoEnvio(false);
    } else {
        btnEnviarProposta->setText(QCoreApplication::translate("PainelFornecedor", "Enviar Convite"));
        // Qt looks a translation up by context and source text together. This tooltip is filed
        // under another context than its neighbours, so changing the context to match them would
        // lose its translation.
        btnEnviarProposta->setToolTip(QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Imprimir Proposta Compra"));
    }
    btnImportarPlanilha->setText(QCoreApplication::translate("PainelFornecedor", "Importar Planilha"));
    btnImportarPlanilha->setToolTip(QCoreApplication::translate("PainelFornecedor", "Importar os preços da planilha preenchida pelo fornecedor"));
    // The index is saved first because clear() resets it to -1. With Excel chosen, 1 is saved, the
    // box is emptied and refilled, and 1 is set again; an empty box gives -1 and falls back to 0,
    // PDF. Anything connected to the box's index signal also sees the passing changes, unless
    // signals are blocked.
    const int formato = cmbFormatoAnexo->currentIndex();
    cmbFormatoAnexo->clear();
    cmbFormatoAnexo->addItems({QStringLiteral("PDF"), QStringLiteral("Excel")});
    cmbFormatoAnexo->setCurrentIndex(formato < 0 ? 0 : formato);
    // The text depends on the delivery-term method in m_contexto, which is still empty on the
    // first run. setContexto only stores the new values, so this label follows a changed method
    // only when its text is set again.
    txtPrazoEntrega->setText(textoPrazoEntrega());
    // Captions pair by position with the values given to setItems in CriaPartesFornecedor:
    // "Emitente" is C, "Destinatário" is F and "A Retirar" is R. Reordering one list without the
    // other would store the wrong freight type under a correct-looking caption.
    rdgFretePorConta->setCaptions({QCoreApplication::translate("PainelFornecedor", "Emitente"), QCoreApplication::translate("PainelFornecedor", "Destinatário"), QCoreApplication::translate("PainelFornecedor", "A Retirar")});
}

// The caller owns the returned object, but the widgets belong to `area` and the queries to `dono`,
// so the raw pointers inside are valid only while those two live. In the other direction,
// Q_Fornecedor keeps a pointer to Upd_Fornecedor, a member of the returned object, which must
// therefore stay alive while the query can still write. The caller still has to call liga() to
// connect the editors, and to open the participation.
std::unique_ptr<PainelFornecedor> CriaPartesFornecedor(QWidget *dono, QWidget *area, int n)
{
    auto p = std::make_unique<PainelFornecedor>();
    p->m_posicao = n;
    const CoresPosicao cores = CoresPosicao::de(n);
    using namespace LayoutCotacao;

    // Writing a participation: by its id, with every column a person may change; its
    // attachment bytes are written by their own statements.
    p->Upd_Fornecedor.setModifySql(QStringList{
        QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor"),
        QStringLiteral("   SET codigo_moeda = :CODIGO_MOEDA, tipo_frete = :TIPO_FRETE, valor_frete = :VALOR_FRETE,"),
        QStringLiteral("       desconto = :DESCONTO, acrescimo = :ACRESCIMO, tipo_acrescimo = :TIPO_ACRESCIMO,"),
        QStringLiteral("       prazo_entrega = :PRAZO_ENTREGA, valor_total = :VALOR_TOTAL, encerrada = :ENCERRADA,"),
        QStringLiteral("       tipo_desconto = :TIPO_DESCONTO, data_validade = :DATA_VALIDADE,"),
        QStringLiteral("       observacao = :OBSERVACAO, enviou_proposta = :ENVIOU_PROPOSTA,"),
        QStringLiteral("       sequencial_local_entrega = :SEQUENCIAL_LOCAL_ENTREGA,"),
        QStringLiteral("       id_condicao_pagamento_compra = :ID_CONDICAO_PAGAMENTO_COMPRA,"),
        QStringLiteral("       nome_anexo = :NOME_ANEXO, formato_envio = :FORMATO_ENVIO,"),
        QStringLiteral("       observacao_fornecedor = :OBSERVACAO_FORNECEDOR"),
        QStringLiteral(" WHERE id_cotacao_compra_fornecedor = :OLD_ID_COTACAO_COMPRA_FORNECEDOR")});
    // The id is the only condition here, as in the update above, so neither statement notices that
    // someone else changed the row in the meantime: the last write wins. If the row is already
    // gone, both simply affect no rows.
    p->Upd_Fornecedor.setDeleteSql(QStringList{
        QStringLiteral("DELETE FROM orben_mat.cotacao_compra_fornecedor"),
        QStringLiteral(" WHERE id_cotacao_compra_fornecedor = :OLD_ID_COTACAO_COMPRA_FORNECEDOR")});

    // The queries hang from `dono` and not from the column, so they do not go away with the
    // column's widgets.
    p->Q_Fornecedor = cria<db::Query>(dono, "Q_Fornecedor", n);
    p->Q_Fornecedor->setSql(SqlParticipacao());
    p->Q_Fornecedor->setCachedUpdates(true);
    // The select joins several tables and adds computed columns, so the writing is left to the
    // statements of Upd_Fornecedor, which touch the participation table alone. A new editable
    // column must be added to both the select and the update, or its edits will not reach the
    // table.
    p->Q_Fornecedor->setUpdateObject(&p->Upd_Fornecedor);

    p->Q_PrazoPagamento = cria<db::Query>(dono, "Q_PrazoPagamento", n);
    p->Q_PrazoPagamento->setSql(SqlCondicoesPagamento());

    // Every bound editor below shares this one dataset, so they all show and change the same
    // participation row.
    db::Query *q = p->Q_Fornecedor;

    // The column ----------------------------------------------------------------------
    p->pnlFornecedor = painel(area, "pnlFornecedor", n, cores.claro);
    p->pnlFornecedor->setFixedWidth(kLarguraColuna);
    p->pnlFornecedor->setFrameShape(QFrame::Box);
    // An explicit hide() keeps the column hidden even when its parent is shown. It is not added to
    // any layout of `area` here either; the screen places it and then shows it.
    p->pnlFornecedor->hide();
    auto *coluna = new QVBoxLayout(p->pnlFornecedor);
    coluna->setContentsMargins(1, 1, 1, 1);
    coluna->setSpacing(0);

    p->pnlMovimentacao = painel(p->pnlFornecedor, "pnlMovimentacao", n, cores.claro);
    p->pnlMovimentacao->setFixedHeight(4);

    // Supplier header -----------------------------------------------------------------
    p->PanelFornecedor = painel(p->pnlFornecedor, "PanelFornecedor", n, cores.forte);
    // The strip above takes 4 pixels and the column has no spacing, so 4 + 48 gives the 52 of
    // kAlturaTopo. The 4 is written in both places: change one alone and the grid no longer starts
    // level with the item panel.
    p->PanelFornecedor->setFixedHeight(kAlturaTopo - 4);
    auto *cab = new QHBoxLayout(p->PanelFornecedor);
    cab->setContentsMargins(4, 2, 2, 2);
    auto *nomes = new QVBoxLayout;
    nomes->setSpacing(0);
    p->txtRazaoFornecedor = cria<QLabel>(p->PanelFornecedor, "txtRazaoFornecedor", n);
    QFont negrito = p->txtRazaoFornecedor->font();
    negrito.setBold(true);
    p->txtRazaoFornecedor->setFont(negrito);
    p->txtRazaoFornecedor->setCursor(Qt::PointingHandCursor);
    p->txtVendedorFornecedor = cria<QLabel>(p->PanelFornecedor, "txtVendedorFornecedor", n);
    nomes->addWidget(p->txtRazaoFornecedor);
    nomes->addWidget(p->txtVendedorFornecedor);
    cab->addLayout(nomes, 1);
    p->pnlBotoesFornecedor = painel(p->PanelFornecedor, "pnlBotoesFornecedor", n, cores.forte);
    auto *direita = new QHBoxLayout(p->pnlBotoesFornecedor);
    direita->setContentsMargins(0, 0, 0, 0);
    p->imgFornecedor = cria<QLabel>(p->pnlBotoesFornecedor, "imgFornecedor", n);
    p->imgFornecedor->setFixedSize(20, 20);
    p->btnExcluiFornecedor = botao(p->pnlBotoesFornecedor, "btnExcluiFornecedor", n);
    p->btnExcluiFornecedor->setText(QStringLiteral("X"));
    direita->addWidget(p->imgFornecedor);
    direita->addWidget(p->btnExcluiFornecedor);
    cab->addWidget(p->pnlBotoesFornecedor);

    // Offer grid: the view is given its model by the screen ---------------------------
    p->cxGrid = painel(p->pnlFornecedor, "cxGrid", n, cores.claro);
    auto *gradeLayout = new QVBoxLayout(p->cxGrid);
    gradeLayout->setContentsMargins(0, 0, 0, 0);
    p->cxGridFor = cria<QTableView>(p->cxGrid, "cxGridFor", n);
    p->cxGridFor->verticalHeader()->hide();
    // Default and minimum height are both 19 and the mode is Fixed, so neither the user nor the
    // contents can change a row: ten rows are always 190 pixels. The rows stay level with the item
    // panel only under that rule.
    p->cxGridFor->verticalHeader()->setDefaultSectionSize(kAlturaLinhaGrade);
    p->cxGridFor->verticalHeader()->setMinimumSectionSize(kAlturaLinhaGrade);
    p->cxGridFor->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // This hides the bars but does not stop the view from scrolling by wheel or keyboard.
    p->cxGridFor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p->cxGridFor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p->cxGridFor->horizontalHeader()->setSectionsMovable(false);
    p->cxGridFor->horizontalHeader()->setSectionsClickable(false);
    p->cxGridFor->setSelectionMode(QAbstractItemView::SingleSelection);
    p->cxGridFor->setSelectionBehavior(QAbstractItemView::SelectItems);
    // All triggers are on, so a cell opens its editor as soon as it becomes current. Which cells
    // can be edited is then decided by the model's item flags alone.
    p->cxGridFor->setEditTriggers(QAbstractItemView::AllEditTriggers);
    {
        QPalette pal = p->cxGridFor->palette();
        // An item view fills its background with the Base role, so the Window colour set by
        // painel() on the surrounding frame would not show behind the cells.
        pal.setColor(QPalette::Base, cores.claro);
        p->cxGridFor->setPalette(pal);
    }
    gradeLayout->addWidget(p->cxGridFor);

    // Offer header ----------------------------------------------------------------------
    p->PanelFornecedorCotacao = painel(p->pnlFornecedor, "PanelFornecedorCotacao", n, cores.claro);
    // 13 rows of 24 make 312 pixels. A new row in the grid below needs kLinhasCabecalho raised, or
    // the rows are squeezed into the same height.
    p->PanelFornecedorCotacao->setFixedHeight(kAlturaLinha * kLinhasCabecalho);
    auto *cot = new QVBoxLayout(p->PanelFornecedorCotacao);
    cot->setContentsMargins(2, 0, 2, 0);
    cot->setSpacing(0);
    p->PanelFornecedorDados = painel(p->PanelFornecedorCotacao, "PanelFornecedorDados", n, cores.claro);
    auto *g = new QGridLayout(p->PanelFornecedorDados);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(0);
    for (int r = 0; r < kLinhasCabecalho; ++r)
        g->setRowMinimumHeight(r, kAlturaLinha);
    cot->addWidget(p->PanelFornecedorDados);

    // The height of 22 leaves room inside a 24-pixel row, so an editor never pushes its row taller
    // than the caption beside it. `campo` has to be a column of SqlParticipacao. The lambda
    // captures locals by reference and is used only within this function.
    const auto edit = [&](const char *nome, const char *campo) {
        auto *e = cria<ui::DBEdit>(p->PanelFornecedorDados, nome, n);
        e->setDataField(q, QLatin1String(campo));
        e->setFixedHeight(kAlturaLinha - 2);
        return e;
    };
    const auto texto = [&](const char *nome, const char *campo) {
        auto *t = cria<ui::DBText>(p->PanelFornecedorDados, nome, n);
        t->setDataField(q, QLatin1String(campo));
        return t;
    };
    const auto pequeno = [&](const char *nome) {
        QToolButton *b = botao(p->PanelFornecedorDados, nome, n);
        b->setText(QStringLiteral("..."));
        b->setFixedSize(kAlturaLinha - 2, kAlturaLinha - 2);
        return b;
    };

    // Row 0: delivery place
    p->edtLocalEntrega = edit("edtLocalEntrega", "SEQUENCIAL_LOCAL_ENTREGA");
    p->edtLocalEntrega->setFixedWidth(60);
    p->btnLocalEntrega = pequeno("btnLocalEntrega");
    p->txtLocalEntrega = texto("txtLocalEntrega", "DESCRICAO_LOCAL");
    g->addWidget(p->edtLocalEntrega, 0, 0);
    g->addWidget(p->btnLocalEntrega, 0, 1);
    g->addWidget(p->txtLocalEntrega, 0, 2, 1, 3);
    // Row 1: delivery term and its method
    p->edtPrazoEntrega = edit("edtPrazoEntrega", "PRAZO_ENTREGA");
    p->edtPrazoEntrega->setFixedWidth(60);
    p->txtPrazoEntrega = cria<QLabel>(p->PanelFornecedorDados, "txtPrazoEntrega", n);
    g->addWidget(p->edtPrazoEntrega, 1, 0);
    g->addWidget(p->txtPrazoEntrega, 1, 1, 1, 4);
    // Row 2: validity
    p->edtValidade = cria<ui::DBDateEdit>(p->PanelFornecedorDados, "edtValidade", n);
    p->edtValidade->setDataField(q, QStringLiteral("DATA_VALIDADE"));
    p->edtValidade->setFixedHeight(kAlturaLinha - 2);
    g->addWidget(p->edtValidade, 2, 0, 1, 3);
    // Row 3: payment condition
    p->cmbPrazoPagamento = cria<ui::DBLookupComboBox>(p->PanelFornecedorDados, "cmbPrazoPagamento", n);
    p->cmbPrazoPagamento->setDataField(q, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"));
    // The participation stores the condition's id, while the box lists DESCRICAO from
    // Q_PrazoPagamento. Until that query is opened there is nothing to choose from.
    p->cmbPrazoPagamento->setListSource(p->Q_PrazoPagamento, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"),
                                        QStringLiteral("DESCRICAO"));
    p->cmbPrazoPagamento->setFixedHeight(kAlturaLinha - 2);
    p->btnCadastroPrazoPagamento = pequeno("btnCadastroPrazoPagamento");
    p->btnCadastroPrazoPagamento->setText(QStringLiteral("+"));
    g->addWidget(p->cmbPrazoPagamento, 3, 0, 1, 4);
    g->addWidget(p->btnCadastroPrazoPagamento, 3, 4);
    // Row 4: currency
    p->edtMoeda = edit("edtMoeda", "CODIGO_MOEDA");
    p->edtMoeda->setFixedWidth(60);
    p->btnMoeda = pequeno("btnMoeda");
    p->txtMoeda = texto("txtMoeda", "DESCRICAO_MOEDA");
    g->addWidget(p->edtMoeda, 4, 0);
    g->addWidget(p->btnMoeda, 4, 1);
    g->addWidget(p->txtMoeda, 4, 2, 1, 3);
    // Row 5: freight choice
    p->rdgFretePorConta = cria<ui::DBRadioGroup>(p->PanelFornecedorDados, "rdgFretePorConta", n);
    p->rdgFretePorConta->setDataField(q, QStringLiteral("TIPO_FRETE"));
    p->rdgFretePorConta->setItems({{}, {}, {}}, {QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("R")});
    g->addWidget(p->rdgFretePorConta, 5, 0, 1, 5);
    // Row 6: freight value
    p->edtValorFrete = edit("edtValorFrete", "VALOR_FRETE");
    p->edtValorFrete->setAlignment(Qt::AlignRight);
    g->addWidget(p->edtValorFrete, 6, 0, 1, 3);
    // Row 7: remarks (two rows high)
    p->edtObservacao = cria<ui::DBMemo>(p->PanelFornecedorDados, "edtObservacao", n);
    p->edtObservacao->setDataField(q, QStringLiteral("OBSERVACAO_FORNECEDOR"));
    // Two rows of 24 less 2 give 46 pixels. The memo spans rows 7 and 8, which is why the next
    // widgets go in row 9.
    p->edtObservacao->setFixedHeight(kAlturaLinha * 2 - 2);
    p->btnObservacao = pequeno("btnObservacao");
    g->addWidget(p->edtObservacao, 7, 0, 2, 4);
    g->addWidget(p->btnObservacao, 7, 4, Qt::AlignTop);
    // Row 9: total with its currency sign
    p->txtValorTotal = texto("txtValorTotal", "VALOR_TOTAL");
    p->txtValorTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p->txtValorTotal->setFont(negrito);
    p->txtCifraMoeda = texto("txtCifraMoeda", "CIFRA_MOEDA");
    g->addWidget(p->txtCifraMoeda, 9, 0);
    g->addWidget(p->txtValorTotal, 9, 1, 1, 2);
    // Rows 10 and 11: discount and surcharge with their types
    p->edtDesconto = edit("edtDesconto", "DESCONTO");
    p->edtDesconto->setAlignment(Qt::AlignRight);
    p->edtTipoDesconto = cria<ui::DBComboBox>(p->PanelFornecedorDados, "edtTipoDesconto", n);
    // This field is computed by the select and is absent from the update statement, so a choice
    // made here is not written by itself: codigosDaOferta() must turn it into the stored type
    // before the row is written. The items must match the '%' and '$' the select returns. The
    // surcharge type works the same way.
    p->edtTipoDesconto->setDataField(q, QStringLiteral("DESCRICAO_TIPO_DESCONTO"));
    p->edtTipoDesconto->setItems({QStringLiteral("%"), QStringLiteral("$")});
    p->edtAcrescimo = edit("edtAcrescimo", "ACRESCIMO");
    p->edtAcrescimo->setAlignment(Qt::AlignRight);
    p->edtTipoAcrescimo = cria<ui::DBComboBox>(p->PanelFornecedorDados, "edtTipoAcrescimo", n);
    p->edtTipoAcrescimo->setDataField(q, QStringLiteral("DESCRICAO_TIPO_ACRESCIMO"));
    p->edtTipoAcrescimo->setItems({QStringLiteral("%"), QStringLiteral("$")});
    g->addWidget(p->edtDesconto, 10, 0, 1, 2);
    g->addWidget(p->edtTipoDesconto, 10, 2);
    g->addWidget(p->edtAcrescimo, 11, 0, 1, 2);
    g->addWidget(p->edtTipoAcrescimo, 11, 2);
    // Row 12: the attachment
    p->pnlAnexoFornecedor = painel(p->PanelFornecedorDados, "pnlAnexoFornecedor", n, cores.claro);
    auto *anexo = new QHBoxLayout(p->pnlAnexoFornecedor);
    anexo->setContentsMargins(0, 0, 0, 0);
    p->lblCaminhoDocumento = cria<QLabel>(p->pnlAnexoFornecedor, "lblCaminhoDocumento", n);
    p->btnAdicDocumento = botao(p->pnlAnexoFornecedor, "btnAdicDocumento", n);
    p->btnAdicDocumento->setText(QStringLiteral("+"));
    p->btnExcDocumento = botao(p->pnlAnexoFornecedor, "btnExcDocumento", n);
    p->btnExcDocumento->setText(QStringLiteral("-"));
    p->txtAnexo = cria<QLabel>(p->pnlAnexoFornecedor, "txtAnexo", n);
    p->txtAnexo->setCursor(Qt::PointingHandCursor);
    anexo->addWidget(p->lblCaminhoDocumento);
    anexo->addWidget(p->btnAdicDocumento);
    anexo->addWidget(p->btnExcDocumento);
    anexo->addWidget(p->txtAnexo, 1);
    g->addWidget(p->pnlAnexoFornecedor, 12, 0, 1, 5);
    // Column 2 takes all the spare width, so the codes and small buttons keep their size while the
    // descriptions grow.
    g->setColumnStretch(2, 1);

    // Buttons panel -----------------------------------------------------------------
    p->PanelFornecedorBotoes = painel(p->pnlFornecedor, "PanelFornecedorBotoes", n, cores.claro);
    // The height is fixed, so a row added through acrescentaLinhaBotoes has to fit within these
    // 108 pixels along with the four placed here.
    p->PanelFornecedorBotoes->setFixedHeight(kAlturaBotoes);
    auto *bot = new QGridLayout(p->PanelFornecedorBotoes);
    bot->setContentsMargins(2, 2, 2, 2);
    bot->setSpacing(2);
    p->lblCreditoFornecedor = cria<QLabel>(p->PanelFornecedorBotoes, "lblCreditoFornecedor", n);
    {
        QPalette pal = p->lblCreditoFornecedor->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        p->lblCreditoFornecedor->setPalette(pal);
        p->lblCreditoFornecedor->setCursor(Qt::PointingHandCursor);
    }
    p->btnAlteraVencedor = botao(p->PanelFornecedorBotoes, "btnAlteraVencedor", n);
    p->btnVencedor = botao(p->PanelFornecedorBotoes, "btnVencedor", n);
    p->ComboProposta = cria<QComboBox>(p->PanelFornecedorBotoes, "ComboProposta", n);
    // formatoEnvio() reports the format by index, so the order carries meaning: 0 printed, 1
    // e-mail, 2 web. Inserting an entry in the middle would shift the ones after it.
    p->ComboProposta->addItems({QStringLiteral("Fax"), QStringLiteral("E-Mail"), QStringLiteral("Web")});
    p->cmbFormatoAnexo = cria<QComboBox>(p->PanelFornecedorBotoes, "cmbFormatoAnexo", n);
    p->cmbFormatoAnexo->addItems({QStringLiteral("PDF"), QStringLiteral("Excel")});
    p->cmbFormatoAnexo->setCurrentIndex(0);
    p->btnEnviarProposta = botao(p->PanelFornecedorBotoes, "btnEnviarProposta", n);
    // A tool button shows only its icon by default once it has one; this style keeps the caption
    // visible too.
    p->btnEnviarProposta->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    p->btnEnviarProposta->setIconSize(QSize(16, 16));
    p->pnlLinha = cria<QFrame>(p->PanelFornecedorBotoes, "pnlLinha", n);
    p->pnlLinha->setFrameShape(QFrame::HLine);
    p->btnEncerrarCotacao = botao(p->PanelFornecedorBotoes, "btnEncerrarCotacao", n);
    p->btnImportarPlanilha = botao(p->PanelFornecedorBotoes, "btnImportarPlanilha", n);
    bot->addWidget(p->lblCreditoFornecedor, 0, 0);
    bot->addWidget(p->btnAlteraVencedor, 0, 1);
    bot->addWidget(p->btnVencedor, 0, 2);
    bot->addWidget(p->ComboProposta, 1, 0);
    bot->addWidget(p->cmbFormatoAnexo, 1, 1);
    bot->addWidget(p->btnEnviarProposta, 1, 2);
    bot->addWidget(p->pnlLinha, 2, 0, 1, 3);
    bot->addWidget(p->btnEncerrarCotacao, 3, 0, 1, 2);
    bot->addWidget(p->btnImportarPlanilha, 3, 2);

    coluna->addWidget(p->pnlMovimentacao);
    coluna->addWidget(p->PanelFornecedor);
    // The grid is the only part with a stretch factor. The others are fixed at 52 + 312 + 108 =
    // 472 pixels, so the grid gets whatever height remains.
    coluna->addWidget(p->cxGrid, 1);
    coluna->addWidget(p->PanelFornecedorCotacao);
    coluna->addWidget(p->PanelFornecedorBotoes);

    // This must come last, since it uses widgets created all through the function. The query is
    // not open yet, so the send button gets its default caption.
    p->retranslate();
    return p;
}
