// The mail service's rate: 1,000 queued notifications with a 100 KB attachment each, sent
// by suite-mail to a local SMTP server (aiosmtpd, counting only), next to the same
// messages sent straight to that server by the same SMTP client without the queue.
// Runs on the benchmark database that tools/bench.sh prepares (PGHOST, PGDATABASE); the
// rows it queues are removed at the end.
#include "ConfiguracaoEmail.h"
#include "EnvioSmtp.h"
#include "FilaEmail.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>

namespace {

// Used only for the rates and the printed text. The number of rows queued is written out in
// enfileira's generate_series, so the two must be changed together.
constexpr int Quantidade = 1000;

// Runs a statement for its effect and throws the server's message if it fails. A null result also
// throws, since libpq reports it as a fatal error. The unique_ptr clears the result on both paths,
// after the exception has copied the text.
void sql(PGconn *c, const char *texto)
{
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c, texto), &PQclear);
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK && PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(r.get()));
}

// One transaction makes the notifications and their attachments visible together at the COMMIT. If
// a statement throws, the open transaction is dropped when main closes the connection. Each
// attachment repeats the 32 hex digits of an md5 6,400 times: 204,800 digits, decoded to 102,400
// bytes.
void enfileira(PGconn *c)
{
    sql(c, "BEGIN");
    sql(c, "INSERT INTO orben.processo_notificacao (id_processo_notificacao, descricao, remetente_default)"
           " VALUES (2, 'COMPRAS', 'compras@empresa.com.br') ON CONFLICT DO NOTHING");
    // The mark 'BENCH_MAIL' in tabela is how the attachment insert, the later read and both
    // deletes find these rows, so it must stay the same in all of them.
    sql(c, "INSERT INTO orben.notificacao (id_processo_notificacao, remetente, destinatario, assunto, mensagem,"
           " tabela, chave)"
           " SELECT 2,"
           "        'compras@empresa.com.br', 'fornecedor' || i || '@exemplo.com',"
           "        'Cotação nº ' || i, 'Prezado fornecedor, segue a cotação em anexo.', 'BENCH_MAIL', i"
           "   FROM generate_series(1, 1000) i");
    // 100 KB of varied bytes per file (102,400).
    sql(c, "INSERT INTO orben.notificacao_anexo (id_notificacao, nome_arquivo, anexo)"
           " SELECT id_notificacao, 'COTACAO.PDF', decode(repeat(md5(chave), 6400), 'hex')"
           "   FROM orben.notificacao WHERE tabela = 'BENCH_MAIL'");
    sql(c, "COMMIT");
}

// Owns the SMTP server process for as long as the object lives. The constructor returns only once
// the port is known, and the destructor stops the process, also when an exception unwinds main.
class Servidor {
public:
    Servidor()
    {
        // Server errors go to this program's own stderr, which leaves the piped standard output
        // for the line with the port.
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(SERVIDOR_SMTP_PY), QStringLiteral("--pasta"), QStringLiteral("/tmp"),
                      QStringLiteral("--so-conta")});
        m_proc.waitForStarted();
        // A read may bring only part of a line, so the wait repeats until a whole one is there. It
        // gives up when 15 seconds pass without output or the process ends.
        while (!m_proc.canReadLine() && m_proc.waitForReadyRead(15000)) {
        }
        // Skips the six characters before the number. An empty or unreadable line converts to 0,
        // which the next check takes as a failed start.
        porta = QString::fromUtf8(m_proc.readLine()).trimmed().mid(6).toInt();
        if (!porta)
            throw std::runtime_error("the SMTP server did not start (python3-aiosmtpd missing?)");
    }
    ~Servidor()
    {
        m_proc.closeWriteChannel();
        m_proc.terminate();
        m_proc.waitForFinished(10000);
    }
    int porta = 0;

private:
    QProcess m_proc;
};

} // namespace

int main()
{
    try {
        // libpq wants PQfinish even after a failed connection, and the unique_ptr sees to that.
        std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(""), &PQfinish);
        if (PQstatus(c.get()) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(c.get()));
        // The literals in enfileira hold accented UTF-8 text, which the server would misread under
        // another client encoding.
        PQsetClientEncoding(c.get(), "UTF8");
        // Clears what a run that failed before its final delete left behind; those rows would
        // otherwise add to the queue or to the messages read back.
        sql(c.get(), "DELETE FROM orben.notificacao WHERE tabela = 'BENCH_MAIL'");
        enfileira(c.get());
        Servidor smtp;

        // Through the queue: the service as installed, until the queue is empty.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORBEN_SMTP_SERVIDOR"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("ORBEN_SMTP_PORTA"), QString::number(smtp.porta));
        env.insert(QStringLiteral("ORBEN_SMTP_TLS"), QStringLiteral("nenhum"));
        // Removed so that the service does not inherit a login from the caller's environment.
        env.remove(QStringLiteral("ORBEN_SMTP_USUARIO"));
        env.remove(QStringLiteral("ORBEN_SMTP_SENHA"));
        QProcess servico;
        servico.setProcessEnvironment(env);
        servico.setStandardErrorFile(QStringLiteral("/dev/null"));
        QElapsedTimer t;
        // Started before the process, so the queue's figure includes the service's startup as well
        // as its sending.
        t.start();
        servico.start(QStringLiteral(SUITE_MAIL_PATH), {QStringLiteral("--ate-esvaziar")});
        servico.waitForFinished(-1);
        const double segundosFila = double(t.nsecsElapsed()) / 1e9;
        if (servico.exitCode() != 0)
            throw std::runtime_error("suite-mail failed");

        // Straight to the server: the same messages, read beforehand.
        mail::ConfiguracaoEmail config;
        config.servidor = "127.0.0.1";
        config.porta = smtp.porta;
        config.tls = mail::ModoTls::Nenhum;
        mail::FilaEmail fila("");
        std::vector<mail::Mensagem> mensagens;
        std::unique_ptr<PGresult, decltype(&PQclear)> ids(
            PQexec(c.get(), "SELECT id_notificacao FROM orben.notificacao WHERE tabela = 'BENCH_MAIL' ORDER BY 1"),
            &PQclear);
        // Every message is loaded into memory before the timer restarts, so the direct figure
        // holds no database time.
        for (int i = 0; i < PQntuples(ids.get()); ++i)
            mensagens.push_back(*fila.carrega(std::stoll(PQgetvalue(ids.get(), i, 0))));
        mail::EnvioSmtp envio(config);
        t.restart();
        for (const mail::Mensagem &m : mensagens)
            if (envio.envia(m).desfecho != mail::Desfecho::Aceita)
                throw std::runtime_error("the SMTP server refused a message");
        const double segundosDireto = double(t.nsecsElapsed()) / 1e9;

        sql(c.get(), "DELETE FROM orben.notificacao WHERE tabela = 'BENCH_MAIL'");
        std::printf("mail: %d notifications with a 100 KB attachment each\n", Quantidade);
        // The division is in double: 1,000 messages in 8 s print as 125.0 messages/s.
        std::printf("  through the queue (suite-mail):  %8.1f messages/s  (%.2f s)\n", Quantidade / segundosFila,
                    segundosFila);
        std::printf("  straight to the SMTP server:     %8.1f messages/s  (%.2f s)\n", Quantidade / segundosDireto,
                    segundosDireto);
        return 0;
    } catch (const std::exception &e) {
        // By now the locals of the try block are gone, so the server has been stopped and the
        // connection closed.
        std::fprintf(stderr, "bench_mail: %s\n", e.what());
        return 1;
    }
}
