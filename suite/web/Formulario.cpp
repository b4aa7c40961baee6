// Reading a posted form; see Formulario.h.
#include "Formulario.h"

namespace web {

// Collects a posted body through the library's content reader into a FormularioPostado, from which
// valor later answers by field name. Both kinds of form keep reading once past their limit, with
// the data dropped. The caller must look at grandeDemais and interrompido before using the fields,
// since a missing field and an empty one look alike.
std::string FormularioPostado::valor(const std::string &nome) const
{
    if (multipart) {
        const auto it = partes.find(nome);
        return it == partes.end() ? std::string() : it->second.content;
    }
    const auto it = campos.find(nome);
    return it == campos.end() ? std::string() : it->second;
}

FormularioPostado leFormulario(const httplib::Request &req, const httplib::ContentReader &leitor,
                               const httplib::Response &res, size_t limite, size_t limiteMultipart)
{
    FormularioPostado f;
    f.multipart = req.is_multipart_form_data();
    if (f.multipart) {
        // The library bounds the whole body (its payload limit); a repeated name keeps
        // its first part.
        httplib::MultipartFormData *atual = nullptr;
        size_t guardado = 0;
        const bool lido = leitor(
            [&](const httplib::MultipartFormData &cabeca) {
                if (f.grandeDemais) {
                    atual = nullptr;
                    return true;
                }
                const auto [it, nova] = f.partes.emplace(cabeca.name, cabeca);
                // Map nodes do not move, so this pointer stays valid while later parts are added.
                atual = nova ? &it->second : nullptr;
                return true;
            },
            [&](const char *dados, size_t n) {
                guardado += n;
                if (guardado > limiteMultipart) {
                    f.grandeDemais = true;
                    f.partes.clear();
                    // The clear above destroyed the part this pointed to.
                    atual = nullptr;
                }
                if (atual)
                    atual->content.append(dados, n);
                return true;
            });
        // A failed read with status 413 means the library's own limit; any other failure means the
        // body was cut short.
        f.grandeDemais = f.grandeDemais || (!lido && res.status == 413);
        f.interrompido = !lido && !f.grandeDemais;
        return f;
    }
    std::string corpo;
    const bool lido = leitor([&](const char *dados, size_t n) {
        if (f.grandeDemais || corpo.size() + n > limite) {
            f.grandeDemais = true;
            corpo.clear();
            return true;
        }
        corpo.append(dados, n);
        return true;
    });
    f.grandeDemais = f.grandeDemais || (!lido && res.status == 413);
    f.interrompido = !lido && !f.grandeDemais;
    // A cut body could end inside a value, so it is not parsed into fields.
    if (!f.grandeDemais && !f.interrompido)
        httplib::detail::parse_query_text(corpo, f.campos);
    return f;
}

} // namespace web
