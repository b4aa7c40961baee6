// The pure rules of notifications: which addresses the queue takes, how sizes read,
// and how placeholders are replaced and found missing.
#include "Notificacoes.h"

#include "QtApp.h"

#include <gtest/gtest.h>

using namespace notificacao;

TEST(EnderecoEmail, TheQueueTakesOnlyWellFormedAddresses)
{
    struct Caso { const char *lista; bool valida; };
    for (const Caso &c : {
             Caso{"joao.silva@email.com.br", true},
             Caso{"vendas@boavista.com.br;compras@rolasul.com.br", true},
             Caso{"vendas@boavista.com.br ; compras@rolasul.com.br", true}, // blanks are allowed
             Caso{"joao silva@email.com.br", true},
             Caso{"ab@cd.ef", true},                                         // 8 characters
             Caso{"a@bc.def", true},
             Caso{"a@bc.de", false},                                         // 7 characters
             Caso{"vendas@boavista.com.br;", false},                         // an empty last piece
             Caso{"vendas@boavista.com.br;;compras@rolasul.com.br", false},
             Caso{"joao@email", false},                                      // no "." at all
             Caso{"joao.silva@email", true},                                 // the "." may stand anywhere
             Caso{"joao.silva@", false},
             Caso{"@joao.silva.com.br", false},
             Caso{"joao.silva@email.com.", false},
             Caso{".joao@email.com.br", false},
             Caso{"joao.@email.com.br", false},
             Caso{"joao@.email.com.br", false},
             Caso{"joao@silva@email.com.br", false},
             Caso{"joão.silva@email.com.br", false},
             Caso{"joao(silva)@email.com.br", false},
             Caso{"vendas@boavista.com.br\r\nBcc: todos@concorrente.com.br", false}, // header injection
             Caso{"vendas@boavista.com.br\nBcc:todos@concorrente.com.br", false},
             Caso{"vendas@boavista.com.br\u2028Bcc:x@y.com.br", false},
             Caso{"vendas@boavista.com.br\tx", false},
             Caso{"vendas@boavista.com.br,todos@concorrente.com.br", false}, // a second recipient in the header
             Caso{"", false},
         }) {
        EXPECT_EQ(listaEmailValida(QString::fromUtf8(c.lista)), c.valida) << c.lista;
    }
    EXPECT_EQ(enderecos(" a@b.com.br ;; C@D.com.br ;"), (QStringList{"a@b.com.br", "C@D.com.br"}));
}

TEST(TamanhoArquivo, SizesReadInTheLargestUnitWithUpToTwoDecimals)
{
    struct Caso { qint64 bytes; const char *texto; };
    for (const Caso &c : {Caso{0, "0 bytes"}, Caso{1024, "1024 bytes"}, Caso{1025, "1 Kb"}, Caso{1536, "1,5 Kb"},
                          Caso{1048576, "1024 Kb"}, Caso{1048577, "1 Mb"}, Caso{5 * 1048576 + 104858, "5,1 Mb"},
                          Caso{1073741825, "1 Gb"}, Caso{-1, ""}}) {
        EXPECT_EQ(tamanhoFormatado(c.bytes), QString::fromUtf8(c.texto)) << c.bytes;
    }
    EXPECT_EQ(tamanhoArquivoBytes("/nao/existe/arquivo.pdf"), -1);
}

TEST(Variaveis, ReplacedInOrderWithoutRegardToCase)
{
    TEntidade e(101);
    e.adicionarTag("<RAZAO_SOCIAL_FORNECEDOR>", "BOA VISTA");
    e.adicionarTag("<LINK_COTACAO>", "https://cotacao.example/<NUMERO_PROCESSO>");
    e.adicionarTag("<NUMERO_PROCESSO>", "2026/15");
    e.adicionarTag("<numero_processo>", "outro"); // a second tag finds nothing left
    EXPECT_EQ(substituiVariaveis(e.ListaTags, "<Razao_Social_Fornecedor>: <LINK_COTACAO> (<numero_processo>)"),
              "BOA VISTA: https://cotacao.example/2026/15 (2026/15)");
    // A value naming an earlier tag's placeholder stays as it is.
    TEntidade antes(1);
    antes.adicionarTag("<A>", "x");
    antes.adicionarTag("<B>", "<A>");
    EXPECT_EQ(substituiVariaveis(antes.ListaTags, "<B>"), "<A>");
    EXPECT_EQ(e.tag("<NUMERO_PROCESSO>")->valor, "2026/15");
    // What no tag supplies stays as written.
    EXPECT_EQ(substituiVariaveis(e.ListaTags, "<br><LISTA_ANEXO> <Numero_Processo>"), "<br><LISTA_ANEXO> 2026/15");
}
