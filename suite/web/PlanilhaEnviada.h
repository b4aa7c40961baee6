// A supplier's filled invitation sheet sent on the web page: read with the module's own
// reader and rules (platform/xlsx, RegrasPlanilhaProposta: the same signature, the same
// refusals), compared with the token's offer as stored (web_cotacao.planilha), and
// answered as what the page puts into its inputs, line by line, in the page's language.
// Nothing is written: the supplier saves the page as usual.
#pragma once

#include "Idioma.h"

#include <QByteArray>
#include <QJsonObject>

namespace web {

struct RespostaPlanilha {
    int status = 200;
    // {"mensagem": text, "erro": bool, "linhas": [{"linha", "material", "campos" | "recusa"}]}
    // where "campos" maps the page's input prefixes ("p", "q", "ti", "icms", "ipi", "st",
    // "marca", "pz") to the value as the page writes it, and "recusa" says why a line
    // was left out.
    QJsonObject corpo;
};

// `oferta` is web_cotacao.planilha's document for the link's token; `segredo` the
// installation's sheet secret (not empty).
RespostaPlanilha lePlanilhaEnviada(const QByteArray &arquivo, const QByteArray &oferta, const QByteArray &segredo,
                                   Idioma idioma);

// An answer that reads nothing: only the message.
RespostaPlanilha recusaPlanilha(int status, const QString &mensagem);

} // namespace web
