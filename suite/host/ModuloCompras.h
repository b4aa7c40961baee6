// The purchasing module loaded with dlopen, its three entry points found, and unloaded
// again when this object goes.
#pragma once

#include "compras.h"

#include <QString>

class ModuloCompras {
public:
    // Throws std::runtime_error with dlerror's text when the library or an entry point
    // cannot be found.
    explicit ModuloCompras(const QString &caminho);
    ~ModuloCompras();
    ModuloCompras(const ModuloCompras &) = delete;
    ModuloCompras &operator=(const ModuloCompras &) = delete;

    DBSyncFn DBSync = nullptr;
    Ex_F_CotacaoCompraFn Ex_F_CotacaoCompra = nullptr;
    LibExitFn LibExit = nullptr;

private:
    void *m_biblioteca = nullptr;
};
