// Counting attempts per address; see Limitador.h.
#include "Limitador.h"

namespace web {

// Places under way count against the budget like failures, but only recorded failures refuse at
// once. With 10 attempts allowed, 7 failures and 3 under way make a newcomer wait, and it enters
// as soon as one of the three succeeds.
bool Limitador::inicia(const std::string &endereco, Relogio::time_point agora, std::chrono::milliseconds espera)
{
    std::unique_lock<std::mutex> trava(m_mutex);
    if (m_contas.size() > 100000)
        poda(agora);
    const auto limite = std::chrono::steady_clock::now() + espera;
    for (;;) {
        // Looked up again on every pass, because the lock is released during the wait and
        // `termina` may have erased the entry meanwhile.
        Conta &c = m_contas[endereco];
        if (c.falhas > 0 && agora - c.inicio >= m_janela)
            c.falhas = 0; // the window has passed
        if (c.falhas == 0)
            c.inicio = agora;
        if (c.falhas >= m_tentativas)
            return false;
        if (c.falhas + c.emCurso < m_tentativas) {
            ++c.emCurso;
            return true;
        }
        if (m_terminou.wait_until(trava, limite) == std::cv_status::timeout)
            return false;
    }
}

void Limitador::termina(const std::string &endereco, bool falhou, Relogio::time_point agora)
{
    std::lock_guard<std::mutex> trava(m_mutex);
    const auto it = m_contas.find(endereco);
    if (it == m_contas.end())
        return;
    Conta &c = it->second;
    if (c.emCurso > 0)
        --c.emCurso;
    if (falhou) {
        if (c.falhas == 0 || agora - c.inicio >= m_janela) {
            c.falhas = 0;
            c.inicio = agora;
        }
        ++c.falhas;
    }
    if (c.falhas == 0 && c.emCurso == 0)
        m_contas.erase(it);
    // All addresses share one condition variable, so waking a single waiter could pick one of
    // another address.
    m_terminou.notify_all();
}

void Limitador::poda(Relogio::time_point agora)
{
    for (auto it = m_contas.begin(); it != m_contas.end();)
        it = it->second.emCurso == 0 && agora - it->second.inicio >= m_janela ? m_contas.erase(it) : std::next(it);
}

} // namespace web
