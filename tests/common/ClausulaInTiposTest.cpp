// Which column of the value lists a value of each type goes to.
#include "ClausulaIn.h"
#include "Decimal.h"

#include <QDateTime>
#include <gtest/gtest.h>

// Runs one value of each listed type through ColunaClausulaIn and compares the column name it
// returns. The choice goes by the exact type, not by whether the value is numeric: int 42 goes to
// NUMERO, while 7 as qlonglong, unsigned or qint8 is refused with an empty name.
TEST(ColunaClausulaIn, ChosenByTheValuesType)
{
    const struct {
        QVariant valor;
        const char *coluna; // "" = refused
    } casos[] = {
        {QVariant::fromValue<short>(-3), "NUMERO"},
        {QVariant(42), "NUMERO"},
        {QVariant(1.5f), "NUMERO"},
        {QVariant(2.25), "NUMERO"},
        {QVariant::fromValue(db::Decimal::fromParts(225, 2)), "NUMERO"}, // a NUMERIC column's value
        {QVariant::fromValue<uchar>(200), "NUMERO"},
        {QVariant(QDate(2026, 3, 1)), "DATA"},
        {QVariant(QDateTime(QDate(2026, 3, 1), QTime(8, 30))), "DATA"},
        {QVariant(QStringLiteral("abc")), "CARACTER"},
        {QVariant(QString()), "CARACTER"}, // still a text, though empty
        {QVariant(), ""},
        {QVariant(true), ""},
        {QVariant(qlonglong(7)), ""},
        {QVariant(qulonglong(7)), ""},
        {QVariant::fromValue<ushort>(7), ""},
        {QVariant(7u), ""},
        {QVariant::fromValue<qint8>(7), ""},
        {QVariant(QByteArray("x")), ""},
        {QVariant(QTime(8, 0)), ""},
    };
    // EXPECT lets the loop go on after a mismatch, and the type name in the message tells which
    // row failed.
    for (const auto &c : casos)
        EXPECT_EQ(ColunaClausulaIn(c.valor), QLatin1String(c.coluna)) << c.valor.typeName();
}
