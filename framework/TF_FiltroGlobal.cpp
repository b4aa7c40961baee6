// The generation-2 condition editor.
#include "TF_FiltroGlobal.h"

#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "LeituraSegura.h"
#include "LexicoSql.h"
#include "LimitesTexto.h"
#include "Query.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using sqllit::Coluna;

// Lets a person compose a condition and a sort list for a query, tries them on the database, and
// returns the combined SQL. Filtro loads the columns and parameters, then either calls confirma
// directly or shows the dialog, whose OK button calls the same confirma. That method checks the
// text, builds ResultCommand and opens a test statement on Query1; only then is m_aceito set. The
// caller fills SQL_MAINTABLE, MemoWhere, CONDICAO_EXTRA and the order before calling Filtro, and
// asks aceito() afterwards, since a refusal returns the query's current text.
TF_FiltroGlobal::TF_FiltroGlobal(QWidget *parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    // Runs the test statement, so the caller's query stays as it is while conditions are tried.
    // Filtro replaces its database with that of the caller's query.
    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setDatabaseName(QStringLiteral("Data_Base"));

    auto *raiz = new QVBoxLayout(clientArea());
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *g1 = new QGridLayout(TabSheet1);
    Label1 = new QLabel(TabSheet1);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListFieldWhere = new QListWidget(TabSheet1);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    ListFieldWhere->setSortingEnabled(true);
    Label2 = new QLabel(TabSheet1);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The editor gets the same limit that confirma checks again before using the text.
    MemoWhere = new EditorCondicao(limites::kCondicao, TabSheet1);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    SpeedButton1 = botao(QStringLiteral("SpeedButton1"), TabSheet1);
    SpeedButton2 = botao(QStringLiteral("SpeedButton2"), TabSheet1);
    GroupBox1 = new QGroupBox(TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *ops = new QGridLayout(GroupBox1);
    SpeedButton3 = botao(QStringLiteral("SpeedButton3"), GroupBox1);
    SpeedButton6 = botao(QStringLiteral("SpeedButton6"), GroupBox1);
    SpeedButton14 = botao(QStringLiteral("SpeedButton14"), GroupBox1);
    SpeedButton16 = botao(QStringLiteral("SpeedButton16"), GroupBox1);
    SpeedButton13 = botao(QStringLiteral("SpeedButton13"), GroupBox1);
    SpeedButton15 = botao(QStringLiteral("SpeedButton15"), GroupBox1);
    SpeedButton7 = botao(QStringLiteral("SpeedButton7"), GroupBox1);
    SpeedButton11 = botao(QStringLiteral("SpeedButton11"), GroupBox1);
    SpeedButton10 = botao(QStringLiteral("SpeedButton10"), GroupBox1);
    SpeedButton12 = botao(QStringLiteral("SpeedButton12"), GroupBox1);
    SpeedButton9 = botao(QStringLiteral("SpeedButton9"), GroupBox1);
    SpeedButton8 = botao(QStringLiteral("SpeedButton8"), GroupBox1);
    SpeedButton4 = botao(QStringLiteral("SpeedButton4"), GroupBox1);
    SpeedButton5 = botao(QStringLiteral("SpeedButton5"), GroupBox1);
    const QList<QToolButton *> grade{SpeedButton3, SpeedButton6,  SpeedButton14, SpeedButton16, SpeedButton13,
                                     SpeedButton15, SpeedButton7, SpeedButton11, SpeedButton10, SpeedButton12,
                                     SpeedButton9, SpeedButton8,  SpeedButton4,  SpeedButton5};
    // Fills two columns of seven from top to bottom: index 9, SpeedButton12, goes to row 9 % 7 = 2
    // and column 9 / 7 = 1. The order of the list is therefore the layout.
    for (int i = 0; i < grade.size(); ++i)
        ops->addWidget(grade[i], i % 7, i / 7);
    g1->addWidget(Label1, 0, 0);
    g1->addWidget(Label2, 0, 1, 1, 2);
    g1->addWidget(ListFieldWhere, 1, 0, 3, 1);
    g1->addWidget(MemoWhere, 1, 1, 1, 2);
    g1->addWidget(SpeedButton1, 2, 1);
    g1->addWidget(SpeedButton2, 2, 2);
    g1->addWidget(GroupBox1, 3, 1, 1, 2);
    PageControl1->addTab(TabSheet1, QString());

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *g2 = new QGridLayout(TabSheet2);
    Label3 = new QLabel(TabSheet2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(TabSheet2);
    Label4->setObjectName(QStringLiteral("Label4"));
    ListFieldOrder = new QListWidget(TabSheet2);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    // Sorted, so a column that comes back from the chosen list falls into its alphabetical place.
    ListFieldOrder->setSortingEnabled(true);
    // Left unsorted on purpose: the order of the rows is the order of the sort keys, the first row
    // being the main one.
    ListFieldOrderSelect = new QListWidget(TabSheet2);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    B_adiciona = botao(QStringLiteral("B_adiciona"), TabSheet2);
    B_Remove = botao(QStringLiteral("B_Remove"), TabSheet2);
    ckDesc = new QCheckBox(TabSheet2);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    auto *meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(B_adiciona);
    meio->addWidget(B_Remove);
    meio->addWidget(ckDesc);
    meio->addStretch();
    g2->addWidget(Label3, 0, 0);
    g2->addWidget(Label4, 0, 2);
    g2->addWidget(ListFieldOrder, 1, 0);
    g2->addLayout(meio, 1, 1);
    g2->addWidget(ListFieldOrderSelect, 1, 2);
    PageControl1->addTab(TabSheet2, QString());

    const auto liga = [this](QToolButton *b, auto f) { ui::connectGuarded(b, &QToolButton::clicked, this, f); };
    liga(SpeedButton1, [this] { SpeedButton1Click(); });
    liga(SpeedButton2, [this] { SpeedButton2Click(); });
    liga(SpeedButton3, [this] { Expressao(tr("Valor igual a"), QStringLiteral("=")); });
    liga(SpeedButton6, [this] { Expressao(tr("Diferente de"), QStringLiteral("<>")); });
    liga(SpeedButton14, [this] { Expressao(tr("Menor que"), QStringLiteral("<")); });
    liga(SpeedButton16, [this] { Expressao(tr("Maior que"), QStringLiteral(">")); });
    liga(SpeedButton13, [this] { Expressao(tr("Menor ou igual a"), QStringLiteral("<=")); });
    liga(SpeedButton15, [this] { Expressao(tr("Maior ou igual a"), QStringLiteral(">=")); });
    // The numbers are the opcao of ExpressaoLike: 1 begins with, 2 contains, 3 ends with.
    liga(SpeedButton7, [this] { ExpressaoLike(1); });
    liga(SpeedButton11, [this] { ExpressaoLike(2); });
    liga(SpeedButton10, [this] { ExpressaoLike(3); });
    liga(SpeedButton12, [this] { Periodo(); });
    // These pieces bring their own spaces, so they cannot run into the text already in the editor.
    liga(SpeedButton9, [this] { anexa(QStringLiteral(" AND ")); });
    liga(SpeedButton8, [this] { anexa(QStringLiteral(" OR ")); });
    liga(SpeedButton4, [this] { anexa(QStringLiteral(" ( ")); });
    liga(SpeedButton5, [this] { anexa(QStringLiteral(" ) ")); });
    liga(B_adiciona, [this] { B_adicionaClick(); });
    liga(B_Remove, [this] { B_RemoveClick(); });
    ui::connectGuarded(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { B_adicionaClick(); });
    ui::connectGuarded(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { B_RemoveClick(); });

    resize(477, 348);
    retranslateUi();
}

QToolButton *TF_FiltroGlobal::botao(const QString &nome, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, so a person typing in MemoWhere can go on
    // typing.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

void TF_FiltroGlobal::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Filtro"));
    // The indexes follow the order of the addTab calls in the constructor.
    PageControl1->setTabText(0, tr("Critério de Seleção"));
    PageControl1->setTabText(1, tr("Classificação"));
    Label1->setText(tr("Campos disponíveis"));
    Label2->setText(tr("Critério"));
    Label3->setText(tr("Campos disponíveis"));
    Label4->setText(tr("Classificar por"));
    SpeedButton1->setText(tr("&Limpar"));
    SpeedButton2->setText(tr("&Restaurar"));
    GroupBox1->setTitle(tr("Operadores"));
    // Operator symbols stay out of tr() because they read the same in every language; words and
    // hints are translated.
    struct Texto { QToolButton *b; QString caption, hint; };
    for (const Texto &t : {Texto{SpeedButton3, QStringLiteral("="), tr("Igual")},
                           Texto{SpeedButton6, QStringLiteral("<>"), tr("Diferente")},
                           Texto{SpeedButton14, QStringLiteral("<"), tr("Menor")},
                           Texto{SpeedButton16, QStringLiteral(">"), tr("Maior")},
                           Texto{SpeedButton13, QStringLiteral("<="), tr("Menor ou Igual")},
                           Texto{SpeedButton15, QStringLiteral(">="), tr("Maior ou Igual")},
                           Texto{SpeedButton7, tr("Iniciado por"), QString()},
                           Texto{SpeedButton11, tr("Contendo"), QString()},
                           Texto{SpeedButton10, tr("Finalizado por"), QString()},
                           Texto{SpeedButton12, tr("Período"), QString()},
                           Texto{SpeedButton9, tr("E"), QString()},
                           Texto{SpeedButton8, tr("OU"), QString()},
                           Texto{SpeedButton4, QStringLiteral("("), tr("Abre Parênteses")},
                           Texto{SpeedButton5, QStringLiteral(")"), tr("Fecha Parênteses")}}) {
        t.b->setText(t.caption);
        t.b->setToolTip(t.hint);
    }
    B_adiciona->setText(tr("&Adiciona >>"));
    B_Remove->setText(tr("<< &Remove"));
    ckDesc->setText(tr("Decrescente"));
}

// --- sort list ------------------------------------------------------------------------------

void TF_FiltroGlobal::setOrdem(const QString &lista)
{
    // Replaces the whole list. It has to run before Filtro, which offers in ListFieldOrder only
    // the columns not chosen here.
    ListFieldOrderSelect->clear();
    for (const filtrosql::ItemOrdem &i : filtrosql::leOrdem(lista))
        ListFieldOrderSelect->addItem(filtrosql::textoItem(i));
}

QString TF_FiltroGlobal::ordem() const
{
    // The row texts are the only place where column and direction are kept, so leItem must be able
    // to read back whatever textoItem writes.
    QList<filtrosql::ItemOrdem> itens;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        itens << filtrosql::leItem(ListFieldOrderSelect->item(i)->text());
    return filtrosql::escreveOrdem(itens);
}

void TF_FiltroGlobal::B_adicionaClick()
{
    QListWidgetItem *item = ListFieldOrder->currentItem();
    // A list can have a current item that is not selected, so both are tested.
    if (!item || !item->isSelected())
        return;
    const QString nome = item->text();
    // Deleting the item also takes it out of the list widget, which is why its text is copied
    // first.
    delete item;
    // The direction is fixed when the column is added; ticking ckDesc later does not change rows
    // already in the list.
    ListFieldOrderSelect->addItem(filtrosql::textoItem({nome, ckDesc->isChecked()}));
}

void TF_FiltroGlobal::B_RemoveClick()
{
    QListWidgetItem *item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    // Only the column name goes back, without its direction. The text is read before the item is
    // deleted.
    ListFieldOrder->addItem(filtrosql::leItem(item->text()).campo);
    delete item;
}

// --- condition pieces -----------------------------------------------------------------------

void TF_FiltroGlobal::anexa(const QString &texto)
{
    // The piece goes to the end of the text, wherever the cursor stands. setPlainText puts the
    // cursor at the start and clears the undo history, so the next line moves it to the end again.
    MemoWhere->setPlainText(MemoWhere->toPlainText() + texto);
    MemoWhere->moveCursor(QTextCursor::End);
}

std::optional<Coluna> TF_FiltroGlobal::coluna(const QString &nome) const
{
    // Case is ignored because remembered names may differ in spelling from the server's; the
    // result carries the server's spelling.
    for (const Coluna &c : m_colunas)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return std::nullopt;
}

std::optional<Coluna> TF_FiltroGlobal::colunaSelecionada() const
{
    const QListWidgetItem *item = ListFieldWhere->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    if (auto c = coluna(item->text()))
        return c;
    // A name without a known column is still usable, with its type given as Unknown.
    return Coluna{item->text(), db::DataType::Unknown};
}

std::optional<QString> TF_FiltroGlobal::literalDe(const Coluna &c, const QString &valor)
{
    // The column's type decides how the typed text is read and written as SQL. On a bad date or
    // number the person is told here, so callers just stop when nothing comes back.
    const sqllit::Literal l = sqllit::literal(sqllit::tipoCampo(c.tipo), valor);
    switch (l.erro) {
    case sqllit::Literal::Erro::Nenhum: return l.sql;
    case sqllit::Literal::Erro::DataInvalida:
        ui::error(tr("Data Inválida!\nEstilo válido : DD/MM/AAAA"), this);
        break;
    case sqllit::Literal::Erro::NumeroInvalido:
        ui::error(tr("Número Inválido!\nUse a vírgula para separar as decimais."), this);
        break;
    }
    return std::nullopt;
}

void TF_FiltroGlobal::Expressao(const QString &caption, const QString &operador)
{
    const std::optional<QString> valor = ui::Dialogs::instance().input(caption, caption, QString(), this);
    const std::optional<Coluna> c = colunaSelecionada();
    if (!c) {
        ui::error(tr("Selecione um campo disponível!"), this);
        return;
    }
    // Cancelling and entering nothing both leave the condition unchanged.
    if (!valor || valor->isEmpty())
        return;
    if (const auto lit = literalDe(*c, *valor))
        anexa(filtrosql::comparacao(c->nome, operador, *lit));
}

void TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const std::optional<Coluna> c = colunaSelecionada();
    // Unlike Expressao and Periodo, a missing selection is thrown as an exception and not shown
    // here.
    if (!c)
        throw db::UsageError(tr("Nenhum campo foi selecionado !"));
    const QString titulo = opcao == 1 ? tr("Iniciado por") : opcao == 2 ? tr("Contendo") : tr("Finalizado por");
    const std::optional<QString> valor = ui::Dialogs::instance().input(titulo, titulo, QString(), this);
    if (!valor || valor->isEmpty())
        return;
    // The raw text goes to expressaoLike together with the type; it does not pass through
    // literalDe.
    anexa(filtrosql::expressaoLike(c->nome, c->tipo, opcao, *valor));
}

void TF_FiltroGlobal::Periodo()
{
    const std::optional<Coluna> c = colunaSelecionada();
    if (!c) {
        ui::error(tr("Selecione um campo disponível!"), this);
        return;
    }
    // Both limits are asked for before either is converted. Only cancelling stops here: an empty
    // entry goes on to literalDe, whereas Expressao drops it.
    const std::optional<QString> inicio = ui::Dialogs::instance().input(tr("Valor Inicial"), tr("Valor Inicial"), QString(), this);
    if (!inicio)
        return;
    const std::optional<QString> fim = ui::Dialogs::instance().input(tr("Valor Final"), tr("Valor Final"), QString(), this);
    if (!fim)
        return;
    const auto a = literalDe(*c, *inicio);
    if (!a)
        return;
    const auto b = literalDe(*c, *fim);
    if (!b)
        return;
    // Reached only with two valid literals, so half a period is never added.
    anexa(filtrosql::periodo(c->nome, *a, *b));
}

void TF_FiltroGlobal::SpeedButton1Click()
{
    // Clears the editor only; StrWhere keeps its text, so SpeedButton2 can still bring it back.
    MemoWhere->clear();
}

void TF_FiltroGlobal::SpeedButton2Click()
{
    // Goes back to the condition as it stood when Filtro began, dropping everything typed since.
    MemoWhere->setPlainText(StrWhere);
}

// --- running ---------------------------------------------------------------------------------

QString TF_FiltroGlobal::Filtro(db::Query &query, bool oculto)
{
    m_tabela = &query;
    // Reset first, so a dialog used twice cannot report the acceptance of its earlier run.
    m_aceito = false;
    ParametersValues.clear();
    // Keeps value, name and type of each parameter: confirma binds them to the test statement, and
    // the caller can bind them to the new SQL.
    for (int i = 0; i < query.paramCount(); ++i) {
        const db::Param &p = query.param(i);
        ParametersValues << FiltroParametro{p.value(), p.name(), p.dataType()};
    }
    ParametersCount = int(ParametersValues.size());
    Query1->setDatabase(&query.database());

    m_colunas = ColunasServidor(query);
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    // The remembered sort entries take the columns' own spelling.
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        // A remembered "nome" becomes "Nome" if the server spells it so. The loop below compares
        // with ==, which minds case, and would otherwise offer the column a second time. An entry
        // that matches no column stays as it is.
        filtrosql::ItemOrdem item = filtrosql::leItem(ListFieldOrderSelect->item(i)->text());
        if (const auto c = coluna(item.campo))
            item.campo = c->nome;
        ListFieldOrderSelect->item(i)->setText(filtrosql::textoItem(item));
    }
    for (const Coluna &c : m_colunas) {
        ListFieldWhere->addItem(c.nome);
        bool escolhida = false;
        for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
            escolhida = escolhida || filtrosql::leItem(ListFieldOrderSelect->item(i)->text()).campo == c.nome;
        // A column already in the sort list is not offered again, so it cannot be chosen twice.
        if (!escolhida)
            ListFieldOrder->addItem(c.nome);
    }
    StrWhere = MemoWhere->toPlainText();

    if (oculto) {
        // Nothing is shown, so a refused condition changes nothing either.
        if (confirma())
            return ResultCommand;
        return query.sqlText();
    }
    PageControl1->setCurrentIndex(0);
    // The OK button closes the dialog only after confirma succeeded. On any other way out m_aceito
    // is cleared, so that aceito() agrees with the text returned.
    if (ui::Dialogs::instance().showModal(*this) == ui::mrOk && m_aceito)
        return ResultCommand;
    m_aceito = false;
    return query.sqlText();
}

bool TF_FiltroGlobal::confirma()
{
    m_aceito = false;
    const QString digitado = MemoWhere->toPlainText();
    // The length is checked first, and a text over the limit never reaches condicaoAceita.
    if (!limites::dentroDoLimite(digitado, limites::kCondicao, this) || !condicaoAceita(digitado))
        return false;
    const QString cond = filtrosql::condicao(digitado, CONDICAO_EXTRA);
    QList<filtrosql::ItemOrdem> itens;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        itens << filtrosql::leItem(ListFieldOrderSelect->item(i)->text());
    const QString ordemSql = filtrosql::clausulaOrdem(itens);
    // Already filled before the test has run, so it may be used only once m_aceito is true.
    ResultCommand = filtrosql::comandoFiltro(SQL_MAINTABLE, cond, ordemSql);

    Query1->close();
    // Built from the same three parts as ResultCommand, so the test covers both the condition and
    // the sort list.
    Query1->setSqlText(filtrosql::comandoTeste(SQL_MAINTABLE, cond, ordemSql));
    for (const FiltroParametro &p : ParametersValues) {
        if (db::Param *alvo = Query1->params().find(p.nome)) {
            // setNull gives the parameter its type; a real value then takes the place of the null.
            // Names that the test statement does not contain are skipped.
            alvo->setNull(p.tipo);
            if (!p.valor.isNull())
                alvo->setValue(p.valor);
        }
    }
    try {
        // Opening the statement lets the server judge it: an unknown column or a type mismatch
        // arrives as a DatabaseError, which is shown while the typed text stays in the editor.
        // Other exceptions pass on to the caller.
        AbreSomenteLeitura(*Query1);
        Query1->close();
    } catch (const db::DatabaseError &e) {
        Query1->close();
        ui::error(tr("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n") + e.message(), this);
        return false;
    }
    m_aceito = true;
    return true;
}

bool TF_FiltroGlobal::condicaoAceita(const QString &digitado)
{
    // The typed text stands inside the caller's statement, between parentheses of the
    // caller's and next to the caller's own condition: it must close everything it
    // opens and nothing it did not.
    const lexsql::Verificacao v = lexsql::verificaCondicao(digitado);
    QString motivo;
    // Matching counts are not enough for parentheses: "a = 1) OR (b = 2" has one of each, but the
    // first closes something the text did not open. An unclosed quote, as in "nome = 'abc", would
    // take in the SQL that follows the condition.
    switch (v.erro) {
    case lexsql::Verificacao::Erro::Nenhum: return true;
    case lexsql::Verificacao::Erro::NaoFechado:
        motivo = tr("Um texto entre aspas ou um comentário do critério não foi fechado.");
        break;
    case lexsql::Verificacao::Erro::Parenteses:
        motivo = tr("Os parênteses do critério não se fecham na ordem em que se abrem.");
        break;
    case lexsql::Verificacao::Erro::FuncaoProibida:
        motivo = tr("A função %1 não pode ser usada em um filtro.").arg(v.funcao);
        break;
    }
    ui::error(tr("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n") + motivo, this);
    return false;
}

void TF_FiltroGlobal::B_OKClick()
{
    // After a refusal the dialog stays open, so the person can correct the text.
    if (confirma())
        done(ui::mrOk);
}
