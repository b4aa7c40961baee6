#include "ConfiguracaoModulo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QString arquivoConfiguracao()
{
    const QString explicito = qEnvironmentVariable("COMPRAS_CONFIG");
    if (!explicito.isEmpty())
        return QFileInfo::exists(explicito) ? explicito : QString();
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    for (const QString &p : {base + QStringLiteral("/orben/compras.conf"),
                             QStringLiteral("/etc/orben/compras.conf")})
        if (QFileInfo::exists(p))
            return p;
    return {};
}

} // namespace

ConfiguracaoModulo ConfiguracaoModulo::carrega()
{
    ConfiguracaoModulo c;
    c.m_arquivo = arquivoConfiguracao();
    QString senhaRole, usuarioWeb, senhaWeb;
    if (!c.m_arquivo.isEmpty()) {
        QSettings s(c.m_arquivo, QSettings::IniFormat);
        s.beginGroup(QStringLiteral("compras"));
        senhaRole = s.value(QStringLiteral("SenhaRole")).toString();
        usuarioWeb = s.value(QStringLiteral("UsuarioProcessoWeb")).toString();
        senhaWeb = s.value(QStringLiteral("SenhaProcessoWeb")).toString();
    }
    auto doAmbiente = [](const char *nome, QString &valor) {
        if (qEnvironmentVariableIsSet(nome))
            valor = qEnvironmentVariable(nome);
    };
    doAmbiente("COMPRAS_SENHA_ROLE", senhaRole);
    doAmbiente("COMPRAS_USUARIO_PROCESSO_WEB", usuarioWeb);
    doAmbiente("COMPRAS_SENHA_PROCESSO_WEB", senhaWeb);
    c.m_senhaRole = Segredo(senhaRole);
    c.m_usuarioProcessoWeb = usuarioWeb;
    c.m_senhaProcessoWeb = Segredo(senhaWeb);
    return c;
}
