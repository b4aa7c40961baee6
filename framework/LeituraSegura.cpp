// Read-only opening and the server's column names.
#include "LeituraSegura.h"

#include "Database.h"
#include "Query.h"
#include "SqlParams.h"

#include <functional>

namespace {

void somenteLeitura(db::Database &banco, const std::function<void()> &le)
{
    if (!banco.inTransaction()) {
        banco.exec(QStringLiteral("BEGIN READ ONLY"));
        try {
            le();
        } catch (...) {
            try { banco.exec(QStringLiteral("ROLLBACK")); } catch (...) {}
            throw;
        }
        // What was read is in memory; a rollback undoes even what a read-only
        // transaction allows (temporary tables, settings).
        banco.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    // The screen's transaction is left as it was: the savepoint and its read-only mode
    // are rolled back and released.
    banco.exec(QStringLiteral("SAVEPOINT compras_somente_leitura"));
    const auto desfaz = [&banco] {
        banco.exec(QStringLiteral("ROLLBACK TO SAVEPOINT compras_somente_leitura"));
        banco.exec(QStringLiteral("RELEASE SAVEPOINT compras_somente_leitura"));
    };
    try {
        banco.exec(QStringLiteral("SET TRANSACTION READ ONLY"));
        le();
    } catch (...) {
        try { desfaz(); } catch (...) {}
        throw;
    }
    desfaz();
}

} // namespace

void AbreSomenteLeitura(db::Query &query)
{
    query.close();
    somenteLeitura(query.database(), [&query] { query.open(); });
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
    somenteLeitura(banco, [&] {
        db::PgResultPtr r = banco.exec(parsed.text, b);
        for (int c = 0; c < PQnfields(r.get()); ++c)
            colunas << sqllit::Coluna{QString::fromUtf8(PQfname(r.get(), c)), db::dataTypeFromOid(PQftype(r.get(), c))};
    });
    return colunas;
}
