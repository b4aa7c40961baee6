// The reminders of one supplier position on the quotation screen: when the last reminder
// of an unanswered invitation went out and how many did ("Lembrete enviado em <data>"),
// and the buyer's switch that turns them off for this participation alone. The mail
// service sends the reminders (pkg_cotacao_compra.envia_lembretes); this piece only
// shows their record and writes the switch, through the database routine that records
// who changed it.
#pragma once

#include <QString>
#include <QWidget>

class PainelFornecedor;
class QCheckBox;
class QLabel;

class LembreteFornecedor : public QWidget {
    Q_OBJECT
public:
    // Builds the piece into position p's buttons panel (objects named with its suffix)
    // and follows the position's participation: read again whenever it is opened.
    static LembreteFornecedor *instala(PainelFornecedor &p);

    LembreteFornecedor(int posicao, QWidget *parent);

    // Reads the participation's record (0: none; the piece is emptied and disabled).
    void carrega(qint64 idParticipacao);
    // Shows a record already read (with the participation's row).
    void mostra(qint64 idParticipacao, bool ativo, int quantidade, const QString &ultimo);
    // The text shown, as a person reads it.
    QString texto() const;

protected:
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
    void alterna(bool ativo);

    QLabel *lblLembrete;
    QCheckBox *chkLembrete;
    qint64 m_id = 0;
    int m_quantidade = 0;
    QString m_ultimo; // dd/mm/yyyy hh:mm on the suite's clock
    bool m_mostrando = false;
};
