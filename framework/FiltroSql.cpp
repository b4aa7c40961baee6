// SQL of the filter dialogs.
#include "FiltroSql.h"

#include "LexicoSql.h"
#include "SqlSort.h"

namespace filtrosql {

using namespace sqllit;

// Only the column goes through identificador(). The operator and the literal are inserted as they
// come, so callers must pass a finished SQL literal, not typed text.
QString comparacao(const QString &coluna, const QString &operador, const QString &literal)
{
    return u' ' + identificador(coluna) + u' ' + operador + u' ' + literal;
}

// With the value " ab ", option 1 gives "ab%", option 3 gives "%ab" and any other option gives
// "%ab%". The trim keeps stray blanks from becoming part of the match.
QString padraoLike(int opcao, const QString &valor)
{
    const QString v = valor.trimmed();
    switch (opcao) {
    case 1: return v + u'%';
    case 3: return u'%' + v;
    default: return u'%' + v + u'%';
    }
}

QString expressaoLike(const QString &coluna, db::DataType tipo, int opcao, const QString &valor)
{
    return u' ' + colunaComoTexto(coluna, tipo) + QStringLiteral(" like ") + literalTexto(padraoLike(opcao, valor));
}

// BETWEEN includes both ends, and both literals must arrive ready for SQL.
QString periodo(const QString &coluna, const QString &literal1, const QString &literal2)
{
    return u' ' + identificador(coluna) + QStringLiteral(" BETWEEN ") + literal1 + QStringLiteral(" AND ") + literal2;
}

QString condicao(const QString &criterio, const QString &extra)
{
    const QString m = criterio.trimmed();
    const QString c = extra.trimmed();
    // The parentheses keep an OR inside one part from mixing with the AND that joins the two. The
    // line break before the closing one keeps a line comment at the end of the text from hiding
    // it.
    const auto grupo = [](const QString &t) { return QStringLiteral("(\n") + t + QStringLiteral("\n)"); };
    if (!m.isEmpty() && !c.isEmpty())
        return grupo(m) + QStringLiteral(" AND ") + grupo(c);
    if (!m.isEmpty())
        return grupo(m);
    if (!c.isEmpty())
        return grupo(c);
    // Two blank inputs give an empty text, which comandoFiltro and comandoTeste take as "no
    // condition".
    return {};
}

ItemOrdem leItem(const QString &texto)
{
    QString t = texto.trimmed();
    ItemOrdem item;
    // The direction is removed before the quotes are looked at, since it stands after them: "a""b"
    // desc loses its last 5 characters, then its outer quotes, and ends as the name a"b with desc
    // set.
    if (t.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive)) {
        item.desc = true;
        t = t.left(t.size() - 5).trimmed();
    } else if (t.endsWith(QStringLiteral(" asc"), Qt::CaseInsensitive)) {
        t = t.left(t.size() - 4).trimmed();
    }
    // The size test keeps a lone quote, which both starts and ends the text, from being treated as
    // a quoted name.
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        t = t.mid(1, t.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    item.campo = t;
    return item;
}

QList<ItemOrdem> leOrdem(const QString &lista)
{
    // Commas inside double quotes belong to the name.
    QList<ItemOrdem> itens;
    QString atual;
    bool aspas = false;
    // Blank pieces are dropped, so a,,b gives two items and an empty list gives none.
    const auto fecha = [&] {
        if (!atual.trimmed().isEmpty())
            itens << leItem(atual);
        atual.clear();
    };
    for (const QChar c : lista) {
        // A doubled quote inside a name flips the flag twice and leaves it as it was. The quotes
        // themselves stay in the piece because leItem still has to remove them.
        if (c == u'"')
            aspas = !aspas;
        if (c == u',' && !aspas)
            fecha();
        else
            atual += c;
    }
    // The last item has no comma after it, so it is closed here.
    fecha();
    return itens;
}

QString escreveOrdem(const QList<ItemOrdem> &itens)
{
    QStringList partes;
    for (const ItemOrdem &i : itens)
        partes << identificador(i.campo) + (i.desc ? QStringLiteral(" desc") : QString());
    return partes.join(u',');
}

// The name goes out without identificador(), unlike in escreveOrdem and clausulaOrdem, so this
// text is not meant to be placed in a command.
QString textoItem(const ItemOrdem &item)
{
    return item.desc ? item.campo + QStringLiteral(" desc") : item.campo;
}

QString clausulaOrdem(const QList<ItemOrdem> &itens)
{
    if (itens.isEmpty())
        return {};
    QStringList partes;
    for (const ItemOrdem &i : itens)
        partes << identificador(i.campo) + (i.desc ? QStringLiteral(" desc") : QString());
    // The leading line break puts the marker at the start of a line of its own, and keeps the
    // clause clear of a line comment that ends the text before it.
    return u'\n' + sqlsort::kOrderByMarker + QStringLiteral(" order by ") + partes.join(QStringLiteral(", "));
}

namespace {
QString subSelect(const QString &base)
{
    // The closing parenthesis on a line of its own: a comment ending the base cannot
    // swallow it.
    return QStringLiteral("SELECT * FROM ( ") + base + QStringLiteral("\n) X");
}
} // namespace

QString comandoFiltro(const QString &base, const QString &cond, const QString &ordem)
{
    // Wrapping the base as a sub-select lets a WHERE be added whatever clauses the base already
    // has. The condition and the order therefore see the base's result columns, not its tables.
    QString s = subSelect(base);
    if (!cond.isEmpty())
        s += QStringLiteral(" where ") + cond;
    return s + ordem;
}

QString comandoTeste(const QString &base, const QString &cond, const QString &ordem)
{
    QString s = subSelect(base);
    // AND binds tighter than OR, so cond must come already grouped, as condicao() returns it. An
    // ungrouped "a or b and 1 = 0" would still return the rows that match a.
    s += cond.isEmpty() ? QStringLiteral(" where 1 = 0") : QStringLiteral(" where ") + cond + QStringLiteral(" and 1 = 0");
    return s + ordem;
}

// --- criteria table ------------------------------------------------------------------------

const QStringList &operadores()
{
    // Each name here needs its entry in operadorSql(), because linhasCriterios rejects an operator
    // that has no SQL text.
    static const QStringList o{QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),    QStringLiteral("DIFERENTE"),
                               QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
                               QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),      QStringLiteral("MAIOR IGUAL"),
                               QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
    return o;
}

QString operadorSql(const QString &operador)
{
    static const QHash<QString, QString> sql{
        {QStringLiteral("IGUAL"), QStringLiteral("=")},         {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("MAIOR"), QStringLiteral(">")},         {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
        {QStringLiteral("MENOR"), QStringLiteral("<")},         {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},
        {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},   {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")},
        {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},   {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},
        {QStringLiteral("DENTRO"), QStringLiteral("IN")},       {QStringLiteral("NULO"), QStringLiteral("IS NULL")}};
    // An unknown operator gives an empty string, which linhasCriterios tests for.
    return sql.value(operador.trimmed().toUpper());
}

LinhasCriterios linhasCriterios(const QList<Criterio> &criterios, const BuscaColuna &coluna,
                                const db::FormatSettings &fs)
{
    LinhasCriterios out;
    // A failure discards the rows built so far, so the caller never gets half a filter. An invalid
    // date keeps its own error; the other kinds all become CriterioInvalido.
    const auto falha = [&](Literal::Erro e) {
        out.linhas.clear();
        out.erro = e == Literal::Erro::DataInvalida ? LinhasCriterios::Erro::DataInvalida
                                                     : LinhasCriterios::Erro::CriterioInvalido;
        return out;
    };
    for (int i = 0; i < criterios.size(); ++i) {
        const Criterio &c = criterios[i];
        const QString op = c.operador.trimmed().toUpper();
        const QString sqlOp = operadorSql(op);
        const std::optional<Coluna> col = coluna(c.campo.trimmed());
        // Only the query's own columns and the listed operators make a criterion.
        if (sqlOp.isEmpty() || !col)
            return falha(Literal::Erro::NumeroInvalido);
        const TipoCampo tipo = tipoCampo(col->tipo);
        const auto lit = [&](const QString &v) { return literal(tipo, v, fs); };

        QString valor;
        if (op == QStringLiteral("NULO")) {
        } else if (op == QStringLiteral("INICIADO") || op == QStringLiteral("FINALIZADO")
                   || op == QStringLiteral("CONTENDO")) {
            const int opcao = op == QStringLiteral("INICIADO") ? 1 : op == QStringLiteral("CONTENDO") ? 2 : 3;
            // The % signs go in before the value is checked against the column's kind.
            const QString padrao = opcao == 1 ? c.valor1 + u'%' : opcao == 2 ? u'%' + c.valor1 + u'%' : u'%' + c.valor1;
            const Literal l = lit(padrao);
            if (!l.ok())
                return falha(l.erro);
            valor = l.sql;
        } else if (op == QStringLiteral("ENTRE")) {
            const Literal a = lit(c.valor1), b = lit(c.valor2);
            if (!a.ok())
                return falha(a.erro);
            if (!b.ok())
                return falha(b.erro);
            valor = a.sql + QStringLiteral(" AND ") + b.sql;
        } else if (op == QStringLiteral("DENTRO")) {
            QStringList itens;
            // Every comma separates, so an item cannot contain one: "1, 2,3" gives three literals.
            // An empty text still gives one empty item, which literal() has to accept or refuse.
            for (const QString &item : c.valor1.split(u',')) {
                const Literal l = lit(item.trimmed());
                if (!l.ok())
                    return falha(l.erro);
                itens << l.sql;
            }
            valor = u'(' + itens.join(QStringLiteral(", ")) + u')';
        } else {
            const Literal l = lit(c.valor1);
            if (!l.ok())
                return falha(l.erro);
            valor = l.sql;
        }
        // The marker and the "WHERE " are two separate rows ahead of the first criterion.
        // sqlTesteCriterios relies on exactly this layout, and with no criteria neither row is
        // written.
        if (i == 0)
            out.linhas << sqlsort::kWhereMarker << QStringLiteral("WHERE ");
        // The first criterion's connector is ignored because nothing stands before it. After that
        // "OU" gives OR and any other text, blank included, gives AND.
        const QString conector =
            i == 0 ? QString() : c.conector.trimmed().toUpper() == QStringLiteral("OU") ? QStringLiteral("OR")
                                                                                         : QStringLiteral("AND");
        QString linha = conector + QStringLiteral("  ") + identificador(col->nome) + u' ' + sqlOp;
        // NULO leaves valor empty, so its row ends at IS NULL.
        if (!valor.isEmpty())
            linha += u' ' + valor;
        out.linhas << linha;
    }
    return out;
}

Corte corta(const QStringList &sql)
{
    // Marker comments only: a criterion's value holding a marker's text is a literal.
    const QList<int> wheres = lexsql::linhasMarcador(sql, sqlsort::kWhereMarker);
    const QList<int> ordens = lexsql::linhasMarcador(sql, sqlsort::kOrderByMarker);
    // The last marker of each kind is the one that counts, so earlier ones stay in the part that
    // is kept.
    const int where = wheres.isEmpty() ? -1 : wheres.last();
    const int ordem = ordens.isEmpty() ? -1 : ordens.last();
    Corte c;
    c.antes = sql;
    // The order is cut off first. With the select in row 0, the where marker in row 1 and the
    // order marker in row 4, ordem takes row 4 onwards and antes keeps rows 0 to 3, which the next
    // cut reduces to row 0. The old criteria in rows 1 to 3 are dropped so that new ones can
    // replace them.
    if (ordem > 0) {
        c.ordem = sql.mid(ordem);
        c.antes = sql.mid(0, ordem);
    }
    // A where marker behind the order marker is no longer inside antes, hence the size test.
    if (where > 0 && where < c.antes.size())
        c.antes = c.antes.mid(0, where);
    return c;
}

QStringList sqlCriterios(const Corte &corte, const QStringList &criterios)
{
    return corte.antes + criterios + corte.ordem;
}

QStringList sqlTesteCriterios(const Corte &corte, const QStringList &criterios)
{
    if (criterios.isEmpty())
        return corte.antes + QStringList{QStringLiteral("WHERE 1 = 0")};
    // The criteria in parentheses behind the false condition: an OR among them cannot
    // bring rows back.
    QStringList t = corte.antes;
    // criterios must be the rows from linhasCriterios: row 0 is the marker, row 1 the "WHERE "
    // that mid(2) skips in favour of the new one, and the criteria follow. The order rows are left
    // out of the test.
    t << criterios[0] << QStringLiteral("WHERE 1 = 0 AND (") << criterios.mid(2) << QStringLiteral(")");
    return t;
}

} // namespace filtrosql
