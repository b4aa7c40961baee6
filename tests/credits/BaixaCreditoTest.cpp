// Settling titles with a credit from its detail screen: the identification mark to the
// cent and undone with a payment, titles refused with nothing written, a second session
// settling the same title or credit at the same moment, and a payment entered by hand
// with its accounts.
#include "CreditosFixture.h"

#include "TF_IdentificacaoCreditoPagarDetalheTitulo.h"
#include "TF_PesquisaGlobal.h"

#include <libpq-fe.h>
#include <thread>

// Drives the credit's detail screen through its own widgets and compares three views of the same
// facts: the messages shown, the rows on the screen and the rows stored. A test makes credits and
// titles with the fixture's helpers, then works inside the handler it passes to detalhe(), which
// opens the screen and closes it again. Handlers and answers for further dialogs must be
// registered before the click that opens them, because that click returns after the dialog has
// closed. Checks placed after detalhe() see what is left in the database once the screen is gone.
class BaixaCreditoTest : public CreditosTest {
protected:
    // Counts the links between a credit and its payments, not the payments themselves, so a
    // payment saved without its link would not show up here.
    int pagamentos(int idCredito)
    {
        return conta(QStringLiteral("SELECT count(*) FROM orben_fin.credito_pagar_identificado "
                                    "WHERE id_credito_pagar = CAST(:c AS integer)"),
                     {idCredito});
    }
    // Takes the value from the screen's dataset, not from the database, so it also proves that the
    // screen refreshed itself. Rounding to two places fixes the text form, as in "0.00".
    QString pendenteNaTela(TF_IdentificacaoCreditoPagarDetalhe &d)
    {
        return d.Credito().field(QStringLiteral("VALOR_PENDENTE")).asDecimal().rounded(2).toString();
    }
};

TEST_F(BaixaCreditoTest, IdentifiedExactlyWhenThePaymentsReachTheCreditToTheCent)
{
    // 600.00 + 399.99 leaves one cent pending, A-3 closes exactly that cent, and A-4 then has
    // nothing left to be paid from.
    const int c = credito(101, QStringLiteral("1000.00"));
    const int t1 = titulo(QStringLiteral("A-1"), 101, QStringLiteral("600.00"));
    titulo(QStringLiteral("A-2"), 101, QStringLiteral("399.99"));
    titulo(QStringLiteral("A-3"), 101, QStringLiteral("0.01"));
    titulo(QStringLiteral("A-4"), 101, QStringLiteral("50.00"));
    detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Crédito Fornecedor"));
        EXPECT_FALSE(d.b_baixar->isEnabled());
        EXPECT_FALSE(d.B_Grava->isVisible());
        baixa(d, QString::number(t1));                  // by key
        baixa(d, QStringLiteral("A-2"), 1);             // by title number
        EXPECT_EQ(d.Q_Titulo->recordCount(), 2);
        EXPECT_EQ(pendenteNaTela(d), QStringLiteral("0.01"));
        // A single pending cent is enough to keep the credit unidentified; the mark does not
        // tolerate rounding differences.
        EXPECT_EQ(identificacao(c), QStringLiteral("pendente"));
        baixa(d, QStringLiteral("BAR-A-3"), 2);         // by bar code
        EXPECT_EQ(pendenteNaTela(d), QStringLiteral("0.00"));
        EXPECT_EQ(identificacao(c), hojeEUsuario());
        EXPECT_EQ(d.Credito().field(QStringLiteral("SITUACAO")).asString(), QStringLiteral("Identificado"));
        EXPECT_TRUE(d.edPesquisa->text().isEmpty());

        // Beyond the credit: refused with its message, nothing written.
        baixa(d, QStringLiteral("A-4"), 1);
        // Exactly one message in total also proves that the three settlements before this one went
        // through silently.
        ASSERT_EQ(dialogs->messageTexts().size(), 1);
        EXPECT_TRUE(dialogs->messageTexts().first().startsWith(QStringLiteral("ATENÇÃO: O Total líquido dos títulos")))
            << dialogs->messageTexts().first().toStdString();
        // The stored links and the rows on screen are checked separately, since a refused title
        // could still linger in one of them.
        EXPECT_EQ(pagamentos(c), 3);
        EXPECT_EQ(d.Q_Titulo->recordCount(), 3);

        // Undoing one payment clears the mark again and reopens the title.
        ASSERT_TRUE(d.Q_Titulo->locate(QStringLiteral("NUMERO_TITULO"), {QStringLiteral("A-1")}));
        // The answer is queued first because the click asks for confirmation and needs it at once.
        // The payment undone is the current row, which is why A-1 was located before.
        dialogs->answer(ui::mrYes);
        d.b_exclui->click();
        EXPECT_EQ(pagamentos(c), 2);
        EXPECT_EQ(identificacao(c), QStringLiteral("pendente"));
        // 1000.00 less the remaining 399.99 and 0.01 gives 600.00 pending again.
        EXPECT_EQ(pendenteNaTela(d), QStringLiteral("600.00"));
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_fin.titulo_pagar WHERE numero_titulo = 'A-1' "
                                       "AND data_baixa IS NULL")),
                  1);
    });
    // Back in the list, the row shows what the database holds.
    EXPECT_EQ(lista->Q_Credito->field(QStringLiteral("DATA_IDENTIFICACAO")).isNull(), true);
}

TEST_F(BaixaCreditoTest, TitlesThatCannotBeSettledAreRefusedAndNothingIsWritten)
{
    const int c = credito(101, QStringLiteral("500.00"));
    // The last argument gives the title currency index 2, while the credit keeps the helper's
    // default of 1.
    const int dolar = titulo(QStringLiteral("B-1"), 101, QStringLiteral("100.00"), 2);
    const int outro = titulo(QStringLiteral("B-2"), 102, QStringLiteral("100.00"));
    // Calls the database function directly because the helper titulo() has no parameter for the
    // fifth argument, which puts this title in another company.
    const int empresa2 = banco.scalar(QStringLiteral("SELECT creditos_teste.titulo('B-3', 101, 100, 1, 2)")).toInt();
    // The searches run by key, the default criterion of baixa(). Text that is no number, such as
    // "abc", must end in the same message as an unknown key instead of a conversion error, and a
    // title of another company must look as if it did not exist.
    const struct {
        QString pesquisa;
        const char *mensagem;
    } casos[] = {
        {QStringLiteral("999999"), "Título pagar inexistente nesta empresa!"},
        {QStringLiteral("abc"), "Título pagar inexistente nesta empresa!"},
        {QString::number(empresa2), "Título pagar inexistente nesta empresa!"},
        {QString::number(dolar), "Título pagar de moeda diferente do crédito !"},
        {QString::number(outro), "Este título não pertence ao fornecedor do crédito !"},
    };
    detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe &d) {
        for (const auto &caso : casos) {
            // Without this the messages of earlier cases would pile up and the comparison with a
            // single-message list would fail.
            dialogs->clear();
            baixa(d, caso.pesquisa);
            EXPECT_EQ(dialogs->messageTexts(), QStringList{QString::fromUtf8(caso.mensagem)}) << caso.pesquisa.toStdString();
            EXPECT_TRUE(d.edPesquisa->text().isEmpty());
            EXPECT_EQ(d.Q_Titulo->recordCount(), 0);
            // A refused title must not leave a half-made row in the cache, where a later save
            // would write it.
            EXPECT_FALSE(d.Q_Titulo->updatesPending());
        }
    });
    // Counts the whole table without a filter, which works because this test makes no payment of
    // its own in its database.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_fin.pagamento_fatura")), 0);
    EXPECT_EQ(pagamentos(c), 0);
}

TEST_F(BaixaCreditoTest, ASecondSessionSettlingTheSameTitleOrCreditAtOnceWinsAndThisOneIsRefused)
{
    // Each case: what the other session settles, inside a transaction it commits while
    // this screen's settlement waits for it.
    const int c = credito(101, QStringLiteral("700.00"));
    // Takes the other session's payment in the first case, so that credit c still has its full
    // 700.00 and the refusal can come from the title alone.
    const int outroCredito = credito(101, QStringLiteral("700.00"));
    const int t1 = titulo(QStringLiteral("C-1"), 101, QStringLiteral("400.00"));
    // Paid by the other session from credit c in the second case. That leaves 700.00 - 400.00 =
    // 300.00, too little for the 400.00 of C-3, although C-3 itself is untouched.
    const int t2 = titulo(QStringLiteral("C-2"), 101, QStringLiteral("400.00"));
    const int t3 = titulo(QStringLiteral("C-3"), 101, QStringLiteral("400.00"));
    // The field titulo is the one this screen tries to settle; outraSessao is the statement the
    // other session has already run, but not yet committed, at that moment.
    const struct {
        const char *nome;
        QString outraSessao;
        int titulo;
        const char *inicioMensagem;
    } casos[] = {
        {"same title", QStringLiteral("WITH p AS (INSERT INTO orben_fin.pagamento_fatura (sequencial_titulo_pagar, "
                                      "codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES (%1, 1, now(), 400, 400) "
                                      "RETURNING id_pagamento_fatura) INSERT INTO orben_fin.credito_pagar_identificado "
                                      "(id_credito_pagar, id_pagamento_fatura) SELECT %2, id_pagamento_fatura FROM p")
                             .arg(t1)
                             .arg(outroCredito),
         t1, "O título não tem saldo em aberto"},
        {"same credit", QStringLiteral("WITH p AS (INSERT INTO orben_fin.pagamento_fatura (sequencial_titulo_pagar, "
                                       "codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES (%1, 1, now(), 400, 400) "
                                       "RETURNING id_pagamento_fatura) INSERT INTO orben_fin.credito_pagar_identificado "
                                       "(id_credito_pagar, id_pagamento_fatura) SELECT %2, id_pagamento_fatura FROM p")
                              .arg(t2)
                              .arg(c),
         t3, "ATENÇÃO: O Total líquido dos títulos"},
    };
    detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe &d) {
        for (const auto &caso : casos) {
            dialogs->clear();
            // A raw connection of its own gives the other user a separate transaction, independent
            // of the one the screen works in.
            PGconn *outra = tdb.connect();
            ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
            PQclear(PQexec(outra, "BEGIN"));
            PGresult *r = PQexec(outra, caso.outraSessao.toUtf8().constData());
            // The outer INSERT has no RETURNING, so success is reported as a command without rows.
            ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(outra);
            PQclear(r);
            // The other user commits a moment later, while this settlement waits.
            std::thread commit([outra] {
                // The delay lets the settlement below start while the other session's rows are
                // still uncommitted. Committing before it started would merely test a title or
                // credit that is visibly used up.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                PQclear(PQexec(outra, "COMMIT"));
            });
            // Runs on the test's thread while the other thread sleeps and commits. From here until
            // the join, the connection outra belongs to that other thread, as a libpq connection
            // must not be used by two threads at once.
            baixa(d, QString::number(caso.titulo));
            // The join has to come before PQfinish, or the connection could be closed under the
            // pending COMMIT.
            commit.join();
            PQfinish(outra);
            ASSERT_EQ(dialogs->messageTexts().size(), 1) << caso.nome;
            EXPECT_TRUE(dialogs->messageTexts().first().startsWith(QString::fromUtf8(caso.inicioMensagem)))
                << caso.nome << ": " << dialogs->messageTexts().first().toStdString();
            // After the first case the credit still has no payment. After the second the screen
            // shows one row, the other session's payment of C-2, so a refusal also brings the
            // screen up to date.
            EXPECT_EQ(d.Q_Titulo->recordCount(), caso.titulo == t1 ? 0 : 1) << caso.nome;
        }
    });
    EXPECT_EQ(pagamentos(c), 1); // the other session's payment of C-2
    // The sum would be 800.00 if both sessions had managed to pay C-1.
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(sum(valor_bruto) AS text) FROM orben_fin.pagamento_fatura WHERE sequencial_titulo_pagar = "
                                   "CAST(:t AS integer)"),
                    {t1}),
              QStringLiteral("400.00"));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM orben_fin.pagamento_fatura WHERE sequencial_titulo_pagar = "
                                   "CAST(:t AS integer)"),
                    {t3}),
              0);
}

TEST_F(BaixaCreditoTest, PaymentEnteredByHandChecksItsAccountsAndIsLinkedInTheSameSave)
{
    // Creates the accounts the payment refers to; the default account and the descriptions checked
    // below come from them.
    banco.scalar(QStringLiteral("SELECT creditos_teste.contas()"));
    const int c = credito(101, QStringLiteral("500.00"));
    titulo(QStringLiteral("D-1"), 101, QStringLiteral("450.00"));
    detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe &d) {
        TF_IdentificacaoCreditoPagarDetalheTitulo &p = *d.F_IdentificacaoCreditoPagarDetalheTitulo;
        // Registered now but run later, when the click on b_baixardetalhe opens the payment
        // dialog.
        dialogs->onModal([&](QDialog &) {
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Detalhes Pagamento"));
            EXPECT_TRUE(p.DBEdit1->isEnabled());
            EXPECT_FALSE(p.DBEdit1->isReadOnly());
            db::Query &q = *d.Q_Titulo;
            EXPECT_EQ(q.field(QStringLiteral("VALOR_BRUTO")).asDecimal().toString(), QStringLiteral("450.00"));
            // 5000 with two decimal places is 50.00, which raises the net value from 450.00 to
            // 500.00, the whole credit.
            q.field(QStringLiteral("ACRESCIMO1")).setValue(QVariant::fromValue(db::Decimal::fromParts(5000, 2)));
            p.Atualiza_Valor();
            EXPECT_EQ(q.field(QStringLiteral("VALOR_LIQUIDO")).asDecimal().toString(), QStringLiteral("500.00"));
            EXPECT_EQ(q.field(QStringLiteral("CONTA_CA1")).asInteger(), 4101); // the company's default
            EXPECT_EQ(q.field(QStringLiteral("DESCRICAO_CONTA_CA1")).asString(), QStringLiteral("JUROS PAGOS"));
            // A parent account is refused; the payment stays in edit.
            q.field(QStringLiteral("CONTA_CA1")).setValue(4);
            p.B_Grava->click();
            EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("A conta acréscimo 1 não é do último nível !")});
            // The refusal comes before anything is written, so neither the payment nor its link
            // exists yet.
            EXPECT_EQ(pagamentos(c), 0);
            EXPECT_TRUE(p.isVisible());
            // A leaf account is accepted by the same button, and this second save ends the dialog.
            q.field(QStringLiteral("CONTA_CA1")).setValue(4102);
            p.B_Grava->click();
        });
        // Index 1 searches by title number, as in baixa(). The fields are filled by hand here
        // because that helper clicks the other button.
        d.ComboBox1->setCurrentIndex(1);
        d.edPesquisa->setText(QStringLiteral("D-1"));
        d.b_baixardetalhe->click();
        EXPECT_EQ(d.Q_Titulo->recordCount(), 1) << dialogs->messageTexts().join(" | ").toStdString();
        // The credit is used up by the net value: 450.00 gross plus 50.00 surcharge. Counted by
        // the gross value, 50.00 would still be pending.
        EXPECT_EQ(pendenteNaTela(d), QStringLiteral("0.00"));
    });
    EXPECT_EQ(pagamentos(c), 1);
    // The account is 4102 on the screen but 9402 in conta_acrescimo1, so the number a person types
    // is not the one stored. A change to the save must keep that translation.
    EXPECT_EQ(texto(QStringLiteral("SELECT valor_bruto || ' ' || acrescimo1 || ' ' || valor_liquido || ' ' || conta_acrescimo1 "
                                   "FROM orben_fin.pagamento_fatura")),
              QStringLiteral("450.00 50.00 500.00 9402"));
    EXPECT_EQ(identificacao(c), hojeEUsuario());
}

// The account search of a payment lists the leaf accounts whose description holds the
// typed word, and the chosen one goes into the field.
TEST_F(BaixaCreditoTest, AccountSearchFindsTheTypedWord)
{
    banco.scalar(QStringLiteral("SELECT creditos_teste.contas()"));
    const int c = credito(101, QStringLiteral("500.00"));
    titulo(QStringLiteral("D-2"), 101, QStringLiteral("450.00"));
    // Both results are kept outside the handlers so that they can be checked after the dialogs and
    // the detail screen have closed.
    QStringList achadas;
    QVariant escolhida;
    detalhe(c, [&](TF_IdentificacaoCreditoPagarDetalhe &d) {
        TF_IdentificacaoCreditoPagarDetalheTitulo &p = *d.F_IdentificacaoCreditoPagarDetalheTitulo;
        // Two dialogs open one over the other. The outer handler works in the payment dialog and
        // registers the inner one just before b_ca1 opens the search.
        dialogs->onModal([&](QDialog &tela) {
            dialogs->onModal([&](QDialog &pesquisa) {
                // The cast to a reference throws if a dialog of another type opens, instead of
                // reading the wrong object.
                auto &g = dynamic_cast<TF_PesquisaGlobal &>(pesquisa);
                g.Word_Search->setText(QStringLiteral("multa"));
                g.B_Pesquisa->click();
                for (int r = 0; r < g.Query->recordCount(); ++r)
                    achadas << g.Query->valueAt(r, 0).toString();
                // The search has to be closed in either case, or the click that opened it would
                // not return. With no row found it is rejected, and the expectations at the end
                // report the failure.
                if (g.Query->recordCount() > 0) {
                    g.Query->first();
                    g.B_OK->click();
                } else {
                    pesquisa.reject();
                }
            });
            p.b_ca1->click();
            // Read after the click has returned, when the search has already put the chosen
            // account into the field.
            escolhida = d.Q_Titulo->field(QStringLiteral("CONTA_CA1")).value();
            // Leaves the payment without saving, as this test is about the search alone.
            tela.reject();
        });
        d.ComboBox1->setCurrentIndex(1);
        d.edPesquisa->setText(QStringLiteral("D-2"));
        d.b_baixardetalhe->click();
    });
    // Typing "multa" in lower case finds the upper-case description, from a part of one of its
    // words.
    EXPECT_EQ(achadas, QStringList{QStringLiteral("MULTAS PAGAS")});
    EXPECT_EQ(escolhida.toInt(), 4102);
}
