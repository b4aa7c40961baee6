// suite-mail: the suite's mail service. Sends the notification queue that the modules
// write (orben.notificacao with its attachments) over SMTP and marks what the server
// accepted. Several may run side by side on the same database.
//
//   suite-mail [--ate-esvaziar]
//
// Settings come from the environment or a settings file (see ConfiguracaoEmail.h); the
// SMTP password is never taken from the command line. Exit codes: 0 stopped (SIGTERM,
// SIGINT, or with --ate-esvaziar the queue is empty), 1 a failure, 2 wrong usage or
// settings.
#include "ConfiguracaoEmail.h"
#include "ServicoEmail.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_parar{false};
int g_sinal[2] = {-1, -1};

void aoSinal(int)
{
    g_parar = true;
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_sinal[1], &c, 1);
}

} // namespace

int main(int argc, char **argv)
{
    bool ateEsvaziar = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ate-esvaziar") == 0) {
            ateEsvaziar = true;
        } else {
            std::fprintf(stderr, "usage: suite-mail [--ate-esvaziar]\n"
                                 "  --ate-esvaziar  stop once no notification is waiting to be sent\n"
                                 "Settings: ORBEN_MAIL_CONEXAO, ORBEN_SMTP_SERVIDOR, ORBEN_SMTP_PORTA, ORBEN_SMTP_TLS,\n"
                                 "ORBEN_SMTP_USUARIO, ORBEN_SMTP_SENHA, ... or the file ORBEN_MAIL_CONFIG (see the README)\n");
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    mail::ConfiguracaoEmail config;
    try {
        config = mail::ConfiguracaoEmail::carrega();
    } catch (const mail::ErroConfiguracao &e) {
        mail::registra(e.what());
        return 2;
    }
    if (::pipe2(g_sinal, O_CLOEXEC | O_NONBLOCK) != 0)
        return 1;
    struct sigaction sa {};
    sa.sa_handler = aoSinal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        mail::ServicoEmail servico(std::move(config), g_sinal[0], g_parar);
        return servico.executa(ateEsvaziar);
    } catch (const std::exception &e) {
        mail::registra(e.what());
        return 1;
    }
}
