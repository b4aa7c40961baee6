// SQL of the search dialogs.
#include "PesquisaSql.h"

#include "LexicoSql.h"
#include "LiteralSql.h"
#include "SqlSort.h"

#include <QRegularExpression>

namespace pesquisasql {

using namespace sqllit;

QString padraoPalavra(const QString &palavra, Modo modo)
{
    // Capitals of every letter, accented ones too: a word typed "ávila" finds "ÁVILA".
    const QString p = palavra.toUpper().trimmed();
    switch (modo) {
    case Modo::Iniciado: return p + u'%';
    case Modo::Finalizado: return u'%' + p;
    case Modo::Conteudo: break;
    }
    return u'%' + p + u'%';
}

QStringList sqlInicial(const QString &sql, const QString &campoOrdem)
{
    // PostgreSQL wants a name for the sub-select.
    // The caller's text goes in line by line: the markers are found by their line.
    QStringList l{QStringLiteral("SELECT * FROM (")};
    l << sql.split(u'\n');
    l << QStringLiteral(") X") << sqlsort::kWhereMarker << sqlsort::kOrderByMarker;
    if (!campoOrdem.trimmed().isEmpty())
        l << QStringLiteral("ORDER BY ") + identificador(campoOrdem.trimmed());
    return l;
}

namespace {
QString sqlOperador(Operador op)
{
    switch (op) {
    case Operador::Igual: return QStringLiteral("=");
    case Operador::Menor: return QStringLiteral("<");
    case Operador::MenorIgual: return QStringLiteral("<=");
    case Operador::Maior: return QStringLiteral(">");
    case Operador::MaiorIgual: return QStringLiteral(">=");
    case Operador::Diferente: return QStringLiteral("<>");
    default: return QStringLiteral("LIKE");
    }
}

// Both sides go through the same server function, so the comparison agrees with the
// server's own idea of letter case, accented letters included.
QString emCaixa(Caixa caixa, const QString &expr)
{
    switch (caixa) {
    case Caixa::Maiusculas: return QStringLiteral("Upper(") + expr + u')';
    case Caixa::Minusculas: return QStringLiteral("Lower(") + expr + u')';
    case Caixa::Identico: break;
    }
    return expr;
}
} // namespace

QString predicado(const QString &coluna, db::DataType tipo, Caixa caixa, Operador op, const QString &palavra)
{
    const QString p = palavra.trimmed();
    const QString sqlOp = sqlOperador(op);
    if (op == Operador::Contendo || op == Operador::Iniciado || op == Operador::Finalizado) {
        const QString padrao = op == Operador::Iniciado ? p + u'%' : op == Operador::Finalizado ? u'%' + p : u'%' + p + u'%';
        return emCaixa(caixa, colunaComoTexto(coluna, tipo)) + QStringLiteral(" LIKE ")
               + emCaixa(caixa, literalTexto(padrao));
    }
    const TipoCampo t = tipoCampo(tipo);
    if (t == TipoCampo::Numero || t == TipoCampo::Data) {
        const Literal l = literal(t, p);
        if (l.ok())
            return identificador(coluna) + u' ' + sqlOp + u' ' + l.sql;
    }
    return emCaixa(caixa, colunaComoTexto(coluna, tipo)) + u' ' + sqlOp + u' ' + emCaixa(caixa, literalTexto(p));
}

QStringList aplicaPesquisa(const QStringList &sql, const QString &condicao)
{
    QStringList l = sql;
    // Markers are comments of their own: a search word holding their text sits in a
    // literal and is not one.
    const QList<int> wheres = lexsql::linhasMarcador(l, sqlsort::kWhereMarker);
    const QList<int> ordens = lexsql::linhasMarcador(l, sqlsort::kOrderByMarker);
    const int where = wheres.isEmpty() ? -1 : wheres.last();
    const int ordem = ordens.isEmpty() ? -1 : ordens.last();
    if (where < 0)
        return l;
    // The previous search sits between the markers.
    if (ordem > where)
        l.erase(l.begin() + where + 1, l.begin() + ordem);
    l.insert(where + 1, QStringLiteral("WHERE ") + condicao);
    return l;
}

QStringList ordenaTitulo(const QStringList &sql, const QString &campo)
{
    QStringList l = sql;
    const QList<int> ordens = lexsql::linhasMarcador(l, sqlsort::kOrderByMarker);
    const int ordem = ordens.isEmpty() ? -1 : ordens.last();
    if (ordem >= 0)
        l = l.mid(0, ordem);
    l << sqlsort::kOrderByMarker << QStringLiteral("ORDER BY ") + identificador(campo);
    return l;
}

QString ordenaPesquisa(const QString &sql, const QString &campo)
{
    const QString campoSql = identificador(campo);
    const QString asc = campoSql + QStringLiteral(" ASC /* ORDER ASC */");

    // The words count outside literals, names and comments only.
    QString antes = sql, cond, ordemAntiga;
    const lexsql::Achado o = lexsql::procuraPalavras(sql, {QStringLiteral("order"), QStringLiteral("by")});
    if (o.inicio >= 0) {
        antes = sql.left(o.inicio);
        ordemAntiga = sql.mid(o.inicio + o.tamanho).trimmed();
    }
    const lexsql::Achado w = lexsql::procuraPalavras(antes, {QStringLiteral("where")});
    if (w.inicio >= 0) {
        cond = antes.mid(w.inicio + w.tamanho).trimmed();
        antes = antes.left(w.inicio);
    }
    QString s = antes.trimmed();
    if (!cond.isEmpty())
        s += QStringLiteral("\nwhere ") + cond;
    // A text sorted by the bare field is sorted ascending by it too.
    const bool ascendente = ordemAntiga == asc || ordemAntiga == campoSql;
    s += QStringLiteral("\norder by ") + campoSql
         + (ascendente ? QStringLiteral(" DESC /* ORDER DESC */") : QStringLiteral(" ASC /* ORDER ASC */"));
    return s;
}

} // namespace pesquisasql
