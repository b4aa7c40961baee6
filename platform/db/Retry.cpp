/*
 * Tells retryable SQLSTATEs from all others.
 */
#include "Retry.h"

namespace db {

bool isRetryableState(const QString &sqlState)
{
    // Whole codes are compared, so 40002 gives false.
    return sqlState == QLatin1String("40001") || sqlState == QLatin1String("40P01");
}

} // namespace db
