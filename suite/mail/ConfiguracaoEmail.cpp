/*
 * Builds the mail service's settings in one pass: locate a settings file, copy its values into a
 * table of text entries, lay the environment over them, then check and convert each entry into the
 * result. Any value that fails a check ends the load with ErroConfiguracao, so a caller gets a
 * complete configuration or none. The port and URL are derived later from the loaded fields, so
 * they follow the TLS mode chosen here.
 */
#include "ConfiguracaoEmail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdlib>
#include <sys/stat.h>

namespace mail {
namespace {

QString arquivoConfiguracao()
{
    const QString explicito = qEnvironmentVariable("ORBEN_MAIL_CONFIG");
    if (!explicito.isEmpty()) {
        // A file named explicitly must exist: falling through to the usual places would run the
        // service with settings other than those asked for.
        if (!QFileInfo::exists(explicito))
            throw ErroConfiguracao("the settings file " + explicito.toStdString() + " does not exist");
        return explicito;
    }
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    for (const QString &p : {base + QStringLiteral("/orben/mail.conf"), QStringLiteral("/etc/orben/mail.conf")})
        if (QFileInfo::exists(p))
            return p;
    // An empty path is not an error; carrega() then works from the environment and the defaults
    // alone.
    return {};
}

bool outrosAlcancam(const QString &arquivo)
{
    struct stat st {};
    if (::stat(QFile::encodeName(arquivo).constData(), &st) != 0)
        return true; // what cannot be checked is not trusted
    // Any group or other bit counts, not just read: 0640 leaves 040 and is refused, 0600 leaves 0
    // and passes.
    return (st.st_mode & (S_IRWXG | S_IRWXO)) != 0;
}

int inteiro(const std::string &nome, const std::string &texto, int minimo, int maximo)
{
    try {
        size_t fim = 0;
        const int v = std::stoi(texto, &fim);
        // stoi stops at the first character it cannot use, so the end position is compared with
        // the length: "25x" stops at 2 of 3 and is refused. Text without digits or too large for
        // an int throws instead, and reaches the same error below.
        if (fim == texto.size() && v >= minimo && v <= maximo)
            return v;
    } catch (const std::exception &) {
    }
    throw ErroConfiguracao(nome + " must be a whole number from " + std::to_string(minimo) + " to "
                           + std::to_string(maximo) + " (it is \"" + texto + "\")");
}

// A host name or address as it may stand in the SMTP URL, and nothing else.
bool servidorValido(const std::string &s)
{
    if (s.empty() || s.size() > 253)
        return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
            return false;
    return true;
}

} // namespace

ConfiguracaoEmail ConfiguracaoEmail::carrega()
{
    struct Chave {
        const char *ambiente;
        const char *arquivo;
        std::string valor {};
        bool definido = false;
    };
    // The code below reads these entries by position, so a new key goes at the end; inserting one
    // in the middle would shift every index after it.
    Chave chaves[] = {{"ORBEN_MAIL_CONEXAO", "Conexao"},         {"ORBEN_SMTP_SERVIDOR", "SmtpServidor"},
                      {"ORBEN_SMTP_PORTA", "SmtpPorta"},         {"ORBEN_SMTP_TLS", "SmtpTls"},
                      {"ORBEN_SMTP_USUARIO", "SmtpUsuario"},     {"ORBEN_SMTP_SENHA", "SmtpSenha"},
                      {"ORBEN_MAIL_INTERVALO", "Intervalo"},     {"ORBEN_MAIL_ESPERA", "Espera"},
                      {"ORBEN_MAIL_ESPERA_MAXIMA", "EsperaMaxima"}, {"ORBEN_MAIL_LOTE", "Lote"},
                      {"ORBEN_MAIL_TEMPO_LIMITE", "TempoLimite"},
                      {"ORBEN_MAIL_INTERVALO_LEMBRETES", "IntervaloLembretes"}};
    const QString arquivo = arquivoConfiguracao();
    if (!arquivo.isEmpty()) {
        QSettings s(arquivo, QSettings::IniFormat);
        if (s.status() != QSettings::NoError)
            throw ErroConfiguracao("the settings file " + arquivo.toStdString() + " cannot be read");
        s.beginGroup(QStringLiteral("mail"));
        for (Chave &c : chaves) {
            if (s.contains(QLatin1String(c.arquivo))) {
                c.valor = s.value(QLatin1String(c.arquivo)).toString().toStdString();
                c.definido = true;
            }
        }
        // This looks at the file's values before the environment is applied, so an exposed file is
        // refused even when a variable would replace its password.
        const bool temSenha = !chaves[5].valor.empty() || chaves[0].valor.find("password") != std::string::npos;
        if (temSenha && outrosAlcancam(arquivo))
            throw ErroConfiguracao("the settings file " + arquivo.toStdString()
                                   + " holds a password and its group or other users can reach it; it was "
                                     "not used. Its permissions must be u=rw (0600) or less.");
    }
    for (Chave &c : chaves) {
        // A variable that is set but empty still replaces the file's value: it clears a text
        // setting and returns a number or the TLS mode to its default.
        if (const char *v = std::getenv(c.ambiente)) {
            c.valor = v;
            c.definido = true;
        }
    }

    ConfiguracaoEmail r;
    r.conexao = chaves[0].valor;
    r.servidor = chaves[1].valor;
    if (!r.servidor.empty() && !servidorValido(r.servidor))
        throw ErroConfiguracao("the SMTP server must be a host name or address (it is \"" + r.servidor + "\")");
    if (chaves[2].definido && !chaves[2].valor.empty())
        r.porta = inteiro("the SMTP port", chaves[2].valor, 1, 65535);
    if (chaves[3].definido && !chaves[3].valor.empty()) {
        const std::string &m = chaves[3].valor;
        if (m == "nenhum")
            r.tls = ModoTls::Nenhum;
        else if (m == "starttls")
            r.tls = ModoTls::StartTls;
        else if (m == "tls")
            r.tls = ModoTls::Tls;
        else
            throw ErroConfiguracao("the TLS mode must be nenhum, starttls or tls (it is \"" + m + "\")");
    }
    r.usuario = chaves[4].valor;
    r.senha = SenhaSmtp(chaves[5].valor);
    auto numero = [&](Chave &c, int &destino, int minimo, int maximo) {
        if (c.definido && !c.valor.empty())
            destino = inteiro(c.ambiente, c.valor, minimo, maximo);
    };
    numero(chaves[6], r.intervalo, 1, 86400);
    numero(chaves[7], r.espera, 1, 86400);
    numero(chaves[8], r.esperaMaxima, 1, 7 * 86400);
    numero(chaves[9], r.lote, 1, 1000);
    numero(chaves[10], r.tempoLimite, 1, 3600);
    numero(chaves[11], r.intervaloLembretes, 0, 7 * 86400);
    // The ceiling is raised rather than refused: an espera of 7200 with the default esperaMaxima
    // of 3600 gives 7200 for both.
    if (r.esperaMaxima < r.espera)
        r.esperaMaxima = r.espera;

    // A login over an unencrypted connection would hand the password to anyone on the
    // way; only the machine itself is trusted so.
    const bool local = r.servidor == "localhost" || r.servidor.rfind("127.", 0) == 0 || r.servidor == "[::1]";
    if (!r.servidor.empty() && r.tls == ModoTls::Nenhum && !r.usuario.empty() && !local)
        throw ErroConfiguracao("an SMTP login is only sent over TLS (starttls or tls) unless the server is "
                               "this machine");
    return r;
}

int ConfiguracaoEmail::portaEfetiva() const
{
    if (porta)
        return porta;
    return tls == ModoTls::Tls ? 465 : tls == ModoTls::StartTls ? 587 : 25;
}

std::string ConfiguracaoEmail::url() const
{
    return std::string(tls == ModoTls::Tls ? "smtps://" : "smtp://") + servidor + ":" + std::to_string(portaEfetiva());
}

} // namespace mail
