// Counting failures per address; see Limitador.h.
#include "Limitador.h"

namespace web {

bool Limitador::permitido(const std::string &endereco, Relogio::time_point agora)
{
    std::lock_guard<std::mutex> trava(m_mutex);
    const auto it = m_contas.find(endereco);
    if (it == m_contas.end())
        return true;
    if (agora - it->second.inicio >= m_janela) {
        m_contas.erase(it);
        return true;
    }
    return it->second.falhas < m_tentativas;
}

void Limitador::falhou(const std::string &endereco, Relogio::time_point agora)
{
    std::lock_guard<std::mutex> trava(m_mutex);
    if (m_contas.size() > 100000)
        poda(agora);
    Conta &c = m_contas[endereco];
    if (c.falhas == 0 || agora - c.inicio >= m_janela) {
        c.falhas = 0;
        c.inicio = agora;
    }
    ++c.falhas;
}

void Limitador::poda(Relogio::time_point agora)
{
    for (auto it = m_contas.begin(); it != m_contas.end();)
        it = agora - it->second.inicio >= m_janela ? m_contas.erase(it) : std::next(it);
}

} // namespace web
