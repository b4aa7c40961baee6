// Inviting suppliers from the quotation screen: the printed form through the preview,
// e-mails with the form as PDF (read back with pdftotext) or spreadsheet (read back with
// openpyxl), the web link from the token service, the bulk invitation, and the form's
// data by the installation's country.
#include "ListaFixture.h"

#include "Engine.h"
#include "ErroAplicacao.h"
#include "FigurasEnvio.h"
#include "Output.h"
#include "PainelFornecedor.h"
#include "RelatorioProposta.h"
#include "TF_Notify.h"
#include "TF_Preview.h"
#include "../mail/ServidorSmtp.h"
#include "../net/ServidorLocal.h"
#include "../web/ServicoWeb.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Runs a program to its end and returns its standard output as UTF-8. A program that does not
// start, takes over a minute or ends with an error code is recorded as a failure with its error
// output, but the test goes on with whatever was printed.
QString executa(const QString &programa, const QStringList &args)
{
    QProcess p;
    p.start(programa, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What pdftotext reads from the bytes of a PDF.
QString textoPdf(const QByteArray &pdf, const QTemporaryDir &pasta)
{
    // The name is fixed, so each call replaces the file of the call before.
    QFile f(pasta.filePath("lido.pdf"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    // Closed before the program starts, so that buffered bytes are on disk when it reads them.
    f.close();
    // The "-" sends the text to standard output, and -layout keeps the columns of the form side by
    // side.
    return executa("pdftotext", {"-layout", f.fileName(), "-"});
}

// The spreadsheet's first sheet as openpyxl (Debian's Python) reads it: one line per
// row, cells separated by "|", empty cells empty, numbers as Python writes them.
QStringList linhasPlanilha(const QByteArray &xlsx, const QTemporaryDir &pasta)
{
    QFile f(pasta.filePath("lido.xlsx"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xlsx);
    f.close();
    // None becomes an empty cell, so the separators stay in place and an empty column can be
    // counted in the expected lines.
    const QString script = QStringLiteral(
        "import sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "for row in ws.iter_rows(values_only=True):\n"
        "    print('|'.join('' if v is None else str(v) for v in row))\n");
    return executa("/usr/bin/python3", {"-c", script, f.fileName()}).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Adds to the list fixture a process of two items and three suppliers, the two message texts and a
// local server in place of the token service. Tests set the ways of sending with formatos(), then
// work inside the detail window through abreDetalhe().
class ConviteTest : public ListaTest {
protected:
    void SetUp() override
    {
        // The base has to run first: the statements below use the connection and the data it
        // prepares.
        ListaTest::SetUp();
        banco.execNamed("INSERT INTO orben.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) "
                        "VALUES (2, 2, 'CONVITE WEB', 'Cotação web <NUMERO_PROCESSO>', "
                        "'Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>, cote em <LINK_COTACAO>.')",
                        {});
        banco.execNamed("UPDATE orben.auto_texto SET mensagem = 'Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>, cote o processo "
                        "<NUMERO_PROCESSO> em <LINK_COTACAO>.' WHERE id_auto_texto = 1", {});
        // The token address is the local server's, so a test can count and read the requests. The
        // portal and the web address differ on purpose: the link in a message shows which of the
        // two ways produced it. Text 1 is for the quotation, text 2 for the web process.
        banco.execNamed("INSERT INTO orben_mat.parametro_materiais (codigo_empresa, utiliza_processo_web, url_processo_web, "
                        "url_criptografia_cotacao, link_cotacao_web, id_auto_texto_cotacao, id_auto_texto_processo_web) "
                        "VALUES (1, 1, 'https://cotacao.example/web?t=', :u, 'https://cotacao.example/portal', 1, 2)",
                        {servidor.url("/token?id=")});
        // 101 BOA VISTA, 102 ROLASUL, 103 JOAO DA SILVA; 1003 ROLAMENTO 10 PC, 1005 OLEO 4 L.
        id = banco.scalar("SELECT compras_teste.novo_processo(1, ARRAY[1003, 1005], ARRAY[10, 4]::numeric[])").toLongLong();
        // vaiPara("CONVITES") finds the process by this description.
        banco.execNamed("UPDATE orben_mat.processo_compra p SET descricao = 'CONVITES' FROM orben_mat.cotacao_compra c "
                        "WHERE c.id_cotacao_compra = CAST(:id AS bigint) AND p.ano_processo = c.ano_processo "
                        "AND p.numero_processo = c.numero_processo", {id});
        // Just one of the two items gets a remark, so the form and the spreadsheet are seen both
        // with and without one.
        banco.execNamed("UPDATE orben_mat.solicitacao_compra s SET observacao = 'ENTREGAR NA PORTARIA 2' "
                        "FROM orben_mat.cotacao_compra c WHERE c.id_cotacao_compra = CAST(:id AS bigint) "
                        "AND s.ano_processo = c.ano_processo AND s.numero_processo = c.numero_processo "
                        "AND s.codigo_material = 1005", {id});
        // The order gives the positions: 101 is 1, 102 is 2 and 103 is 3.
        for (int f : {101, 102, 103})
            banco.scalar("SELECT compras_teste.participa(CAST(:id AS bigint), CAST(:f AS integer))", {id, f});
        // JOAO DA SILVA has only a personal address; he buys through this one.
        banco.execNamed("INSERT INTO orben_ven.entidade_email (id_entidade, tipo_mail, email) "
                        "VALUES (103, 'CP', 'joao.compras@email.com.br')", {});
        // The answer is a JSON string, quotes included. The link expected in the messages has the
        // text without the quotes.
        servidor.corpo = "\"VE9LRU4xMDM\"";
    }

    // Sets the stored format of positions 1, 2 and 3 in that order: "I" printed, "E" by e-mail,
    // "W" by the web. It has to run before the detail window opens to be seen there.
    void formatos(const QString &f1, const QString &f2, const QString &f3)
    {
        int n = 0;
        // The counter goes up inside the parameter list, so the first format goes to position 1.
        for (const QString &f : {f1, f2, f3})
            banco.execNamed("UPDATE orben_mat.cotacao_compra_fornecedor SET formato_envio = :f "
                            "WHERE id_cotacao_compra = CAST(:id AS bigint) AND ordem = CAST(:o AS integer)",
                            {f, id, ++n});
    }

    // Opens the list, goes to the test's process and runs f while the detail window is open, then
    // closes the window. The handler is registered before the click because the click does not
    // return until the window is closed.
    void abreDetalhe(const std::function<void(TF_CotacaoCompraDetalhe &)> &f)
    {
        abre();
        tela->setCredenciaisProcessoWeb("orben", "segredo-1234");
        tela->setTimeoutProcessoWeb(2000);
        vaiPara("CONVITES");
        // Without this flag a window that never opened would skip the checks in f, and the test
        // would pass without having tested anything.
        bool aberto = false;
        dialogs->onModal([&](QDialog &) {
            aberto = true;
            f(*tela->F_CotacaoCompraDetalhe);
            // An ASSERT that fails inside f leaves f alone, so this line still closes the window
            // and the test can end.
            tela->F_CotacaoCompraDetalhe->B_Sair->click();
        });
        tela->B_Altera->click();
        ASSERT_TRUE(aberto);
    }

    // The composer as the buyer sends it; what it showed is kept in `visto`.
    void enviaNoComposer()
    {
        // This only registers what to do with the next window, so it comes before the click that
        // opens the composer. Any other window fails the cast to TF_Notify with an exception.
        dialogs->onModal([this](QDialog &d) {
            auto &n = dynamic_cast<TF_Notify &>(d);
            // By index: 0 the subject, 1 the message, 2 the number of recipients, 3 the first
            // attachment's name, or empty without one.
            visto = {n.edtAssunto->text(), n.meMensagens->toPlainText(),
                     QString::number(n.grdDestinatario->rowCount()),
                     n.lvAnexos->topLevelItemCount() ? n.lvAnexos->topLevelItem(0)->text(0) : QString()};
            // The answer is queued before the click, because the question comes up while the click
            // is being handled.
            dialogs->answer(ui::mrYes);
            n.btnEnviar->click();
        });
    }

    // The flag as the database's text, "1" or "0", for the supplier's participation in this test's
    // quotation.
    QString enviou(int fornecedor)
    {
        return texto("SELECT enviou_proposta FROM orben_mat.cotacao_compra_fornecedor "
                     "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), CAST(:f AS integer))",
                     {id, fornecedor});
    }
    // Sending twice stores two attachments that may share a name, so the newest one is taken.
    QByteArray anexo(const QString &nome)
    {
        return banco.scalar("SELECT anexo FROM orben.notificacao_anexo WHERE nome_arquivo = :n ORDER BY id_notificacao_anexo DESC LIMIT 1",
                            {nome}).toByteArray();
    }

    qlonglong id = 0;
    QStringList visto;
    test::ServidorLocal servidor;
    QTemporaryDir pasta;
};

TEST_F(ConviteTest, EachSupplierIsInvitedInItsFormat)
{
    // One supplier for each way: 101 printed, 102 by e-mail, 103 by the web.
    formatos("I", "E", "W");
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        // The index in the list follows the format: 0 is "I", 1 is "E", 2 is "W".
        EXPECT_EQ(parte<QComboBox>(d, "ComboProposta", 1)->currentIndex(), 0);
        EXPECT_EQ(parte<QComboBox>(d, "ComboProposta", 3)->currentIndex(), 2);
        EXPECT_EQ(parte<QToolButton>(d, "btnEnviarProposta", 1)->text(), "Imprimir Proposta");

        // Printed: the preview shows the form; nothing is queued.
        QString impresso;
        // The window opens during the click below, so the text read from it is kept outside the
        // handler and checked once the click has returned.
        dialogs->onModal([&](QDialog &dlg) {
            auto &preview = dynamic_cast<TF_Preview &>(dlg);
            EXPECT_EQ(preview.windowTitle(), QStringLiteral("Visualização"));
            ASSERT_NE(preview.documento(), nullptr);
            const QString pdf = pasta.filePath("impresso.pdf");
            // The document is written as a PDF so that the same text reader serves the printed and
            // the mailed form.
            report::writePdf(*preview.documento(), pdf);
            impresso = executa("pdftotext", {"-layout", pdf, "-"});
            // The preview has to be closed here, or the click that opened it would not return.
            preview.close();
        });
        parte<QToolButton>(d, "btnEnviarProposta", 1)->click();
        EXPECT_TRUE(impresso.contains("Solicitamos proposta para fornecimento de materiais abaixo relacionados."));
        EXPECT_TRUE(impresso.contains("101 PAPELARIA BOA VISTA LTDA"));
        for (const char *cabeca : {"SEQ", "PRODUTO", "QTDE", "UND", "UNITÁRIO", "IMPOSTO", "MARCA", "ENTREGA", "INTERNO"})
            EXPECT_TRUE(impresso.contains(QString::fromUtf8(cabeca))) << cabeca;
        // Printing counts as sending: the way of sending is stored on the supplier and the
        // participation is marked, although no notification exists.
        EXPECT_EQ(texto("SELECT forma_envio_cotacao FROM orben_mat.fornecedor WHERE codigo_fornecedor = 101"), "F");
        EXPECT_EQ(enviou(101), "1");

        // E-mail with the PDF: the quotation's auto-text (not the web one, though the
        // company uses the web process), the form attached.
        parte<QComboBox>(d, "cmbFormatoAnexo", 2)->setCurrentIndex(0);
        // From here visto holds what this composer showed; each further call replaces it.
        enviaNoComposer();
        parte<QToolButton>(d, "btnEnviarProposta", 2)->click();
        EXPECT_EQ(visto.value(2), "1");
        EXPECT_EQ(visto.value(3), "COTACAO.PDF");
        EXPECT_EQ(enviou(102), "1");
        const QString pdf = textoPdf(anexo("COTACAO.PDF"), pasta);
        for (const char *t : {"ORBEN INDUSTRIA DE ALIMENTOS LTDA", "Processo Compra:", "102 ROLAMENTOS SUL LTDA",
                              "ROLAMENTO 6205 2RS", "OLEO LUBRIFICANTE ISO 68", "Observação:", "ENTREGAR NA PORTARIA 2",
                              "Endereço de Entrega:", "Valor Total:", "ORBEN - Sistemas Corporativos"})
            EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();

        // E-mail with the spreadsheet, repeated: a new notification.
        parte<QComboBox>(d, "cmbFormatoAnexo", 2)->setCurrentIndex(1);
        // Qt emits activated() when a user picks an entry and not for setCurrentIndex(), so the
        // test emits it itself to make the screen store the choice.
        emit parte<QComboBox>(d, "cmbFormatoAnexo", 2)->activated(1);
        enviaNoComposer();
        parte<QToolButton>(d, "btnEnviarProposta", 2)->click();
        EXPECT_EQ(visto.value(3), "COTACAO.XLSX");
        // Items are numbered by name, so OLEO is 1 and ROLAMENTO is 2, the reverse of their codes.
        // After the unit come eight bars, which enclose the seven empty columns; the last cell is
        // the remark, empty for 1003.
        const QStringList linhas = linhasPlanilha(anexo("COTACAO.XLSX"), pasta);
        // Items with quantity, unit, seven empty columns to fill in, the internal code and
        // the requests' remark.
        EXPECT_TRUE(linhas.contains("2|ROLAMENTO 6205 2RS|10|PC||||||||1003|")) << linhas.join("\n").toStdString();
        EXPECT_TRUE(linhas.contains("1|OLEO LUBRIFICANTE ISO 68|4|L||||||||1005|ENTREGAR NA PORTARIA 2"))
            << linhas.join("\n").toStdString();
        // filter() keeps the lines that contain the text, so this also checks that the heading
        // appears once and not on each item.
        EXPECT_TRUE(linhas.filter(QString::fromUtf8("PRODUTO|QTDE|UND|VALOR UNITÁRIO|QTDE OFERTADA|ICMS %|IPI %|"
                                                    "ICMS ST (VALOR)|MARCA|PRAZO ENTREGA (DIAS)|CÓDIGO INTERNO")).size() == 1)
            << linhas.join("\n").toStdString();

        // Web: the personal address from the token service goes into the message.
        enviaNoComposer();
        parte<QToolButton>(d, "btnEnviarProposta", 3)->click();
        EXPECT_EQ(visto.value(3), "");
        // One request in the whole test: neither the printed form nor the two e-mails asked for a
        // token.
        ASSERT_EQ(servidor.pedidos.size(), 1);
        // The service receives the id of the participation, not the supplier's code.
        EXPECT_TRUE(servidor.pedidos[0].startsWith(
            "GET /token?id=" + QByteArray::number(banco.scalar("SELECT compras_teste.participacao(CAST(:id AS bigint), 103)", {id}).toLongLong())));
        EXPECT_EQ(enviou(103), "1");
    });
    const QString processo = texto("SELECT p.ano_processo || '/' || p.numero_processo FROM orben_mat.cotacao_compra p "
                                   "WHERE p.id_cotacao_compra = CAST(:id AS bigint)", {id});
    // One text for the whole queue, in the order of creation: two entries for 102, because sending
    // again adds a notification, one for 103, and none for 101, whose form was printed. The "-"
    // stands for no attachment. In arg() each %1 is replaced by the same process number.
    EXPECT_EQ(texto("SELECT string_agg(n.chave || '|' || n.destinatario || '|' || n.assunto || '|' || n.mensagem || '|' || "
                    "COALESCE((SELECT string_agg(a.nome_arquivo, ',') FROM orben.notificacao_anexo a "
                    "WHERE a.id_notificacao = n.id_notificacao), '-'), '#' ORDER BY n.id_notificacao) FROM orben.notificacao n"),
              QString::fromUtf8("102|comercial@rolasul.com.br|Cotação de compra %1|Prezado(a) ROLASUL, cote o processo "
                                "%1 em https://cotacao.example/portal.|COTACAO.PDF#"
                                "102|comercial@rolasul.com.br|Cotação de compra %1|Prezado(a) ROLASUL, cote o processo "
                                "%1 em https://cotacao.example/portal.|COTACAO.XLSX#"
                                "103|joao.compras@email.com.br|Cotação web %1|Prezado(a) JOAO DA SILVA, cote em "
                                "https://cotacao.example/web?t=VE9LRU4xMDM.|-")
                  .arg(processo));
}

TEST_F(ConviteTest, AllAtOnceGoesToTheOpenEmailAndWebSuppliers)
{
    // Without the web process a stored "W" is an e-mail invitation with the company's link.
    banco.execNamed("UPDATE orben_mat.parametro_materiais SET utiliza_processo_web = 0 WHERE codigo_empresa = 1", {});
    // Position 2 is printed and position 3 is closed below, which leaves position 1 alone for the
    // bulk invitation.
    formatos("W", "I", "E");
    banco.execNamed("UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra = CAST(:id AS bigint) "
                    "AND ordem = 3", {id});
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        // The web entry is missing from the list, so two choices remain, and the stored "W" shows
        // as index 1, the e-mail.
        EXPECT_EQ(parte<QComboBox>(d, "ComboProposta", 1)->count(), 2);
        EXPECT_EQ(parte<QComboBox>(d, "ComboProposta", 1)->currentIndex(), 1);
        ASSERT_TRUE(pega<QToolButton>(d, "b_EnviarConvite")->isEnabled());
        enviaNoComposer();
        pega<QToolButton>(d, "b_EnviarConvite")->click();
        // Only the open e-mail supplier, with the quotation auto-text and no form.
        EXPECT_EQ(visto.value(2), "1");
        EXPECT_EQ(visto.value(3), "");
        // The first 17 characters are exactly "Cotação de compra"; what follows is left out of the
        // comparison.
        EXPECT_EQ(visto.value(0).left(17), QStringLiteral("Cotação de compra"));
        // Nobody left to invite at once.
        dialogs->clear();
        // With position 1 now printed, 2 printed already and 3 closed, no supplier qualifies and
        // the click ends in a message instead of a composer. The messages are cleared first so
        // that index 0 is this one.
        parte<QComboBox>(d, "ComboProposta", 1)->setCurrentIndex(0);
        emit parte<QComboBox>(d, "ComboProposta", 1)->activated(0);
        pega<QToolButton>(d, "b_EnviarConvite")->click();
        EXPECT_EQ(dialogs->messageTexts().value(0), QStringLiteral("ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s)."));
    });
    // With the web process off the token service is not asked, even for a supplier stored as "W".
    EXPECT_TRUE(servidor.pedidos.isEmpty());
    // The message carries the company's general link and not a personal one.
    EXPECT_EQ(texto("SELECT string_agg(chave || '|' || mensagem, '#' ORDER BY id_notificacao) FROM orben.notificacao"),
              QStringLiteral("101|Prezado(a) BOA VISTA, cote o processo %1 em https://cotacao.example/portal.")
                  .arg(texto("SELECT ano_processo || '/' || numero_processo FROM orben_mat.cotacao_compra "
                             "WHERE id_cotacao_compra = CAST(:id AS bigint)", {id})));
    // The bulk invitation marks nobody; the format chosen is stored.
    EXPECT_EQ(enviou(101), "0");
    EXPECT_EQ(texto("SELECT formato_envio FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = "
                    "compras_teste.participacao(CAST(:id AS bigint), 101)", {id}), "I");
}

TEST_F(ConviteTest, TheSendButtonFollowsTheFormatAndAPositionAddedLaterOffersWebOnlyWithTheWebProcess)
{
    formatos("I", "E", "W");
    // What the button shows for each format: the index in the list, its caption and its hint.
    struct Caso { int formato; const char *legenda, *dica; };
    const Caso casos[] = {{0, "Imprimir Proposta", "Imprimir a Proposta Compra"},
                          {1, "Enviar Proposta", "Enviar por E-mail a Proposta Compra"},
                          {2, "Enviar Convite", "Enviar Convite por E-mail da Proposta Compra"}};
    // Two QIcon objects cannot be compared directly, so both are drawn at 16 x 16 and the images
    // compared.
    const auto figura = [](const QIcon &i) { return i.pixmap(16, 16).toImage(); };
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        // formatos("I", "E", "W") puts format 0 on position 1, 1 on 2 and 2 on 3, hence the
        // formato + 1 below.
        for (const Caso &c : casos) {
            QToolButton &b = *parte<QToolButton>(d, "btnEnviarProposta", c.formato + 1);
            EXPECT_EQ(parte<QComboBox>(d, "ComboProposta", c.formato + 1)->currentIndex(), c.formato);
            EXPECT_EQ(b.text(), QString::fromUtf8(c.legenda));
            EXPECT_EQ(b.toolTip(), QString::fromUtf8(c.dica));
            ASSERT_FALSE(b.icon().isNull()) << c.formato;
            EXPECT_EQ(figura(b.icon()), figura(compras::figuraFormatoEnvio(c.formato))) << c.formato;
        }
        // If neighbouring formats shared one picture, the comparisons above would pass whatever
        // the button showed.
        EXPECT_NE(figura(compras::figuraFormatoEnvio(0)), figura(compras::figuraFormatoEnvio(1)));
        EXPECT_NE(figura(compras::figuraFormatoEnvio(1)), figura(compras::figuraFormatoEnvio(2)));
        // A position not yet holding a participation shows the button as designed.
        d.CriaPainelFornecedor(9);
        EXPECT_EQ(parte<QToolButton>(d, "btnEnviarProposta", 9)->text(), "Enviar Convite");
        EXPECT_EQ(parte<QToolButton>(d, "btnEnviarProposta", 9)->toolTip(), "Imprimir Proposta Compra");
    });

    // Without the web process a participation added while the screen is open (stored as
    // "W") is an e-mail one, like those the screen started with.
    banco.execNamed("UPDATE orben_mat.parametro_materiais SET utiliza_processo_web = 0 WHERE codigo_empresa = 1", {});
    // Removes 103 so that it can be added again while the window is open, where it takes position
    // 3 once more.
    banco.execNamed("DELETE FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = CAST(:id AS bigint) "
                    "AND codigo_fornecedor = 103", {id});
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        // The insertion is followed by a new reading of the participations, and the panel of
        // position 3 is checked after that. The list must have two entries, as it has for
        // positions present from the start.
        d.InsereFornecedor(QVariant(1003), 103);
        d.OpenQueryFornecedor();
        QComboBox &formato = *parte<QComboBox>(d, "ComboProposta", 3);
        QToolButton &envia = *parte<QToolButton>(d, "btnEnviarProposta", 3);
        EXPECT_EQ(formato.count(), 2);
        EXPECT_EQ(formato.currentIndex(), 1);
        EXPECT_EQ(envia.text(), "Enviar Proposta");
        EXPECT_EQ(figura(envia.icon()), figura(compras::figuraFormatoEnvio(1)));
    });
}

TEST_F(ConviteTest, AllAtOnceSendsWebAndEmailInvitationsEachWithItsOwnText)
{
    // Position 3 is printed, so the bulk invitation has to leave it out.
    formatos("W", "E", "I");
    QStringList composer;
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        // One click opens two composers, one after the other, so two handlers are registered
        // before it. Each handler serves one window.
        for (int i = 0; i < 2; ++i) {
            dialogs->onModal([&](QDialog &dlg) {
                auto &n = dynamic_cast<TF_Notify &>(dlg);
                // In the composer the subject still shows its placeholder, so the expected texts
                // contain <NUMERO_PROCESSO> and not a number.
                composer << n.edtAssunto->text() + "|" + QString::number(n.grdDestinatario->rowCount());
                dialogs->answer(ui::mrYes);
                n.btnEnviar->click();
            });
        }
        pega<QToolButton>(d, "b_EnviarConvite")->click();
    });
    const QString processo = texto("SELECT ano_processo || '/' || numero_processo FROM orben_mat.cotacao_compra "
                                   "WHERE id_cotacao_compra = CAST(:id AS bigint)", {id});
    // The web group comes first, then the e-mail group, with one recipient each.
    EXPECT_EQ(composer, QStringList({"Cotação web <NUMERO_PROCESSO>|1", "Cotação de compra <NUMERO_PROCESSO>|1"}));
    // Each supplier gets its own group's text: 101 the personal address with the token, 102 the
    // company's portal.
    EXPECT_EQ(texto("SELECT string_agg(chave || '|' || mensagem, '#' ORDER BY id_notificacao) FROM orben.notificacao"),
              QString::fromUtf8("101|Prezado(a) BOA VISTA, cote em https://cotacao.example/web?t=VE9LRU4xMDM.#"
                                "102|Prezado(a) ROLASUL, cote o processo %1 em https://cotacao.example/portal.")
                  .arg(processo));
}

TEST_F(ConviteTest, AWebServiceFailureSendsAndMarksNothing)
{
    formatos("W", "W", "W");
    // The local server now refuses the request, so no supplier can get a token.
    servidor.status = "401 Unauthorized";
    abreDetalhe([&](TF_CotacaoCompraDetalhe &d) {
        // Tries the invitation of one supplier and the bulk one. Both are called directly instead
        // of through a button, so the exception arrives here and can be checked.
        for (auto convida : {std::function<void()>([&] { d.EnviarProposta(1); }),
                             std::function<void()>([&] { d.b_EnviarConviteClick(); })}) {
            try {
                convida();
                // Reached only when the call raised no error, which is a failure of the test.
                ADD_FAILURE() << "no error";
            } catch (const ErroAplicacao &e) {
                EXPECT_EQ(e.mensagem(), QStringLiteral("Erro ao comunicar com o servidor referente ao Processo WEB!"));
            }
        }
    });
    // Checked after both attempts: neither may leave a notification behind or mark the
    // participation as sent.
    EXPECT_EQ(conta("SELECT count(*) FROM orben.notificacao"), 0);
    EXPECT_EQ(enviou(101), "0");
}

TEST_F(ConviteTest, TheFormFollowsTheCountryAndGrowsForRemarks)
{
    abre();
    // The report is used without its button or the preview: abre() loads the data of one
    // participation and the fields are read straight from its query.
    RelatorioProposta r(tela.get());
    const qlonglong participacao = banco.scalar("SELECT compras_teste.participacao(CAST(:id AS bigint), 102)", {id}).toLongLong();
    struct Caso { int pais; const char *cnpj, *entrega, *inscricao, *municipio; };
    // The expected values per country. For 1058 the tax number is followed by the second
    // registration, and the city by its postal code; for 5860 both are left out and the labels are
    // Spanish.
    for (const Caso &c : {Caso{1058, "11.222.333/0001-81   /   110042490114", "Endereço de Entrega: ", "CNPJ: ", "01310100   São Paulo - SP"},
                          Caso{5860, "11.222.333/0001-81", "Dirección de Entrega: ", "RUC: ", "São Paulo - SP"}}) {
        // The country changes while the screen and the report already exist, so this also requires
        // abre() to read the country each time and not once at the start.
        banco.execNamed("UPDATE orben.config_orben SET codigo_pais_empresa = CAST(:p AS integer)", {c.pais});
        r.abre(participacao);
        db::Query &q = *r.Q_Proposta;
        // One row per item of the process, 1003 and 1005. An ASSERT because the fields below need
        // a row to be read.
        ASSERT_EQ(q.recordCount(), 2);
        EXPECT_EQ(q.field("CNPJ_IE_EMPRESA").asString(), QString::fromUtf8(c.cnpj)) << c.pais;
        EXPECT_EQ(q.field("MUNICIPIO_EMPRESA").asString(), QString::fromUtf8(c.municipio)) << c.pais;
        EXPECT_TRUE(q.field("ENDERECO_ENTREGA").asString().startsWith(QString::fromUtf8(c.entrega))) << c.pais;
        EXPECT_TRUE(q.field("INSCRICAO_ENTREGA").asString().startsWith(QString::fromUtf8(c.inscricao))) << c.pais;
    }
    // Ordered by product name; the line with remarks is the taller one.
    const report::Document doc = report::render(r.ppReport1);
    // Heights of the item bands over all pages, in printing order. Headings and footers are
    // skipped, so the list has one entry per item.
    std::vector<double> alturas;
    for (const auto &pagina : doc.pages)
        for (const auto &b : pagina.bands)
            if (b.kind == report::BandKind::Detail)
                alturas.push_back(b.height);
    ASSERT_EQ(alturas.size(), 2u);
    // The item without remarks gives the plain height of the band, and the one with a remark has
    // to be more than 5 taller than that.
    EXPECT_NEAR(alturas[1], 7.9375, 0.01); // ROLAMENTO, no remarks
    EXPECT_GT(alturas[0], alturas[1] + 5); // OLEO, with remarks
}

// The demo installation as the run command loads it, with its web quotation service and
// mail service running: a buyer invites the four suppliers of its pending invitation
// process, one in each way, and the SMTP server receives the forms without a link and the
// web invitation with a link that opens the supplier's page.
class ConviteDemoTest : public ::testing::Test {
protected:
    // Builds a whole database of its own, starts the web service on it and only then connects as
    // the buyer. The steps depend on each other: the service needs the database, and the addresses
    // need the service's port.
    void SetUp() override
    {
        // This fixture does not derive from the list's, so it makes sure itself that the Qt
        // application exists before any window is created.
        test::qtApp();
        // Schema files run before the demo data, each group in the order of its file names. "set
        // -e" and ON_ERROR_STOP end the script at the first error, which executa() then reports,
        // instead of leaving a half-filled database unnoticed.
        const QString script = QStringLiteral(
            "set -e; export PGOPTIONS='-c client_min_messages=warning'; "
            "psql -X -q -d postgres -c \"CREATE DATABASE \\\"$1\\\"\"; "
            "for f in \"$2\"/suite/database/schema/*.sql \"$2\"/suite/database/demo/*.sql; do "
            "psql -X -q -v ON_ERROR_STOP=1 -d \"$1\" -f \"$f\" >/dev/null; done");
        // With "bash -c" the word after the script becomes $0, so "demo" only fills that place,
        // the database's name is $1 and the source folder $2.
        executa("bash", {"-c", script, "demo", nome, QStringLiteral(COMPRAS_SOURCE_DIR)});
        // The installation's token service and pages are this one (set by an administrator).
        web = std::make_unique<test::ServicoWeb>("dbname=" + nome.toStdString());
        // The port is known once the service is running, so the addresses in the demo data are
        // replaced after its start.
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(web->porta());
        executa("psql", {"-X", "-q", "-d", nome, "-c",
                         "UPDATE orben_mat.parametro_materiais SET url_criptografia_cotacao = '" + base
                             + "/token/', url_processo_web = '" + base + "/cotacao/' WHERE codigo_empresa = 1"});
        // The run command's buyer, working under the role every session has.
        banco.setParams({"dbname=" + nome, "user=comprador"});
        banco.open();
        banco.exec("SET ROLE orben_user");
    }
    // The connection and the web service end before the database is dropped. FORCE closes sessions
    // that may be left, for instance after a failed test, and the command connects to "postgres"
    // because a session cannot drop the database it is in.
    void TearDown() override
    {
        banco.close();
        web.reset();
        QProcess::execute("psql", {"-X", "-q", "-d", "postgres", "-c", "DROP DATABASE IF EXISTS \"" + nome + "\" WITH (FORCE)"});
    }

    // The mail service as installed sends the queue to a real SMTP server; what arrived.
    QList<QJsonObject> entrega()
    {
        // A role belongs to the whole server and not to one database, so it outlives the DROP in
        // TearDown(). A second run would fail on CREATE ROLE without this check.
        executa("psql", {"-X", "-q", "-d", nome, "-c",
                         "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'correio_convites') THEN "
                         "CREATE ROLE correio_convites LOGIN IN ROLE orben_mail; END IF; END $$"});
        test::ServidorSmtp smtp;
        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An empty configuration folder, and no ORBEN_MAIL_CONFIG, so that the settings of the
        // machine running the test do not reach the mail service. What it needs is given in the
        // variables below.
        env.insert("XDG_CONFIG_HOME", config.path());
        env.remove("ORBEN_MAIL_CONFIG");
        env.insert("ORBEN_MAIL_CONEXAO", "dbname=" + nome + " user=correio_convites");
        env.insert("ORBEN_SMTP_SERVIDOR", "127.0.0.1");
        env.insert("ORBEN_SMTP_PORTA", QString::number(smtp.porta()));
        env.insert("ORBEN_SMTP_TLS", "nenhum");
        env.insert("ORBEN_MAIL_ESPERA", "1");
        // Only the invitations: the demo's late quotation would get its reminders too.
        env.insert("ORBEN_MAIL_INTERVALO_LEMBRETES", "0");
        QProcess correio;
        correio.setProcessEnvironment(env);
        // Error output is joined to the normal output, so that readAll() shows both when the exit
        // code is wrong.
        correio.setProcessChannelMode(QProcess::MergedChannels);
        // With this option the service is expected to end by itself, which the wait below relies
        // on: still running after two minutes counts as a failure.
        correio.start(QStringLiteral(SUITE_MAIL_PATH), {"--ate-esvaziar"});
        EXPECT_TRUE(correio.waitForFinished(120000));
        EXPECT_EQ(correio.exitCode(), 0) << correio.readAll().toStdString();
        // The messages are copied out here because the SMTP server ends with this method.
        return smtp.recebidas();
    }

    // The process number in the name keeps two test runs on the same server from using one
    // database.
    QString nome = QStringLiteral("demo_convites_%1").arg(QCoreApplication::applicationPid());
    db::Database banco{QStringLiteral("Data_Base")};
    ui::ScopedScriptedDialogs dialogs;
    // A pointer, because the service can start only after SetUp() has created the database.
    std::unique_ptr<test::ServicoWeb> web;
    QTemporaryDir pasta;
};

TEST_F(ConviteDemoTest, ABuyerInvitesEachSupplierOfThePendingProcess)
{
    TF_CotacaoCompra tela;
    // The user and password are the test service's own constants, so the two sides cannot drift
    // apart.
    tela.setCredenciaisProcessoWeb(test::ServicoWeb::Usuario, test::ServicoWeb::Senha);
    tela.setTimeoutProcessoWeb(5000);
    tela.show();
    QApplication::processEvents();
    // The search is by description because the demo data decides the process number. On failure
    // the company shown and the number of rows tell an empty list from a wrong one.
    ASSERT_TRUE(tela.Q_Maintable->locate("DESCRICAO", {"CONVITES - MATERIAL DE ESCRITÓRIO DO ADMINISTRATIVO"}))
        << tela.DBLookupComboBox1->count() << " " << tela.DBLookupComboBox1->currentText().toStdString() << " "
        << tela.Q_Maintable->recordCount();
    // Registers the answer to one composer, so it is called again before each click that opens
    // one.
    const auto envia = [this] {
        dialogs->onModal([this](QDialog &d) {
            dialogs->answer(ui::mrYes);
            dynamic_cast<TF_Notify &>(d).btnEnviar->click();
        });
    };
    bool aberto = false;
    // The outer handler runs the whole visit to the detail window. It registers the handlers of
    // the inner windows one at a time, each just before its click, and leaves with B_Sair so that
    // the click on B_Altera can return.
    dialogs->onModal([&](QDialog &) {
        aberto = true;
        TF_CotacaoCompraDetalhe &d = *tela.F_CotacaoCompraDetalhe;
        envia();
        parte<QToolButton>(d, "btnEnviarProposta", 1)->click();
        parte<QComboBox>(d, "cmbFormatoAnexo", 2)->setCurrentIndex(1);
        emit parte<QComboBox>(d, "cmbFormatoAnexo", 2)->activated(1);
        envia();
        parte<QToolButton>(d, "btnEnviarProposta", 2)->click();
        // The third supplier's form is printed: the preview is simply closed, and this still
        // counts as sent, as the marks checked below show.
        dialogs->onModal([](QDialog &p) { p.close(); });
        parte<QToolButton>(d, "btnEnviarProposta", 3)->click();
        envia();
        parte<QToolButton>(d, "btnEnviarProposta", 4)->click();
        d.B_Sair->click();
    });
    tela.B_Altera->click();
    ASSERT_TRUE(aberto);
    // A window or question nobody expected would be listed here, even when the rest of the visit
    // went well.
    EXPECT_TRUE(dialogs->unanswered().isEmpty());

    // The number is read from the database and placed in the expected texts, so the test does not
    // depend on how the demo numbers its processes.
    const QString processo = banco.scalar("SELECT ano_processo || '/' || numero_processo FROM orben_mat.processo_compra "
                                          "WHERE descricao LIKE 'CONVITES%'").toString();
    const QString empresa = banco.scalar("SELECT razao_social FROM orben_fis.empresa WHERE codigo_empresa = 1").toString();
    // The forms go with the quotation's text, the web invitation with the web one.
    EXPECT_EQ(banco.scalar("SELECT string_agg(n.destinatario || '|' || n.assunto || '|' || "
                           "COALESCE((SELECT string_agg(a.nome_arquivo, ',') FROM orben.notificacao_anexo a "
                           "WHERE a.id_notificacao = n.id_notificacao), '-'), '#' ORDER BY n.id_notificacao) "
                           "FROM orben.notificacao n").toString(),
              QString::fromUtf8("vendas@embapar.com.br|Cotação de compra nº %1 - %2|COTACAO.PDF#"
                                "atendimento@casadalimpeza.com.br|Cotação de compra nº %1 - %2|COTACAO.XLSX#"
                                "comercial@rolasul.com.br|Cotação de compra nº %1 - preencha pela internet|-")
                  .arg(processo, empresa));
    // Each form was sent once in this database, so the file name alone finds it and no order is
    // needed.
    const auto anexo = [&](const char *nome) {
        return banco.scalar("SELECT anexo FROM orben.notificacao_anexo WHERE nome_arquivo = :n", {QString(nome)}).toByteArray();
    };
    const QString pdf = textoPdf(anexo("COTACAO.PDF"), pasta);
    EXPECT_TRUE(pdf.contains("3 EMBALAGENS PARANÁ S.A.") && pdf.contains("PAPEL SULFITE A4 75G/M2")
                && pdf.contains("ENTREGAR NO ALMOXARIFADO CENTRAL, DOCA 2"))
        << pdf.toStdString();
    const QStringList planilha = linhasPlanilha(anexo("COTACAO.XLSX"), pasta);
    // The pattern leaves open what the demo may change, the item number, the quantity and the
    // unit, and fixes the product, the seven empty columns between eight bars and the code 1002.
    EXPECT_FALSE(planilha.filter(QRegularExpression("^\\d\\|ENVELOPE SACO KRAFT 240X340MM\\|[0-9.]+\\|\\w+\\|{8}1002\\|")).isEmpty())
        << planilha.join("\n").toStdString();
    // The printed one is marked as well, hence four marks but three notifications.
    EXPECT_EQ(banco.scalar("SELECT string_agg(cf.enviou_proposta::text, ',' ORDER BY cf.ordem) "
                           "FROM orben_mat.cotacao_compra_fornecedor cf JOIN orben_mat.cotacao_compra c USING (id_cotacao_compra) "
                           "JOIN orben_mat.processo_compra p USING (ano_processo, numero_processo) "
                           "WHERE p.descricao LIKE 'CONVITES%'").toString(), "1,1,1,1");
    EXPECT_EQ(banco.scalar("SELECT forma_envio_cotacao FROM orben_mat.fornecedor WHERE codigo_fornecedor = 1").toString(), "F");

    // As the suppliers receive them.
    const QList<QJsonObject> recebidas = entrega();
    // Three and not four, since the printed form never enters the queue.
    ASSERT_EQ(recebidas.size(), 3);
    // Takes an address up to the next blank, so a punctuation mark right after the link would be
    // captured with it.
    static const QRegularExpression link(QStringLiteral("https?://\\S+"));
    for (const QJsonObject &m : recebidas) {
        const QString para = m["para"].toArray().at(0).toString();
        const QString corpo = m["corpo"].toString();
        const QJsonArray anexos = m["anexos"].toArray();
        // The web supplier is recognised by its address; each other message must carry a form.
        if (para != "comercial@rolasul.com.br") {
            // A form to fill in: its name in the text, no link anywhere.
            ASSERT_EQ(anexos.size(), 1) << para.toStdString();
            EXPECT_TRUE(corpo.contains(anexos[0]["nome"].toString())) << corpo.toStdString();
            EXPECT_FALSE(link.match(corpo).hasMatch()) << corpo.toStdString();
            // The checks after this line are for the web invitation alone.
            continue;
        }
        EXPECT_TRUE(anexos.isEmpty());
        const QString url = link.match(corpo).captured(0);
        // The request below needs the path without the host, so it cuts the address 9 characters
        // before the end of this prefix, the length of "/cotacao/". Changing the path here means
        // changing that number too.
        const QString pagina = QStringLiteral("http://127.0.0.1:%1/cotacao/").arg(web->porta());
        ASSERT_TRUE(url.startsWith(pagina)) << corpo.toStdString();
        // The link opens the supplier's own page of this process.
        const auto r = web->cliente()->Get(url.mid(pagina.size() - 9).toStdString());
        // The result is empty when the server did not answer, so it is checked before it is
        // dereferenced.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        // Status 200 alone could be some other page; the supplier's name shows that the token led
        // to its own.
        EXPECT_NE(r->body.find("ROLASUL"), std::string::npos) << r->body;
    }
}
