/*
 * Rewrites SQL text so that named optional blocks become live SQL or go back to being comments.
 * The string version of AtivaBlocoSQL finds one block at a time by its markers and rebuilds that
 * stretch with SubstituiTexto, first the markers and then the colons. The query version passes a
 * query's text through it and stores the result. No state is kept between calls.
 */
#include "TextoSql.h"

#include "Query.h"

QString SubstituiTexto(const QString &texto, const QString &procurado, const QString &substituto)
{
    // An empty search text would match without ever moving desde forward, so the loop below would
    // not end.
    if (procurado.isEmpty())
        return texto;
    QString resultado;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype achado = texto.indexOf(procurado, desde, Qt::CaseSensitive);
        if (achado < 0) {
            resultado += QStringView(texto).mid(desde);
            return resultado;
        }
        resultado += QStringView(texto).mid(desde, achado - desde);
        resultado += substituto;
        desde = achado + procurado.size();
    }
}

QString AtivaBlocoSQL(const QString &sql, const QStringList &blocos, bool ativa)
{
    QString texto = sql;
    for (const QString &nome : blocos) {
        const QString inativoInicio = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString inativoFim = nome + QStringLiteral("(R)*/");
        const QString ativoInicio = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString ativoFim = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString &inicio = ativa ? inativoInicio : ativoInicio;
        const QString &fim = ativa ? inativoFim : ativoFim;
        const QString &novoInicio = ativa ? ativoInicio : inativoInicio;
        const QString &novoFim = ativa ? ativoFim : inativoFim;

        // Each pass gives one block its other markers, so the next search finds the next block
        // still to be switched.
        for (;;) {
            const qsizetype a = texto.indexOf(inicio);
            const qsizetype b = texto.indexOf(fim);
            // An end marker before its start marker is a broken template; stop rather
            // than cut the text apart.
            if (a < 0 || b < 0 || b < a)
                break;
            const qsizetype fimBloco = qMax(b + fim.size(), a + inicio.size());
            QString bloco = texto.mid(a, fimBloco - a);
            bloco = SubstituiTexto(bloco, inicio, novoInicio);
            bloco = SubstituiTexto(bloco, fim, novoFim);
            // Only the colons inside this block are turned: activating makes "a = ::p" into "a =
            // :p", and deactivating doubles the colon again.
            bloco = ativa ? SubstituiTexto(bloco, QStringLiteral("::"), QStringLiteral(":"))
                          : SubstituiTexto(bloco, QStringLiteral(":"), QStringLiteral("::"));
            texto = texto.left(a) + bloco + texto.mid(fimBloco);
        }
    }
    return texto;
}

void AtivaBlocoSQL(db::Query &query, const QStringList &blocos, bool ativa)
{
    query.setSqlText(AtivaBlocoSQL(query.sqlText(), blocos, ativa));
}
