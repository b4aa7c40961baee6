// What a list screen hands to its filter dialog and what it gets back. The dialog
// itself is a screen of its own; list screens reach it through a virtual hook.
#pragma once

#include "Value.h"

#include <QList>
#include <QString>
#include <QVariant>

struct FiltroParametro {
    QVariant valor;
    QString nome;
    db::DataType tipo = db::DataType::Unknown;
};

struct FiltroPedido {
    QString sqlMainTable;   // the SQL every filter starts again from
    QString criterio;       // the criteria text offered again
    QString condicaoExtra;  // an extra condition the caller adds to the criteria
    QString orderBy;        // the sort list, comma-separated
    bool interativo = true; // false: apply without showing the dialog
};

struct FiltroResultado {
    QString sql;            // the new SQL text
    QList<FiltroParametro> parametros;
    QString criterio;
    QString orderBy;
    QString condicaoExtra;  // the final extra condition
};
