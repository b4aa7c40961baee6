/*
 * Masks the passwords of a connection string for display, in messages and in the process's own
 * argument. The string is parsed by libpq, so the key=value and URI forms are treated alike and
 * secrets are found by keyword. When libpq cannot parse it, the functions fall back on a fixed
 * text or a cautious guess.
 */
#include "TextoConexao.h"

#include <QStringList>
#include <cstring>
#include <libpq-fe.h>
#include <memory>

namespace {

const QString Mascara = QStringLiteral("********");

bool secreta(const char *chave)
{
    return std::strcmp(chave, "password") == 0 || std::strcmp(chave, "sslpassword") == 0;
}

struct LiberaOpcoes {
    void operator()(PQconninfoOption *o) const { PQconninfoFree(o); }
};
using Opcoes = std::unique_ptr<PQconninfoOption, LiberaOpcoes>;

Opcoes le(const QString &conninfo)
{
    // On failure the parser returns null, which callers test for, and allocates an error text that
    // must be freed.
    char *erro = nullptr;
    Opcoes o(PQconninfoParse(conninfo.toUtf8().constData(), &erro));
    PQfreemem(erro); // its text may quote the string: never used
    return o;
}

// A value as libpq reads it back: quoted when it is empty or has blanks, quotes or
// backslashes.
QString valorLibpq(const QString &v)
{
    bool simples = !v.isEmpty();
    for (QChar c : v)
        simples = simples && !c.isSpace() && c != u'\'' && c != u'\\';
    if (simples)
        return v;
    QString r = v;
    // Backslashes go first, or those added before quotes would be doubled. The value a'b becomes
    // 'a\'b'.
    r.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + r + u'\'';
}

// A string that cannot be read might still hold a secret wherever libpq's error quotes it.
bool talvezSecreta(const QString &conninfo)
{
    // The last two tests catch URIs, where a password can stand without its keyword.
    return conninfo.contains(QLatin1String("password"), Qt::CaseInsensitive) || conninfo.contains(u'@')
           || conninfo.contains(QLatin1String("://"));
}

} // namespace

QString conexaoSemSenha(const QString &conninfo)
{
    const Opcoes opcoes = le(conninfo);
    if (!opcoes)
        return QStringLiteral("(a connection string libpq cannot read)");
    QStringList pares;
    // The array ends at a null keyword; options absent from the string have a null value and are
    // skipped.
    for (const PQconninfoOption *o = opcoes.get(); o->keyword; ++o) {
        if (!o->val)
            continue;
        pares << QString::fromUtf8(o->keyword) + u'='
                     + (secreta(o->keyword) ? Mascara : valorLibpq(QString::fromUtf8(o->val)));
    }
    return pares.join(u' ');
}

bool conexaoTemSenha(const QString &conninfo)
{
    const Opcoes opcoes = le(conninfo);
    if (!opcoes)
        return talvezSecreta(conninfo);
    for (const PQconninfoOption *o = opcoes.get(); o->keyword; ++o)
        if (o->val && *o->val && secreta(o->keyword))
            return true;
    return false;
}

QString mensagemSemSenha(const QString &mensagem, const QString &conninfo)
{
    const Opcoes opcoes = le(conninfo);
    if (!opcoes)
        return talvezSecreta(conninfo) ? QStringLiteral("the connection string is not valid") : mensagem;
    QString r = mensagem;
    // The check for an empty value matters: replacing an empty string would put the mask between
    // all the characters of the message.
    for (const PQconninfoOption *o = opcoes.get(); o->keyword; ++o)
        if (o->val && *o->val && secreta(o->keyword))
            r.replace(QString::fromUtf8(o->val), Mascara);
    return r;
}

bool escondeSenhaDoArgumento(char *argumento)
{
    const QString texto = QString::fromLocal8Bit(argumento);
    if (!conexaoTemSenha(texto))
        return false;
    // The argument is overwritten in place, so its length cannot change: a 20-character argument
    // whose masked form has 27 keeps the first 20, and a shorter form is padded with blanks. It no
    // longer works as a connection string afterwards, so the caller must copy it first.
    const QByteArray mascarado = conexaoSemSenha(texto).toLocal8Bit();
    const size_t tamanho = std::strlen(argumento);
    const size_t copia = std::min(tamanho, size_t(mascarado.size()));
    std::memcpy(argumento, mascarado.constData(), copia);
    std::memset(argumento + copia, ' ', tamanho - copia);
    return true;
}
