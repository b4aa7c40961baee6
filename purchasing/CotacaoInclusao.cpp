// Adding suppliers to the quotation (the add dialog and the database routine that
// creates a participation with its offer lines), the BRC conditions a supplier must
// meet to join a process with traced items, and editing a supplier's contact data.
#include "TF_CotacaoCompraDetalhe.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "Guard.h"
#include "TF_CotacaoCompraDetalheFornecedor.h"
#include "TF_CotacaoCompraDetalheParticipante.h"
#include "TF_Loading.h"
#include "Transaction.h"

#include <QComboBox>
#include <QToolButton>

// Saves pending edits, asks for suppliers in a modal dialog, then checks and inserts each chosen
// one. The screen refresh sits in a local object's destructor, so it runs after a normal end,
// after an empty choice and when a refused supplier throws.
void TF_CotacaoCompraDetalhe::IncluiParticipante()
{
    // An open edit or insert is saved before suppliers are attached to the quotation. edit() then
    // puts the list back in edit state, so the user can go on editing.
    if (m_lista->state() == db::State::Edit || m_lista->state() == db::State::Insert) {
        Grava();
        m_lista->edit();
    }
    AtualizaDadosMateriais();
    FInserindoFornecedor = true;
    // Locals are destroyed in reverse order, so the loading scope opened further down ends before
    // this refresh starts.
    struct Fim {
        TF_CotacaoCompraDetalhe *t;
        ~Fim()
        {
            t->FInserindoFornecedor = false;
            // An exception leaving a destructor ends the program, hence the refresh runs through
            // ui::guarded. The captured this is the Fim object, so the screen is reached through
            // t.
            ui::guarded([this] {
                t->OpenQueryFornecedor();
                for (int n = 1; n <= t->FUltimoIndiceFornecedorCriado; ++n)
                    t->painel(n)->rdgFretePorContaClick();
                t->MontaConsultaMateriais();
                t->HabilitaDesabilitaBotaoVencedor();
                t->DefineEstadoControles();
            });
        }
    } fim{this};
    QList<FornecedorEscolhido> escolhidos;
    {
        // The block closes the dialog and its loading scope before the inserts begin. The choice
        // is copied to escolhidos because the dialog is gone after the closing brace.
        ui::LoadingScope carregando(this, QString());
        TF_CotacaoCompraDetalheParticipante dialogo(this, int(m_lista->field(QStringLiteral("ANO_PROCESSO")).asInteger()),
                                                    int(m_lista->field(QStringLiteral("NUMERO_PROCESSO")).asInteger()),
                                                    m_idCotacao);
        ui::Dialogs::instance().showModal(dialogo);
        escolhidos = dialogo.escolhidos();
    }
    if (escolhidos.isEmpty())
        return;
    // In the list's order; the first supplier refused stops the rest, and those added
    // before it stay.
    ui::LoadingScope carregando(this, tr("Adicionando fornecedor(es). Por favor aguarde..."));
    for (const FornecedorEscolhido &f : escolhidos) {
        if (EntidadeAtiva(f.entidade) == 0) {
            ui::error(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                      this);
            throw db::SilentAbort();
        }
        // Both checks come before the insert, so a supplier that fails either one gets no
        // participation.
        VerificaBRCParticipante(f.codigo, f.nome);
        InsereFornecedor(f.codigo);
    }
}

int TF_CotacaoCompraDetalhe::VerificaHologBRCFornecedor(int codigoFornecedor)
{
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(CAST(:f AS integer)) AS homologacao"));
    q->param(QStringLiteral("f")).setAsInteger(codigoFornecedor);
    q->open();
    return int(q->field(QStringLiteral("HOMOLOGACAO")).asInteger());
}

// Returns normally when the supplier may join; otherwise it shows the reason and throws
// db::SilentAbort, which ends the caller's loop. nome serves only the message text.
void TF_CotacaoCompraDetalhe::VerificaBRCParticipante(int codigoFornecedor, const QString &nome)
{
    if (!Q_Material->isActive())
        MontaConsultaMateriais();
    const bool brc = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                     && Q_Parametros->field(QStringLiteral("UTILIZA_NORMATIVA_BRC")).asInteger() == 1;
    if (!brc || FItensRastreados <= 0)
        return;
    // Checked in two stages: first that a homologation is in force at all, where 0 or less
    // refuses, then that it covers the material types of the process.
    if (VerificaHologBRCFornecedor(codigoFornecedor) < 1) {
        ui::error(tr("ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique."), this);
        throw db::SilentAbort();
    }
    // The first traced item whose type the supplier's homologation does not cover.
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT m.id_tipo_material_brc, t.descricao\n"
        "  FROM orben_mat.solicitacao_compra s\n"
        "  JOIN orben_mat.material m ON m.codigo_material = s.codigo_material\n"
        "  JOIN orben_mat.brc_tipo_material t ON t.id_tipo_material_brc = m.id_tipo_material_brc\n"
        " WHERE s.ano_processo = CAST(:ano AS integer) AND s.numero_processo = CAST(:numero AS integer)\n"
        "   AND NOT pkg_cotacao_compra_fornecedor.homologado_brc(CAST(:f AS integer), m.codigo_material)\n"
        " ORDER BY m.nome, m.codigo_material\n"
        " LIMIT 1"));
    // An empty result means no uncovered item was found. The inner joins leave out materials
    // without a BRC type, and the fixed order with LIMIT 1 names one item even when several fail.
    q->param(QStringLiteral("ano")).setAsInteger(m_lista->field(QStringLiteral("ANO_PROCESSO")).asInteger());
    q->param(QStringLiteral("numero")).setAsInteger(m_lista->field(QStringLiteral("NUMERO_PROCESSO")).asInteger());
    q->param(QStringLiteral("f")).setAsInteger(codigoFornecedor);
    q->open();
    if (!q->isEmpty()) {
        ui::error(tr("ATENÇÃO! O Tipo de Material ") + q->field(QStringLiteral("ID_TIPO_MATERIAL_BRC")).asString()
                      + QStringLiteral(" - ") + q->field(QStringLiteral("DESCRICAO")).asString()
                      + tr(" não está homologado para o fornecedor ") + QString::number(codigoFornecedor)
                      + QStringLiteral(" - ") + nome + tr(". Por favor verifique."),
                  this);
        throw db::SilentAbort();
    }
}

// Passes on the material of the current item row, or an invalid QVariant when the item query is
// closed or empty.
void TF_CotacaoCompraDetalhe::InsereFornecedor(int codigoFornecedor)
{
    const QVariant material = Q_Material->isActive() && !Q_Material->isEmpty()
                                  ? Q_Material->field(QStringLiteral("CODIGO_MATERIAL")).value()
                                  : QVariant();
    InsereFornecedor(material, codigoFornecedor);
}

void TF_CotacaoCompraDetalhe::InsereFornecedor(const QVariant &codigoMaterial, int codigoFornecedor)
{
    if (m_lista->state() == db::State::Edit || m_lista->state() == db::State::Insert) {
        Grava();
        m_lista->edit();
    }
    int posicao = 0;
    {
        db::Transaction transacao(Q_Material->database());
        // The function called in FROM creates the participation and returns its id. The join reads
        // back the ordem that row received, which is also the number of the supplier's panel.
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT cf.ordem\n"
            "  FROM pkg_cotacao_compra_fornecedor.insere_fornecedor(\n"
            "         CAST(:cotacao AS bigint), CAST(:fornecedor AS integer), CAST(:material AS integer)) AS novo(id)\n"
            "  JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = novo.id"));
        q->param(QStringLiteral("cotacao")).setAsInteger(m_idCotacao);
        q->param(QStringLiteral("fornecedor")).setAsInteger(codigoFornecedor);
        q->param(QStringLiteral("material")).setValue(codigoMaterial);
        q->open();
        posicao = int(q->field(QStringLiteral("ORDEM")).asInteger());
        transacao.commit();
    }
    // The panel is created only after the commit, and must exist before painel(posicao) is
    // dereferenced.
    CriaPainelFornecedor(posicao);
    PainelFornecedor &p = *painel(posicao);
    p.preparaNovaParticipacao();
}

void TF_CotacaoCompraDetalhe::AlteraParticipante(int n)
{
    AtualizaDadosMateriais();
    PainelFornecedor *p = painel(n);
    if (!p || !p->temParticipacao())
        return;
    {
        TF_CotacaoCompraDetalheFornecedor dialogo(this);
        dialogo.Abre(int(p->participacao().field(QStringLiteral("CODIGO_FORNECEDOR")).asInteger()));
    }
    // The row is read again to pick up what the dialog may have changed, but only in Browse state
    // with no pending updates, so that unsaved changes to the offer are not put at risk.
    if (p->participacao().state() == db::State::Browse && !p->participacao().updatesPending())
        p->participacao().reopen();
    p->mostraFornecedor();
}
