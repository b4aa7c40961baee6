// Reading the service's settings; see Configuracao.h.
#include "Configuracao.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

#include <sys/stat.h>

namespace web {

namespace {

// Gathers the web service's settings into one Configuracao. carrega reads the settings file first,
// lets each environment variable replace what the file gave, and only then converts the numbers
// and checks what is required, so a value is judged the same way whichever source it came from.
// The file is read only after the permission test here has accepted it; a file whose status cannot
// be fetched counts as open to others.
bool outrosAlcancam(const QString &arquivo)
{
    struct stat st {};
    if (::stat(QFile::encodeName(arquivo).constData(), &st) != 0)
        return true;
    // Any group or other bit counts, not just read: 0640 leaves 0040 and is refused, 0600 leaves
    // 0.
    return (st.st_mode & (S_IRWXG | S_IRWXO)) != 0;
}

} // namespace

Configuracao Configuracao::carrega()
{
    Configuracao c;
    // A path named in the variable must exist, or carrega throws below; the file in /etc is
    // optional and taken only when present.
    QString arquivo = qEnvironmentVariable("COTACAO_WEB_CONFIG");
    if (arquivo.isEmpty() && QFile::exists(QStringLiteral("/etc/orben/cotacao-web.conf")))
        arquivo = QStringLiteral("/etc/orben/cotacao-web.conf");
    QString senha, segredo, porta, tamanho, segredoPlanilha, tamanhoPlanilha;
    if (!arquivo.isEmpty()) {
        if (!QFile::exists(arquivo))
            throw std::runtime_error("settings file not found: " + arquivo.toStdString());
        if (outrosAlcancam(arquivo))
            throw std::runtime_error("settings file " + arquivo.toStdString()
                                     + " can be read by others; its permissions must be 0600 or less");
        QSettings s(arquivo, QSettings::IniFormat);
        s.beginGroup(QStringLiteral("cotacao-web"));
        c.conexao = s.value(QStringLiteral("Conexao")).toString();
        c.endereco = s.value(QStringLiteral("Endereco"), c.endereco).toString();
        porta = s.value(QStringLiteral("Porta")).toString();
        c.usuarioToken = s.value(QStringLiteral("UsuarioProcessoWeb")).toString();
        senha = s.value(QStringLiteral("SenhaProcessoWeb")).toString();
        segredo = s.value(QStringLiteral("SegredoFormulario")).toString();
        c.proxy = s.value(QStringLiteral("Proxy")).toString();
        tamanho = s.value(QStringLiteral("TamanhoMaximoAnexo")).toString();
        segredoPlanilha = s.value(QStringLiteral("SegredoPlanilha")).toString();
        tamanhoPlanilha = s.value(QStringLiteral("TamanhoMaximoPlanilha")).toString();
    }
    // A variable that is set but empty still replaces the file's value: an empty COTACAO_WEB_PORTA
    // drops the file's port, and the default 8470 then stays.
    auto doAmbiente = [](const char *nome, QString &valor) {
        if (qEnvironmentVariableIsSet(nome))
            valor = qEnvironmentVariable(nome);
    };
    doAmbiente("COTACAO_WEB_CONEXAO", c.conexao);
    doAmbiente("COTACAO_WEB_ENDERECO", c.endereco);
    doAmbiente("COTACAO_WEB_PORTA", porta);
    doAmbiente("COMPRAS_USUARIO_PROCESSO_WEB", c.usuarioToken);
    doAmbiente("COMPRAS_SENHA_PROCESSO_WEB", senha);
    doAmbiente("COTACAO_WEB_SEGREDO_FORMULARIO", segredo);
    doAmbiente("COTACAO_WEB_PROXY", c.proxy);
    doAmbiente("COTACAO_WEB_TAMANHO_ANEXO", tamanho);
    doAmbiente("COMPRAS_SEGREDO_PLANILHA", segredoPlanilha);
    doAmbiente("COTACAO_WEB_TAMANHO_PLANILHA", tamanhoPlanilha);

    bool ok = true;
    if (!porta.isEmpty()) {
        // Text that is no number clears ok and is refused like 65536; 0 passes.
        c.porta = porta.toInt(&ok);
        if (!ok || c.porta < 0 || c.porta > 65535)
            throw std::runtime_error("invalid port");
    }
    if (!tamanho.isEmpty()) {
        c.tamanhoMaximoAnexo = tamanho.toLongLong(&ok);
        if (!ok || c.tamanhoMaximoAnexo <= 0)
            throw std::runtime_error("invalid attachment size");
    }
    if (!tamanhoPlanilha.isEmpty()) {
        c.tamanhoMaximoPlanilha = tamanhoPlanilha.toLongLong(&ok);
        // 50 * 1024 * 1024 is 52428800, so exactly that many bytes is still accepted and one more
        // is refused.
        if (!ok || c.tamanhoMaximoPlanilha <= 0 || c.tamanhoMaximoPlanilha > 50LL * 1024 * 1024)
            throw std::runtime_error("invalid spreadsheet size (at most 52428800 bytes, the reader's own limit)");
    }
    c.segredoPlanilha = segredoPlanilha.toUtf8();
    if (c.usuarioToken.isEmpty() || senha.isEmpty())
        throw std::runtime_error("the token service's user and password are not set "
                                 "(COMPRAS_USUARIO_PROCESSO_WEB, COMPRAS_SENHA_PROCESSO_WEB)");
    c.senhaToken = senha.toUtf8();
    if (segredo.isEmpty()) {
        // Forms then stay valid only while this process runs.
        c.segredoFormulario.resize(32);
        // The 32 bytes are filled as eight quint32 words, so the size must stay a multiple of four
        // and match the end pointer.
        QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(c.segredoFormulario.data()),
                                             reinterpret_cast<quint32 *>(c.segredoFormulario.data() + 32));
    } else {
        c.segredoFormulario = segredo.toUtf8();
    }
    return c;
}

} // namespace web
