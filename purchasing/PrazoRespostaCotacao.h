// The quotation's answer deadline on the quotation header: shown and changed in place.
// A change is stored at once, in its own statement, and the database keeps its history
// (orben_mat.cotacao_compra_prazo_log); the first invitation gives the company's default.
// Unticked, the quotation has no deadline and its suppliers get no reminders.
#pragma once

#include <QDateTime>
#include <QWidget>

class QCheckBox;
class QDateTimeEdit;

class PrazoRespostaCotacao : public QWidget {
    Q_OBJECT
public:
    explicit PrazoRespostaCotacao(QWidget *parent = nullptr);

    // Reads the deadline of the quotation (0: none open; the controls are disabled).
    void carrega(qint64 idCotacao);
    // The deadline shown, on the suite's clock (null: none).
    QDateTime prazo() const;

protected:
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
    void mostra(const QDateTime &prazo);
    // Stores what the controls show when it differs from what was read.
    void grava();

    QCheckBox *chkPrazoResposta;
    QDateTimeEdit *edtPrazoResposta;
    qint64 m_idCotacao = 0;
    QDateTime m_lido;
    bool m_mostrando = false;
};
