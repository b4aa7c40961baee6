// The request list: its controls, the situations, company and period it lists, the
// colours, the write-off and its cancellation, deleting a request with its
// attachments, and opening one request read-only for another screen.
#include "SolicitacaoFixture.h"

#include "LanguageDispatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Drives the request list through its own controls and checks the rows it holds, the messages it
// shows and what ends up in the database. Filters are set first and applied by clicking b_executa,
// after which numeros() reduces the listed rows to a sorted list of request numbers. Questions are
// answered ahead of time with dialogs->answer, so each answer must be given before the click that
// asks. Messages pile up in dialogs, which is why some checks look only at the last one and others
// clear the list first.
QStringList numeros(db::Query &q)
{
    QStringList r;
    const int c = q.fieldIndex(QStringLiteral("NUMERO_SOLICITACAO"));
    for (int i = 0; i < q.recordCount(); ++i)
        r << q.valueAt(i, c).toString();
    // Makes the comparison independent of the order of the list. The sort is by text, so 10 would
    // come before 2 in an expected list.
    r.sort();
    return r;
}

} // namespace

// The filters add up, since no step undoes the one before: 1, 2, 3 at opening; 1, 2 without the
// awaiting ones; 1, 2, 4 with every company; 4 alone from 6 January on.
TEST_F(SolicitacaoTest, ListShowsItsControlsAndListsBySituationCompanyAndPeriod)
{
    abre();
    EXPECT_EQ(tela->windowTitle(), "Solicitação de Compra");
    EXPECT_EQ(tela->b_legenda->text(), "&Legenda");
    EXPECT_EQ(tela->b_baixar->text(), "&Baixar");
    EXPECT_TRUE(tela->CheckBox1->isChecked());
    EXPECT_TRUE(tela->CheckBox2->isChecked());
    EXPECT_FALSE(tela->CheckBox3->isChecked());
    EXPECT_TRUE(tela->CheckBox4->isChecked());
    EXPECT_FALSE(tela->CheckBox5->isChecked());
    // Without write-offs their controls are hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{tela->b_baixar, tela->b_LimparSolicitacoes, tela->Combo_Tipo,
                                                       tela->Edit_Solicitacao, tela->CheckBox6})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // The column is addressed by position, so adding or moving a grid column before it breaks this
    // check.
    EXPECT_EQ(tela->DBGrid1->queryModel()->headerData(11, Qt::Horizontal, Qt::DisplayRole).toString(), "Empenho");

    // Company 1, awaiting and approved.
    EXPECT_EQ(numeros(q()), (QStringList{"1", "2", "3"}));
    tela->CheckBox1->setChecked(false);
    tela->b_executa->click();
    EXPECT_EQ(numeros(q()), (QStringList{"1", "2"}));
    // Every company.
    tela->DBLookupComboBox1->setCurrentIndex(tela->DBLookupComboBox1->findData(0));
    tela->b_executa->click();
    EXPECT_EQ(numeros(q()), (QStringList{"1", "2", "4"}));
    // From 06/01/2026 on.
    tela->cxDateEdit1->setDate(QDate(2026, 1, 6));
    tela->b_executa->click();
    EXPECT_EQ(numeros(q()), (QStringList{"4"}));
    // A period ending before it starts is refused, and the list stays as it was.
    tela->cxDateEdit2->setDate(QDate(2026, 1, 1));
    // The start is still 6 January from the step above, so an end of 1 January makes the period
    // run backwards.
    tela->b_executa->click();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{"A data final do período é anterior à data inicial."});
    EXPECT_EQ(numeros(q()), (QStringList{"4"}));
}

TEST_F(SolicitacaoTest, ColoursFollowTheSituation)
{
    // 2 in a process without order, 4 bought, 3 awaiting, 1 approved; a refused one. The
    // processes themselves do not matter here.
    banco.exec("SET session_replication_role = replica");
    banco.exec("UPDATE orben_mat.solicitacao_compra SET ano_processo = 2026, numero_processo = 5 WHERE numero_solicitacao = 2");
    // Request 4 belongs to another company, and the list opens on company 1, so it is moved there
    // to be listed at all. The item number, on top of the process, is what sets it apart from
    // request 2.
    banco.exec("UPDATE orben_mat.solicitacao_compra SET ano_processo = 2026, numero_processo = 6, id_item_compra = 9, "
               "codigo_empresa = 1 WHERE numero_solicitacao = 4");
    banco.exec("INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, "
               "codigo_material, quantidade, codigo_unidade_medida, aprovado) VALUES (2026, 50, 1, now(), 1001, 1, 'CX', 'N')");
    // In the replica role PostgreSQL does not fire ordinary triggers, foreign key checks included,
    // which lets the rows above name processes that do not exist. The role is put back before the
    // screen opens, so the screen works under the normal rules.
    banco.exec("SET session_replication_role = DEFAULT");
    abre();
    // These two are off when the list opens; they are turned on so that all five requests are
    // there to be found.
    for (QCheckBox *c : {tela->CheckBox3, tela->CheckBox5})
        c->setChecked(true);
    tela->b_executa->click();
    // Locating a request makes it the current row, and that row number is then used to ask the
    // grid's model for the text colour of its first column. A request that is not listed is
    // reported here, by number.
    const auto cor = [&](int numero) {
        EXPECT_TRUE(q().locate("NUMERO_SOLICITACAO", {numero}));
        return tela->DBGrid1->queryModel()->data(tela->DBGrid1->queryModel()->index(q().row(), 0), Qt::ForegroundRole)
            .value<QColor>();
    };
    EXPECT_EQ(cor(1), QColor(0, 128, 0));
    // A process number is enough to turn request 2 blue, and an order item as well turns request 4
    // black.
    EXPECT_EQ(cor(2), QColor(Qt::blue));
    EXPECT_EQ(cor(3), QColor(128, 0, 128));
    EXPECT_EQ(cor(4), QColor(Qt::black));
    EXPECT_EQ(cor(50), QColor(Qt::red));
}

TEST_F(SolicitacaoTest, WriteOffAndItsCancellation)
{
    // Set before abre(), because the write-off controls are shown or hidden according to it.
    banco.exec("UPDATE orben.config_orben SET utiliza_baixa_solicit_compra = 1");
    abre();
    EXPECT_FALSE(tela->b_baixar->isHidden());
    EXPECT_FALSE(tela->CheckBox6->isHidden());
    // The current row matters twice: it is the one that gets picked, and its state is what the
    // selected type is checked against.
    ASSERT_TRUE(q().locate("NUMERO_SOLICITACAO", {1}));
    // Nothing picked yet.
    tela->b_baixarClick();
    EXPECT_EQ(dialogs->messageTexts().last(), "Selecione a(s) solicitação(ões) primeiro!");
    // Ctrl+A picks the current request; 2 is typed after it.
    tela->SelecionaParaBaixa();
    EXPECT_EQ(tela->Edit_Solicitacao->text(), "1");
    tela->Edit_Solicitacao->setText("1, 2");
    // "Cancelar" with a current request not written off is the wrong kind.
    tela->Combo_Tipo->setCurrentIndex(1);
    tela->b_baixarClick();
    EXPECT_EQ(dialogs->messageTexts().last(), "Tipo selecionado incorreto!! Selecione outro.");
    // "No" writes nothing off.
    tela->Combo_Tipo->setCurrentIndex(0);
    dialogs->answer(ui::mrNo);
    tela->b_baixarClick();
    EXPECT_EQ(dialogs->messageTexts().last(), "Registro(s) não baixado(s)!");
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE data_baixa IS NOT NULL"), 0);
    // A typed entry that is not a request number is refused before anything changes.
    tela->Edit_Solicitacao->setText("1, 2); DELETE FROM x; --");
    tela->b_baixarClick();
    EXPECT_TRUE(dialogs->messageTexts().last().contains("não é um número de solicitação"));
    // The valid 1 at the start of the text is not written off either: one bad entry stops the
    // whole list.
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE data_baixa IS NOT NULL"), 0);
    tela->Edit_Solicitacao->setText("1, 2");
    dialogs->answer(ui::mrYes);
    tela->b_baixarClick();
    EXPECT_EQ(dialogs->messageTexts().last(), "Registro(s) baixado(s)!!");
    // The picked numbers are emptied once the write-off is done, so they are not taken again by
    // the next one.
    EXPECT_TRUE(tela->Edit_Solicitacao->text().isEmpty());
    // Each number is joined with the user who wrote it off. The expected user is asked of the same
    // database, so the test does not depend on the account it runs under.
    EXPECT_EQ(texto("SELECT string_agg(numero_solicitacao || usuario_baixa, ',' ORDER BY 1) FROM orben_mat.solicitacao_compra "
                    "WHERE data_baixa IS NOT NULL"),
              "1" + texto("SELECT orben.usuario_atual()") + ",2" + texto("SELECT orben.usuario_atual()"));

    // Only written-off requests listed; the button follows the current row.
    for (QCheckBox *c : {tela->CheckBox1, tela->CheckBox2, tela->CheckBox3, tela->CheckBox4, tela->CheckBox5})
        c->setChecked(false);
    // With the other situations off, only the two requests just written off are left, and the
    // current row is one of them, which turns the button into a cancellation.
    tela->CheckBox6->setChecked(true);
    tela->b_executa->click();
    EXPECT_EQ(numeros(q()), (QStringList{"1", "2"}));
    EXPECT_EQ(tela->b_baixar->text(), "&Cancelar baixa");
    tela->b_LimparSolicitacoesClick();
    tela->SelecionaParaBaixa();
    tela->Combo_Tipo->setCurrentIndex(1);
    dialogs->answer(ui::mrYes);
    tela->b_baixarClick();
    EXPECT_EQ(dialogs->messageTexts().last(), "Registro(s) cancelado(s)!!");
    // Only the current request was picked this time, so one of the two write-offs is cancelled and
    // the other stays.
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE data_baixa IS NOT NULL"), 1);
}

TEST_F(SolicitacaoTest, DeletingARequestTakesItsAttachmentsAlong)
{
    banco.exec("INSERT INTO orben_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo) "
               "VALUES (2026, 3, 'orcamento.pdf')");
    abre();
    ASSERT_TRUE(q().locate("NUMERO_SOLICITACAO", {3}));
    // "No" comes first, to show that the request survives the question; the same click with "Yes"
    // then deletes it.
    dialogs->answer(ui::mrNo);
    tela->B_Exclui->click();
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE numero_solicitacao = 3"), 1);
    dialogs->answer(ui::mrYes);
    tela->B_Exclui->click();
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.solicitacao_compra WHERE numero_solicitacao = 3"), 0);
    // Counts the whole table, so the attachment inserted above must be its only row for this to
    // reach zero.
    EXPECT_EQ(conta("SELECT count(*) FROM orben_mat.solicitacao_compra_anexos"), 0);
    EXPECT_EQ(numeros(q()), (QStringList{"1", "2"}));
}

TEST_F(SolicitacaoTest, OneRequestOpensReadOnlyWithoutTheList)
{
    // Built directly and not through abre(), so the list is never opened; the check after the call
    // confirms that it stays hidden.
    tela = std::make_unique<TF_Solicitacao_Compra2_Novo>();
    // Tells a dialog that opened from one that did not, since the checks in the callback would
    // otherwise be skipped in silence.
    bool aberta = false;
    dialogs->onModal([&](QDialog &d) {
        aberta = true;
        EXPECT_EQ(q().field("NUMERO_SOLICITACAO").asInteger(), 3);
        EXPECT_FALSE(detalhe().B_Grava->isEnabled());
        EXPECT_FALSE(detalhe().B_Novo->isEnabled());
        EXPECT_FALSE(detalhe().DBEdit2->isEnabled());
        EXPECT_FALSE(detalhe().B_AdicionaAnexo->isEnabled());
        EXPECT_TRUE(detalhe().B_Sair->isEnabled());
        // Viewing an attachment and leaving stay possible, while storing, adding and typing are
        // off.
        EXPECT_TRUE(detalhe().B_VisualizaAnexo->isEnabled());
        d.close();
    });
    EXPECT_TRUE(tela->ConsultaSolicitacao(2026, 3));
    EXPECT_TRUE(aberta);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(" | ").toStdString();
    // A request that does not exist gives false and one message. The check just above found no
    // messages, so this one is known to come from the second call.
    EXPECT_FALSE(tela->ConsultaSolicitacao(2026, 999));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{"Solicitação 2026/999 não encontrada."});
}

TEST_F(SolicitacaoTest, ScreensAndRefusalsSpeakSpanishAndEnglish)
{
    abre();
    struct Idioma {
        int codigo;
        const char *titulo, *detalhe, *legenda, *baixar, *recusa;
    };
    // Portuguese comes last, so a run through all entries ends with the active language set to it.
    const Idioma idiomas[] = {
        {i18n::Spanish, "Solicitud de Compra", "Detalle Solicitud de Compra", "&Leyenda", "&Dar de baja",
         "¡La cantidad debe ser mayor que CERO!"},
        {i18n::English, "Purchase Request", "Purchase Request Detail", "&Legend", "&Write off",
         "The quantity must be greater than ZERO!"},
        {i18n::Portuguese, "Solicitação de Compra", "Detalhe Solicitação de Compra", "&Legenda", "&Baixar",
         "A quantidade deve ser maior ZERO !"},
    };
    for (const Idioma &i : idiomas) {
        // The language changes while the list is open, so the texts checked below must follow
        // without the screen being built again.
        i18n::setActiveLanguage(i.codigo);
        EXPECT_EQ(tela->windowTitle(), i.titulo);
        EXPECT_EQ(detalhe().windowTitle(), i.detalhe);
        EXPECT_EQ(tela->b_legenda->text(), i.legenda);
        EXPECT_EQ(tela->b_baixar->text(), i.baixar);
        // Drops the refusal of the previous language; the comparison below expects exactly one
        // message.
        dialogs->clear();
        dialogs->onModal([&](QDialog &d) {
            detalhe().rbAplicacaoDireta->click();
            preencheValida();
            q().field("QUANTIDADE").setValue(0);
            EXPECT_FALSE(grava());
            EXPECT_EQ(dialogs->messageTexts(), QStringList{i.recusa});
            // Gives up the refused row before closing, so that no unfinished edit is left when the
            // next language starts a new request.
            q().cancel();
            d.close();
        });
        tela->B_Novo->click();
    }
}
