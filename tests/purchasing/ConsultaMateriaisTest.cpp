// The quotation's item statement on small quotations: its columns for N positions, the
// lowest converted offer and the percentages against it (values as the grid reads them), lines missing for a position,
// currencies, the general winner, and the last purchase.
#include "ConsultaMateriais.h"
#include "Database.h"
#include "Query.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// A test builds a small process with cotacao(), participa() and oferta(), opens the statement with
// abre() and reads single cells with em(). Reading before the first abre() would use a null query.
class ConsultaMateriaisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        banco.open();
    }

    // Opens the statement for the quotation's process; every value as the server's text.
    void abre(qlonglong id, int posicoes, const QString &converter = QStringLiteral("N"))
    {
        // A new query for each call, so a test can open the same quotation again with another
        // converter.
        q = std::make_unique<db::Query>(banco);
        q->setSql(compras::montaSqlMateriais(posicoes));
        // The statement finds the quotation by the year and number of its process, not by its id,
        // so both are looked up first.
        q->param(QStringLiteral("ano_processo"))
            .setValue(banco.scalar(QStringLiteral("SELECT ano_processo FROM orben_mat.cotacao_compra "
                                                  "WHERE id_cotacao_compra = CAST(:id AS bigint)"),
                                   {id}));
        q->param(QStringLiteral("numero_processo"))
            .setValue(banco.scalar(QStringLiteral("SELECT numero_processo FROM orben_mat.cotacao_compra "
                                                  "WHERE id_cotacao_compra = CAST(:id AS bigint)"),
                                   {id}));
        // The statement for 0 positions has neither of these parameters.
        if (posicoes > 0) {
            q->param(QStringLiteral("converter")).setAsString(converter);
            q->param(QStringLiteral("data_base")).setAsDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        }
        q->open();
    }
    // Returns "?" when the material has no row, so a missing item is not mistaken for an empty
    // cell.
    QString em(int material, const QString &coluna)
    {
        const int cm = q->fieldIndex(QStringLiteral("CODIGO_MATERIAL"));
        const int c = q->fieldIndex(coluna);
        // An unknown column is recorded as a failure and read as an empty text, and the index -1
        // never reaches valueAt().
        EXPECT_GE(c, 0) << coluna.toStdString();
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->valueAt(r, cm).toInt() == material)
                return c < 0 ? QString() : db::textOf(q->valueAt(r, c));
        return QStringLiteral("?");
    }
    // Both lists are pasted into SQL arrays and pair up by place: "9101, 9102" with "10, 5" asks
    // for 10 of the first and 5 of the second.
    qlonglong cotacao(const QString &materiais, const QString &qtds)
    {
        return banco.scalar(QStringLiteral("SELECT compras_teste.novo_processo(901, ARRAY[%1], ARRAY[%2]::numeric[])")
                                .arg(materiais, qtds))
            .toLongLong();
    }
    void participa(qlonglong id, int f, int moeda = 1)
    {
        banco.scalar(QStringLiteral("SELECT compras_teste.participa(CAST(:id AS bigint), CAST(:f AS integer), "
                                    "CAST(:m AS integer))"),
                     {id, f, moeda});
    }
    // The price travels as text and becomes numeric on the server, so 1.23456 keeps its exact
    // digits.
    void oferta(qlonglong id, int f, int m, const QString &preco)
    {
        banco.scalar(QStringLiteral("SELECT compras_teste.oferta(CAST(:id AS bigint), CAST(:f AS integer), "
                                    "CAST(:m AS integer), CAST(:p AS numeric))"),
                     {id, f, m, preco});
    }

    // Members are destroyed in reverse order: the query first, then the connection, then the
    // database they use. Keep this order.
    test::TestDatabase tdb;
    db::Database banco{QStringLiteral("Data_Base")};
    std::unique_ptr<db::Query> q;
};

} // namespace

TEST(ConsultaMateriaisTexto, ColumnsGrowWithPositionsOnly)
{
    const QString uma = compras::montaSqlMateriais(1).join(u'\n');
    const QString tres = compras::montaSqlMateriais(3).join(u'\n');
    // Looks for each column with suffix "_3" in the text for three positions, and for no "_2" in
    // the text for one.
    for (const QString &c : compras::colunasPosicao()) {
        EXPECT_TRUE(tres.contains(QStringLiteral(" AS ") + c.toLower() + QStringLiteral("_3"))) << c.toStdString();
        EXPECT_FALSE(uma.contains(c.toLower() + QStringLiteral("_2"))) << c.toStdString();
    }
    const QString nenhuma = compras::montaSqlMateriais(0).join(u'\n');
    EXPECT_TRUE(nenhuma.contains(QStringLiteral("0 AS vencedor, 0 AS menor_valor")));
    EXPECT_FALSE(nenhuma.contains(QStringLiteral(":converter")));
    // Values are bound, never written into the text.
    EXPECT_TRUE(tres.contains(QStringLiteral(":ano_processo")));
    EXPECT_EQ(compras::colunaPosicao(QStringLiteral("VENCEDOR"), 12), "VENCEDOR_12");
}

TEST_F(ConsultaMateriaisTest, LowestOfferPercentagesAndMissingLines)
{
    const qlonglong id = cotacao("9101, 9102, 9103", "10, 5, 24");
    participa(id, 9201);
    participa(id, 9202);
    participa(id, 9204);
    oferta(id, 9201, 9101, "2.5");   // 25
    oferta(id, 9202, 9101, "2");     // 20: the ideal
    oferta(id, 9204, 9101, "2");     // 20 too
    // 5 x 1.23456 = 6.1728, the only priced offer for 9102.
    oferta(id, 9202, 9102, "1.23456");
    // Position 3 has no line for 9102 at all.
    banco.exec(QStringLiteral("DELETE FROM orben_mat.cotacao_compra_material WHERE codigo_material = 9102 AND "
                              "id_cotacao_compra_fornecedor = compras_teste.participacao(%1, 9204)")
                   .arg(id));
    // Positions follow the order of participa(): 9201 is 1, 9202 is 2 and 9204 is 3.
    abre(id, 3);
    ASSERT_EQ(q->recordCount(), 3);
    EXPECT_EQ(em(9101, "MENOR_VALOR"), "20");
    // 25 against the lowest 20 is 5 more, that is 25 percent.
    EXPECT_EQ(em(9101, "PERCENTUAL_MENOR_VALOR_1"), "25");
    EXPECT_EQ(em(9101, "PERCENTUAL_MENOR_VALOR_2"), "0");
    EXPECT_EQ(em(9101, "PERCENTUAL_MENOR_VALOR_3"), "0");
    EXPECT_EQ(em(9102, "MENOR_VALOR"), "6,1728");
    EXPECT_EQ(em(9102, "VALOR_UNITARIO_3"), "0");     // no line: 0 ...
    EXPECT_EQ(em(9102, "ENCERRADA_3"), "");           // ... and no state: not typable
    EXPECT_EQ(em(9102, "ENCERRADA_2"), "0");
    EXPECT_EQ(em(9102, "PERCENTUAL_MENOR_VALOR_1"), ""); // not priced
    EXPECT_EQ(em(9103, "MENOR_VALOR"), "0");
    EXPECT_EQ(em(9103, "CODIGO_UNIDADE_MEDIDA"), "CX");
    EXPECT_EQ(em(9103, "QTDE_CONVERTIDA_SOLICITACAO"), "2"); // 24 UN in boxes of 12
    EXPECT_EQ(em(9101, "TOTAL_MENOR_VALOR"), em(9103, "TOTAL_MENOR_VALOR"));
    // 20 for 9101, 6.1728 for 9102 and 0 for 9103, which nobody priced; the sum is the same on
    // each row.
    EXPECT_EQ(em(9101, "TOTAL_MENOR_VALOR"), "26,1728");
}

TEST_F(ConsultaMateriaisTest, OtherCurrenciesAreConvertedAndTheGeneralWinnerIsTheLowestPosition)
{
    const qlonglong id = cotacao("9101", "10");
    participa(id, 9201);
    participa(id, 9202, 902); // worth 5.00
    // 10 x 4.99 = 49.90 against 10 x 1 x 5.00 = 50. The two are this close so that the lowest
    // offer changes with the conversion.
    oferta(id, 9201, 9101, "4.99");
    oferta(id, 9202, 9101, "1");
    // Marks the lines of both positions as winners, so the general winner has to be chosen between
    // 1 and 2.
    banco.exec(QStringLiteral("UPDATE orben_mat.cotacao_compra_material SET vencedor = 1 WHERE codigo_material = 9101 "
                              "AND id_cotacao_compra_fornecedor IN (SELECT id_cotacao_compra_fornecedor FROM "
                              "orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = %1)")
                   .arg(id));
    abre(id, 2, QStringLiteral("S"));
    EXPECT_EQ(em(9101, "VALOR_TOTAL_CONVERTIDO_2"), "50");
    EXPECT_EQ(em(9101, "MENOR_VALOR"), "49,9");
    EXPECT_EQ(em(9101, "VENCEDOR"), "1");
    EXPECT_EQ(em(9101, "VENCEDOR_2"), "1");
    // Totals as typed: 49.90 against 10, so the second position is now the lowest.
    abre(id, 2, QStringLiteral("N"));
    EXPECT_EQ(em(9101, "MENOR_VALOR"), "10");
}
