// The working screen of one purchase process ("Detalhes Compra de Suprimentos"): the
// process header, edited on the list's current row and saved with it; the item panel
// with the requested materials; the "Valor Ideal" column with the lowest offer of each
// item; and one column per participating supplier, built at run time and named by its
// position, where the offers are typed and compared.
//
// The screen keeps its widgets, bindings and the routines the other quotation screens
// call; it leans on three parts of its own: the rules of the numbers (RegrasCotacao, pure),
// the writes and their transactions (GravacaoCotacao, no widgets), each supplier position
// (PainelFornecedor, its dataset, editors and requests) and the grid's column map and
// styles (ColunasCotacao). The screen's own code is spread by concern: construction
// (TF_CotacaoCompraDetalhe.cpp), layout and texts (CotacaoLayout.cpp), datasets
// (CotacaoConsultas.cpp), the item grid (CotacaoGrade.cpp), the participations
// (CotacaoParticipacao.cpp, CotacaoInclusao.cpp), prices (CotacaoPrecos.cpp), control
// states (CotacaoEstado.cpp), requests (CotacaoSolicitacoes.cpp), winners
// (CotacaoVencedor.cpp), closing (CotacaoFechamento.cpp), payment conditions
// (CotacaoCondicoes.cpp), side dialogs (CotacaoDialogosLaterais.cpp) and invitations
// (CotacaoConvites.cpp).
#pragma once

#include "ColunasCotacao.h"
#include "DataWidgets.h"
#include "Decimal.h"
#include "GravacaoCotacao.h"
#include "PainelFornecedor.h"
#include "Query.h"
#include "QueryModel.h"
#include "TF_DetailGrid2.h"

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct EscolhaVencedores;
namespace compras {
class AjusteLargurasCotacao;
}
class LeituraParticipacoes;
class ListaEntidade;
class PrazoRespostaCotacao;
class QFrame;
class QItemSelectionModel;
class QTemporaryDir;
class RelatorioProposta;
class TF_CotacaoCompraDetalheFechamento;
class TEntidade;
class QLabel;
class QScrollArea;
class QTableView;
class QTimer;
class QToolButton;

class TF_CotacaoCompraDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `mainTable` is the list's process query, `empresa` its company list (whose current
    // row is the company chosen in the list).
    TF_CotacaoCompraDetalhe(db::Query *mainTable, db::Query *empresa, QWidget *parent = nullptr);
    ~TF_CotacaoCompraDetalhe() override;
    void retranslateUi() override;

    // A place or code chosen in a search.
    struct LocalEntrega {
        QVariant codigo;
        QString descricao;
    };

    // --- routines the other quotation screens use ----------------------------------------
    int TotalFornecedores(bool AForcaAtualizacao = true);
    QObject *BuscaComponenteFornecedor(const QString &ANome) const;
    static QString SufixoNomeComponente(const QString &ANome);
    void CriaPainelFornecedor(int n);
    void MontaConsultaMateriais();
    void OpenQueryFornecedor();
    void AtualizaGradesFornecedores();
    void PosicionaPaineisFornecedores(bool oculta);
    void HabilitaDesabilitaGrid();
    void HabilitaDesabilitaBotaoVencedor();
    // The currency switch of the item query ("N": one currency, totals as typed).
    QString converter() const { return m_converter; }
    // The position's parts; none for a position not built.
    PainelFornecedor *painel(int n) const;
    // The quotation of the open process.
    qint64 idCotacao() const { return m_idCotacao; }
    // Whether some offer line of the quotation is a winner.
    bool ExisteVencedor();
    // The list's process row the screen works on.
    db::Query &processo() const { return *m_lista; }
    // The item query (one row per material, the positions' columns side by side).
    db::Query &itens() const { return *Q_Material; }
    // The highest position whose parts exist.
    int posicoesCriadas() const { return FUltimoIndiceFornecedorCriado; }
    // The process's traced items as last loaded (-1: the BRC normative is off or no item).
    int itensRastreados() const { return FItensRastreados; }

    // Winners (CotacaoVencedor.cpp) ------------------------------------------------------
    // "&Obter Vencedor" determines the winners, "Limpar Venced&or" undoes that.
    void b_vencedorClick();
    // Makes position n the winner of the current item, with a justification.
    void AlterarVencedor(int n);
    // Chooses the current item's winners and quantities (several winners allowed).
    void AdicionarRemoverVencedor(int n);
    // Refuses a traced item among untraced ones and the reverse.
    void ValidaMaterialBRC();
    // Stores a change of the current item's winner to participation `participacao`
    // (supplier `fornecedorNovo`) with its justification and audit row, in one transaction.
    void mudaVencedor(qlonglong participacao, int fornecedorNovo, const QString &justificativa);

    // Closing (CotacaoFechamento.cpp) -----------------------------------------------------
    // Closes or reopens the offer of position n.
    void EncerrarCotacao(int n);
    // "&Fechar Compra" closes the purchase into orders; "&Reabrir Compra" shows them again.
    void b_FecharCotacaoClick();
    // The process's orders as "year/number", in number order, as stored now.
    QStringList OrdensDoProcesso();
    // An order whose instalments do not add up to its total.
    struct Divergencia {
        QString oc;
        db::Decimal parcelas, total;
    };
    // Releases the orders shown (`naTela`) for approval, all or none: the first order
    // whose instalments differ from its total stops it and is returned.
    std::optional<Divergencia> LiberaOrdens(const QStringList &naTela);
    // Deletes the orders shown, all or none; true when none is left.
    bool DesfazFechamento(const QStringList &naTela);
    // The payment-condition register, opened from position n's panel.
    void btnCadastroPrazoPagamentoClick(int n);

    // Part of the participations (CotacaoParticipacao.cpp) -------------------------------
    void IncluiParticipante();
    // Adds one participation for `codigoFornecedor`; `codigoMaterial` is the item the
    // supplier's contract is looked up for (none: no contract).
    void InsereFornecedor(const QVariant &codigoMaterial, int codigoFornecedor);
    // The same for the item current in the item query.
    void InsereFornecedor(int codigoFornecedor);
    // The supplier's BRC homologation in force (0: none; -1: no supplier).
    int VerificaHologBRCFornecedor(int codigoFornecedor);
    // With the BRC normative and traced items, a supplier joins only with a homologation
    // in force covering every traced item's type (a message and SilentAbort otherwise).
    void VerificaBRCParticipante(int codigoFornecedor, const QString &nome);
    void ExcluiParticipante(int n);
    void AlteraParticipante(int n);
    // Stores the participation of position n when it is being edited (0: every one).
    void AtualizaDadosFornecedor(int AIndiceFornecedor);
    // Recomputes the offer total of position n from its lines (in the participation).
    void ValorTotalFornecedor(int n);

    // Prices (CotacaoPrecos.cpp) ---------------------------------------------------------
    // Stores the item row being edited: checks, recomputation, the offer lines of the
    // changed positions and their totals, in one transaction. Throws (SilentAbort after
    // a message) when refused; the row then stays in edit with what was typed.
    void AtualizaDadosMateriais();
    void RecalculaTotalItem();
    // Asks for a justification of each changed offered quantity that differs from the
    // requested one (an unjustified one goes back to what it was); returns what to store
    // or clear with the row.
    std::vector<compras::JustificativaQuantidade> ValidaQuantidadeItem();
    void ValidaValorItem();
    void VerificaCotacaoEncerrada();

    // Side dialogs (CotacaoDialogosLaterais.cpp): position n's remarks and history, the
    // supplier's pending credits, the current item's purchase background.
    void AlterarObservacao(int n);
    void VerificarCreditos(int n);
    void cxGridDBTableView5Column4PropertiesButtonClick();

    // Invitations (CotacaoConvites.cpp) --------------------------------------------------
    // The personal web-quotation address of a participation, from the list's token
    // service; empty when the service gives none.
    void setLinkCotacaoWeb(std::function<QString(qint64 idCotacaoCompraFornecedor)> f) { LinkCotacaoWeb = std::move(f); }
    // Invites the supplier of position n in its panel's format.
    void EnviarProposta(int n);
    // Invites every open e-mail and web participation at once.
    void b_EnviarConviteClick();
    // The composer for the suppliers, with the file attached for all (none: empty) and
    // the ready-made text of web invitations (`convitesWeb`) or of e-mailed forms; true
    // when it queued the e-mails.
    bool NotificarFornecedores(const ListaEntidade &lista, const QString &anexo, bool convitesWeb);
    void AtualizaTipoEnvioFornecedor(const QString &Tipo, qint64 CodigoFornecedor);
    // The invitation form (made on first use).
    RelatorioProposta &proposta();
    // The folder the invitation files are written to: a private one of this screen.
    QString pastaTrabalho();

    void B_LocalizaClick();
    void b_LocalClick();

    // Requests of the process (CotacaoSolicitacoes.cpp) ---------------------------------
    struct SolicitacaoEscolhida {
        int ano = 0;
        int numero = 0;
        int tipoBRC = 0; // the material's BRC type; > 0: traced
        QString descricaoBRC;
    };
    void b_AdicionaSolicitacaoClick();
    void b_ExcluiSolicitacaoClick();
    // Adds the requests, in the given order, in one transaction: the BRC conditions are
    // checked first and a refusal adds none; the grid and the supplier columns are then
    // reloaded and the contract suppliers that joined (or did not fit) are told. False
    // when nothing was added, after telling the person why.
    bool IncluiSolicitacoes(const std::vector<SolicitacaoEscolhida> &solicitacoes);
    // The company chosen on the process list (the process's own when the list has none).
    int EmpresaDaLista() const;
    // Reads the list's current process into the screen: parameters, supplier positions,
    // items, participations and the controls' states (the show does it; reloading too).
    void CarregaProcesso();

    // The first save of a process: the base save writes and commits the process row on
    // its own, then this step (given by the list) makes its quotation row. A failure of
    // the step leaves the row in edit and a repeated save runs it again.
    void setCriaCotacaoDoProcesso(std::function<void(db::Query &)> f) { CriaCotacaoDoProcesso = std::move(f); }
    void Grava() override;

protected:
    void FormShow() override;
    bool FormClose() override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // Widgets, datasets and state: reached by the screen's own code only (the other
    // screens and the tests find controls by name).
    // --- toolbar and header ----------------------------------------------------------
    QToolButton *B_Localiza;
    QToolButton *b_EnviarConvite;
    QToolButton *b_vencedor;
    QToolButton *b_FecharCotacao;
    QWidget *Panel1;
    QLabel *lblProcesso;
    ui::DBText *DBText2;
    QLabel *lblDescricao;
    ui::DBEdit *DBEdit2;
    QLabel *lblLocalEntrega;
    ui::DBEdit *DBEdit3;
    QToolButton *b_Local;
    ui::DBText *DBText1;
    QLabel *lblDataAbertura;
    ui::DBText *DBText3;
    QLabel *lbOrdemCompra;
    ui::DBText *DBTxtOrdemCompra;
    ui::DBCheckBox *DBCkB_Redespacho;
    QLabel *Destino;
    ui::DBText *DBT_Destino;
    QToolButton *SpeedButton3;
    QToolButton *SpeedButton2;
    PrazoRespostaCotacao *prazoResposta; // the answer deadline (its own file)

    // --- item panel and "Valor Ideal" ------------------------------------------------
    QFrame *pnlLabels;
    QToolButton *b_AdicionaSolicitacao;
    QToolButton *b_ExcluiSolicitacao;
    QToolButton *btnAdicionaFornecedor;
    QLabel *imgBRCFOOD;
    QTableView *cxGridDBTableView5;
    QFrame *Panel23;
    QFrame *pnlFornecedorTotal;
    QTableView *cxGridValorIdeal;
    QLabel *lblTotalValorIdeal;
    QScrollArea *ScrollBox1;

    // --- datasets ----------------------------------------------------------------------
    db::Query *Q_Material;
    db::Query *Q_Parametros;
    db::Query *Q_VerificaConversao;
    db::Query *Q_ExisteOrdemCompra;
    db::Query *Q_TotalFornecedores;
    db::Query *Q_Dados_Empresa;

    // --- state -------------------------------------------------------------------------
    int FUltimoIndiceFornecedorCriado = 0;
    bool FConsultandoMaterial = false;
    bool FInserindoFornecedor = false;
    int FItensRastreados = -1;
    bool v_permiteAlterar = false;
    bool FHintDisplayed = false;
    int FGridRecord = -1;
    int FItem = -1;
    QTimer *FHintTimer;
    compras::AjusteLargurasCotacao *m_larguras = nullptr; // the offer grids' widths (the buyer's)

    std::function<QString(qint64)> LinkCotacaoWeb;
    std::function<void(db::Query &)> CriaCotacaoDoProcesso;
    TF_CotacaoCompraDetalheFechamento *F_CotacaoCompraDetalheFechamento = nullptr;

    // Layout (CotacaoLayout.cpp) and datasets (CotacaoConsultas.cpp)
    void criaConsultas();
    void configuraGrade();
    void DefineTextosBotoes();
    void criaCabecalho(QWidget *area, db::Query *mainTable, db::Query *empresa);
    void criaPainelItens(QWidget *area);
    void criaPainelValorIdeal(QWidget *area);
    std::optional<LocalEntrega> PesquisaLocalEntrega();
    // The word search over a code and description statement; null when given up.
    QVariant PesquisaCodigo(const QString &sql);
    void AtualizaEstadoCabecalho();
    void DBEdit3Exit();
    void DBCkB_RedespachoClick();
    void DBEdit2Change();
    void ajustaAlturas();

    // Grid (CotacaoGrade.cpp)
    void ligaVisao(QTableView *v);
    void configuraVisaoFornecedor(int n);
    void configuraColunas();
    // The item statement in two steps, so that a first opening builds its panels while
    // the server works: the reads it depends on and the statement sent; then its rows.
    void iniciaConsultaMateriais(int total);
    void concluiConsultaMateriais();
    // Opens every position's participation from one reading.
    void abreParticipacoes(int total, const LeituraParticipacoes &leitura);
    void mudouLinhaVisao(const QModelIndex &atual, const QModelIndex &anterior);
    void estiloCelula(int linha, int coluna, ui::CellStyle &estilo);
    bool celulaEditavel(int linha, int coluna) const;
    void mostraDica(QTableView *v, const QPoint &pos, bool itens);
    QString textoDicaMaterial(int linha) const;
    QString textoDicaPercentual(int n, int linha) const;
    void sincronizaRolagem(int valor);
    void Q_MaterialAfterOpen();
    bool filtraEventoGrade(QObject *watched, QEvent *e);
    // Enter and Tab in the offer grids: a cell editor's go to its delegate (store, next
    // cell), a grid's own move to its next cell.
    enum class TeclaGrade { Outra, DoEditor, Tratada };
    TeclaGrade teclaGrade(QObject *watched, QEvent *e);
    void proximaCelula(QTableView *v, bool volta);

    void ligaDialogosLaterais();

    // Participations (CotacaoParticipacao.cpp)
    void ligaPainel(PainelFornecedor &p);
    PainelFornecedor::Contexto contextoPaineis() const;
    void Q_FornecedorBeforePost(int n);
    void gravaParticipacao(int n);
    void btnMoedaClick(int n);
    void btnLocalEntregaClick(int n);
    void btnAdicDocumentoClick(int n);
    void btnExcDocumentoClick(int n);
    void txtAnexoClick(int n);
    QString calculaConversor(int n) const;

    // Prices (CotacaoPrecos.cpp)
    void validaTiposEUnidades();
    compras::GravacaoCotacao gravacao() const;
    std::vector<compras::LinhaOferta> linhasAlteradas(const std::vector<int> &posicoes) const;
    std::vector<int> posicoesAlteradas() const;
    db::Decimal valorIndice(int n);
    db::Decimal somaValorIdeal() const;

    // Winners (CotacaoVencedor.cpp)
    void travaCotacao();
    // Refuses with the "another user" messages when the stored state is not the one the
    // button shows (`apurando`: the button determines).
    void verificaOutroUsuario(bool apurando);
    void verificaPropostasAbertas();
    void verificaCondicoesApuracao();
    void verificaVencedoresBRC();
    void releItensAposFalha();
    // Stores the current item's winners chosen in the winners dialog with their
    // justifications (a null text: that justification was not asked), in one transaction.
    void gravaVencedores(const EscolhaVencedores &e);

    // Closing (CotacaoFechamento.cpp)
    // Refuses with the "another user" messages when the stored orders and winners do not
    // match what the button shows (`fechando`: it closes).
    void verificaFechamentoOutroUsuario(bool fechando, bool ordens, bool vencedor);
    // Under the lock: refuses when the stored orders are not the ones shown.
    void verificaOrdensNaTela(const QStringList &naTela);
    void mostraFechado(const QStringList &ordens);
    void mudaSituacaoNaTela(const QString &situacao);
    TF_CotacaoCompraDetalheFechamento &fechamento();

    // States (CotacaoEstado.cpp)
    void DefineEstadoControles();
    // Requests (CotacaoSolicitacoes.cpp)
    void recarregaItens(const QVariant &material);
    bool solicitacaoIndisponivel(const std::exception_ptr &e);

    // Invitations (CotacaoConvites.cpp)
    void variaveisConvite(TEntidade &e, int n);
    // "<LINK_COTACAO>" of position n; false when the web address came back empty.
    bool linkConvite(TEntidade &e, int n);
    // Whether the company uses the web process, and whether position n is invited
    // through it (its own page).
    bool utilizaProcessoWeb() const;
    bool conviteWeb(int n) const;
    std::unique_ptr<RelatorioProposta> m_proposta;
    std::unique_ptr<QTemporaryDir> m_pastaConvites;

    db::Query *m_lista;
    db::Query *m_empresa;
    std::map<int, std::unique_ptr<PainelFornecedor>> m_paineis;
    ui::QueryModel *m_modelo = nullptr;
    QItemSelectionModel *m_selecao = nullptr;
    QList<QPointer<QTableView>> m_visoes;
    qint64 m_idCotacao = 0;
    QString m_converter = QStringLiteral("N");
    bool m_construida = false;
    bool m_mudandoLinha = false;
    bool m_rolando = false;
    bool m_gravandoItem = false;
    bool m_existeVencedor = false;
    bool m_variosVencedores = false;
    int m_codigoEmpresa = 0;
    compras::ColunasCotacao m_colunas;
    std::map<int, db::Decimal> m_indices; // position -> currency index, this opening
};
