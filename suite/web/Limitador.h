// Slows down guessing: counts the wrong tokens and refused logins of each client address
// and, past a budget within a window, answers that address with "too many attempts"
// without looking at what it sends, until the window has passed. Shared by all worker
// threads; the table is pruned so that many addresses cannot grow it without bound.
//
// Checking the budget and counting are one step: an attempt takes its place in the
// budget before it reaches the database and gives it back only when it turns out right.
// Otherwise a burst of concurrent guesses would all pass the check before any of them
// had been counted. An attempt that finds the rest of the budget taken by attempts still
// under way waits for them (briefly: each is one database call) instead of being
// refused, so that a burst of right requests from one address is only delayed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace web {

class Limitador {
public:
    using Relogio = std::chrono::steady_clock;
    Limitador(int tentativas = 10, std::chrono::seconds janela = std::chrono::seconds(300))
        : m_tentativas(tentativas), m_janela(janela) {}

    // One attempt of an address: false (and nothing taken) when the address has spent its
    // budget, or when attempts under way still hold the rest of it after `espera`.
    bool inicia(const std::string &endereco, Relogio::time_point agora = Relogio::now(),
                std::chrono::milliseconds espera = std::chrono::milliseconds(5000));
    // The end of an attempt that `inicia` let through: a failure stays counted.
    void termina(const std::string &endereco, bool falhou, Relogio::time_point agora = Relogio::now());

    // An attempt from `inicia` to `termina`, ended when it goes out of scope; a success
    // unless `falhou` was called.
    class Tentativa {
    public:
        Tentativa(Limitador &l, std::string endereco) : m_l(l), m_endereco(std::move(endereco))
        {
            m_permitida = m_l.inicia(m_endereco);
        }
        ~Tentativa()
        {
            if (m_permitida)
                m_l.termina(m_endereco, m_falhou);
        }
        Tentativa(const Tentativa &) = delete;
        Tentativa &operator=(const Tentativa &) = delete;
        explicit operator bool() const { return m_permitida; }
        void falhou() { m_falhou = true; }

    private:
        Limitador &m_l;
        std::string m_endereco;
        bool m_permitida = false;
        bool m_falhou = false;
    };

private:
    struct Conta {
        int falhas = 0;
        int emCurso = 0;
        Relogio::time_point inicio;
    };
    void poda(Relogio::time_point agora);

    int m_tentativas;
    std::chrono::seconds m_janela;
    std::mutex m_mutex;
    std::condition_variable m_terminou;
    std::map<std::string, Conta> m_contas;
};

} // namespace web
