// The service's connections. cpp-httplib parses and routes the requests, but the
// connections are handled here, so that slow or stalled clients cannot hold the workers
// that everybody else needs (the reverse proxy buffers requests, but the service must
// not depend on it):
//  - a reception thread reads each new connection's request head, and a small body,
//    without blocking and within a deadline; a connection gets a worker only once its
//    request has arrived, so clients that send a header line every few seconds, or stop
//    halfway through a small body, never take one and are dropped at the deadline;
//  - a fixed pool of workers serves the arrived requests from a bounded queue; when the
//    queue is full a connection is answered 503 at once instead of waiting without bound;
//  - a request with a large body (an attachment, a large offer) gets a worker as soon as
//    its head has arrived, but at most half of the workers serve such bodies at a time;
//  - every read and write of a worker waits at most the read/write timeout, its whole
//    time on a connection is bounded, and a connection carries one request.
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>

namespace web {

struct LimitesConexao {
    int trabalhadores = 16;
    int fila = 512;     // arrived requests waiting for a worker (a few hundred suppliers saving at once)
    int recepcao = 1024; // connections whose request is still arriving
    std::chrono::milliseconds prazoPedido{10000};       // head and small body must arrive within
    std::chrono::milliseconds prazoLeitura{10000};      // one read or write of a worker
    std::chrono::milliseconds prazoAtendimento{120000}; // a worker's whole time on a connection
    size_t cabecalhoMaximo = 16 * 1024;
    size_t corpoPequeno = 64 * 1024; // awaited in reception; larger bodies go to a worker
};

class ServidorHttp : public httplib::Server {
public:
    explicit ServidorHttp(LimitesConexao limites = {});
    ~ServidorHttp() override;
    ServidorHttp(const ServidorHttp &) = delete;
    ServidorHttp &operator=(const ServidorHttp &) = delete;

private:
    // Called by the library's accept loop for each new connection: hands it to reception.
    bool process_and_close_socket(socket_t sock) override;

    struct Pedido;
    struct Estado;
    void recebe();
    void trabalha();
    void atende(Pedido &p);
    void enfileira(Pedido &&p, bool grande);

    std::unique_ptr<Estado> m;
};

} // namespace web
