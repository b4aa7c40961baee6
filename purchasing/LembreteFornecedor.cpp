// The reminders of one supplier position (see the header file).
#include "LembreteFornecedor.h"

#include "Consultas.h"
#include "Guard.h"
#include "PainelFornecedor.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QString F(const char *nome) { return QLatin1String(nome); }

} // namespace

// The handler runs at each opening of the participation query, so a reopen also refreshes the
// reminder. It holds plain pointers to the widget and the query, so both must live as long as the
// query can open.
LembreteFornecedor *LembreteFornecedor::instala(PainelFornecedor &p)
{
    auto *l = new LembreteFornecedor(p.posicao(), nullptr);
    p.acrescentaLinhaBotoes(l);
    db::Query *q = &p.participacao();
    // The record comes with the participation's own row, so opening a quotation sends no
    // statement per supplier for it.
    q->afterOpen += [l, q](db::Query &) {
        // An empty position is shown with id 0, which disables the box and clears the label.
        if (q->isEmpty())
            l->mostra(0, true, 0, QString());
        else
            l->mostra(q->field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger(),
                      q->field(F("LEMBRETE_DESATIVADO")).asInteger() == 0,
                      int(q->field(F("LEMBRETE_QUANTIDADE")).asInteger()), q->field(F("LEMBRETE_ULTIMO")).asString());
    };
    return l;
}

LembreteFornecedor::LembreteFornecedor(int posicao, QWidget *parent) : QWidget(parent)
{
    const QString sufixo = QStringLiteral("_%1").arg(posicao);
    setObjectName(QStringLiteral("pnlLembrete") + sufixo);
    lblLembrete = new QLabel(this);
    lblLembrete->setObjectName(QStringLiteral("lblLembrete") + sufixo);
    chkLembrete = new QCheckBox(this);
    chkLembrete->setObjectName(QStringLiteral("chkLembrete") + sufixo);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(lblLembrete, 1);
    l->addWidget(chkLembrete);
    // setChecked also emits toggled, so m_mostrando separates a click from mostra filling the box;
    // without it, showing a record would write it back.
    ui::connectGuarded(chkLembrete, &QCheckBox::toggled, this, [this](bool ativo) {
        if (!m_mostrando)
            alterna(ativo);
    });
    // Id 0 sends no statement; it only sets the disabled starting state, and needs the label and
    // box created above.
    carrega(0);
}

void LembreteFornecedor::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

QString LembreteFornecedor::texto() const { return lblLembrete->text(); }

// Rebuilds the texts from the members, so a language change needs no query.
void LembreteFornecedor::retranslate()
{
    chkLembrete->setText(tr("Lembretes"));
    chkLembrete->setToolTip(tr("Enviar lembretes a este fornecedor enquanto ele não responder à cotação"));
    if (m_id == 0)
        lblLembrete->clear();
    else if (m_quantidade == 0)
        lblLembrete->setText(tr("Nenhum lembrete enviado"));
    else
        lblLembrete->setText(tr("Lembrete enviado em %1").arg(m_ultimo) + QStringLiteral(" ")
                             + tr("(%1 enviado(s))").arg(m_quantidade));
}

// Reads one participation's record with its own statement, for use after a change. Without a
// record, reminders count as active and none as sent.
void LembreteFornecedor::carrega(qint64 idParticipacao)
{
    bool ativo = true;
    int quantidade = 0;
    QString ultimo;
    if (idParticipacao != 0) {
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT l.desativado, l.quantidade,\n"
            "       to_char(l.ultimo_envio AT TIME ZONE orben.fuso_relogio(), 'DD/MM/YYYY HH24:MI') AS ultimo\n"
            "  FROM orben_mat.cotacao_compra_lembrete l\n"
            " WHERE l.id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
        q->param(F("id")).setAsInteger(idParticipacao);
        q->open();
        if (!q->isEmpty()) {
            ativo = q->field(F("DESATIVADO")).asInteger() == 0;
            quantidade = int(q->field(F("QUANTIDADE")).asInteger());
            ultimo = q->field(F("ULTIMO")).asString();
        }
    }
    mostra(idParticipacao, ativo, quantidade, ultimo);
}

// Both ways of reading, the participation's row and carrega, end here. The members are set before
// retranslate, which builds the label from them.
void LembreteFornecedor::mostra(qint64 idParticipacao, bool ativo, int quantidade, const QString &ultimo)
{
    m_id = idParticipacao;
    m_quantidade = quantidade;
    m_ultimo = ultimo;
    m_mostrando = true;
    chkLembrete->setEnabled(idParticipacao != 0);
    // Without a participation the box stays unchecked, even though the callers pass ativo as true.
    chkLembrete->setChecked(idParticipacao != 0 && ativo);
    m_mostrando = false;
    retranslate();
}

// Stores the choice and reads the record again, so the box and label show what the database holds
// rather than what was clicked.
void LembreteFornecedor::alterna(bool ativo)
{
    if (m_id == 0)
        return;
    const qint64 id = m_id;
    try {
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT pkg_cotacao_compra.define_lembrete(CAST(:id AS bigint), CAST(:ativo AS boolean))"));
        q->param(F("id")).setAsInteger(id);
        // The boolean travels as text and is cast in the statement.
        q->param(F("ativo")).setAsString(ativo ? QStringLiteral("true") : QStringLiteral("false"));
        q->open();
    } catch (...) {
        // The click has already changed the box, so a failed store reads the record again to put
        // it back, then passes the error on.
        carrega(id);
        throw;
    }
    carrega(id);
}
