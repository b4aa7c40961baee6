// Literals and identifiers inside SQL text.
#include "LiteralSql.h"

#include <QRegularExpression>

namespace sqllit {

TipoCampo tipoCampo(db::DataType t)
{
    switch (t) {
    case db::DataType::String:
    case db::DataType::Memo: return TipoCampo::Texto;
    case db::DataType::Date:
    case db::DataType::DateTime: return TipoCampo::Data;
    case db::DataType::Integer:
    case db::DataType::Float:
    case db::DataType::Decimal: return TipoCampo::Numero;
    default: return TipoCampo::Outro;
    }
}

// Works on a copy in which each apostrophe is doubled first; that holds in both forms, since an
// escape string also reads two apostrophes as one. For example, a\b'c becomes E'a\\b''c'.
QString literalTexto(const QString &valor)
{
    QString v = valor;
    v.remove(QChar(u'\0'));
    v.replace(u'\'', QStringLiteral("''"));
    if (v.contains(u'\\')) {
        v.replace(u'\\', QStringLiteral("\\\\"));
        return QStringLiteral("E'") + v + u'\'';
    }
    return u'\'' + v + u'\'';
}

QString identificador(const QString &nome)
{
    QString n = nome;
    n.remove(QChar(u'\0'));
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// Any time of day that was read is dropped, as only the date part is written. Text that cannot be
// read gives nullopt, which literal turns into DataInvalida.
std::optional<QString> literalData(const QString &valor, const db::FormatSettings &fs)
{
    const std::optional<QDateTime> d = db::strToDateTime(valor.trimmed(), fs);
    if (!d || !d->date().isValid())
        return std::nullopt;
    // Written from the date read, never from the typed text.
    return QStringLiteral("TO_DATE('") + d->date().toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral("', 'DD/MM/YYYY')");
}

std::optional<QString> literalNumero(const QString &valor, const db::FormatSettings &fs)
{
    const QString t = valor.trimmed();
    if (!db::strToFloat(t, fs))
        return std::nullopt;
    // The typed digits are kept (no rounding through a double); only the separators
    // change. What is left may hold nothing but a sign, digits and one point.
    const qsizetype dec = t.indexOf(fs.decimalSeparator);
    QString inteira = dec < 0 ? t : t.left(dec);
    // Grouping is removed only before the decimal separator. With a comma as decimal and a point
    // as grouping, "1.234,50" becomes 1234.50, while "1,2.3" becomes 1.2.3 and fails the pattern
    // below.
    inteira.remove(fs.thousandSeparator);
    QString n = inteira;
    if (dec >= 0)
        n += u'.' + t.mid(dec + 1);
    // Exponent forms such as 1e5 are refused here even if strToFloat accepts them.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!numero.match(n).hasMatch())
        return std::nullopt;
    // The sign goes first so that "+.5" still reaches the leading-point step. The steps together
    // turn "+7." into 7, ".5" into 0.5 and "-.5" into -0.5.
    if (n.startsWith(u'+'))
        n.remove(0, 1);
    if (n.endsWith(u'.'))
        n.chop(1);
    if (n.startsWith(u'.'))
        n.prepend(u'0');
    if (n.startsWith(QStringLiteral("-.")))
        n.insert(1, u'0');
    return n;
}

// On failure sql stays empty and erro tells why, so callers check ok() before using it. Only dates
// and numbers can fail, and fs matters only to them.
Literal literal(TipoCampo tipo, const QString &valor, const db::FormatSettings &fs)
{
    switch (tipo) {
    case TipoCampo::Data:
        if (auto d = literalData(valor, fs))
            return {*d};
        return {QString(), Literal::Erro::DataInvalida};
    case TipoCampo::Numero:
        if (auto n = literalNumero(valor, fs))
            return {*n};
        return {QString(), Literal::Erro::NumeroInvalido};
    case TipoCampo::Texto:
    case TipoCampo::Outro: break;
    }
    return {literalTexto(valor)};
}

// The name is quoted here, so callers pass it raw. DateTime keeps its seconds in the text, so a
// pattern can match on the time as well.
QString colunaComoTexto(const QString &nome, db::DataType tipo)
{
    const QString id = identificador(nome);
    switch (tipo) {
    case db::DataType::String:
    case db::DataType::Memo: return id;
    case db::DataType::Date: return QStringLiteral("TO_CHAR(") + id + QStringLiteral(", 'DD/MM/YYYY')");
    case db::DataType::DateTime:
        return QStringLiteral("TO_CHAR(") + id + QStringLiteral(", 'DD/MM/YYYY HH24:MI:SS')");
    default: return QStringLiteral("CAST(") + id + QStringLiteral(" AS text)");
    }
}

} // namespace sqllit
