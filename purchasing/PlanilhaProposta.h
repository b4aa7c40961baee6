// The invitation's spreadsheet: the process's materials of one participation, with
// unlocked cells for what the supplier types (prices, quantity offered, taxes, brand,
// delivery days) and everything else locked (sheet protection without a password: it
// guards against slips, not against intent). It carries the participation's signed
// reference on a hidden sheet and a signed tag on each line (AssinaturaPlanilha), so that
// the filled sheet can be read back into the right offer (RegrasPlanilhaProposta).
#pragma once

#include "AssinaturaPlanilha.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace compras::planilha {

struct DadosPlanilha {
    Referencia referencia;
    QString empresa, processo, fornecedor, localEntrega, enderecoEntrega, observacao;
    QDate dataEntrega;
    struct Item {
        qlonglong material = 0;
        QString nome, unidade, observacao;
        QVariant quantidade; // requested
    };
    std::vector<Item> itens;
};

// Writes the sheet to `caminho` (".xlsx"). Throws report::ReportError when it cannot.
void gravaPlanilhaProposta(const DadosPlanilha &dados, const QString &caminho, const QByteArray &segredo);

} // namespace compras::planilha
