// The purchase-request detail ("Detalhe Solicitação de Compra"): one request of the
// list's query entered, changed or viewed, with the checks of each field as it is left
// or searched, the material's stock, consumption and pending figures, the request's
// attachments and its classification (cost object and account). Storing the row runs
// the list query's store checks.
#pragma once

#include "DBGrid.h"
#include "DataWidgets.h"
#include "Query.h"
#include "TF_DetailGrid2.h"
#include "UpdateSql.h"

#include <QVariantMap>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TF_Solicitacao_Compra2_Novo;

class TF_Detalhe_Solicitacao_Compra2_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Detalhe_Solicitacao_Compra2_Novo(TF_Solicitacao_Compra2_Novo *lista, QWidget *parent = nullptr);
    ~TF_Detalhe_Solicitacao_Compra2_Novo() override;
    void retranslateUi() override;

    // The configuration value read at each showing (1: unified chart of accounts).
    int plano_contas_unificado = 0;

    // Opens the list's current row with every field and button locked but "&Sair" and
    // viewing attachments.
    void ConsultaSomenteLeitura(db::Query *query);

    // What the store checks ask of the screen.
    bool ClassificacaoVisivel() const;
    bool HaPendencias() const;

    // Field checks and searches (also run by the save buttons).
    void DBEdit2Exit();
    void SpeedButton6Click();
    void DBEdit11Exit();
    void b_usuarioClick();
    void DBEdit1Exit();
    void b_EmpresaClick();
    void DBEdit13Exit();
    void B_AlmoxarifadoClick();
    void edtOrdemServicoExit();
    void btnOrdemServicoClick();
    void DBEdit12Exit();
    void DBEdit14Exit();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void verifica_conta_contabil(const QVariant &codigo_empenho);
    void AtualizaIndicadores();
    void B_AdicionaAnexoClick();
    void B_ExcluiAnexoClick();
    void B_VisualizaAnexoClick();
    void B_SolicitacoesPendentesClick();
    void AdrockDBRadioGroup1Click();

    // Top panel.
    QLabel *lblData, *lblSolicitacao, *lblEmpresa, *Label8;
    ui::DBDateEdit *AdrockDBDateTimeEdit1;
    ui::DBEdit *DBEdit8, *DBEdit7, *DBEdit1;
    QGroupBox *AdrockDBRadioGroup1;
    QRadioButton *rbEstoque, *rbAplicacaoDireta;
    QButtonGroup *m_tipos;
    QToolButton *b_Empresa;
    QTabWidget *PageControl1;
    QWidget *TabGeral, *TabAnexos;
    // Page "Geral".
    QLabel *lblMaterial, *lblFamilia, *lblGrupo, *lblObservacao, *lblMarca, *lblQtde, *lblPrevEntrega,
        *lblSolicitante, *Label21, *lblUsoInterno, *lblAlmoxarifado, *lblAlmoxarifadoNome, *lblOrdemServico,
        *txtOrdemServico;
    ui::DBEdit *DBEdit2, *DBEdit4, *DBEdit6, *DBEdit9, *DBEdit5, *DBEdit3, *DBEdit10, *DBEdit11, *DBEdit13,
        *edtOrdemServico;
    ui::DBMemo *DBMemo1, *DBMemo2;
    ui::DBDateEdit *AdrockDBDateTimeEdit2;
    ui::DBCheckBox *DBCheckBox1;
    QToolButton *SpeedButton6, *b_usuario, *B_Almoxarifado, *btnOrdemServico;
    // Figures.
    QGroupBox *GrupoEstoque, *GrupoConsumo, *GroupBox2;
    QLabel *lblAtual, *lblMinimo, *lblMaximo, *lblMesAtual, *lblMesAnterior, *lblConsumoMedio, *lblSolPendentes,
        *lblOrdPendentes, *lblPrecoUltima;
    QLabel *stEstoqueInicial, *stEstoqueMinimo, *stEstoqueMaximo, *stConsumoAtual, *stConsumoAnterior,
        *stConsumoTrimestral, *stSolicitacoesPendentes, *stOrdensPendentes, *stPrecoUltimaCompra;
    QToolButton *B_SolicitacoesPendentes;
    // Classification.
    QGroupBox *GroupBox1;
    QLabel *lblObjetoCusto, *lblEmpenho, *Label17, *Label18;
    ui::DBEdit *DBEdit12, *DBEdit14;
    QToolButton *SpeedButton4, *SpeedButton5;
    // Page "Anexos".
    QToolButton *B_AdicionaAnexo, *B_ExcluiAnexo, *B_VisualizaAnexo;
    ui::DBGrid *DBGridAnexos;
    QAction *AdicionaAnexo1, *ExcluiAnexo1, *VisualizaAnexo1;

    db::Query *Q_Anexos;
    db::UpdateSql UPD_Anexos;
    db::Query *Q_Indicadores;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    bool FormClose() override;

private:
    void criaTopo(QWidget *area);
    void criaGeral();
    void criaIndicadores(QWidget *pai, class QGridLayout *g, int linha);
    void criaClassificacao(QWidget *pai);
    void criaAnexos();
    void ligaEventos();
    void HabilitaEdicao(bool habilita);
    void VerificaPermissaoEmpenho();
    void VerificaAplicacaoDireta();
    void mostraClassificacao();
    void leTipo();
    void preencheRotulos();
    void ValidaAlmoxarifadoDaLinha(double almoxarifado);
    void contaPadraoDoMaterial(const QVariant &familia, const QVariant &grupo, const QVariant &material);
    // Runs the account field's exit when it holds text, else the material's exit.
    void verificaContaOuMaterial();
    // Focuses a field and stops with the message.
    [[noreturn]] void recusaEm(QWidget *campo, int tipo, const QString &texto);
    QVariant pesquisa(const QString &sql, int colunaResultado, const QVariantMap &parametros = {});
    QVariant pesquisa2(const QString &sql, int colunaResultado, int operadorPadrao, int colunaPadrao,
                       const QVariantMap &parametros = {});
    void poeValor(const char *campo, const QVariant &valor);
    QVariant valor(const char *campo) const;
    bool editando() const;
    void Q_AnexosGrava(db::Query &q);

    TF_Solicitacao_Compra2_Novo *m_lista;
    bool m_somenteLeitura = false;
    // The material whose lead time last set the delivery date of the new row.
    QVariant m_materialPrevisao;
    int m_alturaClassificacao = 0;
    int m_verificando = 0; // field checks running
};
