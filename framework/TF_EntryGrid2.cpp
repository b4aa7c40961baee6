// Generation-2 list base.
#include "TF_EntryGrid2.h"

#include "DBGrid.h"
#include "DatabaseError.h"
#include "GlobalForms.h"
#include "HourGlass.h"
#include "LeituraSegura.h"
#include "Query.h"
#include "SqlSort.h"
#include "TF_FiltroGlobal.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

// Runs a list screen over a main query: it applies the permissions when shown, rewrites the
// query's SQL for filters and title sorts, and refreshes single rows. FormShow keeps the query's
// text as the base on which later filters are built, so that text must be set before the screen is
// shown. The filter button and AplicaFiltro both go through filtra, which gets the new SQL from
// ExecutaFiltro, reopens the query and puts the old text and parameters back if that fails. The
// criterion, order and extra condition remembered from one run feed the next.
TF_EntryGrid2::TF_EntryGrid2(QWidget *parent) : EntryGridBase(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setEnterMode(EnterMode::NextControl);
    Panel_ToolBar->setFixedHeight(37);
    B_Novo = addToolButton(QStringLiteral("B_Novo"));
    B_Altera = addToolButton(QStringLiteral("B_Altera"));
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"));
    ToolButton5 = addDivider(QStringLiteral("ToolButton5"));
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"));
    B_Print = addToolButton(QStringLiteral("B_Print"));
    B_Print->setEnabled(false); // until the derived screen enables it
    ToolButton6 = addDivider(QStringLiteral("ToolButton6"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"));
    buildMenu();
    N3 = addMenuSeparator(PopupMenu1, QStringLiteral("N3"));
    Permisses1 = addMenuItem(PopupMenu1, QStringLiteral("Permisses1"), QKeySequence());
    retranslateUi();
}

void TF_EntryGrid2::retranslateUi()
{
    EntryGridBase::retranslateUi();
    B_Sair->setToolTip(tr("Fechar a tela"));
    Permisses1->setText(tr("Permissões"));
}

void TF_EntryGrid2::FormShow()
{
    // Defaults to the main table only when SetMaintableFiltro was not called before; from here on
    // MainTableFiltro() returns that table too.
    if (!m_mainTableFiltro)
        m_mainTableFiltro = m_mainTable;
    if (m_mainTableFiltro)
        m_sqlInicialFiltro = m_mainTableFiltro->sqlText();
    processPendingMessages();
    readPermissions();
    B_Novo->setEnabled(!m_perm.NO_Insert);
    // A user who may not change still opens the row, read-only.
    B_Altera->setText(m_perm.NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Exclui->setEnabled(!m_perm.NO_Delete);
    // The menu items copy the buttons' state, so these lines must stay below the ones that apply
    // the permissions.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
    if (m_mainTable)
        m_mainTable->open();
}

void TF_EntryGrid2::filtra(const FiltroPedido &pedido, bool guardaCondicao)
{
    db::Query *alvo = m_mainTableFiltro ? m_mainTableFiltro.data() : m_mainTable.data();
    if (!alvo)
        return;
    const QString antes = alvo->sqlText();
    const std::optional<FiltroResultado> r = ExecutaFiltro(pedido, *alvo);
    if (!r || r->sql.compare(antes, Qt::CaseInsensitive) == 0)
        return;
    m_ultimoCriterioFiltro = r->criterio;
    m_ultimoOrderByFiltro = r->orderBy;
    // AplicaFiltro passes true and so replaces the stored condition; the filter button passes
    // false, which reuses the stored one without changing it.
    if (guardaCondicao)
        m_ultimaCondicaoExtra = r->condicaoExtra;
    ui::HourGlass hourglass;
    // A copy by value, taken before the text changes, because the restore below needs the old
    // values.
    const db::ParamList parametrosAntes = alvo->params();
    alvo->setSqlText(r->sql);
    for (const FiltroParametro &p : r->parametros) {
        db::Param &param = alvo->param(p.nome);
        if (p.valor.isNull())
            param.setNull(p.tipo);
        else
            param.setValue(p.valor);
        // Replaces the generic value just set with a typed one: the text "12" declared Integer is
        // bound as the number 12. A Decimal that toDecimal cannot convert keeps what setValue
        // stored.
        if (!p.valor.isNull() && p.tipo != db::DataType::Unknown) {
            // The declared type decides how the value is bound.
            switch (p.tipo) {
            case db::DataType::Integer: param.setAsInteger(p.valor.toLongLong()); break;
            case db::DataType::Float: param.setAsFloat(p.valor.toDouble()); break;
            case db::DataType::Decimal:
                if (const auto d = db::toDecimal(p.valor))
                    param.setAsDecimal(*d);
                break;
            case db::DataType::Date: param.setAsDate(p.valor.toDate()); break;
            case db::DataType::DateTime: param.setAsDateTime(p.valor.toDateTime()); break;
            case db::DataType::String:
            case db::DataType::Memo: param.setAsString(p.valor.toString()); break;
            default: break;
            }
        }
    }
    // The text holds a condition a person typed: it may only read, and a refused one
    // leaves the list showing what it showed.
    try {
        AbreSomenteLeitura(*alvo);
    } catch (...) {
        alvo->setSqlText(antes);
        for (int i = 0; i < parametrosAntes.count(); ++i)
            if (db::Param *p = alvo->params().find(parametrosAntes[i].name()))
                *p = parametrosAntes[i];
        // An error from this second open is swallowed, so that the caller gets the first one,
        // which tells what was wrong with the new filter.
        try {
            AbreSomenteLeitura(*alvo);
        } catch (...) {
        }
        throw;
    }
}

std::optional<FiltroResultado> TF_EntryGrid2::ExecutaFiltro(const FiltroPedido &pedido, db::Query &alvo)
{
    // The criterion, extra condition and order must be in the dialog before Filtro runs, as it
    // reads them from there. Its last argument is the inverse of interativo: AplicaFiltro sends
    // false and the dialog is never shown.
    TF_FiltroGlobal filtro(this);
    filtro.SQL_MAINTABLE = pedido.sqlMainTable;
    filtro.MemoWhere->setPlainText(pedido.criterio);
    filtro.CONDICAO_EXTRA = pedido.condicaoExtra;
    filtro.setOrdem(pedido.orderBy);
    const QString sql = filtro.Filtro(alvo, !pedido.interativo);
    // Filtro returns SQL text even after a refusal, so aceito() decides and not the text.
    if (!filtro.aceito())
        return std::nullopt;
    return FiltroResultado{sql, filtro.ParametersValues, filtro.MemoWhere->toPlainText(), filtro.ordem(),
                           filtro.CONDICAO_EXTRA};
}

void TF_EntryGrid2::B_FiltroClick()
{
    // Starts from the initial SQL and not from the current text, so a new filter replaces the
    // previous one instead of piling up on it.
    filtra(FiltroPedido{m_sqlInicialFiltro, m_ultimoCriterioFiltro, m_ultimaCondicaoExtra, m_ultimoOrderByFiltro, true},
           false);
}

void TF_EntryGrid2::AplicaFiltro(const QString &condicao)
{
    filtra(FiltroPedido{m_sqlInicialFiltro, m_ultimoCriterioFiltro, condicao, m_ultimoOrderByFiltro, false}, true);
}

void TF_EntryGrid2::B_PrintClick()
{
    if (m_grid)
        ImprimeGrade(m_grid, tituloListagem());
}

void TF_EntryGrid2::AtualizaValueFields(const QString &pChaveUnica)
{
    if (!m_mainTable || m_mainTable->row() < 0)
        return;
    db::Query &main = *m_mainTable;
    // The fresh values reach the row through the cached updates with a statement that
    // writes nothing; any other change waiting in the cache would be lost that way.
    if (main.updatesPending())
        throw db::UsageError(tr("Há alterações não gravadas; grave-as antes de atualizar o registro."));

    db::Query fresh(main.database());
    // The initial SQL becomes a derived table, so the key condition applies to its result whatever
    // clauses it has. The line break before the parenthesis keeps a trailing "--" comment in that
    // SQL from swallowing it.
    fresh.setSqlText(QStringLiteral("SELECT * FROM ( ") + m_sqlInicialFiltro + QStringLiteral("\n) X WHERE ")
                     + sqlsort::quoteField(NomeServidor(main, pChaveUnica)) + QStringLiteral(" = :pChaveUnica"));
    // Parameters other than the key are matched by name first; the position counts only when main
    // has no parameter of that name.
    for (int i = 0; i < fresh.paramCount(); ++i) {
        db::Param &p = fresh.param(i);
        if (p.name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            const QVariant key = main.field(pChaveUnica).value();
            p.setValue(key);
        } else if (db::Param *same = main.params().find(p.name())) {
            p = *same;
        } else if (i < main.paramCount()) {
            const db::Param &byPosition = main.param(i);
            if (byPosition.isNull())
                p.setNull(byPosition.dataType());
            else
                p.setValue(byPosition.value());
        }
    }
    fresh.open();
    // The row no longer comes out of the initial SQL; the one on screen is left as it is.
    if (fresh.isEmpty())
        return;

    db::UpdateSql *upd = main.updateObject();
    db::UpdateSql noWrite(QString(), QStringLiteral("SELECT 1"), QString());
    main.setUpdateObject(&noWrite);
    // Declared after noWrite and so destroyed before it: main gets its own update object back
    // while noWrite still exists, also when an exception leaves the method.
    struct Restore {
        db::Query &q;
        db::UpdateSql *u;
        ~Restore() { q.setUpdateObject(u); }
    } restore{main, upd};
    const bool cached = main.cachedUpdates();
    main.setCachedUpdates(true);
    try {
        main.edit();
        // Values are copied by position, so both queries must give their columns in the same
        // order; extra columns on either side are ignored.
        const int n = std::min(main.fieldCount(), fresh.fieldCount());
        for (int c = 0; c < n; ++c)
            main.field(c).setValue(fresh.valueAt(0, c));
        main.post();
        main.applyUpdates();
        main.commitUpdates();
    } catch (...) {
        main.setCachedUpdates(cached);
        // A failure between edit() and post() leaves the row in edit state, which must be
        // cancelled as well.
        if (main.state() != db::State::Browse)
            main.cancel();
        main.cancelUpdates();
        throw;
    }
    main.setCachedUpdates(cached);
}

void TF_EntryGrid2::OnCliqueTitulo(ui::DBGrid *grid, int column)
{
    ui::HourGlass hourglass;
    db::Query *q = grid ? grid->query() : nullptr;
    const QString coluna = grid ? grid->fieldNameOf(column) : QString();
    if (!q || coluna.isEmpty())
        return;
    // The grid reports the name in capitals; the text needs the server's spelling.
    const QString field = NomeServidor(*q, coluna);
    const QString sql = sqlsort::entrySort(q->sqlText(), field, true);
    q->setSqlText(sql);
    // The direction is read back from the end of the rewritten text, so this literal must match
    // the marker that entrySort writes.
    const bool descending = sql.endsWith(QStringLiteral(" DESC /* ORDER DESC */"));
    // The filtered query carries the condition a person typed: it reopens read-only.
    if (q == MainTableFiltro())
        AbreSomenteLeitura(*q);
    else
        q->open();
    grid->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Only a sort of the query that filters act on is remembered for the next filter. The second
    // test covers a click made while no filter query is set.
    if (q == MainTableFiltro() || (!m_mainTableFiltro && q == m_mainTable))
        m_ultimoOrderByFiltro = sqlsort::quoteField(field);
}

// Passes false to entrySort, so a repeated click never turns the order round, and nothing is
// remembered for a filter.
void OrdenaColuna(ui::DBGrid *grid, int column)
{
    ui::HourGlass hourglass;
    db::Query *q = grid ? grid->query() : nullptr;
    const QString coluna = grid ? grid->fieldNameOf(column) : QString();
    if (!q || coluna.isEmpty())
        return;
    // The grid reports the name in capitals; the text needs the server's spelling.
    const QString field = NomeServidor(*q, coluna);
    q->setSqlText(sqlsort::entrySort(q->sqlText(), field, false));
    q->open();
    grid->setSortIndicator(column, Qt::AscendingOrder);
}
