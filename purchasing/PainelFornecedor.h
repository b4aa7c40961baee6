// One supplier position of the quotation screen: the column panel with the supplier's
// header, its offer grid (a view of the shared item model), the offer-header editors
// bound to the participation query Q_Fornecedor_<n>, and the buttons panel. Every part
// is named after the position ("pnlFornecedor_3", "btnVencedor_3"), since the screen's
// handlers and the other dialogs find them by name.
#pragma once

#include "DataWidgets.h"
#include "Query.h"
#include "UpdateSql.h"

#include <QColor>
#include <QFrame>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableView;
class QToolButton;

namespace ui {
class DBRadioGroup;
}

// The colours of a position by its parity.
struct CoresPosicao {
    QColor claro;      // column, offer header, buttons area, grid
    QColor forte;      // supplier header and its right box
    QColor vencedor;   // background of winning cells
    QColor textoVencedor;
    static CoresPosicao de(int posicao);
};

// Heights shared by the supplier columns and the item panel's row captions, so that
// grid rows and offer-header rows line up across the screen.
namespace LayoutCotacao {
constexpr int kLarguraColuna = 380;
constexpr int kAlturaTopo = 52;       // strip + supplier header / item panel's button strip
constexpr int kAlturaLinha = 24;      // one offer-header row / one row caption
constexpr int kLinhasCabecalho = 13;  // rows of the offer header (with the attachment)
constexpr int kAlturaBotoes = 86;     // buttons panel
constexpr int kAlturaLinhaGrade = 19; // grid rows
}

struct PainelFornecedor {
    int posicao = 0;

    db::UpdateSql Upd_Fornecedor;
    db::Query *Q_Fornecedor = nullptr;
    db::Query *Q_PrazoPagamento = nullptr;

    QFrame *pnlFornecedor = nullptr;
    QFrame *pnlMovimentacao = nullptr;
    QFrame *PanelFornecedor = nullptr;
    QLabel *txtRazaoFornecedor = nullptr;
    QLabel *txtVendedorFornecedor = nullptr;
    QFrame *pnlBotoesFornecedor = nullptr;
    QLabel *imgFornecedor = nullptr;
    QToolButton *btnExcluiFornecedor = nullptr;
    QFrame *cxGrid = nullptr;
    QTableView *cxGridFor = nullptr;

    QFrame *PanelFornecedorCotacao = nullptr;
    ui::DBText *txtValorTotal = nullptr;
    ui::DBText *txtCifraMoeda = nullptr;
    QFrame *PanelFornecedorDados = nullptr;
    ui::DBEdit *edtLocalEntrega = nullptr;
    QToolButton *btnLocalEntrega = nullptr;
    ui::DBText *txtLocalEntrega = nullptr;
    ui::DBEdit *edtPrazoEntrega = nullptr;
    QLabel *txtPrazoEntrega = nullptr;
    ui::DBDateEdit *edtValidade = nullptr;
    ui::DBLookupComboBox *cmbPrazoPagamento = nullptr;
    QToolButton *btnCadastroPrazoPagamento = nullptr;
    ui::DBEdit *edtMoeda = nullptr;
    QToolButton *btnMoeda = nullptr;
    ui::DBText *txtMoeda = nullptr;
    ui::DBRadioGroup *rdgFretePorConta = nullptr;
    ui::DBEdit *edtValorFrete = nullptr;
    ui::DBMemo *edtObservacao = nullptr;
    QToolButton *btnObservacao = nullptr;
    ui::DBEdit *edtDesconto = nullptr;
    ui::DBComboBox *edtTipoDesconto = nullptr;
    ui::DBEdit *edtAcrescimo = nullptr;
    ui::DBComboBox *edtTipoAcrescimo = nullptr;
    QFrame *pnlAnexoFornecedor = nullptr;
    QLabel *lblCaminhoDocumento = nullptr;
    QToolButton *btnAdicDocumento = nullptr;
    QToolButton *btnExcDocumento = nullptr;
    QLabel *txtAnexo = nullptr;

    QFrame *PanelFornecedorBotoes = nullptr;
    QLabel *lblCreditoFornecedor = nullptr;
    QToolButton *btnAlteraVencedor = nullptr;
    QToolButton *btnVencedor = nullptr;
    QComboBox *ComboProposta = nullptr;
    QComboBox *cmbFormatoAnexo = nullptr;
    QToolButton *btnEnviarProposta = nullptr;
    QFrame *pnlLinha = nullptr;
    QToolButton *btnEncerrarCotacao = nullptr;

    // Editors whose enabling follows the offer's state (closed or open).
    QList<QWidget *> editoresOferta() const;
    // Texts a person reads; run again when the language changes.
    void retranslate();
};

// Builds every part of position `posicao` as children of `dono` (queries and buttons)
// and `area` (the column). The participation query is set up with its statement and
// update statements; nothing is opened.
std::unique_ptr<PainelFornecedor> CriaPartesFornecedor(QWidget *dono, QWidget *area, int posicao);

// The statement of the participation query of a position.
QStringList SqlParticipacao();
