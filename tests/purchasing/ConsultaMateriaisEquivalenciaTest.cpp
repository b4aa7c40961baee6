// The quotation's item statement gives exactly the rows of its earlier form
// (ConsultaMateriaisReferencia), in the same order, on generated quotations of several
// shapes: positions without lines, unpriced lines, two currencies (converted and not, and
// a currency without an index), winners on several positions, ties for the lowest offer,
// units taken from a later position or from the database's choice, a last purchase, one
// supplier, and nobody. Compared twice: EXCEPT ALL both ways on the server, and row by
// row, cell by cell, in the order the screen receives them.
#include "ConsultaMateriais.h"
#include "ConsultaMateriaisReferencia.h"
#include "Database.h"
#include "Query.h"
#include "TestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class ConsultaMateriaisEquivalencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *arquivo : {"gera_dados.sql", "gera_cotacao.sql"}) {
            QFile f(QStringLiteral(COMPRAS_SOURCE_DIR "/suite/database/generator/") + QLatin1String(arquivo));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
            tdb.exec(f.readAll().toStdString());
        }
        banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
        banco.open();
    }

    // A generated quotation; returns its id.
    qlonglong gera(int itens, int fornecedores)
    {
        return std::stoll(tdb.scalar("SELECT id_cotacao_compra FROM gerador.gera_cotacao(itens => " + std::to_string(itens)
                                     + ", fornecedores => " + std::to_string(fornecedores) + ")"));
    }
    void sql(const QString &texto, qlonglong id) { tdb.exec(texto.arg(id).toStdString()); }

    void parametros(db::Query &q, qlonglong id, int posicoes, const QString &converter)
    {
        const QVariant ano = banco.scalar(QStringLiteral("SELECT ano_processo FROM orben_mat.cotacao_compra "
                                                         "WHERE id_cotacao_compra = CAST(:id AS bigint)"), {id});
        const QVariant numero = banco.scalar(QStringLiteral("SELECT numero_processo FROM orben_mat.cotacao_compra "
                                                            "WHERE id_cotacao_compra = CAST(:id AS bigint)"), {id});
        q.param(QStringLiteral("ano_processo")).setValue(ano);
        q.param(QStringLiteral("numero_processo")).setValue(numero);
        if (posicoes > 0) {
            q.param(QStringLiteral("converter")).setAsString(converter);
            q.param(QStringLiteral("data_base")).setAsDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        }
    }

    // Every row as its cells' texts, in the order received.
    std::vector<QStringList> linhas(const QStringList &sqlTexto, qlonglong id, int posicoes, const QString &converter)
    {
        db::Query q(banco);
        q.setSql(sqlTexto);
        parametros(q, id, posicoes, converter);
        q.open();
        const QStringList nomes = q.fieldNames();
        std::vector<QStringList> r;
        for (int l = 0; l < q.recordCount(); ++l) {
            QStringList celulas;
            for (int c = 0; c < q.fieldCount(); ++c)
                celulas << nomes[c] + QLatin1Char('=') + db::textOf(q.valueAt(l, c));
            r.push_back(celulas);
        }
        return r;
    }

    void comparaCom(qlonglong id, const QString &converter = QStringLiteral("N"))
    {
        const int posicoes = banco.scalar(QStringLiteral("SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor "
                                                         "WHERE id_cotacao_compra = CAST(:id AS bigint)"), {id})
                                 .toInt();
        SCOPED_TRACE(QStringLiteral("quotation %1, %2 positions, converter %3").arg(id).arg(posicoes).arg(converter).toStdString());
        const QString atual = compras::montaSqlMateriais(posicoes).join(u'\n');
        const QString anterior = referencia::sqlMateriaisAnterior(posicoes).join(u'\n');

        db::Query diferenca(banco);
        diferenca.setSql(QStringList{
            QStringLiteral("SELECT (SELECT count(*) FROM (SELECT * FROM (%1) a EXCEPT ALL SELECT * FROM (%2) b) x),")
                .arg(atual, anterior),
            QStringLiteral("       (SELECT count(*) FROM (SELECT * FROM (%2) a EXCEPT ALL SELECT * FROM (%1) b) x)")
                .arg(atual, anterior)});
        parametros(diferenca, id, posicoes, converter);
        diferenca.open();
        EXPECT_EQ(db::textOf(diferenca.valueAt(0, 0)), "0") << "rows of the statement missing from the earlier one";
        EXPECT_EQ(db::textOf(diferenca.valueAt(0, 1)), "0") << "rows of the earlier statement missing";

        const std::vector<QStringList> novas = linhas(compras::montaSqlMateriais(posicoes), id, posicoes, converter);
        const std::vector<QStringList> antigas = linhas(referencia::sqlMateriaisAnterior(posicoes), id, posicoes, converter);
        ASSERT_EQ(novas.size(), antigas.size());
        ASSERT_FALSE(novas.empty());
        for (size_t l = 0; l < novas.size(); ++l)
            ASSERT_EQ(novas[l], antigas[l]) << "row " << l;
    }

    test::TestDatabase tdb;
    db::Database banco{QStringLiteral("Data_Base")};
};

TEST_F(ConsultaMateriaisEquivalencia, SameRowsInTheSameOrderOnQuotationsOfSeveralShapes)
{
    // 60 items x 7 suppliers: one line in seven unpriced; lines removed for some
    // positions; winners, some on several positions of an item; ties for the lowest;
    // units missing on the first positions; a closed offer.
    const qlonglong grande = gera(60, 7);
    const QString linhasDa = QStringLiteral(
        "(SELECT cm.id_cotacao_compra_material FROM orben_mat.cotacao_compra_material cm "
        "JOIN orben_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor) "
        "WHERE cf.id_cotacao_compra = %1 AND %2)");
    const std::pair<const char *, const char *> mudancas[] = {
        {"DELETE FROM orben_mat.cotacao_compra_material", "(cm.codigo_material + cf.ordem) % 5 = 0"},
        {"UPDATE orben_mat.cotacao_compra_material SET vencedor = 1", "(cm.codigo_material * cf.ordem) % 9 = 1"},
        {"UPDATE orben_mat.cotacao_compra_material SET valor_total = 100",
         "cm.codigo_material % 4 = 0 AND cf.ordem IN (2, 6)"},
        {"UPDATE orben_mat.cotacao_compra_material SET codigo_unidade_medida = NULL",
         "cm.codigo_material % 6 = 0 AND cf.ordem <= 2"},
        {"UPDATE orben_mat.cotacao_compra_material SET codigo_unidade_medida = NULL", "cm.codigo_material % 13 = 0"},
    };
    for (const auto &[comando, condicao] : mudancas)
        sql(QLatin1String(comando) + QStringLiteral(" WHERE id_cotacao_compra_material IN ")
                + linhasDa.arg(QStringLiteral("%1"), QLatin1String(condicao)),
            grande);
    sql(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra = %1 AND ordem = 3"),
        grande);
    comparaCom(grande);

    // Two currencies: position 2 in dollars (worth 5), position 5 in a currency without
    // an index; compared converted and as typed.
    tdb.exec("INSERT INTO orben_fin.indice (codigo_indice, descricao, cifra) VALUES (903, 'SEM INDICE', 'X$') "
             "ON CONFLICT DO NOTHING");
    sql(QStringLiteral("UPDATE orben_mat.cotacao_compra_fornecedor SET codigo_moeda = CASE ordem WHEN 2 THEN 902 ELSE 903 END "
                       "WHERE id_cotacao_compra = %1 AND ordem IN (2, 5)"),
        grande);
    comparaCom(grande, QStringLiteral("S"));
    comparaCom(grande, QStringLiteral("N"));

    // One supplier, and nobody at all.
    comparaCom(gera(15, 1));
    comparaCom(gera(12, 0));
}

} // namespace
