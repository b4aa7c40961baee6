// What the printing pieces of the framework ask of the module's common routines: the
// company logo, the print permission of a screen and the server's clock. Those routines
// sit above the framework, so the module installs them here when it starts; until it
// does, reports print without a logo, every screen may print and the date printed is
// the workstation's.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>

struct ServicosImpressao {
    // LogotipoEmpresa: the current company's logo (a null image when there is none).
    static inline std::function<QImage()> logotipoEmpresa;
    // VerificaPermissao(acao, tela).
    static inline std::function<bool(const QString &acao, const QString &tela)> verificaPermissao;
    // DataHoraServidor: the date and time printed in the reports' footers.
    static inline std::function<QDateTime()> dataHoraServidor;

    static QImage logotipo() { return logotipoEmpresa ? logotipoEmpresa() : QImage(); }
    static bool permite(const QString &acao, const QString &tela)
    {
        return verificaPermissao ? verificaPermissao(acao, tela) : true;
    }
    static QDateTime agora() { return dataHoraServidor ? dataHoraServidor() : QDateTime::currentDateTime(); }
};
