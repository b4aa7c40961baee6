// Read-only opening and the server's column names.
#include "LeituraSegura.h"

#include "Database.h"
#include "DatabaseError.h"
#include "LexicoSql.h"
#include "Query.h"
#include "SqlParams.h"

#include <QCoreApplication>

// Lets typed SQL reach the server only after lexsql::verificaChamadas accepts its text, and reads
// column names through a statement that returns no rows. AbreSomenteLeitura and ColunasServidor
// both make this check first, and NomeServidor works from the list ColunasServidor returns. A
// refused call ends in an exception whose message carries the function's name.
void VerificaChamadas(const QString &sql)
{
    const lexsql::Verificacao v = lexsql::verificaChamadas(sql);
    if (!v.ok())
        throw db::DatabaseError(QStringLiteral("42501"),
                                QCoreApplication::translate("LeituraSegura",
                                                            "A função %1 não pode ser usada em um filtro.")
                                    .arg(v.funcao));
}

void AbreSomenteLeitura(db::Query &query)
{
    // Closing comes before the check, so a refused text leaves the query closed.
    query.close();
    VerificaChamadas(query.sqlText());
    // Sticky: a screen that reopens the query later does it read-only too.
    query.setReadOnlyOpen(true);
    query.open();
}

QList<sqllit::Coluna> ColunasServidor(db::Query &query)
{
    VerificaChamadas(query.sqlText());
    // The line breaks around the text keep a "--" comment on its last line from swallowing the
    // closing parenthesis.
    const db::ParsedSql parsed = db::parseNamedParams(QStringLiteral("SELECT * FROM (\n") + query.sqlText()
                                                      + QStringLiteral("\n) X LIMIT 0"));
    db::BoundParams b;
    // Follows the order of the parsed names; a name the query has no parameter for still gets an
    // empty value, so the count matches.
    for (const QString &nome : parsed.names) {
        db::Param *p = query.params().find(nome);
        b.add(p ? p->bound() : db::bindValue(QVariant()));
    }
    QList<sqllit::Coluna> colunas;
    db::Database &banco = query.database();
    banco.readOnly([&] {
        db::PgResultPtr r = banco.exec(parsed.text, b);
        for (int c = 0; c < PQnfields(r.get()); ++c)
            colunas << sqllit::Coluna{QString::fromUtf8(PQfname(r.get(), c)), db::dataTypeFromOid(PQftype(r.get(), c))};
    });
    return colunas;
}

QString NomeServidor(db::Query &query, const QString &campo)
{
    const QList<sqllit::Coluna> colunas = ColunasServidor(query);
    // By position first: two aliases differing only in letter case are both one name
    // in capitals.
    const int i = query.fieldIndex(campo);
    // The name at that position must match as well; otherwise the search by name below decides.
    if (i >= 0 && i < colunas.size() && colunas[i].nome.compare(campo, Qt::CaseInsensitive) == 0)
        return colunas[i].nome;
    for (const sqllit::Coluna &c : colunas)
        if (c.nome.compare(campo, Qt::CaseInsensitive) == 0)
            return c.nome;
    return campo.toLower();
}
