// The notification records and the pure rules of their texts, addresses and files.
#include "Notificacoes.h"

#include "Format.h"

#include <QFileInfo>
#include <QRegularExpression>

TTag *TEntidade::tag(const QString &variavel)
{
    for (TTag &t : ListaTags)
        if (t.variavel.compare(variavel, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const TTag *TEntidade::tag(const QString &variavel) const
{
    return const_cast<TEntidade *>(this)->tag(variavel);
}

TEntidade &ListaEntidade::adiciona(const QVariant &idEntidade)
{
    QString chave = idEntidade.toString();
    // Identifiers arrive as floats from some callers; "101.0" and "101" are one entity.
    bool ok = false;
    const double d = idEntidade.toDouble(&ok);
    if (ok && d == double(qint64(d)))
        chave = QString::number(qint64(d));
    m_itens.emplace_back(chave, std::make_unique<TEntidade>(idEntidade));
    return *m_itens.back().second;
}

TEntidade *ListaEntidade::busca(const QString &chave) const
{
    for (const auto &[k, e] : m_itens)
        if (k == chave)
            return e.get();
    return nullptr;
}

QList<const TAnexo *> TNotificacoes::anexosDoDestinatario() const
{
    QList<const TAnexo *> r;
    const double id = Entidade ? Entidade->idEntidade.toDouble() : 0;
    for (const TAnexo *a : ListaAnexos)
        if (a->idEntidade == 0 || a->idEntidade == id)
            r << a;
    return r;
}

namespace notificacao {

QString substituiVariaveis(const QList<TTag> &tags, const QString &texto)
{
    QString r = texto;
    for (const TTag &t : tags)
        if (!t.variavel.isEmpty())
            r.replace(t.variavel, t.valor.toString(), Qt::CaseInsensitive);
    return r;
}

bool emailValido(const QString &email)
{
    static const QString proibidos = QStringLiteral(
        "àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    if (email.size() < 8 || email.count(u'@') != 1 || !email.contains(u'.'))
        return false;
    for (QChar c : email) {
        if (proibidos.contains(c))
            return false;
        // Blanks are allowed, as people type them; but a line break or another control
        // character would end the mail header the address is written into and let the
        // rest write headers of its own, and a comma would add a recipient to it.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c == u',')
            return false;
    }
    for (QChar limite : {u'.', u'@'})
        if (email.startsWith(limite) || email.endsWith(limite))
            return false;
    const int arroba = email.indexOf(u'@');
    return email.at(arroba - 1) != u'.' && email.at(arroba + 1) != u'.';
}

bool listaEmailValida(const QString &lista)
{
    // Every piece as typed, also the one after the last ";".
    const QStringList pedacos = lista.split(u';');
    for (const QString &p : pedacos)
        if (!emailValido(p))
            return false;
    return true;
}

QStringList enderecos(const QString &lista)
{
    QStringList r;
    for (const QString &p : lista.split(u';'))
        if (!p.trimmed().isEmpty())
            r << p.trimmed();
    return r;
}

qint64 tamanhoArquivoBytes(const QString &arquivo)
{
    const QFileInfo f(arquivo);
    return f.exists() && f.isFile() ? f.size() : -1;
}

QString tamanhoFormatado(qint64 bytes)
{
    constexpr double kb = 1024.0, mb = 1048576.0, gb = 1073741824.0;
    const auto mostra = [](double v, const char *unidade) {
        QString n = db::formatFloat(QStringLiteral("#.##"), v);
        if (n.isEmpty())
            n = QStringLiteral("0");
        return n + u' ' + QLatin1String(unidade);
    };
    if (bytes < 0)
        return {};
    if (double(bytes) > gb)
        return mostra(double(bytes) / gb, "Gb");
    if (double(bytes) > mb)
        return mostra(double(bytes) / mb, "Mb");
    if (bytes <= 1024)
        return mostra(double(bytes), "bytes");
    return mostra(double(bytes) / kb, "Kb");
}

} // namespace notificacao
