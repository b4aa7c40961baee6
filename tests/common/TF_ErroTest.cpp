// The error form: the database's wording of an error, the fallback to the technical
// text, the copied information, Enter closing the box, and the accounting path.
#include "CommonDb.h"

#include "DBGrid.h"
#include "DatabaseError.h"
#include "Desktop.h"
#include "ErroAplicacao.h"
#include "Guard.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "TF_Erro.h"
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "QtApp.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdlib>
#include <QToolButton>

namespace {
// Translate takes an exception_ptr, so the error is built without being thrown. The state is P0001
// whatever the message; in the tests that use this helper the expected wording therefore has to
// come from the message and the detail.
std::exception_ptr erroBanco(const QString &mensagem, const QString &detalhe = {})
{
    return std::make_exception_ptr(db::DatabaseError(QStringLiteral("P0001"), mensagem, {}, detalhe));
}
} // namespace

// The tests hand exceptions to one form and read from the scripted dialogs what a person would
// have seen. Members are built in the order written and destroyed in reverse, so the application
// must stay above the form: a widget cannot be created without it.
class TF_ErroTest : public CommonDbTest {
protected:
    // The table name is joined to the SQL as it stands, so pass only fixed names.
    int inconsistencias(const char *tabela)
    {
        return scalar(QStringLiteral("select count(*) from orben_fis.") + QLatin1String(tabela)).toInt();
    }
    // Records one accounting inconsistency, which waits in inconsistencia_contabil_pendente until
    // the accounting path lists and clears it.
    void registra(const char *documento)
    {
        exec(QStringLiteral("select pkg_inconsistencia_contabil.registra(1, 'NF', 'ENTRADA', '%1', "
                            "'Conta contábil não informada')").arg(QLatin1String(documento)));
    }
    QApplication &app = test::qtApp(); // before the form
    TF_Erro form;
    // Stands in for the person: it records each box in shown() and answers it, so a modal call
    // returns without waiting.
    ui::ScopedScriptedDialogs dialogs;
};

TEST_F(TF_ErroTest, ControlsAsTheScreenNamesThem)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("F_Erro"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mensagem"));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->isReadOnly());
    EXPECT_EQ(form.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("&OK"));
    auto *menu = form.findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Copiar informações técnicas"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Fechar"));
    // This shortcut is what lets Enter close the box while the memo has the focus.
    EXPECT_EQ(menu->actions()[1]->shortcut(), QKeySequence(Qt::Key_Return));
}

TEST_F(TF_ErroTest, OrdinaryErrorIsWordedByTheDatabase)
{
    // The column and value in the wording come from the detail: "Key (codigo)=(7)" becomes "codigo
    // = 7".
    form.Translate(erroBanco(QStringLiteral("duplicate key value violates unique constraint \"pk_x\""),
                             QStringLiteral("Key (codigo)=(7) already exists.")));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].kind, ui::ScriptedDialogs::Kind::Modal);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("F_Erro"));
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("Registro duplicado: já existe um registro com codigo = 7."));
    // The technical text is the message, a line break, "DETAIL: " and the detail.
    EXPECT_EQ(form.sMensagemTecnica, QStringLiteral("duplicate key value violates unique constraint \"pk_x\"\n"
                                                    "DETAIL: Key (codigo)=(7) already exists."));

    // The module's own errors and any other exception take the same way.
    form.Translate(std::make_exception_ptr(ErroAplicacao(QStringLiteral("ORBEN-20002: Empresa 9 não cadastrada."))));
    // The "ORBEN-20002: " prefix is dropped from what the person reads.
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("Empresa 9 não cadastrada."));
    // A text the translation does not recognise is shown unchanged.
    form.Translate(std::make_exception_ptr(std::runtime_error("algo falhou")));
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("algo falhou"));
    // The record of boxes adds up over the test: one from the first error and two from these.
    EXPECT_EQ(dialogs->shown().size(), 3);
}

TEST_F(TF_ErroTest, ALostRaceIsToldInPlainWords)
{
    // What reaches the form was not run again by the database layer (a transaction of the
    // screen's own): the person learns that nothing was saved and repeats the action.
    for (const char *estado : {"40P01", "40001"}) {
        // 40P01 is a deadlock and 40001 a serialization failure. Both get the same wording, while
        // the technical text keeps the server's own.
        form.Translate(std::make_exception_ptr(db::RetryableError(QString::fromLatin1(estado),
                                                                  QStringLiteral("deadlock detected"))));
        EXPECT_EQ(form.Memo1->toPlainText(),
                  QStringLiteral("Outro usuário estava alterando os mesmos dados ao mesmo tempo e esta operação foi "
                                 "desfeita por inteiro: nada dela foi gravado. Repita a operação."));
        EXPECT_EQ(form.sMensagemTecnica, QStringLiteral("deadlock detected"));
    }
    EXPECT_EQ(dialogs->shown().size(), 2);
}

TEST_F(TF_ErroTest, WithoutTheTranslationTheTechnicalMessageIsShown)
{
    // An aborted transaction refuses every statement, the translation's too.
    banco.startTransaction();
    // The failed division is what puts the transaction into its aborted state, so it has to come
    // before Translate.
    EXPECT_THROW(exec(QStringLiteral("select 1/0")), db::DatabaseError);
    form.Translate(erroBanco(QStringLiteral("division by zero")));
    // On a working connection the same error reads "Divisão por zero."; here the translating
    // statement itself fails and the raw message takes its place.
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("division by zero"));
    banco.rollback();

    banco.detach(); // and so does a lost connection
    form.Translate(erroBanco(QStringLiteral("ORBEN-20001: Código inválido.")));
    // Even the prefix stays, because removing it is part of the translation that could not run.
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("ORBEN-20001: Código inválido."));
}

TEST_F(TF_ErroTest, EscapingHandlerExceptionsReachTranslateButTheSilentAbortDoesNot)
{
    // From here on, errors caught by the guards are handed to this form's Translate.
    form.instalaComoTratador();
    QToolButton botao;
    // The guard catches what the slot throws; without it the exception would travel out through
    // Qt's signal delivery.
    ui::connectGuarded(&botao, &QToolButton::clicked, &botao,
                       [] { throw db::DatabaseError(QStringLiteral("23502"), QStringLiteral("null value in column \"nome\" violates not-null constraint")); });
    botao.click();
    // SilentAbort ends an action without a word: the guard swallows it, and the count of boxes
    // below stays at one.
    ui::guarded([] { throw db::SilentAbort(); });
    // The handler refers to this form, which dies with the test. It is cleared before the ASSERT,
    // since a failed ASSERT leaves the test at once.
    ui::setErrorHandler({});
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("O campo NOME deve ser preenchido."));
}

TEST_F(TF_ErroTest, CopiedTextHasBothHeadingsEvenWhenEmpty)
{
    // Nothing has been translated yet, so both texts are empty. What remains is the first heading,
    // an empty line for its text, the separating line and the second heading.
    form.Copiarinformaestcnicas1->trigger();
    EXPECT_EQ(ui::clipboardText(), QStringLiteral("****** Mensagem Exibida ******\n\n\n****** Mensagem Técnica ******\n"));

    form.Translate(erroBanco(QStringLiteral("division by zero")));
    form.Copiarinformaestcnicas1->trigger();
    EXPECT_EQ(ui::clipboardText(), QStringLiteral("****** Mensagem Exibida ******\nDivisão por zero.\n\n"
                                                  "****** Mensagem Técnica ******\ndivision by zero"));
}

TEST_F(TF_ErroTest, EnterClosesTheBoxThroughFechar)
{
    // Shown with show() and not run as a modal box, so that the test keeps control and can press
    // the key itself.
    form.show();
    form.activateWindow();
    // A shortcut fires only in the active window, hence the wait before the key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Memo1->setFocus();
    // The key goes to the memo, where the focus would be in use, and still has to reach the
    // shortcut of Fechar.
    QTest::keyClick(form.Memo1, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), ui::mrOk);
}

TEST_F(TF_ErroTest, MarkerInLowerCaseIsAnOrdinaryError)
{
    // A pending row serves as the witness: the accounting path would have cleared it, so finding
    // it afterwards shows that the ordinary path was taken.
    registra("1");
    form.Translate(erroBanco(QStringLiteral("ctb_online: falhou")));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("F_Erro"));
    EXPECT_EQ(inconsistencias("inconsistencia_contabil_pendente"), 1); // untouched
}

TEST_F(TF_ErroTest, AccountingErrorListsTheInconsistenciesAndClearsThem)
{
    registra("123");
    registra("124");
    // The -1 cannot be a record count, so a handler that never ran is not mistaken for an empty
    // list.
    int linhas = -1;
    QString rodape, titulo;
    // Runs inside Translate, at the moment the screen opens. What is needed later is copied out
    // here, while the screen and its query still exist.
    dialogs->onModal([&](QDialog &tela) {
        // The cast is unchecked and rests on the CTB_ONLINE marker leading to this screen; its
        // name is compared after Translate returns.
        auto &t = static_cast<TF_ProcessarContabilizacaoInconsistencia &>(tela);
        linhas = t.Q_Inconsistencia->recordCount();
        rodape = t.cxGrid1->footerText(0);
        titulo = t.windowTitle();
        EXPECT_EQ(t.sEmpresaContabil, QStringLiteral("ORBEN INDUSTRIA DE ALIMENTOS LTDA"));
        EXPECT_TRUE(t.B_Imprime->isEnabled());
        // Closing the screen by refusal does not keep the rows: both tables are empty afterwards.
        tela.reject();
    });
    form.Translate(erroBanco(QStringLiteral("CTB_ONLINE: Contabilização on-line com inconsistências.")));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(rodape, QStringLiteral("Total:2"));
    EXPECT_EQ(titulo, QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(inconsistencias("inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(inconsistencias("inconsistencia_contabil_pendente"), 0);
    EXPECT_TRUE(form.sMensagemTecnica.isEmpty()); // no box, no technical text kept
}

TEST_F(TF_ErroTest, AccountingErrorWithNothingRecordedShowsNothing)
{
    // The marker is there but no inconsistency was recorded, so neither the list nor the error box
    // opens.
    form.Translate(erroBanco(QStringLiteral("CTB_ONLINE: sem registros")));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(TF_ErroTest, FailureWhileListingStillClearsAndGoesOn)
{
    registra("9");
    // The failure comes from within the listing, the point where a skipped clean-up would leave
    // rows for the next error to show again.
    dialogs->onModal([](QDialog &) { throw std::runtime_error("a tela falhou"); });
    // The marker counts anywhere in the message, not just at its start. The listing's own
    // exception leaves Translate, but after the rows are cleared.
    EXPECT_THROW(form.Translate(erroBanco(QStringLiteral("xx CTB_ONLINE"))), std::runtime_error);
    EXPECT_EQ(inconsistencias("inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(inconsistencias("inconsistencia_contabil_pendente"), 0);
}

TEST_F(TF_ErroTest, ALostConnectionIsOfferedToBeMadeAgainInsteadOfShownAsAnError)
{
    // Breaks the connection for real. A second session ends the first by its process id and waits
    // up to 5000 ms for it to be gone; the next statement on the first then fails, and that
    // exception is returned. If the statement still works, the test is marked as failed and a null
    // pointer comes back.
    const auto derruba = [&] {
        db::Database outra;
        outra.setParams(banco.params());
        outra.open();
        // The id has to be read through the test's own connection, as it names the session that
        // asks.
        const QVariant pid = scalar(QStringLiteral("select pg_backend_pid()"));
        outra.scalar(QStringLiteral("select pg_terminate_backend(cast(:pid as integer), 5000)"), {pid});
        try {
            exec(QStringLiteral("select 1"));
        } catch (const db::ConnectionLostError &) {
            return std::current_exception();
        }
        ADD_FAILURE() << "the terminated session still answered";
        return std::exception_ptr();
    };

    // "Não": nothing else is shown and the connection stays as it is.
    dialogs->answer(ui::mrNo);
    form.Translate(derruba());
    EXPECT_EQ(dialogs->messageTexts(),
              QStringList{QStringLiteral("A conexão com o banco de dados foi perdida. Deseja conectar novamente?")});
    EXPECT_TRUE(banco.connectionLost());

    // "Sim": connected again and told so; the error box never opens.
    dialogs->answer(ui::mrYes);
    // An error built by hand is enough here, since the connection is still down from the first
    // part.
    form.Translate(std::make_exception_ptr(db::ConnectionLostError(QStringLiteral("08006"), QStringLiteral("no connection"))));
    EXPECT_FALSE(banco.connectionLost());
    EXPECT_EQ(scalar(QStringLiteral("select 1")).toInt(), 1);
    // Three messages in all: the question answered "Não", the question answered "Sim" and the
    // notice of success.
    ASSERT_EQ(dialogs->messageTexts().size(), 3);
    EXPECT_EQ(dialogs->messages().last().messageKind, ui::MessageKind::Information);
    for (const auto &s : dialogs->shown())
        EXPECT_NE(s.text, QStringLiteral("F_Erro"));
}

TEST_F(TF_ErroTest, ReinicioDoBancoTheFirstFailureAfterAnImmediateRestartOffersToReconnect)
{
    // Both paths come from the environment, because this test restarts a whole server and needs a
    // cluster set apart for it.
    const char *script = std::getenv("COMPRAS_PGCLUSTER");
    const char *pasta = std::getenv("COMPRAS_TEST_CLUSTER_REINICIO");
    ASSERT_TRUE(script && pasta) << "run through ctest (common_db_restart)";
    // The server stops at once, as a crash would, and comes back: the session is gone
    // and the next statement the person's action runs is the first to find out.
    ASSERT_EQ(std::system((std::string("bash '") + script + "' crash-restart '" + pasta + "'").c_str()), 0);
    std::exception_ptr erro;
    try {
        // Any exception is accepted and passed on as it is: what matters is how Translate treats
        // whichever error the first statement raises.
        exec(QStringLiteral("select 1"));
    } catch (...) {
        erro = std::current_exception();
    }
    ASSERT_TRUE(erro) << "the restarted server still answered the old session";
    dialogs->answer(ui::mrYes);
    form.Translate(erro);
    ASSERT_FALSE(dialogs->messageTexts().isEmpty());
    // Only the first message is compared, as the reconnection adds its own after it.
    EXPECT_EQ(dialogs->messageTexts().first(),
              QStringLiteral("A conexão com o banco de dados foi perdida. Deseja conectar novamente?"));
    for (const auto &s : dialogs->shown())
        EXPECT_NE(s.text, QStringLiteral("F_Erro")) << "no raw error box";
    EXPECT_EQ(scalar(QStringLiteral("select 1")).toInt(), 1) << "connected again";
}
