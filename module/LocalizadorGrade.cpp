/*
 * Supplies translations to Qt from a text file whose sections stand for languages by position, not
 * by title. Loading turns each "context|source = translation" line of the chosen section into an
 * entry keyed by context and source text, and translate rebuilds the same key to look it up.
 * Loading and installing are separate steps, and the destructor takes an installed translator out
 * again.
 */
#include "LocalizadorGrade.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Splits at the first separator not escaped by a backslash.
qsizetype separador(const QString &s, QChar sep)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Skipping the character after a backslash also handles an escaped backslash: in `a\=b=c`
        // the result is 4, the second equals sign.
        if (s[i] == u'\\') {
            ++i;
            continue;
        }
        if (s[i] == sep)
            return i;
    }
    return -1;
}

QString desfazEscapes(const QString &s)
{
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar c = s[++i];
            r += c == u'n' ? QChar(u'\n') : c;
        } else {
            r += s[i];
        }
    }
    return r;
}

} // namespace

LocalizadorGrade::LocalizadorGrade(QObject *parent) : QTranslator(parent)
{
    setObjectName(QStringLiteral("cxLocalizer"));
}

LocalizadorGrade::~LocalizadorGrade()
{
    if (m_ativo)
        QCoreApplication::removeTranslator(this);
}

bool LocalizadorGrade::carrega(const QString &arquivo, int idioma)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QHash<QString, QString> textos;
    // Starts at -1 so that the first header becomes section 0; lines ahead of it belong to no
    // language.
    int secao = -1;
    bool achou = false;
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString linha : linhas) {
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';') || linha.startsWith(u'#'))
            continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            ++secao;
            achou = achou || secao == idioma;
            continue;
        }
        if (secao != idioma)
            continue;
        const qsizetype igual = separador(linha, u'=');
        if (igual < 0)
            continue;
        const QString chave = linha.left(igual).trimmed();
        const qsizetype barra = separador(chave, u'|');
        if (barra < 0)
            continue;
        // Escapes are undone only after both splits, or an escaped separator would split the line:
        // `Grid|A\=B = X` is stored as "Grid|A=B" with "X". A repeated key keeps its last
        // translation.
        textos.insert(chave.left(barra).trimmed() + u'|' + desfazEscapes(chave.mid(barra + 1).trimmed()),
                      desfazEscapes(linha.mid(igual + 1).trimmed()));
    }
    // Without the requested section the texts loaded earlier stay in place.
    if (!achou)
        return false;
    m_textos = std::move(textos);
    return true;
}

void LocalizadorGrade::ativa()
{
    // Removed first so that it is not installed twice; installing again puts it ahead of the other
    // translators.
    if (m_ativo)
        QCoreApplication::removeTranslator(this);
    m_ativo = QCoreApplication::installTranslator(this);
}

QString LocalizadorGrade::translate(const char *context, const char *sourceText,
                                    const char *, int) const
{
    if (!context || !sourceText)
        return {};
    // An unknown key gives a null string, which makes Qt go on to the next translator or the
    // source text.
    return m_textos.value(QString::fromUtf8(context) + u'|' + QString::fromUtf8(sourceText));
}
