// The signed reference that ties an invitation's spreadsheet to its participation, and
// the tag that ties each of its lines to the participation and material: an HMAC-SHA256
// over the identifiers with the installation's secret, so that a sheet can neither be
// made up for a participation nor moved to another one. The secret comes with the
// installation (the module's and the web service's settings, the same value on both);
// there is no built-in one: without it no sheet is signed and none is accepted.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace compras::planilha {

struct Referencia {
    qlonglong cotacao = 0;
    qlonglong participacao = 0;
};

// "v1.<quotation>.<participation>.<signature>"; empty without a secret.
QString assinaReferencia(const Referencia &r, const QByteArray &segredo);
// The identifiers of a reference whose signature holds under `segredo`; nothing otherwise.
std::optional<Referencia> verificaReferencia(const QString &texto, const QByteArray &segredo);

// A line's tag (16 characters); empty without a secret.
QString etiquetaLinha(qlonglong participacao, qlonglong material, const QByteArray &segredo);
bool etiquetaConfere(const QString &etiqueta, qlonglong participacao, qlonglong material, const QByteArray &segredo);

// The module's secret, set once from its settings when the module starts.
void defineSegredoPlanilha(const QByteArray &segredo);
QByteArray segredoPlanilha();

} // namespace compras::planilha
