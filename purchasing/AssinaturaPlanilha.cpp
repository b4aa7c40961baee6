/*
 * Signs identifiers with a keyed hash and checks them by computing the hash again and comparing.
 * References carry their identifiers in clear beside the full signature; line tags are only a
 * shortened hash, so the checker must supply the identifiers itself. The functions take the secret
 * as an argument, and a mutex-guarded global holds the one set for the process.
 */
#include "AssinaturaPlanilha.h"

#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QStringList>

namespace compras::planilha {

namespace {

QByteArray mac(const QByteArray &mensagem, const QByteArray &segredo)
{
    // The 32 hash bytes become 43 characters of an alphabet without ".", which
    // verificaReferencia() needs to split the reference.
    return QMessageAuthenticationCode::hash(mensagem, segredo, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Equal texts compared in a time that does not tell how much of them matched.
bool iguais(const QByteArray &a, const QByteArray &b)
{
    // Different sizes already decide the result; the loop then covers only the shorter length,
    // keeping the indexes in range.
    unsigned char d = a.size() == b.size() ? 0 : 1;
    for (qsizetype k = 0; k < std::min(a.size(), b.size()); ++k)
        d |= static_cast<unsigned char>(a[k] ^ b[k]);
    return d == 0;
}

QByteArray mensagemReferencia(const Referencia &r)
{
    // The prefix differs from that of a line, so neither hash can stand for the other, and the dot
    // keeps 1 and 23 apart from 12 and 3.
    return "cotacao-planilha.v1." + QByteArray::number(r.cotacao) + '.' + QByteArray::number(r.participacao);
}

QByteArray mensagemLinha(qlonglong participacao, qlonglong material)
{
    return "cotacao-linha.v1." + QByteArray::number(participacao) + '.' + QByteArray::number(material);
}

QMutex g_trava;
QByteArray g_segredo;

} // namespace

QString assinaReferencia(const Referencia &r, const QByteArray &segredo)
{
    if (segredo.isEmpty())
        return {};
    return QStringLiteral("v1.%1.%2.").arg(r.cotacao).arg(r.participacao)
        + QString::fromLatin1(mac(mensagemReferencia(r), segredo));
}

std::optional<Referencia> verificaReferencia(const QString &texto, const QByteArray &segredo)
{
    const QStringList partes = texto.trimmed().split(u'.');
    if (segredo.isEmpty() || partes.size() != 4 || partes[0] != QLatin1String("v1"))
        return std::nullopt;
    Referencia r;
    bool ok1 = false, ok2 = false;
    r.cotacao = partes[1].toLongLong(&ok1);
    r.participacao = partes[2].toLongLong(&ok2);
    // The hash is computed from the parsed numbers, the same ones returned to the caller.
    if (!ok1 || !ok2 || !iguais(partes[3].toLatin1(), mac(mensagemReferencia(r), segredo)))
        return std::nullopt;
    return r;
}

QString etiquetaLinha(qlonglong participacao, qlonglong material, const QByteArray &segredo)
{
    if (segredo.isEmpty())
        return {};
    return QString::fromLatin1(mac(mensagemLinha(participacao, material), segredo).left(16));
}

bool etiquetaConfere(const QString &etiqueta, qlonglong participacao, qlonglong material, const QByteArray &segredo)
{
    // Both sides are cut to 16 characters, as etiquetaLinha() does; the two lengths must change
    // together.
    return !segredo.isEmpty()
        && iguais(etiqueta.trimmed().toLatin1(), mac(mensagemLinha(participacao, material), segredo).left(16));
}

void defineSegredoPlanilha(const QByteArray &segredo)
{
    QMutexLocker l(&g_trava);
    g_segredo = segredo;
}

QByteArray segredoPlanilha()
{
    QMutexLocker l(&g_trava);
    // Returns a copy made under the lock, which a later defineSegredoPlanilha() does not alter.
    return g_segredo;
}

} // namespace compras::planilha
