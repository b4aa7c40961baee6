// The quotation request form a supplier receives as its invitation: the process's
// materials with empty columns for prices, taxes, brand and delivery, in two layouts on
// the same data, the printed one (ppReport1, through the preview) and the e-mail one
// (ppReportMail, written without any dialog to a PDF or spreadsheet file).
#pragma once

#include "PlanilhaProposta.h"
#include "Query.h"
#include "Report.h"

#include <QString>
#include <memory>

namespace report { class QueryData; }

class RelatorioProposta {
public:
    explicit RelatorioProposta(QObject *dono);
    ~RelatorioProposta();

    // One row per material of the participation's process (Q_Proposta).
    db::Query *Q_Proposta;
    report::Report ppReport1;
    report::Report ppReportMail;

    // Opens the form's data for a participation.
    void abre(qint64 idCotacaoCompraFornecedor);
    // Shows the printed layout in the preview ("Visualização").
    void visualiza(QWidget *pai);
    // Writes the invitation to `caminho`: the spreadsheet made to come back filled for a
    // ".xlsx" name, else the e-mail layout as a PDF. Write errors go on to the caller.
    void exporta(const QString &caminho);

private:
    void monta(report::Report &r, bool email);
    compras::planilha::DadosPlanilha dadosPlanilha();
    std::unique_ptr<report::QueryData> m_dados;
};
