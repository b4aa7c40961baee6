// The clock check of the modal purchase screen: the server's and the workstation's
// clocks may differ by at most three hours (0.125 day) either way.
#pragma once

#include <QDateTime>
#include <functional>

// Whether the two clocks are close enough. Both are wall-clock readings compared to the
// second (the server's resolution); a difference of exactly three hours still passes,
// one second more does not.
bool RelogiosCompativeis(const QDateTime &servidor, const QDateTime &local);

// The workstation's clock as the check reads it (replaceable for tests).
QDateTime RelogioLocal();
using FonteRelogioLocal = std::function<QDateTime()>;
// Replaces the workstation's clock; an empty function restores the real one. Returns
// the previous source.
FonteRelogioLocal defineRelogioLocal(FonteRelogioLocal fonte);
