// Sending the approved orders of a process from the list: the e-mailed order's PDF read
// back with pdftotext from the queue, the printed ones through the preview, the marks
// they leave, the attachments' size limit, a second buyer sending meanwhile, a refusal in
// the middle of several e-mails, and the answers that send nothing.
#include "ListaFixture.h"

#include "Output.h"
#include "TF_CotacaoCompraEnviarOrdemCompra.h"
#include "TF_Preview.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Runs pdftotext on the file and takes the text from standard output, which the final "-" asks
// for. "-layout" keeps the columns of the page. The wait is an EXPECT, so a missing program or a
// run over 30 seconds is reported here, and the caller still gets whatever text arrived, possibly
// none.
QString pdfParaTexto(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class EnvioOrdemTest : public ListaTest {
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        banco.execNamed("INSERT INTO orben.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) "
                        "VALUES (3, 2, 'ORDEM DE COMPRA', 'Ordem de compra <NUMERO_ORDEM_COMPRA>', "
                        "'Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>, segue a ordem <NUMERO_ORDEM_COMPRA> do processo "
                        "<NUMERO_PROCESSO>. Anexos: <LISTA_ANEXO>')", {});
        // The 3 points to the auto text inserted just above, and the 2 is the attachment limit in
        // megabytes that the size test measures against, to the byte.
        banco.execNamed("INSERT INTO orben_mat.parametro_materiais (codigo_empresa, id_auto_texto_ordem_compra, "
                        "tamanho_maximo_anexo) VALUES (1, 3, 2)", {});
        // Code 4 is the last argument of supplier 102's order below. Its printed total is looked
        // for as "Total GS:".
        banco.execNamed("INSERT INTO orben_fin.indice (codigo_indice, descricao, cifra) VALUES (4, 'GUARANI', 'Gs')", {});
        // 101 BOA VISTA (e-mail), 102 ROLASUL (printed), 103 JOAO DA SILVA (no purchasing address).
        id = banco.scalar("SELECT compras_teste.novo_processo(1, ARRAY[1003, 1005], ARRAY[10, 4]::numeric[])").toLongLong();
        // The description is how noEnvio() and the tests find this process in the list, so it must
        // stay the same in all of them. `id` is a quotation id, and the process is reached through
        // its year and number.
        banco.execNamed("UPDATE orben_mat.processo_compra p SET descricao = 'ENVIO OC' FROM orben_mat.cotacao_compra c "
                        "WHERE c.id_cotacao_compra = CAST(:id AS bigint) AND p.ano_processo = c.ano_processo "
                        "AND p.numero_processo = c.numero_processo", {id});
        // The participations come before the formato() calls, whose UPDATE needs an existing
        // supplier row. With none it would match nothing and raise no error.
        for (int f : {101, 102, 103})
            banco.scalar("SELECT compras_teste.participa(CAST(:id AS bigint), CAST(:f AS integer))", {id, f});
        // In the dialog's grid the three codes appear as "E-Mail" (E), "Impresso" (I) and "Web"
        // (W).
        formato(101, "E");
        formato(102, "I");
        formato(103, "W");
        // Quantity 10, price 12.5 and the rates 18 and 5 produce the amounts that the first test
        // looks for in the PDF. A change here has to be carried over to that list.
        oc101 = banco.scalar("SELECT compras_teste.ordem_aprovada(CAST(:id AS bigint), 101, ARRAY[1003], "
                             "ARRAY[10]::numeric[], ARRAY[12.5]::numeric[], ARRAY[18]::numeric[], ARRAY[5]::numeric[], 9401)",
                             {id}).toInt();
        // 4 units at 30 with no tax arrays, so the printed order totals 120,00.
        oc102 = banco.scalar("SELECT compras_teste.ordem_aprovada(CAST(:id AS bigint), 102, ARRAY[1005], "
                             "ARRAY[4]::numeric[], ARRAY[30]::numeric[], NULL, NULL, NULL, 4)", {id}).toInt();
        // A document for the suppliers and one kept inside the company.
        banco.execNamed("INSERT INTO orben_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, "
                        "nome_arquivo, anexo, enviar_fornecedor) SELECT s.ano_solicitacao, s.numero_solicitacao, v.n, "
                        "convert_to(v.n, 'UTF8'), v.e FROM orben_mat.solicitacao_compra s, compras_teste.processo(CAST(:id AS bigint)) p, "
                        "(VALUES ('DESENHO.TXT', 1), ('INTERNO.TXT', 0)) v(n, e) WHERE s.ano_processo = p.ano "
                        "AND s.numero_processo = p.numero AND s.codigo_material = 1003", {id});
    }

    // Changes the stored format of one supplier in this process, so call it before the dialog is
    // opened. Tests that change the format later do it in the grid's combo box instead.
    void formato(int fornecedor, const char *f)
    {
        banco.execNamed("UPDATE orben_mat.cotacao_compra_fornecedor SET formato_envio = :f "
                        "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), CAST(:c AS integer))",
                        {QString::fromLatin1(f), id, fornecedor});
    }

    // Opens the dispatch dialog of the process from the list and hands it to `f`.
    void noEnvio(const std::function<void(TF_CotacaoCompraEnviarOrdemCompra &)> &f)
    {
        abre();
        marca(tela->findChildren<QCheckBox *>());
        vaiPara("ENVIO OC");
        // An ASSERT here or in `f` leaves only that function, not the test. The checks after
        // noEnvio() in the test body still run.
        ASSERT_TRUE(tela->b_EnviarOrdemCompra->isEnabled());
        bool aberto = false;
        // The handler has to be set before the click, because the click returns only once the
        // modal dialog is closed. The cast to a reference throws if some other dialog opens. When
        // an ASSERT inside `f` returns early, control comes back here and the dialog is still
        // closed.
        dialogs->onModal([&](QDialog &d) {
            aberto = true;
            f(dynamic_cast<TF_CotacaoCompraEnviarOrdemCompra &>(d));
            d.close();
        });
        tela->b_EnviarOrdemCompra->click();
        // If the click opened no dialog, the handler never ran and the messages shown instead
        // explain why.
        ASSERT_TRUE(aberto) << dialogs->messageTexts().join(" | ").toStdString();
    }

    // The preview's pages as text, and closes it.
    void lePreview(QString &texto)
    {
        // Nothing is read yet at this point: the handler waits for the next modal dialog. Call
        // this before the click that prints, and keep `texto` alive until that click returns,
        // since it is captured by reference and filled during it.
        dialogs->onModal([&](QDialog &d) {
            auto &p = dynamic_cast<TF_Preview &>(d);
            ASSERT_NE(p.documento(), nullptr);
            const QString arquivo = pasta.filePath("impresso.pdf");
            report::writePdf(*p.documento(), arquivo);
            texto = pdfParaTexto(arquivo);
            p.close();
        });
    }

    QString anexoComoTexto(const QString &nome)
    {
        QFile f(pasta.filePath("anexo.pdf"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Several e-mails can carry a file of the same name. The highest id picks the one queued
        // last.
        f.write(banco.scalar("SELECT anexo FROM orben.notificacao_anexo WHERE nome_arquivo = :n "
                             "ORDER BY id_notificacao_anexo DESC LIMIT 1", {nome}).toByteArray());
        // Closing flushes the data to disk before the other process opens the file.
        f.close();
        return pdfParaTexto(f.fileName());
    }

    QString enviada(int numero)
    {
        // Gives the mark and the day in one string: "0" for an unsent order without a date, "1
        // hoje" when sent today, "1 outra data" when dated otherwise. The date is compared with
        // midnight of today, so "hoje" also proves that it was stored without a time. With a null
        // date the first comparison is not true and the second WHEN yields the empty text.
        return texto("SELECT enviada || CASE WHEN data_envio = date_trunc('day', orben.sysdate()) THEN ' hoje' "
                     "WHEN data_envio IS NULL THEN '' ELSE ' outra data' END FROM orben_mat.ordem_compra "
                     "WHERE numero_ordem_compra = CAST(:n AS integer)", {numero});
    }
    // Counts queued e-mails, not orders: an order sent twice counts as 2, and a printed one adds
    // nothing.
    int fila() { return conta("SELECT count(*) FROM orben.notificacao WHERE tabela = 'ORBEN_MAT.ORDEM_COMPRA'"); }
    static bool marcado(TF_CotacaoCompraEnviarOrdemCompra &d, int linha)
    {
        return d.grdFornecedor->item(linha, TF_CotacaoCompraEnviarOrdemCompra::ENVIAR)->checkState() == Qt::Checked;
    }
    // The send format is a widget placed in the cell, so it is read through cellWidget(). The
    // result is null if the cell holds no combo box.
    static QComboBox *formatoNaGrade(TF_CotacaoCompraEnviarOrdemCompra &d, int linha)
    {
        return qobject_cast<QComboBox *>(d.grdFornecedor->cellWidget(linha, TF_CotacaoCompraEnviarOrdemCompra::FORMA_ENVIO));
    }
    // Messages pile up over a test, so this is the latest one at the time of the call. With none
    // shown it returns an empty string, because last() must not be called on an empty list.
    QString ultimaMensagem() { return dialogs->messageTexts().isEmpty() ? QString() : dialogs->messageTexts().last(); }

    // The quotation's id, filled by SetUp and passed to the SQL helpers that find the process, its
    // suppliers and its orders.
    qlonglong id = 0;
    // Order numbers without the year, which the tests add where a full order number is expected.
    int oc101 = 0, oc102 = 0;
    QTemporaryDir pasta;
};

TEST_F(EnvioOrdemTest, EmailedAndPrintedOrdersGoOutOnceAndAreMarkedSent)
{
    QString impresso;
    noEnvio([&](TF_CotacaoCompraEnviarOrdemCompra &d) {
        EXPECT_EQ(d.windowTitle(), "Enviar Orden(s) de Compra");
        EXPECT_EQ(d.b_Enviar->text(), "&Enviar");
        EXPECT_EQ(d.b_SelecionarTodos->text(), "Se&lecionar Todos");
        EXPECT_EQ(d.cmbRemetente->currentText(), "compras@orben.com.br");
        ASSERT_EQ(d.grdFornecedor->rowCount(), 2);
        EXPECT_EQ(d.grdFornecedor->item(0, 1)->text(), "BOA VISTA");
        EXPECT_EQ(formatoNaGrade(d, 0)->currentText(), "E-Mail");
        EXPECT_EQ(formatoNaGrade(d, 1)->currentText(), "Impresso");
        EXPECT_TRUE(marcado(d, 0) && marcado(d, 1));

        // The answer and the preview handler are both prepared first, because the question and the
        // preview come up inside the one click on Enviar.
        dialogs->answer(ui::mrYes);
        lePreview(impresso);
        d.b_Enviar->click();
        EXPECT_TRUE(dialogs->messageTexts().contains("Deseja enviar o E-Mail para todos os fornecedores selecionados ?"));
        // The buyer is told what went out, and how.
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Ordem(ns) de compra enviada(s).\n"
                                                   "Enviada(s) por e-mail (na fila de envio): %1/%2\nImpressa(s): %1/%3")
                                        .arg(QDate::currentDate().year()).arg(oc101).arg(oc102));
        // Listed again as sent: nothing is marked, and sending again asks for a choice.
        EXPECT_FALSE(marcado(d, 0) || marcado(d, 1));
        // No answer is prepared for this click: with no row marked, the dialog stops at the
        // warning and does not reach the question.
        d.b_Enviar->click();
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !"));
    });
    // Both formats leave the same mark: going through the preview counts as sent just as being
    // queued does.
    EXPECT_EQ(enviada(oc101), "1 hoje");
    EXPECT_EQ(enviada(oc102), "1 hoje");
    // The list follows: the process now waits for its goods.
    vaiPara("ENVIO OC");
    EXPECT_EQ(tela->Q_Maintable->field("SITUACAO_COMPRA").asString(), "Aguardando Recebimento");

    // One e-mail, to the supplier's purchasing address, with the order and the shared
    // document; the printed order's supplier gets none.
    ASSERT_EQ(fila(), 1);
    const QString ordem = QStringLiteral("%1/%2").arg(QDate::currentDate().year()).arg(oc101);
    // The subject writes the order with a slash and the key without one. Order 7 of 2030 would be
    // "2030/7" in the subject and "20307" in the key.
    EXPECT_EQ(texto("SELECT destinatario || ' | ' || assunto || ' | ' || chave || ' | ' || remetente FROM orben.notificacao"),
              QStringLiteral("vendas@boavista.com.br | Ordem de compra %1 | %2%3 | compras@orben.com.br")
                  .arg(ordem).arg(QDate::currentDate().year()).arg(oc101));
    // The file list in the text has the order's PDF first. INTERNO.TXT, stored with
    // enviar_fornecedor 0, must appear neither here nor among the attachments below.
    EXPECT_TRUE(texto("SELECT mensagem FROM orben.notificacao").endsWith("Anexos: ORDEM_COMPRA.PDF; DESENHO.TXT"))
        << texto("SELECT mensagem FROM orben.notificacao").toStdString();
    EXPECT_EQ(texto("SELECT string_agg(nome_arquivo, ',' ORDER BY id_notificacao_anexo) FROM orben.notificacao_anexo"),
              "ORDEM_COMPRA.PDF,DESENHO.TXT");

    const QString pdf = anexoComoTexto("ORDEM_COMPRA.PDF");
    // The amounts follow from the order in SetUp: 10 x 12,50 = 125,00, ICMS 18% = 22,50 and IPI 5%
    // = 6,25, together 153,75. Two equal instalments would be 76,875 each, so the odd cent goes to
    // one of them: 76,88 + 76,87 = 153,75.
    for (const char *t : {"Ordem de Compra Nº", "101 - PAPELARIA BOA VISTA LTDA", "ROLAMENTO 6205 2RS", "12,50000",
                          "Sub Total:", "125,00", "ICMS:", "22,50", "IPI:", "6,25", "153,75", "Dias Vencimento", "76,88",
                          "76,87", "Faturar para:", "ORBEN INDUSTRIA DE ALIMENTOS LTDA", "ALMOXARIFADO TESTE",
                          "LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO", "Total:"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("ROLASUL")) << "only its own order goes to a supplier";

    // The printed order, in guaraní.
    for (const char *t : {"102 - ROLAMENTOS SUL LTDA", "OLEO LUBRIFICANTE ISO 68", "120,00", "Total GS:"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
}

TEST_F(EnvioOrdemTest, AnswerNoPrintsOnlyAndAnExplicitResendQueuesAgain)
{
    // Sets the mark alone, without a date, which is enough for the dialog to list the order as
    // already sent.
    banco.execNamed("UPDATE orben_mat.ordem_compra SET enviada = 1 WHERE numero_ordem_compra = CAST(:n AS integer)", {oc102});
    noEnvio([&](TF_CotacaoCompraEnviarOrdemCompra &d) {
        // Already sent: listed unmarked, and sent again only when marked.
        EXPECT_TRUE(marcado(d, 0));
        EXPECT_FALSE(marcado(d, 1));
        d.b_SelecionarTodos->click();
        EXPECT_TRUE(marcado(d, 1));
        QString impresso;
        // Answering No holds back the e-mails but not the printing, so the preview opens while
        // order 101 stays unsent and the queue empty.
        dialogs->answer(ui::mrNo);
        lePreview(impresso);
        d.b_Enviar->click();
        EXPECT_TRUE(impresso.contains("102 - ROLAMENTOS SUL LTDA"));
        EXPECT_EQ(enviada(oc101), "0");
        EXPECT_EQ(fila(), 0);

        // A web supplier's order goes by e-mail too; marked by hand it goes again.
        formatoNaGrade(d, 0)->setCurrentIndex(TF_CotacaoCompraEnviarOrdemCompra::Web);
        d.grdFornecedor->item(0, TF_CotacaoCompraEnviarOrdemCompra::ENVIAR)->setCheckState(Qt::Checked);
        dialogs->answer(ui::mrYes);
        d.b_Enviar->click();
        EXPECT_EQ(fila(), 1);
        // The send before this one left the row unmarked. Without marking it again the click would
        // only ask for a choice, and the queue would stay at 1.
        d.grdFornecedor->item(0, TF_CotacaoCompraEnviarOrdemCompra::ENVIAR)->setCheckState(Qt::Checked);
        dialogs->answer(ui::mrYes);
        d.b_Enviar->click();
        EXPECT_EQ(fila(), 2);
    });
    EXPECT_EQ(enviada(oc101), "1 hoje");
}

TEST_F(EnvioOrdemTest, AnOrderAnotherBuyerSendsMeanwhileIsNotSentTwice)
{
    noEnvio([&](TF_CotacaoCompraEnviarOrdemCompra &d) {
        // With supplier 102 switched to e-mail both orders go through the queue, and no preview
        // handler is needed.
        formatoNaGrade(d, 1)->setCurrentIndex(TF_CotacaoCompraEnviarOrdemCompra::EMail);
        // A connection of its own, so the change comes from outside the session that the screen
        // uses.
        db::Database outro;
        outro.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        outro.open();
        // While this buyer is asked, another one sends BOA VISTA's order.
        dialogs->answer(ui::mrYes, [&] {
            // Yesterday's date tells the two senders apart. Had this buyer's sending overwritten
            // the mark, enviada() would give "1 hoje" and not "1 outra data".
            outro.execNamed("UPDATE orben_mat.ordem_compra SET enviada = 1, data_envio = orben.sysdate() - interval '1 day' "
                            "WHERE numero_ordem_compra = CAST(:n AS integer)", {oc101});
        });
        d.b_Enviar->click();
        EXPECT_TRUE(ultimaMensagem().startsWith("As ordens de compra abaixo já foram enviadas por outro usuário"))
            << ultimaMensagem().toStdString();
        // Ending with order 101 also shows that order 102, which did go out, is not listed after
        // it.
        EXPECT_TRUE(ultimaMensagem().endsWith(QStringLiteral("/%1").arg(oc101)));
    });
    EXPECT_EQ(texto("SELECT string_agg(destinatario, ',') FROM orben.notificacao"), "comercial@rolasul.com.br");
    EXPECT_EQ(enviada(oc101), "1 outra data");
    EXPECT_EQ(enviada(oc102), "1 hoje");
}

TEST_F(EnvioOrdemTest, ARefusalInTheMiddleKeepsWhatWentOutAndLeavesTheRestUnsent)
{
    // JOAO DA SILVA has no purchasing address: his e-mail cannot be queued.
    const int oc103 = banco.scalar("SELECT compras_teste.ordem_aprovada(CAST(:id AS bigint), 103, ARRAY[1005], "
                                   "ARRAY[1]::numeric[], ARRAY[5]::numeric[])", {id}).toInt();
    // E-mails are handled before printing, whatever the row order: 101 in row 0 is queued, 103 in
    // row 2 is refused, and 102 in row 1, the printed one, is never reached. That is why no
    // preview handler is set.
    noEnvio([&](TF_CotacaoCompraEnviarOrdemCompra &d) {
        ASSERT_EQ(d.grdFornecedor->rowCount(), 3);
        EXPECT_EQ(formatoNaGrade(d, 2)->currentText(), "Web");
        dialogs->answer(ui::mrYes);
        d.b_Enviar->click();
        // The general error comes last. The reason, a missing address, is in an earlier message,
        // so the next check searches all of them.
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente."));
        EXPECT_TRUE(dialogs->messageTexts().join('|').contains("É Necessário informar o Email para a Entidade: "));
        // The printed order was not reached; the refused one stays marked for a retry.
        EXPECT_FALSE(marcado(d, 0));
        EXPECT_TRUE(marcado(d, 1) && marcado(d, 2));
    });
    EXPECT_EQ(fila(), 1);
    EXPECT_EQ(enviada(oc101), "1 hoje");
    EXPECT_EQ(enviada(oc102), "0");
    EXPECT_EQ(enviada(oc103), "0");
    // Both belong to order 101: its PDF and DESENHO.TXT. The refused e-mail leaves no attachments
    // behind.
    EXPECT_EQ(conta("SELECT count(*) FROM orben.notificacao_anexo"), 2);
}

TEST_F(EnvioOrdemTest, DocumentsUpToTheCompanyLimitAreAttachedAndLargerOnesListed)
{
    formato(102, "E");
    // 2 x 1024 x 1024 = 2097152 bytes, exactly the limit, which must still be attached. The file
    // added next is one byte larger and must not be.
    banco.execNamed("UPDATE orben_mat.solicitacao_compra_anexos SET anexo = decode(repeat('41', 2097152), 'hex') "
                    "WHERE nome_arquivo = 'DESENHO.TXT'", {});
    banco.execNamed("INSERT INTO orben_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo, "
                    "anexo) SELECT ano_solicitacao, numero_solicitacao, 'GRANDE.TXT', decode(repeat('41', 2097153), 'hex') "
                    "FROM orben_mat.solicitacao_compra_anexos WHERE nome_arquivo = 'DESENHO.TXT'", {});
    noEnvio([&](TF_CotacaoCompraEnviarOrdemCompra &d) {
        dialogs->answer(ui::mrYes);
        d.b_Enviar->click();
    });
    // Each supplier's e-mail carries the process's documents; the warning comes once each.
    EXPECT_EQ(fila(), 2);
    // The order's PDF is left out because its size is not fixed. The same document appears twice,
    // once for each supplier's e-mail.
    EXPECT_EQ(texto("SELECT string_agg(nome_arquivo || ':' || octet_length(anexo), ',' ORDER BY nome_arquivo) "
                    "FROM orben.notificacao_anexo WHERE nome_arquivo <> 'ORDEM_COMPRA.PDF'"),
              "DESENHO.TXT:2097152,DESENHO.TXT:2097152");
    int avisos = 0;
    for (const QString &m : dialogs->messageTexts())
        if (m.startsWith("ATENÇÃO: Cada arquivo anexado deverá ter no máximo 2 Mb.")) {
            ++avisos;
            EXPECT_TRUE(m.endsWith(QStringLiteral("Arquivo: GRANDE.TXT Solicitação: %1").arg(
                texto("SELECT ano_solicitacao || '/' || numero_solicitacao FROM orben_mat.solicitacao_compra_anexos "
                      "WHERE nome_arquivo = 'GRANDE.TXT'"))))
                << m.toStdString();
        }
    EXPECT_EQ(avisos, 2);
}

TEST_F(EnvioOrdemTest, MissingMessageSettingsStopBeforeAnythingIsMarked)
{
    struct Caso {
        const char *sql;
        const char *mensagem;
    };
    // The cases share one database and run in this order: the second deletes the row that the
    // first has changed. That works because neither case sends anything, so both orders are still
    // unsent when the next one starts.
    const Caso casos[] = {
        {"UPDATE orben_mat.parametro_materiais SET id_auto_texto_ordem_compra = NULL",
         "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique."},
        {"DELETE FROM orben_mat.parametro_materiais",
         "ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        // Drops the previous case's messages, so that ultimaMensagem() cannot return a text left
        // over from it.
        dialogs->clear();
        banco.execNamed(QString::fromUtf8(c.sql), {});
        noEnvio([&](TF_CotacaoCompraEnviarOrdemCompra &d) {
            // The question is answered Yes, so it is the missing settings that stop the sending.
            // The printed order has to stay unmarked too, although it needs no e-mail text.
            dialogs->answer(ui::mrYes);
            d.b_Enviar->click();
            EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem));
        });
        EXPECT_EQ(enviada(oc101), "0");
        EXPECT_EQ(enviada(oc102), "0");
        EXPECT_EQ(fila(), 0);
    }
}

// The demo installation as the run command loads it, worked by its buyer under the
// sessions' role: the closed process's two approved orders go out, one by e-mail with its
// PDF and the request's drawing, one through the preview.
class EnvioOrdemDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        // "demo" below becomes $0, the database name $1 and the source directory $2. The schema
        // scripts load before the demo data, each group in name order. "set -e" and ON_ERROR_STOP
        // turn the first failing statement into a non-zero exit, which the ASSERT catches before
        // the test body runs.
        const QString script = QStringLiteral(
            "set -e; export PGOPTIONS='-c client_min_messages=warning'; "
            "psql -X -q -d postgres -c \"CREATE DATABASE \\\"$1\\\"\"; "
            "for f in \"$2\"/suite/database/schema/*.sql \"$2\"/suite/database/demo/*.sql; do "
            "psql -X -q -v ON_ERROR_STOP=1 -d \"$1\" -f \"$f\" >/dev/null; done");
        ASSERT_EQ(QProcess::execute("bash", {"-c", script, "demo", nome, QStringLiteral(COMPRAS_SOURCE_DIR)}), 0);
        banco.setParams({"dbname=" + nome, "user=comprador"});
        banco.open();
        // From here the statements on this connection run with the role's permissions and not
        // those of the login, so a missing grant would make the test fail.
        banco.exec("SET ROLE orben_user");
    }
    void TearDown() override
    {
        // PostgreSQL refuses to drop a database that is in use, so this connection closes first,
        // and FORCE ends others that remain. IF EXISTS covers a SetUp that stopped before creating
        // it.
        banco.close();
        QProcess::execute("psql", {"-X", "-q", "-d", "postgres", "-c", "DROP DATABASE IF EXISTS \"" + nome + "\" WITH (FORCE)"});
    }

    // The process id keeps test runs going on at the same time from sharing a database.
    QString nome = QStringLiteral("demo_envio_oc_%1").arg(QCoreApplication::applicationPid());
    db::Database banco{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
    QTemporaryDir pasta;
};

TEST_F(EnvioOrdemDemoTest, ABuyerSendsTheApprovedOrdersOfTheClosedProcess)
{
    TF_CotacaoCompra tela;
    tela.show();
    QApplication::processEvents();
    // The boxes are ticked before the search button is clicked, since the click runs the search.
    // Only those whose name starts with "ckb" are touched.
    for (QCheckBox *c : tela.findChildren<QCheckBox *>())
        if (c->objectName().startsWith(QLatin1String("ckb")))
            c->setChecked(true);
    tela.B_Localiza->click();
    const QString descricao = QString::fromUtf8("ENVIO DE O.C. - MATERIAL DE ESCRITA DA FÁBRICA");
    ASSERT_TRUE(tela.Q_Maintable->locate("DESCRICAO", {descricao}));
    EXPECT_EQ(tela.Q_Maintable->field("SITUACAO_COMPRA").asString(), "Aprovado");
    QString impresso;
    bool aberto = false;
    dialogs->onModal([&](QDialog &d) {
        aberto = true;
        auto &envio = dynamic_cast<TF_CotacaoCompraEnviarOrdemCompra &>(d);
        EXPECT_EQ(envio.grdFornecedor->rowCount(), 2);
        dialogs->answer(ui::mrYes);
        // Set from inside the first handler, while the dispatch dialog is already open, so it
        // serves the next modal dialog, which is the preview.
        dialogs->onModal([&](QDialog &p) {
            const QString arquivo = pasta.filePath("impresso.pdf");
            report::writePdf(*dynamic_cast<TF_Preview &>(p).documento(), arquivo);
            impresso = pdfParaTexto(arquivo);
            p.close();
        });
        envio.b_Enviar->click();
        d.close();
    });
    tela.b_EnviarOrdemCompra->click();
    ASSERT_TRUE(aberto) << dialogs->messageTexts().join(" | ").toStdString();
    EXPECT_TRUE(dialogs->unanswered().isEmpty());

    // E-mails would be separated by "#". The expected text has none, so exactly one was queued,
    // with both addresses of the supplier in its single recipient field.
    EXPECT_EQ(banco.scalar("SELECT string_agg(n.destinatario || '|' || (SELECT string_agg(a.nome_arquivo, ',' "
                           "ORDER BY a.id_notificacao_anexo) FROM orben.notificacao_anexo a WHERE a.id_notificacao = "
                           "n.id_notificacao), '#') FROM orben.notificacao n").toString(),
              "vendas@boavistapapelaria.com.br;marcos.pereira@boavistapapelaria.com.br|ORDEM_COMPRA.PDF,"
              "quadro_sala_reunioes.txt");
    EXPECT_TRUE(impresso.contains(QString::fromUtf8("EMBALAGENS PARANÁ S.A.")) && impresso.contains("Ordem de Compra Aprovada"))
        << impresso.toStdString();
    // "1,1" checks two things at once: the process has exactly two orders, and both are marked as
    // sent.
    EXPECT_EQ(banco.scalar("SELECT string_agg(o.enviada::text, ',') FROM orben_mat.ordem_compra o "
                           "JOIN orben_mat.processo_compra p USING (ano_processo, numero_processo) WHERE p.descricao = :d",
                           {descricao}).toString(),
              "1,1");
    // field() reads the current row, so the process is located again before its new status is
    // checked.
    ASSERT_TRUE(tela.Q_Maintable->locate("DESCRICAO", {descricao}));
    EXPECT_EQ(tela.Q_Maintable->field("SITUACAO_COMPRA").asString(), "Aguardando Recebimento");
}
