// Reception, worker pool and deadlines of the service's connections; see ServidorHttp.h.
#include "ServidorHttp.h"

#include <QByteArray>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace web {

namespace {

using Relogio = std::chrono::steady_clock;

// Gives a duration as the int that poll takes. A deadline already past becomes 0, because poll
// would read a negative number as an endless wait, and the one-day ceiling keeps the cast from
// overflowing. Fractions are cut, so 0.9 ms left also gives 0.
int milissegundos(Relogio::duration d)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    return int(std::clamp<long long>(ms, 0, 24LL * 3600 * 1000));
}

// A short answer written without waiting (the socket does not block) before closing a
// connection that gets no worker.
void respondeEFecha(int fd, const char *status)
{
    const std::string r = std::string("HTTP/1.1 ") + status
                           + "\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: 0\r\n\r\n";
    (void)::send(fd, r.data(), r.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

// Gives the peer's address when remoto is true, else this end's own. If the socket call fails, or
// the family is neither IPv4 nor IPv6, the result is an empty ip and port 0.
void enderecoDe(int fd, bool remoto, std::string &ip, int &porta)
{
    sockaddr_storage a {};
    socklen_t n = sizeof a;
    const int r = remoto ? ::getpeername(fd, reinterpret_cast<sockaddr *>(&a), &n)
                         : ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n);
    ip.clear();
    porta = 0;
    if (r != 0)
        return;
    char texto[INET6_ADDRSTRLEN] = {0};
    if (a.ss_family == AF_INET) {
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(&a);
        ::inet_ntop(AF_INET, &v4->sin_addr, texto, sizeof texto);
        porta = ntohs(v4->sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(&a);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, texto, sizeof texto);
        porta = ntohs(v6->sin6_port);
    }
    ip = texto;
}

// A worker's side of one connection: what reception already read comes first, then the
// socket, each wait bounded by the read/write timeout and by the connection's deadline.
class Conexao : public httplib::Stream {
public:
    Conexao(int fd, std::string lido, Relogio::time_point prazo, std::chrono::milliseconds espera)
        : m_fd(fd), m_lido(std::move(lido)), m_prazo(prazo), m_espera(espera)
    {
    }
    // Bytes kept from reception count as readable without a poll, since the socket itself may have
    // nothing more to deliver.
    bool is_readable() const override { return m_pos < m_lido.size() || espera(POLLIN); }
    bool is_writable() const override { return espera(POLLOUT); }
    ssize_t read(char *ptr, size_t size) override
    {
        if (m_pos < m_lido.size()) {
            const size_t n = std::min(size, m_lido.size() - m_pos);
            std::copy_n(m_lido.data() + m_pos, n, ptr);
            m_pos += n;
            return ssize_t(n);
        }
        // Reception made the socket non-blocking, so a recv that finds nothing after all goes back
        // to waiting. Each turn asks espera again, and that fails once m_prazo has passed, so the
        // loop ends.
        for (;;) {
            if (!espera(POLLIN))
                return -1;
            const ssize_t r = ::recv(m_fd, ptr, size, 0);
            if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            return r;
        }
    }
    ssize_t write(const char *ptr, size_t size) override
    {
        // The send may take only part of size; the returned count tells the caller how much went
        // out.
        for (;;) {
            if (!espera(POLLOUT))
                return -1;
            const ssize_t r = ::send(m_fd, ptr, size, MSG_NOSIGNAL);
            if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            return r;
        }
    }
    void get_remote_ip_and_port(std::string &ip, int &port) const override { enderecoDe(m_fd, true, ip, port); }
    void get_local_ip_and_port(std::string &ip, int &port) const override { enderecoDe(m_fd, false, ip, port); }
    socket_t socket() const override { return m_fd; }

private:
    // Waits for the shorter of the two limits: with 3 s left until m_prazo and an m_espera of 10
    // s, it waits 3 s. A hang-up or socket error also counts as ready, and the recv or send that
    // follows reports it.
    bool espera(short evento) const
    {
        const int ms = std::min(milissegundos(m_prazo - Relogio::now()), int(m_espera.count()));
        if (ms <= 0)
            return false;
        pollfd p {m_fd, evento, 0};
        int r;
        do
            r = ::poll(&p, 1, ms);
        while (r < 0 && errno == EINTR);
        return r > 0;
    }

    // Not owned: atende closes it after this object is gone.
    int m_fd;
    std::string m_lido;
    size_t m_pos = 0;
    Relogio::time_point m_prazo;
    std::chrono::milliseconds m_espera;
};

// The request's body length when its head says it: -1 without one (no body), -2 for a
// body of unknown length (chunked), which is treated as large.
long long tamanhoCorpo(const std::string &cabeca)
{
    // Header names are case-insensitive, hence the lower case. The line break at the start of each
    // search text keeps it from matching in the middle of another header.
    const QByteArray c = QByteArray::fromStdString(cabeca).toLower();
    if (c.contains("\r\ntransfer-encoding:"))
        return -2;
    const qsizetype i = c.indexOf("\r\ncontent-length:");
    if (i < 0)
        return -1;
    // Found whenever the header is, because recebe passes the head with its last line break
    // included.
    const qsizetype fim = c.indexOf("\r\n", i + 2);
    bool ok = false;
    // 17 is the length of the search text with its line break: "Content-Length: 42" leaves " 42",
    // which is trimmed and read as 42.
    const long long n = c.mid(i + 17, fim - i - 17).trimmed().toLongLong(&ok);
    // A length that is negative or not a number counts as unknown, so reception does not wait for
    // it.
    return ok && n >= 0 ? n : -2;
}

// Hands each new connection to reception at once: the accept loop never waits.
class FilaImediata : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

} // namespace

// A plain value that does not close fd: whichever step holds it last must close the connection.
struct ServidorHttp::Pedido {
    int fd = -1;
    std::string lido;
    Relogio::time_point chegada;
};

// The mutex guards the two queues, grandesEmAtendimento, fim and novos, which the accept,
// reception and worker threads share. limites is set before the threads start and only read
// afterwards, so it needs no lock.
struct ServidorHttp::Estado {
    LimitesConexao limites;
    std::mutex mutex;
    std::condition_variable haTrabalho;
    std::deque<Pedido> pequenos, grandes;
    int grandesEmAtendimento = 0;
    bool fim = false;
    std::vector<int> novos; // accepted, not yet taken by reception (under mutex)
    // A pipe, read end first. Reception sleeps in poll, which a condition variable cannot
    // interrupt, but a byte here can.
    int despertador[2] = {-1, -1};
    std::thread recepcao;
    std::vector<std::thread> trabalhadores;

    // 16 workers give 8; a single worker gives 1 instead of 0, so that large requests are still
    // served.
    int maximoGrandes() const { return std::max(1, limites.trabalhadores / 2); }
    void desperta() const
    {
        const char c = 0;
        (void)!::write(despertador[1], &c, 1);
    }
};

ServidorHttp::ServidorHttp(LimitesConexao limites) : m(std::make_unique<Estado>())
{
    // The limits and the pipe must be in place before the threads start, since they use them at
    // once.
    m->limites = limites;
    if (::pipe2(m->despertador, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot create the reception's pipe");
    new_task_queue = [] { return new FilaImediata; };
    m->recepcao = std::thread([this] { recebe(); });
    for (int k = 0; k < std::max(1, limites.trabalhadores); ++k)
        m->trabalhadores.emplace_back([this] { trabalha(); });
}

ServidorHttp::~ServidorHttp()
{
    // Accepting stops first, then fim is set under the mutex so that no worker misses it between
    // its check and its wait. Workers wake through the condition variable, reception through the
    // pipe.
    stop();
    {
        std::lock_guard<std::mutex> trava(m->mutex);
        m->fim = true;
    }
    m->haTrabalho.notify_all();
    m->desperta();
    m->recepcao.join();
    for (std::thread &t : m->trabalhadores)
        t.join();
    // All threads are joined, so the queues are read without the lock; what nobody served is
    // closed unanswered.
    for (const std::deque<Pedido> *fila : {&m->pequenos, &m->grandes})
        for (const Pedido &p : *fila)
            ::close(p.fd);
    for (int fd : m->novos)
        ::close(fd);
    ::close(m->despertador[0]);
    ::close(m->despertador[1]);
}

bool ServidorHttp::process_and_close_socket(socket_t sock)
{
    {
        std::lock_guard<std::mutex> trava(m->mutex);
        if (m->fim) {
            ::close(sock);
            return false;
        }
        // The socket is stored before the wake-up byte is written, so reception finds it when it
        // wakes.
        m->novos.push_back(sock);
    }
    m->desperta();
    return true;
}

void ServidorHttp::recebe()
{
    // Only this thread touches the arriving connections, so they need no lock.
    std::vector<Pedido> chegando;
    std::vector<pollfd> vigiados;
    std::vector<char> bloco(16 * 1024);
    const LimitesConexao &lim = m->limites;
    for (;;) {
        std::vector<int> novos;
        {
            std::lock_guard<std::mutex> trava(m->mutex);
            if (m->fim)
                break;
            novos.swap(m->novos);
        }
        const auto agora = Relogio::now();
        for (int fd : novos) {
            if (int(chegando.size()) >= lim.recepcao) {
                respondeEFecha(fd, "503 Service Unavailable");
                continue;
            }
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            chegando.push_back({fd, {}, agora});
        }

        // With no connection arriving there is no deadline, and -1 sleeps until the pipe wakes it.
        int espera = -1;
        // The pipe takes slot 0, so chegando[k] is watched in vigiados[k + 1].
        vigiados.assign(1, pollfd {m->despertador[0], POLLIN, 0});
        for (const Pedido &p : chegando) {
            vigiados.push_back({p.fd, POLLIN, 0});
            // The nearest deadline decides the sleep: with a 10 s limit, a connection that came 4
            // s ago allows 6 s, even if a new one still has 10.
            const int resta = milissegundos(p.chegada + lim.prazoPedido - agora);
            espera = espera < 0 ? resta : std::min(espera, resta);
        }
        if (::poll(vigiados.data(), vigiados.size(), espera) < 0 && errno != EINTR)
            continue;
        if (vigiados[0].revents) {
            char lixo[64];
            // Emptied until the read fails; one wake-up can serve many bytes, as the next turn
            // takes all of novos at once.
            while (::read(m->despertador[0], lixo, sizeof lixo) > 0) {
            }
        }

        const auto depois = Relogio::now();
        std::vector<Pedido> restantes;
        for (size_t k = 0; k < chegando.size(); ++k) {
            Pedido &p = chegando[k];
            bool fechada = false; // the client sent all it will (or the connection broke)
            if (vigiados[k + 1].revents) {
                for (;;) {
                    const ssize_t n = ::recv(p.fd, bloco.data(), bloco.size(), 0);
                    if (n > 0) {
                        p.lido.append(bloco.data(), size_t(n));
                        // Stops one fast sender from growing the buffer without bound; what
                        // remains in the socket shows up in the next poll.
                        if (p.lido.size() > lim.cabecalhoMaximo + lim.corpoPequeno)
                            break;
                        continue;
                    }
                    if (n < 0 && errno == EINTR)
                        continue;
                    // 0 means the client finished sending, which need not stop it from reading: a
                    // complete request is still served below.
                    fechada = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                    break;
                }
            }
            const size_t fimCabeca = p.lido.find("\r\n\r\n");
            if (fimCabeca == std::string::npos) {
                if (fechada) {
                    ::close(p.fd);
                } else if (p.lido.size() > lim.cabecalhoMaximo) {
                    respondeEFecha(p.fd, "431 Request Header Fields Too Large");
                } else if (depois - p.chegada >= lim.prazoPedido) {
                    respondeEFecha(p.fd, "408 Request Timeout");
                } else {
                    restantes.push_back(std::move(p));
                }
                continue;
            }
            const long long corpo = tamanhoCorpo(p.lido.substr(0, fimCabeca + 2));
            const bool grande = corpo == -2 || corpo > static_cast<long long>(lim.corpoPequeno);
            // With the blank line at offset 100 and a body of 50, the request is complete at 100 +
            // 4 + 50 = 154 bytes. Large bodies and requests without one go on as soon as the head
            // is there.
            if (grande || corpo < 0 || p.lido.size() >= fimCabeca + 4 + size_t(corpo)) {
                enfileira(std::move(p), grande);
            } else if (fechada) {
                ::close(p.fd); // a body that will never be complete
            } else if (depois - p.chegada >= lim.prazoPedido) {
                respondeEFecha(p.fd, "408 Request Timeout");
            } else {
                restantes.push_back(std::move(p));
            }
        }
        chegando.swap(restantes);
    }
    // The destructor cannot see this local list, so its connections are closed here.
    for (const Pedido &p : chegando)
        ::close(p.fd);
}

void ServidorHttp::enfileira(Pedido &&p, bool grande)
{
    {
        std::lock_guard<std::mutex> trava(m->mutex);
        // Both queues share one limit. p is moved only when there is room, so the refusal below
        // still has its fd.
        if (int(m->pequenos.size() + m->grandes.size()) < m->limites.fila) {
            (grande ? m->grandes : m->pequenos).push_back(std::move(p));
            m->haTrabalho.notify_one();
            return;
        }
    }
    respondeEFecha(p.fd, "503 Service Unavailable");
}

void ServidorHttp::trabalha()
{
    for (;;) {
        Pedido p;
        bool grande = false;
        {
            std::unique_lock<std::mutex> trava(m->mutex);
            // A large request alone does not wake a worker for service while the large share is
            // used up.
            m->haTrabalho.wait(trava, [&] {
                return m->fim || !m->pequenos.empty()
                       || (!m->grandes.empty() && m->grandesEmAtendimento < m->maximoGrandes());
            });
            // Checked before the queues: at shutdown, waiting requests are left to the destructor.
            if (m->fim)
                return;
            // Small requests go first, so a large one is taken only when none is waiting.
            if (!m->pequenos.empty()) {
                p = std::move(m->pequenos.front());
                m->pequenos.pop_front();
            } else {
                p = std::move(m->grandes.front());
                m->grandes.pop_front();
                grande = true;
                // Counted under the same lock as the check, so two workers cannot both take the
                // last large place.
                ++m->grandesEmAtendimento;
            }
        }
        atende(p);
        if (grande) {
            std::lock_guard<std::mutex> trava(m->mutex);
            --m->grandesEmAtendimento;
            // The freed place may let a waiting worker take a large request that the condition
            // held back.
            m->haTrabalho.notify_all();
        }
    }
}

void ServidorHttp::atende(Pedido &p)
{
    {
        // The service deadline starts now, not at arrival, so time spent in the queue does not
        // shorten it.
        Conexao c(p.fd, std::move(p.lido), Relogio::now() + m->limites.prazoAtendimento, m->limites.prazoLeitura);
        bool fechada = false;
        try {
            // The true tells the library to close after this request, so no second one is awaited
            // on the connection.
            process_request(c, true, fechada, nullptr);
        } catch (...) {
            // the routes answer their own failures; a connection must not end the worker
        }
    }
    ::shutdown(p.fd, SHUT_WR);
    ::close(p.fd);
}

} // namespace web
