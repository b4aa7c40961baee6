// The web quotation service's HTTP side: the token service the module calls
// (GET /token/<participation id>, basic authentication, a quoted token back), the
// supplier's page (GET and POST /cotacao/<token>), its two static files and a health
// check. Meant to run behind a reverse proxy that ends TLS.
#pragma once

#include "Banco.h"
#include "Configuracao.h"
#include "Limitador.h"

#include <memory>

namespace web {

class ServidorHttp;

class Servico {
public:
    explicit Servico(Configuracao configuracao);
    ~Servico();
    // Listens on the configured address; returns when stopped. A port of 0 takes a free
    // one, which is printed ("listening on PORT") for whoever started the service.
    bool executa();
    // The same in two steps: bind (the port, or -1), then serve until stopped.
    int vincula();
    bool escuta();
    void para();

private:
    void rotas();

    Configuracao m_configuracao;
    Banco m_banco;
    Limitador m_limitador;
    std::unique_ptr<ServidorHttp> m_servidor;
};

} // namespace web
