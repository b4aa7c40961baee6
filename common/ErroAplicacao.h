// The error the module's own routines raise with a message for the user (as opposed to
// the database's errors, which the error form translates).
#pragma once

#include <QString>
#include <stdexcept>

class ErroAplicacao : public std::runtime_error {
public:
    explicit ErroAplicacao(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};
