// SQL text split into code, literals, quoted names and comments.
#include "LexicoSql.h"

#include <algorithm>

namespace lexsql {
namespace {

// PostgreSQL takes every character above ASCII as a letter of a name.
bool letra(QChar c) { return c.unicode() >= 0x80 || c.isLetter() || c == u'_'; }
bool deNome(QChar c) { return letra(c) || c.isDigit() || c == u'$'; }

// The character before `i` belongs to a name (so a quote or "$" there is not a start).
bool colado(const QString &s, qsizetype i) { return i > 0 && deNome(s[i - 1]); }

// Where the literal starting at the quote `i` ends (just past it); `barra`: a backslash
// escapes the next character (E'' strings).
qsizetype fimAspas(const QString &s, qsizetype i, QChar aspa, bool barra, bool &aberto)
{
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (barra && s[j] == u'\\') {
            ++j;
            continue;
        }
        if (s[j] == aspa) {
            if (j + 1 < s.size() && s[j + 1] == aspa) {
                ++j;
                continue;
            }
            return j + 1;
        }
    }
    aberto = true;
    return s.size();
}

// The dollar-quote tag starting at `i` ("$$", "$tag$"), or empty when "$" starts none
// (a parameter "$1", a "$" inside a name).
QString tagDolar(const QString &s, qsizetype i)
{
    if (colado(s, i))
        return {};
    qsizetype j = i + 1;
    if (j < s.size() && letra(s[j])) {
        while (j < s.size() && deNome(s[j]) && s[j] != u'$')
            ++j;
    }
    if (j < s.size() && s[j] == u'$')
        return s.mid(i, j - i + 1);
    return {};
}

} // namespace

QList<Trecho> divide(const QString &s)
{
    QList<Trecho> out;
    qsizetype codigo = 0; // start of the code piece being gathered
    const auto fecha = [&](qsizetype ate) {
        if (ate > codigo)
            out << Trecho{Tipo::Codigo, codigo, ate, false};
    };
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        const QChar prox = i + 1 < s.size() ? s[i + 1] : QChar();
        Trecho t;
        t.inicio = i;
        bool achou = true;
        if (c == u'-' && prox == u'-') {
            t.tipo = Tipo::ComentarioLinha;
            qsizetype j = i + 2;
            while (j < s.size() && s[j] != u'\n' && s[j] != u'\r')
                ++j;
            t.fim = j;
        } else if (c == u'/' && prox == u'*') {
            t.tipo = Tipo::Comentario;
            int nivel = 0;
            qsizetype j = i;
            t.aberto = true;
            while (j < s.size()) {
                if (s[j] == u'/' && j + 1 < s.size() && s[j + 1] == u'*') {
                    ++nivel;
                    j += 2;
                } else if (s[j] == u'*' && j + 1 < s.size() && s[j + 1] == u'/') {
                    --nivel;
                    j += 2;
                    if (nivel == 0) {
                        t.aberto = false;
                        break;
                    }
                } else {
                    ++j;
                }
            }
            t.fim = j;
        } else if (c == u'\'') {
            t.tipo = Tipo::Literal;
            // E'...' (not the end of a longer name): backslashes escape.
            const bool barra = i > codigo && (s[i - 1] == u'E' || s[i - 1] == u'e') && !colado(s, i - 1);
            t.fim = fimAspas(s, i, u'\'', barra, t.aberto);
        } else if (c == u'"') {
            t.tipo = Tipo::Identificador;
            // U&"..." keeps its prefix in the piece, so a name written in escapes is
            // seen for what it is.
            if (i - 2 >= codigo && s[i - 1] == u'&' && (s[i - 2] == u'U' || s[i - 2] == u'u') && !colado(s, i - 2)) {
                t.inicio = i - 2;
            }
            t.fim = fimAspas(s, i, u'"', false, t.aberto);
        } else if (c == u'$') {
            const QString tag = tagDolar(s, i);
            if (tag.isEmpty()) {
                achou = false;
            } else {
                t.tipo = Tipo::Literal;
                const qsizetype f = s.indexOf(tag, i + tag.size());
                t.aberto = f < 0;
                t.fim = f < 0 ? s.size() : f + tag.size();
            }
        } else {
            achou = false;
        }
        if (!achou) {
            ++i;
            continue;
        }
        fecha(t.inicio);
        out << t;
        i = t.fim;
        codigo = i;
    }
    fecha(s.size());
    return out;
}

qsizetype posicaoMarcador(const QString &sql, const QString &marcador)
{
    for (const Trecho &t : divide(sql))
        if (t.tipo == Tipo::Comentario && t.fim - t.inicio == marcador.size()
            && QStringView(sql).mid(t.inicio, t.fim - t.inicio) == marcador)
            return t.inicio;
    return -1;
}

QList<int> linhasMarcador(const QStringList &linhas, const QString &marcador)
{
    const QString texto = linhas.join(u'\n');
    // Where each line starts in the text: a line may hold a line break of its own (a
    // search word pasted with one, inside its literal), so breaks are not counted.
    QList<qsizetype> inicios;
    qsizetype pos = 0;
    for (const QString &l : linhas) {
        inicios << pos;
        pos += l.size() + 1;
    }
    QList<int> out;
    for (const Trecho &t : divide(texto)) {
        if (t.tipo != Tipo::Comentario || t.fim - t.inicio != marcador.size()
            || QStringView(texto).mid(t.inicio, t.fim - t.inicio) != marcador)
            continue;
        out << int(std::upper_bound(inicios.begin(), inicios.end(), t.inicio) - inicios.begin()) - 1;
    }
    return out;
}

Achado procuraPalavras(const QString &sql, const QStringList &palavras)
{
    for (const Trecho &t : divide(sql)) {
        if (t.tipo != Tipo::Codigo)
            continue;
        for (qsizetype i = t.inicio; i < t.fim; ++i) {
            if (colado(sql, i) || !letra(sql[i]))
                continue;
            qsizetype j = i;
            bool ok = true;
            for (int p = 0; p < palavras.size() && ok; ++p) {
                if (p > 0) {
                    const qsizetype antes = j;
                    while (j < t.fim && sql[j].isSpace())
                        ++j;
                    ok = j > antes;
                }
                const QString &w = palavras[p];
                ok = ok && j + w.size() <= t.fim
                     && QStringView(sql).mid(j, w.size()).compare(w, Qt::CaseInsensitive) == 0;
                j += w.size();
                ok = ok && (j >= sql.size() || !deNome(sql[j]));
            }
            if (ok)
                return {i, j - i};
        }
    }
    return {};
}

namespace {

// Functions a read must not reach: changing the session's settings (the role among
// them) or running SQL text of their own, where a check of this text cannot follow.
bool proibida(const QString &nome)
{
    static const QStringList nomes{
        QStringLiteral("set_config"),          QStringLiteral("query_to_xml"),
        QStringLiteral("query_to_xmlschema"),  QStringLiteral("query_to_xml_and_xmlschema"),
        QStringLiteral("cursor_to_xml"),       QStringLiteral("cursor_to_xmlschema"),
        QStringLiteral("ts_stat"),             QStringLiteral("ts_rewrite")};
    return nomes.contains(nome) || nome.startsWith(QStringLiteral("dblink"));
}

// The first call of a forbidden function, or empty: a name (bare, folded to lower case,
// or quoted, exact) followed, past blanks and comments, by "(".
QString chamadaProibida(const QString &s, const QList<Trecho> &trechos)
{
    QString nome; // the last name seen, waiting for "("
    bool escapado = false;
    for (const Trecho &t : trechos) {
        switch (t.tipo) {
        case Tipo::Comentario:
        case Tipo::ComentarioLinha: continue;
        case Tipo::Literal: nome.clear(); continue;
        case Tipo::Identificador: {
            const QString bruto = s.mid(t.inicio, t.fim - t.inicio);
            escapado = !bruto.startsWith(u'"');
            const qsizetype aspa = bruto.indexOf(u'"');
            nome = bruto.mid(aspa + 1, bruto.size() - aspa - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            continue;
        }
        case Tipo::Codigo: break;
        }
        for (qsizetype i = t.inicio; i < t.fim; ++i) {
            const QChar c = s[i];
            if (c.isSpace())
                continue;
            if (c == u'(') {
                // A name spelled in Unicode escapes cannot be told apart: refused.
                if (!nome.isEmpty() && (escapado || proibida(nome)))
                    return escapado ? QStringLiteral("U&\"") + nome + u'"' : nome;
                nome.clear();
                continue;
            }
            if (letra(c) && !colado(s, i)) {
                qsizetype j = i;
                while (j < t.fim && deNome(s[j]))
                    ++j;
                nome = s.mid(i, j - i).toLower();
                escapado = false;
                i = j - 1;
                continue;
            }
            nome.clear();
        }
    }
    return {};
}

} // namespace

Verificacao verificaChamadas(const QString &sql)
{
    const QString f = chamadaProibida(sql, divide(sql));
    if (f.isEmpty())
        return {};
    return {Verificacao::Erro::FuncaoProibida, f};
}

Verificacao verificaCondicao(const QString &condicao)
{
    const QList<Trecho> trechos = divide(condicao);
    int nivel = 0;
    for (const Trecho &t : trechos) {
        if (t.aberto)
            return {Verificacao::Erro::NaoFechado, {}};
        if (t.tipo != Tipo::Codigo)
            continue;
        for (qsizetype i = t.inicio; i < t.fim; ++i) {
            if (condicao[i] == u'(')
                ++nivel;
            else if (condicao[i] == u')' && --nivel < 0)
                return {Verificacao::Erro::Parenteses, {}};
        }
    }
    if (nivel != 0)
        return {Verificacao::Erro::Parenteses, {}};
    const QString f = chamadaProibida(condicao, trechos);
    if (!f.isEmpty())
        return {Verificacao::Erro::FuncaoProibida, f};
    return {};
}

} // namespace lexsql
