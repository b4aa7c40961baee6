// The payment-condition list: its groups, its main query and the checks on storing and
// deleting a condition.
#include "TF_CondicaoPagamentoCompra.h"

#include "TF_CondicaoPagamentoCompraDetalhe.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Short form for field and parameter names; they must be plain Latin-1 text.
QString F(const char *nome) { return QString::fromLatin1(nome); }

} // namespace

// Whether the entity behind a supplier is active. A supplier with no entity linked counts as
// active, so the check cannot block it.
bool FornecedorEntidadeAtiva(const QVariant &codigoFornecedor)
{
    const QVariant entidade = BuscaValor(QStringLiteral("orben_mat.fornecedor"), QStringLiteral("id_entidade"),
                                         QStringLiteral("codigo_fornecedor"), QString(), codigoFornecedor);
    if (entidade.isNull())
        return true;
    return EntidadeAtiva(entidade.toDouble()) != 0;
}

// Sets up the main query for one group at a time, the statements that store it, the group list and
// the grid. The detail form edits this same query, so the checks hooked up here also guard what is
// entered there.
TF_CondicaoPagamentoCompra::TF_CondicaoPagamentoCompra(QWidget *parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_CondicaoPagamentoCompra"));
    db::Query &m = *MainTable5();
    // The group's conditions inside, so that a filter's clause applies to them.
    m.setSqlText(QStringLiteral(
        "SELECT * FROM (\n"
        "  SELECT c.id_condicao_pagamento_compra, c.descricao, c.desconto, c.codigo_fornecedor,\n"
        "         f.razao_social AS razao_social_fornecedor\n"
        "    FROM orben_mat.condicao_pagamento_compra c\n"
        "    LEFT JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = c.codigo_fornecedor\n"
        "   WHERE COALESCE(c.codigo_fornecedor, 0) = CAST(:codigo_grupo AS integer)) condicao\n"
        "/* Clausula WHERE */\n"
        "/* Clausula ORDER BY */\n"
        "ORDER BY id_condicao_pagamento_compra"));
    // The row is found by the key as it was read (OLD_), and the key itself is not changed.
    UPD_MainTable.setModifySql(QStringLiteral(
        "UPDATE orben_mat.condicao_pagamento_compra\n"
        "   SET descricao = :DESCRICAO, desconto = CAST(:DESCONTO AS numeric),\n"
        "       codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS integer)\n"
        " WHERE id_condicao_pagamento_compra = CAST(:OLD_ID_CONDICAO_PAGAMENTO_COMPRA AS integer)"));
    // The id is already in the record by now: MainTableAfterInsert draws it from the sequence.
    UPD_MainTable.setInsertSql(QStringLiteral(
        "INSERT INTO orben_mat.condicao_pagamento_compra\n"
        "  (id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor)\n"
        "VALUES (CAST(:ID_CONDICAO_PAGAMENTO_COMPRA AS integer), :DESCRICAO, CAST(:DESCONTO AS numeric),\n"
        "        CAST(:CODIGO_FORNECEDOR AS integer))"));
    UPD_MainTable.setDeleteSql(QStringLiteral(
        "DELETE FROM orben_mat.condicao_pagamento_compra\n"
        " WHERE id_condicao_pagamento_compra = CAST(:OLD_ID_CONDICAO_PAGAMENTO_COMPRA AS integer)"));
    // Hooked to the opening because the query is reopened at every change of group.
    m.afterOpen += [](db::Query &q) { q.fieldOptions(F("DESCONTO")).displayFormat = QStringLiteral(",0.00"); };
    m.afterInsert += [this](db::Query &q) { MainTableAfterInsert(q); };
    m.beforePost += [this](db::Query &q) { MainTableBeforePost(q); };
    m.beforeDelete += [this](db::Query &q) { MainTableBeforeDelete(q); };

    Q_Grupo = new db::Query(this);
    Q_Grupo->setObjectName(QStringLiteral("Q_Grupo"));
    Q_Grupo->setDatabaseName(AliasBancoPrincipal);
    // The fixed row for the global conditions is there even when the table is empty, and its ordem
    // of 0 keeps it ahead of the suppliers, sorted by name with 1. Only suppliers with at least
    // one condition are listed, so a supplier appears or vanishes with its conditions when the
    // list is read again.
    Q_Grupo->setSqlText(QStringLiteral(
        "SELECT 0 AS codigo_grupo, CAST(:globais AS text) AS descricao_grupo, 0 AS ordem\n"
        "UNION ALL\n"
        "SELECT DISTINCT f.codigo_fornecedor, f.razao_social::text, 1\n"
        "  FROM orben_mat.condicao_pagamento_compra c\n"
        "  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = c.codigo_fornecedor\n"
        " ORDER BY 3, 2"));

    auto *layout = new QVBoxLayout(clientArea());
    auto *faixa = new QWidget(clientArea());
    auto *h = new QHBoxLayout(faixa);
    h->setContentsMargins(0, 0, 0, 0);
    lblGrupo = new QLabel(faixa);
    lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    DBLookupComboBox1 = new QComboBox(faixa);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(300);
    h->addWidget(lblGrupo);
    h->addWidget(DBLookupComboBox1);
    h->addStretch(1);
    layout->addWidget(faixa);
    DBGrid1 = new ui::DBGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&m);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(DBGrid1, 1);
    setGrid(DBGrid1);

    F_CondicaoPagamentoCompraDetalhe = new TF_CondicaoPagamentoCompraDetalhe(this);

    // activated is sent only when the user picks an item, so filling the list from code does not
    // reopen the query.
    ui::connectGuarded(DBLookupComboBox1, &QComboBox::activated, this,
                       &TF_CondicaoPagamentoCompra::DBLookupComboBox1CloseUp);
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int c) { CliqueTitulo(DBGrid1, c); });
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, &TF_CondicaoPagamentoCompra::DBGrid1DblClick);
    resize(640, 480);
    // Comes last because it writes to the label, the list and the grid created above.
    retranslateUi();
}

TF_CondicaoPagamentoCompra::~TF_CondicaoPagamentoCompra() = default;

// Also called from the constructor, when the group list is still empty.
void TF_CondicaoPagamentoCompra::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Condições Pagamento"));
    lblGrupo->setText(tr("Grupo"));
    // The text of the first item came from the query as a parameter, so a change of language has
    // to replace it here.
    if (DBLookupComboBox1->count() > 0 && DBLookupComboBox1->itemData(0).toInt() == 0)
        DBLookupComboBox1->setItemText(0, tr("Globais"));
    DBGrid1->setColumns({ui::GridColumn(F("ID_CONDICAO_PAGAMENTO_COMPRA"), tr("Código"), 70),
                         ui::GridColumn(F("DESCRICAO"), tr("Descrição"), 360),
                         ui::GridColumn(F("DESCONTO"), tr("Desconto(%)"), 90)});
}

// Reads the groups again and selects `manter` if it is still there. Only the list changes; the
// caller has to open the matching conditions.
void TF_CondicaoPagamentoCompra::recarregaGrupos(const QVariant &manter)
{
    Q_Grupo->close();
    // The translated caption goes in as a parameter and comes back as the first row.
    Q_Grupo->param(F("globais")).setAsString(tr("Globais"));
    Q_Grupo->open();
    // Clearing and filling move the current item, which would send signals for groups nobody
    // chose.
    QSignalBlocker bloqueio(DBLookupComboBox1);
    DBLookupComboBox1->clear();
    for (Q_Grupo->first(); !Q_Grupo->eof(); Q_Grupo->next())
        DBLookupComboBox1->addItem(Q_Grupo->field(F("DESCRICAO_GRUPO")).asString(),
                                   Q_Grupo->field(F("CODIGO_GRUPO")).value());
    // If supplier 15 has lost its last condition, its group is no longer found and the selection
    // falls back to index 0, the global conditions.
    const int i = DBLookupComboBox1->findData(manter);
    DBLookupComboBox1->setCurrentIndex(i >= 0 ? i : 0);
}

// Shows the conditions of one group. An empty selection converts to 0 and so opens the global
// ones.
void TF_CondicaoPagamentoCompra::abreGrupo(const QVariant &grupo)
{
    db::Query &m = *MainTable5();
    m.close();
    m.param(F("codigo_grupo")).setAsInteger(grupo.toInt());
    m.open();
    // The new group may have no rows, so the buttons have to be set again.
    Ativa_Desativa_Botoes();
}

// The group is set to 0 before the base class runs, so that data opened there is already that of
// the global conditions; the list is then filled with the same group selected.
void TF_CondicaoPagamentoCompra::FormShow()
{
    MainTable5()->close();
    MainTable5()->param(F("codigo_grupo")).setAsInteger(0);
    TF_EntryGrid5::FormShow();
    recarregaGrupos(0);
}

void TF_CondicaoPagamentoCompra::DBLookupComboBox1CloseUp() { abreGrupo(DBLookupComboBox1->currentData()); }

// After the base class's search the groups are read again as well, and the grid is opened on the
// group selected.
void TF_CondicaoPagamentoCompra::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    const QVariant grupo = DBLookupComboBox1->currentData();
    recarregaGrupos(grupo);
    // Asks the list again instead of using `grupo`, since the reload may have fallen back to the
    // global group; list and grid then agree.
    abreGrupo(DBLookupComboBox1->currentData());
}

void TF_CondicaoPagamentoCompra::B_NovoClick() { F_CondicaoPagamentoCompraDetalhe->NovoRegistro(MainTable5()); }

void TF_CondicaoPagamentoCompra::B_AlteraClick() { F_CondicaoPagamentoCompraDetalhe->AlteraRegistro(MainTable5()); }

// Goes through the button, so a double click does nothing while altering is disabled.
void TF_CondicaoPagamentoCompra::DBGrid1DblClick()
{
    if (B_Altera->isEnabled())
        B_Altera->click();
}

void TF_CondicaoPagamentoCompra::B_ExcluiClick()
{
    F_CondicaoPagamentoCompraDetalhe->ExcluiRegistro(MainTable5(), true, 0);
    // The deletion may have removed the group's last row.
    Ativa_Desativa_Botoes();
}

void TF_CondicaoPagamentoCompra::B_PrintClick() { ImprimeGrade(DBGrid1, windowTitle()); }

// The number is drawn when the record is begun, not when it is stored, so an abandoned one leaves
// a gap in the sequence.
void TF_CondicaoPagamentoCompra::MainTableAfterInsert(db::Query &q)
{
    q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA"))
        .setValue(qlonglong(ProximaSequencia(QStringLiteral("orben_mat.sq_condicao_pagamento_compra"))));
    q.field(F("DESCONTO")).setValue(0);
}

// Checks description, discount and supplier in this order and stops at the first failure. The user
// has been told by then, so SilentAbort only has to stop the storing.
void TF_CondicaoPagamentoCompra::MainTableBeforePost(db::Query &q)
{
    if (q.field(F("DESCRICAO")).asString().trimmed().isEmpty()) {
        ui::error(tr("Informe a descrição da condição de pagamento!"), this);
        throw db::SilentAbort();
    }
    // An empty discount counts as 0 and passes.
    const db::Decimal desconto = db::toDecimal(q.field(F("DESCONTO")).value()).value_or(db::Decimal());
    // Both limits are allowed: 0 and 100 pass, -0.01 and 100.01 do not. Compared as decimals, free
    // of binary rounding.
    if (desconto.signum() < 0 || desconto > db::Decimal(100)) {
        ui::error(tr("O desconto deve estar entre 0 e 100%!"), this);
        throw db::SilentAbort();
    }
    // Null or 0 means a global condition with no supplier to check. The check also runs on
    // changes, so an existing condition of an inactive supplier cannot be stored again.
    const QVariant fornecedor = q.field(F("CODIGO_FORNECEDOR")).value();
    if (!fornecedor.isNull() && fornecedor.toInt() != 0 && !FornecedorEntidadeAtiva(fornecedor)) {
        ui::error(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                  this);
        throw db::SilentAbort();
    }
}

void TF_CondicaoPagamentoCompra::MainTableBeforeDelete(db::Query &q)
{
    // Runs inside the deletion's transaction. The condition's row is locked first: a
    // quotation or order taking it up meanwhile waits for this deletion and then fails,
    // and one that took it up before is seen here.
    std::unique_ptr<db::Query> trava = NovaQuery(QStringLiteral(
        "SELECT 1 AS ok FROM orben_mat.condicao_pagamento_compra\n"
        " WHERE id_condicao_pagamento_compra = CAST(:id AS integer) FOR UPDATE"));
    trava->param(F("id")).setValue(q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).value());
    // Opening the query is what takes the lock; its result is not used.
    trava->open();
    // A statement of its own, so that it sees what was committed while it waited.
    std::unique_ptr<db::Query> uso = NovaQuery(QStringLiteral(
        "SELECT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor cf\n"
        "                WHERE cf.id_condicao_pagamento_compra = c.id_condicao_pagamento_compra)\n"
        "       OR EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_forma_pagar fp\n"
        "                   WHERE fp.id_condicao_pagamento_compra = c.id_condicao_pagamento_compra)\n"
        "       OR EXISTS (SELECT 1 FROM orben_mat.ordem_compra o\n"
        "                   WHERE o.id_condicao_pagamento_compra = c.id_condicao_pagamento_compra) AS em_uso\n"
        "  FROM (SELECT CAST(:id AS integer) AS id_condicao_pagamento_compra) c"));
    // The inner SELECT makes one row out of the parameter, so there is one answer whatever the
    // condition's table holds.
    uso->param(F("id")).setValue(q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).value());
    uso->open();
    // One use in a supplier's quotation, in a quotation's forms of payment or in an order is
    // enough to refuse.
    if (!uso->isEmpty() && uso->field(F("EM_USO")).asBoolean()) {
        ui::error(tr("Esta condição de pagamento está em uso em cotações ou ordens de compra e não pode ser "
                     "excluída!"),
                  this);
        // Thrown before the DELETE is sent, so the condition stays.
        throw db::SilentAbort();
    }
}
