// The printed consumption and purchase history ("Solicitação de Compras"): one section
// per chosen request with the request itself, its material's outflows of the last six
// months with movement and their average, the stock figures, then the material's three
// latest receipts and its requests without process and orders not yet delivered.
#pragma once

#include "TF_Relatorio_Default.h"

#include <memory>

namespace db { class Query; }

class TF_Rel_Historico_Consumo_Compras : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Rel_Historico_Consumo_Compras(QObject *parent = nullptr);
    ~TF_Rel_Historico_Consumo_Compras() override;

    db::Query *Q_Relatorio;
    db::Query *Q_Mes;
    db::Query *Q_Dados;
    db::Query *Q_Ultima_Compra;
    db::Query *Q_Ultimo_Pedido;
    report::Band *DetailBand1;

    // Opens the report query on the requests whose combined numbers are given.
    void AbreSolicitacoes(const QList<qlonglong> &sequenciais);

private:
    void monta();
    void DetailBand1BeforePrint(report::BandEvent &e);

    std::unique_ptr<report::QueryData> m_dados, m_compras, m_pedidos;
};
