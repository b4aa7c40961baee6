// The process list as a buyer sees it: its controls and defaults, the status filters,
// the buttons' enabling as the current row moves, the "Cotações" colour, refreshing
// that keeps the row, title sorting, choosing another company, and the extension
// history dialog.
#include "ListaFixture.h"

#include "Sessao.h"
#include "TF_CotacaoCompraHistorico.h"

#include "TF_FiltroGlobal.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QDateEdit>
#include <QMenu>

// Runs the purchase process list against a real database. Each test inserts its processes with
// processo, opens the list with abre and then works on the widgets and the query behind tela. Rows
// needed at opening must be inserted before abre, and a later change made by SQL shows up after
// B_Localiza or another refresh. The helpers marca and vaiPara set the status boxes and the
// current row, listados gives the descriptions in displayed order, and dialogs records the windows
// and messages that came up.
TEST_F(ListaTest, ControlsAndDefaults)
{
    // Status 1 is the one behind "Pendente", the single box ticked at opening; with another status
    // the list would start empty and the row checks at the end would fail.
    processo(1, "HOJE");
    abre();
    TF_CotacaoCompra &t = *tela;
    EXPECT_EQ(t.windowTitle(), "Compra de Suprimentos");
    EXPECT_EQ(t.objectName(), "F_CotacaoCompra");
    ASSERT_NE(t.findChild<TF_CotacaoCompraDetalhe *>("F_CotacaoCompraDetalhe"), nullptr);

    // Controls are looked up by object name, so renaming one makes findChild return null; the
    // ASSERT then ends the test before the pointer is used.
    auto *empresa = t.findChild<QComboBox *>("DBLookupComboBox1");
    ASSERT_NE(empresa, nullptr);
    ASSERT_EQ(empresa->count(), 2);
    // Ordered by the label; the code's format leaves a blank for the sign.
    EXPECT_EQ(empresa->itemText(0), "( 01) ORBEN INDUSTRIA DE ALIMENTOS LTDA");
    EXPECT_EQ(empresa->itemText(1), "( 02) ORBEN COMERCIO E DISTRIBUICAO LTDA");
    EXPECT_EQ(empresa->currentData().toInt(), EmpresaAtual());

    // The expected dates start from the server's clock, not the workstation's. The default period
    // runs from 30 days back up to today.
    const QDate hoje = DataHoraServidor().date();
    EXPECT_EQ(t.findChild<QDateEdit *>("cxDateEdit2")->date(), hoje);
    EXPECT_EQ(t.findChild<QDateEdit *>("cxDateEdit1")->date(), hoje.addDays(-30));

    // A box is described by its object name, its caption and whether it starts ticked. "Pendente"
    // alone does, so a new box has to be added here with its default.
    struct Caixa { const char *nome, *texto; bool marcada; };
    for (const Caixa &c : {Caixa{"ckbPendente", "Pendente", true}, Caixa{"ckbLiberadoAprovacao", "Liberado Aprovação", false},
                           Caixa{"ckbAprovado", "Aprovado", false}, Caixa{"ckbReprovado", "Reprovado", false},
                           Caixa{"ckbAguardandoRecebimento", "Aguardando Recebimento", false},
                           Caixa{"ckbRecebidas", "Recebidas", false}, Caixa{"ckbBaixadas", "Baixadas", false}}) {
        auto *b = t.findChild<QCheckBox *>(c.nome);
        ASSERT_NE(b, nullptr) << c.nome;
        EXPECT_EQ(b->text(), c.texto);
        EXPECT_EQ(b->isChecked(), c.marcada) << c.nome;
    }

    // The captions are compared with their ampersands, which mark the keyboard mnemonics, so
    // moving a mnemonic to another letter fails here too.
    struct Botao { const char *nome, *texto, *dica; };
    for (const Botao &b : {Botao{"B_Localiza", "&Localiza", "Localiza um registro"},
                           Botao{"b_EnviarOrdemCompra", "En&viar O.C.", "Enviar a(s) orden(s) de compra do processo selecionado"},
                           Botao{"b_HistoricoProrrogacao", "Histórico Prorrogação",
                                 "Histórico de Prorrogação do processo selecionado"}}) {
        auto *w = t.findChild<QToolButton *>(b.nome);
        ASSERT_NE(w, nullptr) << b.nome;
        EXPECT_EQ(w->text(), b.texto);
        EXPECT_EQ(w->toolTip(), b.dica);
    }
    // isHidden tells that the button itself was hidden; isVisible would also be false merely
    // because a parent window is not shown.
    EXPECT_TRUE(t.B_Print->isHidden());
    EXPECT_FALSE(t.Imprime1->isEnabled());
    EXPECT_FALSE(t.Permisses1->isEnabled());
    // The shortcuts are read from the menu actions, which are separate objects from the tool
    // buttons checked above.
    struct Item { const char *nome; QKeySequence atalho; };
    for (const Item &i : {Item{"Localiza1", QKeySequence(Qt::Key_F9)}, Item{"EnviarOC1", QKeySequence(Qt::CTRL | Qt::Key_O)},
                          Item{"HistricoProrrogao1", QKeySequence(Qt::CTRL | Qt::Key_H)}}) {
        auto *a = t.findChild<QAction *>(i.nome);
        ASSERT_NE(a, nullptr) << i.nome;
        EXPECT_EQ(a->shortcut(), i.atalho);
    }

    ui::DBGrid *g = t.findChild<ui::DBGrid *>("DTVMaintable");
    ASSERT_NE(g, nullptr);
    // Titles and field names are collected by column number over all columns, hidden ones
    // included. Other tests address columns by these numbers: 3 is the first "Descrição", 6 is
    // "Cotações" and 8 is "Situação".
    QStringList titulos, campos;
    for (int c = 0; c < g->columnCountTotal(); ++c) {
        titulos << g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        campos << g->fieldNameOf(c);
    }
    EXPECT_EQ(titulos, QStringList({"Ano", "Mês", "Processo", "Descrição", "Redespacho", "Abertura", "Cotações", "Usuário",
                                    "Situação", "Local Entrega", "Descrição", "Orden(s) Compra", "Situacao_Cor_Grid"}));
    EXPECT_EQ(campos.size(), 13);
    // Column 12, Situacao_Cor_Grid, must stay in the grid's model but out of the buyer's sight.
    EXPECT_TRUE(g->isColumnHidden(12));
    // Opened today, so listed: the opening date carries no time of day.
    EXPECT_EQ(listados(), QStringList{"HOJE"});
    // The row count stands in the footer of column 8, "Situação".
    EXPECT_EQ(g->footerText(8), "Total: 1");
    // The ticked statuses reach the database as rows under key 99. With "Pendente" alone ticked
    // they join to "1", the status given to processo above.
    EXPECT_EQ(texto("SELECT string_agg(numero::text, ',') FROM orben.clausula_in WHERE chave = 99"), "1");
}

// Creates one process for each status from 0 to 9 and names it after its number, so each expected
// list reads directly as the statuses a box lets through. S0 is the process without status, which
// no box brings in.
TEST_F(ListaTest, StatusBoxesSelectTheirProcesses)
{
    for (int c = 0; c <= 9; ++c)
        processo(c, QStringLiteral("S%1").arg(c));
    // At 31 days this process is one day older than the default start of the period, so it stays
    // out although its status is the one ticked.
    processo(1, "ANTIGO", 31);
    abre();
    TF_CotacaoCompra &t = *tela;
    EXPECT_EQ(listados(), QStringList{"S1"});

    // A case pairs the boxes to tick with the descriptions expected, in order. Several boxes add
    // up: "Liberado" and "Reprovado" together give S4 and S2. The last inserted process comes
    // first.
    struct Caso { const char *nome; QList<QCheckBox *> caixas; QStringList esperado; };
    const Caso casos[] = {
        {"no box", {}, {}},
        {"Recebidas = 6, 7 and 8", {t.ckbRecebidas}, {"S8", "S7", "S6"}},
        {"Aguardando = 5 alone", {t.ckbAguardandoRecebimento}, {"S5"}},
        {"Liberado and Reprovado", {t.ckbLiberadoAprovacao, t.ckbReprovado}, {"S4", "S2"}},
        {"Aprovado", {t.ckbAprovado}, {"S3"}},
        {"Baixadas", {t.ckbBaixadas}, {"S9"}},
        // the process without status never shows, nor the one outside the period
        {"all", {t.ckbPendente, t.ckbLiberadoAprovacao, t.ckbAprovado, t.ckbReprovado, t.ckbAguardandoRecebimento,
                 t.ckbRecebidas, t.ckbBaixadas},
         {"S9", "S8", "S7", "S6", "S5", "S4", "S3", "S2", "S1"}},
    };
    // The footer must follow each refresh as well; the case without boxes expects "Total: 0", not
    // an empty footer.
    for (const Caso &c : casos) {
        marca(c.caixas);
        EXPECT_EQ(listados(), c.esperado) << c.nome;
        EXPECT_EQ(t.DTVMaintable->footerText(8), QStringLiteral("Total: %1").arg(c.esperado.size())) << c.nome;
    }
    // Clicking a box refreshes by itself.
    marca({});
    // click() toggles the box and emits clicked as a user's click does, whereas setChecked would
    // not emit clicked.
    t.ckbBaixadas->click();
    EXPECT_EQ(listados(), QStringList{"S9"});
    EXPECT_EQ(t.Q_Maintable->field("SITUACAO_COMPRA").asString(), "Baixadas");

    // A wider period brings the old one in.
    marca({t.ckbPendente});
    // The start moves from 30 to 31 days back, exactly the age of ANTIGO, so this also checks that
    // the first day belongs to the period.
    t.cxDateEdit1->setDate(t.cxDateEdit1->date().addDays(-1));
    t.B_Localiza->click();
    // ANTIGO comes first although it was opened earlier, because it was inserted after S1: the
    // default order does not follow the opening date.
    EXPECT_EQ(listados(), QStringList({"ANTIGO", "S1"}));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
}

// Walks through one process per situation and checks what the current row enables and how its
// quotation count is coloured. The extra rows are inserted before abre so that the first load
// already counts them.
TEST_F(ListaTest, ButtonsFollowTheCurrentRowAndQuotationCountsAreColoured)
{
    // processo returns the quotation's id, kept here for the two processes that get rows of their
    // own in other tables.
    const qlonglong pendente = processo(1, "PENDENTE");
    processo(2, "LIBERADO");
    const qlonglong aprovado = processo(3, "APROVADO");
    processo(4, "REPROVADO");
    processo(6, "ATRASO");
    // One recorded change of the delivery term is what makes APROVADO the single process with a
    // history to show.
    banco.execNamed("INSERT INTO orben_mat.hist_alt_cotacao_compra (id_cotacao_compra, nome_campo, valor_anterior, "
                    "valor_atual) VALUES (:id, 'PRAZO_ENTREGA', '10', '15')",
                    {aprovado});
    // PENDENTE: 1 of 2 offers closed; APROVADO: none of 1; the others: no participation.
    banco.execNamed("INSERT INTO orben_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, encerrada) "
                    "VALUES (:p, 101, 1, 1), (:p, 103, 2, 0), (:a, 101, 1, 0)",
                    {pendente, aprovado});
    abre();
    TF_CotacaoCompra &t = *tela;
    marca({t.ckbPendente, t.ckbLiberadoAprovacao, t.ckbAprovado, t.ckbReprovado, t.ckbRecebidas});

    // Sending is enabled for statuses 3 and 6 and disabled for 1, 2 and 4; the history button
    // follows the inserted history row instead. Counts read closed/total: 1/2 is dark yellow and
    // 0/1 is red. 0/0 is red too, although closed equals total, so having no participation must
    // not pass for all closed.
    struct Caso { const char *processo; bool enviar, historico; const char *cotacoes; QColor cor; };
    for (const Caso &c : {Caso{"PENDENTE", false, false, "1/2", QColor(Qt::darkYellow)},
                          Caso{"LIBERADO", false, false, "0/0", QColor(Qt::red)},
                          Caso{"APROVADO", true, true, "0/1", QColor(Qt::red)},
                          Caso{"REPROVADO", false, false, "0/0", QColor(Qt::red)},
                          Caso{"ATRASO", true, false, "0/0", QColor(Qt::red)}}) {
        vaiPara(c.processo);
        // Button and menu item are checked in pairs, since both lead to the same operation and
        // must be enabled together.
        EXPECT_EQ(t.b_EnviarOrdemCompra->isEnabled(), c.enviar) << c.processo;
        EXPECT_EQ(t.EnviarOC1->isEnabled(), c.enviar) << c.processo;
        EXPECT_EQ(t.b_HistoricoProrrogacao->isEnabled(), c.historico) << c.processo;
        EXPECT_EQ(t.HistricoProrrogao1->isEnabled(), c.historico) << c.processo;
        // Text and colour are read from the grid's model, which is what gets painted. The query's
        // current row serves as the model row, so vaiPara has to come first.
        const QModelIndex i = t.DTVMaintable->model()->index(t.Q_Maintable->row(), 6);
        EXPECT_EQ(i.data(Qt::DisplayRole).toString(), c.cotacoes) << c.processo;
        EXPECT_EQ(i.data(Qt::ForegroundRole).value<QBrush>().color(), c.cor) << c.processo;
    }
    // All offers closed: green.
    banco.execNamed("UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra = :p", {pendente});
    // The row is made current before the refresh because a refresh keeps the current row;
    // Q_Maintable->row() then still points at PENDENTE, whose count is now 2/2.
    vaiPara("PENDENTE");
    t.B_Localiza->click();
    const QModelIndex i = t.DTVMaintable->model()->index(t.Q_Maintable->row(), 6);
    EXPECT_EQ(i.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::darkGreen));

    // "Enviar O.C.", or its menu item, opens the dispatch dialog.
    vaiPara("APROVADO");
    t.b_EnviarOrdemCompra->click();
    t.EnviarOC1->trigger();
    // One opening comes from the button and one from the menu action, so a path that opened
    // nothing, or opened twice, changes the count.
    ASSERT_EQ(dialogs->shown().size(), 2);
    for (const auto &mostrado : dialogs->shown())
        EXPECT_EQ(mostrado.text, QStringLiteral("F_CotacaoCompraEnviarOrdemCompra"));

    // Nothing listed: nothing to send or to look at.
    marca({});
    // An empty list has no current row, so the state left by APROVADO, with both buttons enabled,
    // must not linger.
    EXPECT_FALSE(t.b_EnviarOrdemCompra->isEnabled());
    EXPECT_FALSE(t.b_HistoricoProrrogacao->isEnabled());
}

// Follows one row through three refreshes: unchanged, renamed, and no longer matching the status
// filter. The list stands as C, B, A, so B is not the first row and keeping it differs from
// falling back.
TEST_F(ListaTest, RefreshKeepsTheRowOrFallsBackToTheFirst)
{
    processo(1, "A");
    const qlonglong b = processo(1, "B");
    processo(1, "C");
    abre();
    TF_CotacaoCompra &t = *tela;
    vaiPara("B");
    t.B_Localiza->click();
    EXPECT_EQ(t.Q_Maintable->field("DESCRICAO").asString(), "B");
    // Only the description changes, so finding B2 as the current row shows that the row is not
    // sought again by that text.
    banco.execNamed("UPDATE orben_mat.processo_compra p SET descricao = 'B2' FROM orben_mat.cotacao_compra c "
                    "WHERE c.id_cotacao_compra = :b AND p.numero_processo = c.numero_processo",
                    {b});
    t.B_Localiza->click();
    EXPECT_EQ(t.Q_Maintable->field("DESCRICAO").asString(), "B2");
    // Gone from the list (not "Pendente" any more): the first row, without a message.
    banco.execNamed("UPDATE orben_mat.processo_compra p SET situacao = 'E' FROM orben_mat.cotacao_compra c "
                    "WHERE c.id_cotacao_compra = :b AND p.numero_processo = c.numero_processo",
                    {b});
    // The order takes year and number from B's own quotation, which ties it to that process.
    // Together with the update above it moves B out of "Pendente".
    banco.execNamed("INSERT INTO orben_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, "
                    "numero_processo, codigo_fornecedor, codigo_empresa, data_emissao) "
                    "SELECT ano_processo, 9999, ano_processo, numero_processo, 101, 1, orben.sysdate() "
                    "FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = :b",
                    {b});
    t.B_Localiza->click();
    EXPECT_EQ(listados(), QStringList({"C", "A"}));
    // B stood at row 1, and A would now be there. Expecting row 0 separates going back to the
    // first row from merely staying at the same position.
    EXPECT_EQ(t.Q_Maintable->row(), 0);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// Checks sorting by title and then the choice of a company, with processes of company 2 in two
// different statuses to tell the company filter from the status filter.
TEST_F(ListaTest, TitleClickSortsAndCompanyChoiceKeepsTheStatusList)
{
    processo(1, "BETA");
    processo(1, "ALFA");
    processo(1, "GAMA");
    // The third argument is the age in days and the fourth the company. Neither process of company
    // 2 may show while the first company is chosen.
    processo(1, "OUTRA EMPRESA", 0, 2);
    processo(3, "APROVADO DA 2", 0, 2);
    abre();
    TF_CotacaoCompra &t = *tela;
    EXPECT_EQ(listados(), QStringList({"GAMA", "ALFA", "BETA"}));
    // The signal is emitted directly in place of a mouse click on the title. The first emission
    // sorts ascending and the second one, on the same column, reverses the order.
    emit t.DTVMaintable->titleClicked(3); // "Descrição"
    EXPECT_EQ(listados(), QStringList({"ALFA", "BETA", "GAMA"}));
    emit t.DTVMaintable->titleClicked(3);
    EXPECT_EQ(listados(), QStringList({"GAMA", "BETA", "ALFA"}));

    const int segunda = t.DBLookupComboBox1->findData(2);
    t.DBLookupComboBox1->setCurrentIndex(segunda);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it by hand to reach the screen's handler.
    emit t.DBLookupComboBox1->activated(segunda);
    // "APROVADO DA 2" belongs to the chosen company but stays out, because "Pendente" is still the
    // one ticked box after the change.
    EXPECT_EQ(listados(), QStringList{"OUTRA EMPRESA"});
    EXPECT_EQ(t.Q_Empresa->field("CODIGO_EMPRESA").asInteger(), 2); // the detail's destination
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
}

// Opens the history dialog from the menu and reads its query row by row, checking the order and
// the conversion of the stored texts to numbers.
TEST_F(ListaTest, ExtensionHistoryNewestFirstWithNumbers)
{
    const qlonglong id = processo(3, "COM HISTORICO");
    // The rows are inserted out of date order, so the expected sequence of 3, 2 and 1 January
    // can't come from insertion order. A NULL, an empty text and a padded ' 7 ' stand among the
    // old and new values to exercise the conversion.
    banco.execNamed("INSERT INTO orben_mat.hist_alt_cotacao_compra (id_cotacao_compra, data_alteracao, usuario, nome_campo, "
                    "valor_anterior, valor_atual) VALUES "
                    "(:id, '2026-01-02 10:00', 'ANA', 'PRAZO_ENTREGA', '10', '15'), "
                    "(:id, '2026-01-03 09:00', 'ORBEN_WEB', 'ID_CONDICAO_PAGAMENTO_COMPRA', NULL, ' 7 '), "
                    "(:id, '2026-01-01 08:00', 'ANA', 'PRAZO_ENTREGA', '', '10')",
                    {id});
    abre();
    TF_CotacaoCompra &t = *tela;
    // The process has status 3, so its box must be ticked before vaiPara can find the row.
    t.ckbAprovado->click();
    vaiPara("COM HISTORICO");
    ASSERT_TRUE(t.b_HistoricoProrrogacao->isEnabled());
    QStringList linhas;
    QString titulo;
    // The callback is registered before the action is triggered, as it has to run while the modal
    // dialog is open. It copies what it reads into variables of the test, which are compared after
    // the dialog is gone.
    dialogs->onModal([&](QDialog &d) {
        titulo = d.windowTitle();
        auto *h = qobject_cast<TF_CotacaoCompraHistorico *>(&d);
        // A failed ASSERT leaves just this lambda, not the test; linhas then stays empty and the
        // comparison below fails as well.
        ASSERT_NE(h, nullptr);
        db::Query &q = *h->Q_Historico;
        for (q.first(); !q.eof(); q.next())
            linhas << QStringLiteral("%1 %2 %3 %4").arg(q.field("USUARIO").asString(), q.field("NOME_CAMPO").asString())
                          .arg(q.field("VALOR_ANTERIOR").asFloat()).arg(q.field("VALOR_ATUAL").asFloat());
        // The field must be a number by type, not a text that happens to convert. In the lines
        // collected above, NULL and the empty text both read as 0.
        EXPECT_EQ(q.field("VALOR_ATUAL").dataType(), db::DataType::Decimal);
    });
    t.HistricoProrrogao1->trigger();
    EXPECT_EQ(titulo, "Histórico de Alterações Efetuadas");
    EXPECT_EQ(linhas, QStringList({"ORBEN_WEB ID_CONDICAO_PAGAMENTO_COMPRA 0 7", "ANA PRAZO_ENTREGA 10 15",
                                   "ANA PRAZO_ENTREGA 0 10"}));
}

// Sets a condition in the filter dialog and checks that a later refresh combines it with the
// status boxes instead of replacing either.
TEST_F(ListaTest, FilterNarrowsTheListAndStaysThroughRefreshes)
{
    processo(1, "ALFA");
    processo(1, "BETA");
    // This one matches the filter but not the ticked status, so it appears only once "Aprovado" is
    // added.
    processo(3, "ALFA APROVADO");
    abre();
    TF_CotacaoCompra &t = *tela;
    // Stands in for the buyer in the filter dialog: it writes the condition and confirms. It must
    // be registered before B_Filtro is clicked.
    dialogs->onModal([&](QDialog &d) {
        auto *f = qobject_cast<TF_FiltroGlobal *>(&d);
        ASSERT_NE(f, nullptr);
        f->MemoWhere->setPlainText("\"descricao\" like 'ALFA%'");
        f->B_OK->click();
    });
    t.B_Filtro->click();
    EXPECT_EQ(listados(), QStringList{"ALFA"});
    // Ticking the box refreshes the list. BETA has a ticked status all along, so its absence shows
    // that the condition is still applied.
    t.ckbAprovado->click();
    EXPECT_EQ(listados(), QStringList({"ALFA APROVADO", "ALFA"}));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
}
