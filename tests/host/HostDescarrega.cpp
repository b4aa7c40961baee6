// A host's life around a module that fetched a token: the QApplication made, the module
// loaded, the token fetched from a local server, the module unloaded, the application
// ended. Exits 0 when all of it went through; a crash on the way out is the fault under
// test.
//   host_descarrega MODULE
#include <QApplication>

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Answers one request on the loopback address with a token; returns the port.
int servidorDeUmPedido(std::thread &t)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(s, 1) != 0
        || ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n) != 0)
        return -1;
    t = std::thread([s] {
        const int c = ::accept(s, nullptr, nullptr);
        char buf[4096];
        std::string pedido;
        while (pedido.find("\r\n\r\n") == std::string::npos) {
            const ssize_t r = ::recv(c, buf, sizeof buf, 0);
            if (r <= 0)
                break;
            pedido.append(buf, size_t(r));
        }
        const std::string resposta = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 7\r\n\r\n\"token\"";
        (void)::send(c, resposta.data(), resposta.size(), MSG_NOSIGNAL);
        // the connection is left open, as a keep-alive server leaves it
        ::sleep(1);
        ::close(c);
        ::close(s);
    });
    return ntohs(a.sin_port);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    std::thread servidor;
    const int porta = servidorDeUmPedido(servidor);
    if (porta < 0)
        return 3;
    void *modulo = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!modulo) {
        std::fprintf(stderr, "%s\n", dlerror());
        servidor.detach();
        return 4;
    }
    auto busca = reinterpret_cast<int (*)(const char *)>(dlsym(modulo, "BuscaToken"));
    const std::string url = "http://127.0.0.1:" + std::to_string(porta) + "/token/1";
    const int lido = busca ? busca(url.c_str()) : -1;
    dlclose(modulo);
    servidor.join();
    if (lido != 7) {
        std::fprintf(stderr, "the token was not fetched (%d)\n", lido);
        return 5;
    }
    return 0;
}
