// Sends one message over SMTP with libcurl (its SMTP client and MIME builder), keeping
// the connection to the server between messages. It says whether the server accepted
// the message (for the recipients it took; those it refused are named), refused it for
// now (try again later) or for good, or got no reply to the message's end of data, in
// which case the message may have been delivered and is not to be sent again blindly.
#pragma once

#include "ConfiguracaoEmail.h"
#include "Mensagem.h"

#include <string>
#include <vector>

typedef void CURL;

namespace mail {

enum class Desfecho { Aceita, Temporaria, Permanente, Incerta };

struct Resultado {
    Desfecho desfecho = Desfecho::Aceita;
    std::string erro; // never holds the SMTP password
    // Recipients the server refused while it accepted the message for the others:
    // "address (reply)".
    std::vector<std::string> recusados;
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
// A text with CRLF line ends in quoted-printable (RFC 2045), lines of at most 76
// characters.
std::string quotedPrintable(const std::string &texto);

} // namespace mail
