/*
 * Sorts an escaped exception into one of four answers and shows it. Translate drops silent aborts,
 * then tries the lost connection, the clash between transactions, the accounting list and, last,
 * the ordinary message. The two paths that use this box fill sMensagemTecnica and Memo1 before it
 * opens modally, and the copy command reads both back. One form object serves error after error,
 * so each path must replace what the one before left.
 */
#include "TF_Erro.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErroAplicacao.h"
#include "Guard.h"
#include "TF_ProcessarContabilizacaoInconsistencia.h"
#include "Transaction.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPixmap fundo(const QSize &tamanho)
{
    QPixmap p(tamanho);
    p.fill(Qt::white);
    QPainter pintor(&p);
    pintor.setPen(QPen(QColor(0, 0, 128), 2));
    // A 2-pixel pen straddles the edge it draws, so the rectangle is set in by 1: for 420 x 170 it
    // measures 418 x 168 and the stroke just reaches the border.
    pintor.drawRect(QRect(QPoint(1, 1), tamanho - QSize(2, 2)));
    return p;
}

} // namespace

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Comes before the background is built, because size() and rect() are read only once below.
    // The background is outside the layout and would not follow a later resize.
    setFixedSize(420, 170);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(fundo(size()));
    Image1->setGeometry(rect());
    Image1->lower();

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(40, 40));
    Image2->setAlignment(Qt::AlignTop);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Puts PopupMenu1 in place of the editor's own menu; the request signal connected below opens
    // it.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Text, QColor(0, 0, 128));
    memo.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memo);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The shortcut works while the box has the focus, with the menu closed.
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    // Ties the shortcut to this window; as an entry of a hidden popup menu alone, the action would
    // not answer Enter.
    addAction(Fechar1);

    auto *corpo = new QHBoxLayout;
    corpo->addWidget(Image2, 0, Qt::AlignTop);
    corpo->addWidget(Memo1, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(SpeedButton1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 10);
    layout->addLayout(corpo, 1);
    layout->addLayout(rodape);

    ui::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);
    ui::connectGuarded(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    ui::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this,
                       &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });

    // Last, since it writes to widgets and actions created above without any text.
    retranslateUi();
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}

void TF_Erro::instalaComoTratador()
{
    // The handler keeps a bare pointer to this form, so the form has to live as long as errors can
    // be reported.
    ui::setErrorHandler([this](std::exception_ptr e) { Translate(e); });
}

QString TF_Erro::mensagemTecnica(std::exception_ptr erro)
{
    // Throws the stored exception again only to learn its type. The module's own errors give back
    // their QString unchanged, without a trip through what().
    try {
        std::rethrow_exception(erro);
    } catch (const db::DatabaseError &e) {
        // The translation reads the detail line of some errors (the duplicated key).
        QString texto = e.message();
        if (!e.detail().isEmpty())
            texto += QStringLiteral("\nDETAIL: ") + e.detail();
        return texto;
    } catch (const ErroAplicacao &e) {
        return e.mensagem();
    } catch (...) {
        return ui::exceptionText(erro);
    }
}

void TF_Erro::Translate(std::exception_ptr erro)
{
    if (!erro || ui::isSilentAbort(erro))
        return;
    // Both return true once the error is dealt with, even if the person declines to reconnect.
    // They come before the text is examined because neither case needs the database to word it.
    if (ofereceReconexao(erro) || explicaConcorrencia(erro))
        return;
    const QString tecnica = mensagemTecnica(erro);
    // The marker may stand anywhere in the text, including the appended detail line. Case counts:
    // "ctb_online" would take the ordinary path.
    if (tecnica.contains(QLatin1String(MarcadorContabil), Qt::CaseSensitive))
        mostraInconsistenciasContabeis();
    else
        mostraMensagem(tecnica);
}

bool TF_Erro::ofereceReconexao(std::exception_ptr erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const db::ConnectionLostError &) {
    } catch (...) {
        return false;
    }
    // Returning false from here sends the error on through the rest of Translate, which ends in
    // the ordinary message.
    db::Database *banco = db::Database::findByAlias(AliasBancoPrincipal);
    if (!banco || !banco->connectionLost())
        return false; // another connection: its screen reports it
    // One question for the loss instead of an error per click; nothing typed is lost,
    // so after reconnecting the person repeats what failed.
    if (ui::confirmation(tr("A conexão com o banco de dados foi perdida. Deseja conectar novamente?"), ui::btYesNo,
                         this)
        != ui::mrYes)
        return true;
    try {
        banco->reconnect();
    } catch (...) {
        // Shows why the reconnection failed, not the original loss. mostraMensagem falls back to
        // this raw text when its own query cannot run, and the error still counts as handled.
        mostraMensagem(mensagemTecnica(std::current_exception()));
        return true;
    }
    ui::information(tr("Conexão restabelecida. O que não foi gravado continua na tela: repita a operação."), this);
    return true;
}

bool TF_Erro::explicaConcorrencia(std::exception_ptr erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const db::RetryableError &) {
    } catch (...) {
        return false;
    }
    // This path does not go through mostraMensagem, so it sets the technical text itself;
    // otherwise the copy command would give the previous error's.
    sMensagemTecnica = mensagemTecnica(erro);
    Memo1->setPlainText(tr("Outro usuário estava alterando os mesmos dados ao mesmo tempo e esta operação foi "
                           "desfeita por inteiro: nada dela foi gravado. Repita a operação."));
    ui::Dialogs::instance().showModal(*this);
    return true;
}

void TF_Erro::mostraMensagem(const QString &tecnica)
{
    sMensagemTecnica = tecnica;
    QString mostrada;
    try {
        auto q = NovaQuery(QStringLiteral("SELECT pkg_erro.mensagem_erro(:1) AS mensagem"));
        // Index 0 is the placeholder :1. Quotes in the message cannot disturb the statement, since
        // the text is bound.
        q->param(0).setAsString(tecnica);
        q->open();
        mostrada = q->field(QStringLiteral("MENSAGEM")).asString();
    } catch (...) {
        // Without the translation (a lost connection, an aborted transaction) the
        // person still learns what happened.
        mostrada = tecnica;
    }
    Memo1->setPlainText(mostrada);
    ui::Dialogs::instance().showModal(*this);
}

void TF_Erro::mostraInconsistenciasContabeis()
{
    // Whatever happens while listing, the session's inconsistencies are cleared before
    // the failure goes on: they were meant for this one showing.
    auto limpa = [] {
        auto banco = NovaQuery();
        // Both statements are committed together, after the second has succeeded. The function is
        // called through a SELECT and so is opened; the DELETE returns no rows and is executed.
        db::Transaction t(banco->database());
        banco->setSqlText(QStringLiteral("SELECT pkg_inconsistencia_contabil.zera_inconsistencia()"));
        banco->open();
        banco->setSqlText(QStringLiteral("DELETE FROM orben_fis.inconsistencia_contabilizacao"));
        banco->execSql();
        t.commit();
    };
    try {
        // Run for its effect before the list is read; the query it returns is discarded at once.
        AbreQuery(QStringLiteral("SELECT pkg_inconsistencia_contabil.grava_inconsistencia()"));
        auto tela = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        // Closing and opening again makes the list read the table now, whatever state the screen's
        // construction left the query in.
        tela->Q_Inconsistencia->close();
        tela->Q_Inconsistencia->open();
        if (!tela->Q_Inconsistencia->isEmpty())
            ui::Dialogs::instance().showModal(*tela);
    } catch (...) {
        // If the clearing fails too, its exception leaves in place of the one being handled.
        limpa();
        throw;
    }
    // Runs after the modal screen has closed, so the rows are still there while the person reads
    // or prints them. An empty list opens no screen but is cleared all the same.
    limpa();
}

void TF_Erro::SpeedButton1Click()
{
    done(ui::mrOk);
}

QString TF_Erro::informacoesTecnicas() const
{
    // Five parts joined by line breaks; the empty one becomes the blank line between the blocks.
    // The shown text is read from Memo1, so the result describes the last message put there.
    return QStringList{tr("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                       tr("****** Mensagem Técnica ******"), sMensagemTecnica}
        .join(u'\n');
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    ui::copyToClipboard(informacoesTecnicas());
}
