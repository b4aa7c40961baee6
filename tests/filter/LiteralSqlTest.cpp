// Literals and identifiers written into SQL text, row by row.
#include "LiteralSql.h"

#include "../ui/QtApp.h"

#include <gtest/gtest.h>

using namespace sqllit;

// Feeds tables of typed values and column names to the functions that write them into SQL and
// compares the whole resulting text. Date and number rows share the Brazilian format settings,
// which decide how day, month, comma and point are read. A refused value comes back as nullopt
// from the functions for a single kind and as an error code from literal, which works by the kind
// that tipoCampo gives for a database type.
TEST(LiteralSql, TextLiteralsDoubleApostrophesAndSurviveBackslashes)
{
    struct Row { QString in, out; };
    // A backslash switches the result to the E'' form with each backslash doubled, while text
    // without one keeps the plain form. The NUL character is dropped, as PostgreSQL text cannot
    // hold it.
    for (const Row &r : {Row{"Parafuso", "'Parafuso'"},
                         Row{"D'Ávila", "'D''Ávila'"},
                         Row{"'", "''''"},
                         Row{"x'; delete from t; --", "'x''; delete from t; --'"},
                         Row{"", "''"},
                         Row{"C:\\temp\\'a", "E'C:\\\\temp\\\\''a'"},
                         Row{QString("a") + QChar(u'\0') + "b", "'ab'"}})
        EXPECT_EQ(literalTexto(r.in), r.out) << r.in.toStdString();
}

TEST(LiteralSql, IdentifiersKeepTheirSpellingAndDoubleQuotes)
{
    EXPECT_EQ(identificador("Descrição"), "\"Descrição\"");
    EXPECT_EQ(identificador("nome"), "\"nome\"");
    // The inner quote is doubled, otherwise the name would end after its first letter.
    EXPECT_EQ(identificador("a\"b"), "\"a\"\"b\"");
}

TEST(LiteralSql, DatesAreReadInTheShortFormatAndWrittenThroughToDate)
{
    const db::FormatSettings br = db::FormatSettings::brazilian();
    struct Row { QString in; std::optional<QString> out; };
    // The date is parsed and written anew: 5/1/2026 gains its zeros and a time part is dropped. A
    // day missing from the calendar, such as 31/02, gives no literal.
    for (const Row &r : {Row{"15/01/2026", "TO_DATE('15/01/2026', 'DD/MM/YYYY')"},
                         Row{" 5/1/2026 ", "TO_DATE('05/01/2026', 'DD/MM/YYYY')"},
                         Row{"15/01/2026 10:30:00", "TO_DATE('15/01/2026', 'DD/MM/YYYY')"},
                         Row{"31/02/2026", std::nullopt},
                         Row{"2026-01-15", std::nullopt},
                         Row{"15/01/2026') or (1=1", std::nullopt},
                         Row{"", std::nullopt}})
        EXPECT_EQ(literalData(r.in, br), r.out) << r.in.toStdString();
}

TEST(LiteralSql, NumbersAreCheckedAndWrittenWithAPoint)
{
    const db::FormatSettings br = db::FormatSettings::brazilian();
    struct Row { QString in; std::optional<QString> out; };
    // The point groups thousands and the comma starts the decimals, so 1.234,5 becomes 1234.5.
    // Exponents are refused although SQL would accept them.
    for (const Row &r : {Row{"10", "10"},
                         Row{"1,50", "1.50"},
                         Row{"1.234,5", "1234.5"},
                         Row{"-0,25", "-0.25"},
                         Row{"+7", "7"},
                         Row{",5", "0.5"},
                         Row{"3,", "3"},
                         Row{"1e5", std::nullopt},
                         Row{"1 or 1=1", std::nullopt},
                         Row{"12%", std::nullopt},
                         Row{"abc", std::nullopt},
                         Row{"", std::nullopt}})
        EXPECT_EQ(literalNumero(r.in, br), r.out) << r.in.toStdString();
}

TEST(LiteralSql, LiteralByKindOfColumn)
{
    const db::FormatSettings br = db::FormatSettings::brazilian();
    EXPECT_EQ(literal(TipoCampo::Texto, "D'Ávila", br).sql, "'D''Ávila'");
    // A kind with no format of its own is quoted like text, and the server converts it.
    EXPECT_EQ(literal(TipoCampo::Outro, "true", br).sql, "'true'");
    EXPECT_EQ(literal(TipoCampo::Numero, "2,5", br).sql, "2.5");
    EXPECT_EQ(literal(TipoCampo::Numero, "dois", br).erro, Literal::Erro::NumeroInvalido);
    EXPECT_EQ(literal(TipoCampo::Data, "01/13/2026", br).erro, Literal::Erro::DataInvalida);
    EXPECT_EQ(tipoCampo(db::DataType::Memo), TipoCampo::Texto);
    EXPECT_EQ(tipoCampo(db::DataType::DateTime), TipoCampo::Data);
    EXPECT_EQ(tipoCampo(db::DataType::Integer), TipoCampo::Numero);
    EXPECT_EQ(tipoCampo(db::DataType::Boolean), TipoCampo::Outro);
}

TEST(LiteralSql, ColumnsAsText)
{
    EXPECT_EQ(colunaComoTexto("nome", db::DataType::String), "\"nome\"");
    // The mask matches the one literalData writes.
    EXPECT_EQ(colunaComoTexto("criado", db::DataType::Date), "TO_CHAR(\"criado\", 'DD/MM/YYYY')");
    EXPECT_EQ(colunaComoTexto("Código", db::DataType::Integer), "CAST(\"Código\" AS text)");
}
