// Reading and writing exact decimals; see Numeros.h.
#include "Numeros.h"

#include <QRegularExpression>

namespace web {

namespace {
QChar separadorDecimal(Idioma i) { return i == Idioma::Ingles ? QLatin1Char('.') : QLatin1Char(','); }
QChar separadorMilhar(Idioma i) { return i == Idioma::Ingles ? QLatin1Char(',') : QLatin1Char('.'); }
} // namespace

std::optional<QString> leDecimal(const QString &digitado, Idioma idioma)
{
    QString s = digitado.trimmed();
    if (s.isEmpty())
        return QStringLiteral("0");
    s.remove(separadorMilhar(idioma));
    s.replace(separadorDecimal(idioma), QLatin1Char('.'));
    static const QRegularExpression forma(QStringLiteral("^[0-9]{1,12}(\\.[0-9]{1,6})?$"));
    if (!forma.match(s).hasMatch())
        return std::nullopt;
    return s;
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
