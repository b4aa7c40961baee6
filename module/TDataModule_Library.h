// The module's one shared, non-visual container: the database component every query of
// the module runs on (alias Data_Base), the language dispatcher of all screens, and the
// localizer of the grid framework's own texts. It also holds the session set-up that a
// connection of the module's own runs, and opens the secondary connections that screens
// use for large binary values.
#pragma once

#include "ConfiguracaoModulo.h"
#include "Database.h"

#include <QObject>
#include <QPair>
#include <memory>

namespace i18n { class LanguageDispatcher; }
class LocalizadorGrade;

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // The grid-text file, looked for in the host program's folder.
    static constexpr QLatin1StringView ArquivoTraducaoGrade{"traducaodevexpress.ini"};

    explicit TDataModule_Library(ConfiguracaoModulo configuracao = ConfiguracaoModulo::carrega(),
                                 QObject *parent = nullptr);
    ~TDataModule_Library() override;

    // Components.
    std::unique_ptr<db::Database> Database1;
    i18n::LanguageDispatcher &siLangDispatcher_Main;
    LocalizadorGrade *cxLocalizer;

    // Loads the grid texts from the host program's folder when the file is there.
    void DataModuleCreate();
    void DataModuleCreate(const QString &pastaPrograma);

    // The session set-up of a connection the module opened itself (never of the host's
    // adopted one): the working role, the session's conventions and the company given
    // by DEFAULT COMPANY (1 when missing or not a number).
    void Database1AfterConnect(db::Database &banco);

    // Makes a company the session's current company.
    void SetEmpresa(double empresa);

    // A connection of a screen's own next to Database1, for large binary values: it
    // reaches the same server, database and user as the host's connection (taken from
    // that connection, so no secret travels through a table or a file), connects, and
    // runs the role and conventions steps of the set-up; the company is not set. The
    // caller disconnects it by destroying it.
    std::unique_ptr<db::Database> AbreConexaoSecundaria(const QString &alias);

    // The connection settings a connection of the module's own takes from the host's
    // (libpq's keyword/value pairs, as PQconninfo gives them): where (every host and port
    // of a list, and the rules that choose among them), which database, as whom. With
    // `leitura`, the choice prefers a standby server.
    static QStringList ParametrosCopiados(const QList<QPair<QString, QString>> &host, bool leitura = false);

    // The connection for reads that may come from a standby (alias Data_Base_Leitura),
    // when the setting LeituraStandby asks for one: opened next to Database1 with
    // target_session_attrs=prefer-standby (a primary when no standby answers), read-only,
    // with the set-up of Database1AfterConnect and Database1's current company. Without
    // the setting, or when it cannot be opened (logged), there is none and such reads use
    // Database1.
    void AbreConexaoLeitura();
    std::unique_ptr<db::Database> DatabaseLeitura;

    const ConfiguracaoModulo &configuracao() const { return m_configuracao; }

private:
    QStringList parametrosHost(bool leitura) const;
    void ativaPapel(db::Database &banco);
    void ajustaConvencoes(db::Database &banco);

    ConfiguracaoModulo m_configuracao;
};
