/*
 * Loads the library and resolves its entry points in the constructor, so a missing symbol shows up
 * there and not at the first call.
 */
#include "ModuloCompras.h"

#include <dlfcn.h>
#include <stdexcept>

namespace {
template <typename F>
F simbolo(void *biblioteca, const char *nome)
{
    void *s = dlsym(biblioteca, nome);
    if (!s)
        throw std::runtime_error(std::string("entry point ") + nome + " not found: " + dlerror());
    return reinterpret_cast<F>(s);
}
} // namespace

ModuloCompras::ModuloCompras(const QString &caminho)
{
    m_biblioteca = dlopen(caminho.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_biblioteca)
        throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
    try {
        DBSync = simbolo<DBSyncFn>(m_biblioteca, "DBSync");
        Ex_F_CotacaoCompra = simbolo<Ex_F_CotacaoCompraFn>(m_biblioteca, "Ex_F_CotacaoCompra");
        LibExit = simbolo<LibExitFn>(m_biblioteca, "LibExit");
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the library is
        // closed here; the exception already holds its own copy of dlerror's text.
        dlclose(m_biblioteca);
        throw;
    }
}

ModuloCompras::~ModuloCompras()
{
    dlclose(m_biblioteca);
}
