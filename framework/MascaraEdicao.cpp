// Edit masks applied to stored values for display.
#include "MascaraEdicao.h"

namespace {

bool lugar(QChar c)
{
    switch (c.unicode()) {
    case '0': case '9': case '#': case 'L': case 'l': case 'A': case 'a': case 'C': case 'c':
        return true;
    default:
        return false;
    }
}

// The mask proper: the text before the first field separator.
QString mascaraPropria(const QString &mascara)
{
    QString m;
    for (int i = 0; i < mascara.size(); ++i) {
        if (mascara[i] == u'\\' && i + 1 < mascara.size()) {
            m += mascara.mid(i, 2);
            ++i;
        } else if (mascara[i] == u';') {
            break;
        } else if (mascara[i] == u'>' || mascara[i] == u'<' || mascara[i] == u'!') {
            continue; // case and alignment switches print nothing
        } else {
            m += mascara[i];
        }
    }
    return m;
}

} // namespace

QString AplicaMascaraEdicao(const QString &mascara, const QString &valor)
{
    const QString m = mascaraPropria(mascara);
    const QString v = valor.trimmed();
    if (m.isEmpty() || v.isEmpty())
        return valor;
    // The value's own characters, without the punctuation a stored number may carry.
    QString proprios;
    for (QChar c : v)
        if (c.isLetterOrNumber())
            proprios += c;
    int lugares = 0;
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] == u'\\') {
            ++i;
            continue;
        }
        if (lugar(m[i]))
            ++lugares;
    }
    if (lugares != proprios.size())
        return valor;
    QString saida;
    int k = 0;
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] == u'\\') {
            if (i + 1 < m.size())
                saida += m[++i];
            continue;
        }
        saida += lugar(m[i]) ? proprios[k++] : m[i];
    }
    return saida;
}
