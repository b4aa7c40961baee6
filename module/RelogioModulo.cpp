#include "RelogioModulo.h"



namespace {

FonteRelogioLocal &fonte()
{
    static FonteRelogioLocal f;
    return f;
}

// Seconds between two wall-clock readings, as day numbers would count them (without
// time zones or daylight-saving jumps). The server's clock has whole seconds, so the
// workstation's fraction of a second is dropped too: otherwise a difference of exactly
// three hours would read as three hours and some milliseconds.
qint64 diferencaSegundos(const QDateTime &a, const QDateTime &b)
{
    const QTime ta(a.time().hour(), a.time().minute(), a.time().second());
    const QTime tb(b.time().hour(), b.time().minute(), b.time().second());
    return QDateTime(a.date(), ta, Qt::UTC).secsTo(QDateTime(b.date(), tb, Qt::UTC));
}

} // namespace

bool RelogiosCompativeis(const QDateTime &servidor, const QDateTime &local)
{
    constexpr qint64 TresHoras = 3LL * 3600; // 0.125 day
    const qint64 d = diferencaSegundos(local, servidor);
    return d <= TresHoras && d >= -TresHoras;
}

QDateTime RelogioLocal()
{
    return fonte() ? fonte()() : QDateTime::currentDateTime();
}

FonteRelogioLocal defineRelogioLocal(FonteRelogioLocal nova)
{
    auto anterior = std::move(fonte());
    fonte() = std::move(nova);
    return anterior;
}
