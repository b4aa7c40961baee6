/*
 * Chooses the read alias afresh on each call, treating an unregistered connection like a closed
 * one.
 */
#include "BancoLeitura.h"

#include "Consultas.h"
#include "Database.h"

QString AliasLeitura()
{
    const db::Database *leitura = db::Database::findByAlias(AliasBancoLeitura);
    return leitura && leitura->connected() ? QString(AliasBancoLeitura) : QString(AliasBancoPrincipal);
}
