// The read-only query screen of generation 5: a grid over a query sorted by clicking
// column titles, with search, details and print buttons for derived screens to fill.
#pragma once

#include "GlobalForms.h"

#include <memory>

class QPrintDialog;
class QPrinter;
namespace ui { class DBGrid; }

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);
    ~TF_Consult_Form5() override;
    void retranslateUi() override;

    QFrame *ToolButton1;
    QToolButton *B_Localiza;
    QToolButton *b_detalhe;
    QToolButton *b_imprime;
    QToolButton *b_grafico;

    // Sorts the grid's query by the column, ascending; a failing reopen goes on to the
    // caller with the new sort lines kept.
    void CliqueTitulo(ui::DBGrid *grid, int column);

    // The print dialog of derived screens that print, with its printer; made on first
    // use and shown through the Dialogs service.
    QPrintDialog *PrintDialog1();
    QPrinter &printer();

protected:
    // Takes the focus away from the current control, so that a value being typed is
    // committed before the search; derived screens add the search itself.
    virtual void B_LocalizaClick();
    virtual void b_detalheClick() {}
    virtual void b_imprimeClick() {}
    virtual void b_graficoClick() {}

private:
    std::unique_ptr<QPrinter> m_printer;
    QPrintDialog *m_printDialog = nullptr;
};
