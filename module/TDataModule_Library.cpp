#include "TDataModule_Library.h"

#include "BancoLeitura.h"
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
    // The reads of a standby filter by the same company.
    if (DatabaseLeitura && DatabaseLeitura->connected()) {
        db::BoundParams p;
        p.add(db::bindValue(empresa));
        DatabaseLeitura->exec(QStringLiteral("SELECT pkg_orben.set_empresa($1)"), p);
    }
}

QStringList TDataModule_Library::ParametrosCopiados(const QList<QPair<QString, QString>> &host, bool leitura)
{
    // Where and as whom the host's connection works: the same servers, database and user.
    // With several servers, the rule that picks one of them (target_session_attrs: a
    // secondary connection of a writing screen must reach the primary too) and how long
    // to wait for each before the next; the host's other options stay with it.
    static const char *const copiadas[] = {"host", "hostaddr", "port", "dbname", "user", "password", "passfile",
                                           "sslmode", "target_session_attrs", "load_balance_hosts",
                                           "connect_timeout"};
    QStringList params;
    for (const auto &[chave, valor] : host) {
        if (valor.isEmpty() || (leitura && chave == QLatin1String("target_session_attrs")))
            continue;
        for (const char *k : copiadas)
            if (chave == QLatin1String(k))
                params << chave + u'=' + valor;
    }
    if (leitura)
        params << QStringLiteral("target_session_attrs=prefer-standby");
    return params;
}

QStringList TDataModule_Library::parametrosHost(bool leitura) const
{
    PGconn *host = Database1->handle();
    if (!host)
        throw db::DatabaseError(QStringLiteral("08003"),
                                tr("Não há conexão com o banco de dados"));
    QList<QPair<QString, QString>> opcoes;
    PQconninfoOption *lista = PQconninfo(host);
    for (PQconninfoOption *o = lista; o && o->keyword; ++o)
        if (o->val)
            opcoes.append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
    PQconninfoFree(lista);
    QStringList params = ParametrosCopiados(opcoes, leitura);
    params << QStringLiteral("DEFAULT COMPANY=") + Database1->param(QStringLiteral("DEFAULT COMPANY"));
    return params;
}

std::unique_ptr<db::Database> TDataModule_Library::AbreConexaoSecundaria(const QString &alias)
{
    auto banco = std::make_unique<db::Database>(alias);
    banco->setParams(parametrosHost(false));
    banco->afterConnect = [this](db::Database &b) {
        ativaPapel(b);
        ajustaConvencoes(b);
    };
    banco->open();
    return banco;
}

void TDataModule_Library::AbreConexaoLeitura()
{
    DatabaseLeitura.reset();
    if (!m_configuracao.LeituraStandby() || !Database1->handle())
        return;
    try {
        const QVariant empresa = Database1->scalar(QStringLiteral("SELECT pkg_orben.get_empresa()"));
        auto banco = std::make_unique<db::Database>(AliasBancoLeitura);
        banco->setParams(parametrosHost(true));
        banco->afterConnect = [this, empresa](db::Database &b) {
            // Nothing is ever written through it, even when it reached the primary.
            b.exec(QStringLiteral("SET default_transaction_read_only = on"));
            ativaPapel(b);
            ajustaConvencoes(b);
            db::BoundParams p;
            p.add(db::bindValue(empresa));
            b.exec(QStringLiteral("SELECT pkg_orben.set_empresa($1)"), p);
        };
        banco->open();
        DatabaseLeitura = std::move(banco);
    } catch (const std::exception &e) {
        // The reads go to the main connection: slower for the primary, never wrong.
        qWarning("compras: the read connection for standby servers could not be opened (%s); "
                 "reads use the main connection",
                 e.what());
    }
}
