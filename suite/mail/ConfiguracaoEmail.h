// The mail service's settings: where its database and its SMTP server are, and how
// it paces itself. They come from the environment over a settings file, as the module's
// own settings do; the SMTP password is kept as a secret that no text conversion reveals.
//
//   environment                 file key ([mail])    meaning
//   ORBEN_MAIL_CONEXAO          Conexao              libpq connection string ("" = PG* environment)
//   ORBEN_SMTP_SERVIDOR         SmtpServidor         SMTP host; "" = only log what would be sent
//   ORBEN_SMTP_PORTA            SmtpPorta            default 25 (465 with tls, 587 with starttls)
//   ORBEN_SMTP_TLS              SmtpTls              nenhum | starttls | tls   (default starttls)
//   ORBEN_SMTP_USUARIO          SmtpUsuario          login on the SMTP server ("" = none)
//   ORBEN_SMTP_SENHA            SmtpSenha            its password
//   ORBEN_MAIL_INTERVALO        Intervalo            seconds between polls of the queue (60)
//   ORBEN_MAIL_ESPERA           Espera               first delay after a temporary failure (60)
//   ORBEN_MAIL_ESPERA_MAXIMA    EsperaMaxima         longest delay between attempts (3600)
//   ORBEN_MAIL_LOTE             Lote                 notifications claimed at a time (10)
//   ORBEN_MAIL_TEMPO_LIMITE     TempoLimite          seconds one message may take (120)
//   ORBEN_MAIL_INTERVALO_LEMBRETES IntervaloLembretes seconds between runs of the quotation
//                                                    reminders (900; 0 = the service runs none)
//
// The file is the one named by ORBEN_MAIL_CONFIG, else $XDG_CONFIG_HOME/orben/mail.conf
// (~/.config/orben/mail.conf), else /etc/orben/mail.conf. A file holding a password that
// its group or other users can reach is refused whole, as libpq refuses its password file.
#pragma once

#include <stdexcept>
#include <string>

namespace mail {

class SenhaSmtp {
public:
    SenhaSmtp() = default;
    explicit SenhaSmtp(std::string valor) : m_valor(std::move(valor)) {}
    bool vazia() const { return m_valor.empty(); }
    const std::string &revela() const { return m_valor; }

private:
    std::string m_valor;
};

enum class ModoTls { Nenhum, StartTls, Tls };

struct ConfiguracaoEmail {
    std::string conexao;
    std::string servidor;
    int porta = 0; // 0: the mode's usual port
    ModoTls tls = ModoTls::StartTls;
    std::string usuario;
    SenhaSmtp senha;
    int intervalo = 60;
    int espera = 60;
    int esperaMaxima = 3600;
    int lote = 10;
    int tempoLimite = 120;
    int intervaloLembretes = 900;

    // Reads the sources above; throws ErroConfiguracao for a refused file or a wrong value.
    static ConfiguracaoEmail carrega();
    // Whether sending is off (no server): the service then only logs what it would send.
    bool soRegistra() const { return servidor.empty(); }
    int portaEfetiva() const;
    // smtp://host:port or smtps://host:port (never with the login in it).
    std::string url() const;
};

struct ErroConfiguracao : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace mail
