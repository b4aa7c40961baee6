// The add-supplier dialog: its two lists and searches, and confirming the choice.
#include "TF_CotacaoCompraDetalheParticipante.h"

#include "Consultas.h"
#include <algorithm>
#include "Dialogs.h"
#include "Guard.h"
#include "HourGlass.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Offers two lists of suppliers for one quotation and hands back the rows selected in one of them.
// SqlLista builds the statement of either list, ValorPesquisa builds the value bound to its
// search, and abreLista joins the two with the list's own combo boxes and word box. Searching and
// sorting both go through abreLista; each list remembers its order and whether it was searched, so
// one does not undo the other. B_OKClick copies the selected rows out of the open query before the
// dialog closes.
const char *const kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
// The list's own columns (as "Sugeridos" filters them, in upper case) and the supplier's
// columns ("Todos" filters the register itself).
const char *const kColunasLista[] = {"x.\"Fornecedor\"", "x.\"Razão Social\"", "x.\"Nome Fantasia\"", "x.\"CNPJ\""};
// Indexed by the position in the column combo box, like kColunasLista, so both arrays and the
// entries filled in retranslateUi must keep the same order. The code is cast to text because LIKE
// and the bound parameter work on text.
const char *const kColunasFornecedor[] = {"CAST(f.codigo_fornecedor AS text)", "f.razao_social", "f.nome_fantasia",
                                          "f.cgc"};

// The first three operators all become LIKE, since what tells them apart is where ValorPesquisa
// puts the wildcards. The others use their own symbol: operator 5 on f.cgc gives f.cgc <=
// :pParametro.
QString condicao(const QString &coluna, int operador)
{
    if (operador <= 2)
        return coluna + QStringLiteral(" LIKE :pParametro");
    return coluna + u' ' + QLatin1String(kOperadores[operador]) + QStringLiteral(" :pParametro");
}

} // namespace

// Must be given the same column and operator as SqlLista, because the wildcards here complete the
// LIKE written there. "Aço" in column 1 with operator 0 gives %AÇO%; "12.345/0001" in column 3
// with operator 1 gives 123450001%. An empty text with operator 0 gives %%, which matches whatever
// is not null.
QString TF_CotacaoCompraDetalheParticipante::ValorPesquisa(const QString &texto, int coluna, int operador)
{
    QString v = texto.toUpper();
    if (coluna == 3) {
        QString digitos;
        for (QChar c : v)
            if (c.isDigit())
                digitos += c;
        v = digitos;
    }
    switch (operador) {
    case 0: return u'%' + v + u'%';
    case 1: return v + u'%';
    case 2: return u'%' + v;
    default: return v;
    }
}

// Builds only text and leaves the values to parameters: the process and quotation ones are in both
// lists, while pParametro exists only with comPesquisa.
QString TF_CotacaoCompraDetalheParticipante::SqlLista(bool sugeridos, int coluna, int operador, bool comPesquisa)
{
    // A combo box with no current entry reports -1; clamping turns that into the first entry
    // instead of reading outside the arrays.
    coluna = std::clamp(coluna, 0, 3);
    operador = std::clamp(operador, 0, 8);
    // Suggested: registered for a requested material of the process, or for its family
    // and group. Blocked suppliers and those already quoting are never offered.
    const QString registrado = QStringLiteral(
        "(EXISTS (SELECT 1 FROM orben_mat.material_fornecedor mf\n"
        "          JOIN orben_mat.solicitacao_compra s ON s.codigo_material = mf.codigo_material\n"
        "         WHERE mf.codigo_fornecedor = f.codigo_fornecedor\n"
        "           AND s.ano_processo = CAST(:ano_processo AS integer)\n"
        "           AND s.numero_processo = CAST(:numero_processo AS integer))\n"
        "  OR EXISTS (SELECT 1 FROM orben_mat.grupo_fornecedor gf\n"
        "              JOIN orben_mat.material m\n"
        "                ON m.codigo_familia = gf.codigo_familia AND m.codigo_grupo = gf.codigo_grupo\n"
        "              JOIN orben_mat.solicitacao_compra s ON s.codigo_material = m.codigo_material\n"
        "             WHERE gf.codigo_fornecedor = f.codigo_fornecedor\n"
        "               AND s.ano_processo = CAST(:ano_processo AS integer)\n"
        "               AND s.numero_processo = CAST(:numero_processo AS integer)))");
    // The query is wrapped as x so that a condition or an ORDER BY added outside can use the
    // quoted aliases. A null situation is read as a blank, because comparing null with 'B' would
    // drop the supplier. The join with v_entidade leaves out suppliers whose entity is not in that
    // view.
    QString sql = QStringLiteral(
        "SELECT x.* FROM (\n"
        "SELECT f.codigo_fornecedor AS \"Fornecedor\",\n"
        "       COALESCE(f.razao_social, ' ') AS \"Razão Social\",\n"
        "       COALESCE(f.nome_fantasia, ' ') AS \"Nome Fantasia\",\n"
        "       orben.so_numero(f.cgc) AS \"CNPJ\",\n"
        "       substr(CASE WHEN f.tipo_pessoa = 'J' THEN orben.formata_cnpj(f.cgc)\n"
        "                   ELSE orben.formata_cpf(f.cgc) END, 1, 20) AS cnpj_formatado,\n"
        "       f.id_entidade\n"
        "  FROM orben_mat.fornecedor f\n"
        "  JOIN orben_ven.v_entidade e ON e.id_entidade = f.id_entidade\n"
        " WHERE COALESCE(orben_mat.situacao_fornecedor(f.codigo_fornecedor), ' ') <> 'B'\n"
        "   AND NOT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor cf\n"
        "                    WHERE cf.id_cotacao_compra = CAST(:id_cotacao_compra AS bigint)\n"
        "                      AND cf.codigo_fornecedor = f.codigo_fornecedor)\n"
        "   AND ");
    // The NOT covers the whole parenthesised pair of EXISTS tests, so the two lists split the same
    // eligible suppliers: each one is in exactly one list.
    sql += sugeridos ? registrado : QStringLiteral("NOT ") + registrado;
    // This condition goes inside the subquery, where the alias f is visible, and is joined with
    // AND to the WHERE already there.
    if (comPesquisa && !sugeridos)
        sql += QStringLiteral("\n   AND ") + condicao(QLatin1String(kColunasFornecedor[coluna]), operador);
    sql += QStringLiteral("\n) x");
    // This one goes outside, on the columns of x, and needs its own WHERE. The cast comes before
    // upper() so that the numeric code can be searched like the names.
    if (comPesquisa && sugeridos)
        sql += QStringLiteral("\n WHERE ") + condicao(QStringLiteral("upper(CAST(%1 AS text))").arg(QLatin1String(kColunasLista[coluna])), operador);
    return sql;
}

TF_CotacaoCompraDetalheParticipante::TF_CotacaoCompraDetalheParticipante(QWidget *parent, int anoProcesso,
                                                                         int numeroProcesso, qint64 idCotacao)
    : TFilter(parent), m_anoProcesso(anoProcesso), m_numeroProcesso(numeroProcesso), m_idCotacao(idCotacao)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheParticipante"));
    Q_Sugerido = new db::Query(this);
    Q_Sugerido->setObjectName(QStringLiteral("Q_Sugerido"));
    Q_Sugerido->setDatabaseName(AliasBancoPrincipal);
    Q_Todos = new db::Query(this);
    Q_Todos->setObjectName(QStringLiteral("Q_Todos"));
    Q_Todos->setDatabaseName(AliasBancoPrincipal);

    auto *layout = new QVBoxLayout(clientArea());
    // Builds one search box with its grid. The widget parameters are references to the member
    // pointers, so each call fills the members of its list. The handlers outlive the call and
    // therefore copy sugeridos instead of referring to it.
    const auto caixa = [&](const char *nome, QComboBox *&colunas, const char *nomeColunas, QComboBox *&operadores,
                           const char *nomeOperadores, QLineEdit *&palavra, const char *nomePalavra, QToolButton *&botao,
                           const char *nomeBotao, ui::DBGrid *&grade, const char *nomeGrade, db::Query *q, bool sugeridos) {
        auto *g = new QGroupBox(clientArea());
        g->setObjectName(QLatin1String(nome));
        auto *l = new QGridLayout(g);
        colunas = new QComboBox(g);
        colunas->setObjectName(QLatin1String(nomeColunas));
        operadores = new QComboBox(g);
        operadores->setObjectName(QLatin1String(nomeOperadores));
        palavra = new QLineEdit(g);
        palavra->setObjectName(QLatin1String(nomePalavra));
        palavra->setMaxLength(100);
        // setText moves the cursor to the end, so its position is saved and put back; otherwise
        // typing in the middle of a word would jump. textEdited is not emitted by setText, so the
        // handler does not call itself.
        connect(palavra, &QLineEdit::textEdited, palavra, [palavra](const QString &t) {
            const int c = palavra->cursorPosition();
            palavra->setText(t.toUpper());
            palavra->setCursorPosition(c);
        });
        botao = new QToolButton(g);
        botao->setObjectName(QLatin1String(nomeBotao));
        grade = criaGrade(g, nomeGrade, q, sugeridos);
        l->addWidget(colunas, 0, 0);
        l->addWidget(operadores, 0, 1);
        l->addWidget(palavra, 0, 2);
        l->addWidget(botao, 0, 3);
        l->addWidget(grade, 1, 0, 1, 4);
        l->setColumnStretch(2, 1);
        ui::connectGuarded(botao, &QToolButton::clicked, this, [this, sugeridos] { pesquisa(sugeridos); });
        ui::connectGuarded(palavra, &QLineEdit::returnPressed, this, [this, sugeridos] { pesquisa(sugeridos); });
        layout->addWidget(g, 1);
        return g;
    };
    GroupBox1 = caixa("GroupBox1", ComboBox1, "ComboBox1", ComboBox2, "ComboBox2", Word_Search1, "Word_Search1",
                      B_PesquisaSugerido, "B_PesquisaSugerido", DBGrid1, "DBGrid1", Q_Sugerido, true);
    GroupBox2 = caixa("GroupBox2", ComboBox3, "ComboBox3", ComboBox4, "ComboBox4", Word_Search2, "Word_Search2",
                      B_PesquisaTodos, "B_PesquisaTodos", DBGrid2, "DBGrid2", Q_Todos, false);
    resize(760, 560);
    retranslateUi();
    // The entries are filled by retranslateUi, so an index can be set only after it. The searches
    // start on Razão Social with Contendo.
    for (QComboBox *c : {ComboBox1, ComboBox3})
        c->setCurrentIndex(1);
    for (QComboBox *c : {ComboBox2, ComboBox4})
        c->setCurrentIndex(0);
}

// The grid shows the query given and is tied to its list through sugeridos. Several rows can be
// selected, and a double click confirms them just as OK does.
ui::DBGrid *TF_CotacaoCompraDetalheParticipante::criaGrade(QWidget *pai, const char *nome, db::Query *q, bool sugeridos)
{
    auto *g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setQuery(q);
    g->setReadOnly(true);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Lets eventFilter see Enter before the grid handles it.
    g->installEventFilter(this);
    connect(g, &ui::DBGrid::titleClicked, this, [this, sugeridos](int c) { ui::guarded([&] { ordena(sugeridos, c); }); });
    connect(g, &QAbstractItemView::doubleClicked, this, [this] { ui::guarded([this] { B_OKClick(); }); });
    return g;
}

// Returning true ends the key's handling here, so Enter neither moves within the grid nor reaches
// the dialog. The list still has the focus at this point, which is how B_OKClick knows which one
// is meant.
bool TF_CotacaoCompraDetalheParticipante::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && (watched == DBGrid1 || watched == DBGrid2)) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ui::guarded([this] { B_OKClick(); });
            return true;
        }
    }
    return TFilter::eventFilter(watched, e);
}

void TF_CotacaoCompraDetalheParticipante::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Adiciona Participante na Cotação de Compra"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    GroupBox1->setTitle(tr("Sugeridos"));
    GroupBox2->setTitle(tr("Todos"));
    B_PesquisaSugerido->setText(tr("&Pesquisar"));
    B_PesquisaTodos->setText(tr("P&esquisar"));
    for (QComboBox *c : {ComboBox1, ComboBox3}) {
        // clear() resets the index to -1, so the choice is kept aside and put back after the texts
        // are filled again. On the first call there is none yet, and the defaults apply.
        const int i = c->currentIndex();
        c->clear();
        c->addItems({tr("Fornecedor"), tr("Razão Social"), tr("Nome Fantasia"), tr("CNPJ")});
        c->setCurrentIndex(i < 0 ? 1 : i);
    }
    for (QComboBox *c : {ComboBox2, ComboBox4}) {
        const int i = c->currentIndex();
        c->clear();
        // The positions are what SqlLista and ValorPesquisa receive as the operator, so this order
        // must match kOperadores: the first three are the LIKE forms.
        c->addItems({tr("Contendo"), tr("Iniciado"), tr("Finalizado"), QStringLiteral("="), QStringLiteral("<"),
                     QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")});
        c->setCurrentIndex(i < 0 ? 0 : i);
    }
    for (ui::DBGrid *g : {DBGrid1, DBGrid2}) {
        // The last column shows the formatted number, while searches on CNPJ use the separate
        // digits-only column of the statement.
        std::vector<ui::GridColumn> colunas{{QStringLiteral("Fornecedor"), tr("Fornecedor"), 80},
                                            {QStringLiteral("Razão Social"), tr("Razão Social"), 260},
                                            {QStringLiteral("Nome Fantasia"), tr("Nome Fantasia"), 200},
                                            {QStringLiteral("CNPJ_FORMATADO"), tr("CPF/CNPJ"), 140}};
        g->setColumns(std::move(colunas));
    }
}

// Forgets the choice, order and search state of an earlier showing, so a cancel after reopening
// returns an empty list. Both lists open whole, even if a word is still in a search box.
void TF_CotacaoCompraDetalheParticipante::FormShow()
{
    TFilter::FormShow();
    m_escolhidos.clear();
    m_ordemSugerido.clear();
    m_ordemTodos.clear();
    m_pesquisaSugerido = m_pesquisaTodos = false;
    abreLista(true, false);
    abreLista(false, false);
}

// Rebuilds and runs one list from its current combo boxes. The text is set before the parameters
// because they belong to the statement, and ordem must already be a quoted identifier, as it is
// appended as it stands.
void TF_CotacaoCompraDetalheParticipante::abreLista(bool sugeridos, bool comPesquisa, const QString &ordem)
{
    ui::HourGlass ampulheta;
    db::Query &q = sugeridos ? *Q_Sugerido : *Q_Todos;
    QComboBox *coluna = sugeridos ? ComboBox1 : ComboBox3;
    QComboBox *operador = sugeridos ? ComboBox2 : ComboBox4;
    QLineEdit *palavra = sugeridos ? Word_Search1 : Word_Search2;
    q.close();
    QString sql = SqlLista(sugeridos, coluna->currentIndex(), operador->currentIndex(), comPesquisa);
    if (!ordem.isEmpty())
        sql += QStringLiteral("\n ORDER BY ") + ordem;
    q.setSqlText(sql);
    q.param(QStringLiteral("ano_processo")).setAsInteger(m_anoProcesso);
    q.param(QStringLiteral("numero_processo")).setAsInteger(m_numeroProcesso);
    q.param(QStringLiteral("id_cotacao_compra")).setAsInteger(m_idCotacao);
    // Without a search the statement has no such parameter, so it is set only here, from the same
    // indexes that built the condition.
    if (comPesquisa)
        q.param(QStringLiteral("pParametro"))
            .setAsString(ValorPesquisa(palavra->text(), coluna->currentIndex(), operador->currentIndex()));
    q.open();
    // A list starts with nothing chosen: the current row is not a choice.
    (sugeridos ? DBGrid1 : DBGrid2)->clearSelection();
}

// The flag stays set until the next FormShow, so a later sort keeps the search; the order chosen
// earlier is kept in turn.
void TF_CotacaoCompraDetalheParticipante::pesquisa(bool sugeridos)
{
    (sugeridos ? m_pesquisaSugerido : m_pesquisaTodos) = true;
    abreLista(sugeridos, true, sugeridos ? m_ordemSugerido : m_ordemTodos);
}

// Sorts by reopening the list on the server. Once the list has been searched, the word and combo
// boxes are read afresh, so text typed since the last search takes effect here too.
void TF_CotacaoCompraDetalheParticipante::ordena(bool sugeridos, int coluna)
{
    ui::DBGrid *g = sugeridos ? DBGrid1 : DBGrid2;
    const QString campo = g->fieldNameOf(coluna);
    if (campo.isEmpty())
        return;
    // The column's own name, quoted as an identifier.
    QString ordem = campo;
    ordem.replace(u'"', QStringLiteral("\"\""));
    // The formatted number's alias is written without quotes in the statement, so the server folds
    // it to lower case and the quoted name must be lower case as well. The other aliases are
    // quoted there and keep their spelling, accents and blanks: "Razão Social" is used unchanged.
    ordem = u'"' + (campo == QLatin1String("CNPJ_FORMATADO") ? campo.toLower() : ordem) + u'"';
    (sugeridos ? m_ordemSugerido : m_ordemTodos) = ordem;
    abreLista(sugeridos, sugeridos ? m_pesquisaSugerido : m_pesquisaTodos, ordem);
}

void TF_CotacaoCompraDetalheParticipante::B_OKClick()
{
    // The focus decides which list counts: DBGrid1 if it has it, otherwise DBGrid2. A selection in
    // the other list is ignored.
    const bool sugeridos = DBGrid1->hasFocus();
    ui::DBGrid *g = sugeridos ? DBGrid1 : DBGrid2;
    db::Query &q = sugeridos ? *Q_Sugerido : *Q_Todos;
    // A grid without a selection model counts as having nothing selected and is refused below.
    QModelIndexList linhas = g->selectionModel() ? g->selectionModel()->selectedRows() : QModelIndexList();
    if (linhas.isEmpty()) {
        ui::error(tr("Selecione pelo menos um Fornecedor"), this);
        return;
    }
    // selectedRows gives no promise of row order, so the rows are sorted to return the suppliers
    // as the list shows them.
    std::sort(linhas.begin(), linhas.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    const int cFornecedor = q.fieldIndex(QStringLiteral("Fornecedor"));
    const int cEntidade = q.fieldIndex(QStringLiteral("ID_ENTIDADE"));
    const int cRazao = q.fieldIndex(QStringLiteral("Razão Social"));
    // Starts afresh so that confirming again does not add to an earlier choice. The list is
    // complete before done(1) returns control to the caller.
    m_escolhidos.clear();
    for (const QModelIndex &i : linhas)
        m_escolhidos << FornecedorEscolhido{q.valueAt(i.row(), cFornecedor).toInt(), q.valueAt(i.row(), cEntidade).toDouble(),
                                            q.valueAt(i.row(), cRazao).toString().trimmed()};
    done(1);
}
