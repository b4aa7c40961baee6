// Numbers as the page shows and reads them: exact decimal texts, never floating point.
// Portuguese and Spanish write a decimal comma and may group thousands with dots;
// English the other way round. What the service stores is the canonical form
// ("1234.5"), which PostgreSQL reads as numeric without loss.
#pragma once

#include "Idioma.h"

#include <QString>

#include <optional>

namespace web {

// The canonical form of a typed non-negative number with at most 12 integer digits and 6
// decimals ("" reads as 0), or nullopt when it is not one.
std::optional<QString> leDecimal(const QString &digitado, Idioma idioma);
// A canonical decimal (as PostgreSQL writes numeric) in the language's way, rounded half
// up to `casas` decimals when `arredonda`, else with at least `casas` decimals.
QString formataDecimal(const QString &canonico, Idioma idioma, int casas, bool arredonda);

} // namespace web
