// Checking and writing the notification queue, and the registration of the addresses
// typed in the composer.
#include "FilaNotificacoes.h"

#include "Database.h"
#include "DatabaseError.h"
#include "ErroAplicacao.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace notificacao {

namespace {

QString tr(const char *texto) { return QCoreApplication::translate("notificacao", texto); }

// Ends every message of problemaDaNotificacao with the key and name, so the person can tell which
// entry of a long list failed: key "12 " and name "Loja" give "12 - Loja!".
QString deQuem(const TNotificacoes &n) { return n.chave.trimmed() + QStringLiteral(" - ") + n.nome.trimmed() + u'!'; }

bool temQuebraDeLinha(const QString &s) { return s.contains(u'\r') || s.contains(u'\n'); }

// The entity's tags, with "<LISTA_ANEXO>" naming what actually goes to this recipient.
QList<TTag> tagsDaNotificacao(const TNotificacoes &n)
{
    // The tags are copied, so filling in this recipient's file names leaves the entity's own list
    // unchanged. Without an entity there are no tags.
    QList<TTag> tags = n.Entidade ? n.Entidade->ListaTags : QList<TTag>();
    QStringList nomes;
    for (const TAnexo *a : n.anexosDoDestinatario())
        nomes << a->nomeArquivo;
    // The tag matches in any letter case. Files a.pdf and b.pdf give "a.pdf; b.pdf"; with no
    // attachments the tag becomes empty text.
    for (TTag &tag : tags)
        if (tag.variavel.compare(QLatin1String("<LISTA_ANEXO>"), Qt::CaseInsensitive) == 0)
            tag.valor = nomes.join(QStringLiteral("; "));
    return tags;
}

} // namespace

// Returns the text of the first problem found, or an empty string when there is none. Missing
// fields are tested before malformed ones, so an empty recipient is reported as missing and not as
// invalid.
QString problemaDaNotificacao(const TNotificacoes &n)
{
    if (n.mensagem.trimmed().isEmpty())
        return tr("É Necessário Informar uma Mensagem para a Entidade: ") + deQuem(n);
    if (n.remetente.trimmed().isEmpty())
        return tr("É Necessário Informar o Remetente para a Entidade: ") + deQuem(n);
    if (n.assunto.trimmed().isEmpty())
        return tr("É Necessário Informar o Assunto para a Entidade: ") + deQuem(n);
    if (n.destinatario.trimmed().isEmpty())
        return tr("É Necessário informar o Email para a Entidade: ") + deQuem(n);
    // A line break in an address or the subject would let the text write mail headers
    // of its own.
    if (!listaEmailValida(n.destinatario.trimmed()) || temQuebraDeLinha(n.destinatario.trimmed()))
        return tr("Email Inválido para a Entidade: ") + deQuem(n);
    if (!emailValido(n.remetente.trimmed()))
        return tr("Remetente Inválido para a Entidade: ") + deQuem(n);
    if (temQuebraDeLinha(n.assunto.trimmed()))
        return tr("O Assunto não pode ter quebras de linha. Entidade: ") + deQuem(n);
    return {};
}

// The limit in bytes, kept by the database. A null result reads as 0, and gravaFila then refuses
// every file that is not empty.
qint64 tamanhoMaximoAnexo(db::Database &banco)
{
    return banco.scalar(QStringLiteral("SELECT orben.tamanho_maximo_anexo_notificacao()")).toLongLong();
}

void gravaFila(db::Database &banco, const std::vector<TNotificacoes> &lista)
{
    // The whole list is checked before any file is read, so one bad notification refuses all of
    // them.
    for (const TNotificacoes &n : lista) {
        const QString problema = problemaDaNotificacao(n);
        if (!problema.isEmpty())
            throw ErroAplicacao(problema);
    }

    // Every file is read once, before anything is written.
    const qint64 maximo = tamanhoMaximoAnexo(banco);
    // Keyed by path: a file that goes to several recipients is read once and they all get the same
    // bytes. The contents stay in memory until the function returns.
    QHash<QString, QByteArray> conteudos;
    for (const TNotificacoes &n : lista) {
        for (const TAnexo *a : n.anexosDoDestinatario()) {
            if (conteudos.contains(a->caminhoArquivo))
                continue;
            // A negative size means the file was not found. It passes the limit test and is caught
            // below, where the file is not even opened. A size equal to the limit is accepted.
            const qint64 tamanho = tamanhoArquivoBytes(a->caminhoArquivo);
            if (tamanho > maximo)
                throw ErroAplicacao(tr("O Anexo \"%1\" tem %2; a fila de notificações aceita anexos de até %3.")
                                        .arg(a->nomeArquivo, tamanhoFormatado(tamanho), tamanhoFormatado(maximo)));
            QFile f(a->caminhoArquivo);
            if (tamanho < 0 || !f.open(QIODevice::ReadOnly))
                throw ErroAplicacao(tr("Não foi possível ler o Anexo \"%1\": %2")
                                        .arg(a->nomeArquivo, tamanho < 0 ? tr("arquivo não encontrado") : f.errorString()));
            QByteArray bytes = f.readAll();
            // readAll reports no failure by itself; a length other than the size measured above
            // reveals a read error or a file that changed meanwhile.
            if (qint64(bytes.size()) != tamanho)
                throw ErroAplicacao(tr("Não foi possível ler o Anexo \"%1\": %2").arg(a->nomeArquivo, f.errorString()));
            conteudos.insert(a->caminhoArquivo, std::move(bytes));
        }
    }

    // One transaction covers all notifications and their attachments; the commit is reached only
    // after the last insert.
    db::Transaction t(banco);
    for (const TNotificacoes &n : lista) {
        const QList<const TAnexo *> anexos = n.anexosDoDestinatario();
        const QList<TTag> comLista = tagsDaNotificacao(n);
        // The values follow the order in which the parameters appear in the statement. Company 0
        // is stored as null, and the returned id links the attachment rows below.
        const QVariant id = banco.scalar(
            QStringLiteral("INSERT INTO orben.notificacao (id_notificacao, id_processo_notificacao, usuario_criacao,"
                           " tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)"
                           " VALUES (nextval('orben.sq_notificacao'), CAST(:processo AS integer),"
                           " btrim(orben.usuario_atual()), 'E', :remetente, :destinatario, :assunto, :mensagem, 0,"
                           " :tabela, :chave, CAST(NULLIF(CAST(:empresa AS integer), 0) AS integer))"
                           " RETURNING id_notificacao"),
            {n.idProcesso, n.remetente.trimmed(), n.destinatario.trimmed(),
             substituiVariaveis(comLista, n.assunto).trimmed(), substituiVariaveis(comLista, n.mensagem),
             n.tabela, n.chave, n.codigoEmpresa});
        // Without attachments the VALUES list would be empty, which is not valid SQL.
        if (anexos.isEmpty())
            continue;
        // One statement for the notification's attachments: a row of numbered
        // parameters per file.
        QStringList linhas;
        // The id is bound once though each row names it. Two files give the parameters id, anexo0,
        // nome0, anexo1, nome1, so the values must be appended in that order.
        QList<QVariant> valores{id};
        for (int i = 0; i < anexos.size(); ++i) {
            linhas << QStringLiteral("(nextval('orben.sq_notificacao_anexo'), CAST(:id AS bigint), :anexo%1, :nome%1)").arg(i);
            valores << conteudos.value(anexos[i]->caminhoArquivo) << anexos[i]->nomeArquivo;
        }
        banco.execNamed(QStringLiteral("INSERT INTO orben.notificacao_anexo (id_notificacao_anexo, id_notificacao,"
                                       " anexo, nome_arquivo) VALUES ")
                            + linhas.join(QStringLiteral(", ")),
                        valores);
    }
    t.commit();
}

// Each notification has its own transaction, so a database error in one loses only its own
// addresses and the loop goes on.
void gravaEmailsEntidade(db::Database &banco, const std::vector<TNotificacoes> &lista)
{
    for (const TNotificacoes &n : lista) {
        QString texto = n.destinatario.trimmed();
        // Joins a list typed over several lines before it is split: "a;", a line break and "b"
        // become "a;b".
        texto.remove(QStringLiteral("\r\n"));
        const QStringList pedacos = enderecos(texto);
        if (pedacos.isEmpty())
            continue;
        try {
            db::Transaction t(banco);
            // Addresses are lowercased and repeats dropped; those the entity already has under the
            // same type are skipped, whatever their case. Process 1 gives type FI, 2 gives CP and
            // any other PE, which is also how a stored null type counts. An unknown entity inserts
            // nothing.
            banco.execNamed(
                QStringLiteral(
                    "INSERT INTO orben_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)\n"
                    "SELECT nextval('orben_ven.sq_entidade_email'), CAST(:entidade AS integer), k.tipo, e.email\n"
                    "  FROM (SELECT DISTINCT lower(btrim(x)) AS email\n"
                    "          FROM regexp_split_to_table(CAST(:lista AS text), ';') x WHERE btrim(x) <> '') e,\n"
                    "       (SELECT CASE CAST(:processo AS integer) WHEN 1 THEN 'FI' WHEN 2 THEN 'CP'\n"
                    "               ELSE 'PE' END AS tipo) k\n"
                    " WHERE EXISTS (SELECT 1 FROM orben_ven.entidade en WHERE en.id_entidade = CAST(:entidade AS integer))\n"
                    "   AND NOT EXISTS (SELECT 1 FROM orben_ven.entidade_email ee\n"
                    "                    WHERE ee.id_entidade = CAST(:entidade AS integer)\n"
                    "                      AND COALESCE(ee.tipo_mail, 'PE') = k.tipo AND lower(ee.email) = e.email)"),
                {n.chave, pedacos.join(u';'), n.idProcesso});
            // Inside the try, so that an error raised by the commit itself is also ignored.
            t.commit();
        } catch (const db::DatabaseError &) {
            // The address book is a convenience for the next time; the queue is written.
        }
    }
}

} // namespace notificacao
