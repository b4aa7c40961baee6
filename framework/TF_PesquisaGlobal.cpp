// The simple search dialog.
#include "TF_PesquisaGlobal.h"

#include "DBGrid.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "HourGlass.h"
#include "LeituraSegura.h"
#include "LimitesTexto.h"
#include "PesquisaSql.h"
#include "Query.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

// Runs a modal search over SQL text that the caller writes, with the typed word passed as the
// WordSearch parameter. Open shows the dialog, FormShow binds the pattern of an empty word and
// opens the query, and each later search only rebinds that parameter and reopens. The text itself
// changes only in OrdenaPesquisa, which a title click reaches. Query is the state they share: its
// current row at OK gives the result, and Open closes it before returning, so its text,
// ResultField and WordSearch have to be set before Open.
TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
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
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // The three radio buttons share Panel1 as parent, which makes them exclusive; checking this
    // one makes modo() start at Conteudo.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    p->addWidget(Word_Search, 1);
    p->addWidget(Label1);
    p->addWidget(RadioButton1);
    p->addWidget(RadioButton2);
    p->addWidget(RadioButton3);
    p->addWidget(B_Pesquisa);
    raiz->addWidget(Panel1);

    // The grid and its menu actions come from the shared helper, which calls back here for a
    // search or a title click. They must exist before retranslateUi, which sets texts on the
    // actions.
    const GradePesquisa grade = criaGradePesquisa(clientArea(), Query, [this] { B_PesquisaClick(); },
                                                  [this](int c) { DBGrid1TitleClick(c); });
    DBGrid1 = grade.grade;
    PopupMenu1 = grade.menu;
    Pesquisar1 = grade.pesquisar;
    OK1 = grade.ok;
    Cancela1 = grade.cancela;
    DBGrid1->installEventFilter(this);
    raiz->addWidget(DBGrid1, 1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Pesquisar2 = addMenuItem(PopupMenu2, QStringLiteral("Pesquisar2"), QKeySequence(Qt::Key_Return));
    // The action moves from the dialog to Panel1, so that Return searches only while the focus is
    // in the panel or one of its children, and stays free for choosing a row in the grid.
    removeAction(Pesquisar2);
    Pesquisar2->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Panel1->addAction(Pesquisar2);
    Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu2->popup(Panel1->mapToGlobal(at)); });

    ui::connectGuarded(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    ui::connectGuarded(Pesquisar2, &QAction::triggered, this, [this] { B_PesquisaClick(); });

    resize(426, 336);
    retranslateUi();
}

void TF_PesquisaGlobal::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    B_Tabela->setText(tr("&Tabela"));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Pesquisar2->setText(tr("&Localizar"));
}

pesquisasql::Modo TF_PesquisaGlobal::modo() const
{
    if (RadioButton2->isChecked())
        return pesquisasql::Modo::Iniciado;
    if (RadioButton3->isChecked())
        return pesquisasql::Modo::Finalizado;
    return pesquisasql::Modo::Conteudo;
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    // A word over the limit stops here, before the parameter or the query is touched, so the rows
    // already shown stay.
    if (!limites::dentroDoLimite(Word_Search->text(), limites::kPalavra, this))
        return;
    ui::HourGlass ampulheta;
    // Only the parameter changes, so an ordering set by a title click survives a new search. A
    // text without :WordSearch is just reopened.
    if (db::Param *p = Query->params().find(QStringLiteral("WordSearch")))
        p->setAsString(pesquisasql::padraoPalavra(Word_Search->text(), modo()));
    Query->reopen();
    ajustaTitulos();
}

void TF_PesquisaGlobal::ajustaTitulos()
{
    // The grid's titles are the query's column names as the caller wrote them.
    for (const sqllit::Coluna &c : ColunasServidor(*Query))
        Query->fieldOptions(c.nome).displayLabel = c.nome;
    DBGrid1->viewport()->update();
    DBGrid1->horizontalHeader()->viewport()->update();
}

void TF_PesquisaGlobal::FormShow()
{
    // With WordSearch false the dialog is a plain pick list: no panel, no search action, and the
    // focus in the grid.
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        // Clearing the box does not touch the parameter, which would still hold the word of the
        // previous showing; the empty pattern has to be bound before the reopen.
        if (db::Param *p = Query->params().find(QStringLiteral("WordSearch")))
            p->setAsString(pesquisasql::padraoPalavra(QString(), modo()));
    } else {
        DBGrid1->setFocus();
    }
    Query->reopen();
    ajustaTitulos();
}

QVariant TF_PesquisaGlobal::Open()
{
    // Cleared before the dialog shows, so after a cancel GetResults gives null and not a value of
    // an earlier choice.
    Results.clear();
    QVariant resultado;
    // OK without a current row, as on an empty result, counts as no choice and gives null.
    if (ui::Dialogs::instance().showModal(*this) == ui::mrOk && Query->isActive() && Query->row() >= 0) {
        // ResultField counts from 1, so 1 reads field 0. The values have to be read before the
        // query is closed below.
        resultado = Query->field(ResultField - 1).value();
        for (int c = 0; c < Query->fieldCount(); ++c)
            Results << Query->field(c).value();
    }
    Query->close();
    return resultado;
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column)
{
    const QString campo = DBGrid1->fieldNameOf(column);
    if (campo.isEmpty())
        return;
    // The grid reports the name in capitals; the text needs the server's spelling.
    QString nome = campo;
    // A column reported as NOME and written Nome by the server is sorted as Nome; without a match
    // the grid's own name is used.
    for (const sqllit::Coluna &c : ColunasServidor(*Query))
        if (c.nome.compare(campo, Qt::CaseInsensitive) == 0)
            nome = c.nome;
    OrdenaPesquisa(nome);
}

void TF_PesquisaGlobal::OrdenaPesquisa(const QString &campo)
{
    ui::HourGlass ampulheta;
    const QString antigo = Query->sqlText();
    // The values are copied aside before the text is replaced, and put back by name, so the
    // searched word stays bound under the new ordering.
    db::ParamList parametros = Query->params();
    const auto restaura = [&] {
        for (int i = 0; i < parametros.count(); ++i)
            if (db::Param *p = Query->params().find(parametros[i].name()))
                *p = parametros[i];
    };
    Query->setSqlText(pesquisasql::ordenaPesquisa(antigo, campo));
    restaura();
    try {
        Query->open();
    } catch (const db::DatabaseError &) {
        ui::error(tr("Erro no filtro!"), this);
        // The old text goes back first, then its values, then the open. A failure of this second
        // open is not caught here and goes to the caller.
        Query->setSqlText(antigo);
        restaura();
        Query->open();
    }
}
