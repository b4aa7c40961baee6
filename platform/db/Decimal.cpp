// Arithmetic, rounding and text forms of Decimal over a 128-bit mantissa.
#include "Decimal.h"

#include "Format.h"

#include <QLocale>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace db {

using i128 = __int128;
using u128 = unsigned __int128;

struct DecimalAccess {
    static i128 mantissa(const Decimal &d) { return (i128(d.m_hi) << 64) | i128(d.m_lo); }
    static Decimal make(i128 m, int scale)
    {
        Decimal d;
        d.m_hi = std::int64_t(m >> 64);
        d.m_lo = std::uint64_t(m);
        d.m_scale = scale;
        return d;
    }
};

namespace {

using A = DecimalAccess;

constexpr int kMaxDigits = Decimal::MaxDigits;

// 10^0 .. 10^38 (10^38 < 2^127).
const i128 *powersOfTen()
{
    static const auto table = [] {
        static i128 p[kMaxDigits + 1];
        p[0] = 1;
        for (int i = 1; i <= kMaxDigits; ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    return table;
}

i128 pow10(int n) { return powersOfTen()[n]; }
i128 limit() { return pow10(kMaxDigits); } // mantissas stay below it in magnitude

[[noreturn]] void overflow()
{
    throw std::overflow_error("Valor numérico grande demais: mais de 38 dígitos");
}

i128 checked(i128 m)
{
    if (m >= limit() || m <= -limit())
        overflow();
    return m;
}

int digitCount(i128 m)
{
    u128 u = m < 0 ? u128(-m) : u128(m);
    int n = 0;
    while (u > 0) { u /= 10; ++n; }
    return n;
}

// m × 10^n, checked.
i128 scaleUp(i128 m, int n)
{
    if (n > kMaxDigits)
        return m == 0 ? 0 : (overflow(), 0);
    i128 out;
    if (__builtin_mul_overflow(m, pow10(n), &out))
        overflow();
    return checked(out);
}

// m / 10^n rounded by r.
i128 scaleDown(i128 m, int n, Decimal::Rounding r)
{
    if (n <= 0)
        return m;
    if (n > kMaxDigits)
        return 0; // |m| < 10^38 <= half of 10^n: rounds to zero under every rule
    const i128 d = pow10(n);
    i128 q = m / d;
    const i128 rem = m % d; // same sign as m
    if (rem == 0 || r == Decimal::Rounding::Down)
        return q;
    const i128 absRem = rem < 0 ? -rem : rem;
    const i128 other = d - absRem; // distance to the next integer away from zero
    bool away = absRem > other;
    if (absRem == other)
        away = r == Decimal::Rounding::HalfUp || (q % 2 != 0);
    if (away)
        q += m < 0 ? -1 : 1;
    return q;
}

// Brings both to the larger scale.
void align(const Decimal &a, const Decimal &b, i128 &ma, i128 &mb, int &scale)
{
    scale = std::max(a.scale(), b.scale());
    ma = scaleUp(A::mantissa(a), scale - a.scale());
    mb = scaleUp(A::mantissa(b), scale - b.scale());
}

// Digits of an unsigned 128-bit value.
QByteArray digitsOf(u128 u)
{
    if (u == 0)
        return QByteArrayLiteral("0");
    char buf[48];
    int i = 48;
    while (u > 0) { buf[--i] = char('0' + int(u % 10)); u /= 10; }
    return QByteArray(buf + i, 48 - i);
}

// Accumulates digits into a mantissa; false when there are more than 38 significant ones.
struct DigitReader {
    i128 m = 0;
    int significant = 0;
    bool add(char c)
    {
        if (m == 0 && c == '0')
            return true;
        if (++significant > kMaxDigits)
            return false;
        m = m * 10 + (c - '0');
        return true;
    }
};

} // namespace

Decimal::Decimal(long long v) : m_hi(v < 0 ? -1 : 0), m_lo(std::uint64_t(v)), m_scale(0) {}

Decimal Decimal::fromParts(long long mantissa, int scale)
{
    if (scale < 0 || scale > kMaxDigits)
        throw std::invalid_argument("Escala decimal fora do intervalo");
    return A::make(mantissa, scale);
}

Decimal Decimal::fromDouble(double v, int scale, Rounding r)
{
    if (!std::isfinite(v))
        throw std::domain_error("Valor numérico inválido (não finito)");
    // The shortest text that reads back as v is the decimal a person meant by it.
    QByteArray t = QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
    if (t.contains('e') || t.contains('E'))
        t = QByteArray::number(v, 'f', std::min(kMaxDigits, 30)); // tiny or huge magnitudes
    auto d = fromServerText(t.constData(), int(t.size()));
    if (!d)
        overflow();
    return scale < 0 ? *d : d->rounded(scale, r);
}

std::optional<Decimal> Decimal::fromServerText(const char *text, int length)
{
    int i = 0;
    bool neg = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        neg = text[i++] == '-';
    DigitReader reader;
    int scale = 0;
    bool any = false, point = false;
    for (; i < length; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any = true;
            if (point) {
                if (scale >= kMaxDigits)
                    return std::nullopt;
                ++scale;
            }
            if (!reader.add(c))
                return std::nullopt;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt; // NaN, Infinity, exponents: not a money amount
        }
    }
    if (!any)
        return std::nullopt;
    return A::make(neg ? -reader.m : reader.m, scale);
}

std::optional<Decimal> Decimal::fromPlainText(const QString &text)
{
    const QByteArray t = text.trimmed().toLatin1();
    return fromServerText(t.constData(), int(t.size()));
}

std::optional<Decimal> Decimal::parse(const QString &text, const FormatSettings &fs, ParseError *why)
{
    auto fail = [&](ParseError e) -> std::optional<Decimal> {
        if (why) *why = e;
        return std::nullopt;
    };
    if (why) *why = ParseError::None;
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    bool neg = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        neg = t[i++] == u'-';
    DigitReader reader;
    int scale = 0;
    bool any = false, tooMany = false;
    // Integer part: digits, with thousand separators only between complete groups.
    int groupLen = 0;    // digits since the last separator (or the start)
    bool grouped = false; // a separator was seen
    for (; i < n && t[i] != fs.decimalSeparator; ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            any = true;
            ++groupLen;
            if (!reader.add(char(c.unicode())))
                tooMany = true;
        } else if (c == fs.thousandSeparator && !fs.thousandSeparator.isNull()) {
            if (groupLen == 0 || (grouped ? groupLen != 3 : groupLen > 3))
                return fail(ParseError::NotANumber);
            grouped = true;
            groupLen = 0;
        } else {
            return fail(ParseError::NotANumber);
        }
    }
    if (grouped && groupLen != 3)
        return fail(ParseError::NotANumber);
    if (i < n) { // the decimal separator
        for (++i; i < n; ++i) {
            const QChar c = t[i];
            if (c < u'0' || c > u'9')
                return fail(ParseError::NotANumber);
            any = true;
            ++scale;
            if (scale > kMaxDigits || !reader.add(char(c.unicode())))
                tooMany = true;
        }
    }
    if (!any)
        return fail(ParseError::NotANumber);
    if (tooMany)
        return fail(ParseError::TooManyDigits);
    return A::make(neg ? -reader.m : reader.m, scale);
}

int Decimal::digits() const { return digitCount(A::mantissa(*this)); }

Decimal Decimal::rounded(int scale, Rounding r) const
{
    scale = std::clamp(scale, 0, kMaxDigits);
    const i128 m = A::mantissa(*this);
    if (scale >= m_scale)
        return A::make(scaleUp(m, scale - m_scale), scale);
    return A::make(scaleDown(m, m_scale - scale, r), scale);
}

Decimal Decimal::trimmed() const
{
    i128 m = A::mantissa(*this);
    int s = m_scale;
    while (s > 0 && m % 10 == 0) { m /= 10; --s; }
    return A::make(m, s);
}

Decimal Decimal::operator-() const { return A::make(-A::mantissa(*this), m_scale); }

Decimal operator+(const Decimal &a, const Decimal &b)
{
    i128 ma, mb;
    int s;
    align(a, b, ma, mb, s);
    i128 m;
    if (__builtin_add_overflow(ma, mb, &m))
        overflow();
    return A::make(checked(m), s);
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    i128 ma, mb;
    int s;
    align(a, b, ma, mb, s);
    i128 m;
    if (__builtin_sub_overflow(ma, mb, &m))
        overflow();
    return A::make(checked(m), s);
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    // Trailing zeros do not change the number and would only use up digits.
    const Decimal x = a.trimmed(), y = b.trimmed();
    i128 m;
    if (__builtin_mul_overflow(A::mantissa(x), A::mantissa(y), &m))
        overflow();
    int s = x.scale() + y.scale();
    checked(m);
    if (s > kMaxDigits) // only digits far below any money amount are lost here
        return A::make(scaleDown(m, s - kMaxDigits, Decimal::Rounding::HalfEven), kMaxDigits);
    // Keep the scale a person expects (2.50 × 2 = 5.00), when it fits.
    const int wanted = std::max(a.scale(), b.scale());
    if (s < wanted && digitCount(m) + (wanted - s) <= kMaxDigits) {
        m = scaleUp(m, wanted - s);
        s = wanted;
    }
    return A::make(m, s);
}

Decimal Decimal::divided(const Decimal &b, int scale, Rounding r) const
{
    if (b.isZero())
        throw std::domain_error("Divisão por zero");
    scale = std::clamp(scale, 0, kMaxDigits);
    // Result = a.m × 10^(scale + b.s - a.s) / b.m, rounded once at the end: one extra
    // digit is not enough for HalfEven, so the remainder decides.
    i128 num = A::mantissa(*this), den = A::mantissa(b);
    const int e = scale + b.m_scale - m_scale;
    if (e >= 0) {
        i128 scaled;
        if (e > kMaxDigits || __builtin_mul_overflow(num, pow10(e), &scaled))
            overflow();
        num = scaled;
    } else {
        i128 scaled;
        if (-e > kMaxDigits || __builtin_mul_overflow(den, pow10(-e), &scaled)) {
            return A::make(0, scale); // the divisor dwarfs the dividend at this scale
        }
        den = scaled;
    }
    i128 q = num / den;
    const i128 rem = num % den;
    if (rem != 0 && r != Rounding::Down) {
        const u128 absRem = rem < 0 ? u128(-rem) : u128(rem);
        const u128 absDen = den < 0 ? u128(-den) : u128(den);
        const u128 other = absDen - absRem;
        bool away = absRem > other;
        if (absRem == other)
            away = r == Rounding::HalfUp || (q % 2 != 0);
        if (away)
            q += ((num < 0) != (den < 0)) ? -1 : 1;
    }
    return A::make(checked(q), scale);
}

int Decimal::compare(const Decimal &a, const Decimal &b)
{
    if (a.signum() != b.signum())
        return a.signum() < b.signum() ? -1 : 1;
    // Same sign: compare at the common scale; if that overflows, the one with the
    // larger integer part is the larger in magnitude.
    const int s = std::max(a.m_scale, b.m_scale);
    i128 ma = A::mantissa(a), mb = A::mantissa(b);
    i128 xa, xb;
    if (!__builtin_mul_overflow(ma, pow10(s - a.m_scale), &xa)
        && !__builtin_mul_overflow(mb, pow10(s - b.m_scale), &xb))
        return xa < xb ? -1 : (xa > xb ? 1 : 0);
    const i128 ia = ma / pow10(a.m_scale), ib = mb / pow10(b.m_scale);
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

QByteArray Decimal::toPlainText() const
{
    const i128 m = A::mantissa(*this);
    QByteArray d = digitsOf(m < 0 ? u128(-m) : u128(m));
    if (m_scale > 0) {
        if (d.size() <= m_scale)
            d.prepend(QByteArray(m_scale - d.size() + 1, '0'));
        d.insert(d.size() - m_scale, '.');
    }
    if (m < 0)
        d.prepend('-');
    return d;
}

double Decimal::toDouble() const
{
    // The shortest correct double comes from the text; strtod rounds correctly.
    return toPlainText().toDouble();
}

long long Decimal::toLongLong(Rounding r) const
{
    const i128 q = scaleDown(A::mantissa(*this), m_scale, r);
    if (q > i128(std::numeric_limits<long long>::max()) || q < i128(std::numeric_limits<long long>::min()))
        overflow();
    return static_cast<long long>(q);
}

QMetaType decimalMetaType()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QMetaType::registerConverter<Decimal, double>(&Decimal::toDouble);
        QMetaType::registerConverter<Decimal, float>([](const Decimal &d) { return float(d.toDouble()); });
        QMetaType::registerConverter<Decimal, qlonglong>([](const Decimal &d) { return qlonglong(d.toLongLong()); });
        QMetaType::registerConverter<Decimal, int>([](const Decimal &d) { return int(d.toLongLong()); });
        QMetaType::registerConverter<Decimal, bool>([](const Decimal &d) { return !d.isZero(); });
        QMetaType::registerConverter<Decimal, QString>([](const Decimal &d) { return d.trimmed().toString(); });
    });
    return QMetaType::fromType<Decimal>();
}

namespace {
// Conversions are in place before the first value is read.
const QMetaType registered = decimalMetaType();
} // namespace

} // namespace db
