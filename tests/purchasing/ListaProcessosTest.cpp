// The status boxes' codes and the token in the web-quotation service's answer.
#include "ListaProcessos.h"

#include <gtest/gtest.h>
#include <stdexcept>

using compras::SituacoesMarcadas;

// The lists are compared in order, so the codes must come out ascending as well as complete.
TEST(ListaProcessos, EachBoxSelectsItsCodes)
{
    struct Caso { const char *nome; SituacoesMarcadas m; QList<int> codigos; };
    // Seven boxes give nine codes, because recebidas alone stands for 6, 7 and 8.
    SituacoesMarcadas todas{true, true, true, true, true, true, true};
    const Caso casos[] = {
        {"none", {}, {}},
        {"Pendente", {.pendente = true}, {1}},
        {"Liberado", {.liberadoAprovacao = true}, {2}},
        {"Aprovado", {.aprovado = true}, {3}},
        {"Reprovado", {.reprovado = true}, {4}},
        {"Aguardando alone", {.aguardandoRecebimento = true}, {5}},
        {"Recebidas, late included", {.recebidas = true}, {6, 7, 8}},
        {"Baixadas", {.baixadas = true}, {9}},
        {"all", todas, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(compras::CodigosSituacao(c.m), c.codigos) << c.nome;
}

// The answer must open and close with the same kind of quote, double or single.
TEST(ListaProcessos, TokenIsTheQuotedAnswerWithoutItsQuotes)
{
    EXPECT_EQ(compras::TokenDaResposta(QStringLiteral("\"abc123==\"")), "abc123==");
    // The line end after the closing quote is dropped first, then one quote from each end; the
    // inner quote stays.
    EXPECT_EQ(compras::TokenDaResposta(QStringLiteral("\"a\"b\"\r\n")), "a\"b"); // only the ends go
    // An empty token between quotes is returned, not refused.
    EXPECT_EQ(compras::TokenDaResposta(QStringLiteral("''")), "");
    // A lone quote can't serve as both ends, and 'abc" mixes two kinds.
    for (const char *ruim : {"", "\"", "abc", "\"abc", "'abc\""})
        EXPECT_THROW(compras::TokenDaResposta(QString::fromLatin1(ruim)), std::invalid_argument) << ruim;
}
