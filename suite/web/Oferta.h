// A supplier's offer as the page shows it (read from web_cotacao.oferta) and as the
// supplier sends it back: every posted field checked here, on the server, before the
// database recomputes the totals and stores it.
#pragma once

#include "Idioma.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace web {

struct ItemOferta {
    int codigo = 0;
    QString nome, qtdeSolicitada, unidade;
    QString quantidade, preco, tipoImposto, icms, ipi, icmsSt, desconto, acrescimo, marca, prazo, total;
    bool contrato = false;
};

struct CondicaoPagamento {
    QString id, descricao;
};

struct Oferta {
    QString empresa, processo, descricao, fornecedor, moeda;
    QString prazoEntrega, validade, condicao, tipoFrete, valorFrete, observacao, nomeAnexo, valorTotal;
    QString desconto, tipoDesconto, acrescimo, tipoAcrescimo;
    QString bloqueio; // empty while the supplier may write
    std::vector<CondicaoPagamento> condicoes;
    std::vector<ItemOferta> itens;

    static Oferta deJson(const QByteArray &json);
};

// The fields of a posted form, as typed (kept to show them again with the messages).
using Campos = std::map<QString, QString>;

struct Envio {
    QJsonObject cabecalho;
    QJsonArray linhas;
    std::map<QString, Texto> erros; // by field name; empty when all is well
};

// Checks the posted fields of the offer's own items (fields of other materials are not
// read) and builds what web_cotacao.grava takes.
Envio validaEnvio(const Oferta &oferta, const Campos &campos, Idioma idioma);

// Field names of an item's inputs.
QString campoItem(const char *prefixo, int codigo);

} // namespace web
