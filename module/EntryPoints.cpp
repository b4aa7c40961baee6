// The exported entry points of libcompras.so and the start block that runs when the
// host loads it. Nothing else leaves the library (see compras.map).
#include "compras.h"

#include "Guard.h"
#include "Modulo.h"

#include <cstdio>

extern "C" {

void DBSync(void *, PGconn *conexao, void *)
{
    // A database error goes back to the host, as the host expects of DBSync.
    modulo::DBSync(conexao);
}

void Ex_F_CotacaoCompra(void *, unsigned char modal)
{
    // The module's screens report their own errors; nothing crosses into the host.
    ui::guarded([modal] { modulo::Ex_F_CotacaoCompra(modal != 0); });
}

void LibExit(void)
{
    modulo::LibExit();
}

} // extern "C"

namespace {

__attribute__((constructor)) void blocoInicialDaBiblioteca()
{
    try {
        modulo::BlocoInicial();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "compras: the module could not start: %s\n", e.what());
    }
}

} // namespace
