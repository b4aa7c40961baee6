// The generation-5 criteria table.
#include "TF_FiltroGlobal2.h"

#include "DBGrid.h"
#include "DataWidgets.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "LeituraSegura.h"
#include "Query.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

using sqllit::Coluna;

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    Q_Criterio = new db::Query(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    Q_Criterio->setDatabaseName(QStringLiteral("Data_Base"));
    // WHERE false yields no rows but still gives the query its five typed columns, so the grid and
    // edits can bind to an empty table. The casts also set the widths: valor1 and valor2 hold 40
    // characters, the same limit DBEdit1 and DBEdit2 are given below.
    Q_Criterio->setSqlText(QStringLiteral(
        "SELECT CAST(NULL AS varchar(2)) AS conector, CAST(NULL AS varchar(30)) AS campo,\n"
        "       CAST(NULL AS varchar(15)) AS operador, CAST(NULL AS varchar(40)) AS valor1,\n"
        "       CAST(NULL AS varchar(40)) AS valor2\n"
        " WHERE false"));
    Q_Criterio->setCachedUpdates(true);
    // The rows live in memory: these statements are never applied.
    Upd_Criterio = db::UpdateSql(QStringLiteral("/* inclusão em memória */"), QStringLiteral("/* alteração em memória */"),
                                 QStringLiteral("/* exclusão em memória */"));
    Q_Criterio->setUpdateObject(&Upd_Criterio);
    Q_Criterio->onNewRecord += [this](db::Query &q) { Q_CriterioNewRecord(q); };
    // These two hooks keep a row consistent wherever it is edited: one fills a new row's defaults,
    // the other clears values that a changed operator no longer uses.
    Q_Criterio->onFieldChange += [this](db::Field &f) { Q_CriterioFieldChange(f); };
    QryTeste = new db::Query(this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));
    QryTeste->setDatabaseName(QStringLiteral("Data_Base"));

    auto *raiz = new QVBoxLayout(clientArea());
    Panel1 = new QWidget(clientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *cab = new QHBoxLayout(Panel1);
    cab->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(Panel1);
    Label2 = new QLabel(Panel1);
    Label3 = new QLabel(Panel1);
    Label4 = new QLabel(Panel1);
    int n = 1;
    for (QLabel *l : {Label1, Label2, Label3, Label4}) {
        l->setObjectName(QStringLiteral("Label%1").arg(n++));
        cab->addWidget(l);
    }
    raiz->addWidget(Panel1);

    DBCtrlGrid1 = new ui::DBGrid(clientArea());
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setQuery(Q_Criterio);
    DBCtrlGrid1->setReadOnly(true);
    DBCtrlGrid1->verticalHeader()->setDefaultSectionSize(29);
    raiz->addWidget(DBCtrlGrid1, 1);

    auto *linha = new QHBoxLayout;
    DBComboBox3 = new ui::DBComboBox(clientArea());
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    DBComboBox3->setDataField(Q_Criterio, QStringLiteral("CONECTOR"));
    DBComboBox3->setItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = new ui::DBComboBox(clientArea());
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setDataField(Q_Criterio, QStringLiteral("CAMPO"));
    DBComboBox2 = new ui::DBComboBox(clientArea());
    DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
    DBComboBox2->setDataField(Q_Criterio, QStringLiteral("OPERADOR"));
    DBComboBox2->setItems(filtrosql::operadores());
    DBEdit1 = new ui::DBEdit(clientArea());
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setDataField(Q_Criterio, QStringLiteral("VALOR1"));
    DBEdit1->setMaxLength(40);
    DBEdit2 = new ui::DBEdit(clientArea());
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataField(Q_Criterio, QStringLiteral("VALOR2"));
    DBEdit2->setMaxLength(40);
    // Both edits are watched because whether they accept typing depends on the current row's
    // operator, which is looked up each time one is entered.
    DBEdit1->installEventFilter(this);
    DBEdit2->installEventFilter(this);
    linha->addWidget(DBComboBox3);
    linha->addWidget(DBComboBox1, 2);
    linha->addWidget(DBComboBox2, 1);
    linha->addWidget(DBEdit1, 2);
    linha->addWidget(DBEdit2, 2);
    raiz->addLayout(linha);

    DBNavigator1 = new QWidget(clientArea());
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nbInsert = new QToolButton(DBNavigator1);
    nbInsert->setObjectName(QStringLiteral("nbInsert"));
    nbDelete = new QToolButton(DBNavigator1);
    nbDelete->setObjectName(QStringLiteral("nbDelete"));
    nav->addWidget(nbInsert);
    nav->addWidget(nbDelete);
    nav->addStretch();
    raiz->addWidget(DBNavigator1);
    ui::connectGuarded(nbInsert, &QToolButton::clicked, this, [this] { nbInsertClick(); });
    ui::connectGuarded(nbDelete, &QToolButton::clicked, this, [this] { nbDeleteClick(); });

    setFixedSize(602, 309);
    // Runs last, since it writes to the labels and buttons created above.
    retranslateUi();
}

void TF_FiltroGlobal2::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Filtro"));
    Label1->setText(tr("Critério de Seleção"));
    Label2->setText(tr("Campo"));
    Label3->setText(tr("Operador"));
    Label4->setText(tr("Valor"));
    nbInsert->setText(QStringLiteral("+"));
    nbInsert->setToolTip(tr("Inclui um critério"));
    nbDelete->setText(QStringLiteral("-"));
    nbDelete->setToolTip(tr("Exclui o critério"));
}

// --- rows ----------------------------------------------------------------------------------------

void TF_FiltroGlobal2::nbInsertClick()
{
    // A new criterion goes to the end, after the ones it joins.
    Q_Criterio->open();
    // Appending fires onNewRecord, so Q_CriterioNewRecord fills in the connector, operator and
    // column.
    Q_Criterio->append();
}

void TF_FiltroGlobal2::nbDeleteClick()
{
    // Deleted at once, without asking: the rows are only criteria in memory.
    if (Q_Criterio->isActive() && !Q_Criterio->isEmpty())
        Q_Criterio->remove();
}

// A new row starts as E, IGUAL and the first column of the list. CAMPO is set only while it is
// empty, so a column already present is kept.
void TF_FiltroGlobal2::Q_CriterioNewRecord(db::Query &q)
{
    q.field(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
    q.field(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
    if (q.field(QStringLiteral("CAMPO")).asString().isEmpty())
        q.field(QStringLiteral("CAMPO")).setValue(CampoDefault);
}

// Drops values the chosen operator cannot use: NULO takes none, ENTRE takes two, the others one.
// Going from ENTRE to IGUAL clears VALOR2 and keeps VALOR1; going to NULO clears both. Clearing a
// value may fire this handler again, but the name test returns at once for any field except
// OPERADOR, so it does not loop.
void TF_FiltroGlobal2::Q_CriterioFieldChange(db::Field &f)
{
    if (f.name().compare(QStringLiteral("OPERADOR"), Qt::CaseInsensitive) != 0)
        return;
    const QString op = f.asString().trimmed().toUpper();
    if (op == QStringLiteral("NULO"))
        Q_Criterio->field(QStringLiteral("VALOR1")).clear();
    if (op != QStringLiteral("ENTRE"))
        Q_Criterio->field(QStringLiteral("VALOR2")).clear();
}

// Gives the operator in the form the comparisons expect, trimmed and upper case. With the query
// closed or no current row it is empty, which leaves DBEdit1 open for typing and DBEdit2 locked.
QString TF_FiltroGlobal2::operadorAtual() const
{
    if (!Q_Criterio->isActive() || Q_Criterio->row() < 0)
        return {};
    return Q_Criterio->field(QStringLiteral("OPERADOR")).asString().trimmed().toUpper();
}

void TF_FiltroGlobal2::DBEdit1Enter()
{
    const bool bloqueado = operadorAtual() == QStringLiteral("NULO");
    DBEdit1->setReadOnly(bloqueado);
    DBEdit1->setCursor(bloqueado ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Enter()
{
    const bool livre = operadorAtual() == QStringLiteral("ENTRE");
    DBEdit2->setReadOnly(!livre);
    DBEdit2->setCursor(livre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

bool TF_FiltroGlobal2::eventFilter(QObject *watched, QEvent *e)
{
    // The mouse press is handled as well as the focus change because clicking an edit that already
    // has the focus sends no FocusIn, and the operator may differ by then.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress) {
        if (watched == DBEdit1)
            ui::guarded([this] { DBEdit1Enter(); });
        else if (watched == DBEdit2)
            ui::guarded([this] { DBEdit2Enter(); });
    }
    // The event still goes on to the edit. The filter runs before the widget sees it, so the
    // read-only state is already right when the edit reacts.
    return TFilter::eventFilter(watched, e);
}

// --- running -------------------------------------------------------------------------------------

void TF_FiltroGlobal2::Filtro(db::Query &query)
{
    m_alvo = &query;
    // The test statement has to run on the same database as the list, so this replaces the name
    // set in the constructor.
    QryTeste->setDatabase(&query.database());
    m_colunas = ColunasServidor(query);
    QStringList nomes;
    for (const Coluna &c : m_colunas)
        nomes << c.nome;
    DBComboBox1->setItems(nomes);
    // value(0) gives an empty string when there are no columns, where an index would be out of
    // range.
    CampoDefault = nomes.value(0);
    // The parameter values are saved here, before the query's SQL is touched, because aplica has
    // to put them back after each change of SQL.
    ParametersValues.clear();
    for (int i = 0; i < query.paramCount(); ++i)
        ParametersValues << query.param(i);
    Q_Criterio->open();
    Q_Criterio->first();
    // Cleared before showing, so that closing the dialog in any way other than an accepted
    // B_OKClick leaves it false for the caller.
    OK = false;
    ui::Dialogs::instance().showModal(*this);
}

// Works in three stages: read the rows into conditions, try them on QryTeste, then rewrite and
// reopen the caller's query. A failure in the first two returns before that query is changed; a
// failure in the last puts its old SQL back.
bool TF_FiltroGlobal2::aplica()
{
    // Text still being typed is moved into the row and the pending edit is finished first;
    // otherwise the loop below could read the old values.
    DBEdit1->commitText();
    DBEdit2->commitText();
    Q_Criterio->checkBrowseMode();
    QList<filtrosql::Criterio> criterios;
    // Reads by row number, so collecting the criteria does not move the current row shown in the
    // dialog.
    const auto valor = [this](int r, const char *campo) {
        return Q_Criterio->valueAt(r, Q_Criterio->fieldIndex(QString::fromLatin1(campo))).toString();
    };
    for (int r = 0; r < Q_Criterio->recordCount(); ++r)
        criterios << filtrosql::Criterio{valor(r, "CONECTOR"), valor(r, "CAMPO"), valor(r, "OPERADOR"),
                                         valor(r, "VALOR1"), valor(r, "VALOR2")};
    // Column names are matched without regard to case, and only against the columns Filtro read
    // for this query. A name not found gives nullopt, so no condition is built here from an
    // unknown column.
    const filtrosql::LinhasCriterios linhas =
        filtrosql::linhasCriterios(criterios, [this](const QString &nome) -> std::optional<Coluna> {
            for (const Coluna &c : m_colunas)
                if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
                    return c;
            return std::nullopt;
        });
    if (linhas.erro == filtrosql::LinhasCriterios::Erro::DataInvalida) {
        ui::error(tr("Data Inválida!\nFormato válido : DD/MM/AAAA"), this);
        return false;
    }
    if (linhas.erro != filtrosql::LinhasCriterios::Erro::Nenhum) {
        ui::error(tr("Erro no Critério de Seleção!"), this);
        return false;
    }

    db::Query &alvo = *m_alvo;
    // Kept before any change, both as the source of the cut and as the text to restore if
    // reopening fails.
    const QStringList antes = alvo.sql();
    const filtrosql::Corte corte = filtrosql::corta(antes);
    // Values are copied by position, stopping at the shorter list: with two saved values and three
    // parameters, the third is left alone. setNull comes first so that a null parameter still
    // carries its data type.
    const auto parametros = [this](db::Query &q) {
        for (int i = 0; i < q.paramCount() && i < ParametersValues.size(); ++i) {
            const db::Param &p = ParametersValues[i];
            q.param(i).setNull(p.dataType());
            if (!p.isNull())
                q.param(i).setValue(p.value());
        }
    };
    try {
        // Tried on QryTeste first, so a condition the server refuses fails here while the list is
        // still open with its old rows.
        QryTeste->setSql(filtrosql::sqlTesteCriterios(corte, linhas.linhas));
        parametros(*QryTeste);
        AbreSomenteLeitura(*QryTeste);
        QryTeste->close();
    } catch (const db::DatabaseError &) {
        QryTeste->close();
        ui::error(tr("Erro no Critério de Seleção!"), this);
        return false;
    }
    try {
        alvo.setSql(filtrosql::sqlCriterios(corte, linhas.linhas));
        parametros(alvo);
        AbreSomenteLeitura(alvo);
    } catch (const db::DatabaseError &) {
        // The list goes back to what it showed.
        alvo.setSql(antes);
        parametros(alvo);
        AbreSomenteLeitura(alvo);
        ui::error(tr("Erro no Critério de Seleção!"), this);
        return false;
    }
    return true;
}

// Does nothing if no query was given or if it has since been destroyed, as the QPointer is then
// null. A refused criterion returns before done, which keeps the dialog open for correction. OK is
// set before done because the caller reads it once the dialog closes.
void TF_FiltroGlobal2::B_OKClick()
{
    if (!m_alvo)
        return;
    if (!aplica())
        return;
    OK = true;
    done(ui::mrOk);
}
