// The mail service as installed: its own program under the service's login, sending the
// queue that a buyer's session wrote to a real SMTP server, which decodes what arrived.
#include "Database.h"
#include "EnvioSmtp.h"
#include "FilaNotificacoes.h"
#include "ServidorSmtp.h"
#include "TestDatabase.h"

#include <QDir>
#include <cstdlib>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

namespace {

using test::ServidorSmtp;

struct Saida {
    // Holds -1 until termina stores the real exit code.
    int codigo = -1;
    QString log;
};

// The tests share one pattern: queue rows, run the service program against a local SMTP server,
// then compare what the server received with what the tables say. gtest builds a new fixture for
// each test, so the database handle and the settings folder are created again each time.
class ServicoEmailTest : public ::testing::Test {
protected:
    // What a buyer's session writes: the row and its attachments in one transaction.
    long long enfileira(const std::string &destinatario, const std::string &assunto, const std::string &mensagem,
                        const std::vector<std::pair<std::string, std::string>> &anexos = {})
    {
        // A connection of its own under the buyer's login, so the rows are written with that
        // login's rights and not the service's. The unique_ptr closes it on the way out, also when
        // stoll throws.
        std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(tdb.conninfoComprador().c_str()), &PQfinish);
        EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
        // The texts in this file are UTF-8; this keeps a different client encoding in the
        // environment from garbling the accents.
        PQsetClientEncoding(c.get(), "UTF8");
        // Runs one statement and returns the first column of its first row, or an empty string
        // when there are no rows, as with BEGIN or an insert without RETURNING.
        auto exec = [&](const char *sql, std::vector<std::string> vals, std::vector<int> formatos = {}) {
            std::vector<const char *> v;
            std::vector<int> tam;
            // The loop must go by reference: v keeps pointers into the strings of vals, which live
            // until the lambda returns. A copy per turn would leave them dangling.
            for (const auto &s : vals) {
                v.push_back(s.data());
                tam.push_back(int(s.size()));
            }
            // Fills the missing formats with 0, which is text. An empty list makes all parameters
            // text, while {0, 0, 1} sends the third as raw bytes, where libpq uses the length from
            // tam and NUL bytes survive.
            formatos.resize(vals.size(), 0);
            PGresult *r = PQexecParams(c.get(), sql, int(v.size()), nullptr, v.data(), tam.data(), formatos.data(), 0);
            EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
                << PQresultErrorMessage(r);
            // PQgetvalue points into the result, so the value is copied before PQclear frees it.
            std::string primeiro = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
            PQclear(r);
            return primeiro;
        };
        // Until the COMMIT a running service can't see the notification, so it can't pick it up
        // with some of its attachments still to come.
        exec("BEGIN", {});
        const std::string id = exec("INSERT INTO orben.notificacao (id_processo_notificacao, remetente, destinatario,"
                                    " assunto, mensagem, enviado, tabela, chave, codigo_empresa)"
                                    " VALUES (2, 'compras@empresa.com.br', $1, $2, $3, 0, 'COTACAO_COMPRA', '7', 1)"
                                    " RETURNING id_notificacao",
                                    {destinatario, assunto, mensagem});
        for (const auto &[nome, bytes] : anexos)
            exec("INSERT INTO orben.notificacao_anexo (id_notificacao, nome_arquivo, anexo)"
                 " VALUES (CAST($1 AS bigint), $2, $3)",
                 {id, nome, bytes}, {0, 0, 1});
        exec("COMMIT", {});
        // If the insert failed, id is empty and stoll throws, so the test stops instead of going
        // on with a false id.
        return std::stoll(id);
    }

    // Builds the service's environment from the machine's own, then overrides what a test must
    // control. The entries of extra have the form NAME=value.
    QProcessEnvironment ambiente(int porta, const QStringList &extra = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path()); // no settings file of the machine's
        // A value inherited from the shell would point the service at a settings file of the
        // machine; the test that needs one passes it through extra.
        env.remove(QStringLiteral("ORBEN_MAIL_CONFIG"));
        // The service connects as correio_teste, a different login from the one enfileira uses, so
        // the tests also cover the rights of both.
        env.insert(QStringLiteral("ORBEN_MAIL_CONEXAO"), QString::fromStdString(tdb.conninfo() + " user=correio_teste"));
        env.insert(QStringLiteral("ORBEN_SMTP_SERVIDOR"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("ORBEN_SMTP_PORTA"), QString::number(porta));
        env.insert(QStringLiteral("ORBEN_SMTP_TLS"), QStringLiteral("nenhum"));
        // The retry test counts on this value: its waits are 1 s and then 2 s.
        env.insert(QStringLiteral("ORBEN_MAIL_ESPERA"), QStringLiteral("1"));
        // These come last, so they can replace a default above. Only the first equals sign splits
        // the entry: NAME=a=b sets NAME to a=b.
        for (const QString &e : extra)
            env.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
        return env;
    }

    // With the default argument the program ends by itself once it has nothing left to do. Tests
    // that pass an empty list get a service that keeps running, and they must call terminate()
    // before termina.
    void inicia(QProcess &p, const QProcessEnvironment &env, const QStringList &args = {QStringLiteral("--ate-esvaziar")})
    {
        p.setProcessEnvironment(env);
        // Joins standard error to standard output, so the single readAll in termina returns the
        // whole log.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(SUITE_MAIL_PATH), args);
        // ASSERT leaves this helper only, not the test: the caller goes on to termina with the
        // failure already recorded.
        ASSERT_TRUE(p.waitForStarted(10000));
    }

    // Must come before the log or the exit code is used, as both are complete only when the
    // process has ended. EXPECT is used because ASSERT can't stand in a function that returns a
    // value.
    static Saida termina(QProcess &p, int ms = 120000)
    {
        Saida s;
        EXPECT_TRUE(p.waitForFinished(ms)) << "the service did not finish";
        s.codigo = p.exitCode();
        s.log = QString::fromUtf8(p.readAll());
        return s;
    }

    Saida roda(int porta, const QStringList &extra = {})
    {
        // The process lives within this call, so two calls of roda in a row are two separate runs,
        // the second starting after the first has ended.
        QProcess p;
        inicia(p, ambiente(porta, extra));
        return termina(p);
    }

    std::string valor(const std::string &sql) const { return tdb.scalar(sql); }

    test::TestDatabase tdb;
    QTemporaryDir m_config;
};

// Gives the same bytes for the same arguments, so sender and check can be compared. In each block
// of 256, i * 7 runs through all byte values, NUL, CR and LF included. The term i / 256 shifts
// each block by one: with seed 3, byte 0 is 3 and byte 256 is 4, so a lost or swapped block shows.
std::string bytesDe(int n, int semente)
{
    std::string s(size_t(n), '\0');
    for (int i = 0; i < n; ++i)
        s[size_t(i)] = char((i * 7 + semente + i / 256) & 0xff);
    return s;
}

TEST_F(ServicoEmailTest, DeliversRecipientsTextsAndAttachmentsAsWritten)
{
    ServidorSmtp smtp;
    const std::string pdf = "%PDF-1.4\n" + bytesDe(70000, 3) + "\n%%EOF\r\n";
    // The length 8 is needed because the text begins with a NUL, where a plain C string would end.
    // The lone dot between line breaks is what ends a message in SMTP, so it must not reach the
    // wire as it stands.
    const std::string binario = bytesDe(4096, 11) + std::string("\0\r\n\r\n.\r\n", 8);
    const std::string assunto = "Convite: cotação nº 12 — ação ÀÉÍÓÚ çãõ, prazo até sexta-feira para fornecedores "
                                "de materiais elétricos";
    // The line with a single dot would cut the message short if the sender did not escape it.
    const std::string corpo = "Prezado fornecedor,\n\nSegue a cotação nº 12 em anexo.\nAtenção: preço à vista.\n"
                              ".\nLinha com ponto só acima.\n\nAtt., Compras";
    // The stray spaces and the closing semicolon are deliberate: the list must still come out as
    // exactly two addresses, in this order.
    const long long id = enfileira(" fornecedor@exemplo.com.br; outro.contato@exemplo.com ;", assunto, corpo,
                                   {{"COTACAO.PDF", pdf}, {"dados.bin", binario}});

    const Saida s = roda(smtp.porta());
    ASSERT_EQ(s.codigo, 0) << s.log.toStdString();

    const auto msgs = smtp.recebidas();
    ASSERT_EQ(msgs.size(), 1);
    const QJsonObject m = msgs[0];
    EXPECT_EQ(m[QStringLiteral("de")].toString(), QStringLiteral("compras@empresa.com.br"));
    EXPECT_EQ(m[QStringLiteral("para")].toArray(),
              QJsonArray({QStringLiteral("fornecedor@exemplo.com.br"), QStringLiteral("outro.contato@exemplo.com")}));
    EXPECT_EQ(m[QStringLiteral("assunto")].toString().toStdString(), assunto);
    // Mail lines end in CRLF while the queued text has LF, and a line break may be added at the
    // end. Both are evened out before comparing.
    EXPECT_EQ(m[QStringLiteral("corpo")].toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed().toStdString(),
              corpo);
    const QJsonArray anexos = m[QStringLiteral("anexos")].toArray();
    ASSERT_EQ(anexos.size(), 2);
    EXPECT_EQ(anexos[0][QStringLiteral("nome")].toString(), QStringLiteral("COTACAO.PDF"));
    // Compared inside EXPECT_TRUE so that a failure doesn't print some 70,000 binary bytes.
    EXPECT_TRUE(QByteArray::fromBase64(anexos[0][QStringLiteral("bytes")].toString().toLatin1()).toStdString() == pdf);
    EXPECT_EQ(anexos[1][QStringLiteral("nome")].toString(), QStringLiteral("dados.bin"));
    EXPECT_TRUE(QByteArray::fromBase64(anexos[1][QStringLiteral("bytes")].toString().toLatin1()).toStdString() == binario);

    const std::string n = std::to_string(id);
    // In SQL a NULL joined with || makes the whole string NULL, so nullable columns are tested
    // with IS NULL and enter as true or false.
    EXPECT_EQ(valor("SELECT enviado || '|' || (data_envio IS NOT NULL) || '|' || (erro_envio IS NULL)"
                    " FROM orben.notificacao WHERE id_notificacao = " + n),
              "1|true|true");
    // One attempt was enough, and reservado_por is empty again: the claim on the row ends with the
    // delivery.
    EXPECT_EQ(valor("SELECT tentativas || '|' || (data_envio IS NOT NULL) || '|' || (reservado_por IS NULL)"
                    " FROM orben.notificacao_envio WHERE id_notificacao = " + n),
              "1|true|true");
}

TEST_F(ServicoEmailTest, AnInvitationTheComposerQueuedArrivesWithItsPdfIntact)
{
    ServidorSmtp smtp;
    QTemporaryDir pasta;
    QByteArray pdf("%PDF-1.4\n");
    pdf += QByteArray::fromStdString(bytesDe(30000, 5)) + "\n%%EOF\n";
    QFile f(pasta.filePath(QStringLiteral("COTACAO.PDF")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    // Closed first so that all the bytes are on disk before the attachment's path is handed on.
    f.close();
    {
        // The buyer's session writes it as the invitation does.
        db::Database banco;
        // Turns the "key=value key=value" string into a list. This works as long as no value
        // contains a space.
        banco.setParams(QString::fromStdString(tdb.conninfoComprador()).split(u' '));
        banco.open();
        TEntidade fornecedor{101};
        // The tag stands in subject and message below; "Cotação de compra <NUMERO_PROCESSO>" must
        // arrive as "Cotação de compra 2026/15".
        fornecedor.adicionarTag(QStringLiteral("<NUMERO_PROCESSO>"), QStringLiteral("2026/15"));
        TAnexo anexo{QStringLiteral("COTACAO.PDF"), f.fileName(), QString(), 0};
        TNotificacoes n;
        n.chave = QStringLiteral("101");
        n.tabela = QStringLiteral("ORBEN_MAT.PROCESSO_COMPRA");
        n.remetente = QStringLiteral("compras@orben.com.br");
        n.destinatario = QStringLiteral("vendas@boavista.com.br;compras@boavista.com.br");
        n.assunto = QStringLiteral("Cotação de compra <NUMERO_PROCESSO>");
        n.mensagem = QStringLiteral("Prezado fornecedor,\nsegue o formulário da cotação <NUMERO_PROCESSO>.");
        n.nome = QStringLiteral("BOA VISTA");
        n.codigoEmpresa = 1;
        n.idProcesso = 2;
        // The notification holds plain pointers to anexo and, below, fornecedor, so both must live
        // until gravaFila has returned.
        n.ListaAnexos = {&anexo};
        n.Entidade = &fornecedor;
        notificacao::gravaFila(banco, {n});
    }

    const Saida s = roda(smtp.porta());
    ASSERT_EQ(s.codigo, 0) << s.log.toStdString();
    const auto msgs = smtp.recebidas();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0][QStringLiteral("assunto")].toString(), QStringLiteral("Cotação de compra 2026/15"));
    EXPECT_EQ(msgs[0][QStringLiteral("para")].toArray().size(), 2);
    const QJsonArray anexos = msgs[0][QStringLiteral("anexos")].toArray();
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0][QStringLiteral("nome")].toString(), QStringLiteral("COTACAO.PDF"));
    EXPECT_TRUE(QByteArray::fromBase64(anexos[0][QStringLiteral("bytes")].toString().toLatin1()) == pdf);
    // The string "1" proves two things: there is one row, and it is marked sent. Two sent rows
    // would give "1,1".
    EXPECT_EQ(valor("SELECT string_agg(enviado::text, ',') FROM orben.notificacao"), "1");
}

TEST_F(ServicoEmailTest, TemporaryRefusalIsRetriedWithGrowingDelaysUntilAccepted)
{
    // The server refuses twice, so the course is: refused, 1 s wait, refused, 2 s wait, accepted.
    // First and last attempt lie about 3 s apart, checked below as 2.9 s to leave a little room.
    ServidorSmtp smtp({QStringLiteral("--recusa-temporaria"), QStringLiteral("2")});
    const long long id = enfileira("a@exemplo.com", "Pedido", "Texto");

    const Saida s = roda(smtp.porta());
    // A single run covers all three attempts: a row waiting for its retry keeps the program from
    // ending.
    ASSERT_EQ(s.codigo, 0) << s.log.toStdString();
    EXPECT_EQ(smtp.recebidas().size(), 1);
    // SMTP codes starting with 4 are temporary refusals, which is why the row is tried again.
    EXPECT_TRUE(s.log.contains(QStringLiteral("451"))) << s.log.toStdString();
    const std::string n = std::to_string(id);
    EXPECT_EQ(valor("SELECT enviado FROM orben.notificacao WHERE id_notificacao = " + n), "1");
    // Three attempts, waiting 1 s and then 2 s between them.
    EXPECT_EQ(valor("SELECT tentativas || '|' || (ultimo_erro IS NULL) || '|'"
                    " || (ultima_tentativa - primeira_tentativa >= interval '2.9 seconds')"
                    " FROM orben.notificacao_envio WHERE id_notificacao = " + n),
              "3|true|true");
}

TEST_F(ServicoEmailTest, PermanentRefusalOrBadAddressGivesTheRowUpAndSpareTheOthers)
{
    ServidorSmtp smtp;
    const long long recusado = enfileira("recusa@exemplo.com", "Recusado", "Texto");
    // A line break in an address would smuggle a command into the SMTP dialogue.
    const long long invalido = enfileira("a@exemplo.com\r\nRCPT TO:<intruso@exemplo.com>", "Invalido", "Texto");
    // Queued last, so it shows that the two rows that fail don't hold up those behind them.
    const long long bom = enfileira("bom@exemplo.com", "Bom", "Texto");

    const Saida s = roda(smtp.porta());
    // Rows that were given up don't make the run fail: the exit code is still 0.
    ASSERT_EQ(s.codigo, 0) << s.log.toStdString();
    const auto msgs = smtp.recebidas();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0][QStringLiteral("para")].toArray(), QJsonArray({QStringLiteral("bom@exemplo.com")}));

    // Returns "enviado|tentativas|erro_envio", for instance "1|1|" for a row sent at the first
    // attempt. The coalesce is needed because a NULL error would turn the whole string into NULL.
    auto estado = [&](long long id) {
        return valor("SELECT n.enviado || '|' || e.tentativas || '|' || coalesce(n.erro_envio, '') FROM orben.notificacao n"
                     " JOIN orben.notificacao_envio e USING (id_notificacao) WHERE n.id_notificacao = "
                     + std::to_string(id));
    };
    // The 2 in enviado marks a row given up, and the single attempt shows that a 550 isn't
    // retried.
    EXPECT_TRUE(estado(recusado).starts_with("2|1|")) << estado(recusado);
    EXPECT_NE(estado(recusado).find("550"), std::string::npos) << estado(recusado);
    // The bad address ends the same way with an error that carries no SMTP code.
    EXPECT_TRUE(estado(invalido).starts_with("2|1|invalid address")) << estado(invalido);
    EXPECT_EQ(estado(bom), "1|1|");
}

TEST_F(ServicoEmailTest, TwoServicesDeliverEachOf200NotificationsExactlyOnce)
{
    // 20 ms a message: one service alone needs seconds for the lot, so the second one,
    // however slowly it starts on a loaded machine, still finds rows to claim.
    ServidorSmtp smtp({QStringLiteral("--atraso"), QStringLiteral("0.02")});
    // One statement writes the 200 rows, with subjects N1 to N200 that are all different, so
    // deliveries can be counted by subject.
    tdb.exec("INSERT INTO orben.notificacao (id_processo_notificacao, remetente, destinatario, assunto, mensagem)"
             " SELECT 2, 'compras@empresa.com.br', 'f' || i || '@exemplo.com', 'N' || i, 'Texto ' || i"
             "   FROM generate_series(1, 200) i");
    QProcess a, b;
    // Batches of three mean at least 67 claims for 200 rows, which gives the two programs many
    // chances to want the same row.
    const QStringList lote{QStringLiteral("ORBEN_MAIL_LOTE=3")};
    inicia(a, ambiente(smtp.porta(), lote));
    // Both must be started before either is waited for, otherwise they would run one after the
    // other and never compete.
    inicia(b, ambiente(smtp.porta(), lote));
    const Saida sa = termina(a), sb = termina(b);
    ASSERT_EQ(sa.codigo, 0) << sa.log.toStdString();
    ASSERT_EQ(sb.codigo, 0) << sb.log.toStdString();

    // Counts deliveries per subject. The 200 keys show that none is missing, the value 1 under
    // each that none came twice.
    QMap<QString, int> vezes;
    for (const QJsonObject &m : smtp.recebidas())
        ++vezes[m[QStringLiteral("assunto")].toString()];
    EXPECT_EQ(vezes.size(), 200);
    for (auto it = vezes.cbegin(); it != vezes.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    // Both took part, so the claims really met.
    EXPECT_TRUE(sa.log.contains(QStringLiteral(" sent to ")) && sb.log.contains(QStringLiteral(" sent to ")));
    EXPECT_EQ(valor("SELECT count(*) FROM orben.notificacao WHERE enviado = 1"), "200");
    // Even a row sent once could have been tried by both services; a single attempt on all 200
    // excludes that.
    EXPECT_EQ(valor("SELECT count(*) FROM orben.notificacao_envio WHERE tentativas = 1"), "200");
}

TEST_F(ServicoEmailTest, ACommittedNotificationWakesTheWaitingService)
{
    ServidorSmtp smtp;
    QProcess p;
    // With an hour between polls and no argument to make it stop, a delivery within the 30 s below
    // can come only from the wake-up at the commit.
    inicia(p, ambiente(smtp.porta(), {QStringLiteral("ORBEN_MAIL_INTERVALO=3600")}), {});
    QThread::msleep(1500); // asleep on its (hour-long) poll by now
    enfileira("a@exemplo.com", "Acordou", "Texto");
    QElapsedTimer t;
    t.start();
    // The loop also ends on timeout; the size check at the end then reports the failure together
    // with the log.
    while (smtp.recebidas().isEmpty() && t.elapsed() < 30000)
        QThread::msleep(100);
    // On Unix this sends SIGTERM. The service must answer it with an orderly end, hence the exit
    // code 0 expected below.
    p.terminate();
    const Saida s = termina(p, 30000);
    EXPECT_EQ(s.codigo, 0) << s.log.toStdString();
    ASSERT_EQ(smtp.recebidas().size(), 1) << s.log.toStdString();
}

TEST_F(ServicoEmailTest, LogsInAndARefusedLoginNeitherShowsThePasswordNorGivesTheRowUp)
{
    // The server accepts this pair, while the service is first started with another password.
    ServidorSmtp smtp({QStringLiteral("--login"), QStringLiteral("compras:Certa-123")});
    const long long id = enfileira("a@exemplo.com", "Pedido", "Texto");
    QProcess p;
    inicia(p, ambiente(smtp.porta(), {QStringLiteral("ORBEN_SMTP_USUARIO=compras"),
                                      QStringLiteral("ORBEN_SMTP_SENHA=Segredo-Xyz-42")}),
           {});
    const std::string n = std::to_string(id);
    QElapsedTimer t;
    t.start();
    // The log can't be read in full before the process ends, so the attempt is awaited in the
    // database. The count comes back as text, hence the comparison with "0".
    while (valor("SELECT count(*) FROM orben.notificacao_envio WHERE tentativas > 0") == "0" && t.elapsed() < 30000)
        QThread::msleep(100);
    p.terminate();
    const Saida s = termina(p, 30000);
    EXPECT_TRUE(s.log.contains(QStringLiteral("will be tried again"))) << s.log.toStdString();
    EXPECT_FALSE(s.log.contains(QStringLiteral("Segredo"))) << s.log.toStdString();
    // Though 535 is a permanent code, enviado stays 0: a refused login says nothing against the
    // row, unlike the 550 for a recipient. The last field checks that the stored error doesn't
    // contain the password either.
    EXPECT_EQ(valor("SELECT n.enviado || '|' || (e.ultimo_erro LIKE '%535%') || '|' || (e.ultimo_erro LIKE '%Segredo%')"
                    " FROM orben.notificacao n JOIN orben.notificacao_envio e USING (id_notificacao)"
                    " WHERE n.id_notificacao = " + n),
              "0|true|false")
        << valor("SELECT ultimo_erro FROM orben.notificacao_envio") << s.log.toStdString();
    EXPECT_TRUE(smtp.recebidas().isEmpty());

    // With the right password the waiting row goes out at its next attempt.
    const Saida certa = roda(smtp.porta(), {QStringLiteral("ORBEN_SMTP_USUARIO=compras"),
                                            QStringLiteral("ORBEN_SMTP_SENHA=Certa-123")});
    EXPECT_EQ(certa.codigo, 0) << certa.log.toStdString();
    EXPECT_EQ(smtp.recebidas().size(), 1);
    EXPECT_EQ(valor("SELECT enviado FROM orben.notificacao WHERE id_notificacao = " + n), "1");
}

TEST_F(ServicoEmailTest, SettingsFileWithAPasswordOthersCanReadIsRefused)
{
    const QString arquivo = m_config.filePath(QStringLiteral("mail.conf"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[mail]\nSmtpServidor=127.0.0.1\nSmtpSenha=Segredo-Xyz-42\n");
    f.close();
    // This makes the mode 0640: the group's read bit is enough for the file to be refused.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // No SMTP server runs in this test, so port 1 is a mere filler: the program has to stop at the
    // settings file.
    const Saida s = roda(1, {QStringLiteral("ORBEN_MAIL_CONFIG=") + arquivo});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.log.contains(QStringLiteral("0600"))) << s.log.toStdString();
    EXPECT_FALSE(s.log.contains(QStringLiteral("Segredo"))) << s.log.toStdString();
}

TEST(EnderecosSmtp, OnlyPlainAddressesPass)
{
    // Spaces around an address and empty entries are dropped, and the order is kept.
    EXPECT_EQ(mail::enderecos(" a@b.com ;c.d@e.com.br;; "), (std::vector<std::string>{"a@b.com", "c.d@e.com.br"}));
    // One bad address rejects the whole list. The cases cover line breaks, angle brackets, an
    // inner space, a missing or doubled @, a comma as separator and a letter outside ASCII.
    for (const char *ruim : {"a@b.com\r\nDATA", "<a@b.com>", "a b@c.com", "ab.com", "a@@b.com", "a@b,c@d.com",
                             "jos\xc3\xa9@b.com", "a@b.com>"})
        EXPECT_THROW(mail::enderecos(ruim), std::invalid_argument) << ruim;
}

} // namespace

namespace {

TEST_F(ServicoEmailTest, ASlowReplyToTheEndOfDataIsAwaitedAndTheMessageSentOnce)
{
    // The server answers the end of data after 4 s; the service's own limit is 2 s.
    ServidorSmtp smtp({QStringLiteral("--atraso"), QStringLiteral("4")});
    const long long id = enfileira("a@exemplo.com", "Devagar", "Texto");
    // By the time the 2 s are over the server already has the whole message. Giving up there and
    // trying again would deliver it twice.
    const Saida s = roda(smtp.porta(), {QStringLiteral("ORBEN_MAIL_TEMPO_LIMITE=2")});
    ASSERT_EQ(s.codigo, 0) << s.log.toStdString();
    EXPECT_EQ(smtp.recebidas().size(), 1) << s.log.toStdString();
    EXPECT_EQ(valor("SELECT n.enviado || '|' || e.tentativas FROM orben.notificacao n JOIN orben.notificacao_envio e"
                    " USING (id_notificacao) WHERE id_notificacao = " + std::to_string(id)),
              "1|1");
}

TEST_F(ServicoEmailTest, NoReplyToTheEndOfDataMayHaveDeliveredAndWaitsForAnOperator)
{
    // The server keeps the first message and drops the connection instead of answering.
    ServidorSmtp smtp({QStringLiteral("--cala-fim"), QStringLiteral("1")});
    const long long incerta = enfileira("a@exemplo.com", "Talvez", "Texto");
    const long long outra = enfileira("b@exemplo.com", "Outra", "Texto");
    const Saida s = roda(smtp.porta());
    ASSERT_EQ(s.codigo, 0) << s.log.toStdString();
    // One copy of each message; a retry of the uncertain one would make it 3.
    EXPECT_EQ(smtp.recebidas().size(), 2) << "not sent again: " << s.log.toStdString();
    const std::string n = std::to_string(incerta);
    // The row is neither sent (1) nor given up (2): it stays at 0 with entrega_incerta set, and
    // that mark keeps it out of further attempts.
    EXPECT_EQ(valor("SELECT n.enviado || '|' || (e.entrega_incerta IS NOT NULL) || '|' || e.tentativas"
                    " FROM orben.notificacao n JOIN orben.notificacao_envio e USING (id_notificacao)"
                    " WHERE id_notificacao = " + n),
              "0|true|1");
    EXPECT_EQ(valor("SELECT enviado FROM orben.notificacao WHERE id_notificacao = " + std::to_string(outra)), "1");
    EXPECT_TRUE(s.log.contains(QStringLiteral("notification %1 may have been delivered").arg(incerta))) << s.log.toStdString();

    // A second run leaves it alone; the operator's decision sends it again.
    EXPECT_EQ(roda(smtp.porta()).codigo, 0);
    EXPECT_EQ(smtp.recebidas().size(), 2);
    // Clearing entrega_incerta lets the service take the row again, and clearing proxima_tentativa
    // removes any wait still noted for it.
    tdb.exec("UPDATE orben.notificacao_envio SET entrega_incerta = NULL, proxima_tentativa = NULL"
             " WHERE id_notificacao = " + n);
    EXPECT_EQ(roda(smtp.porta()).codigo, 0);
    // The third message is a second copy of the first one, which the operator accepts by clearing
    // the mark.
    EXPECT_EQ(smtp.recebidas().size(), 3);
    EXPECT_EQ(valor("SELECT enviado FROM orben.notificacao WHERE id_notificacao = " + n), "1");
}

TEST_F(ServicoEmailTest, ARefusedRecipientIsRecordedAndTheOthersStillGetTheMessage)
{
    ServidorSmtp smtp;
    const long long id = enfileira("bom@exemplo.com; recusa.este@exemplo.com; outro@exemplo.com", "Parcial", "Texto");
    const Saida s = roda(smtp.porta());
    ASSERT_EQ(s.codigo, 0) << s.log.toStdString();
    const auto msgs = smtp.recebidas();
    ASSERT_EQ(msgs.size(), 1) << s.log.toStdString();
    EXPECT_EQ(msgs[0][QStringLiteral("para")].toArray(),
              QJsonArray({QStringLiteral("bom@exemplo.com"), QStringLiteral("outro@exemplo.com")}));
    // A partly delivered message counts as sent. Had the row stayed in the queue, the two accepted
    // recipients would get it again; the refused address is kept in recusados with the server's
    // answer.
    const std::string r = valor("SELECT n.enviado || '|' || e.recusados FROM orben.notificacao n"
                                " JOIN orben.notificacao_envio e USING (id_notificacao) WHERE id_notificacao = "
                                + std::to_string(id));
    EXPECT_TRUE(r.starts_with("1|recusa.este@exemplo.com (550")) << r;
    // An accepted address must not turn up in the list of refused ones.
    EXPECT_EQ(r.find("bom@"), std::string::npos) << r;
    EXPECT_TRUE(s.log.contains(QStringLiteral("recusa.este@exemplo.com"))) << s.log.toStdString();
}

TEST_F(ServicoEmailTest, ReinicioDoBancoMidBatchTheClaimsAreGivenBackOnReconnect)
{
    const char *script = std::getenv("COMPRAS_PGCLUSTER");
    const char *pasta = std::getenv("COMPRAS_TEST_CLUSTER_REINICIO");
    // Both variables are needed below to crash and restart the database server, so the test can't
    // run without them.
    ASSERT_TRUE(script && pasta) << "run through ctest (mail_service_restart)";
    // 2 s a message: the database goes while the batch of four is being sent.
    ServidorSmtp smtp({QStringLiteral("--atraso"), QStringLiteral("2")});
    for (int k = 0; k < 4; ++k)
        enfileira("a" + std::to_string(k) + "@exemplo.com", "Lote", "Texto");
    QProcess p;
    // A batch of four lets one claim cover all the rows, so some are still claimed and unsent when
    // the database goes.
    inicia(p, ambiente(smtp.porta(), {QStringLiteral("ORBEN_MAIL_LOTE=4")}), {});
    QElapsedTimer t;
    t.start();
    // The first message received shows that the batch is under way; at 2 s each, the others are
    // still to come.
    while (smtp.recebidas().isEmpty() && t.elapsed() < 30000)
        QThread::msleep(50);
    ASSERT_EQ(std::system((std::string("bash '") + script + "' crash-restart '" + pasta + "'").c_str()), 0);
    // The clock starts again once the restart script has returned, so levou measures the service's
    // recovery and not the restart.
    t.restart();
    auto enviadas = [&] {
        // While the server is away the query or the conversion throws. The -1 is below 4, so the
        // waiting loop simply goes on.
        try {
            return std::stoi(valor("SELECT count(*) FROM orben.notificacao WHERE enviado = 1"));
        } catch (const std::exception &) {
            return -1; // the server is still coming back
        }
    };
    while (enviadas() < 4 && t.elapsed() < 60000)
        QThread::msleep(200);
    // Read before the service is stopped, so that its shutdown doesn't count.
    const qint64 levou = t.elapsed();
    p.terminate();
    const Saida s = termina(p, 30000);
    EXPECT_EQ(enviadas(), 4) << s.log.toStdString();
    // the pause before reconnecting (10 s) and the sending, not the claim's lapse (580 s)
    EXPECT_LT(levou, 40000) << s.log.toStdString();
    // Counts the message in progress at the crash too: its result has to be recorded after
    // reconnecting, not lost and the message sent again.
    EXPECT_EQ(smtp.recebidas().size(), 4) << "none sent twice: " << s.log.toStdString();
}

} // namespace
