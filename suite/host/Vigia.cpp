#include "Vigia.h"

#include <cstdio>
#include <cstdlib>

Vigia::Vigia(std::chrono::milliseconds prazo, QString motivo, int codigoSaida)
    : m_thread([this, prazo, texto = motivo.toLocal8Bit(), codigoSaida] {
          std::unique_lock trava(m_mutex);
          if (m_fim.wait_for(trava, prazo, [this] { return m_terminou; }))
              return;
          std::fprintf(stderr, "suite-host: %s\n", texto.constData());
          std::fflush(stderr);
          // The main thread is stuck: no destructor or exit handler can be trusted to run.
          std::_Exit(codigoSaida);
      })
{
}

Vigia::~Vigia()
{
    {
        std::lock_guard trava(m_mutex);
        m_terminou = true;
    }
    m_fim.notify_one();
    m_thread.join();
}
