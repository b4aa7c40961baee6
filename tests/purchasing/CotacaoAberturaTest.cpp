// Opening the quotation screen reads every supplier position at once: the statements it
// sends do not grow with the suppliers, and each position holds what its own statements
// read (participation, payment conditions, homologation) when reopened one by one.
#include "DetalheFixture.h"

#include "PainelFornecedor.h"

namespace {

// Every row of a query, as text, in its order.
QStringList linhas(db::Query &q)
{
    QStringList r;
    for (int i = 0; i < q.recordCount(); ++i) {
        QStringList valores;
        for (int c = 0; c < q.fieldCount(); ++c)
            valores << q.fieldDef(c).name + u'=' + db::textOf(q.valueAt(i, c));
        r << valores.join(u'|');
    }
    return r;
}

} // namespace

class CotacaoAberturaTest : public DetalheTest {
protected:
    // The statements sent while the screen opens on the process with this description.
    quint64 instrucoesDaAbertura(const QString &descricao)
    {
        if (!tela)
            abre();
        vaiPara(descricao);
        const quint64 antes = banco.statementsSent();
        quint64 enviadas = 0;
        dialogs->onModal([&](QDialog &) {
            enviadas = banco.statementsSent() - antes;
            detalhe().B_Sair->click();
        });
        tela->B_Altera->click();
        return enviadas;
    }
};

TEST_F(CotacaoAberturaTest, TheOpeningSendsAsManyStatementsForFourSuppliersAsForOne)
{
    cotacao({101}, QStringLiteral("COTACAO UM"));
    cotacao({101, 102, 103, 104}, QStringLiteral("COTACAO QUATRO"));
    const quint64 um = instrucoesDaAbertura(QStringLiteral("COTACAO UM"));
    const quint64 quatro = instrucoesDaAbertura(QStringLiteral("COTACAO QUATRO"));
    EXPECT_GT(um, 0u);
    EXPECT_EQ(quatro, um);
}

TEST_F(CotacaoAberturaTest, EachPositionHoldsWhatItsOwnStatementsRead)
{
    // Conditions of one supplier and of another besides the general ones, with equal
    // descriptions, so that the list's order is tested on its ties too.
    banco.scalar(QStringLiteral("INSERT INTO orben_mat.condicao_pagamento_compra (descricao, desconto, codigo_fornecedor) "
                                "VALUES ('28 DIAS', 0, 101), ('28 DIAS', 1, 103), ('A VISTA', 2, NULL), "
                                "('90 DIAS', 0, 104) RETURNING 1"));
    // 101 has a current homologation, 102 a lapsed one, 103 none.
    cotacao({103, 101, 102});
    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        for (int n = 1; n <= 3; ++n) {
            PainelFornecedor &p = *d.painel(n);
            db::Query &prazos = *parte<db::Query>(d, "Q_PrazoPagamento", n);
            const QStringList participacao = linhas(p.participacao());
            const QStringList condicoes = linhas(prazos);
            const QVariant homologacao = p.coluna()->property("tag");
            ASSERT_EQ(participacao.size(), 1) << n;
            EXPECT_FALSE(condicoes.filter(QStringLiteral("CODIGO_FORNECEDOR=104")).size()) << n;
            p.participacao().reopen();
            EXPECT_EQ(linhas(p.participacao()), participacao) << n;
            EXPECT_EQ(linhas(prazos), condicoes) << n;
            EXPECT_EQ(p.coluna()->property("tag"), homologacao) << n;
        }
        // The supplier's own condition beside the general ones, and no other supplier's.
        const int proprias = conta(QStringLiteral("SELECT count(*) FROM orben_mat.condicao_pagamento_compra "
                                                  "WHERE codigo_fornecedor IS NULL OR codigo_fornecedor = 101"));
        EXPECT_EQ(parte<db::Query>(d, "Q_PrazoPagamento", 2)->recordCount(), proprias);
        EXPECT_EQ(d.painel(1)->coluna()->property("tag").toInt(), 0);  // 103: none
        EXPECT_EQ(d.painel(2)->coluna()->property("tag").toInt(), 1);  // 101: current
        EXPECT_EQ(d.painel(3)->coluna()->property("tag").toInt(), 0);  // 102: lapsed
    });
}
