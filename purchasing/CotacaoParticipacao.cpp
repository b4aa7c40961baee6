// The participations of the quotation screen: the requests of each position wired to the
// screen's routines, loading the participations into their columns, the searches of
// currency and delivery place, the attachment, storing a participation, and removing
// one. The positions' own editors are PainelFornecedor's; adding suppliers and editing a
// supplier's contact data have dialogs of their own.
#include "TF_CotacaoCompraDetalhe.h"

#include "ConsultaMateriais.h"
#include "LeituraParticipacoes.h"
#include "Consultas.h"
#include "Sessao.h"
#include "DBRadioGroup.h"
#include "DatabaseError.h"
#include "Desktop.h"
#include "PrivateTempFile.h"
#include "Dialogs.h"
#include "Guard.h"
#include "TF_Loading.h"
#include "Transaction.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace {

// Connects each supplier position of the quotation screen to the screen's own routines and moves
// its participation row between editor and database. A position raises a request, the handler
// looks the panel up again by its number, and edits still pending are stored before a search, an
// attachment change or an attachment view. Storing runs through one path: post triggers the
// checks, then the updates are applied inside a transaction, and the row is marked as committed
// only after that transaction commits. The searches flush the item row instead, through
// AtualizaDadosMateriais. Loading reads the participations once and hands that reading to each
// column.
QString F(const char *nome) { return QLatin1String(nome); }

} // namespace

void TF_CotacaoCompraDetalhe::ligaPainel(PainelFornecedor &p)
{
    // The position handles its own editors; what needs the screen it asks for. Each
    // request runs the screen's routine for that position.
    p.usaBanco(AliasBancoPrincipal);
    // The panel gets its database and context before its editors are connected.
    p.setContexto(contextoPaineis());
    p.liga();
    // Every post of this participation passes through the checks, whichever routine started it,
    // and an exception thrown there stops the post. The handler is added to a list, so wiring the
    // same panel twice would run the checks twice.
    p.participacao().beforePost += [this, &p](db::Query &) { Q_FornecedorBeforePost(p.posicao()); };
    // Pairs a signal without arguments with a routine that takes a position. The position is asked
    // of the panel when the signal fires, not when it is wired. The panel is captured by
    // reference, so it must outlive these handlers.
    const auto pede = [this, &p](void (PainelFornecedor::*sinal)(), void (TF_CotacaoCompraDetalhe::*acao)(int)) {
        ui::connectGuarded(&p, sinal, this, [this, &p, acao] { (this->*acao)(p.posicao()); });
    };
    pede(&PainelFornecedor::excluir, &TF_CotacaoCompraDetalhe::ExcluiParticipante);
    pede(&PainelFornecedor::alteraParticipante, &TF_CotacaoCompraDetalhe::AlteraParticipante);
    pede(&PainelFornecedor::vencedor, &TF_CotacaoCompraDetalhe::AlterarVencedor);
    pede(&PainelFornecedor::alteraVencedor, &TF_CotacaoCompraDetalhe::AdicionarRemoverVencedor);
    pede(&PainelFornecedor::encerrar, &TF_CotacaoCompraDetalhe::EncerrarCotacao);
    pede(&PainelFornecedor::enviarProposta, &TF_CotacaoCompraDetalhe::EnviarProposta);
    pede(&PainelFornecedor::cadastroPrazoPagamento, &TF_CotacaoCompraDetalhe::btnCadastroPrazoPagamentoClick);
    pede(&PainelFornecedor::observacao, &TF_CotacaoCompraDetalhe::AlterarObservacao);
    pede(&PainelFornecedor::creditos, &TF_CotacaoCompraDetalhe::VerificarCreditos);
    pede(&PainelFornecedor::pesquisaMoeda, &TF_CotacaoCompraDetalhe::btnMoedaClick);
    pede(&PainelFornecedor::pesquisaLocalEntrega, &TF_CotacaoCompraDetalhe::btnLocalEntregaClick);
    pede(&PainelFornecedor::adicionaDocumento, &TF_CotacaoCompraDetalhe::btnAdicDocumentoClick);
    pede(&PainelFornecedor::excluiDocumento, &TF_CotacaoCompraDetalhe::btnExcDocumentoClick);
    pede(&PainelFornecedor::abreAnexo, &TF_CotacaoCompraDetalhe::txtAnexoClick);
    pede(&PainelFornecedor::saiuDoCabecalho, &TF_CotacaoCompraDetalhe::AtualizaDadosFornecedor);
}

// Builds a snapshot, not a live view: a later change of v_permiteAlterar reaches a panel only
// through another setContexto. With the parameters query closed or empty, the delivery term method
// is an empty string.
PainelFornecedor::Contexto TF_CotacaoCompraDetalhe::contextoPaineis() const
{
    PainelFornecedor::Contexto c;
    c.permiteAlterar = v_permiteAlterar;
    c.metodoPrazoEntrega = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                               ? Q_Parametros->field(QStringLiteral("METODO_CALC_PRAZO_ENTREGA_OC")).asString()
                               : QString();
    c.janela = palette().color(QPalette::Base);
    c.menu = palette().color(QPalette::Button);
    return c;
}

void TF_CotacaoCompraDetalhe::OpenQueryFornecedor()
{
    db::Query &processo = *m_lista;
    const int total = TotalFornecedores(true);
    // Every position from one reading: the statements do not grow with the suppliers.
    const LeituraParticipacoes leitura = LeituraParticipacoes::le(
        Q_Parametros->database(), processo.field(F("ANO_PROCESSO")).asInteger(),
        processo.field(F("NUMERO_PROCESSO")).asInteger());
    abreParticipacoes(total, leitura);
}

void TF_CotacaoCompraDetalhe::abreParticipacoes(int total, const LeituraParticipacoes &leitura)
{
    PosicionaPaineisFornecedores(true);
    // The destructor makes the closing call on every way out, so an exception while a column loads
    // cannot leave the positioning started but not ended.
    struct Fim {
        TF_CotacaoCompraDetalhe *t;
        ~Fim() { t->PosicionaPaineisFornecedores(false); }
    } fim{this};
    db::Query &processo = *m_lista;
    const QVariant ano = processo.field(F("ANO_PROCESSO")).asInteger();
    const QVariant numero = processo.field(F("NUMERO_PROCESSO")).asInteger();
    // Positions count from 1. With a total of 0 no column is loaded, yet the opening and closing
    // positioning calls still run.
    for (int n = 1; n <= total; ++n) {
        CriaPainelFornecedor(n);
        PainelFornecedor &p = *painel(n);
        // Set again on each load because the permission may have changed since the panel was
        // wired.
        p.setContexto(contextoPaineis());
        p.abre(ano, numero, &leitura);
        p.mostraFornecedor();
        if (!p.participacao().isEmpty()) {
            // The format box offers "Web" only where the company uses the web process,
            // however and whenever the position was built.
            p.ofereceWeb(utilizaProcessoWeb());
            p.aplicaFormatoEnvio(true);
        }
    }
}

// Passes the currency held in the row, which may not be stored yet, together with the
// participation's id. RecalculaTotalItem converts totals only when the result is "S".
QString TF_CotacaoCompraDetalhe::calculaConversor(int n) const
{
    // One distinct currency across the participations, this one counted with what it
    // now holds, leaves totals unconverted.
    db::Query &q = painel(n)->participacao();
    return gravacao().converter(q.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger(),
                                q.field(F("CODIGO_MOEDA")).asInteger());
}

// Runs before each post of a participation. The conversion flag is refreshed first and keeps its
// new value even when a later check refuses the post.
void TF_CotacaoCompraDetalhe::Q_FornecedorBeforePost(int n)
{
    PainelFornecedor &p = *painel(n);
    db::Query &q = p.participacao();
    m_converter = calculaConversor(n);
    p.codigosDaOferta();
    // Only a changed row marked ENCERRADA with a validity date is tested, and by the server's date
    // without the time of day. A validity of the 10th is accepted throughout the 10th and refused
    // from the 11th.
    if (q.modified() && q.field(F("ENCERRADA")).asInteger() == 1 && !q.field(F("DATA_VALIDADE")).isNull()
        && DataHoraServidor().date() > q.field(F("DATA_VALIDADE")).asDateTime().date()) {
        ui::error(tr("A Data de Validade deve ser maior ou igual a data atual! "), this);
        // The mark is taken back before the abort, so the row stays editable as a still open
        // offer. The person has already seen the message, hence the silent exception.
        q.field(F("ENCERRADA")).setValue(0);
        throw db::SilentAbort();
    }
    VerificaCotacaoEncerrada();
}

void TF_CotacaoCompraDetalhe::gravaParticipacao(int n)
{
    // Runs inside the caller's transaction: posts (with the checks above) and writes the
    // row; terms changed after orders exist are carried to the orders.
    PainelFornecedor &p = *painel(n);
    db::Query &q = p.participacao();
    // Decided before posting, while the old and new values can still be compared. A change in
    // either the delivery term or the payment condition is enough.
    const bool prazoMudou = q.field(F("PRAZO_ENTREGA")).value() != q.field(F("PRAZO_ENTREGA")).oldValue()
                            || q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).value()
                                   != q.field(F("ID_CONDICAO_PAGAMENTO_COMPRA")).oldValue();
    // Outside the try on purpose: when a check refuses the post, the row never left edit, so only
    // failures after a successful post need the return to edit below.
    q.post();
    try {
        q.applyUpdates();
        if (prazoMudou && Q_ExisteOrdemCompra->isActive() && !Q_ExisteOrdemCompra->isEmpty()) {
            std::unique_ptr<db::Query> o = NovaQuery(QStringLiteral(
                "CALL pkg_cotacao_compra.alterar_ordem_compra(CAST(:ano AS integer), CAST(:numero AS integer))"));
            // The procedure receives the year and number of the process, so it is not limited to
            // this supplier's orders.
            o->param(F("ano")).setAsInteger(m_lista->field(F("ANO_PROCESSO")).asInteger());
            o->param(F("numero")).setAsInteger(m_lista->field(F("NUMERO_PROCESSO")).asInteger());
            o->execSql();
        }
    } catch (...) {
        // The row goes back to edit with the person's values.
        q.edit();
        throw;
    }
}

// An index of 0 stores every position in edit, any other value only that one. Each position has
// its own transaction: if the third fails, the first two stay stored and the exception skips the
// refresh below.
void TF_CotacaoCompraDetalhe::AtualizaDadosFornecedor(int AIndiceFornecedor)
{
    // Collected up front because storing takes the rows out of edit, and the reopening at the end
    // still needs to know which ones they were.
    std::vector<int> posicoes;
    for (const auto &[n, p] : m_paineis)
        if ((AIndiceFornecedor == 0 || n == AIndiceFornecedor) && p->participacao().isActive()
            && p->participacao().state() == db::State::Edit)
            posicoes.push_back(n);
    if (posicoes.empty())
        return;
    for (int n : posicoes) {
        PainelFornecedor &p = *painel(n);
        db::Transaction transacao(p.participacao().database());
        gravaParticipacao(n);
        transacao.commit();
        // Comes after the database commit, so a failed transaction leaves the changes pending in
        // the query.
        p.participacao().commitUpdates();
    }
    MontaConsultaMateriais();
    for (int n : posicoes)
        painel(n)->participacao().reopen();
}

void TF_CotacaoCompraDetalhe::btnMoedaClick(int n)
{
    // Stores the pending item row first; if its checks refuse it, the exception ends the routine
    // before the search opens.
    AtualizaDadosMateriais();
    PainelFornecedor &p = *painel(n);
    p.focaMoeda();
    const QVariant codigo = PesquisaCodigo(QStringLiteral(
        "SELECT codigo_indice AS \"Código\", descricao AS \"Descrição\"\n  FROM orben_fin.indice"));
    // A null code means nothing was chosen, and the currency stays as it was.
    if (!codigo.isNull())
        p.escolheMoeda(codigo);
}

void TF_CotacaoCompraDetalhe::btnLocalEntregaClick(int n)
{
    AtualizaDadosMateriais();
    PainelFornecedor &p = *painel(n);
    p.focaLocalEntrega();
    const auto escolhido = PesquisaLocalEntrega();
    if (escolhido)
        p.escolheLocalEntrega(escolhido->codigo);
}

void TF_CotacaoCompraDetalhe::btnAdicDocumentoClick(int n)
{
    PainelFornecedor &p = *painel(n);
    const QString arquivo = ui::Dialogs::instance().openFile(tr("Anexo"), QString(), tr("All Files (*.*)"), this);
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.exists()) {
        ui::error(tr("O arquivo não foi encontrado!"), this);
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        ui::error(tr("Não foi possível ler o arquivo %1: %2").arg(arquivo, f.errorString()), this);
        return;
    }
    // The file is read whole before anything is stored, so a missing or unreadable file leaves the
    // participation untouched.
    const QByteArray bytes = f.readAll();
    // Typed values are stored first, since the reopen at the end reads the row again from the
    // database.
    AtualizaDadosFornecedor(n);
    const QString nome = QFileInfo(arquivo).fileName();
    db::Query &q = p.participacao();
    try {
        std::unique_ptr<db::Query> u = NovaQuery(QStringLiteral(
            "UPDATE orben_mat.cotacao_compra_fornecedor SET anexo = :anexo, nome_anexo = :nome\n"
            " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
        u->param(F("anexo")).setAsBlob(bytes);
        u->param(F("nome")).setAsString(nome);
        u->param(F("id")).setAsInteger(q.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
        u->execSql();
    } catch (const db::DatabaseError &e) {
        ui::error(tr("Erro ao Anexar o Arquivo. Por favor verifique.") + QString::fromStdString(e.what()), this);
        p.mostraSemAnexo();
        return;
    }
    q.reopen();
}

// Content and name are cleared together; opening the attachment afterwards finds a null ANEXO and
// reports the file as not found.
void TF_CotacaoCompraDetalhe::btnExcDocumentoClick(int n)
{
    PainelFornecedor &p = *painel(n);
    AtualizaDadosFornecedor(n);
    db::Query &q = p.participacao();
    std::unique_ptr<db::Query> u = NovaQuery(QStringLiteral(
        "UPDATE orben_mat.cotacao_compra_fornecedor SET anexo = NULL, nome_anexo = NULL\n"
        " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
    u->param(F("id")).setAsInteger(q.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
    u->execSql();
    q.reopen();
}

void TF_CotacaoCompraDetalhe::txtAnexoClick(int n)
{
    PainelFornecedor &p = *painel(n);
    AtualizaDadosFornecedor(n);
    db::Query &q = p.participacao();
    if (!q.isActive() || q.isEmpty())
        return;
    std::unique_ptr<db::Query> a = NovaQuery(QStringLiteral(
        "SELECT anexo, nome_anexo FROM orben_mat.cotacao_compra_fornecedor\n"
        " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)"));
    a->param(F("id")).setAsInteger(q.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger());
    a->open();
    if (a->isEmpty() || a->field(F("ANEXO")).isNull()) {
        ui::error(tr("O arquivo não foi encontrado!"), this);
        return;
    }
    // The supplier chose the name: the file goes into a private folder of its own, never
    // through a link another user placed in the shared temporary folder.
    try {
        const QString caminho =
            ui::writePrivateTempFile(a->field(F("NOME_ANEXO")).asString(), a->field(F("ANEXO")).asBytes());
        ui::openWithDefaultApplication(caminho);
    } catch (const std::runtime_error &e) {
        ui::error(QString::fromStdString(e.what()), this);
    }
}

void TF_CotacaoCompraDetalhe::ExcluiParticipante(int n)
{
    PainelFornecedor *p = painel(n);
    if (!p)
        return;
    // A quotation still being inserted is stored and put back in edit before the question is
    // asked, so it stays stored even if the person answers no.
    if (m_lista->state() == db::State::Insert) {
        Grava();
        m_lista->edit();
    }
    db::Query &q = p->participacao();
    if (!q.isActive() || q.isEmpty())
        return;
    if (ui::confirmation(tr("Deseja excluir o participante ") + q.field(F("RAZAO_SOCIAL_FORNECEDOR")).asString()
                             + tr(" ?"),
                         ui::btYesNo, this)
        != ui::mrYes)
        return;
    {
        // The inner block ends the loading notice and the transaction before the screen is
        // rebuilt. The removal and the renumbering of the remaining participants share that
        // transaction.
        ui::LoadingScope carregando(this, tr("Excluindo participante. Por favor aguarde..."));
        db::Transaction transacao(q.database());
        q.remove();
        q.applyUpdates();
        std::unique_ptr<db::Query> r = NovaQuery(QStringLiteral(
            "CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem(CAST(:id AS bigint))"));
        r->param(F("id")).setAsInteger(m_idCotacao);
        r->execSql();
        transacao.commit();
        q.commitUpdates();
    }
    p->coluna()->hide();
    MontaConsultaMateriais();
    // The participants were renumbered, so all positions are counted and loaded again rather than
    // only the removed one.
    OpenQueryFornecedor();
    HabilitaDesabilitaBotaoVencedor();
    DefineEstadoControles();
}
