#include "Modulo.h"

#include "Database.h"
#include "Dialogs.h"
#include "FabricaCotacaoCompra.h"
#include "Format.h"
#include "Guard.h"
#include "LanguageDispatcher.h"
#include "LocalizadorGrade.h"
#include "Query.h"
#include "LogAuditoria.h"
#include "RelogioModulo.h"
#include "ServicosImpressao.h"
#include "Sessao.h"
#include "TDataModule_Library.h"
#include "TF_Erro.h"
#include "TF_PesquisaGlobal.h"
#include "TF_PesquisaGlobal2.h"
#include "TF_PesquisaGlobal5Report.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

TF_Erro *F_Erro = nullptr;
TDataModule_Library *DataModule_Library = nullptr;
QWidget *F_CotacaoCompra = nullptr;

namespace modulo {
namespace {

constexpr QLatin1StringView MarcadorParametro{"*BDE*"};

// One global object: how it is made and where its reference lives.
struct Global {
    QObject *(*cria)();
    QObject *(*toma)(); // takes the reference and clears the global
};

template <typename T, T **ref>
QObject *toma()
{
    T *o = *ref;
    *ref = nullptr;
    return o;
}

// In creation order; LibExit destroys them in the same order.
const Global Globais[] = {
    {[]() -> QObject * { return F_PesquisaGlobal = new TF_PesquisaGlobal; }, &toma<TF_PesquisaGlobal, &F_PesquisaGlobal>},
    {[]() -> QObject * { return F_PesquisaGlobal2 = new TF_PesquisaGlobal2; },
     &toma<TF_PesquisaGlobal2, &F_PesquisaGlobal2>},
    {[]() -> QObject * { return F_PesquisaGlobal5 = new TF_PesquisaGlobal5; },
     &toma<TF_PesquisaGlobal5, &F_PesquisaGlobal5>},
    {[]() -> QObject * { return F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report; },
     &toma<TF_PesquisaGlobal5Report, &F_PesquisaGlobal5Report>},
    {[]() -> QObject * { return F_Erro = new TF_Erro; }, &toma<TF_Erro, &F_Erro>},
    {[]() -> QObject * { return DataModule_Library = new TDataModule_Library; },
     &toma<TDataModule_Library, &DataModule_Library>},
};

// The purchase lists shown modeless: they live until the module is released.
std::vector<QPointer<QWidget>> &telasAbertas()
{
    static std::vector<QPointer<QWidget>> t;
    return t;
}

bool g_iniciado = false;

} // namespace

bool iniciado() { return g_iniciado; }

void BlocoInicial()
{
    if (g_iniciado || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    for (const Global &g : Globais)
        g.cria();
    db::FormatSettings::current().shortDateFormat = QStringLiteral("dd/MM/yyyy");
    // The framework's printing screens reach the common routines through these.
    ServicosImpressao::logotipoEmpresa = LogotipoEmpresa;
    ServicosImpressao::verificaPermissao = VerificaPermissao;
    ServicosImpressao::dataHoraServidor = DataHoraServidor;
    g_iniciado = true;
}

QString CarregaParametrosConexao()
{
    db::Database &banco = *DataModule_Library->Database1;
    db::Query q(banco);
    q.setSqlText(QStringLiteral("SELECT * FROM orben.orben_session WHERE name LIKE '*BDE*%' ORDER BY n_value"));
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << q.field(QStringLiteral("NAME")).asString().remove(MarcadorParametro) + u'=' +
                      q.field(QStringLiteral("C_VALUE")).asString();
    q.close();
    q.setSqlText(QStringLiteral("DELETE FROM orben.orben_session WHERE name LIKE '*BDE*%'"));
    q.execSql();
    return linhas.join(u'\n');
}

void DBSync(PGconn *conexao)
{
    BlocoInicial();
    if (!g_iniciado)
        throw std::runtime_error("The purchasing module needs the host's QApplication before DBSync");
    // Qt shows top-level screens without an application window of the module's own.
    F_Erro->instalaComoTratador();

    db::Database &banco = *DataModule_Library->Database1;
    banco.closeDatasets();
    banco.close();
    banco.attach(conexao);
    const QString parametros = CarregaParametrosConexao();
    // The list can only be replaced while detached.
    banco.detach();
    banco.setParams(parametros.isEmpty() ? QStringList() : parametros.split(u'\n'));
    banco.attach(conexao);
    // Reads that may come from a standby, when the installation asks for it.
    DataModule_Library->AbreConexaoLeitura();

    bool numero = false;
    int idioma = banco.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&numero);
    // A number that names no language is as good as none.
    if (!numero || idioma < i18n::Portuguese || idioma > i18n::English)
        idioma = i18n::Portuguese;
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(idioma);
    // The grid's own texts keep the file's wording above the language's translations.
    if (DataModule_Library->cxLocalizer->ativo())
        DataModule_Library->cxLocalizer->ativa();
}

void Ex_F_CotacaoCompra(bool modal)
{
    F_CotacaoCompra = CriaCotacaoCompra(nullptr);
    ExibeCotacaoCompra(F_CotacaoCompra, modal);
}

void ExibeCotacaoCompra(QWidget *form, bool modal)
{
    if (!form)
        return;
    if (!modal) {
        telasAbertas().emplace_back(form);
        form->show();
        return;
    }
    std::unique_ptr<QWidget> tela(form);
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = RelogioLocal();
    if (!RelogiosCompativeis(servidor, local)) {
        ui::Dialogs::instance().message(
            ui::MessageKind::Warning,
            QCoreApplication::translate("Modulo", "Data/hora do servidor é muito diferente do computador local."),
            ui::btOk);
    } else if (auto *dialogo = qobject_cast<QDialog *>(form)) {
        ui::Dialogs::instance().showModal(*dialogo);
    } else {
        // A screen that is not a dialog runs modal in a loop of its own.
        form->setWindowModality(Qt::ApplicationModal);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        while (form->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (F_CotacaoCompra == form)
        F_CotacaoCompra = nullptr;
}

void LibExit()
{
    // Screens first, while the database they read is still there.
    for (auto &t : telasAbertas())
        delete t.data();
    telasAbertas().clear();
    F_CotacaoCompra = nullptr;
    // Nothing of the module may stay installed in the host's application.
    ui::setErrorHandler({});
    if (DataModule_Library)
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(i18n::Portuguese);
    for (const Global &g : Globais)
        delete g.toma();
    ServicosImpressao::logotipoEmpresa = nullptr;
    ServicosImpressao::verificaPermissao = nullptr;
    ServicosImpressao::dataHoraServidor = nullptr;
    g_iniciado = false;
}

} // namespace modulo
