// One supplier position of the quotation screen: the column panel with the supplier's
// header, its offer grid (a view of the shared item model), the offer-header editors
// bound to the participation query Q_Fornecedor_<n>, and the buttons panel. Every part
// is named after the position ("pnlFornecedor_3", "btnVencedor_3"), since the other
// dialogs and the tests find them by name.
//
// The position owns its participation's dataset and the handlers of its own editors
// (freight, currency and place texts, payment condition, discount and surcharge, the
// offer total, the invitation format, the look by the offer's state); what needs the
// screen (storing, searching, the dialogs of the Parts) it asks for by its signals.
#pragma once

#include "DataWidgets.h"
#include "Query.h"
#include "UpdateSql.h"

#include <QColor>
#include <QFrame>
#include <QObject>
#include <memory>

class LeituraParticipacoes;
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
constexpr int kAlturaBotoes = 108;    // buttons panel (with the reminders' row)
constexpr int kAlturaLinhaGrade = 19; // grid rows
}

class PainelFornecedor : public QObject {
    Q_OBJECT
public:
    // --- what the screen reads --------------------------------------------------------
    // The position (1, 2, ...), the suffix of its parts' names.
    int posicao() const { return m_posicao; }
    // The participation of the position: its row (none while the position is empty).
    db::Query &participacao() const { return *Q_Fornecedor; }
    // The column shown in the screen's scroll box (hidden until placed).
    QWidget *coluna() const { return pnlFornecedor; }
    // The offer grid, a view of the screen's item model.
    QTableView *grade() const { return cxGridFor; }
    // The supplier's name as its header shows it.
    QString nomeFornecedor() const;
    // The supplier's BRC homologation in force, as read with the participation (0: none).
    int homologacaoBRC() const;
    // The chosen invitation format's index (0: printed, 1: e-mail, 2: web) and whether an
    // e-mailed form goes as a spreadsheet.
    int formatoEnvio() const;
    bool anexoPlanilha() const;

    // --- what the screen does to the position ------------------------------------------
    // The participation's stored codes from what its editors show (the invitation format,
    // the discount's and surcharge's types), before it is written.
    void codigosDaOferta();
    // The connection the position's queries run on.
    void usaBanco(const QString &alias);
    // The invitation formats offered, in index order.
    void defineFormatosEnvio(const QStringList &formatos);
    // Offers the web format or takes it away, however the box was filled.
    void ofereceWeb(bool web);
    // The supplier's header from the participation, and the offer's parts shown only when
    // the position holds one.
    void mostraFornecedor();
    // The winner buttons (change and add/remove), the close/reopen button, the whole
    // buttons panel.
    void habilitaVencedor(bool habilita);
    void habilitaEncerramento(bool habilita);
    void habilitaBotoes(bool habilita);
    // The add/remove winner button, shown where several winners per item are allowed.
    void mostraVariosVencedores(bool mostra);
    // A participation just added: open offer, no winner yet, its attachment may be set.
    void preparaNovaParticipacao();
    // An attachment that could not be stored: none shown.
    void mostraSemAnexo();
    // The focus put in the currency or the delivery place editor (before their searches).
    void focaMoeda();
    void focaLocalEntrega();
    // The payment conditions read again (a condition just registered may be chosen).
    void releCondicoes();
    // Adds a row at the bottom of the buttons panel.
    void acrescentaLinhaBotoes(QWidget *linha);

    // Editors whose enabling follows the offer's state (closed or open).
    QList<QWidget *> editoresOferta() const;
    // Texts a person reads; run again when the language changes.
    void retranslate();

    // What the offer header shows besides the participation: whether the session's user
    // may extend the terms of a closed offer, and how the company counts delivery terms
    // (its parameters' method: "E" or empty from the order's emission, "A" approval, "V"
    // sending).
    struct Contexto {
        bool permiteAlterar = false;
        QString metodoPrazoEntrega;
        QColor janela; // the editors' colour while they may be typed in
        QColor menu;   // a disabled freight value's colour
    };
    void setContexto(const Contexto &c) { m_contexto = c; }

    // Connects the position's own editors to their handlers (once, after construction).
    void liga();
    // Whether the position holds a participation.
    bool temParticipacao() const { return Q_Fornecedor->isActive() && !Q_Fornecedor->isEmpty(); }
    // Puts the participation in edit (when it has one and is browsing).
    void edita();
    // The participation's offer total from its stored lines, with freight, discount and
    // surcharge (changed only when it differs).
    void ValorTotalFornecedor();
    // The freight choice: its value typed only when the buyer pays it.
    void rdgFretePorContaClick();
    // Opens the participation of this position in the process (year, number): from
    // `leitura` when given (every position read at once), else by its own statement.
    void abre(const QVariant &ano, const QVariant &numero, const LeituraParticipacoes *leitura = nullptr);
    // The send button by the invitation format's index (`lerGravado`: from the stored one).
    void aplicaFormatoEnvio(bool lerGravado);
    // A code chosen in a search put into the participation.
    void escolheMoeda(const QVariant &codigo);
    void escolheLocalEntrega(const QVariant &codigo);

signals:
    // Requests for the screen, which owns what they need.
    void excluir();
    void alteraParticipante();
    void vencedor();
    void alteraVencedor();
    void encerrar();
    void enviarProposta();
    void cadastroPrazoPagamento();
    void observacao();
    void creditos();
    void pesquisaMoeda();
    void pesquisaLocalEntrega();
    void adicionaDocumento();
    void excluiDocumento();
    void abreAnexo();
    // The focus left the offer header with the participation in edit: store it.
    void saiuDoCabecalho();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    friend std::unique_ptr<PainelFornecedor> CriaPartesFornecedor(QWidget *dono, QWidget *area, int posicao);

    void carregado();
    void abreCondicoes(qlonglong codigoFornecedor);
    QString textoPrazoEntrega() const;
    void edtMoedaExit();
    void edtLocalEntregaExit();
    void cmbPrazoPagamentoExit();
    QWidget *janela() const;

    Contexto m_contexto;
    QVariant m_condicaoAnterior; // the payment condition when its box was entered
    const LeituraParticipacoes *m_leitura = nullptr; // while opening from a reading of all

    int m_posicao = 0;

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
    QToolButton *btnImportarPlanilha = nullptr; // the supplier's filled sheet (ImportacaoPlanilhaPainel)

};

// Builds every part of position `posicao` as children of `dono` (queries and buttons)
// and `area` (the column). The participation query is set up with its statement and
// update statements; nothing is opened.
std::unique_ptr<PainelFornecedor> CriaPartesFornecedor(QWidget *dono, QWidget *area, int posicao);

// The statement of the participation query of a position.
QStringList SqlParticipacao();
