// Slows down guessing: counts the wrong tokens and refused logins of each client address
// and, past a budget within a window, answers that address with "too many attempts"
// without looking at what it sends, until the window has passed. Shared by all worker
// threads; the table is pruned so that many addresses cannot grow it without bound.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace web {

class Limitador {
public:
    using Relogio = std::chrono::steady_clock;
    Limitador(int tentativas = 10, std::chrono::seconds janela = std::chrono::seconds(300))
        : m_tentativas(tentativas), m_janela(janela) {}

    // Whether the address may be answered now.
    bool permitido(const std::string &endereco, Relogio::time_point agora = Relogio::now());
    // One more failure of the address.
    void falhou(const std::string &endereco, Relogio::time_point agora = Relogio::now());

private:
    struct Conta {
        int falhas = 0;
        Relogio::time_point inicio;
    };
    void poda(Relogio::time_point agora);

    int m_tentativas;
    std::chrono::seconds m_janela;
    std::mutex m_mutex;
    std::map<std::string, Conta> m_contas;
};

} // namespace web
