// A watchdog for runs without a person: if the guarded work has not finished by the
// deadline (a modal loop nobody closes, a call that never returns), it prints why and
// ends the process with a known exit code, from a thread of its own so that nothing the
// main thread is stuck in can keep it from firing.
#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class Vigia {
public:
    Vigia(std::chrono::milliseconds prazo, QString motivo, int codigoSaida);
    // Finishing the work in time disarms it.
    ~Vigia();
    Vigia(const Vigia &) = delete;
    Vigia &operator=(const Vigia &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_fim;
    bool m_terminou = false;
    std::thread m_thread;
};
