// The full-screen preview of a report: the pages in a viewer with page navigation, the
// page-number box and its paging keys, the zoom list, a status line and printing. The
// report is generated once each time the preview is shown.
#pragma once

#include "BaseForm.h"
#include "Engine.h"
#include "PreviewWidget.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class TNumEdit;

class TF_Preview : public BaseForm {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *parent = nullptr);
    ~TF_Preview() override;
    void retranslateUi() override;

    report::PreviewWidget *ppViewer1;
    QLabel *L_Status;
    QToolButton *B_Sair;
    QToolButton *B_Imprime;
    QFrame *ToolButton1;
    QGroupBox *GroupBox1; // "Paginação"
    QToolButton *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    TNumEdit *NumEdit1;
    QGroupBox *GroupBox2; // "Zoom"
    QComboBox *AdrockComboBox1;
    QMenu *PopupMenu1;
    QAction *Imprime1, *N1, *Irparapgina1, *Zoom1, *N2, *Sair1;

    // Whether the report has been generated for this showing.
    bool Executed = false;

    // Attaches the report and shows the preview modally; the report must outlive the call.
    int Execute(report::Report &relatorio, const report::RenderOptions &opcoes = {});
    // The generated pages (null before the first generation).
    const report::Document *documento() const { return ppViewer1->document(); }
    // The printer the preview prints on, made on first use.
    QPrinter &printer();

    // Zoom list entries, in order.
    enum Zoom { LarguraPagina, PaginaInteira, TamanhoNormal, Z10, Z25, Z50, Z75, Z100, Z150 };

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

    void NumEdit1Enter();
    void NumEdit1Exit();
    // The paging keys of the page-number box; true when the key was one of them.
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void AdrockComboBox1Change();
    void B_ImprimeClick();
    void B_SairClick() { close(); }
    void SpeedButton3Click() { ppViewer1->firstPage(); }
    void SpeedButton4Click() { ppViewer1->previousPage(); }
    void SpeedButton5Click() { ppViewer1->nextPage(); }
    void SpeedButton6Click() { ppViewer1->lastPage(); }
    void Irparapgina1Click();
    void Zoom1Click();
    void ppViewer1PageChange(int pagina);
    void ppViewer1StatusChange(const QString &texto);

private:
    void geraRelatorio();
    void vaiParaPaginaDigitada();

    report::Report *m_relatorio = nullptr;
    report::RenderOptions m_opcoes;
    std::unique_ptr<QPrinter> m_printer;
};
