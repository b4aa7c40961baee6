// The module's settings supplied with the installation: the database role's secret and
// the user and secret of the web-quotation token service. They come from the
// environment or from a settings file, never from the code, and are never written to a
// log, a screen or a table.
//
// Also, not a secret: whether the read-only reads that allow it may come from a standby
// server (LeituraStandby: 1/true, else 0/false, the default).
//
// Sources, the first that has a value winning:
//   1. environment: COMPRAS_SENHA_ROLE, COMPRAS_USUARIO_PROCESSO_WEB, COMPRAS_SENHA_PROCESSO_WEB,
//      COMPRAS_LEITURA_STANDBY, COMPRAS_SEGREDO_PLANILHA
//   2. the file named by COMPRAS_CONFIG, else $XDG_CONFIG_HOME/orben/compras.conf
//      (~/.config/orben/compras.conf), else /etc/orben/compras.conf; INI form:
//          [compras]
//          SenhaRole=...
//          UsuarioProcessoWeb=...
//          SenhaProcessoWeb=...
//          LeituraStandby=1
//          SegredoPlanilha=...   (signs the invitation sheets that come back)
//
// A file that holds a secret must be the owner's alone (u=rw, 0600, or less), as libpq
// asks of its password file: one that its group or other users can reach is refused
// whole (none of its values is used) and the refusal names the file.
#pragma once

#include <QString>

// A secret value: readable only on purpose (revela), with no text conversion that could
// slip it into a message or a log line.
class Segredo {
public:
    Segredo() = default;
    explicit Segredo(QString valor) : m_valor(std::move(valor)) {}
    bool vazio() const { return m_valor.isEmpty(); }
    const QString &revela() const { return m_valor; }

private:
    QString m_valor;
};

class ConfiguracaoModulo {
public:
    // Reads the sources above once.
    static ConfiguracaoModulo carrega();
    // The settings file in use ("" when none was found).
    const QString &arquivo() const { return m_arquivo; }
    // Whether the file was refused for its permissions, and the message that says so
    // (in the active language).
    bool recusado() const { return m_recusado; }
    QString mensagemRecusa() const;

    const Segredo &SenhaRole() const { return m_senhaRole; }
    const QString &UsuarioProcessoWeb() const { return m_usuarioProcessoWeb; }
    const Segredo &SenhaProcessoWeb() const { return m_senhaProcessoWeb; }
    bool LeituraStandby() const { return m_leituraStandby; }
    void setLeituraStandby(bool sim) { m_leituraStandby = sim; }
    const Segredo &SegredoPlanilha() const { return m_segredoPlanilha; }

private:
    QString m_arquivo;
    bool m_recusado = false;
    Segredo m_senhaRole;
    QString m_usuarioProcessoWeb;
    Segredo m_senhaProcessoWeb;
    bool m_leituraStandby = false;
    Segredo m_segredoPlanilha;
};
