// Read-only opening and the server's column names.
#include "LeituraSegura.h"

#include "Database.h"
#include "Query.h"
#include "SqlParams.h"

void AbreSomenteLeitura(db::Query &query)
{
    query.close();
    // Sticky: a screen that reopens the query later does it read-only too.
    query.setReadOnlyOpen(true);
    query.open();
}

QList<sqllit::Coluna> ColunasServidor(db::Query &query)
{
    const db::ParsedSql parsed = db::parseNamedParams(QStringLiteral("SELECT * FROM (\n") + query.sqlText()
                                                      + QStringLiteral("\n) X LIMIT 0"));
    db::BoundParams b;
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
