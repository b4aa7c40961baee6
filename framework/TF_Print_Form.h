// The base of the report-parameter screens: "&Visualiza" and "&Imprime" run the derived
// screen's handlers inside a protection that ignores a second click while a report is
// being produced, both buttons follow the user's print permission on the screen, and
// the print dialog is at hand for screens that let the person choose a printer.
#pragma once

#include "BaseForm.h"

#include <functional>
#include <memory>

class QPrinter;
namespace report {
class Document;
}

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
    // Opens the print dialog on the screen's printer for a rendered report, its page
    // range running from 1 to the report's last page; false when the person cancels.
    // The range chosen is what imprimeConfigurado prints.
    bool B_ConfiguraClick(const report::Document &doc);
    // Prints the report on the screen's printer: the pages chosen in the last print
    // dialog, or all of them when none was chosen.
    void imprimeConfigurado(const report::Document &doc);

private:
    void cliqueProtegido(const std::function<void()> &evento);

    std::unique_ptr<QPrinter> m_printer;
    // The page range of the last accepted print dialog (pages from 1); 0 for all.
    int m_primeiraPagina = 0, m_ultimaPagina = 0;
};
