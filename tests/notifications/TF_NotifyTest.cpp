// The composer as a buyer uses it: recipients listed with their purchasing addresses,
// the senders, attachments, and "&Enviar" refusing what cannot be sent while keeping
// everything typed, then queueing one e-mail per selected recipient.
#include "NotifyFixture.h"

#include "TF_Notify.h"
#include "TF_PesquisaGlobal2.h"
#include "Query.h"
#include "FilaNotificacoes.h"
#include "LanguageDispatcher.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>

// Drives the e-mail composer through its own widgets and checks what appears on screen, in the
// scripted messages and in the notification tables. SetUp fills an entity list, hands its address
// to a new composer, and the tests then click buttons as a user would. A dialog that a click will
// open has to be scripted before that click. Row checks go through linha(), while queued mails are
// read back with SQL. The send test is one sequence: each attempt starts from the state the
// refused one before it left.
class ComposerTest : public NotifyTest {
protected:
    void SetUp() override
    {
        // Comes first because widgets need the application object and the composer works on the
        // opened database.
        NotifyTest::SetUp();
        // Deliberately not in numeric order: the grid and the queued mails are both expected as
        // 101, 103, 102, so sorting by code would show.
        for (int id : {101, 103, 102}) {
            TEntidade &e = entidades.adiciona(id);
            // The value that replaces the tag at sending: "Cotação <NUMERO_PROCESSO>" is queued as
            // "Cotação 2026/15".
            e.adicionarTag("<NUMERO_PROCESSO>", "2026/15");
        }
        notify = std::make_unique<TF_Notify>();
        notify->gerenciarNotificacoes("ORBEN_MAT.PROCESSO_COMPRA", &entidades, true, 1, 2);
    }
    // One grid row as mark, code, name and address, with "x" for a checked row. The cells are
    // dereferenced directly, so row r must exist.
    QStringList linha(int r)
    {
        QTableWidget &g = *notify->grdDestinatario;
        return {g.item(r, TF_Notify::SELECIONADO)->checkState() == Qt::Checked ? "x" : "-",
                g.item(r, TF_Notify::CODIGO_CLIENTE)->text(), g.item(r, TF_Notify::RAZAO_SOCIAL)->text(),
                g.item(r, TF_Notify::EMAIL)->text()};
    }

    // Declared before notify, which keeps a pointer to it: members are destroyed in reverse order,
    // so the composer goes first.
    ListaEntidade entidades;
    std::unique_ptr<TF_Notify> notify;
};

TEST_F(ComposerTest, RecipientsSendersAndAttachmentsAreReadyToReview)
{
    // findChild searches by object name through the whole widget tree, so a renamed widget fails
    // here under its own name.
    for (const char *nome : {"btnEnviar", "B_Sair", "cmbRemetente", "edtAssunto", "btnLocalizarAssunto", "meMensagens",
                             "grdDestinatario", "btnEmailDestinatario", "b_SelecionarTodos", "b_DesmarcarTodos",
                             "b_InverterSelecao", "pnlAnexo", "btnAnexarArquivo", "btnRemoverAnexo", "lvAnexos"})
        EXPECT_NE(notify->findChild<QWidget *>(nome), nullptr) << nome;
    EXPECT_EQ(notify->btnEnviar->text(), "&Enviar");
    EXPECT_EQ(notify->meMensagens->height(), 248);
    // In list order, selected, with only the purchasing addresses (103 has a personal one).
    ASSERT_EQ(notify->grdDestinatario->rowCount(), 3);
    EXPECT_EQ(linha(0), (QStringList{"x", "101", "PAPELARIA BOA VISTA LTDA", "vendas@boavista.com.br"}));
    EXPECT_EQ(linha(1), (QStringList{"x", "103", "JOAO DA SILVA", ""}));
    EXPECT_EQ(linha(2), (QStringList{"x", "102", "ROLAMENTOS SUL LTDA", "comercial@rolasul.com.br"}));
    // The process's sender first, then the buyer's own addresses.
    ASSERT_EQ(notify->cmbRemetente->count(), 2);
    EXPECT_EQ(notify->cmbRemetente->currentText(), "compras@orben.com.br");
    EXPECT_EQ(notify->cmbRemetente->itemText(1), "carlos.mendes@orben.com.br");

    notify->b_InverterSelecao->click();
    EXPECT_EQ(linha(0)[0], "-");
    notify->b_SelecionarTodos->click();
    // Row 2 was unchecked by the inversion, so this shows the button selecting it again.
    EXPECT_EQ(linha(2)[0], "x");

    // Two files of one name from different folders: the second is refused.
    const QString a = arquivo("COTACAO.PDF", QByteArray(1025, 'a'));
    QTemporaryDir outra;
    QFile b(outra.filePath("COTACAO.PDF"));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("b");
    // Closing writes the byte out before the composer is given the path.
    b.close();
    // Answers are used in order: the first click gets a, the second gets the file of the other
    // folder. Their full paths differ, so the refusal rests on the name alone.
    dialogs->answerFile(a).answerFile(b.fileName());
    notify->btnAnexarArquivo->click();
    notify->btnAnexarArquivo->click();
    EXPECT_EQ(dialogs->messageTexts(),
              QStringList{"ATENÇÃO: O Arquivo \" COTACAO.PDF\" já foi anexado. Por favor verifique."});
    ASSERT_EQ(notify->lvAnexos->topLevelItemCount(), 1);
    // 1025 bytes are one more than 1024 and still read as 1 Kb: the size is not rounded up to 2.
    EXPECT_EQ(notify->lvAnexos->topLevelItem(0)->text(1), "1 Kb");
    notify->lvAnexos->setCurrentItem(notify->lvAnexos->topLevelItem(0));
    notify->btnRemoverAnexo->click();
    EXPECT_EQ(notify->lvAnexos->topLevelItemCount(), 0);
    // The composer's own list is checked besides the tree, since the two have to stay in step.
    EXPECT_TRUE(notify->listaAnexos().empty());
}

TEST_F(ComposerTest, SendingRefusesWhatCannotGoAndKeepsTheWork)
{
    notify->edtAssunto->setText("Cotação <NUMERO_PROCESSO>");
    notify->meMensagens->setPlainText("Segue o processo <NUMERO_PROCESSO>.");
    ASSERT_TRUE(notify->adicionarAnexo({"COTACAO.PDF", arquivo("COTACAO.PDF", "%PDF"), "4 bytes", 0}, 0));
    bool fechou = false;
    QObject::connect(notify.get(), &QDialog::finished, [&] { fechou = true; });
    // show() returns at once, unlike exec(), so the test can go on clicking.
    notify->show();

    // No is no.
    dialogs->answer(ui::mrNo);
    notify->btnEnviar->click();
    // The single message is the confirmation itself; after No nothing else is said and the dialog
    // stays open.
    EXPECT_TRUE(dialogs->messageTexts().size() == 1 && !fechou);

    // Nobody selected.
    dialogs->clear();
    notify->b_DesmarcarTodos->click();
    dialogs->answer(ui::mrYes);
    notify->btnEnviar->click();
    // The refusal follows the confirmation answered with Yes, hence the last text.
    EXPECT_EQ(dialogs->messageTexts().last(), QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));

    // A recipient without address is refused by name; the screen keeps its texts.
    dialogs->clear();
    notify->b_SelecionarTodos->click();
    dialogs->answer(ui::mrYes);
    notify->btnEnviar->click();
    EXPECT_EQ(dialogs->messageTexts().last(), QStringLiteral("É Necessário informar o Email para a Entidade: 103 - JOAO DA SILVA!"));
    EXPECT_FALSE(fechou);
    // The tag is still there: replacement goes into the queued mail, not into the edit field.
    EXPECT_EQ(notify->edtAssunto->text(), QStringLiteral("Cotação <NUMERO_PROCESSO>"));
    // All or nothing: 101 comes before 103 and has an address, yet nothing was queued for it
    // either.
    EXPECT_EQ(conta("SELECT count(*) FROM orben.notificacao"), 0);

    // An address typed with a line break is refused too.
    dialogs->clear();
    // In a mail header the text after the line break would count as a header line of its own. The
    // message also differs from the one for an empty address.
    notify->grdDestinatario->item(1, TF_Notify::EMAIL)->setText("joao@silva.com.br\nBcc: x@y.com.br");
    dialogs->answer(ui::mrYes);
    notify->btnEnviar->click();
    EXPECT_EQ(dialogs->messageTexts().last(), QStringLiteral("Email Inválido para a Entidade: 103 - JOAO DA SILVA!"));

    dialogs->clear();
    notify->grdDestinatario->item(1, TF_Notify::EMAIL)->setText("Joao@Silva.com.br");
    dialogs->answer(ui::mrYes);
    notify->btnEnviar->click();
    EXPECT_EQ(dialogs->messageTexts().last(), QStringLiteral("Notificações Geradas com Sucesso!"));
    EXPECT_TRUE(fechou);
    EXPECT_TRUE(notify->enviado());
    // Ordered by id, the rows follow the grid: 101, 103, 102. A mail without attachments would
    // make the inner select null, and with it the whole concatenation, so string_agg would drop
    // that row and the comparison would fail. The queue keeps the typed capitals, while the
    // entity's record below has the address in lower case.
    EXPECT_EQ(texto("SELECT string_agg(chave || '|' || destinatario || '|' || assunto || '|' || mensagem || '|' ||"
                    " (SELECT string_agg(nome_arquivo, ',') FROM orben.notificacao_anexo a WHERE a.id_notificacao = n.id_notificacao),"
                    " '#' ORDER BY id_notificacao) FROM orben.notificacao n"),
              QString::fromUtf8("101|vendas@boavista.com.br|Cotação 2026/15|Segue o processo 2026/15.|COTACAO.PDF#"
              "103|Joao@Silva.com.br|Cotação 2026/15|Segue o processo 2026/15.|COTACAO.PDF#"
              "102|comercial@rolasul.com.br|Cotação 2026/15|Segue o processo 2026/15.|COTACAO.PDF"));
    // The typed address is the entity's purchasing address from now on.
    EXPECT_EQ(texto("SELECT string_agg(email, ',') FROM orben_ven.entidade_email WHERE id_entidade = 103 AND tipo_mail = 'CP'"),
              "joao@silva.com.br");
}

TEST_F(ComposerTest, SearchesFillTheSubjectAndAddAnotherAddress)
{
    // Queues the handling of one search dialog, so it is called before the click that opens it.
    // The word is captured by value because the handler runs after this lambda has returned.
    const auto escolhe = [this](const QString &palavra) {
        dialogs->onModal([palavra](QDialog &d) {
            auto &p = dynamic_cast<TF_PesquisaGlobal2 &>(d);
            p.Word_Search->setText(palavra);
            p.B_Pesquisa->click();
            // With exactly one hit, OK can only choose that one. A failed ASSERT leaves just this
            // handler, not the test.
            ASSERT_EQ(p.Query->recordCount(), 1);
            p.B_OK->click();
        });
    };
    notify->meMensagens->setPlainText("Bom dia.");
    escolhe(QStringLiteral("Cotação"));
    notify->btnLocalizarAssunto->click();
    EXPECT_EQ(notify->edtAssunto->text(), QStringLiteral("Cotação de compra <NUMERO_PROCESSO>"));
    // The found text goes below what was typed instead of replacing it, and its tags stay
    // unexpanded.
    EXPECT_EQ(notify->meMensagens->toPlainText(),
              QStringLiteral("Bom dia.\nPrezado(a) <RAZAO_SOCIAL_FORNECEDOR>, segue o processo de compra <NUMERO_PROCESSO> para cotação."));

    // Only the addresses of other kinds are offered; the chosen one joins the row's list.
    notify->grdDestinatario->setCurrentCell(0, TF_Notify::RAZAO_SOCIAL);
    escolhe(QStringLiteral("Financeiro"));
    notify->btnEmailDestinatario->click();
    EXPECT_EQ(linha(0)[3], "vendas@boavista.com.br;financeiro@boavista.com.br");
    // Both queued handlers were used, so each button did open its search.
    EXPECT_TRUE(dialogs->unanswered().isEmpty());
}

TEST_F(ComposerTest, TheComposerAndTheQueueSpeakTheChosenLanguage)
{
    struct Idioma { int codigo; const char *titulo, *enviar, *falta; };
    // Portuguese, code 1, comes last so that the language is back to what the other tests expect.
    for (const Idioma &i : {Idioma{2, "Notificación", "&Enviar", "Es Necesario informar el Email para la Entidad: 103 - x!"},
                            Idioma{3, "Notification", "&Send", "An E-mail is Required for the Entity: 103 - x!"},
                            Idioma{1, "Notificação", "&Enviar", "É Necessário informar o Email para a Entidade: 103 - x!"}}) {
        // The composer already exists, so its texts must change in place.
        i18n::setActiveLanguage(i.codigo);
        EXPECT_EQ(notify->windowTitle(), QString::fromUtf8(i.titulo));
        EXPECT_EQ(notify->btnEnviar->text(), QString::fromUtf8(i.enviar));
        // Only the recipient's address is left out, so that is the problem reported, with key and
        // name as "103 - x".
        TNotificacoes n;
        n.chave = "103";
        n.nome = "x";
        n.remetente = "compras@orben.com.br";
        n.assunto = n.mensagem = "texto";
        EXPECT_EQ(notificacao::problemaDaNotificacao(n), QString::fromUtf8(i.falta));
    }
}
