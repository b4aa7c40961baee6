// A process's life from the list: a new process (its number taken at once, its
// defaults, the quotation row made at the first save, and that save repeated after a
// failure), opening one to edit its header, and deleting one with what hangs on it.
#include "ListaFixture.h"

#include "DatabaseError.h"
#include "Guard.h"
#include "Sessao.h"
#include "TF_Erro.h"
#include "TF_PesquisaGlobal2.h"

#include <QLabel>
#include <QTest>

namespace {

// Types into a bound edit as a person would.
void digita(QWidget *edit, const QString &texto)
{
    // Focus moves and its events run before the first key, so whatever the edit does on entry is
    // finished by the time the text arrives.
    edit->setFocus();
    QApplication::processEvents();
    // Selecting the content makes the keys replace it: "2" typed into a place showing "0" gives
    // "2", not a mix of both. A widget that is not a QLineEdit just receives the keys.
    if (auto *e = qobject_cast<QLineEdit *>(edit))
        e->selectAll();
    QTest::keyClicks(edit, texto);
}

} // namespace

// Both helpers work on what the fixture holds: detalhe() dereferences tela, so abre() has to come
// first in each test. The reference is to the one details screen that tela owns, the same object a
// modal handler receives as its dialog.
class RegistroTest : public ListaTest {
protected:
    TF_CotacaoCompraDetalhe &detalhe() { return *tela->F_CotacaoCompraDetalhe; }
    // Reading last_value does not advance the sequence as nextval would, so a test can compare it
    // with a number already handed out without spending another one.
    qlonglong sequencia() { return banco.scalar("SELECT last_value FROM orben_mat.sq_numero_processo_compra").toLongLong(); }
};

// The handler is registered before B_Novo is clicked because that click returns only once the
// details screen has closed. The checks on defaults therefore run inside the click, and numero
// carries the process number out to the database checks that follow it.
TEST_F(RegistroTest, NewProcessGetsItsDefaultsAndItsQuotationAtTheFirstSave)
{
    abre();
    const QDate hoje = DataHoraServidor().date();
    qlonglong numero = 0;
    dialogs->onModal([&](QDialog &d) {
        TF_CotacaoCompraDetalhe &f = detalhe();
        EXPECT_EQ(&d, &f);
        EXPECT_EQ(d.windowTitle(), "Detalhes Compra de Suprimentos");
        db::Query &q = *tela->Q_Maintable;
        EXPECT_EQ(q.state(), db::State::Insert);
        numero = q.field("NUMERO_PROCESSO").asInteger();
        EXPECT_EQ(numero, sequencia()); // taken already
        EXPECT_EQ(q.field("ANO_PROCESSO").asInteger(), hoje.year());
        EXPECT_EQ(pega<ui::DBText>(f, "DBText2")->text(), QStringLiteral("%1/%2").arg(hoje.year()).arg(numero));
        EXPECT_EQ(q.field("DATA_ABERTURA").value().toDateTime(), QDateTime(hoje, QTime(0, 0)));
        EXPECT_EQ(q.field("MES_ABERTURA").asString(), hoje.toString("MM"));
        EXPECT_EQ(q.field("ANO_ABERTURA").asString(), hoje.toString("yyyy"));
        EXPECT_EQ(pega<ui::DBEdit>(f, "DBEdit3")->text(), "1");
        EXPECT_EQ(pega<ui::DBText>(f, "DBText1")->text(), "SEDE SÃO PAULO");
        EXPECT_EQ(q.field("CODIGO_EMPRESA").asInteger(), 1);
        EXPECT_EQ(q.field("NOME_USUARIO").asString(), UsuarioAtual());
        EXPECT_EQ(q.field("SITUACAO").asString(), "D");
        EXPECT_EQ(q.field("SITUACAO_COMPRA").asString(), "Pendente");
        EXPECT_EQ(q.field("REDESPACHO").asInteger(), 0);
        // The quotation does not exist yet at this point. The same field is compared with the
        // stored id after the save, which shows that the list row was read again.
        EXPECT_TRUE(q.field("ID_COTACAO_COMPRA").isNull());
        // Header state of a process without orders, and the description in upper case.
        EXPECT_TRUE(pega<ui::DBEdit>(f, "DBEdit2")->hasFocus());
        EXPECT_TRUE(pega<QLabel>(f, "lbOrdemCompra")->isHidden());
        EXPECT_TRUE(pega<ui::DBCheckBox>(f, "DBCkB_Redespacho")->isEnabled());
        EXPECT_TRUE(pega<QLabel>(f, "Destino")->isHidden());
        digita(pega<ui::DBEdit>(f, "DBEdit2"), "papel para o escritorio");
        EXPECT_EQ(pega<ui::DBEdit>(f, "DBEdit2")->text(), "PAPEL PARA O ESCRITORIO");
        f.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    tela->B_Novo->click();
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
    // The columns are joined into one text to check them in a single comparison: description,
    // situation D, the user, company 1, place 1, redispatch 0. In SQL a NULL in any of them makes
    // the whole text NULL, so an unfilled column fails the check too.
    EXPECT_EQ(texto("SELECT descricao || ' ' || situacao || ' ' || codigo_usuario || ' ' || codigo_empresa || ' ' || "
                    "sequencial_local_entrega || ' ' || redespacho FROM orben_mat.processo_compra WHERE numero_processo = :n",
                    {numero}),
              "PAPEL PARA O ESCRITORIO D " + UsuarioAtual() + " 1 1 0");
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra WHERE numero_processo = :n", {numero}), 1);
    // Listed and current, with its quotation.
    db::Query &q = *tela->Q_Maintable;
    EXPECT_EQ(q.field("NUMERO_PROCESSO").asInteger(), numero);
    EXPECT_EQ(q.field("ID_COTACAO_COMPRA").asInteger(),
              conta("SELECT id_cotacao_compra FROM orben_mat.cotacao_compra WHERE numero_processo = :n", {numero}));
    EXPECT_FALSE(q.updatesPending());

    // Given up: nothing written, but its number is spent.
    dialogs->answer(ui::mrNo);
    dialogs->onModal([&](QDialog &) {
        digita(pega<ui::DBEdit>(detalhe(), "DBEdit2"), "desistido");
        detalhe().B_Sair->click();
    });
    tela->B_Novo->click();
    // A sequence does not go back when an insert is abandoned: the second opening took numero + 1,
    // while the table and the list still hold only the first process.
    EXPECT_EQ(sequencia(), numero + 1);
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.processo_compra"), 1);
    EXPECT_EQ(listados().size(), 1);
}

TEST_F(RegistroTest, FirstSaveRepeatedAfterTheQuotationFailedCompletesIt)
{
    // The quotation row is refused while the switch table has a row.
    banco.exec("CREATE TABLE public.recusa_cotacao (x int)");
    banco.exec("INSERT INTO public.recusa_cotacao VALUES (1)");
    // The trigger looks at the table on each insert, so the handler below can end the refusal by
    // deleting one row, with the screen still open. RAISE EXCEPTION makes the insert fail, and its
    // text is what the error message must contain.
    banco.exec("CREATE FUNCTION public.recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
               "IF EXISTS (SELECT 1 FROM public.recusa_cotacao) THEN RAISE EXCEPTION 'cotacao recusada'; END IF; "
               "RETURN NEW; END $$");
    banco.exec("CREATE TRIGGER recusa BEFORE INSERT ON orben_mat.cotacao_compra FOR EACH ROW EXECUTE FUNCTION public.recusa()");
    abre();
    qlonglong numero = 0;
    dialogs->onModal([&](QDialog &d) {
        TF_CotacaoCompraDetalhe &f = detalhe();
        numero = tela->Q_Maintable->field("NUMERO_PROCESSO").asInteger();
        digita(pega<ui::DBEdit>(f, "DBEdit2"), "REPETIDO");
        f.B_Grava->click();
        EXPECT_TRUE(d.isVisible()); // the error keeps the screen open with what was typed
        EXPECT_EQ(pega<ui::DBEdit>(f, "DBEdit2")->text(), "REPETIDO");
        // PostgreSQL refuses further statements in a failed transaction until it is rolled back,
        // so an open one here would also break the DELETE sent on banco a few lines below.
        EXPECT_FALSE(banco.inTransaction());
        // One process row and no quotation: the process was already committed when the quotation
        // failed. The repeated save must therefore add just the quotation and not insert the
        // process a second time.
        EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.processo_compra WHERE numero_processo = :n", {numero}), 1);
        EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra WHERE numero_processo = :n", {numero}), 0);
        banco.exec("DELETE FROM public.recusa_cotacao");
        f.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    tela->B_Novo->click();
    // A single message for two clicks on save: the first reports the refusal, the second succeeds
    // silently.
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages().first().messageKind, ui::MessageKind::Error);
    EXPECT_TRUE(dialogs->messages().first().text.contains("cotacao recusada"));
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.processo_compra WHERE numero_processo = :n", {numero}), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra WHERE numero_processo = :n", {numero}), 1);
    EXPECT_EQ(texto("SELECT descricao FROM orben_mat.processo_compra WHERE numero_processo = :n", {numero}), "REPETIDO");
    EXPECT_EQ(listados(), QStringList{"REPETIDO"});
}

TEST_F(RegistroTest, NewProcessWithoutDeliveryPlaceIsRefusedWithAMessage)
{
    // No place is left as the default, so the new process opens with place 0 and an empty name.
    banco.exec("UPDATE orben_mat.local_entrega SET local_default = 0");
    abre();
    dialogs->onModal([&](QDialog &d) {
        EXPECT_EQ(pega<ui::DBEdit>(detalhe(), "DBEdit3")->text(), "0");
        EXPECT_EQ(pega<ui::DBText>(detalhe(), "DBText1")->text(), "");
        detalhe().B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        // Typing a place shows its name when leaving the field, and then it saves.
        digita(pega<ui::DBEdit>(detalhe(), "DBEdit3"), "2");
        pega<ui::DBEdit>(detalhe(), "DBEdit2")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(pega<ui::DBText>(detalhe(), "DBText1")->text(), "FILIAL CURITIBA");
        detalhe().B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    tela->B_Novo->click();
    // The whole list is compared, so the refused save gave this one message and the save with
    // place 2 gave none.
    EXPECT_EQ(dialogs->messageTexts(), QStringList{"Informe o local de entrega."});
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.processo_compra WHERE sequencial_local_entrega = 2"), 1);
}

TEST_F(RegistroTest, OpeningEditsTheHeaderAndSavesIt)
{
    // The first argument chooses the kind of process: with 1 the order labels stay hidden in the
    // details screen, with 3 they are shown and the redispatch box is disabled.
    processo(1, "SEM ORDENS");
    processo(3, "COM ORDENS");
    abre();
    TF_CotacaoCompra &t = *tela;
    t.ckbAprovado->click();
    vaiPara("SEM ORDENS");
    dialogs->onModal([&](QDialog &d) {
        TF_CotacaoCompraDetalhe &f = detalhe();
        EXPECT_EQ(t.Q_Maintable->state(), db::State::Edit);
        EXPECT_TRUE(pega<QLabel>(f, "lbOrdemCompra")->isHidden());
        EXPECT_TRUE(pega<ui::DBText>(f, "DBTxtOrdemCompra")->isHidden());
        EXPECT_TRUE(pega<ui::DBCheckBox>(f, "DBCkB_Redespacho")->isEnabled());
        EXPECT_TRUE(pega<QLabel>(f, "Destino")->isHidden());
        // Ticking redispatch has to reveal the destination immediately, before anything is saved.
        pega<ui::DBCheckBox>(f, "DBCkB_Redespacho")->click();
        EXPECT_FALSE(pega<QLabel>(f, "Destino")->isHidden());
        EXPECT_EQ(pega<ui::DBText>(f, "DBT_Destino")->text(), "( 01) ORBEN INDUSTRIA DE ALIMENTOS LTDA");
        digita(pega<ui::DBEdit>(f, "DBEdit2"), "novo nome");
        pega<QToolButton>(f, "b_Local")->click(); // the search below picks the Curitiba place
        EXPECT_EQ(pega<ui::DBEdit>(f, "DBEdit3")->text(), "2");
        EXPECT_EQ(pega<ui::DBText>(f, "DBText1")->text(), "FILIAL CURITIBA");
        f.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    // Handlers are used in the order they were registered. The one above serves the details
    // screen; this one serves the search that its b_Local click opens, while the first handler is
    // still running. Both must be in place before B_Altera is clicked.
    dialogs->onModal([&](QDialog &d) {
        auto *p = qobject_cast<TF_PesquisaGlobal2 *>(&d);
        // A failing ASSERT inside a lambda leaves only the lambda; the test itself carries on
        // after the modal call.
        ASSERT_NE(p, nullptr);
        p->Word_Search->setText("curitiba");
        p->B_Pesquisa->click();
        ASSERT_EQ(p->Query->recordCount(), 1);
        p->B_OK->click();
    });
    t.B_Altera->click();
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.processo_compra WHERE descricao = 'NOVO NOME' AND redespacho = 1 "
                    "AND sequencial_local_entrega = 2"),
              1);
    EXPECT_EQ(t.Q_Maintable->field("DESCRICAO").asString(), "NOVO NOME"); // refreshed, same row

    // A process with orders: they show, redispatch is settled. Opened by a double click.
    vaiPara("COM ORDENS");
    // The flag proves that the double click opened the screen. Without it, a handler that never
    // ran would skip its checks and the test would still pass.
    bool aberto = false;
    dialogs->onModal([&](QDialog &d) {
        aberto = true;
        TF_CotacaoCompraDetalhe &f = detalhe();
        EXPECT_FALSE(pega<QLabel>(f, "lbOrdemCompra")->isHidden());
        EXPECT_FALSE(pega<ui::DBText>(f, "DBTxtOrdemCompra")->isHidden());
        EXPECT_FALSE(pega<ui::DBText>(f, "DBTxtOrdemCompra")->text().isEmpty());
        EXPECT_FALSE(pega<ui::DBCheckBox>(f, "DBCkB_Redespacho")->isEnabled());
        f.B_Sair->click();
        EXPECT_FALSE(d.isVisible());
    });
    // The signal is emitted directly, with the index of the query's current row, so the test does
    // not depend on where the row is painted.
    emit t.DTVMaintable->doubleClicked(t.DTVMaintable->model()->index(t.Q_Maintable->row(), 2));
    EXPECT_TRUE(aberto);
    // While "Altera" is disabled a double click does nothing.
    t.B_Altera->setEnabled(false);
    emit t.DTVMaintable->doubleClicked(t.DTVMaintable->model()->index(t.Q_Maintable->row(), 2));
    // No handler waits for this second double click, so a screen opened by it would show up here.
    // The count stays at three: details, search, and details again.
    EXPECT_TRUE(dialogs->unanswered().isEmpty());
    EXPECT_EQ(dialogs->shown().size(), 3);
}

TEST_F(RegistroTest, DeletingTakesTheHistoryParticipationsAndQuotationAlong)
{
    // processo() returns the id of the quotation, not the process number; it is the value used
    // below as id_cotacao_compra.
    const qlonglong id = processo(1, "APAGAR");
    // A second process shows that the deletion takes only the rows of the chosen one.
    processo(1, "FICA");
    banco.execNamed("INSERT INTO orben_mat.hist_alt_cotacao_compra (id_cotacao_compra, nome_campo, valor_anterior, valor_atual) "
                    "VALUES (:id, 'PRAZO_ENTREGA', '1', '2')",
                    {id});
    banco.execNamed("INSERT INTO orben_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem) "
                    "VALUES (:id, 101, 1), (:id, 103, 2)",
                    {id});
    // Four counts in one text: history, participations, quotation, process. The rows set up above
    // give "1 2 1 1", since there is one history entry and two suppliers (101 and 103); a complete
    // deletion gives "0 0 0 0".
    const QString resto = QStringLiteral(
        "SELECT (SELECT count(*) FROM orben_mat.hist_alt_cotacao_compra WHERE id_cotacao_compra = :id) || ' ' || "
        "(SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = :id) || ' ' || "
        "(SELECT count(*) FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = :id) || ' ' || "
        "(SELECT count(*) FROM orben_mat.processo_compra WHERE descricao = 'APAGAR')");
    abre();
    TF_CotacaoCompra &t = *tela;
    vaiPara("APAGAR");
    dialogs->answer(ui::mrNo);
    t.B_Exclui->click();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{"Deseja excluir registro?"});
    EXPECT_EQ(texto(resto, {id}), "1 2 1 1");

    dialogs->answer(ui::mrYes);
    t.B_Exclui->click();
    EXPECT_EQ(texto(resto, {id}), "0 0 0 0");
    EXPECT_EQ(listados(), QStringList{"FICA"});
    // Two messages are the two confirmations, one answered no and one yes; no error came with
    // them.
    EXPECT_EQ(dialogs->messages().size(), 2);
}

TEST_F(RegistroTest, DeletingAProcessWithOrdersFailsWholeAndKeepsEverything)
{
    const qlonglong id = processo(3, "COM ORDEM");
    banco.execNamed("INSERT INTO orben_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem) "
                    "VALUES (:id, 101, 1)",
                    {id});
    abre();
    TF_CotacaoCompra &t = *tela;
    t.ckbAprovado->click();
    vaiPara("COM ORDEM");
    dialogs->answer(ui::mrYes);
    t.B_Exclui->click();
    // The first message is the confirmation, the second the error from the refused deletion.
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_EQ(dialogs->messages().last().messageKind, ui::MessageKind::Error);
    EXPECT_FALSE(banco.inTransaction());
    // The dependent rows must survive along with the process: a deletion that stopped halfway
    // would leave a process without its participations or quotation.
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = :id", {id}), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = :id", {id}), 1);
    EXPECT_EQ(listados(), QStringList{"COM ORDEM"});
    // The refused deletion must not stay in the cache either, where it would still be waiting to
    // be sent after the list shows the row again.
    EXPECT_FALSE(t.Q_Maintable->updatesPending());
}

TEST_F(RegistroTest, AFailedCommitLeavesNoProcessRowAndKeepsTheCacheForTheRepeat)
{
    // The process row is refused at COMMIT (a deferred check) while the switch table has a row.
    banco.exec("CREATE TABLE public.recusa_commit (x int)");
    banco.exec("INSERT INTO public.recusa_commit VALUES (1)");
    // The return value of an AFTER trigger is ignored, so NULL does no harm here. In a BEFORE
    // trigger, like the one on the quotation above, NULL would silently skip the row, which is why
    // that one returns NEW.
    banco.exec("CREATE FUNCTION public.recusa_no_commit() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
               "IF EXISTS (SELECT 1 FROM public.recusa_commit) THEN RAISE EXCEPTION 'commit recusado'; END IF; "
               "RETURN NULL; END $$");
    // Being initially deferred, the check runs at COMMIT: the insert itself succeeds and the
    // failure arrives only when the transaction ends. An ordinary trigger would fail at the insert
    // and never reach that path.
    banco.exec("CREATE CONSTRAINT TRIGGER recusa_no_commit AFTER INSERT ON orben_mat.processo_compra "
               "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.recusa_no_commit()");
    abre();
    qlonglong numero = 0;
    dialogs->onModal([&](QDialog &d) {
        TF_CotacaoCompraDetalhe &f = detalhe();
        db::Query &q = *tela->Q_Maintable;
        numero = q.field("NUMERO_PROCESSO").asInteger();
        digita(pega<ui::DBEdit>(f, "DBEdit2"), "NO COMMIT");
        f.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(banco.inTransaction());
        // Unlike a refused quotation, a refused commit leaves neither row, so the repeat has to
        // insert the process again.
        EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.processo_compra WHERE numero_processo = :n", {numero}), 0);
        EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra WHERE numero_processo = :n", {numero}), 0);
        // Still the insert it was, with what was typed, for the repeat.
        EXPECT_EQ(q.state(), db::State::Edit);
        // The state says the record is being edited, the update status says what will be sent. If
        // the failed save had marked the row as stored, the repeat would update a row that is not
        // in the table.
        EXPECT_EQ(q.updateStatus(), db::UpdateKind::Inserted);
        EXPECT_EQ(pega<ui::DBEdit>(f, "DBEdit2")->text(), "NO COMMIT");
        banco.exec("DELETE FROM public.recusa_commit");
        f.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    tela->B_Novo->click();
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().text.contains("commit recusado"));
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.processo_compra WHERE numero_processo = :n", {numero}), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.cotacao_compra WHERE numero_processo = :n", {numero}), 1);
    EXPECT_EQ(listados(), QStringList{"NO COMMIT"});
    EXPECT_FALSE(tela->Q_Maintable->updatesPending());
}

// The two buyers change different columns, one the description and the other redispatch and place.
// The save is refused all the same, so the conflict does not depend on both touching the same
// field.
TEST_F(RegistroTest, AHeaderAnotherBuyerSavedMeanwhileIsNotOverwritten)
{
    processo(1, "CABECALHO");
    abre();
    TF_CotacaoCompra &t = *tela;
    vaiPara("CABECALHO");
    // A connection of its own makes the other buyer's update independent of anything banco has
    // open.
    db::Database outro;
    outro.setParams(banco.params());
    outro.open();
    dialogs->answer(ui::mrNo); // closing afterwards: the unsaved change is given up
    dialogs->onModal([&](QDialog &d) {
        TF_CotacaoCompraDetalhe &f = detalhe();
        // The other buyer saves redispatch and another delivery place first.
        outro.exec("UPDATE orben_mat.processo_compra SET redespacho = 1, sequencial_local_entrega = 2 "
                   "WHERE descricao = 'CABECALHO'");
        digita(pega<ui::DBEdit>(f, "DBEdit2"), "MINHA DESCRICAO");
        f.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(t.Q_Maintable->state(), db::State::Edit);
        EXPECT_EQ(pega<ui::DBEdit>(f, "DBEdit2")->text(), "MINHA DESCRICAO");
        EXPECT_FALSE(banco.inTransaction());
        f.B_Sair->click();
        EXPECT_FALSE(d.isVisible());
    });
    t.B_Altera->click();
    // The error must come first; the question about the unsaved change follows when the screen is
    // left, hence at least one message and a check on the first.
    ASSERT_GE(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages().first().messageKind, ui::MessageKind::Error);
    EXPECT_EQ(dialogs->messages().first().text, db::ConflictError::text());
    // The old description with redispatch 1 and place 2 is exactly what the other buyer left;
    // nothing from the refused save got through.
    EXPECT_EQ(texto("SELECT descricao || ' ' || redespacho || ' ' || sequencial_local_entrega FROM orben_mat.processo_compra "
                    "WHERE descricao = 'CABECALHO'"),
              "CABECALHO 1 2");
}

TEST_F(RegistroTest, AfterTheServerDroppedTheSessionTheTypedHeaderIsSavedOnceReconnected)
{
    processo(1, "ANTES");
    abre();
    TF_CotacaoCompra &t = *tela;
    vaiPara("ANTES");
    TF_Erro erro;
    erro.instalaComoTratador();
    // The destructor removes the handler even when an ASSERT ends the test early. Declared after
    // erro, it is destroyed before it, so the handler never outlives the object it was installed
    // from.
    struct Desinstala {
        ~Desinstala() { ui::setErrorHandler({}); }
    } desinstala;
    db::Database outro;
    outro.setParams(banco.params());
    outro.open();
    dialogs->answer(ui::mrYes); // "connect again?"
    dialogs->onModal([&](QDialog &d) {
        TF_CotacaoCompraDetalhe &f = detalhe();
        digita(pega<ui::DBEdit>(f, "DBEdit2"), "DEPOIS");
        // The process id is asked through banco itself, so it identifies the session the screen is
        // using. The termination has to come from the other connection, and its 5000 ms timeout
        // makes the call wait for the session to end, so that the save below meets a dead
        // connection.
        const QVariant pid = banco.scalar("SELECT pg_backend_pid()");
        outro.scalar("SELECT pg_terminate_backend(CAST(:pid AS integer), 5000)", {pid});
        // This save fails on the lost session. Answering yes reconnects but does not repeat the
        // save: the screen stays open with the typed text, and the second click is what writes it.
        f.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(banco.connectionLost());
        EXPECT_EQ(pega<ui::DBEdit>(f, "DBEdit2")->text(), "DEPOIS");
        f.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    t.B_Altera->click();
    // The question about reconnecting and the notice after it are the only messages; the second
    // save adds none.
    ASSERT_EQ(dialogs->messages().size(), 2) << dialogs->messageTexts().join(" | ").toStdString();
    EXPECT_EQ(dialogs->messages()[0].messageKind, ui::MessageKind::Confirmation);
    EXPECT_EQ(dialogs->messages()[1].messageKind, ui::MessageKind::Information);
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.processo_compra WHERE descricao = 'DEPOIS'"), 1);
}
