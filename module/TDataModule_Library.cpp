#include "TDataModule_Library.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Format.h"
#include "LanguageDispatcher.h"
#include "LocalizadorGrade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <libpq-fe.h>

TDataModule_Library::TDataModule_Library(ConfiguracaoModulo configuracao, QObject *parent)
    : QObject(parent),
      Database1(std::make_unique<db::Database>(AliasBancoPrincipal)),
      siLangDispatcher_Main(i18n::LanguageDispatcher::instance()),
      cxLocalizer(new LocalizadorGrade(this)),
      m_configuracao(std::move(configuracao))
{
    setObjectName(QStringLiteral("DataModule_Library"));
    // The suite's default company until the host's parameters replace the list.
    Database1->setParams({QStringLiteral("DEFAULT COMPANY=1")});
    Database1->afterConnect = [this](db::Database &banco) { Database1AfterConnect(banco); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

void TDataModule_Library::DataModuleCreate()
{
    DataModuleCreate(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

void TDataModule_Library::DataModuleCreate(const QString &pastaPrograma)
{
    if (pastaPrograma.isEmpty())
        return;
    const QString arquivo = QDir(pastaPrograma).filePath(ArquivoTraducaoGrade);
    if (!QFileInfo::exists(arquivo))
        return; // the grid keeps its own texts
    if (cxLocalizer->carrega(arquivo, 1))
        cxLocalizer->ativa();
}

void TDataModule_Library::ativaPapel(db::Database &banco)
{
    // The session works under the suite's group role. On this server the right to take
    // it is the login's membership in orben_user, granted by the administrator; no
    // secret is sent for it.
    banco.exec(QStringLiteral("SET ROLE orben_user"));
}

void TDataModule_Library::ajustaConvencoes(db::Database &banco)
{
    banco.exec(QStringLiteral("SELECT orben.set_nls_parameters()"));
}

void TDataModule_Library::Database1AfterConnect(db::Database &banco)
{
    ativaPapel(banco);
    ajustaConvencoes(banco);
    const auto empresa = db::strToFloat(banco.param(QStringLiteral("DEFAULT COMPANY")));
    db::BoundParams p;
    p.add(db::bindValue(empresa ? *empresa : 1.0));
    banco.exec(QStringLiteral("SELECT pkg_orben.set_empresa($1)"), p);
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    auto q = NovaQuery(QStringLiteral("SELECT pkg_orben.set_empresa(:empresa)"));
    q->param(QStringLiteral("empresa")).setAsFloat(empresa);
    q->open();
}

std::unique_ptr<db::Database> TDataModule_Library::AbreConexaoSecundaria(const QString &alias)
{
    PGconn *host = Database1->handle();
    if (!host)
        throw db::DatabaseError(QStringLiteral("08003"),
                                tr("Não há conexão com o banco de dados"));
    auto banco = std::make_unique<db::Database>(alias);
    QStringList params;
    // Where and as whom the host's connection works: the same server, database and
    // user; the other options of the host's connection stay with it.
    static const char *const copiadas[] = {"host", "hostaddr", "port", "dbname", "user",
                                           "password", "sslmode"};
    PQconninfoOption *opcoes = PQconninfo(host);
    for (PQconninfoOption *o = opcoes; o && o->keyword; ++o) {
        if (!o->val || !*o->val)
            continue;
        for (const char *k : copiadas)
            if (qstrcmp(o->keyword, k) == 0)
                params << QString::fromUtf8(o->keyword) + u'=' + QString::fromUtf8(o->val);
    }
    PQconninfoFree(opcoes);
    params << QStringLiteral("DEFAULT COMPANY=") + Database1->param(QStringLiteral("DEFAULT COMPANY"));
    banco->setParams(params);
    banco->afterConnect = [this](db::Database &b) {
        ativaPapel(b);
        ajustaConvencoes(b);
    };
    banco->open();
    return banco;
}
