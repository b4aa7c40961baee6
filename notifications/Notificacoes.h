// The records that describe outgoing e-mails before they enter the notification queue:
// a variable of a message (TTag), a recipient entity with its variables (TEntidade), an
// attached file (TAnexo) and one notification (TNotificacoes); and the pure rules
// applied to them: placeholder replacement, address checks and file sizes.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// One message variable: a placeholder written between angle brackets and its value.
struct TTag {
    QString variavel; // "<NUMERO_PROCESSO>"
    QVariant valor;
};

// A recipient business entity with the variables of its messages, in the order added.
class TEntidade {
public:
    explicit TEntidade(const QVariant &id = {}) : idEntidade(id) {}

    QVariant idEntidade;
    QList<TTag> ListaTags;

    void adicionarTag(const TTag &tag) { ListaTags.append(tag); }
    void adicionarTag(const QString &variavel, const QVariant &valor) { ListaTags.append({variavel, valor}); }
    // The tag of a placeholder (letter case ignored); null when there is none.
    TTag *tag(const QString &variavel);
    const TTag *tag(const QString &variavel) const;
};

// The caller's entities keyed by their identifier as text, in the order added; the list
// owns them.
class ListaEntidade {
public:
    // Adds an entity under its identifier's text and returns it.
    TEntidade &adiciona(const QVariant &idEntidade);
    TEntidade *busca(const QString &chave) const;
    int count() const { return int(m_itens.size()); }
    bool isEmpty() const { return m_itens.empty(); }
    TEntidade &at(int i) const { return *m_itens[size_t(i)].second; }
    const QString &chave(int i) const { return m_itens[size_t(i)].first; }

private:
    std::vector<std::pair<QString, std::unique_ptr<TEntidade>>> m_itens;
};

// An attached file. idEntidade 0: for every recipient; else only for that entity.
struct TAnexo {
    QString nomeArquivo;    // name without folder; also the attachment's key
    QString caminhoArquivo; // full path on the workstation
    QString tamanhoArquivo; // the size as shown
    double idEntidade = 0;
};

// One e-mail to be queued. Attachments and entity belong to whoever built the
// notification (the composer's attachment list, the caller's entity list).
struct TNotificacoes {
    QString chave;   // key of the record the notification is about
    QString tabela;  // the table that key belongs to
    QString remetente;
    QString destinatario; // addresses separated by ";"
    QString assunto;
    QString mensagem;
    QString nome; // the recipient's name, for messages to the user
    int codigoEmpresa = 0;
    int idProcesso = 0;
    QList<const TAnexo *> ListaAnexos;
    const TEntidade *Entidade = nullptr;

    // The attachments that go to this recipient: for everyone, or for its entity.
    QList<const TAnexo *> anexosDoDestinatario() const;
};

namespace notificacao {

// Replaces each tag's placeholder in the text, in the order the tags were added,
// ignoring letter case; a later tag sees what earlier ones wrote. A placeholder without
// a tag stays in the text as written (a typed "<br>" is text too).
QString substituiVariaveis(const QList<TTag> &tags, const QString &texto);

// One address: at least 8 characters, exactly one "@", at least one ".", neither
// starting nor ending with "." or "@", no "." beside the "@", none of the forbidden set,
// and nothing that would change the mail header it is written into (a line break or
// other control character, a comma). Blanks are allowed.
bool emailValido(const QString &email);
// Addresses separated by ";", each piece valid as typed (blanks around a ";" are
// blanks, which are allowed); a list ending in ";" fails on its empty last piece.
bool listaEmailValida(const QString &lista);
// The pieces of an address list, trimmed, without empty ones.
QStringList enderecos(const QString &lista);

// The file's size in bytes, -1 when it is not found.
qint64 tamanhoArquivoBytes(const QString &arquivo);
// A size as shown: "bytes" up to 1024, then "Kb", "Mb" and "Gb", with up to two decimals.
QString tamanhoFormatado(qint64 bytes);

} // namespace notificacao
