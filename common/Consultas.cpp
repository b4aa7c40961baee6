#include "Consultas.h"

#include "DatabaseError.h"
#include "ErroAplicacao.h"
#include "Value.h"

#include <QCoreApplication>

namespace {

// A value as text the server reads back in the type its context needs (the key column
// decides), whatever the caller's type: numbers with a point, dates in ISO form.
QString textoParaServidor(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return QString::fromUtf8(db::bindValue(v).bytes);
}

} // namespace

std::unique_ptr<db::Query> NovaQuery(const QString &sql)
{
    auto q = std::make_unique<db::Query>();
    q->setDatabaseName(AliasBancoPrincipal);
    if (!sql.isEmpty())
        q->setSqlText(sql);
    return q;
}

std::unique_ptr<db::Query> AbreQuery(const QString &sql)
{
    auto q = NovaQuery();
    q->clearSql();
    q->addSql(sql);
    q->open();
    return q;
}

QVariant ValorConfiguracao(const QString &coluna)
{
    auto q = AbreQuery(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM orben.config_orben"));
    if (q->isEmpty())
        return {};
    return q->field(0).value();
}

QVariant BuscaValor(const QString &tabela, const QString &coluna, const QString &colunaChave,
                    const QString &condicao, const QVariant &chave)
{
    auto q = NovaQuery();
    q->addSql(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela +
              QStringLiteral(" WHERE ") + colunaChave + QStringLiteral(" = :1"));
    if (!condicao.isEmpty())
        q->addSql(QStringLiteral("AND (") + condicao + u')');
    // A null key matches nothing, as "= NULL" would in the statement.
    if (chave.isNull() || !chave.isValid())
        q->param(0).setNull();
    else
        q->param(0).setAsString(textoParaServidor(chave));
    q->open();
    if (q->isEmpty())
        return {};
    return q->field(0).value();
}

int EntidadeAtiva(double idEntidade)
{
    auto q = NovaQuery(QStringLiteral(
        "SELECT ativa FROM orben_ven.entidade WHERE id_entidade = :id_entidade"));
    q->param(QStringLiteral("id_entidade")).setAsFloat(idEntidade);
    q->open();
    if (q->isEmpty())
        return 0;
    return int(q->field(0).asInteger());
}

double ProximaSequencia(const QString &sequencia)
{
    const QString nome = sequencia.trimmed();
    try {
        // The name travels as a value: the server resolves it as a sequence, so no
        // text of the caller ever becomes part of the statement.
        auto q = NovaQuery(QStringLiteral("SELECT nextval(CAST(:nome AS text)::regclass) AS sequencial"));
        q->param(QStringLiteral("nome")).setAsString(nome);
        q->open();
        return q->field(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception &) {
        throw ErroAplicacao(QCoreApplication::translate("U_ORBEN", "Sequence %1 não existe!").arg(nome));
    }
}
