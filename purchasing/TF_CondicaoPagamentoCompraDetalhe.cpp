// The payment-condition detail: layout, the supplier field and its search, and the
// instalments with their checks and immediate writing.
#include "TF_CondicaoPagamentoCompraDetalhe.h"

#include "TF_CondicaoPagamentoCompra.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "Sessao.h"
#include "TF_PesquisaGlobal2.h"
#include "Transaction.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Edits one purchase payment condition and its instalments, writing an instalment to the database
// when its row is posted instead of when the screen is saved. FormShow binds the header fields to
// the main query and opens the instalments by the condition's id. While the user types,
// DBGrid1ColExit follows the grid cursor: it looks up the payment form, locks or frees the date
// and posts the row once nothing is left to fill in. Q_PagamentoItemBeforePost then checks the row
// again and runs the INSERT or UPDATE itself. FormClose posts a pending row and keeps the screen
// open until the stored percentages add up.
QString F(const char *nome) { return QString::fromLatin1(nome); }

// The generation-5 word search over `sql`; null when given up.
QVariant pesquisa(QWidget *dono, const QString &sql, int colunaPadrao)
{
    // Stands in when the shared search window does not exist. The pointer is declared outside the
    // if so that the private window outlives that block and is still there for Open below.
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5 *p = F_PesquisaGlobal5;
    if (!p) {
        propria = std::make_unique<TF_PesquisaGlobal5>(dono);
        p = propria.get();
    }
    QVariant codigo;
    p->Open(sql, 1, codigo, QString(), pgWordSearch, 3, colunaPadrao);
    return codigo;
}

} // namespace

// The instalment query is built before the widgets because DBGrid1 takes it in setQuery.
// retranslateUi comes last, since it writes to the labels, buttons and grid columns created here.
TF_CondicaoPagamentoCompraDetalhe::TF_CondicaoPagamentoCompraDetalhe(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_CondicaoPagamentoCompraDetalhe"));
    Q_PagamentoItem = new db::Query(this);
    Q_PagamentoItem->setObjectName(QStringLiteral("Q_PagamentoItem"));
    Q_PagamentoItem->setDatabaseName(AliasBancoPrincipal);
    // With cached updates a post changes only memory, so the write done in
    // Q_PagamentoItemBeforePost is the one that reaches the table. A deletion waits in the cache
    // until B_ExcluiClick applies it.
    Q_PagamentoItem->setCachedUpdates(true);
    Q_PagamentoItem->setSqlText(QStringLiteral(
        "SELECT i.id_condicao_pagamento_compra_i, i.id_condicao_pagamento_compra, i.codigo_forma_pagamento,\n"
        "       fp.descricao AS descricao_forma_pagamento, i.percentual_pagamento, i.data\n"
        "  FROM orben_mat.condicao_pagamento_compra_item i\n"
        "  JOIN orben_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = i.codigo_forma_pagamento\n"
        " WHERE i.id_condicao_pagamento_compra = CAST(:id_condicao_pagamento_compra AS integer)\n"
        " ORDER BY i.id_condicao_pagamento_compra_i"));
    // Rows are written by their own check as they are stored (see the post check);
    // the update object deletes.
    Upd_PagamentoItem.setDeleteSql(QStringLiteral(
        "DELETE FROM orben_mat.condicao_pagamento_compra_item\n"
        " WHERE id_condicao_pagamento_compra_i = CAST(:OLD_ID_CONDICAO_PAGAMENTO_COMPRA_I AS integer)"));
    Q_PagamentoItem->setUpdateObject(&Upd_PagamentoItem);
    Q_PagamentoItem->afterOpen += [](db::Query &q) {
        q.fieldOptions(F("PERCENTUAL_PAGAMENTO")).displayFormat = QStringLiteral(",0.00%");
        q.fieldOptions(F("DATA")).displayFormat = QStringLiteral("dd/MM/yyyy");
    };
    // The handlers run in the order of a row's life: afterInsert gives it its keys, beforePost
    // checks and writes it, afterPost clears the cache. An abort thrown in beforePost ends the
    // post, so a refused row never reaches the last step.
    Q_PagamentoItem->afterInsert += [this](db::Query &q) { Q_PagamentoItemAfterInsert(q); };
    Q_PagamentoItem->beforePost += [this](db::Query &q) { Q_PagamentoItemBeforePost(q); };
    // Already written: the cache forgets the row.
    Q_PagamentoItem->afterPost += [](db::Query &q) { q.commitUpdates(); };

    QWidget *area = clientArea();
    auto *layout = new QVBoxLayout(area);
    auto *cab = new QWidget(area);
    auto *g = new QGridLayout(cab);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(cab);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    lblCodigo = rotulo("lblCodigo");
    lblDescricao = rotulo("lblDescricao");
    lblDesconto = rotulo("lblDesconto");
    lblPercentual = rotulo("lblPercentual");
    lblFornecedor = rotulo("lblFornecedor");
    txtCodigo = new ui::DBText(cab);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    DBEdit1 = new ui::DBEdit(cab);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit2 = new ui::DBEdit(cab);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit3 = new ui::DBEdit(cab);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    b_fornecedor = new QToolButton(cab);
    b_fornecedor->setObjectName(QStringLiteral("b_fornecedor"));
    b_fornecedor->setText(QStringLiteral("..."));
    txtRazaoSocial = new ui::DBText(cab);
    txtRazaoSocial->setObjectName(QStringLiteral("txtRazaoSocial"));
    g->addWidget(lblCodigo, 0, 0);
    g->addWidget(txtCodigo, 0, 1);
    g->addWidget(lblDescricao, 1, 0);
    g->addWidget(DBEdit1, 1, 1, 1, 4);
    g->addWidget(lblDesconto, 2, 0);
    g->addWidget(DBEdit2, 2, 1);
    g->addWidget(lblPercentual, 2, 2);
    g->addWidget(lblFornecedor, 3, 0);
    g->addWidget(DBEdit3, 3, 1);
    g->addWidget(b_fornecedor, 3, 2);
    g->addWidget(txtRazaoSocial, 3, 3, 1, 2);
    g->setColumnStretch(4, 1);
    layout->addWidget(cab);

    grpParcelas = new QGroupBox(area);
    grpParcelas->setObjectName(QStringLiteral("grpParcelas"));
    auto *h = new QHBoxLayout(grpParcelas);
    DBGrid1 = new ui::DBGrid(grpParcelas);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Q_PagamentoItem);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    h->addWidget(DBGrid1, 1);
    auto *botoes = new QVBoxLayout;
    B_Adiciona = new QToolButton(grpParcelas);
    B_Adiciona->setObjectName(QStringLiteral("B_Adiciona"));
    B_Adiciona->setText(QStringLiteral("+"));
    B_Exclui = new QToolButton(grpParcelas);
    B_Exclui->setObjectName(QStringLiteral("B_Exclui"));
    B_Exclui->setText(QStringLiteral("-"));
    botoes->addWidget(B_Adiciona);
    botoes->addWidget(B_Exclui);
    botoes->addStretch(1);
    h->addLayout(botoes);
    layout->addWidget(grpParcelas, 1);
    FirstTabField = DBEdit1;
    Modifica1->setVisible(false);

    auto *f3 = new QAction(DBEdit3);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // Two actions answer to F3, one on the supplier field and one on the grid. Limiting each to
    // its own widget keeps them apart; with a window-wide context Qt would find the key ambiguous
    // and trigger neither.
    f3->setShortcutContext(Qt::WidgetShortcut);
    DBEdit3->addAction(f3);
    ui::connectGuarded(f3, &QAction::triggered, this, [this] {
        // The shortcut belongs to the edit field and would still fire with the button disabled, so
        // the button's state is tested here.
        if (b_fornecedor->isEnabled())
            b_fornecedorClick();
    });
    auto *f3Grade = new QAction(DBGrid1);
    f3Grade->setShortcut(QKeySequence(Qt::Key_F3));
    f3Grade->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(f3Grade);
    ui::connectGuarded(f3Grade, &QAction::triggered, this, &TF_CondicaoPagamentoCompraDetalhe::pesquisaFormaPagamento);
    DBEdit3->onExit = [this](QWidget *) { DBEdit3Exit(); };
    ui::connectGuarded(b_fornecedor, &QToolButton::clicked, this, &TF_CondicaoPagamentoCompraDetalhe::b_fornecedorClick);
    ui::connectGuarded(B_Adiciona, &QToolButton::clicked, this, &TF_CondicaoPagamentoCompraDetalhe::B_AdicionaClick);
    ui::connectGuarded(B_Exclui, &QToolButton::clicked, this, &TF_CondicaoPagamentoCompraDetalhe::B_ExcluiClick);
    ui::connectGuarded(Adiciona1, &QAction::triggered, this, [this] {
        // The menu entry calls the same handler as the button but has its own enabled state.
        // Testing the button keeps the two ways in under one rule, here and for Exclui1.
        if (B_Adiciona->isEnabled())
            B_AdicionaClick();
    });
    ui::connectGuarded(Exclui1, &QAction::triggered, this, [this] {
        if (B_Exclui->isEnabled())
            B_ExcluiClick();
    });
    // A scroll area reports this position in the coordinates of its viewport, so the viewport does
    // the mapping; mapping from the grid would shift the menu by the header and frame.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    // The handler may post a row and so throw db::SilentAbort. It runs inside ui::guarded because
    // Qt does not support exceptions travelling through a signal.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual, const QModelIndex &anterior) {
                ui::guarded([&] { DBGrid1ColExit(atual, anterior); });
            });
    resize(620, 420);
    retranslateUi();
}

void TF_CondicaoPagamentoCompraDetalhe::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Condição Pagamento"));
    lblCodigo->setText(tr("Código"));
    lblDescricao->setText(tr("Descrição"));
    lblDesconto->setText(tr("Desconto"));
    lblPercentual->setText(QStringLiteral("%"));
    lblFornecedor->setText(tr("Fornecedor"));
    grpParcelas->setTitle(tr("Parcelas"));
    B_Adiciona->setToolTip(tr("Inclui Itens Pedido"));
    B_Exclui->setToolTip(tr("Exclui Itens Pedido"));
    DBGrid1->setColumns({ui::GridColumn(F("CODIGO_FORMA_PAGAMENTO"), tr("Forma Pagamento"), 110),
                         [&] {
                             // The description is looked up from the form code, in DBGrid1ColExit
                             // and again before the post, and neither write statement stores it,
                             // so typing in this column would be lost.
                             ui::GridColumn c(F("DESCRICAO_FORMA_PAGAMENTO"), tr("Descrição"), 200);
                             c.readOnly = true;
                             return c;
                         }(),
                         ui::GridColumn(F("PERCENTUAL_PAGAMENTO"), tr("Percentual"), 90),
                         ui::GridColumn(F("DATA"), tr("Data"), 100)});
}

// Reads the key from the main query at each call instead of keeping a copy, so it follows
// whichever row the screen is working on.
QVariant TF_CondicaoPagamentoCompraDetalhe::idCondicao() const
{
    return MainTable()->field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).value();
}

void TF_CondicaoPagamentoCompraDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    // The fields follow the row this opening edits.
    txtCodigo->setDataField(MainTable(), F("ID_CONDICAO_PAGAMENTO_COMPRA"));
    DBEdit1->setDataField(MainTable(), F("DESCRICAO"));
    DBEdit2->setDataField(MainTable(), F("DESCONTO"));
    DBEdit3->setDataField(MainTable(), F("CODIGO_FORNECEDOR"));
    txtRazaoSocial->setDataField(MainTable(), F("RAZAO_SOCIAL_FORNECEDOR"));
    // The parameter is changed between close and open so that the SELECT runs again for this
    // condition; otherwise the instalments of the previously shown one would stay in the grid.
    Q_PagamentoItem->close();
    Q_PagamentoItem->param(F("id_condicao_pagamento_compra")).setValue(idCondicao());
    Q_PagamentoItem->open();
}

// Offers the suppliers whose situation is 'A' and passes the choice through DBEdit3Exit, so that a
// picked code meets the same checks as a typed one.
void TF_CondicaoPagamentoCompraDetalhe::b_fornecedorClick()
{
    DBEdit3->setFocus();
    const QVariant codigo = pesquisa(this, QStringLiteral(
        "SELECT f.codigo_fornecedor AS \"Código\", f.razao_social AS \"Razão Social\"\n"
        "  FROM orben_mat.fornecedor f\n"
        "  JOIN orben_ven.v_entidade e ON e.id_entidade = f.id_entidade\n"
        " WHERE f.situacao = 'A'"), 1);
    if (codigo.isNull())
        return;
    db::Query &q = *MainTable();
    // The field can be set only while the row is being edited. A search given up has already
    // returned, so it does not put the condition into edit state.
    if (q.state() == db::State::Browse)
        q.edit();
    q.field(F("CODIGO_FORNECEDOR")).setValue(codigo);
    DBEdit3Exit();
}

// Resolves the supplier code to a name. A name whose entity is active is kept; an inactive entity
// shows an error, returns the focus and aborts; a code not found among active suppliers clears
// both fields and aborts. An empty field passes without error, because the supplier is optional.
void TF_CondicaoPagamentoCompraDetalhe::DBEdit3Exit()
{
    db::Query &q = *MainTable();
    if (q.state() == db::State::Browse)
        return;
    const QVariant codigo = q.field(F("CODIGO_FORNECEDOR")).value();
    const QVariant nome = codigo.isNull() ? QVariant()
                                          : BuscaValor(QStringLiteral("orben_mat.fornecedor"),
                                                       QStringLiteral("razao_social"),
                                                       QStringLiteral("codigo_fornecedor"),
                                                       QStringLiteral("SITUACAO = 'A' "), codigo);
    if (!nome.isNull()) {
        q.field(F("RAZAO_SOCIAL_FORNECEDOR")).setValue(nome);
        if (!nome.toString().isEmpty() && !FornecedorEntidadeAtiva(codigo)) {
            ui::error(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                         "Entidades! "),
                      this);
            DBEdit3->setFocus();
            throw db::SilentAbort();
        }
        return;
    }
    // The text is tested besides the field value, so that something typed that did not become a
    // code is refused instead of passing for an empty field.
    if (!DBEdit3->text().trimmed().isEmpty() || !codigo.isNull()) {
        q.field(F("RAZAO_SOCIAL_FORNECEDOR")).setValue(QVariant());
        q.field(F("CODIGO_FORNECEDOR")).setValue(QVariant());
        ui::error(tr("Fornecedor inexistente ou inativo!"), this);
        throw db::SilentAbort();
    }
}

void TF_CondicaoPagamentoCompraDetalhe::B_AdicionaClick()
{
    // The instalment refers to the condition: a new one is stored first.
    db::Query &c = *MainTable();
    if (c.state() == db::State::Insert) {
        Grava();
        // With the row now in Edit, the next instalment finds a state other than Insert and does
        // not store the condition a second time.
        c.edit();
    }
    DBGrid1->setFocus();
    Q_PagamentoItem->append();
    // Column 0 is the payment form. Entry starts there because leaving that column fills the
    // description and decides whether a date may be typed.
    DBGrid1->setSelectedColumn(0);
}

// The key is taken from the sequence as soon as the row is appended, because percentualGravado
// needs it to leave this row out and the INSERT writes it. An instalment given up afterwards
// leaves a gap in the numbers.
void TF_CondicaoPagamentoCompraDetalhe::Q_PagamentoItemAfterInsert(db::Query &q)
{
    q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA_I"))
        .setValue(qlonglong(ProximaSequencia(QStringLiteral("orben_mat.sq_condicao_pagamento_compra_i"))));
    q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).setValue(idCondicao());
    q.field(F("PERCENTUAL_PAGAMENTO")).setValue(0);
}

// Called when the current cell changes, but acts only if the cursor stays in the same row and that
// row is being edited. Leaving the form column refreshes the description; any exit sets the date
// lock; leaving the percentage checks the sum, then either stores the row or moves on to the date.
void TF_CondicaoPagamentoCompraDetalhe::DBGrid1ColExit(const QModelIndex &atual, const QModelIndex &anterior)
{
    db::Query &q = *Q_PagamentoItem;
    if (!anterior.isValid() || atual.row() != anterior.row()
        || (q.state() != db::State::Edit && q.state() != db::State::Insert))
        return;
    if (DBGrid1->fieldNameOf(anterior.column()) == QLatin1String("CODIGO_FORMA_PAGAMENTO")) {
        const QVariant forma = q.field(F("CODIGO_FORMA_PAGAMENTO")).value();
        q.field(F("DESCRICAO_FORMA_PAGAMENTO"))
            .setValue(forma.isNull() ? QVariant()
                                     : BuscaValor(QStringLiteral("orben_mat.forma_pagamento"),
                                                  QStringLiteral("descricao"),
                                                  QStringLiteral("codigo_forma_pagamento"), QString(), forma));
    }
    // Set while the code below moves the cursor itself. Those moves come back into this method,
    // and without the test a move away from the percentage column would check and post the row
    // again.
    if (m_movendoCursor)
        return;
    // A form without a fixed date leaves the instalment's date empty and closed to typing.
    const QVariant forma = q.field(F("CODIGO_FORMA_PAGAMENTO")).value();
    if (!forma.isNull()) {
        const QVariant flag = BuscaValor(QStringLiteral("orben_mat.forma_pagamento"), QStringLiteral("data"),
                                         QStringLiteral("codigo_forma_pagamento"), QString(), forma);
        // Only the flag value 1 allows a date. The date is emptied here just when the lock changes
        // from off to on; Q_PagamentoItemBeforePost empties it again for such a form before
        // writing.
        if (flag.toString() != QLatin1String("1")) {
            if (!dataTravada())
                q.field(F("DATA")).setValue(QVariant());
            travaData(true);
        } else {
            travaData(false);
        }
    }
    if (DBGrid1->fieldNameOf(anterior.column()) != QLatin1String("PERCENTUAL_PAGAMENTO"))
        return;
    const db::Decimal percentual = db::toDecimal(q.field(F("PERCENTUAL_PAGAMENTO")).value()).value_or(db::Decimal());
    // Clears the flag when the scope ends, including the early return below and an abort thrown by
    // the post. A flag left on would switch off the percentage step for the rest of the screen's
    // life.
    struct Movendo {
        bool &m;
        Movendo(bool &b) : m(b) { m = true; }
        ~Movendo() { m = false; }
    } movendo{m_movendoCursor};
    // The sum counts the other stored instalments plus the one being typed. With 60 stored, typing
    // 40 gives exactly 100 and passes; typing 41 gives 101 and sends the cursor back to the
    // percentage cell.
    if (percentualGravado(q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA_I")).value()) + percentual > db::Decimal(100)) {
        ui::error(tr("Soma do percentual não deve ultrapassar 100%"), this);
        DBGrid1->setFocus();
        DBGrid1->setCurrentIndex(anterior);
        return;
    }
    if (dataTravada()) {
        // Nothing more to type in this instalment: it is stored and the next one begins.
        q.post();
        B_AdicionaClick();
    } else {
        // A date may still be typed, so the row is left unposted and the cursor goes to that
        // column.
        DBGrid1->setSelectedColumn(DBGrid1->queryModel()->columnOf(F("DATA")));
    }
}

// The field option is the state that dataTravada reads, and the column flag is what the grid
// itself holds. The lock belongs to the whole query and not to one row, which is why
// DBGrid1ColExit works it out again from the current form.
void TF_CondicaoPagamentoCompraDetalhe::travaData(bool travada)
{
    Q_PagamentoItem->fieldOptions(F("DATA")).readOnly = travada;
    const int coluna = DBGrid1->queryModel()->columnOf(F("DATA"));
    if (coluna >= 0)
        DBGrid1->queryModel()->column(coluna).readOnly = travada;
}

bool TF_CondicaoPagamentoCompraDetalhe::dataTravada() const
{
    return Q_PagamentoItem->fieldOptions(F("DATA")).readOnly;
}

// Sums what is in the table, not what is in the grid, so it also sees instalments stored by
// others. A value still being typed is not included and callers add it themselves. A condition
// without instalments gives 0 instead of null.
db::Decimal TF_CondicaoPagamentoCompraDetalhe::percentualGravado(const QVariant &exceto)
{
    std::unique_ptr<db::Query> p = NovaQuery(QStringLiteral(
        "SELECT COALESCE(sum(percentual_pagamento), 0) AS percentual\n"
        "  FROM orben_mat.condicao_pagamento_compra_item\n"
        " WHERE id_condicao_pagamento_compra = CAST(:id_condicao_pagamento_compra AS integer)\n"
        "   AND id_condicao_pagamento_compra_i <> COALESCE(CAST(:id_condicao_pagamento_compra_i AS integer), 0)"));
    p->param(F("id_condicao_pagamento_compra")).setValue(idCondicao());
    p->param(F("id_condicao_pagamento_compra_i")).setValue(exceto);
    p->open();
    return db::toDecimal(p->field(F("PERCENTUAL")).value()).value_or(db::Decimal());
}

// The last check before writing. A row can be posted without the cursor leaving the percentage
// cell, so the form and the sum are checked here again, whatever the grid handler did. Each
// refusal throws before the statement at the end runs.
void TF_CondicaoPagamentoCompraDetalhe::Q_PagamentoItemBeforePost(db::Query &q)
{
    const QVariant forma = q.field(F("CODIGO_FORMA_PAGAMENTO")).value();
    const QVariant flag = forma.isNull() ? QVariant()
                                         : BuscaValor(QStringLiteral("orben_mat.forma_pagamento"), QStringLiteral("data"),
                                                      QStringLiteral("codigo_forma_pagamento"), QString(), forma);
    // One test covers both an empty form code and a code that the lookup does not find.
    if (flag.isNull()) {
        ui::error(tr("Forma de pagamento inexistente!"), this);
        throw db::SilentAbort();
    }
    q.field(F("DESCRICAO_FORMA_PAGAMENTO"))
        .setValue(BuscaValor(QStringLiteral("orben_mat.forma_pagamento"), QStringLiteral("descricao"),
                             QStringLiteral("codigo_forma_pagamento"), QString(), forma));
    // Only forms that carry a date keep one. A date before today is refused only when it
    // was typed now: an old fixed-date instalment stays editable in its other columns.
    const QVariant data = q.field(F("DATA")).value();
    // A new row has no earlier value, so a date typed in it counts as changed. For a stored
    // instalment dated last month, editing only the percentage leaves both dates equal, dataMudou
    // is false and the old date is accepted.
    const QVariant dataAnterior = q.state() == db::State::Insert ? QVariant() : q.field(F("DATA")).oldValue();
    const bool dataMudou = data.isNull() != dataAnterior.isNull()
                           || (!data.isNull() && data.toDateTime().date() != dataAnterior.toDateTime().date());
    if (flag.toString() != QLatin1String("1"))
        q.field(F("DATA")).setValue(QVariant());
    else if (dataMudou && !data.isNull() && data.toDateTime().date() < DataHoraServidor().date()) {
        ui::error(tr("A data da parcela não pode ser anterior à data atual!"), this);
        throw db::SilentAbort();
    }
    const db::Decimal percentual =
        db::toDecimal(q.field(F("PERCENTUAL_PAGAMENTO")).value()).value_or(db::Decimal());
    // A negative share would make room in the sum: with -20 stored, another instalment could hold
    // 120 and the total would still be 100.
    if (percentual.signum() < 0) {
        ui::error(tr("O percentual da parcela não pode ser negativo!"), this);
        throw db::SilentAbort();
    }
    if (percentualGravado(q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA_I")).value()) + percentual > db::Decimal(100)) {
        ui::error(tr("Soma do percentual não deve ultrapassar 100%"), this);
        throw db::SilentAbort();
    }
    // Written at once, in one statement; the database keeps the 100% when two people
    // store instalments of this condition together. A refusal keeps the row as typed.
    std::unique_ptr<db::Query> grava = NovaQuery(
        q.state() == db::State::Insert
            ? QStringLiteral("INSERT INTO orben_mat.condicao_pagamento_compra_item\n"
                             "  (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra, codigo_forma_pagamento,\n"
                             "   data, percentual_pagamento)\n"
                             "VALUES (CAST(:id_i AS integer), CAST(:id AS integer), CAST(:forma AS integer),\n"
                             "        CAST(:data AS timestamp), CAST(:percentual AS numeric))")
            : QStringLiteral("UPDATE orben_mat.condicao_pagamento_compra_item\n"
                             "   SET codigo_forma_pagamento = CAST(:forma AS integer), data = CAST(:data AS timestamp),\n"
                             "       percentual_pagamento = CAST(:percentual AS numeric)\n"
                             " WHERE id_condicao_pagamento_compra_i = CAST(:id_i AS integer)\n"
                             "   AND id_condicao_pagamento_compra = CAST(:id AS integer)"));
    grava->param(F("id_i")).setValue(q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA_I")).value());
    grava->param(F("id")).setValue(idCondicao());
    grava->param(F("forma")).setValue(forma);
    // Read from the field again and not from the variable above, because the date may have been
    // emptied in between for a form that carries none.
    grava->param(F("data")).setValue(q.field(F("DATA")).value());
    grava->param(F("percentual")).setValue(q.field(F("PERCENTUAL_PAGAMENTO")).value());
    grava->execSql();
}

void TF_CondicaoPagamentoCompraDetalhe::pesquisaFormaPagamento()
{
    if (DBGrid1->fieldNameOf(DBGrid1->selectedColumn()) != QLatin1String("CODIGO_FORMA_PAGAMENTO"))
        return;
    const QVariant codigo = pesquisa(this, QStringLiteral(
        "SELECT codigo_forma_pagamento AS \"Código\", descricao AS \"Descrição\"\n"
        "  FROM orben_mat.forma_pagamento"), 2);
    if (codigo.isNull())
        return;
    db::Query &q = *Q_PagamentoItem;
    if (q.state() == db::State::Browse)
        q.edit();
    // Only the code is set. The description follows when the cursor leaves the column or, at the
    // latest, when the row is posted.
    q.field(F("CODIGO_FORMA_PAGAMENTO")).setValue(codigo);
}

void TF_CondicaoPagamentoCompraDetalhe::B_ExcluiClick()
{
    db::Query &q = *Q_PagamentoItem;
    if (!q.isActive() || q.isEmpty())
        return;
    if (ui::confirmation(IDS_0(), ui::btYesNo, this) != ui::mrYes)
        return;
    // A row still being inserted was never written, so dropping it from the grid is enough and no
    // DELETE is run.
    if (q.state() == db::State::Insert) {
        q.cancel();
        return;
    }
    // Typed changes are given up first, so that the deletion starts from the stored row.
    if (q.state() == db::State::Edit)
        q.cancel();
    db::Transaction transacao(q.database());
    try {
        // remove() only marks the row in the cache; applyUpdates() runs the DELETE. On failure the
        // rollback undoes the database side and cancelUpdates() brings the row back to the grid.
        q.remove();
        q.applyUpdates();
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        q.cancelUpdates();
        throw;
    }
    // Comes after the commit, so the cache forgets the row only once its deletion is final.
    q.commitUpdates();
}

bool TF_CondicaoPagamentoCompraDetalhe::FormClose()
{
    if (!TF_DetailGrid5::FormClose())
        return false;
    db::Query &q = *Q_PagamentoItem;
    if (!q.isActive() || q.isEmpty() || idCondicao().isNull())
        return true;
    // Starts false so that an error inside the guarded block, such as a refused post, keeps the
    // screen open. Only reaching the end of the block lets it close.
    bool ok = false;
    ui::guarded([&] {
        // A pending row is posted only if it has a payment form. The blank row that DBGrid1ColExit
        // starts after storing an instalment is therefore passed over and does not prevent
        // closing.
        if ((q.state() == db::State::Edit || q.state() == db::State::Insert)
            && !q.field(F("CODIGO_FORMA_PAGAMENTO")).isNull())
            q.post();
        // Null leaves no instalment out. The comparison is exact: three instalments of 33.33 give
        // 99.99 and are refused, while 33.33, 33.33 and 33.34 pass.
        if (percentualGravado(QVariant()) != db::Decimal(100)) {
            ui::error(tr("Soma do percentual das parcelas não atingiu 100%"), this);
            return;
        }
        ok = true;
    });
    return ok;
}
