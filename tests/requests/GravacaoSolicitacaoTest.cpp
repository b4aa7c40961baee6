// The chain of checks and defaults that runs whenever a request row is stored, as a
// table of cases: each case changes the fixture or the valid request, stores it, and
// expects either the one message that refuses it (with nothing written and the row
// still being edited on the open screen) or the stored row.
#include "SolicitacaoFixture.h"

#include <QRadioButton>
#include <functional>

namespace {

// Each Caso is plain data: casos() builds the table, the instantiation near the end makes one
// named run of StoreChecks out of every entry, and that body reads its entry through GetParam(). A
// run goes through preparo, then abre(), then the valid request with altera on top, then grava(),
// and mensagem decides which set of expectations applies. The checks on the open row sit in a
// callback handed to dialogs->onModal before B_Novo is clicked, because they have to run while the
// dialog is up; the database is read again after the click returns. Two tests that need more steps
// than an entry can hold follow the table and share its SQL helpers.
struct Caso {
    const char *nome;
    QStringList preparo;                        // SQL run before the list opens
    std::function<void(db::Query &)> altera;    // changes to the valid request
    // Compared with the whole list of messages shown, so a second message fails the case too. The
    // text has to match to the letter, including trailing spaces and the \r inside some of them.
    QString mensagem;                           // the refusal; empty when it is stored
    QString gravado;                            // when stored: aprovado|unidade|objeto|conta
};

// It has no WHERE, so it switches every row of the configuration table. Cases list it in preparo,
// ahead of the SQL that adds the accounts.
const QString kUnificado = QStringLiteral("UPDATE orben.config_orben SET plano_contas_unificado = 1");
// Returns the SQL without running it, so that a case can list it in preparo. The account number is
// fixed at 3101, the one the valid request is stored with; id is the key that the cost object rows
// refer to, as in (1, 10) for account id 1 and cost object 10.
QString contaContabil(int id, int empresa, int centroCusto)
{
    return QStringLiteral("INSERT INTO orben_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, "
                          "possui_centro_custo) VALUES (%1, 3101, 'MATERIAL DE CONSUMO', %2, %3)")
        .arg(id).arg(empresa).arg(centroCusto);
}

// Sets a field of the query by name instead of typing into a control. A default QVariant() empties
// the field, which is how a case asks for a missing value.
void poe(db::Query &q, const char *campo, const QVariant &v) { q.field(QLatin1String(campo)).setValue(v); }

// An entry fills either mensagem or gravado and leaves the other as {}. A nullptr for altera
// becomes an empty std::function, meaning that the valid request goes in unchanged and only
// preparo makes the difference.
std::vector<Caso> casos()
{
    // What the unchanged valid request is stored as: approved, unit KG, cost object 10, account
    // 3101. Cases that end differently spell out their own row, such as P|KG|10|3101 for a
    // material whose identification makes the request wait for approval.
    const QString hoje = QStringLiteral("S|KG|10|3101");
    // An emptied warehouse is reported as number 0 in its refusal. The huge quantity is passed as
    // text because 1000000000000 does not fit in a 32-bit int. The two cases with cost object 20
    // and account rows for 10 show the split at work: with 10 and 30 allowed, 20 is refused; with
    // 10 alone, 20 is replaced by 10 and the row is stored.
    return {
        {"valid", {}, nullptr, {}, hoje},
        {"no_warehouse", {}, [](db::Query &q) { poe(q, "CODIGO_ALMOXARIFADO", QVariant()); },
         "ATENÇÃO: O almoxarifado 0 não pertence a empresa 1, ou não pertence ao material 1004! Por favor, verifique! ", {}},
        {"warehouse_of_another_company", {}, [](db::Query &q) { poe(q, "CODIGO_ALMOXARIFADO", 2); },
         "ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material 1004! Por favor, verifique! ", {}},
        {"inactive_stock_row", {"UPDATE orben_mat.estoque SET ativo = 0 WHERE codigo_material = 1004"}, nullptr,
         "Operação não permitida! Almoxarifado 1 desativado para o Material 1004! Verifique o cadastro de Materiais!", {}},
        {"blocked", {"INSERT INTO orben_mat.historico_bloqueio_material (codigo_material, tipo) VALUES (1004, 'B')"}, nullptr,
         "Não é possível realizar esta operação com um material bloqueado !", {}},
        {"write_offs_and_no_request_right",
         {"UPDATE orben.config_orben SET utiliza_baixa_solicit_compra = 1",
          "UPDATE orben_mat.grupo_usuario SET solicita_compra = 0 WHERE codigo_familia = 1 AND codigo_grupo = 1"},
         nullptr, "Material não pertence ao almoxarifado informado, verifique!", {}},
        {"write_offs_and_right", {"UPDATE orben.config_orben SET utiliza_baixa_solicit_compra = 1"}, nullptr, {}, hoje},
        {"no_default_unit", {}, [](db::Query &q) { poe(q, "CODIGO_MATERIAL", 1005); },
         "ATENÇÃO: Este material não possui uma unidade conversão default !", {}},
        {"not_released", {"UPDATE orben_mat.material SET data_visto = NULL WHERE codigo_material = 1004"}, nullptr,
         "ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento de Compras.", {}},
        {"no_identification_though_seen", {"UPDATE orben_mat.material SET codigo_identificacao = NULL WHERE codigo_material = 1004"},
         nullptr,
         "ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento de Compras.", {}},
        {"identification_may_not_buy", {"UPDATE orben_mat.material SET codigo_identificacao = 3 WHERE codigo_material = 1004"},
         nullptr, "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! ", {}},
        {"inactive_group", {"UPDATE orben_mat.grupo SET ativo = 0 WHERE codigo_familia = 1 AND codigo_grupo = 1"}, nullptr,
         "Não será possível comprar este material, pois o grupo do mesmo está desativado! \r"
         "(FAMILIA = 1 - ESCRITÓRIO; GRUPO = 1 - PAPELARIA)", {}},
        {"cost_object_of_another_employee", {}, [](db::Query &q) { poe(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO", 30); },
         "ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !", {}},
        {"linked_cost_object", {}, [](db::Query &q) { poe(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO", 20); }, {}, "S|KG|20|3101"},
        {"zero_quantity", {}, [](db::Query &q) { poe(q, "QUANTIDADE", 0); }, "A quantidade deve ser maior ZERO !", {}},
        {"negative_quantity", {}, [](db::Query &q) { poe(q, "QUANTIDADE", -3); }, "A quantidade deve ser maior ZERO !", {}},
        {"huge_quantity", {}, [](db::Query &q) { poe(q, "QUANTIDADE", QStringLiteral("1000000000000")); },
         "A quantidade informada é grande demais.", {}},
        {"awaits_approval", {"UPDATE orben_mat.material SET codigo_identificacao = 2 WHERE codigo_material = 1004"}, nullptr,
         {}, "P|KG|10|3101"},
        {"unified_cost_object_outside_the_split",
         {kUnificado, contaContabil(1, 1, 1), "INSERT INTO orben_fis.conta_contabil_objeto_custo VALUES (1, 10), (1, 30)"},
         [](db::Query &q) { poe(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO", 20); },
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", {}},
        // An account that allows one cost object gives it to the row, as leaving the
        // account field does, before the row's own is judged.
        {"unified_account_with_one_cost_object_fills_it",
         {kUnificado, contaContabil(1, 1, 1), "INSERT INTO orben_fis.conta_contabil_objeto_custo VALUES (1, 10)"},
         [](db::Query &q) { poe(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO", 20); }, {}, "S|KG|10|3101"},
        {"unified_account_without_cost_object", {kUnificado, contaContabil(1, 1, 0)}, nullptr, {}, "S|KG||3101"},
        {"unified_account_takes_the_users_cost_object", {kUnificado, contaContabil(1, 1, 1)},
         [](db::Query &q) { poe(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO", QVariant()); }, {}, "S|KG|10|3101"},
        {"unified_account_of_another_company", {kUnificado, contaContabil(1, 2, 0)}, nullptr,
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
         "É necessário configurá-la no cadastro de Plano de Contas! ", {}},
        {"unified_inactive_account", {kUnificado, contaContabil(1, 1, 0), "UPDATE orben_ger.empenho SET ativo = 0 WHERE codigo_empenho = 3101"},
         nullptr,
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
         "É necessário configurá-la no cadastro de Plano de Contas! ", {}},
    };
}

} // namespace

// Adds the parameter to the shared fixture from outside, so the same SolicitacaoTest still serves
// the plain TEST_F tests.
class GravacaoTest : public SolicitacaoTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(GravacaoTest, StoreChecks)
{
    const Caso &c = GetParam();
    // Has to come before abre(), so that the screen opens on the configuration and data of the
    // case.
    for (const QString &sql : c.preparo)
        banco.exec(sql);
    abre();
    // The fixture already holds requests, so the checks below compare with this count and not with
    // zero.
    const int antes = solicitacoes();
    // Set inside the callback and asserted after the click. Without it, a dialog that never opened
    // would skip every expectation in there and the case could pass unnoticed.
    bool executado = false;
    dialogs->onModal([&](QDialog &d) {
        detalhe().rbAplicacaoDireta->click();
        preencheValida();
        // Runs after preencheValida(), which would otherwise overwrite the field that the case is
        // about.
        if (c.altera)
            c.altera(q());
        // Read before storing, so that a refusal can be shown to leave the typed quantity as it
        // was.
        const QString quantidade = q().field("QUANTIDADE").asString();
        const bool gravou = grava();
        executado = true;
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(gravou) << dialogs->messageTexts().join(" | ").toStdString();
            EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
        } else {
            EXPECT_FALSE(gravou);
            EXPECT_EQ(dialogs->messageTexts(), QStringList{c.mensagem});
            // Still on the screen, still editing what was typed, nothing half-written.
            EXPECT_TRUE(d.isVisible());
            // A refused new request must remain an insertion: neither posted nor cancelled, so the
            // user can correct it and store again.
            EXPECT_EQ(q().state(), db::State::Insert);
            EXPECT_EQ(q().field("QUANTIDADE").asString(), quantidade);
            EXPECT_FALSE(banco.inTransaction());
        }
        d.close();
    });
    dialogs->answer(ui::mrNo); // the close question after a refusal: give it up
    tela->B_Novo->click();
    ASSERT_TRUE(executado);
    if (c.mensagem.isEmpty()) {
        // ASSERT and not EXPECT, because the next query takes the row with the highest number and
        // would read some other request if none had been added.
        ASSERT_EQ(solicitacoes(), antes + 1);
        // concat_ws leaves out NULL arguments together with their separator, so COALESCE keeps the
        // place of an empty cost object: S|KG||3101 and not S|KG|3101.
        EXPECT_EQ(texto("SELECT concat_ws('|', aprovado, codigo_unidade_medida, COALESCE(codigo_objeto_custo_orcamento::text, ''), "
                        "codigo_empenho) FROM orben_mat.solicitacao_compra ORDER BY numero_solicitacao DESC LIMIT 1"),
                  c.gravado);
        // Cost object written to both columns; approval dated today when approved.
        EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE numero_solicitacao > 100 "
                        "AND codigo_objeto_custo IS NOT DISTINCT FROM codigo_objeto_custo_orcamento "
                        "AND (aprovado = 'P') = (data_aprovacao IS NULL) "
                        "AND (data_aprovacao IS NULL OR data_aprovacao = date_trunc('day', orben.sysdate()))"),
                  1);
    } else {
        EXPECT_EQ(solicitacoes(), antes);
    }
}

// The name of each entry becomes part of the test name, so it has to be unique and made of
// letters, digits and underscores only; gtest rejects anything else.
INSTANTIATE_TEST_SUITE_P(Casos, GravacaoTest, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

// A stock request under the unified chart hides the classification and takes the
// group's stock account and the warehouse's cost object.
TEST_F(SolicitacaoTest, UnifiedStockRequestTakesTheGroupsStockAccountAndTheWarehousesCostObject)
{
    banco.exec(kUnificado);
    banco.exec(contaContabil(1, 1, 0));
    banco.exec("INSERT INTO orben_ger.empenho (codigo_empenho, descricao) VALUES (1501, 'ESTOQUE DE EMBALAGENS')");
    // Account id 2 carries number 1501, while id 1 above carries 3101. The group is then pointed
    // at id 2, so a stored 1501 shows that the id was followed to its account number.
    banco.exec("INSERT INTO orben_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa) "
               "VALUES (2, 1501, 'ESTOQUE DE EMBALAGENS', 1)");
    banco.exec("UPDATE orben_mat.grupo SET conta_contabil = 2 WHERE codigo_familia = 1 AND codigo_grupo = 1");
    abre();
    dialogs->onModal([&](QDialog &) {
        detalhe().rbEstoque->click();
        EXPECT_TRUE(detalhe().GroupBox1->isHidden());
        preencheValida();
        poe(q(), "TIPO", 1);
        // Account and cost object are emptied after preencheValida(), so the 1501 and 10 expected
        // below cannot be values that the test typed itself.
        poe(q(), "CODIGO_EMPENHO", QVariant());
        poe(q(), "CODIGO_OBJETO_CUSTO_ORCAMENTO", QVariant());
        EXPECT_TRUE(grava()) << dialogs->messageTexts().join(" | ").toStdString();
        detalhe().close();
    });
    tela->B_Novo->click();
    // Numbers above 100 pick out the new request. Joining with || gives NULL if either column is
    // NULL, so a default that was not filled in fails the comparison as well.
    EXPECT_EQ(texto("SELECT codigo_empenho || '|' || codigo_objeto_custo_orcamento FROM orben_mat.solicitacao_compra "
                    "WHERE numero_solicitacao > 100"),
              "1501|10");
}

// A new request of a material with pending requests asks first; "No" stores nothing,
// and changing an existing request does not ask.
TEST_F(SolicitacaoTest, PendingRequestsAskBeforeANewRequestOnly)
{
    abre();
    const int antes = solicitacoes();
    dialogs->onModal([&](QDialog &d) {
        detalhe().rbAplicacaoDireta->click();
        preencheValida();
        poe(q(), "CODIGO_MATERIAL", 1002);
        // The material was set in code, so the test asks for the pending figures to be refreshed
        // before it reads them.
        detalhe().AtualizaIndicadores();
        EXPECT_NE(detalhe().stSolicitacoesPendentes->text(), "0,00");
        EXPECT_TRUE(detalhe().B_SolicitacoesPendentes->isVisibleTo(&detalhe()));
        dialogs->answer(ui::mrNo);
        EXPECT_FALSE(grava());
        EXPECT_EQ(dialogs->messageTexts(),
                  QStringList{"Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. "
                              "Realmente deseja continuar? "});
        EXPECT_TRUE(d.isVisible());
        // Second attempt on the same open dialog: the row refused by "No" is still being edited
        // and is stored as it stands once the answer is "Yes".
        dialogs->answer(ui::mrYes);
        EXPECT_TRUE(grava());
        d.close();
    });
    tela->B_Novo->click();
    // One more row after two attempts, so the one answered with "No" added nothing.
    EXPECT_EQ(solicitacoes(), antes + 1);

    // Changing request 2026/3 (awaiting approval, with 2026/1 of the same material...) asks
    // nothing, and keeps the approval it has.
    dialogs->clear();
    // B_Altera works on the current row of the list, so request 3 has to be found before the
    // click. The messages were cleared first, since the check after the click expects none at all.
    ASSERT_TRUE(q().locate("NUMERO_SOLICITACAO", {3}));
    dialogs->onModal([&](QDialog &d) {
        poe(q(), "QUANTIDADE", 7);
        EXPECT_TRUE(grava()) << dialogs->messageTexts().join(" | ").toStdString();
        d.close();
    });
    tela->B_Altera->click();
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
    // Quantity and approval joined: 7 is the new quantity and P the approval that the change must
    // leave alone.
    EXPECT_EQ(texto("SELECT quantidade::int || aprovado FROM orben_mat.solicitacao_compra WHERE numero_solicitacao = 3"), "7P");
}
