// The request detail: what a new request starts with, the field checks the save
// buttons run, the lead time, the locking of an approved request and the type switch.
#include "SolicitacaoFixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

// Drives the purchase request detail through the list screen's buttons and checks what the user
// sees against what the database holds. A handler goes to onModal first, then the click on B_Novo
// or B_Altera opens the dialog and the handler works on it from inside. The handler must come
// first because the click returns only after the dialog has closed. Dialog and tests share the
// query q(), so fields are set there directly and the exit methods called by hand. Checks on
// stored rows mostly follow the click.
TEST_F(SolicitacaoTest, NewRequestTakesANumberAndItsDefaultsEvenWhenGivenUp)
{
    abre();
    // Declared outside the handlers because the first one fills it and the second one compares
    // with it.
    qlonglong numero = 0;
    dialogs->onModal([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Detalhe Solicitação de Compra");
        EXPECT_EQ(detalhe().GroupBox1->title(), "Classificação Consumo");
        EXPECT_FALSE(detalhe().GroupBox1->isHidden());
        EXPECT_EQ(detalhe().PageControl1->currentIndex(), 0);
        numero = q().field("NUMERO_SOLICITACAO").asInteger();
        EXPECT_EQ(numero, 101);
        EXPECT_EQ(q().field("ANO_SOLICITACAO").asInteger(), QDate::currentDate().year());
        EXPECT_EQ(q().field("TIPO").asInteger(), 1);
        EXPECT_EQ(q().field("FORMA").asInteger(), 1);
        EXPECT_EQ(q().field("PRIORIDADE").asInteger(), 0);
        EXPECT_EQ(q().field("CODIGO_EMPRESA").asInteger(), 1);
        EXPECT_EQ(q().field("CODIGO_FUNCIONARIO").asInteger(), 1);
        EXPECT_EQ(q().field("CODIGO_OBJETO_CUSTO_ORCAMENTO").asInteger(), 10);
        // TIPO 1 shows as rbEstoque, and with it the service order edit is locked. Clicking
        // rbAplicacaoDireta opens it, as the tests below do.
        EXPECT_TRUE(detalhe().rbEstoque->isChecked());
        EXPECT_FALSE(detalhe().edtOrdemServico->isEnabled());
        EXPECT_EQ(detalhe().stEstoqueInicial->text(), "0,00");
        EXPECT_FALSE(detalhe().B_SolicitacoesPendentes->isVisibleTo(&detalhe()));
        d.close();
    });
    tela->B_Novo->click();
    EXPECT_EQ(solicitacoes(), 4);
    // The first dialog was closed without a save, yet the second must get 102 and not 101 again: a
    // number is spent as soon as a new request starts.
    dialogs->onModal([&](QDialog &d) {
        EXPECT_EQ(q().field("NUMERO_SOLICITACAO").asInteger(), numero + 1);
        d.close();
    });
    tela->B_Novo->click();
}

// One dialog goes through a series of refused saves and ends with an accepted one. Each step
// repairs the fault before it, so the next check is the one that answers. The messages are cleared
// between steps because the comparisons expect the text of the current step alone.
TEST_F(SolicitacaoTest, SaveButtonRunsTheFieldChecksAndTheDeliveryDate)
{
    // The account has to exist before a material is entered; without a permitted one the
    // material's exit check refuses, as MaterialExitChecks shows.
    banco.exec("INSERT INTO orben_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa) "
               "VALUES (1, 3101, 'MATERIAL DE CONSUMO', 1)");
    abre();
    dialogs->onModal([&](QDialog &d) {
        detalhe().rbAplicacaoDireta->click();
        EXPECT_TRUE(detalhe().edtOrdemServico->isEnabled());
        preencheValida();
        // An unknown material (with no account typed the save checks the material).
        q().field("CODIGO_MATERIAL").setValue(9999);
        q().field("CODIGO_EMPENHO").setValue(QVariant());
        detalhe().B_Grava->click();
        EXPECT_EQ(dialogs->messageTexts(), QStringList{"Material não Existente !"});
        EXPECT_TRUE(d.isVisible());
        // A delivery date before the request date.
        dialogs->clear();
        q().field("CODIGO_MATERIAL").setValue(1004);
        q().field("CODIGO_EMPENHO").setValue(QVariant());
        // Setting a field's value does not leave the edit, so the exit check is called by hand.
        // The account was emptied just before, and the row read at the end must hold 3101.
        EXPECT_TRUE(aceita([&] { detalhe().DBEdit2Exit(); }));
        q().field("PREVISAO_ENTREGA").setValue(QDateTime(QDate::currentDate().addDays(-2), QTime(0, 0)));
        detalhe().B_Grava->click();
        // Guards the index [0] below. A failed ASSERT inside a lambda leaves only the lambda; the
        // test body goes on after the click.
        ASSERT_EQ(dialogs->messageTexts().size(), 1);
        EXPECT_TRUE(dialogs->messageTexts()[0].startsWith("A data de solicitação ("));
        EXPECT_TRUE(d.isVisible());
        // No requester.
        dialogs->clear();
        q().field("PREVISAO_ENTREGA").setValue(QDateTime(QDate::currentDate().addDays(3), QTime(0, 0)));
        q().field("CODIGO_FUNCIONARIO").setValue(QVariant());
        detalhe().B_Grava->click();
        EXPECT_EQ(dialogs->messageTexts(), QStringList{"Precisa digitar Solicitante !"});
        // A requester that does not exist.
        dialogs->clear();
        q().field("CODIGO_FUNCIONARIO").setValue(77);
        // A missing requester is caught by the save button, an unknown one already on leaving the
        // edit; aceita gives false when the exit check refuses.
        EXPECT_FALSE(aceita([&] { detalhe().DBEdit11Exit(); }));
        EXPECT_EQ(dialogs->messageTexts(), QStringList{"Funcionário Inexistente !"});
        dialogs->clear();
        q().field("CODIGO_FUNCIONARIO").setValue(1);
        detalhe().B_Grava->click();

        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
        // The accepted save closes the dialog itself, so this handler has no d.close().
        EXPECT_FALSE(d.isVisible());
    });
    tela->B_Novo->click();
    // In SQL a null operand makes the whole || chain null, so one missing column would fail the
    // comparison. The cast to date drops the time: a run on the 9th expects the 12th.
    EXPECT_EQ(texto("SELECT codigo_material || '|' || codigo_empenho || '|' || previsao_entrega::date FROM "
                    "orben_mat.solicitacao_compra WHERE numero_solicitacao = 101"),
              QStringLiteral("1004|3101|") + QDate::currentDate().addDays(3).toString("yyyy-MM-dd"));
}

// The same exit check runs three times: on a blocked material, on one without an account, and on
// that same material once an account exists. The order matters, since the account is added only
// after the refusal.
TEST_F(SolicitacaoTest, MaterialExitChecks)
{
    banco.exec("INSERT INTO orben_mat.historico_bloqueio_material (codigo_material, tipo) VALUES (1002, 'B')");
    banco.exec("UPDATE orben.config_orben SET utiliza_lead_time = 1");
    abre();
    dialogs->onModal([&](QDialog &d) {
        // Blocked.
        q().field("CODIGO_MATERIAL").setValue(1002);
        EXPECT_FALSE(aceita([&] { detalhe().DBEdit2Exit(); }));
        EXPECT_EQ(dialogs->messageTexts(), QStringList{"Não é possível realizar esta operação com um material bloqueado !"});
        // A stock request of a material without any permitted account gets account 0,
        // which the account check refuses.
        dialogs->clear();
        q().field("CODIGO_MATERIAL").setValue(1001);
        EXPECT_FALSE(aceita([&] { detalhe().DBEdit2Exit(); }));
        EXPECT_EQ(dialogs->messageTexts(), QStringList{"Empenho Inexistente !"});
        // The refusal does not undo the assignment: the 0 stays in the field until the next exit
        // check replaces it with 3101.
        EXPECT_EQ(q().field("CODIGO_EMPENHO").asInteger(), 0);
        // With a permitted account the material is taken, with its lead time.
        dialogs->clear();
        // Inserted while the dialog is open. The material is not typed again, so the accepted exit
        // shows that the accounts are looked up anew.
        banco.exec("INSERT INTO orben_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa) "
                   "VALUES (1, 3101, 'MATERIAL DE CONSUMO', 1)");
        EXPECT_TRUE(aceita([&] { detalhe().DBEdit2Exit(); }));
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
        EXPECT_EQ(q().field("CODIGO_EMPENHO").asInteger(), 3101);
        EXPECT_EQ(q().field("MATERIAL").asString(), "PAPEL A4 75G 500 FOLHAS");
        EXPECT_EQ(q().field("UNIDADE_MEDIDA").asString(), "CAIXA");
        // Lead time of five days counted from the request's own date: DATA on the 9th gives the
        // 14th. The user may not change the computed date, so its edit is locked.
        EXPECT_EQ(q().field("PREVISAO_ENTREGA").asDateTime().date(), q().field("DATA").asDateTime().date().addDays(5));
        EXPECT_FALSE(detalhe().AdrockDBDateTimeEdit2->isEnabled());
        EXPECT_EQ(detalhe().Label18->text(), "MATERIAL DE CONSUMO");
        d.close();
    });
    // The answer must be ready before the click, because the handler closes the dialog, with its
    // edits unsaved, while the click is still running.
    dialogs->answer(ui::mrNo);
    tela->B_Novo->click();
}

TEST_F(SolicitacaoTest, ApprovedRequestOpensLockedAndStockTypeClearsTheServiceOrder)
{
    banco.exec("INSERT INTO orben_man.ordem_servico (sequencial_ordem_servico, codigo_empresa, data_abertura, "
               "descricao_ordem_servico) VALUES (7, 1, now(), 'TROCA DA ESTEIRA')");
    // Request 3 gets the direct type and order 7 before the screen opens, so the second dialog has
    // an order to describe and then to clear.
    banco.exec("UPDATE orben_mat.solicitacao_compra SET tipo = 2, sequencial_ordem_servico = 7 WHERE numero_solicitacao = 3");
    abre();
    // B_Altera opens the query's current row, so locate decides which request the dialog shows.
    ASSERT_TRUE(q().locate("NUMERO_SOLICITACAO", {1}));
    dialogs->onModal([&](QDialog &d) {
        EXPECT_FALSE(detalhe().DBEdit2->isEnabled());
        EXPECT_FALSE(detalhe().B_Grava->isEnabled());
        EXPECT_FALSE(detalhe().SpeedButton6->isEnabled());
        // What does not alter this request stays available: starting another, leaving, and viewing
        // an attachment.
        EXPECT_TRUE(detalhe().B_Novo->isEnabled());
        EXPECT_TRUE(detalhe().B_Sair->isEnabled());
        EXPECT_TRUE(detalhe().B_VisualizaAnexo->isEnabled());
        EXPECT_FALSE(detalhe().AdrockDBRadioGroup1->isEnabled());
        d.close();
    });
    tela->B_Altera->click();

    // A request awaiting approval is editable; its service order shows its description.
    ASSERT_TRUE(q().locate("NUMERO_SOLICITACAO", {3}));
    dialogs->onModal([&](QDialog &d) {
        EXPECT_TRUE(detalhe().DBEdit2->isEnabled());
        EXPECT_TRUE(detalhe().B_Grava->isEnabled());
        EXPECT_EQ(detalhe().txtOrdemServico->text(), "TROCA DA ESTEIRA");
        // The type is fixed once stored; the switch clears the order where it is open.
        detalhe().AdrockDBRadioGroup1->setEnabled(true);
        detalhe().rbEstoque->click();
        EXPECT_TRUE(q().field("SEQUENCIAL_ORDEM_SERVICO").isNull());
        EXPECT_TRUE(detalhe().txtOrdemServico->text().isEmpty());
        EXPECT_FALSE(detalhe().edtOrdemServico->isEnabled());
        // Switching back opens the edit again but does not bring order 7 back.
        detalhe().rbAplicacaoDireta->click();
        EXPECT_TRUE(detalhe().edtOrdemServico->isEnabled());
        EXPECT_TRUE(detalhe().edtOrdemServico->text().isEmpty());
        // An order that does not exist.
        q().field("SEQUENCIAL_ORDEM_SERVICO").setValue(99);
        EXPECT_FALSE(aceita([&] { detalhe().edtOrdemServicoExit(); }));
        EXPECT_EQ(dialogs->messageTexts(), QStringList{"Ordem de Serviço Inexistente ou Encerrada!"});
        d.close();
    });
    dialogs->answer(ui::mrNo);
    tela->B_Altera->click();
    // The dialog was left with 99 in the field and the answer no, so the stored row must still
    // have its order 7.
    EXPECT_EQ(conta("SELECT sequencial_ordem_servico FROM orben_mat.solicitacao_compra WHERE numero_solicitacao = 3"), 7);
}

// Catches the opened file instead of starting a program.
class AbreArquivo : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    // Qt calls this by the name given to setUrlHandler, so it must stay a slot taking a QUrl.
    // Renaming it alone would still compile but catch nothing. The class lives in a .cpp file,
    // hence the .moc include at the end.
    void abre(const QUrl &url) { abertos << url; }
};

// Attachments do not wait for the request's save: adding, describing and deleting are each checked
// in the table while the dialog is still open.
TEST_F(SolicitacaoTest, AttachmentsAreAddedDescribedViewedAndDeletedAtOnce)
{
    AbreArquivo abridor;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &abridor, "abre");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("orcamento.pdf");
    {
        // The inner block closes the file, so its content is on disk before the dialog reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 teste");
    }
    abre();
    ASSERT_TRUE(q().locate("NUMERO_SOLICITACAO", {3}));
    dialogs->onModal([&](QDialog &d) {
        db::Query &a = *detalhe().Q_Anexos;
        // A file that is not there.
        dialogs->answerFile(pasta.filePath("sumiu.pdf"));
        detalhe().B_AdicionaAnexo->click();
        EXPECT_EQ(dialogs->messageTexts(), QStringList{"Arquivo não encontrado: " + pasta.filePath("sumiu.pdf")});
        EXPECT_EQ(a.recordCount(), 0);
        dialogs->clear();
        dialogs->answerFile(arquivo);
        detalhe().B_AdicionaAnexo->click();
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
        ASSERT_EQ(a.recordCount(), 1);
        EXPECT_EQ(a.field("NOME_ARQUIVO").asString(), "orcamento.pdf");
        EXPECT_EQ(a.field("ENVIAR_FORNECEDOR").asInteger(), 1);
        // The query has no WHERE and relies on this being the only attachment. convert_from turns
        // the stored bytes into text for the comparison.
        EXPECT_EQ(texto("SELECT convert_from(anexo, 'UTF8') FROM orben_mat.solicitacao_compra_anexos"), "%PDF-1.4 teste");
        // Described in the grid: stored at once.
        a.edit();
        a.field("OBSERVACAO").setValue("ORÇAMENTO DO FORNECEDOR");
        a.post();
        // Lets work queued by the post run before the table is read.
        QApplication::processEvents();
        EXPECT_EQ(texto("SELECT observacao FROM orben_mat.solicitacao_compra_anexos"), "ORÇAMENTO DO FORNECEDOR");
        EXPECT_FALSE(a.updatesPending());
        // Viewed from a copy in a folder of its own that only this user may enter.
        detalhe().B_VisualizaAnexo->click();
        ASSERT_EQ(abridor.abertos.size(), 1);
        const QFileInfo copia(abridor.abertos.first().toLocalFile());
        EXPECT_EQ(copia.fileName(), "orcamento.pdf");
        EXPECT_NE(copia.absolutePath(), QDir::tempPath());
        // The mask picks the read bits of group and others: a folder with mode 0700 gives 0, one
        // with 0755 does not.
        EXPECT_EQ(QFileInfo(copia.absolutePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        QFile lida(copia.filePath());
        ASSERT_TRUE(lida.open(QIODevice::ReadOnly));
        EXPECT_EQ(lida.readAll(), "%PDF-1.4 teste");
        // Deleted after the question.
        dialogs->answer(ui::mrNo);
        detalhe().B_ExcluiAnexo->click();
        EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.solicitacao_compra_anexos"), 1);
        dialogs->answer(ui::mrYes);
        detalhe().B_ExcluiAnexo->click();
        EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.solicitacao_compra_anexos"), 0);
        // No transaction is left open, so the deletion is final and the answer no on closing
        // cannot take it back.
        EXPECT_FALSE(banco.inTransaction());
        d.close();
    });
    dialogs->answer(ui::mrNo);
    tela->B_Altera->click();
    // The handler is registered for the whole process and points to a local object, so it must not
    // outlast this test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

#include "DetalheSolicitacaoTest.moc"
