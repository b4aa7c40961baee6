// The SQL of the credit identification screens: the credits, the payments a credit
// settled, their total, a title's figures and the financial parameters, the accounts,
// and the searches. Values always travel as bound parameters.
#pragma once

#include <QString>

namespace creditos {

// The credits by period, supplier (0 = all) and key (0 = all), with the optional blocks
// PENDENTE and IDENTIFICADO; every block written inactive.
QString SqlCredito();
// Sums by currency of a credit query's rows: `sqlCredito` wrapped, with a criterion.
QString SqlResumo(const QString &sqlCredito, const QString &criterio);
// The payments linked to :id_credito_pagar, with their titles and accounts.
QString SqlTitulo();
QString SqlTotal();
// One open title of the credit's company, by key, title number or bank number.
QString SqlBuscaTitulo(int criterio);
QString SqlTituloSelecionado();
QString SqlParametros();
QString SqlValidaConta();
// The open titles of a supplier, currency and company, for the title search.
QString SqlPesquisaTitulos();
QString SqlPesquisaFornecedor();
QString SqlPesquisaConta();
// Links a just-written payment to the credit, once.
QString SqlInsereVinculo();

} // namespace creditos
