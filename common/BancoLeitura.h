// The connection for reads that may come from a standby server: its alias (the data
// module opens it when the installation asks for it) and the alias such a read names.
// Only reads that neither write nor need to see what this session has just written may
// use it, since a standby shows the primary's changes a moment later.
#pragma once

#include <QLatin1StringView>
#include <QString>

inline constexpr QLatin1StringView AliasBancoLeitura{"Data_Base_Leitura"};

// That connection's alias while it is open, else the shared connection's (Data_Base).
QString AliasLeitura();
