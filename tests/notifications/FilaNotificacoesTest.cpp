// Writing the queue: every notification with exactly its attachments, the placeholders
// replaced, and nothing at all written when any notification, file or write is refused.
#include "NotifyFixture.h"

#include "DatabaseError.h"
#include "ErroAplicacao.h"
#include "FilaNotificacoes.h"

#include <functional>

using namespace notificacao;

class FilaTest : public NotifyTest {
protected:
    void SetUp() override
    {
        NotifyTest::SetUp();
        boaVista.adicionarTag("<NUMERO_PROCESSO>", "2026/15");
        boaVista.adicionarTag("<RAZAO_SOCIAL_FORNECEDOR>", "BOA VISTA");
        boaVista.adicionarTag("<LISTA_ANEXO>", "COTACAO.PDF");
        rolasul.adicionarTag("<NUMERO_PROCESSO>", "2026/15");
        rolasul.adicionarTag("<RAZAO_SOCIAL_FORNECEDOR>", "ROLASUL");
        rolasul.adicionarTag("<LISTA_ANEXO>", "");
        pdf = {"COTACAO.PDF", arquivo("COTACAO.PDF", QByteArray("%PDF-1.4\n\0\xff binario", 20)), "20 bytes", 0};
        planilha = {"PRECOS.XLSX", arquivo("PRECOS.XLSX", QByteArray(3000, 'x')), "2,93 Kb", 101};
    }

    TNotificacoes para(const TEntidade &e, const QString &chave, const QString &destinatario)
    {
        TNotificacoes n;
        n.chave = chave;
        n.tabela = "ORBEN_MAT.PROCESSO_COMPRA";
        n.remetente = "compras@orben.com.br";
        n.destinatario = destinatario;
        n.assunto = "Cotação de compra <numero_processo>";
        n.mensagem = "Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>,\nsegue anexo: <LISTA_ANEXO>.";
        n.nome = "FORNECEDOR " + chave;
        n.codigoEmpresa = 1;
        n.idProcesso = 2;
        n.ListaAnexos = {&pdf, &planilha};
        n.Entidade = &e;
        return n;
    }
    std::vector<TNotificacoes> duas()
    {
        std::vector<TNotificacoes> l;
        l.push_back(para(boaVista, "101", "vendas@boavista.com.br;compras@boavista.com.br"));
        l.push_back(para(rolasul, "102", "comercial@rolasul.com.br"));
        return l;
    }

    TEntidade boaVista{101}, rolasul{102};
    TAnexo pdf, planilha;
};

TEST_F(FilaTest, EachNotificationIsQueuedWithTheAttachmentsOfItsRecipient)
{
    gravaFila(banco, duas());
    EXPECT_EQ(texto("SELECT string_agg(concat_ws('|', id_processo_notificacao, tipo, enviado, remetente, destinatario,"
                    " assunto, mensagem, tabela, chave, codigo_empresa, usuario_criacao = btrim(orben.usuario_atual())),"
                    " '#' ORDER BY id_notificacao) FROM orben.notificacao"),
              QString::fromUtf8("2|E|0|compras@orben.com.br|vendas@boavista.com.br;compras@boavista.com.br|Cotação de compra 2026/15|"
              "Prezado(a) BOA VISTA,\nsegue anexo: COTACAO.PDF; PRECOS.XLSX.|ORBEN_MAT.PROCESSO_COMPRA|101|1|t#"
              "2|E|0|compras@orben.com.br|comercial@rolasul.com.br|Cotação de compra 2026/15|"
              "Prezado(a) ROLASUL,\nsegue anexo: COTACAO.PDF.|ORBEN_MAT.PROCESSO_COMPRA|102|1|t"));
    // The spreadsheet belongs to entity 101 alone; the bytes arrive as they were.
    EXPECT_EQ(texto("SELECT string_agg(n.chave || ':' || a.nome_arquivo || ':' || md5(a.anexo), ',' ORDER BY n.chave, a.nome_arquivo)"
                    "  FROM orben.notificacao n JOIN orben.notificacao_anexo a USING (id_notificacao)"),
              QStringLiteral("101:COTACAO.PDF:%1,101:PRECOS.XLSX:%2,102:COTACAO.PDF:%1")
                  .arg(texto("SELECT md5(:b)", {QByteArray("%PDF-1.4\n\0\xff binario", 20)}),
                       texto("SELECT md5(:b)", {QByteArray(3000, 'x')})));
}

TEST_F(FilaTest, ARefusedNotificationOrFileQueuesNothingAtAll)
{
    struct Caso {
        const char *nome;
        std::function<void(std::vector<TNotificacoes> &)> muda;
        const char *mensagem; // beginning of the message; empty: the database refuses
    };
    const QString grande = arquivo("GRANDE.PDF", QByteArray(10 * 1024 * 1024 + 1, 'g'));
    TAnexo anexoGrande{"GRANDE.PDF", grande, "", 0};
    TAnexo sumido{"SUMIDO.PDF", pasta.filePath("SUMIDO.PDF"), "", 0};
    const QString fechado = arquivo("FECHADO.PDF", "x");
    QFile(fechado).setPermissions(QFileDevice::Permissions());
    TAnexo semLeitura{"FECHADO.PDF", fechado, "", 0};
    const bool root = QFile(fechado).open(QIODevice::ReadOnly); // root reads anything
    const std::vector<Caso> casos{
        {"several addresses, one bad", [](auto &l) { l[1].destinatario = "comercial@rolasul.com.br;compras@rolasul"; },
         "Email Inválido para a Entidade: 102 - FORNECEDOR 102!"},
        {"a comma adds a recipient", [](auto &l) { l[1].destinatario = "comercial@rolasul.com.br,x@y.com.br"; },
         "Email Inválido"},
        {"no domain", [](auto &l) { l[1].destinatario = "comercial@"; }, "Email Inválido"},
        {"header in an address", [](auto &l) { l[1].destinatario = "comercial@rolasul.com.br\r\nBcc: x@y.com.br"; },
         "Email Inválido"},
        {"header in the subject", [](auto &l) { l[1].assunto = "Cotação\r\nBcc: todos@concorrente.com.br"; },
         "O Assunto não pode ter quebras de linha. Entidade: 102 - FORNECEDOR 102!"},
        {"no recipient", [](auto &l) { l[1].destinatario = "  "; }, "É Necessário informar o Email para a Entidade: 102"},
        {"no message", [](auto &l) { l[1].mensagem = " "; }, "É Necessário Informar uma Mensagem para a Entidade: 102"},
        {"no sender", [](auto &l) { l[1].remetente = ""; }, "É Necessário Informar o Remetente para a Entidade: 102"},
        {"bad sender", [](auto &l) { l[1].remetente = "compras@orben"; }, "Remetente Inválido para a Entidade: 102"},
        {"no subject", [](auto &l) { l[1].assunto = ""; }, "É Necessário Informar o Assunto para a Entidade: 102"},
        {"attachment not found", [&](auto &l) { l[1].ListaAnexos << &sumido; },
         "Não foi possível ler o Anexo \"SUMIDO.PDF\": arquivo não encontrado"},
        {"attachment above the limit", [&](auto &l) { l[1].ListaAnexos << &anexoGrande; },
         "O Anexo \"GRANDE.PDF\" tem 10 Mb; a fila de notificações aceita anexos de até 10 Mb."},
        {"the database refuses the second", [](auto &l) { l[1].idProcesso = 9; }, ""},
    };
    for (const Caso &c : casos) {
        std::vector<TNotificacoes> l = duas();
        c.muda(l);
        try {
            gravaFila(banco, l);
            ADD_FAILURE() << c.nome << ": written";
        } catch (const ErroAplicacao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromUtf8(c.mensagem)) && *c.mensagem) << c.nome << ": " << e.what();
        } catch (const db::DatabaseError &e) {
            EXPECT_STREQ(c.mensagem, "") << c.nome << ": " << e.what();
        }
        EXPECT_EQ(conta("SELECT count(*) FROM orben.notificacao") + conta("SELECT count(*) FROM orben.notificacao_anexo"), 0)
            << c.nome;
        EXPECT_FALSE(banco.inTransaction()) << c.nome;
    }
    if (!root) {
        std::vector<TNotificacoes> l = duas();
        l[1].ListaAnexos << &semLeitura;
        try {
            gravaFila(banco, l);
            ADD_FAILURE() << "unreadable file written";
        } catch (const ErroAplicacao &e) {
            EXPECT_TRUE(e.mensagem().startsWith("Não foi possível ler o Anexo \"FECHADO.PDF\": ")) << e.what();
        }
        EXPECT_EQ(conta("SELECT count(*) FROM orben.notificacao"), 0);
    }
    // The database keeps every other writer to the same limit.
    EXPECT_THROW(banco.scalar("INSERT INTO orben.notificacao_anexo (id_notificacao, anexo, nome_arquivo) "
                              "SELECT nextval('orben.sq_notificacao'), decode(repeat('00', 10485761), 'hex'), 'x'"),
                 db::DatabaseError);
}

TEST_F(FilaTest, InsideAnOpenTransactionTheOwnerDecides)
{
    banco.startTransaction();
    gravaFila(banco, duas());
    EXPECT_TRUE(banco.inTransaction());
    banco.rollback();
    EXPECT_EQ(conta("SELECT count(*) FROM orben.notificacao"), 0);
}

TEST_F(FilaTest, NewAddressesJoinTheEntityUnderTheProcessKind)
{
    std::vector<TNotificacoes> l = duas();
    l[0].destinatario = "Vendas@BoaVista.com.br; Novo.Contato@BoaVista.com.br\r\n";
    l[1].idProcesso = 7; // another process registers personal addresses
    l[1].destinatario = "comercial@rolasul.com.br;outro@rolasul.com.br";
    gravaEmailsEntidade(banco, l);
    EXPECT_EQ(texto("SELECT string_agg(id_entidade || ':' || COALESCE(tipo_mail, '-') || ':' || email, ',' "
                    "ORDER BY id_entidade, tipo_mail, email) FROM orben_ven.entidade_email WHERE id_entidade IN (101, 102)"),
              "101:CP:novo.contato@boavista.com.br,101:CP:vendas@boavista.com.br,101:FI:financeiro@boavista.com.br,"
              "102:CP:comercial@rolasul.com.br,102:PE:comercial@rolasul.com.br,102:PE:outro@rolasul.com.br");
}

// Placeholders nobody supplies are text: a typed "<br>", the attachment list of a ready-
// made text used for an invitation without attachment, a tag left without value.
TEST_F(FilaTest, PlaceholdersWithoutATagStayInTheTextAndDoNotStopTheSend)
{
    TEntidade web(102);
    web.adicionarTag("<NUMERO_PROCESSO>", "2026/15");
    web.adicionarTag("<NOME_VENDEDOR>", "");
    std::vector<TNotificacoes> l{para(web, "102", "comercial@rolasul.com.br")};
    l[0].ListaAnexos.clear();
    l[0].assunto = "Pedido <NUMERO_ORDEM_COMPRA> do processo <NUMERO_PROCESSO>";
    l[0].mensagem = "Prezado(a) <NOME_VENDEDOR>,<br>anexos: <LISTA_ANEXO>";
    gravaFila(banco, l);
    EXPECT_EQ(texto("SELECT assunto || '|' || mensagem FROM orben.notificacao"),
              "Pedido <NUMERO_ORDEM_COMPRA> do processo 2026/15|Prezado(a) ,<br>anexos: <LISTA_ANEXO>");
}
