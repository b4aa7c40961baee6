// The request screens' look-ups: the material search lists by name, and a material's last
// purchases show the delivery the order expects, as the order keeps it.
#include "SolicitacaoFixture.h"

#include "TF_PesquisaGlobal2.h"
#include "TF_Rel_Historico_Consumo_Compras.h"

#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

// Clicking B_Novo runs the whole chain before it returns: the outer handler works the detail
// screen, its SpeedButton6 opens the search, and the inner handler copies the names and rejects
// the search. That is why both handlers and the answer are set up before the click and the names
// are checked after it.
TEST_F(SolicitacaoTest, MaterialSearchListsTheMaterialsByName)
{
    abre();
    QStringList nomes;
    dialogs->onModal([&](QDialog &d) {
        detalhe().rbAplicacaoDireta->click();
        // Queued just before the click that opens the search, because a modal screen is driven by
        // the handler waiting at that moment.
        dialogs->onModal([&](QDialog &p) {
            // The cast to a reference throws std::bad_cast if another dialog comes up here.
            auto &pesquisa = dynamic_cast<TF_PesquisaPalavra &>(p);
            for (int r = 0; r < pesquisa.Query->recordCount(); ++r)
                nomes << pesquisa.Query->valueAt(r, 1).toString();
            p.reject();
        });
        detalhe().SpeedButton6->click();
        d.close();
    });
    dialogs->answer(ui::mrNo);
    tela->B_Novo->click();
    // An empty or one-name list is in order by itself, so a minimum is required before the order
    // is compared.
    ASSERT_GE(nomes.size(), 3) << nomes.join(", ").toStdString();
    QStringList ordenados = nomes;
    // QString compares code units, not by locale: 'Z' (90) sorts before 'a' (97), and the search's
    // order has to agree with that.
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(nomes, ordenados);
}

TEST_F(SolicitacaoTest, LastPurchasesShowTheDeliveryTheOrderExpects)
{
    // An order issued with a 10-day term whose expected delivery was moved to 25 days, and
    // the receipt that delivered it.
    const qlonglong id = banco.scalar("SELECT compras_teste.novo_processo(1, ARRAY[1003], ARRAY[10]::numeric[])").toLongLong();
    banco.scalar("SELECT compras_teste.participa(CAST(:id AS bigint), 101)", {id});
    const int oc = banco.scalar("SELECT compras_teste.ordem_aprovada(CAST(:id AS bigint), 101, ARRAY[1003], "
                                "ARRAY[10]::numeric[], ARRAY[12.5]::numeric[])",
                                {id}).toInt();
    // 25 days differ from the 10-day term, so a date worked out from the term would fail the check
    // below.
    banco.exec(QStringLiteral(
        "UPDATE orben_mat.ordem_compra SET previsao_entrega = date_trunc('day', data_emissao) + interval '25 days' "
        "WHERE numero_ordem_compra = %1").arg(oc));
    // A single statement, so that the note's generated key reaches both the item and the link to
    // the order. PostgreSQL runs the insert in i although nothing reads from it. The amounts
    // agree: 10 pieces at 12.5 make 125.
    banco.exec(QStringLiteral(
        "WITH n AS (INSERT INTO orben_mat.nota_entrada (numero_nota, codigo_empresa, codigo_fornecedor, data_emissao, "
        "data_entrada, valor_total) VALUES (777, 1, 101, orben.sysdate(), orben.sysdate(), 125) "
        "RETURNING sequencial_nota_entrada), i AS (INSERT INTO orben_mat.item_entrada (sequencial_nota_entrada, "
        "codigo_material, codigo_almoxarifado, codigo_unidade_medida, quantidade, valor_unitario, valor_total) "
        "SELECT sequencial_nota_entrada, 1003, 1, 'PC', 10, 12.5, 125 FROM n) "
        "INSERT INTO orben_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra, sequencial_nota_entrada) "
        "SELECT o.ano_ordem_compra, o.numero_ordem_compra, n.sequencial_nota_entrada FROM n, orben_mat.ordem_compra o "
        "WHERE o.numero_ordem_compra = %1").arg(oc));
    const QDate esperada = banco.scalar(QStringLiteral("SELECT previsao_entrega FROM orben_mat.ordem_compra "
                                                       "WHERE numero_ordem_compra = %1").arg(oc))
                               .toDate();

    TF_Rel_Historico_Consumo_Compras relatorio;
    relatorio.Q_Ultima_Compra->param(QStringLiteral("material")).setValue(1003);
    relatorio.Q_Ultima_Compra->open();
    ASSERT_EQ(relatorio.Q_Ultima_Compra->recordCount(), 1);
    // Only the dates are compared; the time of day plays no part.
    EXPECT_EQ(relatorio.Q_Ultima_Compra->field(QStringLiteral("PREVISAO_ENTREGA")).asDateTime().date(), esperada);
    EXPECT_EQ(relatorio.Q_Ultima_Compra->field(QStringLiteral("ORDEM_COMPRA")).asString(),
              banco.scalar(QStringLiteral("SELECT ano_ordem_compra || '/' || numero_ordem_compra FROM orben_mat.ordem_compra "
                                          "WHERE numero_ordem_compra = %1").arg(oc)).toString());
}
