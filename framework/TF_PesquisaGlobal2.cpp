// The word-search dialogs of generations 2 and 5.
#include "TF_PesquisaGlobal2.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "Guard.h"
#include "HourGlass.h"
#include "LeituraSegura.h"
#include "LimitesTexto.h"
#include "Query.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

// Narrows the rows of a caller's SELECT by column, operator and word, and returns one column of
// the row picked. The base class holds the whole flow: abre opens the SELECT through reabre, fills
// the lists, shows the dialog and reads the row before closing the query. Searches and title
// clicks rewrite the query's current text and reopen it. m_colunas, refreshed by reabre for each
// new SELECT, is what the column list, the search and the title clicks look names up in. The two
// subclasses add the search button and the hooks that differ.
TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

using pesquisasql::Operador;

// Leaves the texts and the operator list empty: ComboBox2 gets its items only in retranslateUi,
// which each subclass has to call once its own button exists.
TF_PesquisaPalavra::TF_PesquisaPalavra(bool geracao5, QWidget *parent) : TFilter(parent), m_geracao5(geracao5)
{
    // Enter chooses (grid) or searches (word), through the menus.
    setEnterMode(EnterMode::None);
    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(QStringLiteral("Data_Base"));

    ToolButton1 = addDivider(QStringLiteral("ToolButton1"));
    B_Tabela = addToolButton(QStringLiteral("B_Tabela"));
    B_Tabela->hide();

    auto *raiz = new QVBoxLayout(clientArea());
    Panel1 = new QWidget(clientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *p = new QHBoxLayout(Panel1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    p->addWidget(ComboBox1, 1);
    p->addWidget(ComboBox2);
    p->addWidget(Word_Search, 2);
    if (geracao5) {
        p->addWidget(RadioMaiuscula);
        p->addWidget(RadioMinuscula);
    } else {
        p->addWidget(RadioMinuscula);
        p->addWidget(RadioMaiuscula);
    }
    p->addWidget(RadioIdentico);
    raiz->addWidget(Panel1);

    const GradePesquisa grade = criaGradePesquisa(clientArea(), Query, [this] { Pesquisa(); },
                                                  [this](int c) { DBGrid1TitleClick(c); });
    DBGrid1 = grade.grade;
    PopupMenu1 = grade.menu;
    Pesquisar1 = grade.pesquisar;
    OK1 = grade.ok;
    Cancela1 = grade.cancela;
    raiz->addWidget(DBGrid1, 1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = addMenuItem(PopupMenu2, QStringLiteral("Localizar1"), QKeySequence(Qt::Key_Return));
    // Return belongs to the word box alone, so the same key in the grid is left to the grid's
    // actions.
    removeAction(Localizar1);
    Localizar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Word_Search->addAction(Localizar1);
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu2->popup(Word_Search->mapToGlobal(at)); });

    ui::connectGuarded(Localizar1, &QAction::triggered, this, [this] { Pesquisa(); });
    // The handler calls the pure virtual botaoPesquisa, so the word must not change before the
    // subclass has created its button.
    ui::connectGuarded(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
}

void TF_PesquisaPalavra::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    B_Tabela->setText(tr("&Tabela"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    // Clearing the list loses the selection, so the index is kept aside. The items return in the
    // same order, so the same index means the same operator; on the first call it is -1 and
    // becomes 0.
    const int atual = ComboBox2->currentIndex();
    ComboBox2->clear();
    for (Operador o : operadores()) {
        switch (o) {
        case Operador::Contendo: ComboBox2->addItem(tr("Contendo")); break;
        case Operador::Iniciado: ComboBox2->addItem(tr("Iniciado")); break;
        case Operador::Finalizado: ComboBox2->addItem(tr("Finalizado")); break;
        case Operador::Igual: ComboBox2->addItem(QStringLiteral("=")); break;
        case Operador::Menor: ComboBox2->addItem(QStringLiteral("<")); break;
        case Operador::MenorIgual: ComboBox2->addItem(QStringLiteral("<=")); break;
        case Operador::Maior: ComboBox2->addItem(QStringLiteral(">")); break;
        case Operador::MaiorIgual: ComboBox2->addItem(QStringLiteral(">=")); break;
        case Operador::Diferente: ComboBox2->addItem(QStringLiteral("<>")); break;
        }
    }
    ComboBox2->setCurrentIndex(atual < 0 ? 0 : atual);
}

// The order here is a contract: it fills ComboBox2, Pesquisa turns the selected index back into an
// operator with it, and callers give defaultOperator as a position in it. Position 1 is Contendo
// in generation 2 but Iniciado in generation 5, while position 4 is Igual in both.
QList<Operador> TF_PesquisaPalavra::operadores() const
{
    const QList<Operador> comparacoes{Operador::Igual, Operador::Menor,      Operador::MenorIgual,
                                      Operador::Maior, Operador::MaiorIgual, Operador::Diferente};
    if (m_geracao5)
        return QList<Operador>{Operador::Iniciado, Operador::Finalizado, Operador::Contendo} + comparacoes;
    return QList<Operador>{Operador::Contendo, Operador::Iniciado, Operador::Finalizado} + comparacoes;
}

pesquisasql::Caixa TF_PesquisaPalavra::caixa() const
{
    if (RadioMaiuscula->isChecked())
        return pesquisasql::Caixa::Maiusculas;
    if (RadioMinuscula->isChecked())
        return pesquisasql::Caixa::Minusculas;
    return pesquisasql::Caixa::Identico;
}

void TF_PesquisaPalavra::Word_SearchChange()
{
    // Only the generation's button follows the word; Pesquisa has no test for an empty word of its
    // own, so the Return key and the menus do not depend on this state.
    botaoPesquisa()->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaPalavra::Pesquisa()
{
    if (!limites::dentroDoLimite(Word_Search->text(), limites::kPalavra, this))
        return;
    ui::HourGlass ampulheta;
    // The list is filtered just as abre filtered it for ComboBox1, so that both share one index.
    // With columns ROWID, CODIGO and NOME in generation 5, index 0 is CODIGO here, while in
    // m_colunas it would be ROWID.
    QList<sqllit::Coluna> lista;
    for (const sqllit::Coluna &c : m_colunas)
        if (!foraDaLista(c.nome))
            lista << c;
    const int i = ComboBox1->currentIndex();
    const int o = ComboBox2->currentIndex();
    // Without a selected column or operator nothing is searched, and the query keeps its text and
    // rows.
    if (i < 0 || i >= lista.size() || o < 0)
        return;
    const QString cond = pesquisasql::predicado(lista[i].nome, lista[i].tipo, caixa(), operadores().value(o),
                                                Word_Search->text());
    // The condition goes into the query's current text, not into the caller's SELECT. The hook
    // runs after the open because generation 5 decides by the number of rows found.
    Query->setSql(pesquisasql::aplicaPesquisa(Query->sql(), cond));
    Query->open();
    depoisDaPesquisa();
}

void TF_PesquisaPalavra::OrdenaTitulo(const QString &campo)
{
    // Starts from the current text, which already carries the condition of any search made before.
    ui::HourGlass ampulheta;
    Query->setSql(pesquisasql::ordenaTitulo(Query->sql(), campo));
    Query->open();
}

void TF_PesquisaPalavra::DBGrid1TitleClick(int column)
{
    const QString campo = DBGrid1->fieldNameOf(column);
    // The clicked name is matched without regard to case and replaced by the server's spelling; a
    // name not among the columns sorts nothing.
    for (const sqllit::Coluna &c : m_colunas)
        if (c.nome.compare(campo, Qt::CaseInsensitive) == 0) {
            OrdenaTitulo(c.nome);
            return;
        }
}

void TF_PesquisaPalavra::reabre(const QString &sql, const QString &orderField, const QVariantMap &parametros)
{
    // The order matters: the parameters are looked up in the new text, so they are bound after
    // setSql and before the open. Names that the SELECT does not have are skipped.
    Query->close();
    Query->setSql(pesquisasql::sqlInicial(sql, orderField));
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        if (db::Param *p = Query->params().find(it.key()))
            p->setValue(it.value());
    Query->open();
    // Replaced on each reopening, since the column list, the search and the title clicks would
    // otherwise work on the columns of the previous SELECT.
    m_colunas = ColunasServidor(*Query);
    // Titles as the caller wrote its aliases (the query reports names in capitals).
    std::vector<ui::GridColumn> colunasGrade;
    for (const sqllit::Coluna &c : m_colunas) {
        ui::GridColumn g(c.nome, c.nome);
        g.visible = !colunaOculta(c.nome);
        g.readOnly = true;
        // Called after the defaults are set, so a subclass can undo them, for instance to make one
        // column editable.
        colunaGrade(g);
        colunasGrade.push_back(g);
    }
    DBGrid1->setColumns(colunasGrade);
}

QVariant TF_PesquisaPalavra::abre(const QString &sql, int resultField, const QString &orderField, pgStyle style,
                                  int defaultOperator, int defaultField, const QVariantMap &parametros)
{
    ResultField = resultField;
    reabre(sql, orderField, parametros);
    const bool palavra = style == pgWordSearch;
    botaoPesquisa()->setVisible(palavra);
    Panel1->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        ComboBox1->clear();
        for (const sqllit::Coluna &c : m_colunas)
            if (!foraDaLista(c.nome))
                ComboBox1->addItem(c.nome);
        // Positions count from 1 and are held within the list: with three columns, 5 gives index
        // 2, the last, and 0 gives index 0, the first.
        ComboBox1->setCurrentIndex(qBound(0, defaultField - 1, ComboBox1->count() - 1));
        ComboBox2->setCurrentIndex(qBound(0, defaultOperator - 1, ComboBox2->count() - 1));
    }
    // Set before the dialog is shown, because FormShow reads it to choose where the focus goes.
    m_focoPalavra = palavra;
    // Called by hand because the word of the previous showing is kept, and an unchanged text sends
    // no signal to set the button's state.
    Word_SearchChange();

    QVariant resultado;
    if (ui::Dialogs::instance().showModal(*this) == ui::mrOk && Query->isActive() && Query->row() >= 0) {
        // A ResultField outside the columns, such as 0, gives null, but aoEscolher still runs, so
        // a subclass can pass 0 and gather its own result there.
        if (ResultField >= 1 && ResultField <= Query->fieldCount())
            resultado = Query->field(ResultField - 1).value();
        aoEscolher();
    }
    // Closed only after the value is read and the hook has run, as both need the current row.
    Query->close();
    return resultado;
}

void TF_PesquisaPalavra::FormShow()
{
    if (m_focoPalavra && Word_Search->isVisible()) {
        Word_Search->setFocus();
        // Generation 5 selects the word left from the last search, so typing replaces it.
        if (m_geracao5)
            Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// --- generation 2 ----------------------------------------------------------------------------

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent) : TF_PesquisaPalavra(false, parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    Panel1->layout()->addWidget(B_Pesquisa);
    ui::connectGuarded(B_Pesquisa, &QToolButton::clicked, this, [this] { Pesquisa(); });
    resize(705, 440);
    // Called here because a virtual call in the base constructor would not reach this override,
    // which needs B_Pesquisa.
    retranslateUi();
}

void TF_PesquisaGlobal2::retranslateUi()
{
    TF_PesquisaPalavra::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("&Localizar"));
}

// Passes no order field, and always writes result: after a cancel the caller's variable becomes
// null.
void TF_PesquisaGlobal2::Open(const QString &sql, int resultField, QVariant &result, pgStyle style,
                              int defaultOperator, int defaultField, const QVariantMap &parametros)
{
    result = abre(sql, resultField, QString(), style, defaultOperator, defaultField, parametros);
}

// --- generation 5 ----------------------------------------------------------------------------

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent) : TF_PesquisaPalavra(true, parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    ToolButton2 = addDivider(QStringLiteral("ToolButton2"));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"));
    // Starts disabled, like the empty word box; from then on Word_SearchChange keeps it in step
    // with the word.
    B_Localiza->setEnabled(false);
    ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { Pesquisa(); });
    resize(540, 438);
    retranslateUi();
}

void TF_PesquisaGlobal5::retranslateUi()
{
    TF_PesquisaPalavra::retranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
}

void TF_PesquisaGlobal5::Open(const QString &sql, int resultField, QVariant &result, const QString &orderField,
                              pgStyle style, int defaultOperator, int defaultField, const QVariantMap &parametros)
{
    result = abre(sql, resultField, orderField, style, defaultOperator, defaultField, parametros);
}

// One row found presses OK, so abre goes on as if the person had confirmed it. With several the
// first becomes current, and with none the dialog stays open on an empty grid.
void TF_PesquisaGlobal5::depoisDaPesquisa()
{
    if (Query->recordCount() == 1)
        B_OK->click();
    else if (Query->recordCount() > 1)
        Query->first();
}

// ROWID is hidden in the grid and, through foraDaLista, missing from the column list, yet it still
// counts for ResultField: in SELECT ROWID, NOME the name is column 2.
bool TF_PesquisaGlobal5::colunaOculta(const QString &nome) const
{
    return nome.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0;
}
