#include "ClausulaIn.h"

#include "Consultas.h"
#include "ErroAplicacao.h"
#include "Value.h"

#include <QCoreApplication>

QString ColunaClausulaIn(const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Short: case QMetaType::Int: case QMetaType::Float: case QMetaType::Double:
    case QMetaType::UChar:
        return QStringLiteral("NUMERO");
    case QMetaType::QDate: case QMetaType::QDateTime:
        return QStringLiteral("DATA");
    case QMetaType::QString:
        return QStringLiteral("CARACTER");
    default:
        // NUMERIC columns arrive as exact decimals where they once were doubles.
        if (db::dataTypeOfValue(valor) == db::DataType::Decimal)
            return QStringLiteral("NUMERO");
        return {};
    }
}

void LimpaClausulaIn(int chave)
{
    auto q = NovaQuery(QStringLiteral("DELETE FROM orben.clausula_in WHERE chave = :Chave"));
    q->param(QStringLiteral("Chave")).setAsInteger(chave);
    q->execSql();
}

void InsereClausulaIn(int chave, const QVariant &valor)
{
    const QString coluna = ColunaClausulaIn(valor);
    if (coluna.isEmpty())
        throw ErroAplicacao(QCoreApplication::translate("U_ORBEN", "Tipo de dado inválido!"));
    auto q = NovaQuery();
    q->addSql(QStringLiteral("INSERT INTO orben.clausula_in ( chave , ") + coluna + u')');
    q->addSql(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q->param(QStringLiteral("CHAVE")).setAsInteger(chave);
    // The value goes as text in the server's own reading (a point in numbers, ISO dates)
    // and the column's type converts it; the person's display form (decimal comma,
    // dd/mm/yyyy) would not read back as a number on this server.
    q->param(QStringLiteral("DADOS")).setAsString(QString::fromUtf8(db::bindValue(valor).bytes));
    q->execSql();
}
