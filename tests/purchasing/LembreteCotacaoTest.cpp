// The answer deadline on the quotation header and the reminders in the supplier panels,
// as a buyer sees and changes them: the stored deadline shown on the suite's clock, a new
// one stored and logged, no deadline at all; the last reminder and the count, and one
// supplier's reminders turned off.
#include "DetalheFixture.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>

class LembreteCotacaoTest : public DetalheTest {
protected:
    QString prazo(qlonglong id)
    {
        return texto(QStringLiteral("SELECT COALESCE(to_char(prazo_resposta AT TIME ZONE orben.fuso_relogio(), "
                                    "'DD/MM/YYYY HH24:MI'), '-') FROM orben_mat.cotacao_compra "
                                    "WHERE id_cotacao_compra = CAST(:id AS bigint)"),
                     {id});
    }
};

TEST_F(LembreteCotacaoTest, TheBuyerSeesAndChangesTheDeadlineAndTheReminders)
{
    const qlonglong id = cotacao({101, 102});
    banco.scalar(QStringLiteral(
        "UPDATE orben_mat.cotacao_compra SET prazo_resposta = timestamp '2026-12-20 17:00' AT TIME ZONE orben.fuso_relogio() "
        "WHERE id_cotacao_compra = CAST(:id AS bigint) RETURNING 1"), {id});
    banco.scalar(QStringLiteral(
        "INSERT INTO orben_mat.cotacao_compra_lembrete (id_cotacao_compra_fornecedor, quantidade, ultimo_envio) "
        "VALUES (compras_teste.participacao(CAST(:id AS bigint), 101), 2, "
        "        timestamp '2026-12-19 09:30' AT TIME ZONE orben.fuso_relogio()) RETURNING 1"), {id});

    abreDetalhe(QStringLiteral("COTACAO TESTE"), [&](TF_CotacaoCompraDetalhe &d) {
        auto *chkPrazo = pega<QCheckBox>(d, "chkPrazoResposta");
        auto *edtPrazo = pega<QDateTimeEdit>(d, "edtPrazoResposta");
        EXPECT_EQ(chkPrazo->text(), "Prazo Resposta");
        EXPECT_TRUE(chkPrazo->isChecked());
        EXPECT_EQ(edtPrazo->dateTime(), QDateTime(QDate(2026, 12, 20), QTime(17, 0)));
        EXPECT_EQ(pega<QLabel>(d, "lblLembrete_1")->text(), "Lembrete enviado em 19/12/2026 09:30 (2 enviado(s))");
        EXPECT_EQ(pega<QLabel>(d, "lblLembrete_2")->text(), "Nenhum lembrete enviado");
        EXPECT_TRUE(pega<QCheckBox>(d, "chkLembrete_1")->isChecked());

        // A new deadline is stored at once, and the history names the buyer.
        edtPrazo->setDateTime(QDateTime(QDate(2026, 12, 22), QTime(10, 0)));
        emit edtPrazo->editingFinished();
        EXPECT_EQ(prazo(id), "22/12/2026 10:00");
        EXPECT_EQ(texto(QStringLiteral(
                      "SELECT to_char(prazo_anterior AT TIME ZONE orben.fuso_relogio(), 'DD HH24:MI') || '>' "
                      "|| to_char(prazo_atual AT TIME ZONE orben.fuso_relogio(), 'DD HH24:MI') || ' ' || usuario "
                      "FROM orben_mat.cotacao_compra_prazo_log WHERE id_cotacao_compra = CAST(:id AS bigint) "
                      "ORDER BY id_cotacao_compra_prazo_log DESC LIMIT 1"), {id}),
                  "20 17:00>22 10:00 " + texto(QStringLiteral("SELECT orben.usuario_atual()")));

        // The second supplier's reminders off.
        pega<QCheckBox>(d, "chkLembrete_2")->click();
        EXPECT_EQ(conta(QStringLiteral("SELECT desativado FROM orben_mat.cotacao_compra_lembrete "
                                       "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), 102)"),
                        {id}),
                  1);
        EXPECT_FALSE(pega<QCheckBox>(d, "chkLembrete_2")->isChecked());

        // No deadline: none stored, the date box off.
        chkPrazo->click();
        EXPECT_EQ(prazo(id), "-");
        EXPECT_FALSE(edtPrazo->isEnabled());
    });
}
