/*
 * Builds the module's settings in one pass: it picks a single settings file, reads its group,
 * discards everything read if a secret in it is exposed, and then lets environment variables
 * replace values one by one. The refusal comes before the environment step, so a refused file does
 * not cost the values supplied by the environment. The refusal message is built from the path and
 * flag kept in the object, so it can be asked for again later.
 */
#include "ConfiguracaoModulo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>

namespace {

QString arquivoConfiguracao()
{
    // A path given explicitly has no fallback: if it does not exist, no settings file is used,
    // rather than another one being picked up unnoticed.
    const QString explicito = qEnvironmentVariable("COMPRAS_CONFIG");
    if (!explicito.isEmpty())
        return QFileInfo::exists(explicito) ? explicito : QString();
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    // The first existing file is taken alone; values are not merged across the two places.
    for (const QString &p : {base + QStringLiteral("/orben/compras.conf"),
                             QStringLiteral("/etc/orben/compras.conf")})
        if (QFileInfo::exists(p))
            return p;
    return {};
}

// libpq's rule for its password file: no access at all for the group or others.
bool outrosAlcancam(const QString &arquivo)
{
    struct stat st {};
    if (::stat(QFile::encodeName(arquivo).constData(), &st) != 0)
        return true; // what cannot be checked is not trusted
    // Only the group and other bits count: 0640 leaves 040 and is refused, while 0600 and 0400
    // leave 0 and pass.
    return (st.st_mode & (S_IRWXG | S_IRWXO)) != 0;
}

} // namespace

QString ConfiguracaoModulo::mensagemRecusa() const
{
    if (!m_recusado)
        return {};
    return QCoreApplication::translate("ConfiguracaoModulo",
                                       "O arquivo de configuração \"%1\" guarda uma senha e pode ser lido pelo grupo "
                                       "ou por outros usuários; ele não foi usado. As permissões devem ser u=rw "
                                       "(0600) ou menos.")
        .arg(QDir::toNativeSeparators(m_arquivo));
}

ConfiguracaoModulo ConfiguracaoModulo::carrega()
{
    ConfiguracaoModulo c;
    c.m_arquivo = arquivoConfiguracao();
    QString senhaRole, usuarioWeb, senhaWeb, leituraStandby, segredoPlanilha;
    if (!c.m_arquivo.isEmpty()) {
        QSettings s(c.m_arquivo, QSettings::IniFormat);
        s.beginGroup(QStringLiteral("compras"));
        senhaRole = s.value(QStringLiteral("SenhaRole")).toString();
        usuarioWeb = s.value(QStringLiteral("UsuarioProcessoWeb")).toString();
        senhaWeb = s.value(QStringLiteral("SenhaProcessoWeb")).toString();
        leituraStandby = s.value(QStringLiteral("LeituraStandby")).toString();
        segredoPlanilha = s.value(QStringLiteral("SegredoPlanilha")).toString();
        // The user name and the standby switch do not count as secrets, so a file holding only
        // those may be readable by others.
        if ((!senhaRole.isEmpty() || !senhaWeb.isEmpty() || !segredoPlanilha.isEmpty()) && outrosAlcancam(c.m_arquivo)) {
            // The secret may already be known to others: none of the file is used.
            senhaRole.clear();
            usuarioWeb.clear();
            leituraStandby.clear();
            senhaWeb.clear();
            segredoPlanilha.clear();
            // Set before the warning, because mensagemRecusa returns an empty text while the flag
            // is false.
            c.m_recusado = true;
            qWarning("%s", qPrintable(c.mensagemRecusa()));
        }
    }
    // A variable that is set but empty still wins and blanks the file's value; only an unset one
    // leaves it.
    auto doAmbiente = [](const char *nome, QString &valor) {
        if (qEnvironmentVariableIsSet(nome))
            valor = qEnvironmentVariable(nome);
    };
    doAmbiente("COMPRAS_SENHA_ROLE", senhaRole);
    doAmbiente("COMPRAS_USUARIO_PROCESSO_WEB", usuarioWeb);
    doAmbiente("COMPRAS_SENHA_PROCESSO_WEB", senhaWeb);
    doAmbiente("COMPRAS_LEITURA_STANDBY", leituraStandby);
    doAmbiente("COMPRAS_SEGREDO_PLANILHA", segredoPlanilha);
    c.m_senhaRole = Segredo(senhaRole);
    c.m_usuarioProcessoWeb = usuarioWeb;
    c.m_senhaProcessoWeb = Segredo(senhaWeb);
    c.m_segredoPlanilha = Segredo(segredoPlanilha);
    // Case and outer blanks are ignored, so " TRUE " turns it on; other texts, such as "yes",
    // count as off.
    const QString leitura = leituraStandby.trimmed().toLower();
    c.m_leituraStandby = leitura == QLatin1String("1") || leitura == QLatin1String("true");
    return c;
}
