// The busy overlay and the windows that wait for a person: a dialog or message box
// opened while the overlay is up must never lie under it.
#include "Dialogs.h"
#include "QtApp.h"
#include "ScriptedDialogs.h"
#include "TF_Loading.h"

#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Loading, StepsAsideWhileADialogWaitsForThePersonAndComesBackAfter)
{
    test::qtApp();
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    ui::LoadingScope carregando(&owner, QStringLiteral("Adicionando material(is). Por favor aguarde..."));
    ui::TF_Loading *overlay = carregando.overlay();
    ASSERT_TRUE(overlay->isVisible());

    // A screen shown the way the module shows its screens (the scripted service shows it
    // as a person's would be, active): the overlay is not above it while it is open.
    {
        ui::ScopedScriptedDialogs dialogs;
        bool vistoDuranteDialogo = true;
        dialogs->onModal([&](QDialog &d) {
            vistoDuranteDialogo = overlay->isVisible();
            d.accept();
        });
        QDialog adiciona(&owner);
        adiciona.setWindowTitle(QStringLiteral("Adiciona Solicitação na Cotação de Compra"));
        ui::Dialogs::instance().showModal(adiciona);
        EXPECT_FALSE(vistoDuranteDialogo);
    }
    EXPECT_TRUE(overlay->isVisible()) << "the work goes on after the dialog: the overlay is back";

    // A real modal message box (a nested event loop), answered by a timer.
    bool vistoDuranteMensagem = true;
    QTimer::singleShot(0, [&] {
        vistoDuranteMensagem = overlay->isVisible();
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    QMessageBox::information(&owner, QStringLiteral("Informação"), QStringLiteral("Existe fornecedor com contrato."));
    EXPECT_FALSE(vistoDuranteMensagem);
    EXPECT_TRUE(overlay->isVisible());

    // Two windows at once: the overlay comes back only when both are gone.
    QDialog a(&owner), b(&owner);
    a.show();
    b.show();
    EXPECT_FALSE(overlay->isVisible());
    a.hide();
    EXPECT_FALSE(overlay->isVisible());
    b.hide();
    EXPECT_TRUE(overlay->isVisible());
}

TEST(Loading, ADialogOpenBeforeTheWorkDoesNotHideItsOverlay)
{
    test::qtApp();
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    // The request dialog is up and its "Adicionar" starts the work: the overlay shows.
    QDialog dialogo(&owner);
    dialogo.show();
    ui::LoadingScope carregando(&owner, QStringLiteral("Adicionando material(is). Por favor aguarde..."));
    EXPECT_TRUE(carregando.overlay()->isVisible());
    dialogo.hide();
    EXPECT_TRUE(carregando.overlay()->isVisible());
    // Tool tips and pop-ups do not wait for anybody.
    QWidget dica(nullptr, Qt::ToolTip);
    dica.show();
    EXPECT_TRUE(carregando.overlay()->isVisible());
}
