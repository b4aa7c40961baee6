// The body of a form the supplier posts, read here rather than by the HTTP library, whose
// own limit for plain forms (8 KiB, built into it) refuses a long offer or remark. Plain
// forms are taken up to `LimiteFormulario`; beyond it the rest is read and dropped, so that
// the browser still gets the answer, and the form is marked too large.
#pragma once

#include <httplib.h>

#include <map>
#include <string>

namespace web {

// Enough for an offer of 2,000 lines with every field typed in accented text and a
// remark of 4,000 characters, URL-encoded (about 3 MiB), with room to spare.
constexpr size_t LimiteFormulario = 8 * 1024 * 1024;

struct FormularioPostado {
    bool multipart = false;
    bool grandeDemais = false; // past our limit, or the library's for the whole body
    bool interrompido = false; // the body did not arrive whole (the client stopped)
    httplib::Params campos;                                   // a plain form's fields
    std::map<std::string, httplib::MultipartFormData> partes; // a multipart form's parts, by name

    // A field's value (a part's content in a multipart form); empty when absent.
    std::string valor(const std::string &nome) const;
};

// `res` is where the library notes a body past its own limit (413). A multipart form past
// `limiteMultipart` is read to its end but not kept (the library's limit is wider, for
// the filled sheets' route).
FormularioPostado leFormulario(const httplib::Request &req, const httplib::ContentReader &leitor,
                               const httplib::Response &res, size_t limite = LimiteFormulario,
                               size_t limiteMultipart = LimiteFormulario);

} // namespace web
