// The multiple-choice search.
#include "TF_PesquisaGlobal5Report.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "Guard.h"
#include "LeituraSegura.h"
#include "Query.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

// Extends the generation 5 search with rows that can be marked and a filter on an active flag, and
// returns a list of values. Open stores the caller's settings, finds the flag column, wraps the
// SELECT with sqlInterno and hands it to the inherited abre; on OK, aoEscolher fills m_escolhidos,
// which Open returns. m_param and m_campoAtivo drive the wrapped SQL and the hooks, so both must
// be set before abre runs. A click on a filter box builds the SELECT again and reopens it.
TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {
// Name of the mark column that sqlInterno adds; colunaGrade and foraDaLista compare it with exact
// case.
const QString kSel = QStringLiteral("SEL");
} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    // The selection is kept in memory only.
    Query->setCachedUpdates(true);

    auto *barra = new QHBoxLayout;
    pnlSelecao = new QWidget(clientArea());
    pnlSelecao->setObjectName(QStringLiteral("pnlSelecao"));
    auto *s = new QHBoxLayout(pnlSelecao);
    s->setContentsMargins(0, 0, 0, 0);
    btnMarcaTodos = new QToolButton(pnlSelecao);
    btnMarcaTodos->setObjectName(QStringLiteral("btnMarcaTodos"));
    btnDesmarcaTodos = new QToolButton(pnlSelecao);
    btnDesmarcaTodos->setObjectName(QStringLiteral("btnDesmarcaTodos"));
    btnInverte = new QToolButton(pnlSelecao);
    btnInverte->setObjectName(QStringLiteral("btnInverte"));
    s->addWidget(btnMarcaTodos);
    s->addWidget(btnDesmarcaTodos);
    s->addWidget(btnInverte);
    pnlAtivos = new QWidget(clientArea());
    pnlAtivos->setObjectName(QStringLiteral("pnlAtivos"));
    auto *a = new QHBoxLayout(pnlAtivos);
    a->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(pnlAtivos);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivos);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    a->addWidget(chkAtivos);
    a->addWidget(chkInativos);
    barra->addWidget(pnlSelecao);
    barra->addStretch();
    barra->addWidget(pnlAtivos);
    // The cast is unchecked and relies on the base constructor having given the client area a
    // QVBoxLayout.
    static_cast<QVBoxLayout *>(clientArea()->layout())->addLayout(barra);
    // The grid as a whole becomes editable, but reabre makes each column read-only and colunaGrade
    // frees only the mark column.
    DBGrid1->setReadOnly(false);

    ui::connectGuarded(btnMarcaTodos, &QToolButton::clicked, this, [this] { marca(1); });
    ui::connectGuarded(btnDesmarcaTodos, &QToolButton::clicked, this, [this] { marca(0); });
    ui::connectGuarded(btnInverte, &QToolButton::clicked, this, [this] { marca(2); });
    // Connected to clicked and not to toggled, so setting a box from code does not reopen the
    // query.
    ui::connectGuarded(chkAtivos, &QCheckBox::clicked, this, [this] { chkAtivosClick(); });
    ui::connectGuarded(chkInativos, &QCheckBox::clicked, this, [this] { chkAtivosClick(); });
    retranslateUi();
}

void TF_PesquisaGlobal5Report::retranslateUi()
{
    TF_PesquisaGlobal5::retranslateUi();
    btnMarcaTodos->setText(tr("Marcar todos"));
    btnDesmarcaTodos->setText(tr("Desmarcar todos"));
    btnInverte->setText(tr("Inverter seleção"));
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
}

QString TF_PesquisaGlobal5Report::sqlInterno() const
{
    QString sql = QStringLiteral("SELECT ");
    if (m_param.utilizaMultiplasSelecao)
        sql += QStringLiteral("CAST('N' AS varchar(1)) AS ") + sqllit::identificador(kSel) + QStringLiteral(", ");
    // The line breaks around the caller's text keep a trailing -- comment in it from swallowing
    // the closing parenthesis.
    sql += QStringLiteral("X.* FROM (\n") + m_param.Sql + QStringLiteral("\n) X");
    // Boxes that differ mean exactly one is checked, and only then is the flag compared. COALESCE
    // makes a null flag count as inactive: it becomes 'N', which differs from 'S', whereas a bare
    // comparison with null would drop the row from both lists. With both boxes checked there is no
    // WHERE at all.
    if (!m_campoAtivo.isEmpty() && chkAtivos->isChecked() != chkInativos->isChecked()) {
        const QString campo = QStringLiteral("X.") + sqllit::identificador(m_campoAtivo);
        sql += chkAtivos->isChecked() ? QStringLiteral(" WHERE ") + campo + QStringLiteral(" = 'S'")
                                      : QStringLiteral(" WHERE COALESCE(") + campo + QStringLiteral(", 'N') <> 'S'");
    } else if (!m_campoAtivo.isEmpty() && !chkAtivos->isChecked()) {
        // With neither box checked the query still opens with its columns, but without rows.
        sql += QStringLiteral(" WHERE false");
    }
    return sql;
}

QStringList TF_PesquisaGlobal5Report::Open(const TParametrosPesquisa &parametros)
{
    m_param = parametros;
    // The active flag: the named column, or ATIVO when the statement has one.
    m_campoAtivo.clear();
    const QString procurado = parametros.nomeCampoAtivo.trimmed().isEmpty() ? QStringLiteral("ATIVO")
                                                                             : parametros.nomeCampoAtivo.trimmed();
    // The text test only spares the extra query when no flag is possible. A SELECT with INATIVO
    // passes it, since the word contains ATIVO, but the loop below wants the whole name, so
    // m_campoAtivo stays empty and the filter stays hidden.
    if (!parametros.nomeCampoAtivo.trimmed().isEmpty() || parametros.Sql.contains(procurado, Qt::CaseInsensitive)) {
        db::Query descricao(this);
        descricao.setDatabaseName(Query->databaseName());
        descricao.setSqlText(parametros.Sql);
        for (auto it = parametros.parametros.begin(); it != parametros.parametros.end(); ++it)
            if (db::Param *p = descricao.params().find(it.key()))
                p->setValue(it.value());
        for (const sqllit::Coluna &c : ColunasServidor(descricao))
            if (c.nome.compare(procurado, Qt::CaseInsensitive) == 0)
                m_campoAtivo = c.nome;
    }
    pnlSelecao->setVisible(parametros.utilizaMultiplasSelecao);
    pnlAtivos->setVisible(!m_campoAtivo.isEmpty());

    // Emptied before the dialog shows, so a cancel returns an empty list.
    m_escolhidos.clear();
    // The 0 keeps abre from reading a result, which aoEscolher gathers instead. A default that is
    // not a number becomes 0 and selects the first item.
    TF_PesquisaGlobal5::abre(sqlInterno(), 0, QString(), parametros.Style, parametros.DefaultOperator.toInt(),
                             parametros.DefaultField.toInt(), parametros.parametros);
    return m_escolhidos;
}

void TF_PesquisaGlobal5Report::aoEscolher()
{
    // The result column by name or by position among the caller's columns.
    int col = -1;
    bool numero = false;
    const int posicao = m_param.ResultField.toString().toInt(&numero);
    // The mark column takes index 0 and shifts the caller's columns by one: position 2 is index 2
    // with marks and index 1 without them. A numeric text such as "2" is also read as a position;
    // other texts are taken as a column name.
    if (numero)
        col = m_param.utilizaMultiplasSelecao ? posicao : posicao - 1;
    else
        col = Query->fieldIndex(m_param.ResultField.toString());
    if (col < 0 || col >= Query->fieldCount())
        return;
    Query->checkBrowseMode();
    if (m_param.utilizaMultiplasSelecao) {
        const int sel = Query->fieldIndex(kSel);
        for (int r = 0; r < Query->recordCount(); ++r)
            if (Query->valueAt(r, sel).toString() == QStringLiteral("S"))
                m_escolhidos << db::textOf(Query->valueAt(r, col));
    }
    // With no row marked, or without multiple selection, the current row is the choice, so OK on a
    // valid column gives at least one value.
    if (m_escolhidos.isEmpty())
        m_escolhidos << db::textOf(Query->valueAt(Query->row(), col));
}

void TF_PesquisaGlobal5Report::colunaGrade(ui::GridColumn &coluna) const
{
    if (m_param.utilizaMultiplasSelecao && coluna.fieldName == kSel) {
        coluna.readOnly = false;
        coluna.checkBox = true;
        coluna.checkedValue = QStringLiteral("S");
        coluna.uncheckedValue = QStringLiteral("N");
    }
}

// Replaces the generation 5 behaviour of confirming a single hit, so the dialog stays open and the
// row can still be marked.
void TF_PesquisaGlobal5Report::depoisDaPesquisa()
{
    if (Query->recordCount() > 0)
        Query->first();
}

// The mark column cannot be searched, but it stays visible in the grid because colunaOculta does
// not name it.
bool TF_PesquisaGlobal5Report::foraDaLista(const QString &nome) const
{
    return TF_PesquisaGlobal5::foraDaLista(nome) || (m_param.utilizaMultiplasSelecao && nome == kSel);
}

// The argument is 1 to mark, 0 to unmark and 2 to invert, so with 2 a row holding S gets N. Rows
// that already have the wanted value are not edited.
void TF_PesquisaGlobal5Report::marca(int modo)
{
    if (!Query->isActive() || !m_param.utilizaMultiplasSelecao)
        return;
    const int atual = Query->row();
    // The loop moves the query's current row, so the controls are held still meanwhile; the catch
    // turns them on again before passing the error on, or the grid would stay frozen.
    Query->disableControls();
    try {
        for (int r = 0; r < Query->recordCount(); ++r) {
            Query->setRow(r);
            db::Field sel = Query->field(kSel);
            const bool marcado = sel.asString() == QStringLiteral("S");
            const bool novo = modo == 2 ? !marcado : modo == 1;
            if (novo != marcado) {
                Query->edit();
                sel.setValue(novo ? QStringLiteral("S") : QStringLiteral("N"));
                Query->post();
            }
        }
    } catch (...) {
        Query->enableControls();
        throw;
    }
    // The person's row comes back before the controls are enabled, so the grid does not show the
    // walk through the rows.
    Query->setRow(atual);
    Query->enableControls();
}

// The SELECT is built anew from the caller's text, so marks return to N and a search or ordering
// made in the dialog is dropped.
void TF_PesquisaGlobal5Report::chkAtivosClick()
{
    reabre(sqlInterno(), QString(), m_param.parametros);
}
