// The common routines against a real database: session facts, look-ups, sequences and
// the value lists.
#include "CommonDb.h"

#include "ClausulaIn.h"
#include "Consultas.h"
#include "DatabaseError.h"
#include "ErroAplicacao.h"
#include "Sessao.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

using RotinasComuns = CommonDbTest;

// A row in relogio_servidor shifts the suite's clock by its interval. Two days are 172800 seconds,
// and the tolerance of 5 covers the time that passes between the two readings.
TEST_F(RotinasComuns, ServerClockFollowsTheSuitesClockFunction)
{
    const QDateTime antes = DataHoraServidor();
    exec(QStringLiteral("INSERT INTO orben.relogio_servidor (deslocamento) VALUES (interval '2 days')"));
    const QDateTime depois = DataHoraServidor();
    EXPECT_NEAR(double(antes.secsTo(depois)), 2 * 86400.0, 5.0);
    // The server's time arrives in whole seconds.
    EXPECT_EQ(depois.time().msec(), 0);
}

TEST_F(RotinasComuns, UserCompanyAndTheirNames)
{
    EXPECT_EQ(UsuarioAtual(), scalar(QStringLiteral("select upper(session_user::text)")).toString());
    // The role a session works under does not change who it is.
    exec(QStringLiteral("SET ROLE orben_user"));
    EXPECT_EQ(UsuarioAtual(), scalar(QStringLiteral("select upper(session_user::text)")).toString());
    // Back to the login's own role before the test writes to the company table.
    exec(QStringLiteral("RESET ROLE"));

    EXPECT_EQ(EmpresaAtual(), 1);
    // The current company belongs to the session: set_empresa changes what later calls of
    // EmpresaAtual and LogotipoEmpresa work on.
    exec(QStringLiteral("select pkg_orben.set_empresa(2)"));
    EXPECT_EQ(EmpresaAtual(), 2);

    exec(QStringLiteral("INSERT INTO orben_fis.empresa (codigo_empresa, razao_social, cgc) "
                        "VALUES (77, 'Açúcar da união ltda', '11444777000161')"));
    // Zero and -1 both stand for all companies, and a code without a row (999) gives an empty
    // name. Company 77 shows how upper case works here: plain letters are raised while accented
    // ones stay as stored, so "Açúcar" becomes "AçúCAR".
    const struct { double codigo; const char *nome; } casos[] = {
        {0, "<Todas>"}, {-1, "<Todas>"}, {77, "AçúCAR DA UNIãO LTDA"}, {999, ""},
        {2, "ORBEN COMERCIO E DISTRIBUICAO LTDA"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(RazaoSocialEmpresa(c.codigo), QString::fromUtf8(c.nome)) << c.codigo;
}

TEST_F(RotinasComuns, CompanyLogoIsAnImageOrNothing)
{
    EXPECT_TRUE(LogotipoEmpresa().isNull()); // column null

    // The size of 4 by 3 is what the test recognises when the logo comes back from the database.
    QImage quadrado(4, 3, QImage::Format_RGB32);
    quadrado.fill(Qt::red);
    QByteArray png;
    // The buffer writes straight into png, which is declared first and so outlives it.
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    quadrado.save(&buf, "PNG");
    // The image goes as a bound value, so its bytes need no quoting or escaping inside the
    // statement.
    db::BoundParams p;
    p.add(db::bindValue(png));
    banco.exec(QStringLiteral("UPDATE orben_fis.empresa SET logotipo = $1 WHERE codigo_empresa = 1"), p);
    const QImage logo = LogotipoEmpresa();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(4, 3));

    // Four bytes that no image format recognises: the answer is a null image, the same as for an
    // empty column, and not an exception.
    exec(QStringLiteral("UPDATE orben_fis.empresa SET logotipo = '\\x00010203'::bytea WHERE codigo_empresa = 1"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    exec(QStringLiteral("select pkg_orben.set_empresa(2)")); // a company without a logo
    EXPECT_TRUE(LogotipoEmpresa().isNull());
}

TEST_F(RotinasComuns, ConfigurationValueOrNullWithoutARow)
{
    // The name is accepted in lower or upper case, as this line and the next show.
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("codigo_pais_empresa")).toInt(), 1058);
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toInt(), 2);
    exec(QStringLiteral("DELETE FROM orben.config_orben"));
    // Without the configuration row the answer is a null value; the caller gets no exception to
    // tell it apart.
    EXPECT_TRUE(ValorConfiguracao(QStringLiteral("codigo_pais_empresa")).isNull());
}

TEST_F(RotinasComuns, LookUpOfASingleValue)
{
    // BuscaValor takes the table, the column wanted, the key column, an extra condition (empty for
    // none) and the key's value, in that order.
    const QString t = QStringLiteral("orben_ven.entidade");
    const QString c = QStringLiteral("nome");
    const QString k = QStringLiteral("id_entidade");
    EXPECT_EQ(BuscaValor(t, c, k, {}, 101).toString(), QStringLiteral("PAPELARIA BOA VISTA LTDA"));
    // The key travels as text and is read back in the key column's type.
    EXPECT_EQ(BuscaValor(t, c, k, {}, 102.0).toString(), QStringLiteral("ROLAMENTOS SUL LTDA"));
    EXPECT_EQ(BuscaValor(t, c, k, {}, QStringLiteral("103")).toString(), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(BuscaValor(t, QStringLiteral("cgc"), QStringLiteral("nome"), {},
                         QStringLiteral("JOAO DA SILVA")).toString(), QStringLiteral("52998224725"));
    // The extra condition narrows the row; no row gives null.
    EXPECT_TRUE(BuscaValor(t, c, k, QStringLiteral("TIPO_PESSOA = 'F' "), 101).isNull());
    // Entity 101 is of type J, so the key that found nothing under 'F' gives its name here.
    EXPECT_EQ(BuscaValor(t, c, k, QStringLiteral("TIPO_PESSOA = 'J' "), 101).toString(),
              QStringLiteral("PAPELARIA BOA VISTA LTDA"));
    EXPECT_TRUE(BuscaValor(t, c, k, {}, 5555).isNull());
    // A null key finds no row and gives null, just like an unknown one.
    EXPECT_TRUE(BuscaValor(t, c, k, {}, QVariant()).isNull());
    // A key that reads as something else is the database's error, not an empty answer.
    EXPECT_THROW(BuscaValor(t, c, k, {}, QStringLiteral("1; drop table x")), db::DatabaseError);
}

TEST_F(RotinasComuns, ActiveEntity)
{
    exec(QStringLiteral("UPDATE orben_ven.entidade SET ativa = 0 WHERE id_entidade = 104"));
    // The answer is a number, 1 or 0. An unknown id gives 0 as well, so a caller cannot tell a
    // missing entity from an inactive one.
    EXPECT_EQ(EntidadeAtiva(101), 1);
    EXPECT_EQ(EntidadeAtiva(104), 0);
    EXPECT_EQ(EntidadeAtiva(9999), 0);
}

TEST_F(RotinasComuns, NextSequenceValueOrItsOwnMessage)
{
    // START 41 makes 41 the first value drawn.
    exec(QStringLiteral("CREATE SEQUENCE compras_teste_seq START 41"));
    EXPECT_EQ(ProximaSequencia(QStringLiteral("compras_teste_seq")), 41.0);
    // Blanks around the name are dropped before the look-up. The expected 1001 holds only while
    // nothing earlier in the test draws from this sequence.
    EXPECT_EQ(ProximaSequencia(QStringLiteral("  orben_ven.sq_entidade ")), 1001.0);

    // The message repeats the name already trimmed. A table counts as no sequence, and a name with
    // a quote and a second statement in it is treated as a mere name; the check after the loop
    // confirms that log_orben still exists.
    const struct { const char *nome, *mensagem; } falhas[] = {
        {" nao_existe ", "Sequence nao_existe não existe!"},
        {"orben_ven.entidade", "Sequence orben_ven.entidade não existe!"}, // a table
        {"x')); drop table orben.log_orben; --", "Sequence x')); drop table orben.log_orben; -- não existe!"},
    };
    for (const auto &f : falhas) {
        try {
            ProximaSequencia(QString::fromUtf8(f.nome));
            // Reached only when the call did not throw.
            ADD_FAILURE() << f.nome;
        } catch (const ErroAplicacao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(f.mensagem));
        }
    }
    EXPECT_TRUE(scalar(QStringLiteral("select to_regclass('orben.log_orben') is not null")).toBool());
}

TEST_F(RotinasComuns, ValueListsTakeEachTypeIntoItsColumn)
{
    // The value's type chooses the column: int, double and short go to numero, dates to data and
    // strings to caracter. The first argument is the list's key, which keeps lists apart in the
    // one table.
    LimpaClausulaIn(99);
    InsereClausulaIn(99, 1);
    InsereClausulaIn(99, 2.5);
    InsereClausulaIn(99, QVariant::fromValue<short>(-4));
    // A date without a time is stored as midnight.
    InsereClausulaIn(99, QDate(2026, 3, 1));
    InsereClausulaIn(99, QDateTime(QDate(2026, 3, 1), QTime(8, 30, 15)));
    // The quote and the commas are part of one value; the text is not split into several.
    InsereClausulaIn(99, QStringLiteral("O'Brien, 1,5"));
    // A second list, there to show at the end that clearing list 99 leaves the others alone.
    InsereClausulaIn(1, 7);
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(numero::text, ';' order by numero) "
                                    "from orben.clausula_in where chave = 99")).toString(),
              QStringLiteral("-4;1;2.5"));
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(to_char(data, 'DD/MM/YYYY HH24:MI:SS'), ';' order by data) "
                                    "from orben.clausula_in where chave = 99")).toString(),
              QStringLiteral("01/03/2026 00:00:00;01/03/2026 08:30:15"));
    EXPECT_EQ(scalar(QStringLiteral("select caracter from orben.clausula_in "
                                    "where chave = 99 and caracter is not null")).toString(),
              QStringLiteral("O'Brien, 1,5"));

    // A bool, a 64-bit integer and an invalid variant have no column and are refused by message.
    // None leaves a row behind, so the count stays at six: three numbers, two dates and one text.
    for (const QVariant &ruim : {QVariant(true), QVariant(qlonglong(3)), QVariant()}) {
        try {
            InsereClausulaIn(99, ruim);
            ADD_FAILURE() << ruim.typeName();
        } catch (const ErroAplicacao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Tipo de dado inválido!"));
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from orben.clausula_in where chave = 99")).toInt(), 6);

    LimpaClausulaIn(99);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from orben.clausula_in where chave = 99")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from orben.clausula_in where chave = 1")).toInt(), 1);
}

TEST_F(RotinasComuns, OpenedQueryBelongsToTheCaller)
{
    // The query comes back open and standing on its first row, the lowest id. A statement that
    // fails throws instead of returning a closed query.
    auto q = AbreQuery(QStringLiteral("select id_entidade from orben_ven.entidade order by 1"));
    ASSERT_TRUE(q->isActive());
    EXPECT_EQ(q->field(0).asInteger(), 1);
    EXPECT_THROW(AbreQuery(QStringLiteral("select * from nao_existe")), db::DatabaseError);
}
