// An exact decimal number for money, quantities and percentages: what a NUMERIC column
// holds, carried without the binary rounding of a double, so that what a screen shows
// after typing is what the database gives back on reopening.
//
// The value is a signed integer of up to 38 digits and a scale (digits after the point):
// 123.45000 is 12345000 with scale 5. Scales are kept as read (the server's text, a
// typed text), and values compare by their numbers (1.5 == 1.50).
//
// Addition, subtraction and multiplication are exact; a result that needs more than
// 38 digits raises std::overflow_error rather than losing digits. Division and rescaling
// take the scale wanted and a rounding rule:
//   HalfUp   - a half goes away from zero (2.345 -> 2.35, -2.345 -> -2.35); PostgreSQL's
//              rule for round(numeric) and for storing into NUMERIC(p,s), so it is the
//              default everywhere a value is rounded to a column or a display format.
//   HalfEven - a half goes to the even neighbour (2.345 -> 2.34, 2.355 -> 2.36), for
//              sums of many rounded amounts where the bias of HalfUp would add up.
//   Down     - digits beyond the scale are dropped (toward zero).
//
// Registered as a QVariant metatype, with conversions to double, integers, bool and
// QString (the plain form "1234.5"), so that QVariant::toDouble() still works where an
// approximation is all a caller needs (a page number, a chart).
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace db {

struct FormatSettings;

class Decimal {
public:
    enum class Rounding { HalfUp, HalfEven, Down };
    static constexpr int MaxDigits = 38;

    // Why a typed text is not a number.
    enum class ParseError { None, NotANumber, TooManyDigits };

    constexpr Decimal() = default;
    Decimal(int v) : Decimal(static_cast<long long>(v)) {}
    Decimal(long long v);
    Decimal(long v) : Decimal(static_cast<long long>(v)) {}

    // A value of `mantissa` × 10^-scale (scale in 0..MaxDigits).
    static Decimal fromParts(long long mantissa, int scale);
    // The shortest decimal that reads back as `v`, then rounded to `scale` decimals
    // (negative: as it stands). Throws std::domain_error for NaN and infinities.
    static Decimal fromDouble(double v, int scale = -1, Rounding r = Rounding::HalfUp);
    // PostgreSQL's text form of a numeric ("-1234.50000"); nullopt for NaN, infinities
    // and values beyond 38 digits.
    static std::optional<Decimal> fromServerText(const char *text, int length);
    // The plain form with a point ("-1234.5"); nullopt when it is not one.
    static std::optional<Decimal> fromPlainText(const QString &text);
    // A number as a person types it in the given conventions: an optional sign, digits
    // with thousand separators only in their places ("1.234.567" but not "1.23.4"), and
    // an optional decimal separator with digits after it. No exponents, no hexadecimal,
    // nothing else.
    static std::optional<Decimal> parse(const QString &text, const FormatSettings &fs,
                                        ParseError *why = nullptr);

    int scale() const { return m_scale; }
    bool isZero() const { return m_hi == 0 && m_lo == 0; }
    bool isNegative() const { return m_hi < 0; }
    int signum() const { return isNegative() ? -1 : (isZero() ? 0 : 1); }
    // Digits of the integer and fractional parts together, without leading zeros.
    int digits() const;

    // The same number with `scale` decimals: exact when growing, rounded when shrinking.
    Decimal rounded(int scale, Rounding r = Rounding::HalfUp) const;
    // The same number with no trailing zeros after the point.
    Decimal trimmed() const;
    Decimal abs() const { return isNegative() ? -*this : *this; }

    Decimal operator-() const;
    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    Decimal &operator+=(const Decimal &b) { return *this = *this + b; }
    Decimal &operator-=(const Decimal &b) { return *this = *this - b; }
    Decimal &operator*=(const Decimal &b) { return *this = *this * b; }
    // a / b with `scale` decimals. Throws std::domain_error when b is zero.
    Decimal divided(const Decimal &b, int scale, Rounding r = Rounding::HalfUp) const;

    friend bool operator==(const Decimal &a, const Decimal &b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
    {
        const int c = compare(a, b);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    // QMetaType finds the ordering through operator<.
    friend bool operator<(const Decimal &a, const Decimal &b) { return compare(a, b) < 0; }

    // The plain form with a point and all the scale's digits ("-1234.50"): what binding
    // sends to the server.
    QByteArray toPlainText() const;
    QString toString() const { return QString::fromLatin1(toPlainText()); }
    // Nearest double, for callers that only need an approximation.
    double toDouble() const;
    // Rounded to an integer by `r`; throws std::overflow_error beyond 64 bits.
    long long toLongLong(Rounding r = Rounding::HalfUp) const;

private:
    static int compare(const Decimal &a, const Decimal &b);

    // The mantissa is a 128-bit integer kept in two words, so that the type stays within
    // QVariant's inline storage (24 bytes, 8-byte alignment).
    std::int64_t m_hi = 0;
    std::uint64_t m_lo = 0;
    std::int32_t m_scale = 0;

    friend struct DecimalAccess;
};

// The QVariant type of decimals, with its conversions registered.
QMetaType decimalMetaType();

} // namespace db

Q_DECLARE_METATYPE(db::Decimal)
