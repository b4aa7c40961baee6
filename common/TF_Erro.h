// The error form: the one place where an error that escaped a screen becomes what a
// person reads. Ordinary errors are worded by the database (pkg_erro.mensagem_erro)
// and shown in a small borderless box whose context menu copies the technical text;
// errors of the online accounting (marker CTB_ONLINE) are shown as the list of
// accounting inconsistencies they produced, which is then cleared. A lost connection
// to the database is not shown as an error but offered to be made again.
#pragma once

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);
    ~TF_Erro() override;

    QLabel *Image1;
    QLabel *Image2;
    QPlainTextEdit *Memo1;
    QToolButton *SpeedButton1;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;

    // The technical message of the last ordinary error shown.
    QString sMensagemTecnica;

    // The handler of every exception that escapes a screen handler.
    void Translate(std::exception_ptr erro);
    // Makes Translate the application's error handler.
    void instalaComoTratador();

    // Closes the box with OK (the button, the "Fechar" item and Enter).
    void SpeedButton1Click();
    // Puts the shown and the technical message on the clipboard.
    void Copiarinformaestcnicas1Click();
    // The text Copiarinformaestcnicas1Click copies.
    QString informacoesTecnicas() const;

    // The text of an exception as the database and the logs have it: the server's
    // message with its detail line, or the message of the module's own errors.
    static QString mensagemTecnica(std::exception_ptr erro);

    // The accounting path's screen; the printing of its list is added by whoever
    // provides the printed report.
    static constexpr const char *MarcadorContabil = "CTB_ONLINE";

protected:
    void changeEvent(QEvent *e) override;

private:
    void retranslateUi();
    void mostraMensagem(const QString &tecnica);
    // For a lost connection of the module's database: asks, reconnects on "Sim" and
    // says so. False for any other error.
    bool ofereceReconexao(std::exception_ptr erro);
    // A transaction that lost to another session's (serialization failure, deadlock) and
    // that the database layer could not run again by itself: plain words, not the
    // server's; the technical text stays behind "Copiar informações técnicas".
    bool explicaConcorrencia(std::exception_ptr erro);
    void mostraInconsistenciasContabeis();
};
