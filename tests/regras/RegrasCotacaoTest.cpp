// The table of cases of the quotation's number rules (casos_cotacao.json) through the
// screen's copy of the rules and through the database's functions: both must give every
// expected value exactly. The web page's script runs the same table (regras_cotacao.test.mjs).
#include "Database.h"
#include "Decimal.h"
#include "RegrasCotacao.h"
#include "TestDatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using db::Decimal;
namespace r = compras::regras;

// Parses the table anew on each call. Both tests start here, so they get the same cases without
// sharing any state. CASOS_COTACAO must be a string literal macro, since it is pasted into the
// exception text as well as used as the path.
QJsonObject casos()
{
    QFile f(QStringLiteral(CASOS_COTACAO));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " CASOS_COTACAO);
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Numbers in the table must be written as JSON strings: toString() gives an empty string for a
// bare JSON number. The digits thus go from text to Decimal without passing through a double,
// which could not hold a value such as 0.1 exactly.
Decimal dec(const QJsonValue &v)
{
    const auto d = Decimal::fromPlainText(v.toString());
    if (!d)
        throw std::runtime_error("not a number in the cases: " + v.toString().toStdString());
    return *d;
}

// The expected value, or "none".
std::optional<Decimal> talvez(const QJsonValue &v) { return v.isNull() ? std::nullopt : std::optional(dec(v)); }

// A case's text field as a bound parameter (null stays null).
QVariant texto(const QJsonValue &v) { return v.isNull() ? QVariant() : QVariant(v.toString()); }
// Unlike texto, this takes no null: the value goes through dec, which throws on anything it cannot
// read as a number.
QVariant numero(const QJsonValue &v) { return QVariant::fromValue(dec(v)); }

// SQL NULL becomes nullopt, the same form talvez gives a JSON null, so a database result and an
// expected value compare directly.
std::optional<Decimal> doBanco(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return db::toDecimal(v);
}

// Streamed into each expectation to tell which case failed. EXPECT does not stop the loop, so one
// run reports every case that differs.
std::string nome(const QJsonObject &c) { return c.value(QStringLiteral("caso")).toString().toStdString(); }

} // namespace

TEST(RegrasCotacao, TheScreensCopyGivesEveryCase)
{
    const QJsonObject t = casos();
    for (const QJsonValue &v : t.value(QStringLiteral("total_linha")).toArray()) {
        const QJsonObject c = v.toObject();
        r::Linha l;
        l.quantidade = dec(c["q"]);
        l.valorUnitario = dec(c["p"]);
        // The table holds the type as text and ehPercentual turns it into the flag, so these cases
        // test that reading too. The database test passes the same text unchanged.
        l.impostoPercentual = r::ehPercentual(c["tipo"].toString());
        l.percentualIcms = dec(c["icms"]);
        l.valorImposto = dec(c["ipi"]);
        l.valorIcmsSt = dec(c["st"]);
        l.valorDesconto = dec(c["desconto"]);
        l.valorAcrescimo = dec(c["acrescimo"]);
        // Both sides are compared as text, so the written digits must agree.
        EXPECT_EQ(r::totalLinha(l).toString(), dec(c["total"]).toString()) << nome(c);
    }
    for (const QJsonValue &v : t.value(QStringLiteral("total_oferta")).toArray()) {
        const QJsonObject c = v.toObject();
        r::Oferta o;
        o.valorFrete = dec(c["frete"]);
        // The sum of the lines comes from the table, not from totalLinha, so an error in the line
        // rule does not spread to these cases.
        o.totalLinhas = dec(c["linhas"]);
        o.desconto = dec(c["desconto"]);
        o.descontoPercentual = r::ehPercentual(c["tipo_desconto"].toString());
        o.acrescimo = dec(c["acrescimo"]);
        o.acrescimoPercentual = r::ehPercentual(c["tipo_acrescimo"].toString());
        EXPECT_EQ(r::totalOferta(o).toString(), dec(c["total"]).toString()) << nome(c);
    }
    for (const QJsonValue &v : t.value(QStringLiteral("converte_valor")).toArray()) {
        const QJsonObject c = v.toObject();
        // Only the exact text "S" asks for conversion; any other text, or a null, gives false.
        EXPECT_EQ(r::converteValor(dec(c["total"]), dec(c["indice"]), c["converter"].toString() == QLatin1String("S")),
                  dec(c["convertido"]))
            << nome(c);
    }
    for (const QJsonValue &v : t.value(QStringLiteral("menor_valor")).toArray()) {
        const QJsonObject c = v.toObject();
        std::vector<Decimal> valores;
        for (const QJsonValue &x : c["valores"].toArray())
            valores.push_back(dec(x));
        EXPECT_EQ(r::menorValor(valores), talvez(c["menor"])) << nome(c);
    }
    for (const QJsonValue &v : t.value(QStringLiteral("percentual_menor_valor")).toArray()) {
        const QJsonObject c = v.toObject();
        EXPECT_EQ(r::percentualMenorValor(dec(c["valor"]), dec(c["menor"])), talvez(c["percentual"])) << nome(c);
    }
}

TEST(RegrasCotacao, TheDatabasesFunctionsGiveEveryCase)
{
    test::TestDatabase tdb;
    // Declared after tdb because locals are destroyed in reverse order: the connection object goes
    // before the test database it points to.
    db::Database banco{QStringLiteral("Data_Base")};
    banco.setParams({QStringLiteral("dbname=") + QString::fromStdString(tdb.name())});
    banco.open();
    const QJsonObject t = casos();
    for (const QJsonValue &v : t.value(QStringLiteral("total_linha")).toArray()) {
        const QJsonObject c = v.toObject();
        // The values are listed in the order of the placeholders, with no names to pair them, so a
        // change to one list needs the same change in the other. The casts fix the argument types
        // whatever type the binding gives.
        const QVariant total = banco.scalar(
            QStringLiteral("SELECT pkg_cotacao_compra.total_linha(CAST(:q AS numeric), CAST(:p AS numeric), "
                           "CAST(:t AS text), CAST(:i AS numeric), CAST(:ipi AS numeric), CAST(:st AS numeric), "
                           "CAST(:d AS numeric), CAST(:a AS numeric))"),
            {numero(c["q"]), numero(c["p"]), texto(c["tipo"]), numero(c["icms"]), numero(c["ipi"]), numero(c["st"]),
             numero(c["desconto"]), numero(c["acrescimo"])});
        EXPECT_EQ(doBanco(total)->toString(), dec(c["total"]).toString()) << nome(c);
    }
    for (const QJsonValue &v : t.value(QStringLiteral("total_oferta")).toArray()) {
        const QJsonObject c = v.toObject();
        // Each type follows its own amount here: discount, its type, addition, its type.
        const QVariant total = banco.scalar(
            QStringLiteral("SELECT pkg_cotacao_compra.total_oferta(CAST(:f AS numeric), CAST(:l AS numeric), "
                           "CAST(:d AS numeric), CAST(:td AS text), CAST(:a AS numeric), CAST(:ta AS text))"),
            {numero(c["frete"]), numero(c["linhas"]), numero(c["desconto"]), texto(c["tipo_desconto"]),
             numero(c["acrescimo"]), texto(c["tipo_acrescimo"])});
        EXPECT_EQ(doBanco(total)->toString(), dec(c["total"]).toString()) << nome(c);
    }
    for (const QJsonValue &v : t.value(QStringLiteral("converte_valor")).toArray()) {
        const QJsonObject c = v.toObject();
        const QVariant convertido = banco.scalar(
            QStringLiteral("SELECT pkg_cotacao_compra.converte_valor(CAST(:t AS numeric), CAST(:i AS numeric), "
                           "CAST(:c AS text))"),
            {numero(c["total"]), numero(c["indice"]), texto(c["converter"])});
        // An optional is compared with a plain Decimal, so a NULL result counts as a mismatch and
        // fails the case.
        EXPECT_EQ(doBanco(convertido), dec(c["convertido"])) << nome(c);
    }
    for (const QJsonValue &v : t.value(QStringLiteral("menor_valor")).toArray()) {
        const QJsonObject c = v.toObject();
        QStringList valores;
        for (const QJsonValue &x : c["valores"].toArray())
            valores << x.toString();
        // The values travel as one array literal: "10" and "7.5" become {10,7.5}, and an empty
        // list becomes {}. VARIADIC spreads the array over the function's arguments, which also
        // lets a call with no values through.
        const QVariant menor = banco.scalar(
            QStringLiteral("SELECT pkg_cotacao_compra.menor_valor(VARIADIC CAST(:v AS numeric[]))"),
            {u'{' + valores.join(u',') + u'}'});
        // The database has no "none": 0 stands for it.
        EXPECT_EQ(doBanco(menor), talvez(c["menor"]).value_or(Decimal(0))) << nome(c);
    }
    for (const QJsonValue &v : t.value(QStringLiteral("percentual_menor_valor")).toArray()) {
        const QJsonObject c = v.toObject();
        const QVariant p = banco.scalar(
            QStringLiteral("SELECT pkg_cotacao_compra.percentual_menor_valor(CAST(:v AS numeric), CAST(:m AS numeric))"),
            {numero(c["valor"]), numero(c["menor"])});
        // NULL stays "none" here, with no 0 in its place as for menor_valor: a null percentual in
        // the table matches only a NULL result.
        EXPECT_EQ(doBanco(p), talvez(c["percentual"])) << nome(c);
    }
}
