// One notification of the queue as the mail service sends it.
#pragma once

#include <string>
#include <vector>

namespace mail {

struct Anexo {
    std::string nome;
    std::string bytes;
};

struct Mensagem {
    long long id = 0;
    std::string remetente;
    std::string destinatario; // addresses separated by ";"
    std::string assunto;      // UTF-8
    std::string corpo;        // UTF-8
    std::vector<Anexo> anexos;
};

} // namespace mail
