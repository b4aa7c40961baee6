// Reading and writing exact decimals; see Numeros.h.
#include "Numeros.h"

#include "TypedNumber.h"

#include <QRegularExpression>

namespace web {

namespace {
QChar separadorDecimal(Idioma i) { return i == Idioma::Ingles ? QLatin1Char('.') : QLatin1Char(','); }
db::FormatSettings convencoes(Idioma i)
{
    return i == Idioma::Ingles ? db::FormatSettings::english() : db::FormatSettings::brazilian();
}
} // namespace

LeituraDecimal leDecimal(const QString &digitado, Idioma idioma)
{
    const QString s = digitado.trimmed();
    if (s.isEmpty())
        return {QStringLiteral("0"), Texto::ErroNumero};
    const db::TypedNumber n = db::readTypedNumber(s, convencoes(idioma), 6, 12);
    // What the other convention makes of the same text: when it is a number there too and
    // not the same one ("1.5" or "1.500" on a Portuguese page), the supplier may have meant
    // either, and the page must not pick. (The module's box turns a typed point into the
    // decimal comma but reads a pasted "1.500" as 1500: both readings occur.)
    const Idioma outro = idioma == Idioma::Ingles ? Idioma::Portugues : Idioma::Ingles;
    const db::TypedNumber m = db::readTypedNumber(s, convencoes(outro), 6, 12);
    if (m.ok() && (!n.ok() || *m.value != *n.value))
        return {std::nullopt, Texto::ErroNumeroSeparador};
    if (!n.ok() || n.value->isNegative() || s.startsWith(QLatin1Char('+')))
        return {std::nullopt, Texto::ErroNumero};
    return {QString::fromLatin1(n.value->toPlainText()), Texto::ErroNumero};
}

QString formataDecimal(const QString &canonico, Idioma idioma, int casas, bool arredonda)
{
    QString s = canonico.trimmed();
    bool negativo = s.startsWith(QLatin1Char('-'));
    if (negativo)
        s.remove(0, 1);
    QString inteiro = s.section(QLatin1Char('.'), 0, 0);
    QString fracao = s.section(QLatin1Char('.'), 1, 1);
    if (inteiro.isEmpty())
        inteiro = QStringLiteral("0");
    if (arredonda && fracao.size() > casas) {
        const bool sobe = fracao[casas] >= QLatin1Char('5');
        fracao.truncate(casas);
        if (sobe) {
            // carry through the kept digits, then the integer part
            QString digitos = inteiro + fracao;
            int k = int(digitos.size()) - 1;
            for (; k >= 0; --k) {
                if (digitos[k] == QLatin1Char('9')) {
                    digitos[k] = QLatin1Char('0');
                } else {
                    digitos[k] = QChar(digitos[k].unicode() + 1);
                    break;
                }
            }
            if (k < 0)
                digitos.prepend(QLatin1Char('1'));
            inteiro = digitos.left(digitos.size() - casas);
            fracao = digitos.right(casas);
        }
    } else {
        while (fracao.size() > casas && fracao.endsWith(QLatin1Char('0')))
            fracao.chop(1);
    }
    while (fracao.size() < casas)
        fracao.append(QLatin1Char('0'));
    if (negativo && (inteiro + fracao).contains(QRegularExpression(QStringLiteral("[1-9]"))))
        inteiro.prepend(QLatin1Char('-'));
    return fracao.isEmpty() ? inteiro : inteiro + separadorDecimal(idioma) + fracao;
}

} // namespace web
