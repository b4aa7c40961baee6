// The purchase order as the supplier receives it: one group per order (company, supplier,
// delivery, terms and instalments, the approved lines with the requests behind each,
// totals, conditions of supply and the approval), over the orders of a value list. The
// same layout goes to the preview for printed orders and to a PDF for e-mailed ones.
#pragma once

#include "Query.h"
#include "Report.h"

#include <QString>
#include <memory>

namespace report { class QueryData; class Document; }

class RelatorioOrdemCompra {
public:
    explicit RelatorioOrdemCompra(QObject *dono);
    ~RelatorioOrdemCompra();

    // One row per approved line of the chosen orders (Q_Relatorio), and the sub-reports'
    // sources: the requests behind a line, the order's instalments and its conditions.
    db::Query *Q_Relatorio;
    db::Query *Q_Solicitacao;
    db::Query *Q_PagamentoCompra;
    db::Query *Q_Condicao;
    report::Report ppReport1;

    // Opens the data for the orders of year `ano` whose numbers are in value list `chave`
    // and equal `numero` (0 = any of the list).
    void abre(int chave, int ano, int numero);
    bool vazio() const;
    // Generates the pages (errors of the data or the layout go on to the caller).
    report::Document gera();
    // Writes the pages to a PDF file.
    void exporta(const QString &caminho);
    // Shows the orders in the preview.
    void visualiza(QWidget *pai);

private:
    void monta();
    std::unique_ptr<report::QueryData> m_dados, m_solicitacoes, m_parcelas, m_condicoes;
    QString m_mascaraCnpj; // the installation's, read when the report starts
};
