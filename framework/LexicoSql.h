// SQL text split the way PostgreSQL's lexer splits it, as far as the framework needs:
// what lies inside string literals (plain, E'', U&'', dollar-quoted), quoted names and
// comments (nested block comments, line comments), and what lies outside them. Markers,
// parentheses and function names count only outside; a word a person typed inside a
// literal never does. Pure: no database.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lexsql {

enum class Tipo { Codigo, Literal, Identificador, Comentario, ComentarioLinha };

// A piece of the text, [inicio, fim). `aberto`: a literal, name or comment the text
// never closes.
struct Trecho {
    Tipo tipo = Tipo::Codigo;
    qsizetype inicio = 0;
    qsizetype fim = 0;
    bool aberto = false;
};

QList<Trecho> divide(const QString &sql);

// Where a marker comment ("/* Clausula WHERE */") stands as a comment of its own: the
// offset of the first one, or -1.
qsizetype posicaoMarcador(const QString &sql, const QString &marcador);
// The lines (from 0) on which the marker comment starts, in order; the lines are read
// as one text, so a literal spanning lines hides a marker inside it.
QList<int> linhasMarcador(const QStringList &linhas, const QString &marcador);

// The first word `palavra` (letters in any case, e.g. "where" or "order by" with any
// blanks between) outside literals, names and comments: its offset and length, or -1.
struct Achado {
    qsizetype inicio = -1;
    qsizetype tamanho = 0;
};
Achado procuraPalavras(const QString &sql, const QStringList &palavras);

// A condition a person typed, before it stands inside the caller's statement.
struct Verificacao {
    enum class Erro { Nenhum, NaoFechado, Parenteses, FuncaoProibida };
    Erro erro = Erro::Nenhum;
    QString funcao; // the name called, for FuncaoProibida
    bool ok() const { return erro == Erro::Nenhum; }
};
// Every literal, name and comment closed; parentheses outside them balanced and never
// closing one the condition did not open (so "true) OR (true" cannot reach out of the
// caller's parentheses); and no call of a function that changes the session's role or
// settings or runs SQL text of its own.
Verificacao verificaCondicao(const QString &condicao);
// Only the function calls of a whole statement.
Verificacao verificaChamadas(const QString &sql);

} // namespace lexsql
