#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "DBGrid.h"
#include "Format.h"
#include "Guard.h"
#include "Query.h"
#include "Sessao.h"

#include <QFrame>
#include <QHeaderView>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(760, 420);

    ToolButton1 = addDivider(QStringLiteral("ToolButton1"));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), true);

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Inconsistencia->setSql({
        QStringLiteral("SELECT i.*, substr(i.descricao_erro, 1, 250) AS descricao"),
        QStringLiteral("  FROM orben_fis.inconsistencia_contabilizacao i"),
        QStringLiteral(" ORDER BY i.data, i.especie"),
    });

    cxGrid1 = new ui::DBGrid(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->setQuery(Q_Inconsistencia);
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);

    ui::connectGuarded(B_Imprime, &QToolButton::clicked, this,
                       &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    retranslateUi();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    using C = ui::GridColumn;
    auto coluna = [](const char *campo, const QString &titulo, int largura) {
        C c;
        c.fieldName = QString::fromLatin1(campo);
        c.caption = titulo;
        c.width = largura;
        return c;
    };
    C empresa = coluna("CODIGO_EMPRESA", tr("Empresa"), 70);
    empresa.footer = C::Footer::Count;
    empresa.footerFormat = tr("Total:,0");
    cxGrid1->setColumns({empresa, coluna("DATA", tr("Data"), 120), coluna("CHAVE", tr("Chave"), 90),
                         coluna("ESPECIE", tr("Espécie"), 80), coluna("DOCUMENTO", tr("Documento"), 90),
                         coluna("DESCRICAO", tr("Descrição"), 300)});
    cxGrid1->setFootersVisible(true);
    B_Imprime->setEnabled(bool(impressaoRelatorio));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = RazaoSocialEmpresa(EmpresaAtual());
    const QString hoje = db::dateToStr(DataHoraServidor().date());
    sPeriodoContabil = hoje + tr(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow()
{
    TF_Single_Form5::FormShow();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    if (impressaoRelatorio)
        impressaoRelatorio(*this);
}

TF_ProcessarContabilizacaoInconsistencia::CabecalhoRelatorio
TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() const
{
    return {sEmpresaContabil, sPeriodoContabil};
}
