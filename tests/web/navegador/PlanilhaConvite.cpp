// planilha-convite CONNINFO PARTICIPATION FILE: writes a participation's invitation sheet
// as the module's e-mail invitation attaches it (RelatorioProposta, signed with the
// secret in COMPRAS_SEGREDO_PLANILHA), for the browser test to fill and send back.
#include "AssinaturaPlanilha.h"
#include "Database.h"
#include "RelatorioProposta.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: planilha-convite CONNINFO PARTICIPATION FILE\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        db::Database banco{QStringLiteral("Data_Base")};
        banco.setParams({QString::fromLocal8Bit(argv[1])});
        banco.open();
        compras::planilha::defineSegredoPlanilha(qgetenv("COMPRAS_SEGREDO_PLANILHA"));
        QObject dono;
        RelatorioProposta relatorio(&dono);
        relatorio.abre(QByteArray(argv[2]).toLongLong());
        relatorio.exporta(QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "planilha-convite: %s\n", e.what());
        return 1;
    }
    return 0;
}
