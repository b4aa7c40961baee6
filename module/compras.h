/* The module's entry points as a host sees them: the library exports exactly these
 * three, with C linkage, and the host calls them in this order:
 *   load the library (the module's start block runs; the host's QApplication must
 *   already exist), DBSync once, Ex_F_CotacaoCompra each time the person opens the
 *   purchase screen, LibExit once before unloading.
 * The first and third arguments of DBSync and the first of Ex_F_CotacaoCompra are
 * reserved and ignored. A database error inside DBSync reaches a C++ host as an
 * exception derived from std::exception. */
#pragma once

#include <libpq-fe.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Attaches the module to the host's open connection (which stays the host's), reads and
 * consumes the "*BDE*" parameter rows of orben.orben_session, sets the language. */
void DBSync(void *reservado1, PGconn *conexao, void *reservado2);
typedef void (*DBSyncFn)(void *, PGconn *, void *);

/* Opens a new purchase-process list; modal != 0 shows it modally (after the clock
 * check) and returns when it closes. */
void Ex_F_CotacaoCompra(void *reservado, unsigned char modal);
typedef void (*Ex_F_CotacaoCompraFn)(void *, unsigned char);

/* Releases the module's screens and global objects. */
void LibExit(void);
typedef void (*LibExitFn)(void);

#ifdef __cplusplus
}
#endif
