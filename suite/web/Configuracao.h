// The web quotation service's settings: where it listens, how it reaches the database,
// the token service's account and the secret that signs its forms. They come from the
// environment over a settings file and are never written to a log or a page.
//
// Sources, the first that has a value winning:
//   1. environment: COTACAO_WEB_CONEXAO (libpq connection string), COTACAO_WEB_ENDERECO,
//      COTACAO_WEB_PORTA, COMPRAS_USUARIO_PROCESSO_WEB, COMPRAS_SENHA_PROCESSO_WEB,
//      COTACAO_WEB_SEGREDO_FORMULARIO, COTACAO_WEB_PROXY, COTACAO_WEB_TAMANHO_ANEXO,
//      COMPRAS_SEGREDO_PLANILHA, COTACAO_WEB_TAMANHO_PLANILHA
//   2. the file named by COTACAO_WEB_CONFIG, else /etc/orben/cotacao-web.conf; INI form:
//          [cotacao-web]
//          Conexao=host=... dbname=orben user=orben_web
//          Endereco=127.0.0.1
//          Porta=8470
//          UsuarioProcessoWeb=...
//          SenhaProcessoWeb=...
//          SegredoFormulario=...        (several instances side by side share it)
//          Proxy=127.0.0.1              (the reverse proxy whose X-Forwarded-For is believed)
//          TamanhoMaximoAnexo=5242880   (bytes)
//          SegredoPlanilha=...          (the module's SegredoPlanilha: the same value on both)
//          TamanhoMaximoPlanilha=52428800 (bytes, a filled invitation sheet sent back)
// A file holding a secret must be its owner's alone (0600 or less), or it is refused.
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace web {

struct Configuracao {
    QString conexao;
    QString endereco = QStringLiteral("127.0.0.1");
    int porta = 8470;
    QString usuarioToken;
    QByteArray senhaToken;
    QByteArray segredoFormulario; // random per process when not set
    QString proxy;
    qint64 tamanhoMaximoAnexo = 5 * 1024 * 1024;
    // Checks the invitation sheets the suppliers send back filled. None built in: without
    // it the page offers no upload and the service refuses sheets.
    QByteArray segredoPlanilha;
    qint64 tamanhoMaximoPlanilha = 50 * 1024 * 1024;
    int threads = 16;

    // Reads the sources above; throws std::runtime_error naming what is wrong (never a
    // secret's value).
    static Configuracao carrega();
};

} // namespace web
