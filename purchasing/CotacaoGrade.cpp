// The item grid of the quotation screen: one model over the item query, viewed by the
// item grid, the "Valor Ideal" grid and each supplier's offer grid, each view showing
// its own columns. The views share the model's selection, so the current item is one
// for all of them, and follow each other's vertical position; a row typed in any of
// them is stored (checks, totals, offer lines) before another row becomes current.
#include "TF_CotacaoCompraDetalhe.h"

#include "AjusteLargurasCotacao.h"
#include "ConsultaMateriais.h"
#include "Consultas.h"
#include "DelegadoTextoCortado.h"
#include "Format.h"
#include "GridHeader.h"
#include "Guard.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

namespace {

// The tax type column is a list of its two values. Enter and Tab in a cell editor are
// the screen's (teclaGrade): the value is stored and the next cell typed in. A cell
// too narrow for its value shows the whole value as its tip.
class DelegadoOferta : public ui::DelegadoTextoCortado {
public:
    using ui::DelegadoTextoCortado::DelegadoTextoCortado;
    std::function<bool(const QModelIndex &)> ehLista;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (ehLista && ehLista(index)) {
            auto *c = new QComboBox(parent);
            c->addItems({QStringLiteral("%"), QStringLiteral("$")});
            return c;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *c = qobject_cast<QComboBox *>(editor)) {
            c->setCurrentText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *c = qobject_cast<QComboBox *>(editor)) {
            model->setData(index, c->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

QString maiusculo(const char *s) { return QString::fromLatin1(s); }

} // namespace

void TF_CotacaoCompraDetalhe::configuraGrade()
{
    m_modelo = new ui::QueryModel(this);
    m_modelo->setObjectName(QStringLiteral("DS_Material"));
    m_modelo->setQuery(Q_Material);
    m_selecao = new QItemSelectionModel(m_modelo, this);
    m_modelo->onCellStyle = [this](int linha, int coluna, ui::CellStyle &estilo) { estiloCelula(linha, coluna, estilo); };
    m_modelo->onCellEditable = [this](int linha, int coluna) { return celulaEditavel(linha, coluna); };
    connect(m_selecao, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual, const QModelIndex &anterior) { mudouLinhaVisao(atual, anterior); });
    // The query moving by itself (a reopening, a locate) moves the views.
    connect(Q_Material, &db::Query::currentRowChanged, this, [this](int linha) {
        if (m_mudandoLinha || linha < 0 || linha >= m_modelo->rowCount() || !isVisible())
            return;
        const QModelIndex atual = m_selecao->currentIndex();
        if (atual.isValid() && atual.row() == linha)
            return;
        m_mudandoLinha = true;
        m_selecao->setCurrentIndex(m_modelo->index(linha, atual.isValid() ? atual.column() : 0),
                                   QItemSelectionModel::ClearAndSelect);
        m_mudandoLinha = false;
    });
    connect(Q_Material, &db::Query::reset, this, [this] { configuraColunas(); });

    m_larguras = new compras::AjusteLargurasCotacao(this, m_modelo, ScrollBox1->widget());
    ligaVisao(cxGridDBTableView5);
    ligaVisao(cxGridValorIdeal);
    cxGridValorIdeal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxGridDBTableView5->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cxGridDBTableView5->setMouseTracking(true);

    // Leaving the grids stores a typed row, unless the quotation has winners.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        const auto naGrade = [this](QWidget *w) {
            for (const QPointer<QTableView> &v : m_visoes)
                if (v && w && (w == v || v->isAncestorOf(w)))
                    return true;
            return false;
        };
        if (!isVisible() || FConsultandoMaterial || !naGrade(antes) || naGrade(depois))
            return;
        if (Q_Material->state() == db::State::Edit)
            ui::guarded([this] {
                if (!ExisteVencedor())
                    AtualizaDadosMateriais();
            });
    });
}

void TF_CotacaoCompraDetalhe::ligaVisao(QTableView *v)
{
    using namespace LayoutCotacao;
    // Its height is fixed below: the header need not measure a thousand captions.
    ui::GridHeader::install(v);
    v->setModel(m_modelo);
    v->setSelectionModel(m_selecao);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectItems);
    v->verticalHeader()->hide();
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->verticalHeader()->setMinimumSectionSize(kAlturaLinhaGrade);
    v->verticalHeader()->setDefaultSectionSize(kAlturaLinhaGrade);
    v->horizontalHeader()->setSectionsMovable(false);
    v->horizontalHeader()->setSectionsClickable(false);
    v->horizontalHeader()->setFixedHeight(kAlturaLinhaGrade + 4);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not on a change of the current cell: the views share it, and each would open an
    // editor of its own (hidden columns too), the last one taking the focus away from the
    // grid being typed in. The keys open the next cell's editor themselves.
    v->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                       | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    v->setTabKeyNavigation(true);
    auto *delegado = new DelegadoOferta(v);
    delegado->ehLista = [this](const QModelIndex &i) {
        return m_colunas.nomeCampo(i.column()) == QLatin1String("TIPO_IMPOSTO");
    };
    // The screen's own hint of a cell, while it shows, is not replaced by the cell's text.
    delegado->dicaPropria = [this](const QModelIndex &i) {
        return FHintDisplayed && i.row() == FGridRecord && i.column() == FItem;
    };
    v->setItemDelegate(delegado);
    // Its events (and its viewport's) reach eventFilter through the base screen, which
    // watches the whole application; no filter of its own, or each would come twice.
    connect(v->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) { sincronizaRolagem(valor); });
    m_visoes << v;
}

void TF_CotacaoCompraDetalhe::configuraVisaoFornecedor(int n)
{
    PainelFornecedor *p = painel(n);
    ligaVisao(p->grade());
    p->grade()->setMouseTracking(false);
    p->grade()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_larguras->acompanha(n, p->grade(), p->coluna());
    if (Q_Material->isActive())
        configuraColunas();
}

void TF_CotacaoCompraDetalhe::sincronizaRolagem(int valor)
{
    if (m_rolando)
        return;
    m_rolando = true;
    for (const QPointer<QTableView> &v : m_visoes)
        if (v && v->verticalScrollBar()->value() != valor)
            v->verticalScrollBar()->setValue(valor);
    m_rolando = false;
}

void TF_CotacaoCompraDetalhe::configuraColunas()
{
    // Which position and which per-position field each column of the model is, read once
    // per opening so that styling and editing a cell need no look-up by name.
    const int colunas = m_modelo->columnCount();
    m_colunas.resolve(*Q_Material, FUltimoIndiceFornecedorCriado);

    const auto mostra = [&](QTableView *v, const std::vector<std::pair<QString, int>> &visiveis) {
        if (!v)
            return;
        // With its updates off, the header hides a section without working out where it
        // was on the screen (which takes a walk over every section before it): hundreds
        // of columns hidden in a view are then one pass, not one pass each.
        QHeaderView *h = v->horizontalHeader();
        const bool atualiza = h->updatesEnabled();
        h->setUpdatesEnabled(false);
        struct Religa {
            QHeaderView *h;
            bool atualiza;
            ~Religa() { h->setUpdatesEnabled(atualiza); }
        } religa{h, atualiza};
        for (int c = 0; c < colunas; ++c)
            v->setColumnHidden(c, true);
        // Shown in the given order, whatever the statement's: the keys move through the
        // cells as they are seen.
        int ordem = 0;
        for (const auto &[campo, largura] : visiveis) {
            const int c = m_modelo->columnOf(campo);
            if (c < 0)
                continue;
            v->setColumnHidden(c, false);
            v->setColumnWidth(c, largura);
            if (h->visualIndex(c) != ordem)
                h->moveSection(h->visualIndex(c), ordem);
            ++ordem;
        }
    };
    const auto titulo = [&](const QString &campo, const QString &texto) {
        if (Q_Material->hasField(campo) || !Q_Material->isActive())
            Q_Material->fieldOptions(campo).displayLabel = texto;
    };
    titulo(QStringLiteral("NOME_MATERIAL"), tr("Material"));
    titulo(QStringLiteral("QUANTIDADE_SOLICITACAO"), tr("Qtde"));
    titulo(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und"));
    titulo(QStringLiteral("MENOR_VALOR"), tr("Valor Ideal"));
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n)
        for (const auto &c : compras::ColunasCotacao::colunasOferta())
            titulo(compras::colunaPosicao(maiusculo(c.campo), n), tr(c.titulo));
    // Captions only: the views keep the columns they show.
    m_modelo->refreshOptions();

    mostra(cxGridDBTableView5, {{QStringLiteral("NOME_MATERIAL"), 210},
                                {QStringLiteral("QUANTIDADE_SOLICITACAO"), 60},
                                {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), 40}});
    mostra(cxGridValorIdeal, {{QStringLiteral("MENOR_VALOR"), 104}});
    {
        // The buyer's widths (the template's by default), the same in every supplier's grid.
        compras::AjusteLargurasCotacao::Aplicando aplicando(*m_larguras);
        const auto &oferta = compras::ColunasCotacao::colunasOferta();
        for (const auto &[n, p] : m_paineis) {
            std::vector<std::pair<QString, int>> visiveis;
            for (size_t c = 0; c < oferta.size(); ++c)
                visiveis.emplace_back(compras::colunaPosicao(maiusculo(oferta[c].campo), n), m_larguras->largura(int(c)));
            mostra(p->grade(), visiveis);
        }
    }
    m_larguras->ajustaColunas();
}

bool TF_CotacaoCompraDetalhe::celulaEditavel(int linha, int coluna) const
{
    if (m_existeVencedor || NO_Update())
        return false;
    return m_colunas.editavel(*Q_Material, linha, coluna);
}

void TF_CotacaoCompraDetalhe::estiloCelula(int linha, int coluna, ui::CellStyle &estilo)
{
    if (!FConsultandoMaterial)
        m_colunas.estilo(*Q_Material, linha, coluna, m_variosVencedores, estilo);
}

void TF_CotacaoCompraDetalhe::mudouLinhaVisao(const QModelIndex &atual, const QModelIndex &anterior)
{
    if (m_mudandoLinha || FConsultandoMaterial || !atual.isValid())
        return;
    if (anterior.isValid() && anterior.row() == atual.row())
        return;
    bool guardou = true;
    if (Q_Material->state() == db::State::Edit) {
        guardou = false;
        ui::guarded([&] {
            AtualizaDadosMateriais();
            guardou = true;
        });
    }
    m_mudandoLinha = true;
    if (!guardou && anterior.isValid()) {
        // The row was refused: stay on it with what was typed.
        QTimer::singleShot(0, this, [this, anterior] {
            m_mudandoLinha = true;
            m_selecao->setCurrentIndex(anterior, QItemSelectionModel::ClearAndSelect);
            m_mudandoLinha = false;
        });
    } else {
        Q_Material->setRow(atual.row());
    }
    m_mudandoLinha = false;
}

void TF_CotacaoCompraDetalhe::MontaConsultaMateriais()
{
    const int total = TotalFornecedores(true);
    for (int n = 1; n <= total; ++n)
        CriaPainelFornecedor(n);
    iniciaConsultaMateriais(total);
    concluiConsultaMateriais();
}

void TF_CotacaoCompraDetalhe::iniciaConsultaMateriais(int total)
{
    db::Query &processo = *m_lista;
    Q_Material->close();
    Q_Material->setSql(compras::montaSqlMateriais(total));
    Q_Material->param(QStringLiteral("ano_processo")).setAsInteger(processo.field(QStringLiteral("ANO_PROCESSO")).asInteger());
    Q_Material->param(QStringLiteral("numero_processo"))
        .setAsInteger(processo.field(QStringLiteral("NUMERO_PROCESSO")).asInteger());
    // The currency switch is read before the statement is bound, and again at every
    // rebuild: a supplier whose currency was changed and stored since the screen opened
    // must be compared converted.
    Q_VerificaConversao->close();
    Q_VerificaConversao->param(QStringLiteral("id_cotacao_compra")).setAsInteger(m_idCotacao);
    Q_VerificaConversao->open();
    m_converter = Q_VerificaConversao->isEmpty() ? QStringLiteral("N")
                                                 : Q_VerificaConversao->field(QStringLiteral("CONVERTER")).asString();
    m_indices.clear();
    if (total > 0) {
        Q_Material->param(QStringLiteral("data_base"))
            .setAsDateTime(processo.field(QStringLiteral("DATA_ABERTURA")).asDateTime());
        Q_Material->param(QStringLiteral("converter")).setAsString(m_converter);
    }
    m_existeVencedor = ExisteVencedor();
    m_variosVencedores = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                         && Q_Parametros->field(QStringLiteral("PERMITE_VARIOS_VENCEDORES")).asInteger() != 0;
    Q_Material->beginOpen();
}

void TF_CotacaoCompraDetalhe::concluiConsultaMateriais()
{
    FConsultandoMaterial = true;
    try {
        Q_Material->finishOpen();
        Q_MaterialAfterOpen();
    } catch (...) {
        FConsultandoMaterial = false;
        throw;
    }
    FConsultandoMaterial = false;
    AtualizaGradesFornecedores();
}

void TF_CotacaoCompraDetalhe::Q_MaterialAfterOpen()
{
    if (FInserindoFornecedor)
        return;
    const auto formato = [&](const QString &campo, const QString &picture) {
        if (Q_Material->hasField(campo))
            Q_Material->fieldOptions(campo).displayFormat = picture;
    };
    const QString dois = QStringLiteral(",0.00");
    formato(QStringLiteral("MENOR_VALOR"), dois);
    formato(QStringLiteral("TOTAL_MENOR_VALOR"), dois);
    formato(QStringLiteral("VALOR_ULTIMA_COMPRA"), dois);
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
        formato(compras::colunaPosicao(QStringLiteral("VALOR_UNITARIO"), n), QStringLiteral(",0.00000"));
        for (const char *c : {"VALOR_IMPOSTO", "PERCENTUAL_ICMS", "VALOR_TOTAL", "VALOR_ACRESCIMO", "VALOR_DESCONTO",
                              "VALOR_ICMS_ST"})
            formato(compras::colunaPosicao(QLatin1String(c), n), dois);
    }
    configuraColunas();

    const bool brc = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                     && Q_Parametros->field(QStringLiteral("UTILIZA_NORMATIVA_BRC")).asInteger() == 1;
    if (!brc) {
        imgBRCFOOD->hide();
        FItensRastreados = -1;
    } else if (Q_Material->isEmpty()) {
        imgBRCFOOD->hide();
        FItensRastreados = -1;
    } else {
        FItensRastreados = int(Q_Material->field(QStringLiteral("ITENS_BRC_RASTREADO")).asInteger());
        imgBRCFOOD->setVisible(FItensRastreados > 0);
    }
}

void TF_CotacaoCompraDetalhe::AtualizaGradesFornecedores()
{
    lblTotalValorIdeal->setText(db::formatDecimal(QStringLiteral(",0.00"), somaValorIdeal()));
    for (const QPointer<QTableView> &v : m_visoes)
        if (v)
            v->viewport()->update();
}

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaGrid()
{
    // Editing follows each row's own offer state (see celulaEditavel); the views only
    // need to ask again.
    const int linha = Q_Material->row();
    if (linha >= 0)
        emit m_modelo->dataChanged(m_modelo->index(linha, 0), m_modelo->index(linha, m_modelo->columnCount() - 1));
}

QString TF_CotacaoCompraDetalhe::textoDicaMaterial(int linha) const
{
    const auto valor = [&](const char *campo) {
        const int c = Q_Material->fieldIndex(QLatin1String(campo));
        return c < 0 ? QString() : db::textOf(Q_Material->valueAt(linha, c));
    };
    const QString codigo = valor("CODIGO_MATERIAL");
    // The requester of the item's request in this process.
    QString solicitante;
    if (!codigo.isEmpty()) {
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT f.codigo_funcionario || ' - ' || f.nome AS solicitante\n"
            "  FROM orben_mat.solicitacao_compra s\n"
            "  JOIN orben_rh.funcionario f ON f.codigo_funcionario = s.codigo_funcionario\n"
            " WHERE s.ano_processo = CAST(:ano AS integer) AND s.numero_processo = CAST(:numero AS integer)\n"
            "   AND s.codigo_material = CAST(:material AS integer)\n"
            " ORDER BY s.numero_solicitacao LIMIT 1"));
        q->param(QStringLiteral("ano")).setAsInteger(m_lista->field(QStringLiteral("ANO_PROCESSO")).asInteger());
        q->param(QStringLiteral("numero")).setAsInteger(m_lista->field(QStringLiteral("NUMERO_PROCESSO")).asInteger());
        q->param(QStringLiteral("material")).setAsInteger(codigo.toLongLong());
        q->open();
        if (!q->isEmpty())
            solicitante = q->field(QStringLiteral("SOLICITANTE")).asString();
    }
    return tr("Código: ") + codigo + u'\n' + tr("Descrição: ") + valor("NOME_MATERIAL") + QStringLiteral("\n\n")
           + tr("Solicitante: ") + solicitante + u'\n' + tr("Marca Solicitada: ") + valor("MARCA_SOLICITACAO");
}

QString TF_CotacaoCompraDetalhe::textoDicaPercentual(int n, int linha) const
{
    const int c = Q_Material->fieldIndex(compras::colunaPosicao(QStringLiteral("PERCENTUAL_MENOR_VALOR"), n));
    if (c < 0)
        return {};
    const QVariant v = Q_Material->valueAt(linha, c);
    if (v.isNull())
        return {};
    const db::Decimal p = v.value<db::Decimal>();
    if (p.isZero())
        return tr("Valor Ideal");
    const QString texto = db::formatDecimal(QStringLiteral(",0.00%"), p.abs());
    return texto + (p.isNegative() ? tr(" menor que o ideal") : tr(" maior que o ideal"));
}

void TF_CotacaoCompraDetalhe::mostraDica(QTableView *v, const QPoint &pos, bool itens)
{
    const QModelIndex i = v->indexAt(pos);
    if (!i.isValid()) {
        QToolTip::hideText();
        FHintDisplayed = false;
        return;
    }
    if (FHintDisplayed && i.row() == FGridRecord && i.column() == FItem)
        return;
    FGridRecord = i.row();
    FItem = i.column();
    QString texto;
    if (itens) {
        if (m_modelo->fieldNameOf(i.column()).compare(QLatin1String("NOME_MATERIAL"), Qt::CaseInsensitive) == 0)
            texto = textoDicaMaterial(i.row());
    } else {
        const int n = m_colunas.posicao(i.column());
        const QString campo = m_colunas.nomeCampo(i.column());
        if (n > 0 && (campo == QLatin1String("VALOR_UNITARIO") || campo == QLatin1String("VALOR_TOTAL"))) {
            if (!m_mudandoLinha && Q_Material->row() != i.row())
                m_selecao->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
            texto = textoDicaPercentual(n, i.row());
        }
    }
    // A cell without a hint of its own whose value does not fit shows the whole value.
    if (texto.isEmpty())
        if (auto *d = qobject_cast<ui::DelegadoTextoCortado *>(v->itemDelegateForIndex(i)); d && d->textoCortado(v, i))
            texto = d->textoCelula(v, i);
    if (texto.isEmpty()) {
        QToolTip::hideText();
        FHintDisplayed = false;
        return;
    }
    QToolTip::showText(v->viewport()->mapToGlobal(pos), texto, v->viewport());
    FHintDisplayed = true;
    FHintTimer->start();
}

bool TF_CotacaoCompraDetalhe::filtraEventoGrade(QObject *watched, QEvent *e)
{
    // Every event of the application comes through here: the kinds looked at first, so
    // that the others do not walk the views.
    const QEvent::Type tipo = e->type();
    if (FConsultandoMaterial
        || (tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease && tipo != QEvent::Leave))
        return false;
    for (const QPointer<QTableView> &v : m_visoes) {
        if (!v || watched != v->viewport())
            continue;
        if (v == cxGridDBTableView5 && e->type() == QEvent::MouseMove)
            ui::guarded([&] { mostraDica(v, static_cast<QMouseEvent *>(e)->pos(), true); });
        else if (v != cxGridDBTableView5 && v != cxGridValorIdeal && e->type() == QEvent::MouseButtonRelease)
            ui::guarded([&] { mostraDica(v, static_cast<QMouseEvent *>(e)->pos(), false); });
        else if (e->type() == QEvent::Leave) {
            QToolTip::hideText();
            FHintDisplayed = false;
        }
        return false;
    }
    return false;
}

TF_CotacaoCompraDetalhe::TeclaGrade TF_CotacaoCompraDetalhe::teclaGrade(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType() || FConsultandoMaterial)
        return TeclaGrade::Outra;
    const auto *tecla = static_cast<QKeyEvent *>(e);
    const int k = tecla->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (!enter && k != Qt::Key_Tab && k != Qt::Key_Backtab)
        return TeclaGrade::Outra;
    auto *w = static_cast<QWidget *>(watched);
    if (w != QApplication::focusWidget())
        return TeclaGrade::Outra;
    const bool volta = k == Qt::Key_Backtab || (tecla->modifiers() & Qt::ShiftModifier);
    for (const QPointer<QTableView> &v : m_visoes) {
        if (!v || v == cxGridValorIdeal || (w != v && !v->isAncestorOf(w)))
            continue;
        // Enter works as Tab, and both stay in this grid: the typed value is stored in the
        // row and the next cell a person may type in opens, never another panel's field.
        if (w != v) {
            QAbstractItemDelegate *d = v->itemDelegateForIndex(v->currentIndex());
            emit d->commitData(w);
            emit d->closeEditor(w, QAbstractItemDelegate::NoHint);
        }
        ui::guarded([&] { proximaCelula(v, volta); });
        return TeclaGrade::Tratada;
    }
    return TeclaGrade::Outra;
}

void TF_CotacaoCompraDetalhe::proximaCelula(QTableView *v, bool volta)
{
    const QModelIndex atual = v->currentIndex();
    if (!atual.isValid())
        return;
    // Cells in the order the grid shows them; the next one a person may type in within
    // this row and the next, else (a grid of closed offers) the next one shown.
    const QHeaderView *h = v->horizontalHeader();
    const int colunas = m_modelo->columnCount(), linhas = m_modelo->rowCount();
    int linha = atual.row(), visual = h->visualIndex(atual.column());
    QModelIndex mostrada;
    for (int passos = 0; passos < colunas * 2; ++passos) {
        visual += volta ? -1 : 1;
        if (visual >= colunas) {
            if (linha + 1 >= linhas)
                break;
            visual = 0;
            ++linha;
        } else if (visual < 0) {
            if (linha == 0)
                break;
            visual = colunas - 1;
            --linha;
        }
        const int coluna = h->logicalIndex(visual);
        if (v->isColumnHidden(coluna))
            continue;
        const QModelIndex i = m_modelo->index(linha, coluna);
        if (m_modelo->flags(i) & Qt::ItemIsEditable) {
            v->setCurrentIndex(i);
            if (v->currentIndex() == i) // not refused (a row that could not be stored)
                v->edit(i);
            return;
        }
        if (!mostrada.isValid())
            mostrada = i;
    }
    if (mostrada.isValid())
        v->setCurrentIndex(mostrada);
}
