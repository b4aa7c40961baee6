// The requests of the process on the quotation screen: opening the request dialog,
// adding the requests it hands over, and taking one request of the current item out.
// Each change is one routine of the database in one transaction owned here, so that a
// refusal or failure leaves the process, its offer lines and its suppliers as they were;
// the grid and the supplier columns are reloaded afterwards from what was stored.
#include "TF_CotacaoCompraDetalhe.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "RegrasBRCSolicitacao.h"
#include "TF_CotacaoCompraDetalheSolicitacao.h"
#include "TF_Loading.h"
#include "TF_PesquisaGlobal2.h"
#include "Transaction.h"

#include <QToolButton>
#include <set>

namespace {

QString F(const char *nome) { return QLatin1String(nome); }

// Writes the numbers as a PostgreSQL array literal, so that one text parameter carries a whole
// list into CAST(... AS integer[]). The values 2024 and 2025 become "{2024,2025}"; an empty vector
// becomes "{}", which PostgreSQL reads as an empty array.
QString arrayInteiros(const std::vector<int> &v)
{
    QStringList l;
    for (int i : v)
        l << QString::number(i);
    return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

// Takes the company from the current row of m_empresa and falls back to m_codigoEmpresa when that
// query is closed, has no current row or lacks the column.
int TF_CotacaoCompraDetalhe::EmpresaDaLista() const
{
    if (m_empresa && m_empresa->isActive() && m_empresa->row() >= 0 && m_empresa->hasField(F("CODIGO_EMPRESA")))
        return int(m_empresa->field(F("CODIGO_EMPRESA")).asInteger());
    return m_codigoEmpresa;
}

void TF_CotacaoCompraDetalhe::b_AdicionaSolicitacaoClick()
{
    // edit() follows Grava() so that a row that was being edited or inserted is open for editing
    // again when the dialog comes up.
    if (m_lista->state() == db::State::Edit || m_lista->state() == db::State::Insert) {
        Grava();
        m_lista->edit();
    }
    // A typed offer row is stored before the items change under it.
    AtualizaDadosMateriais();
    // No overlay around the dialog: it waits for the buyer, and the work it starts lays
    // its own overlay (IncluiSolicitacoes) while it runs.
    TF_CotacaoCompraDetalheSolicitacao dialogo(this);
    ui::Dialogs::instance().showModal(dialogo);
}

// Answers true only when the failure was the expected refusal and the person has been told; false
// asks the caller to pass the failure on. Callers reload the items first, because both messages
// say that the screen is already up to date.
bool TF_CotacaoCompraDetalhe::solicitacaoIndisponivel(const std::exception_ptr &e)
{
    // The database names the requests another buyer took (or changed) in the meantime;
    // the person is told in the screen's language and the lists show the new state.
    try {
        // Rethrowing is the way to get at the type behind an exception_ptr. The inner handler ends
        // before this method returns, so a bare throw in the caller's catch still passes on the
        // caller's own exception.
        std::rethrow_exception(e);
    } catch (const db::DatabaseError &erro) {
        // The hint is the agreement with the database routines and is compared exactly: a
        // different text there would make this refusal travel on as an ordinary error.
        if (erro.hint() != QLatin1String("orben:solicitacao_indisponivel"))
            return false;
        const QString chaves = erro.detail();
        ui::error(chaves.isEmpty()
                      ? tr("A solicitação não pertence mais a este processo: outro usuário a retirou. "
                           "A tela foi atualizada.")
                      : tr("Nenhuma solicitação foi adicionada: a(s) solicitação(ões) %1 foi(ram) incluída(s) em "
                           "outro processo ou alterada(s) por outro usuário. A lista foi atualizada.")
                            .arg(chaves),
                  this);
        return true;
    } catch (...) {
        return false;
    }
}

// Returns true only after the commit. An empty list, a BRC refusal and requests taken by someone
// else return false; any other failure leaves as an exception.
bool TF_CotacaoCompraDetalhe::IncluiSolicitacoes(const std::vector<SolicitacaoEscolhida> &solicitacoes)
{
    if (solicitacoes.empty())
        return false;
    ui::LoadingScope carregando(this, tr("Adicionando material(is). Por favor aguarde..."), 170, Qt::black);

    // A closed or empty parameter query counts as "BRC not used", so the field is read only when
    // there is a row.
    const bool brc = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                     && Q_Parametros->field(F("UTILIZA_NORMATIVA_BRC")).asInteger() == 1;
    if (brc) {
        std::vector<compras::SolicitacaoBRC> pedidos;
        for (const SolicitacaoEscolhida &s : solicitacoes)
            pedidos.push_back({s.tipoBRC, s.descricaoBRC});
        // The suppliers by position, with their homologation as their panels hold it and
        // the material types it covers, read at once; a refusal names the supplier by its
        // company name (the panel shows the trade name).
        std::vector<compras::FornecedorBRC> fornecedores;
        QStringList homologacoes;
        const int total = TotalFornecedores(true);
        // Positions count from 1. One without a panel or without a participation is passed over,
        // so the index in fornecedores need not match the position.
        for (int n = 1; n <= total; ++n) {
            PainelFornecedor *p = painel(n);
            if (!p || !p->temParticipacao())
                continue;
            compras::FornecedorBRC f;
            f.homologacao = p->homologacaoBRC();
            f.codigo = int(p->participacao().field(F("CODIGO_FORNECEDOR")).asInteger());
            // A supplier without a homologation is not looked up but still goes into the list,
            // with no name and tipos unset, so that recusaBRC judges it too.
            if (f.homologacao > 0)
                homologacoes << QString::number(f.homologacao);
            fornecedores.push_back(f);
        }
        if (!homologacoes.isEmpty()) {
            // The left join gives one row per homologation and material type, or a single row with
            // a null type when it covers none. Types 1 and 3 give two rows and tipos {1, 3}; no
            // types give one row and an empty set.
            std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
                "SELECT h.id_homolog_fornecedor, hm.id_tipo_material_brc, f.razao_social\n"
                "  FROM orben_mat.brc_homolog_fornecedor h\n"
                "  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = h.codigo_fornecedor\n"
                "  LEFT JOIN orben_mat.brc_homolog_fornec_material hm ON hm.id_homolog_fornecedor = h.id_homolog_fornecedor\n"
                " WHERE h.id_homolog_fornecedor = ANY (CAST(:ids AS integer[]))"));
            q->param(F("ids")).setAsString(QLatin1Char('{') + homologacoes.join(QLatin1Char(',')) + QLatin1Char('}'));
            q->open();
            for (int r = 0; r < q->recordCount(); ++r)
                for (compras::FornecedorBRC &f : fornecedores)
                    if (f.homologacao == q->valueAt(r, 0).toInt()) {
                        f.nome = q->valueAt(r, 2).toString();
                        // An empty set means the homologation was found without types; unset means
                        // no row came back for it. Creating the set only once keeps the types
                        // gathered from earlier rows.
                        if (!f.tipos)
                            f.tipos.emplace();
                        if (!q->valueAt(r, 1).isNull())
                            f.tipos->insert(q->valueAt(r, 1).toInt());
                    }
        }
        // An empty text means no objection. The check runs before the transaction opens, so a
        // refusal has nothing to undo.
        const QString recusa = compras::recusaBRC(FItensRastreados, pedidos, fornecedores);
        if (!recusa.isEmpty()) {
            ui::error(recusa, this);
            return false;
        }
    }

    // The two lists are parallel: the same index in both makes up one request. Requests 15 of 2024
    // and 3 of 2025 travel as {2024,2025} and {15,3}, so they must be filled together and in the
    // same order.
    std::vector<int> anos, numeros;
    for (const SolicitacaoEscolhida &s : solicitacoes) {
        anos.push_back(s.ano);
        numeros.push_back(s.numero);
    }
    // Remembered before the reload, which builds the item query again. Without a current item it
    // stays an invalid QVariant, which recarregaItens treats as "no row to go back to".
    const QVariant atual = Q_Material->isActive() && !Q_Material->isEmpty()
                               ? Q_Material->field(F("CODIGO_MATERIAL")).value()
                               : QVariant();
    // Sets, because a material can come back once for each supplier. A material may land in both,
    // and then both messages below appear.
    std::set<int> incluidos, excedentes;
    try {
        // Declared inside the try, so the transaction object is gone before the handler reads the
        // items again.
        db::Transaction transacao(Q_Material->database());
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT codigo_material, codigo_fornecedor, situacao\n"
            "  FROM pkg_cotacao_compra_material.inclui_solicitacoes(\n"
            "         CAST(:cotacao AS bigint), CAST(:anos AS integer[]), CAST(:numeros AS integer[]))"));
        q->param(F("cotacao")).setAsInteger(m_idCotacao);
        q->param(F("anos")).setAsString(arrayInteiros(anos));
        q->param(F("numeros")).setAsString(arrayInteiros(numeros));
        // This open() is what makes the change: the routine runs as part of the SELECT, and its
        // rows tell what became of the suppliers.
        q->open();
        // Situation "I" counts as included; any other value counts as left out for lack of room.
        for (int r = 0; r < q->recordCount(); ++r)
            (q->valueAt(r, 2).toString() == QLatin1String("I") ? incluidos : excedentes).insert(q->valueAt(r, 0).toInt());
        transacao.commit();
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        // The reload comes before the message, which tells the person that the list was updated.
        ui::guarded([&] { recarregaItens(atual); });
        if (solicitacaoIndisponivel(e))
            return false;
        throw;
    }
    recarregaItens(atual);
    // The messages wait until after the commit, so that no transaction stays open while a box
    // waits for an answer.
    if (!excedentes.empty())
        ui::warning(tr("Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa "
                       "o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!"),
                    this);
    if (!incluidos.empty())
        ui::information(tr("Existe fornecedor com contrato para esse material. Será incluso automaticamente."), this);
    return true;
}

// Puts the screen back in step with the database, on success and after a failure alike. The order
// matters: the items first, then the current row, then the suppliers, and last the panels, grids
// and controls that show them.
void TF_CotacaoCompraDetalhe::recarregaItens(const QVariant &material)
{
    MontaConsultaMateriais();
    // The result is not tested, since after a removal the material may no longer be among the
    // items.
    if (!material.isNull())
        Q_Material->locate(F("CODIGO_MATERIAL"), {material});
    OpenQueryFornecedor();
    // Runs over the panels created so far, not over the participating suppliers; painel(n) must
    // exist for each of these positions.
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n)
        painel(n)->rdgFretePorContaClick();
    AtualizaGradesFornecedores();
    DefineEstadoControles();
}

// Takes out one request of the current item. With two or more requests the buyer picks one;
// otherwise year and number go to the routine as null.
void TF_CotacaoCompraDetalhe::b_ExcluiSolicitacaoClick()
{
    AtualizaDadosMateriais();
    if (!Q_Material->isActive() || Q_Material->isEmpty())
        return;
    if (ui::confirmation(tr("Deseja excluir a solicitação?"), ui::btYesNo, this) != ui::mrYes)
        return;
    const QVariant material = Q_Material->field(F("CODIGO_MATERIAL")).value();
    const QVariant ano = m_lista->field(F("ANO_PROCESSO")).value();
    const QVariant numero = m_lista->field(F("NUMERO_PROCESSO")).value();
    const int pedidos = NovaQuery()->database()
                            .scalar(QStringLiteral("SELECT count(*) FROM orben_mat.solicitacao_compra s\n"
                                                   " WHERE s.ano_processo = CAST(:a AS integer)\n"
                                                   "   AND s.numero_processo = CAST(:n AS integer)\n"
                                                   "   AND s.codigo_material = CAST(:m AS integer)"),
                                    {ano, numero, material})
                            .toInt();
    // Both stay null unless a request is picked below, and they are set together, which is why
    // testing the year alone is enough later.
    QVariant anoSolicitacao, numeroSolicitacao;
    if (pedidos >= 2) {
        // Owns a search window only when there is no shared one; pesquisa merely points at
        // whichever is used.
        std::unique_ptr<TF_PesquisaGlobal2> propria;
        TF_PesquisaGlobal2 *pesquisa = F_PesquisaGlobal2;
        if (!pesquisa) {
            propria = std::make_unique<TF_PesquisaGlobal2>(this);
            pesquisa = propria.get();
        }
        QVariant escolhido;
        pesquisa->Open(QStringLiteral(
                           "SELECT substr(to_char(s.ano_solicitacao, '0000') || '/' || s.numero_solicitacao, 1, 20)\n"
                           "         AS \"Número\", s.data AS \"Data\", s.quantidade AS \"Quantidade\"\n"
                           "  FROM orben_mat.solicitacao_compra s\n"
                           "  LEFT JOIN orben_rh.funcionario f ON f.codigo_funcionario = s.codigo_funcionario\n"
                           " WHERE s.ano_processo = CAST(:ANO AS integer) AND s.numero_processo = CAST(:NUMERO AS integer)\n"
                           "   AND s.codigo_material = CAST(:MATERIAL AS integer)"),
                       1, escolhido, pgWordSearch, 1, 1,
                       {{F("ANO"), ano}, {F("NUMERO"), numero}, {F("MATERIAL"), material}});
        if (escolhido.isNull())
            return; // nothing picked: nothing changes
        // to_char with '0000' leaves a leading blank for the sign, hence the trimming: " 2024/15"
        // splits into " 2024" and "15" and gives 2024 and 15. Text that does not split into
        // exactly two parts changes nothing.
        const QStringList partes = escolhido.toString().split(u'/');
        if (partes.size() != 2)
            return;
        anoSolicitacao = partes[0].trimmed().toInt();
        numeroSolicitacao = partes[1].trimmed().toInt();
    }

    ui::LoadingScope carregando(this, tr("Excluindo solicitação. Por favor aguarde..."));
    try {
        db::Transaction transacao(Q_Material->database());
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT pkg_cotacao_compra_material.exclui_solicitacao(CAST(:cotacao AS bigint),\n"
            "         CAST(:material AS integer), CAST(:ano AS integer), CAST(:numero AS integer)) AS retiradas"));
        q->param(F("cotacao")).setAsInteger(m_idCotacao);
        q->param(F("material")).setValue(material);
        q->param(F("ano")).setValue(anoSolicitacao);
        q->param(F("numero")).setValue(numeroSolicitacao);
        // A null QVariant carries no type, so the parameters are set again as null integers.
        if (anoSolicitacao.isNull()) {
            q->param(F("ano")).setNull(db::DataType::Integer);
            q->param(F("numero")).setNull(db::DataType::Integer);
        }
        // Opening the SELECT runs the removal; the value it returns is not used.
        q->open();
        transacao.commit();
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        ui::guarded([&] { recarregaItens(material); });
        if (solicitacaoIndisponivel(e))
            return;
        throw;
    }
    recarregaItens(material);
}
