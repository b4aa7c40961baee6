// The clock rule alone: three hours either way pass, a second more does not.
#include "RelogioModulo.h"

#include <gtest/gtest.h>

TEST(RelogiosCompativeis, ThreeHoursEitherWayToTheSecond)
{
    const QDateTime local(QDate(2026, 12, 31), QTime(22, 30, 0, 400));
    const struct { qint64 segundos; bool abre; } casos[] = {
        {0, true},
        {3 * 3600, true},       // server exactly 0.125 day ahead
        {-3 * 3600, true},      // and behind
        {3 * 3600 + 1, false},
        {-3 * 3600 - 1, false},
        {2 * 86400, false},
        {-365 * 86400, false},
    };
    for (const auto &c : casos) {
        // The server's clock has whole seconds; the workstation's fraction is not a
        // difference of its own.
        QDateTime servidor = local.addSecs(c.segundos);
        servidor.setTime(QTime(servidor.time().hour(), servidor.time().minute(), servidor.time().second()));
        EXPECT_EQ(RelogiosCompativeis(servidor, local), c.abre) << c.segundos;
    }
    // Across midnight and the year's end, as day numbers count.
    EXPECT_TRUE(RelogiosCompativeis(QDateTime(QDate(2027, 1, 1), QTime(1, 30)), local));
}
