// The HTML the supplier reads: the offer page (editable or read-only) and the one plain
// page for links that open nothing. Every value from the database or the request is
// escaped here; the page carries no inline script or style, so the service's Content
// Security Policy can forbid them.
#pragma once

#include "Idioma.h"
#include "Oferta.h"

#include <QString>

#include <map>
#include <optional>

namespace web {

QString escapaHtml(const QString &s);

struct Aviso {
    Texto texto;
    bool erro = false;
};

struct VistaOferta {
    const Oferta *oferta = nullptr;
    Idioma idioma = Idioma::Portugues;
    QString token;  // the link's last path segment, for the forms' relative addresses
    QString csrf;
    const Campos *digitados = nullptr;           // shown instead of the stored values
    std::map<QString, Texto> erros;              // by field name
    std::optional<Aviso> aviso;
    qint64 tamanhoMaximoAnexo = 0;
    qint64 tamanhoMaximoPlanilha = 0; // 0: the service takes no filled sheets
};

QString paginaOferta(const VistaOferta &v);
// The part of an editable page where the supplier sends the invitation's filled sheet
// (PaginaPlanilha.cpp); empty when the service takes none.
QString secaoPlanilha(const VistaOferta &v);
QString paginaSimples(Idioma idioma, Texto titulo, Texto detalhe);

} // namespace web
