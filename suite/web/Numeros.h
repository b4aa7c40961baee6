// Numbers as the page shows and reads them: exact decimal texts, never floating point.
// Portuguese and Spanish write a decimal comma and may group thousands with dots;
// English the other way round. A typed number is read by the module's own rule for its
// numeric boxes (db::readTypedNumber) in the page's language, so that "1.5" on a
// Portuguese page is refused, not stored as 15. What the service stores is the canonical
// form ("1234.5"), which PostgreSQL reads as numeric without loss.
#pragma once

#include "Idioma.h"

#include <QString>

#include <optional>

namespace web {

struct LeituraDecimal {
    std::optional<QString> canonico; // set when the text is a number the page takes
    Texto erro = Texto::ErroNumero;  // why not, to show next to the field
};

// The canonical form of a typed non-negative number with at most 12 integer digits and 6
// decimals ("" reads as 0). A text that the other convention reads as another number
// ("1.5" or "1.500" on a Portuguese page, "1,5" on an English one) is ambiguous and
// refused with a message of its own.
LeituraDecimal leDecimal(const QString &digitado, Idioma idioma);
// A canonical decimal (as PostgreSQL writes numeric) in the language's way, rounded half
// up to `casas` decimals when `arredonda`, else with at least `casas` decimals.
QString formataDecimal(const QString &canonico, Idioma idioma, int casas, bool arredonda);

} // namespace web
