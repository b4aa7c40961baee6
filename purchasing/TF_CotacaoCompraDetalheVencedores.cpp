// The winners dialog of one item: the offers with a quantity, their quantities written as
// they are posted, the winner flags kept until OK, and the two justifications asked then.
#include "TF_CotacaoCompraDetalheVencedores.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "TF_CotacaoCompraDetalheVencedoresJustificativa.h"
#include "Value.h"

#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Lets the user set the quantities and winner flags of one item's offers and hands back the
// winners with their justifications. FormShow must load the rows first. Each posted row goes
// through antesDeGravar, which can refuse it, and then gravaQuantidade, which writes the quantity
// to the database, while the flag stays in the cached rows. B_OKClick reads those rows, has
// somaConvertida compare the purchase with the request, and opens the justification dialog.
// m_escolha is filled only when that dialog was accepted, so the caller must read it to know
// whether there is anything to store.
QString F(const char *s) { return QString::fromLatin1(s); }

// Light blue of the winning rows.
const QColor kCorVencedor(0xD7, 0xFF, 0xFF);

} // namespace

TF_CotacaoCompraDetalheVencedores::TF_CotacaoCompraDetalheVencedores(QWidget *parent, const ItemVencedores &item)
    : TFilter(parent), m_item(item)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheVencedores"));
    Q_Vencedores = new db::Query(this);
    Q_Vencedores->setObjectName(QStringLiteral("Q_Vencedores"));
    Q_Vencedores->setDatabaseName(AliasBancoPrincipal);
    // The winner flags stay in the rows until OK; nothing applies them as they are.
    Q_Vencedores->setCachedUpdates(true);
    // The unit, the material and the participation id have no grid column, but they must stay in
    // the select: somaConvertida converts from the unit, and gravaQuantidade finds its row by the
    // other two.
    Q_Vencedores->setSql({
        QStringLiteral("SELECT cm.codigo_material, cm.codigo_unidade_medida AS unidade_compra, cf.ordem,"),
        QStringLiteral("       cf.codigo_fornecedor,"),
        QStringLiteral("       COALESCE(NULLIF(f.nome_fantasia, ''), f.razao_social) AS nome_fantasia,"),
        QStringLiteral("       cm.quantidade, cm.quantidade_compra, cm.vencedor, cm.id_cotacao_compra_fornecedor"),
        QStringLiteral("  FROM orben_mat.cotacao_compra c"),
        QStringLiteral("  JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra"),
        QStringLiteral("  JOIN orben_mat.cotacao_compra_material cm"),
        QStringLiteral("    ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor"),
        QStringLiteral("  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor"),
        QStringLiteral(" WHERE c.ano_processo = CAST(:ano_processo AS integer)"),
        QStringLiteral("   AND c.numero_processo = CAST(:numero_processo AS integer)"),
        QStringLiteral("   AND cm.codigo_material = CAST(:codigo_material AS integer)"),
        // Besides the lines buying a quantity, those that priced the item: a supplier that
        // does not win yet buys nothing, and could otherwise never be made a winner.
        QStringLiteral("   AND (cm.quantidade > 0 OR cm.valor_total > 0)"),
        QStringLiteral(" ORDER BY cf.ordem")});
    Q_Vencedores->beforePost += [this](db::Query &) { antesDeGravar(); };
    Q_Vencedores->afterPost += [this](db::Query &) { gravaQuantidade(); };
    // A winner box posts its row at once (after the click has been handled).
    Q_Vencedores->onFieldChange += [this](db::Field &f) {
        if (f.name().compare(QLatin1String("VENCEDOR"), Qt::CaseInsensitive) == 0)
            QTimer::singleShot(0, this, [this] {
                // The timer runs after the click handler has returned, so it needs a guard of its
                // own for what antesDeGravar throws. The state is tested again because the row may
                // have been posted in the meantime.
                ui::guarded([this] {
                    if (Q_Vencedores->state() == db::State::Edit)
                        Q_Vencedores->post();
                });
            });
    };

    cxGrid1 = new ui::DBGrid(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setQuery(Q_Vencedores);
    ui::GridColumn codigo(F("CODIGO_FORNECEDOR"), QString(), 60);
    codigo.readOnly = true;
    ui::GridColumn nome(F("NOME_FANTASIA"), QString(), 260);
    nome.readOnly = true;
    ui::GridColumn qtd(F("QUANTIDADE"), QString(), 90);
    ui::GridColumn venc(F("VENCEDOR"), QString(), 70);
    venc.checkBox = true;
    // The values 1 and 0 must agree with the tests for 1 in the row colouring and in B_OKClick.
    venc.checkedValue = 1;
    venc.uncheckedValue = 0;
    cxGrid1->setColumns({codigo, nome, qtd, venc});
    cxGrid1->queryModel()->onCellStyle = [this](int linha, int, ui::CellStyle &s) {
        const int f = Q_Vencedores->fieldIndex(F("VENCEDOR"));
        if (f >= 0 && Q_Vencedores->valueAt(linha, f).toInt() == 1)
            s.background = kCorVencedor;
    };
    auto *l = new QVBoxLayout(clientArea());
    l->addWidget(cxGrid1);
    resize(520, 300);
    retranslateUi();
}

void TF_CotacaoCompraDetalheVencedores::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Vencedores"));
    if (!cxGrid1)
        return;
    auto &m = *cxGrid1->queryModel();
    m.column(0).caption = tr("Código");
    m.column(1).caption = tr("Fornecedor");
    m.column(2).caption = tr("Quantidade");
    m.column(3).caption = tr("Vencedor");
    m.refresh();
}

void TF_CotacaoCompraDetalheVencedores::FormShow()
{
    TFilter::FormShow();
    // A dialog shown again must not return the choice of its previous showing.
    m_escolha.reset();
    Q_Vencedores->close();
    Q_Vencedores->param(F("ano_processo")).setAsInteger(m_item.anoProcesso);
    Q_Vencedores->param(F("numero_processo")).setAsInteger(m_item.numeroProcesso);
    Q_Vencedores->param(F("codigo_material")).setAsInteger(m_item.material);
    Q_Vencedores->open();
    cxGrid1->setFocus();
}

void TF_CotacaoCompraDetalheVencedores::antesDeGravar()
{
    const QVariant v = Q_Vencedores->field(F("QUANTIDADE")).value();
    const std::optional<db::Decimal> q = db::toDecimal(v);
    // Zero is accepted here, since a supplier that does not win buys nothing; B_OKClick refuses it
    // for a winner. Null, text that is no number and negative values stop the post.
    if (v.isNull() || !q || *q < db::Decimal(0)) {
        ui::error(tr("Informe uma quantidade maior ou igual a zero!"), this);
        throw db::SilentAbort();
    }
}

void TF_CotacaoCompraDetalheVencedores::gravaQuantidade()
{
    // This runs after every post, so ticking a winner box also writes the row's quantity again.
    // Nothing in this dialog takes the quantity back when it is left without OK.
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "UPDATE orben_mat.cotacao_compra_material SET quantidade = CAST(:quantidade AS numeric)\n"
        " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint) AND codigo_material = CAST(:material AS integer)"));
    q->param(F("quantidade")).setValue(Q_Vencedores->field(F("QUANTIDADE")).value());
    q->param(F("id")).setValue(Q_Vencedores->field(F("ID_COTACAO_COMPRA_FORNECEDOR")).value());
    q->param(F("material")).setValue(Q_Vencedores->field(F("CODIGO_MATERIAL")).value());
    q->execSql();
}

// The two lists are parallel: entry i of each belongs to the same winner, so they must have equal
// lengths. With no winners the sum is zero and no statement is run.
db::Decimal TF_CotacaoCompraDetalheVencedores::somaConvertida(const QList<QVariant> &unidades,
                                                              const QList<db::Decimal> &quantidades)
{
    if (unidades.isEmpty())
        return db::Decimal(0);
    // One statement for every winner: its quantity in the quotation's unit, where the
    // requested quantity is summed, to the cent (the database's rule), summed.
    QList<QVariant> u, q;
    for (int i = 0; i < unidades.size(); ++i) {
        // The unit travels as text inside an array; the statement's NULLIF turns an empty one back
        // into null before the conversion.
        u << QVariant(unidades[i].toString());
        q << QVariant::fromValue(quantidades[i]);
    }
    // unnest over both arrays pairs them by position: units A and B with quantities 2 and 5 give
    // the rows (A, 2) and (B, 5), each converted before the sum.
    std::unique_ptr<db::Query> s = NovaQuery(QStringLiteral(
        "SELECT COALESCE(sum(pkg_cotacao_compra_material.quantidade_comparavel(CAST(:material AS integer),\n"
        "                      x.quantidade, NULLIF(x.unidade, ''), CAST(:unidade AS text))), 0) AS soma\n"
        "  FROM unnest(CAST(:unidades AS text[]), CAST(:quantidades AS numeric[])) AS x(unidade, quantidade)"));
    s->param(F("unidade")).setValue(m_item.unidade);
    s->param(F("material")).setAsInteger(m_item.material);
    s->param(F("unidades")).setAsString(db::arrayLiteral(u));
    s->param(F("quantidades")).setAsString(db::arrayLiteral(q));
    s->open();
    return db::toDecimal(s->field(F("SOMA")).value()).value_or(db::Decimal());
}

void TF_CotacaoCompraDetalheVencedores::B_OKClick()
{
    // A quantity still being typed is checked and written before the rows are read. If it is
    // refused, the exception leaves here, before Fecha exists, and the dialog stays open.
    if (Q_Vencedores->state() == db::State::Edit)
        Q_Vencedores->post();
    {
        const int fVenc = Q_Vencedores->fieldIndex(F("VENCEDOR"));
        const int fQtd = Q_Vencedores->fieldIndex(F("QUANTIDADE"));
        // A winner with quantity 0 or null stops OK and becomes the current row; a row with flag 0
        // passes with any quantity.
        for (int r = 0; r < Q_Vencedores->recordCount(); ++r)
            if (Q_Vencedores->valueAt(r, fVenc).toInt() == 1
                && !(db::toDecimal(Q_Vencedores->valueAt(r, fQtd)).value_or(db::Decimal()) > db::Decimal(0))) {
                Q_Vencedores->setRow(r);
                ui::error(tr("Informe a quantidade comprada de cada vencedor!"), this);
                return;
            }
    }
    // From here the dialog closes when this handler ends, whatever follows.
    struct Fecha {
        TF_CotacaoCompraDetalheVencedores *d;
        // The result is 1 even when the justification is cancelled or an exception passes through,
        // so it does not tell whether winners were chosen.
        ~Fecha() { d->done(1); }
    } fecha{this};
    EscolhaVencedores e;
    e.anteriores = m_item.vencedoresAnteriores;
    QStringList atuais;
    QList<QVariant> unidades;
    QList<db::Decimal> quantidades;
    const int fVenc = Q_Vencedores->fieldIndex(F("VENCEDOR"));
    const int fId = Q_Vencedores->fieldIndex(F("ID_COTACAO_COMPRA_FORNECEDOR"));
    const int fFor = Q_Vencedores->fieldIndex(F("CODIGO_FORNECEDOR"));
    const int fUn = Q_Vencedores->fieldIndex(F("UNIDADE_COMPRA"));
    const int fQtd = Q_Vencedores->fieldIndex(F("QUANTIDADE"));
    // Winners and others are kept by participation id, while the audit text takes supplier codes.
    // Participation 11 with flag 1 and 12 with flag 0 give vencedoras 11 and outras 12, and only
    // the first one's supplier enters atuais.
    for (int r = 0; r < Q_Vencedores->recordCount(); ++r) {
        const qlonglong id = Q_Vencedores->valueAt(r, fId).toLongLong();
        if (Q_Vencedores->valueAt(r, fVenc).toInt() == 1) {
            e.vencedoras << id;
            atuais << Q_Vencedores->valueAt(r, fFor).toString();
            unidades << Q_Vencedores->valueAt(r, fUn);
            quantidades << db::toDecimal(Q_Vencedores->valueAt(r, fQtd)).value_or(db::Decimal());
        } else {
            e.outras << id;
        }
    }
    e.atuais = atuais.join(QStringLiteral(", "));
    // Winners buying more than was requested say why, besides why the winners changed.
    const bool quantidade = m_item.solicitada < somaConvertida(unidades, quantidades);

    // The winner memo is asked on every OK, even when no flag changed. The quantity memo depends
    // on the strict comparison above: with 10 requested, a sum of 10 does not ask for it and 10.01
    // does.
    TF_CotacaoCompraDetalheVencedoresJustificativa justificativa(this, true, quantidade);
    ui::Dialogs::instance().showModal(justificativa);
    // When the memos were not accepted, m_escolha stays empty as FormShow left it, and the flags
    // are not returned.
    if (const auto &j = justificativa.justificativas()) {
        e.justificativaVencedor = j->vencedor;
        e.justificativaQuantidade = j->quantidade;
        m_escolha = std::move(e);
    }
}
