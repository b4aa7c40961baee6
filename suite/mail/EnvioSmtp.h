// Sends one message over SMTP with libcurl (its SMTP client and MIME builder), keeping
// the connection to the server between messages. It says whether the server accepted
// the message, refused it for now (try again later) or refused it for good.
#pragma once

#include "ConfiguracaoEmail.h"
#include "Mensagem.h"

#include <string>
#include <vector>

typedef void CURL;

namespace mail {

enum class Desfecho { Aceita, Temporaria, Permanente };

struct Resultado {
    Desfecho desfecho = Desfecho::Aceita;
    std::string erro; // never holds the SMTP password
};

class EnvioSmtp {
public:
    explicit EnvioSmtp(const ConfiguracaoEmail &config);
    ~EnvioSmtp();
    EnvioSmtp(const EnvioSmtp &) = delete;
    EnvioSmtp &operator=(const EnvioSmtp &) = delete;

    Resultado envia(const Mensagem &m);

private:
    const ConfiguracaoEmail &m_config;
    CURL *m_curl = nullptr;
};

// The ";"-separated addresses, trimmed, empty pieces dropped. Throws std::invalid_argument
// naming an address that cannot go into an SMTP command or a header as it is.
std::vector<std::string> enderecos(const std::string &lista);
// A header value in UTF-8 as mail carries it: as it is when plain ASCII, else as
// encoded words (RFC 2047), folded so that no line grows too long.
std::string cabecalhoCodificado(const std::string &texto);

} // namespace mail
