// The user guide's screenshots: opens the real screens on a demo database, offscreen, as
// a buyer reaches them, and writes each one as a small PNG into a folder. Any screen
// that cannot be opened (a message instead of it, a control missing) ends the run with
// a failure, so that the guide never shows a screen the module no longer has.
//
//   capturas_guia DIR DBNAME        (PGHOST / PGUSER from the environment)
#include "Database.h"
#include "Engine.h"
#include "Output.h"
#include "Query.h"
#include "ScriptedDialogs.h"
#include "SessaoHost.h"
#include "TF_CotacaoCompra.h"
#include "TF_CotacaoCompraDetalhe.h"
#include "TF_Historico_Consumo_Compras.h"
#include "TF_Rel_Historico_Consumo_Compras.h"
#include "TF_Solicitacao_Compra2_Novo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <cstdio>
#include <stdexcept>

namespace {

QString g_pasta;
QStringList g_feitas;

[[noreturn]] void falha(const QString &porque)
{
    throw std::runtime_error(porque.toStdString());
}

// A screen as the guide shows it: palette colours (small files), at most 1280 wide.
void salva(QWidget &w, const char *nome)
{
    QApplication::processEvents();
    QImage img = w.grab().toImage();
    if (img.isNull())
        falha(QStringLiteral("%1: nothing to capture").arg(QLatin1String(nome)));
    if (img.width() > 1280)
        img = img.scaledToWidth(1280, Qt::SmoothTransformation);
    img = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString arquivo = QDir(g_pasta).filePath(QLatin1String(nome) + QStringLiteral(".png"));
    if (!img.save(arquivo, "PNG", 0))
        falha(QStringLiteral("%1: cannot be written").arg(arquivo));
    g_feitas << arquivo;
}

template <typename T = QWidget>
T *controle(QObject &tela, const char *nome)
{
    T *w = tela.findChild<T *>(QLatin1String(nome));
    if (!w)
        falha(QStringLiteral("%1 has no control %2").arg(tela.objectName(), QLatin1String(nome)));
    return w;
}

void semMensagens(ui::ScriptedDialogs &d, const char *onde)
{
    if (!d.messageTexts().isEmpty())
        falha(QStringLiteral("%1: %2").arg(QLatin1String(onde), d.messageTexts().join(QStringLiteral(" | "))));
}

// The process list with every status, then the quotation screens of two processes.
void processos(ui::ScriptedDialogs &d)
{
    TF_CotacaoCompra lista;
    lista.resize(1280, 760);
    lista.show();
    QApplication::processEvents();
    semMensagens(d, "process list");
    salva(lista, "01_lista_processos");

    const auto abre = [&](const QString &descricao, const std::function<void(TF_CotacaoCompraDetalhe &)> &f) {
        if (!lista.Q_Maintable->locate(QStringLiteral("DESCRICAO"), {descricao}))
            falha(QStringLiteral("the demo lists no process \"%1\"").arg(descricao));
        bool aberta = false;
        d.onModal([&](QDialog &tela) {
            aberta = true;
            auto &detalhe = dynamic_cast<TF_CotacaoCompraDetalhe &>(tela);
            detalhe.resize(1400, 860);
            QApplication::processEvents();
            f(detalhe);
            tela.reject();
        });
        controle<QToolButton>(lista, "B_Altera")->click();
        if (!aberta)
            falha(QStringLiteral("the quotation of \"%1\" did not open").arg(descricao));
        semMensagens(d, "quotation screen");
    };

    // Inviting: the suppliers' panels and the approved requests a process can take.
    abre(QStringLiteral("CONVITES - MATERIAL DE ESCRITÓRIO DO ADMINISTRATIVO"), [&](TF_CotacaoCompraDetalhe &t) {
        salva(t, "02_cotacao_convites");
        bool dialogo = false;
        d.onModal([&](QDialog &s) {
            dialogo = true;
            s.resize(900, 480);
            salva(s, "03_incluir_solicitacao");
            s.reject();
        });
        controle<QToolButton>(t, "b_AdicionaSolicitacao")->click();
        if (!dialogo)
            falha(QStringLiteral("the request dialog did not open"));
    });
    // Comparing typed offers, with the chart.
    abre(QStringLiteral("MATERIAL DE ESCRITÓRIO - REPOSIÇÃO DE DEZEMBRO"), [&](TF_CotacaoCompraDetalhe &t) {
        salva(t, "04_cotacao_ofertas");
        auto *alternador = controle<QToolButton>(t, "btnGrafico");
        alternador->click();
        QApplication::processEvents();
        QWidget *grafico = t.findChild<QWidget *>(QStringLiteral("GraficoCotacao"));
        if (!grafico || !grafico->isVisible())
            falha(QStringLiteral("the comparison chart did not show"));
        salva(*grafico, "05_grafico_cotacao");
        alternador->click();
    });
}

// The request list, and the consumption history with its chart and printed page.
void solicitacoes(ui::ScriptedDialogs &d)
{
    {
        TF_Solicitacao_Compra2_Novo s;
        s.resize(1280, 720);
        s.show();
        QApplication::processEvents();
        semMensagens(d, "request list");
        salva(s, "06_solicitacoes");
    }
    TF_Historico_Consumo_Compras h;
    h.resize(900, 760);
    h.show();
    h.DateEdit1->setDate(QDate::currentDate().addYears(-2));
    h.DateEdit2->setDate(QDate::currentDate().addDays(1));
    h.Edit_Ano_Sol_Inicial->setValue(1999);
    h.Edit_Ano_Sol_Final->setValue(9999);
    h.SpeedButton2->click();
    QApplication::processEvents();
    semMensagens(d, "history search");
    if (h.Q_Solicitacao->isEmpty())
        falha(QStringLiteral("the history lists no request"));
    salva(h, "07_historico_consumo");

    TF_Rel_Historico_Consumo_Compras rel;
    rel.AbreSolicitacoes({h.Q_Solicitacao->field(QStringLiteral("SEQUENCIAL_SOLICITACAO")).value().toLongLong()});
    const report::Document doc = report::render(rel.QuickRep1);
    if (doc.pageCount() < 1)
        falha(QStringLiteral("the history report has no page"));
    QImage pagina = report::pageImage(doc, 0, 80);
    QLabel vista;
    vista.setPixmap(QPixmap::fromImage(pagina));
    vista.resize(pagina.size());
    salva(vista, "08_relatorio_historico");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: capturas_guia DIR DBNAME\n");
        return 2;
    }
    g_pasta = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_pasta);
    try {
        // The demo's buyer, in the session the host prepares for the module.
        db::Database banco{QStringLiteral("Data_Base")};
        banco.setParams({QStringLiteral("dbname=") + QString::fromLocal8Bit(argv[2]), QStringLiteral("user=comprador")});
        banco.open();
        preparaSessao(banco.handle(), 1);
        escreveParametrosModulo(banco.handle(), QStringLiteral("1"), 1);
        ui::ScopedScriptedDialogs dialogos;
        processos(*dialogos);
        solicitacoes(*dialogos);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "capturas_guia: %s\n", e.what());
        return 1;
    }
    for (const QString &f : g_feitas)
        std::printf("%s\n", qPrintable(f));
    return 0;
}
