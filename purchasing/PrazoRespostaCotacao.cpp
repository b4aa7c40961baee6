// The answer deadline on the quotation header (see the header file).
#include "PrazoRespostaCotacao.h"

#include "Consultas.h"
#include "Guard.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHBoxLayout>

namespace {

QString F(const char *nome) { return QLatin1String(nome); }

// The deadline travels as the suite clock's wall time in ISO text: the column has a zone,
// and reading it in the suite's zone keeps it what the buyer typed, whatever the
// workstation's zone is.
const char *const FormatoIso = "yyyy-MM-ddTHH:mm:ss";

} // namespace

// The signals are connected before carrega(0) sets the first state, so the controls already react
// while they are filled; with id 0 nothing is queried and both end up disabled.
PrazoRespostaCotacao::PrazoRespostaCotacao(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPrazoResposta"));
    chkPrazoResposta = new QCheckBox(this);
    chkPrazoResposta->setObjectName(QStringLiteral("chkPrazoResposta"));
    edtPrazoResposta = new QDateTimeEdit(this);
    edtPrazoResposta->setObjectName(QStringLiteral("edtPrazoResposta"));
    edtPrazoResposta->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    edtPrazoResposta->setCalendarPopup(true);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(chkPrazoResposta);
    l->addWidget(edtPrazoResposta);

    // toggled also fires when mostra sets the tick from code, so m_mostrando keeps a deadline just
    // read from being written back. The enabling runs in both cases.
    ui::connectGuarded(chkPrazoResposta, &QCheckBox::toggled, this, [this](bool marcado) {
        edtPrazoResposta->setEnabled(marcado && m_idCotacao != 0);
        if (!m_mostrando)
            grava();
    });
    // editingFinished comes on Enter and on losing focus, often with nothing changed; grava drops
    // those calls by comparing with m_lido.
    ui::connectGuarded(edtPrazoResposta, &QDateTimeEdit::editingFinished, this, &PrazoRespostaCotacao::grava);
    retranslate();
    carrega(0);
}

void PrazoRespostaCotacao::retranslate()
{
    chkPrazoResposta->setText(tr("Prazo Resposta"));
    const QString dica = tr("Prazo para os fornecedores responderem à cotação; os que ainda não responderam recebem "
                            "lembretes por e-mail perto do prazo e depois dele. Desmarcado: sem prazo e sem lembretes.");
    chkPrazoResposta->setToolTip(dica);
    edtPrazoResposta->setToolTip(dica);
}

void PrazoRespostaCotacao::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

// Puts a deadline on the controls and keeps it in m_lido, the value grava compares with. Code that
// sets the tick elsewhere without m_mostrando would trigger a write.
void PrazoRespostaCotacao::mostra(const QDateTime &prazo)
{
    m_mostrando = true;
    m_lido = prazo;
    chkPrazoResposta->setEnabled(m_idCotacao != 0);
    chkPrazoResposta->setChecked(prazo.isValid());
    edtPrazoResposta->setEnabled(prazo.isValid() && m_idCotacao != 0);
    if (prazo.isValid())
        edtPrazoResposta->setDateTime(prazo);
    m_mostrando = false;
}

void PrazoRespostaCotacao::carrega(qint64 idCotacao)
{
    m_idCotacao = idCotacao;
    QDateTime prazo;
    if (idCotacao != 0) {
        // The text carries no zone, so fromString keeps the same digits: 17:00 on the suite's
        // clock is shown as 17:00 on a workstation in another zone.
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT to_char(prazo_resposta AT TIME ZONE orben.fuso_relogio(), 'YYYY-MM-DD\"T\"HH24:MI:SS') AS prazo\n"
            "  FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = CAST(:id AS bigint)"));
        q->param(F("id")).setAsInteger(idCotacao);
        q->open();
        if (!q->isEmpty() && !q->field(F("PRAZO")).isNull())
            prazo = QDateTime::fromString(q->field(F("PRAZO")).asString(), QLatin1String(FormatoIso));
    }
    // Set before mostra, which leaves the editor's value alone when there is no deadline. On 10
    // May the editor holds 13 May 17:00, and prazo() still gives null until the box is ticked.
    if (!prazo.isValid() && idCotacao != 0) {
        // Ticking an empty deadline offers the same hour three days on.
        edtPrazoResposta->setDateTime(QDateTime(QDate::currentDate().addDays(3), QTime(17, 0)));
    }
    mostra(prazo);
}

QDateTime PrazoRespostaCotacao::prazo() const
{
    return chkPrazoResposta->isChecked() ? edtPrazoResposta->dateTime() : QDateTime();
}

// Ticking stores the offered deadline at once and unticking stores NULL, since prazo() reads the
// tick first.
void PrazoRespostaCotacao::grava()
{
    if (m_idCotacao == 0)
        return;
    const QDateTime novo = prazo();
    if (novo == m_lido || (!novo.isValid() && !m_lido.isValid()))
        return;
    const qint64 id = m_idCotacao;
    try {
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "UPDATE orben_mat.cotacao_compra\n"
            "   SET prazo_resposta = CAST(CAST(:prazo AS text) AS timestamp) AT TIME ZONE orben.fuso_relogio()\n"
            " WHERE id_cotacao_compra = CAST(:id AS bigint)"));
        // NULL goes as a string because the statement casts the parameter from text; it stays NULL
        // through the casts and clears the deadline.
        if (novo.isValid())
            q->param(F("prazo")).setAsString(novo.toString(QLatin1String(FormatoIso)));
        else
            q->param(F("prazo")).setNull(db::DataType::String);
        q->param(F("id")).setAsInteger(id);
        q->execSql();
    } catch (...) {
        // What is stored is shown again before the error goes to the person.
        carrega(id);
        throw;
    }
    // Reading back moves m_lido to the stored value, so the next editingFinished finds no
    // difference and writes nothing.
    carrega(id);
}
