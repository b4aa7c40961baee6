// cotacao-web: the suite's web quotation service (token service and supplier's page).
// Settings: see Configuracao.h. Stops on SIGINT or SIGTERM.
#include "Configuracao.h"
#include "Servico.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

namespace {
web::Servico *g_servico = nullptr;
void paraAoSinal(int)
{
    if (g_servico)
        g_servico->para();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // Qt's resources and random source; no event loop
    web::Configuracao configuracao;
    try {
        configuracao = web::Configuracao::carrega();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "cotacao-web: %s\n", e.what());
        return 2;
    }
    web::Servico servico(std::move(configuracao));
    g_servico = &servico;
    std::signal(SIGINT, paraAoSinal);
    std::signal(SIGTERM, paraAoSinal);
    if (!servico.executa()) {
        std::fprintf(stderr, "cotacao-web: cannot listen on the configured address\n");
        return 1;
    }
    return 0;
}
