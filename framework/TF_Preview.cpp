// The page-number box is the preview's keyboard: it takes the focus when the preview
// opens and turns the paging keys into scrolls and page changes of the viewer.
#include "TF_Preview.h"

#include "DialogoImpressao.h"
#include "Dialogs.h"
#include "Guard.h"
#include "HourGlass.h"
#include "ServicosImpressao.h"
#include "TNumEdit.h"

#include <QComboBox>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int passosPagina = 10; // Page Up and Page Down scroll by this many steps

// The paging buttons refuse the focus, so clicking one leaves it in the page-number box and the
// paging keys go on working.
QToolButton *botaoPaginacao(QWidget *parent, const QString &nome, QStyle::StandardPixmap figura)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(parent->style()->standardIcon(figura));
    return b;
}
} // namespace

// The order matters: the tool buttons exist before the menu items that are tied to them, the
// handlers are connected once all the widgets are there, and retranslateUi comes last because it
// writes on every one of them and fills the zoom list.
TF_Preview::TF_Preview(QWidget *parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowState(Qt::WindowMaximized);
    Panel_ToolBar->setFixedHeight(62);
    setToolButtonSize(87, 50);

    B_Sair = addToolButton(QStringLiteral("B_Sair"), true);
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), true);
    B_Imprime->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ToolButton1 = addDivider(QStringLiteral("ToolButton1"));

    // The cast is unchecked, so ToolBar1 must keep a horizontal box layout. Inserting at count() -
    // 1 puts each group just before the layout's last item, which leaves GroupBox2 to the right of
    // GroupBox1.
    auto *barra = static_cast<QHBoxLayout *>(ToolBar1->layout());
    GroupBox1 = new QGroupBox(ToolBar1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *paginacao = new QHBoxLayout(GroupBox1);
    paginacao->setContentsMargins(4, 0, 4, 2);
    SpeedButton3 = botaoPaginacao(GroupBox1, QStringLiteral("SpeedButton3"), QStyle::SP_MediaSkipBackward);
    SpeedButton4 = botaoPaginacao(GroupBox1, QStringLiteral("SpeedButton4"), QStyle::SP_MediaSeekBackward);
    NumEdit1 = new TNumEdit(GroupBox1);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setDecimals(0);
    NumEdit1->setValue(1);
    NumEdit1->setFixedWidth(60);
    SpeedButton5 = botaoPaginacao(GroupBox1, QStringLiteral("SpeedButton5"), QStyle::SP_MediaSeekForward);
    SpeedButton6 = botaoPaginacao(GroupBox1, QStringLiteral("SpeedButton6"), QStyle::SP_MediaSkipForward);
    for (QWidget *w : {static_cast<QWidget *>(SpeedButton3), static_cast<QWidget *>(SpeedButton4),
                       static_cast<QWidget *>(NumEdit1), static_cast<QWidget *>(SpeedButton5),
                       static_cast<QWidget *>(SpeedButton6)})
        paginacao->addWidget(w);
    barra->insertWidget(barra->count() - 1, GroupBox1);

    GroupBox2 = new QGroupBox(ToolBar1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *zoom = new QHBoxLayout(GroupBox2);
    zoom->setContentsMargins(4, 0, 4, 2);
    AdrockComboBox1 = new QComboBox(GroupBox2);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setEditable(false);
    zoom->addWidget(AdrockComboBox1);
    barra->insertWidget(barra->count() - 1, GroupBox2);

    ppViewer1 = new report::PreviewWidget(clientArea());
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setFocusPolicy(Qt::NoFocus); // the page-number box does the keyboard work
    L_Status = new QLabel(clientArea());
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setFrameShape(QFrame::StyledPanel);
    auto *corpo = new QVBoxLayout(clientArea());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    corpo->addWidget(ppViewer1, 1);
    corpo->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = addMenuItem(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Imprime);
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Irparapgina1 = addMenuItem(PopupMenu1, QStringLiteral("Irparapgina1"), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = addMenuItem(PopupMenu1, QStringLiteral("Zoom1"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    N2 = addMenuSeparator(PopupMenu1, QStringLiteral("N2"));
    Sair1 = addMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    setFormMenu(PopupMenu1);

    ui::connectGuarded(B_Sair, &QToolButton::clicked, this, &TF_Preview::B_SairClick);
    ui::connectGuarded(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
    ui::connectGuarded(SpeedButton3, &QToolButton::clicked, this, &TF_Preview::SpeedButton3Click);
    ui::connectGuarded(SpeedButton4, &QToolButton::clicked, this, &TF_Preview::SpeedButton4Click);
    ui::connectGuarded(SpeedButton5, &QToolButton::clicked, this, &TF_Preview::SpeedButton5Click);
    ui::connectGuarded(SpeedButton6, &QToolButton::clicked, this, &TF_Preview::SpeedButton6Click);
    ui::connectGuarded(Irparapgina1, &QAction::triggered, this, &TF_Preview::Irparapgina1Click);
    ui::connectGuarded(Zoom1, &QAction::triggered, this, &TF_Preview::Zoom1Click);
    // activated comes only from a choice made by the person. Setting the index in code, as
    // retranslateUi and FormShow do, neither changes the zoom nor moves the focus.
    ui::connectGuarded(AdrockComboBox1, &QComboBox::activated, this, &TF_Preview::AdrockComboBox1Change);
    ui::connectGuarded(ppViewer1, &report::PreviewWidget::pageChanged, this, &TF_Preview::ppViewer1PageChange);
    ui::connectGuarded(ppViewer1, &report::PreviewWidget::statusChanged, this, &TF_Preview::ppViewer1StatusChange);
    retranslateUi();
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::retranslateUi()
{
    setWindowTitle(tr("Visualização"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    GroupBox1->setTitle(tr("Paginação"));
    SpeedButton3->setToolTip(tr("Primeira página"));
    SpeedButton4->setToolTip(tr("Página anterior"));
    SpeedButton5->setToolTip(tr("Próxima página"));
    SpeedButton6->setToolTip(tr("Última página"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    GroupBox2->setTitle(tr("Zoom"));
    // clear() loses the selection, so the index is kept and put back after the refill: with "75%"
    // chosen, 6 goes in again. On the first call the list is empty, the index is -1, and page
    // width is taken.
    const int atual = AdrockComboBox1->currentIndex();
    AdrockComboBox1->clear();
    // The order must match the Zoom enum and the percentage table in AdrockComboBox1Change, since
    // the choice is read by its position and not by its text.
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                               QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                               QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    AdrockComboBox1->setCurrentIndex(atual < 0 ? LarguraPagina : atual);
    Imprime1->setText(tr("Imprime"));
    Irparapgina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
}

// The report is held by pointer only while the modal window is open and is detached afterwards;
// the options are copied. Rendering does not happen here but when showModal leads to FormShow.
int TF_Preview::Execute(report::Report &relatorio, const report::RenderOptions &opcoes)
{
    m_relatorio = &relatorio;
    m_opcoes = opcoes;
    const int r = ui::Dialogs::instance().showModal(*this);
    m_relatorio = nullptr;
    return r;
}

QPrinter &TF_Preview::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void TF_Preview::FormShow()
{
    // Cleared at each showing, so a preview opened again renders its report afresh instead of
    // keeping the earlier pages.
    Executed = false;
    AdrockComboBox1->setCurrentIndex(LarguraPagina);
    // The zoom is set here as well because changing the list index in code does not run
    // AdrockComboBox1Change.
    ppViewer1->setZoomMode(report::PreviewWidget::ZoomMode::PageWidth);
    NumEdit1->setFocus();
    // The box may receive its focus only once the window is active; the report is
    // wanted now, and the focus-in that follows finds it generated.
    NumEdit1Enter();
}

// Renders the attached report and hands the pages to the viewer. With no report attached it
// returns and leaves the viewer as it is.
void TF_Preview::geraRelatorio()
{
    if (!m_relatorio)
        return;
    ui::HourGlass ampulheta;
    // The print time is filled in on a copy, and only when the caller gave none, so m_opcoes stays
    // as it was passed to Execute.
    report::RenderOptions opcoes = m_opcoes;
    if (!opcoes.printedAt.isValid())
        opcoes.printedAt = ServicosImpressao::agora();
    auto doc = std::make_shared<report::Document>(report::render(*m_relatorio, opcoes));
    ppViewer1->setDocument(std::move(doc));
}

// Reached from the box's focus-in, from FormShow and from B_ImprimeClick. Whichever comes first
// generates the report, and the others find Executed set and return.
void TF_Preview::NumEdit1Enter()
{
    if (Executed)
        return;
    // Set first: a report that fails is not generated again on every focus change.
    Executed = true;
    geraRelatorio();
}

// Shared by Enter and by leaving the box. The box counts pages from 1 and the viewer from 0, so
// one is taken off on the way in and added on the way back.
void TF_Preview::vaiParaPaginaDigitada()
{
    // Any number of digits may be typed: beyond the pages it is just the last one.
    const db::Decimal digitado = std::clamp(NumEdit1->Value(), db::Decimal(0), db::Decimal(1000000));
    // The clamp comes before the conversion so that a very long number cannot overflow the int.
    // Fractions are cut: 7 asks for index 6, 0 for index -1, and 5000000 becomes 1000000 and asks
    // for index 999999.
    ppViewer1->setCurrentPage(int(digitado.toLongLong(db::Decimal::Rounding::Down)) - 1);
    // A number beyond the ends lands on the first or last page; the box shows where.
    if (ppViewer1->currentPage() >= 0)
        NumEdit1->setValue(ppViewer1->currentPage() + 1);
}

// Leaving the box applies the typed number just as Enter does. Focus also goes out when another
// window becomes active, so this can run without the person moving to another control.
void TF_Preview::NumEdit1Exit() { vaiParaPaginaDigitada(); }

// Returns true for a key it handles, even when there was nowhere left to scroll, so that the box
// does not act on it too. Digits and other editing keys return false and reach the box.
bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    report::PreviewWidget &v = *ppViewer1;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        vaiParaPaginaDigitada();
        return true;
    // At the top of a page this goes to the bottom of the one before, so reading backwards is
    // continuous: from the top of index 3 to the bottom of index 2. At the top of the first page
    // nothing moves.
    case Qt::Key_PageUp:
        if (!v.atTop()) {
            v.scrollSteps(-passosPagina);
        } else if (v.currentPage() > 0) {
            v.previousPage();
            v.scrollToBottom();
        }
        return true;
    // The mirror of Page Up. The last index is pageCount() - 1, so in a report of 5 pages the key
    // stops at the bottom of index 4.
    case Qt::Key_PageDown:
        if (!v.atBottom()) {
            v.scrollSteps(passosPagina);
        } else if (v.currentPage() < v.pageCount() - 1) {
            v.nextPage();
            v.scrollToTop();
        }
        return true;
    // Without Ctrl, Home and End stay within the current page; with Ctrl they go to the first or
    // last page of the report.
    case Qt::Key_Home:
        if (ctrl)
            v.firstPage();
        else
            v.scrollToTop();
        return true;
    case Qt::Key_End:
        if (ctrl)
            v.lastPage();
        else
            v.scrollToBottom();
        return true;
    case Qt::Key_Up: v.scrollSteps(-1); return true;
    case Qt::Key_Down: v.scrollSteps(1); return true;
    // The second argument is the horizontal movement. Left and right are taken from the box, so
    // they move the page and not its text cursor.
    case Qt::Key_Left: v.scrollSteps(0, -1); return true;
    case Qt::Key_Right: v.scrollSteps(0, 1); return true;
    default: return false;
    }
}

bool TF_Preview::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == NumEdit1) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            // Set only if the handler finishes; otherwise it stays false and the key goes on to
            // the box.
            bool consumido = false;
            ui::guarded([&] { consumido = NumEdit1KeyDown(k->key(), k->modifiers()); });
            if (consumido)
                return true;
            break;
        }
        // Qt asks the focused widget with this event before it tries the shortcuts, and a widget
        // that accepts it gets the key for itself. Leaving it ignored and returning true keeps the
        // box from answering, so the menu action fires.
        case QEvent::ShortcutOverride: {
            // The box would take Ctrl+Z as its own undo; the screen's menu keys win.
            auto *k = static_cast<QKeyEvent *>(e);
            const QKeySequence tecla(k->keyCombination());
            for (QAction *a : {Imprime1, Irparapgina1, Zoom1})
                if (a->shortcut() == tecla) {
                    e->ignore();
                    return true;
                }
            break;
        }
        // The focus events are observed, not consumed: the break lets them go on, so the box still
        // does its own focus handling.
        case QEvent::FocusIn:
            ui::guarded([this] { NumEdit1Enter(); });
            break;
        case QEvent::FocusOut:
            ui::guarded([this] { NumEdit1Exit(); });
            break;
        default:
            break;
        }
    }
    return BaseForm::eventFilter(watched, e);
}

void TF_Preview::AdrockComboBox1Change()
{
    using Mode = report::PreviewWidget::ZoomMode;
    // Indexed by the position in the zoom list: "75%" is entry 6 and gives 75, and the normal
    // size, entry 2, gives 100. The two leading zeros only fill the places of the fit modes, which
    // are handled before the table is read.
    static const int percentuais[] = {0, 0, 100, 10, 25, 50, 75, 100, 150};
    // An index of -1, with nothing selected, matches none of the branches and leaves the zoom
    // alone.
    const int i = AdrockComboBox1->currentIndex();
    if (i == LarguraPagina)
        ppViewer1->setZoomMode(Mode::PageWidth);
    else if (i == PaginaInteira)
        ppViewer1->setZoomMode(Mode::WholePage);
    else if (i > PaginaInteira && i <= Z150)
        ppViewer1->setZoomPercent(percentuais[i]);
    // The focus goes back to the page-number box, without which the paging keys would stay with
    // the list.
    NumEdit1->setFocus();
}

// Prints the document the viewer already holds, so paper and screen come from the same rendering.
// It is generated first if this showing has not done so, and with no document there is nothing to
// print.
void TF_Preview::B_ImprimeClick()
{
    if (!Executed)
        NumEdit1Enter();
    const report::Document *doc = ppViewer1->document();
    if (!doc)
        return;
    report::print(*doc, printer(), dialogoImpressao(this));
}

void TF_Preview::Irparapgina1Click()
{
    NumEdit1->setFocus();
    // With the old number selected, the first digit typed replaces it.
    NumEdit1->selectAll();
}

void TF_Preview::Zoom1Click() { AdrockComboBox1->setFocus(); }

// Keeps the box in step when the page changes by the buttons or the paging keys: index 0 shows as
// 1. A negative index means no page and leaves the number as it is.
void TF_Preview::ppViewer1PageChange(int pagina)
{
    if (pagina >= 0)
        NumEdit1->setValue(pagina + 1);
}

void TF_Preview::ppViewer1StatusChange(const QString &texto) { L_Status->setText(texto); }
