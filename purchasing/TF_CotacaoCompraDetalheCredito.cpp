// The supplier's pending credits and the read-only detail of one of them.
#include "TF_CotacaoCompraDetalheCredito.h"

#include "TF_IdentificacaoCreditoPagar.h"

#include "Consultas.h"
#include "Guard.h"

#include <QVBoxLayout>

namespace {

// Lists the credits of one supplier that still await identification, with the balance left on
// each, and opens a chosen one for reading. The constructor builds the query, the grid and the
// button and leaves the query closed; AbreCreditos binds the supplier and fills the grid. The
// button and a double click share one handler, which takes its arguments from the query's current
// row.
QString F(const char *nome) { return QString::fromLatin1(nome); }

} // namespace

TF_CotacaoCompraDetalheCredito::TF_CotacaoCompraDetalheCredito(QWidget *parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheCredito"));
    Q_Credito = new db::Query(this);
    Q_Credito->setObjectName(QStringLiteral("Q_Credito"));
    Q_Credito->setDatabaseName(AliasBancoPrincipal);
    // VALOR_PENDENTE is the credit less the net payments tied to it: 1,000.00 with payments of
    // 300.00 and 200.00 leaves 500.00. With no payment the sum is null, and COALESCE makes it 0,
    // so the whole credit is pending. The joins are inner ones: a credit without its return note,
    // outgoing note, currency or supplier row is not listed.
    Q_Credito->setSqlText(QStringLiteral(
        "SELECT c.id_credito_pagar, c.codigo_fornecedor, c.codigo_tipo_baixa, c.id_nota_devolucao, c.data, c.valor,\n"
        "       c.data_identificacao, c.usuario_identificacao, f.razao_social AS razao_social_fornecedor,\n"
        "       d.numero_nota_saida AS documento, n.codigo_indice, i.cifra AS cifra_indice, n.codigo_empresa,\n"
        "       c.valor - COALESCE((SELECT sum(p.valor_liquido)\n"
        "                             FROM orben_fin.credito_pagar_identificado ci\n"
        "                             JOIN orben_fin.pagamento_fatura p ON p.id_pagamento_fatura = ci.id_pagamento_fatura\n"
        "                            WHERE ci.id_credito_pagar = c.id_credito_pagar), 0) AS valor_pendente\n"
        "  FROM orben_fin.credito_pagar c\n"
        "  JOIN orben_mat.nota_devolucao d ON d.id_nota_devolucao = c.id_nota_devolucao\n"
        "  JOIN orben_mat.nota_saida n ON n.sequencial_nota_saida = d.sequencial_nota_saida\n"
        "  JOIN orben_fin.indice i ON i.codigo_indice = n.codigo_indice\n"
        "  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = c.codigo_fornecedor\n"
        " WHERE c.codigo_fornecedor = CAST(:codigo_fornecedor AS integer)\n"
        "   AND c.data_identificacao IS NULL\n"
        " ORDER BY c.codigo_fornecedor, c.data, d.numero_nota_saida"));
    Q_Credito->afterOpen += [](db::Query &q) {
        for (const char *c : {"VALOR", "VALOR_PENDENTE"})
            q.fieldOptions(F(c)).displayFormat = QStringLiteral(",0.00");
        q.fieldOptions(F("DATA")).displayFormat = QStringLiteral("dd/MM/yyyy");
    };
    b_detalhes = addToolButton(QStringLiteral("b_detalhes"));
    DBGrid1 = new ui::DBGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Q_Credito);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(DBGrid1);
    resize(520, 320);
    ui::connectGuarded(b_detalhes, &QToolButton::clicked, this, &TF_CotacaoCompraDetalheCredito::b_detalhesClick);
    // The handler takes no index, so a double click acts on the query's current row, as the button
    // does.
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, &TF_CotacaoCompraDetalheCredito::b_detalhesClick);
    retranslateUi();
}

// Needs the button and the grid to exist, which is why the constructor calls it last. The columns
// are set here so that their titles follow a language change.
void TF_CotacaoCompraDetalheCredito::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Detalhes Créditos"));
    b_detalhes->setText(tr("&Detalhes"));
    b_detalhes->setToolTip(tr("Exibir detalhes do titulo"));
    DBGrid1->setColumns({{F("DATA"), tr("Data"), 80},
                         {F("DOCUMENTO"), tr("Documento"), 80},
                         {F("CIFRA_INDICE"), tr("Moeda"), 50},
                         {F("VALOR"), tr("Valor"), 100},
                         {F("VALOR_PENDENTE"), tr("Pendente"), 100}});
}

void TF_CotacaoCompraDetalheCredito::AbreCreditos(int codigoFornecedor)
{
    // Closed first, so that a second call with another supplier runs the statement again with the
    // new value.
    Q_Credito->close();
    Q_Credito->param(F("codigo_fornecedor")).setAsInteger(codigoFornecedor);
    Q_Credito->open();
}

void TF_CotacaoCompraDetalheCredito::b_detalhesClick()
{
    // The button can be pressed before any supplier was loaded or with an empty list; there is
    // then no row to read the keys from.
    if (!Q_Credito->isActive() || Q_Credito->row() < 0)
        return;
    // Created for this look only, and released with its detail screen in every path.
    auto lista = std::make_unique<TF_IdentificacaoCreditoPagar>(this);
    lista->MostraCreditoSomenteLeitura(int(Q_Credito->field(F("ID_CREDITO_PAGAR")).asInteger()),
                                       int(Q_Credito->field(F("CODIGO_FORNECEDOR")).asInteger()),
                                       Q_Credito->field(F("DATA")).asDateTime().date());
}
