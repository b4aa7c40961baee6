// The base of the report-parameter screens: "&Visualiza" and "&Imprime" run the derived
// screen's handlers inside a protection that ignores a second click while a report is
// being produced, both buttons follow the user's print permission on the screen, and
// the print dialog is at hand for screens that let the person choose a printer.
#pragma once

#include "BaseForm.h"

#include <functional>
#include <memory>

class QPrinter;

class TF_Print_Form : public BaseForm {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget *parent = nullptr);
    ~TF_Print_Form() override;
    void retranslateUi() override;

    QToolButton *B_Visualiza;
    QToolButton *B_Imprime;
    QFrame *ToolButton1;
    QToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Visualiza1, *Imprime1, *N1, *Sair1;

    // The derived screen's own handlers of the two buttons, run by the guarded clicks.
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    // True while one of them runs.
    bool BotaoClicado = false;

    // The printer the screen's reports print on, made on first use.
    QPrinter &printer();

protected:
    // What the derived screen does on each button.
    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}

    void FormCreate();
    void FormShow() override;
    void B_SairClick() { close(); }
    // Opens the print dialog (page ranges allowed) on the screen's printer; false when
    // the person cancels.
    bool B_ConfiguraClick();

private:
    void cliqueProtegido(const std::function<void()> &evento);

    std::unique_ptr<QPrinter> m_printer;
};
