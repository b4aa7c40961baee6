// The request detail's field checks and searches: material, requester, company,
// warehouse, service order, and the classification's cost object and account.
#include "TF_Detalhe_Solicitacao_Compra2_Novo.h"

#include "RegrasSolicitacao.h"
#include "TF_Solicitacao_Compra2_Novo.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "TF_PesquisaGlobal.h"
#include "TF_PesquisaGlobal2.h"

#include <QButtonGroup>
#include <QLabel>
#include <QToolButton>
#include <memory>

using solicitacoes::Codigo;
using solicitacoes::TemCodigo;

namespace {

constexpr int kErro = int(ui::MessageKind::Error);
constexpr int kAviso = int(ui::MessageKind::Warning);

// Runs a read with named values and hands the open query to the caller, who owns it: fields must
// be read while the pointer lives. No match is not an error here, so callers test isEmpty() before
// they use a field.
std::unique_ptr<db::Query> le(const QString &sql, const QVariantMap &valores)
{
    auto q = NovaQuery(sql);
    for (auto it = valores.begin(); it != valores.end(); ++it)
        q->param(it.key()).setValue(it.value());
    q->open();
    return q;
}

} // namespace

// --- searches --------------------------------------------------------------------------------

QVariant TF_Detalhe_Solicitacao_Compra2_Novo::pesquisa(const QString &sql, int colunaResultado, const QVariantMap &parametros)
{
    // The shared search window is used when there is one. Otherwise a temporary window is made,
    // and propria destroys it on return, after Open has given its result.
    std::unique_ptr<TF_PesquisaGlobal> propria;
    TF_PesquisaGlobal *p = F_PesquisaGlobal;
    if (!p) {
        propria = std::make_unique<TF_PesquisaGlobal>(this);
        p = propria.get();
    }
    // The shared window may still hold an earlier search, so its query is closed before the
    // statement and its parameters are replaced.
    p->Query->close();
    p->Query->setSqlText(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        p->Query->param(it.key()).setValue(it.value());
    // Columns count from 1: the requester search selects name, then code, and passes 2 to get the
    // code.
    p->ResultField = colunaResultado;
    // The statements passed here contain :WordSearch, but no caller puts it among the parameters.
    // Its value has to come from the search window, from what the person types.
    p->WordSearch = true;
    return p->Open();
}

QVariant TF_Detalhe_Solicitacao_Compra2_Novo::pesquisa2(const QString &sql, int colunaResultado, int operadorPadrao,
                                                        int colunaPadrao, const QVariantMap &parametros)
{
    std::unique_ptr<TF_PesquisaGlobal2> propria;
    TF_PesquisaGlobal2 *p = F_PesquisaGlobal2;
    if (!p) {
        propria = std::make_unique<TF_PesquisaGlobal2>(this);
        p = propria.get();
    }
    // The result comes back through this variable. It stays null when the window sets nothing, and
    // the callers take that as nothing picked.
    QVariant r;
    p->Open(sql, colunaResultado, r, pgWordSearch, operadorPadrao, colunaPadrao, parametros);
    return r;
}

// The search buttons all follow the same steps: focus the field, search, leave the value alone
// when nothing was picked, otherwise store the code and call the field's exit check directly. The
// direct call makes a picked code meet the same rules as a typed one, and fills in the name or
// description beside it.
void TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton6Click()
{
    DBEdit2->setFocus(Qt::OtherFocusReason);
    // The list applies the same two database rules that DBEdit2Exit enforces, so it does not offer
    // a material that would then be refused by them. The type is 2 only when button 2 is checked;
    // anything else, even no button checked, counts as 1. Without a warehouse the parameter is
    // null, not 0.
    const QVariant r = pesquisa2(QStringLiteral(
        "SELECT m.codigo_material AS \"Código\", m.nome AS \"Descrição\"\n"
        "  FROM orben_mat.material m\n"
        " WHERE pkg_solicitacao_compra.material_solicitavel(m.codigo_material, CAST(:TIPO AS numeric),\n"
        "                                                   CAST(:ALMOXARIFADO AS numeric))\n"
        "   AND pkg_solicitacao_compra.material_bloqueado(m.codigo_material) = 0\n"
        // the search keeps this order until the person sorts by a title
        " ORDER BY m.nome, m.codigo_material"),
        1, 1, 2,
        {{QStringLiteral("TIPO"), m_tipos->checkedId() == 2 ? 2 : 1},
         {QStringLiteral("ALMOXARIFADO"), TemCodigo(valor("CODIGO_ALMOXARIFADO")) ? QVariant(Codigo(valor("CODIGO_ALMOXARIFADO")))
                                                                                 : QVariant()}});
    if (r.isNull())
        return;
    poeValor("CODIGO_MATERIAL", r);
    DBEdit2Exit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::b_usuarioClick()
{
    DBEdit11->setFocus(Qt::OtherFocusReason);
    const QVariant r = pesquisa(QStringLiteral(
        "SELECT nome AS \"Nome\", codigo_funcionario AS \"Código\"\n"
        "  FROM orben_rh.funcionario\n"
        " WHERE upper(nome) LIKE upper(:WordSearch)"),
        2);
    if (r.isNull())
        return;
    poeValor("CODIGO_FUNCIONARIO", r);
    DBEdit11Exit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::b_EmpresaClick()
{
    DBEdit1->setFocus(Qt::OtherFocusReason);
    // The permission test is the one DBEdit1Exit repeats. If one is changed, the other must
    // follow, or the list would offer companies that the exit refuses.
    const QVariant r = pesquisa2(QStringLiteral(
        "SELECT codigo_empresa AS \"Código Empresa\", razao_social AS \"Razão Social\"\n"
        "  FROM orben_fis.empresa\n"
        " WHERE orben.permissao_empresa(codigo_empresa) = 1"),
        1, 1, 2);
    if (r.isNull())
        return;
    poeValor("CODIGO_EMPRESA", r);
    DBEdit1Exit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_AlmoxarifadoClick()
{
    DBEdit13->setFocus(Qt::OtherFocusReason);
    // The join yields one row per stocked material, so without DISTINCT a warehouse holding 300
    // materials would be listed 300 times when no material is given. A material code of 0 switches
    // the material condition off and lists all the company's warehouses with active stock.
    const QVariant r = pesquisa2(QStringLiteral(
        "SELECT DISTINCT a.nome AS \"Nome\", a.codigo_almoxarifado AS \"Almoxarifado\"\n"
        "  FROM orben_mat.v_almoxarifado a\n"
        "  JOIN orben_mat.estoque e ON e.codigo_almoxarifado = a.codigo_almoxarifado AND e.ativo = 1\n"
        " WHERE a.codigo_empresa = CAST(:EMPRESA AS numeric)\n"
        "   AND (CAST(:MATERIAL AS numeric) = 0 OR e.codigo_material = CAST(:MATERIAL AS numeric))"),
        2, 1, 1,
        {{QStringLiteral("EMPRESA"), Codigo(valor("CODIGO_EMPRESA"))},
         {QStringLiteral("MATERIAL"), Codigo(valor("CODIGO_MATERIAL"))}});
    if (r.isNull())
        return;
    poeValor("CODIGO_ALMOXARIFADO", r);
    DBEdit13Exit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::btnOrdemServicoClick()
{
    edtOrdemServico->setFocus(Qt::OtherFocusReason);
    // Only orders with neither closing date are offered, the same condition edtOrdemServicoExit
    // uses to accept a typed number.
    const QVariant r = pesquisa2(QStringLiteral(
        "SELECT sequencial_ordem_servico AS \"Código\", data_abertura AS \"Data Abertura\",\n"
        "       descricao_ordem_servico AS \"Descrição\"\n"
        "  FROM orben_man.ordem_servico\n"
        " WHERE data_pre_encerramento IS NULL AND data_encerramento IS NULL\n"
        " ORDER BY data_abertura DESC"),
        1, 1, 1);
    if (r.isNull())
        return;
    poeValor("SEQUENCIAL_ORDEM_SERVICO", r);
    edtOrdemServicoExit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton4Click()
{
    DBEdit12->setFocus(Qt::OtherFocusReason);
    // Null means no filter by account: the statement's CONTA IS NULL test then lets through every
    // active cost object the user may use. The filter applies only under the unified chart of
    // accounts, and only when the account has more than one cost object: a count of 3 restricts
    // the list, a count of 1 or 0 does not.
    QVariant contaContabil;
    if (plano_contas_unificado == 1) {
        // This may fill, clear or lock the cost object according to the account, so it runs before
        // the search opens.
        verifica_conta_contabil(valor("CODIGO_EMPENHO"));
        const solicitacoes::ClassificacaoConta c =
            solicitacoes::LeClassificacaoConta(valor("CODIGO_EMPENHO"), valor("CODIGO_EMPRESA"));
        if (c.possuiObjetoCusto > 1)
            contaContabil = c.codigoContaContabil;
    }
    const QVariant r = pesquisa(QStringLiteral(
        "SELECT DISTINCT o.descricao AS \"Descrição\", o.codigo_objeto_custo AS \"Objeto de Custo\"\n"
        "  FROM orben_ger.objeto_custo o\n"
        " WHERE o.ativo = 1 AND upper(o.descricao) LIKE upper(:WordSearch)\n"
        "   AND o.codigo_objeto_custo IN (SELECT u.codigo_objeto_custo FROM pkg_solicitacao_compra.objetos_custo_usuario() u)\n"
        "   AND (CAST(:CONTA AS integer) IS NULL\n"
        "        OR o.codigo_objeto_custo IN (SELECT co.codigo_objeto_custo FROM orben_fis.conta_contabil_objeto_custo co\n"
        "                                      WHERE co.codigo_conta_contabil = CAST(:CONTA AS integer)))"),
        2, {{QStringLiteral("CONTA"), contaContabil}});
    if (r.isNull())
        return;
    poeValor("CODIGO_OBJETO_CUSTO_ORCAMENTO", r);
    DBEdit12Exit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton5Click()
{
    DBEdit14->setFocus(Qt::OtherFocusReason);
    QVariant r;
    if (plano_contas_unificado == 1) {
        // The permitted accounts depend on the material's family and group. When the material is
        // not found, both go in as 0 instead of stopping the search.
        auto m = le(QStringLiteral("SELECT codigo_familia, codigo_grupo FROM orben_mat.material\n"
                                   " WHERE codigo_material = CAST(:M AS numeric)"),
                    {{QStringLiteral("M"), Codigo(valor("CODIGO_MATERIAL"))}});
        r = pesquisa(QStringLiteral(
                         "SELECT descricao AS \"Descrição\", codigo AS \"Código\"\n"
                         "  FROM pkg_solicitacao_compra.contas_permitidas(CAST(:EMPRESA AS numeric), CAST(:FAMILIA AS numeric),\n"
                         "                                                CAST(:GRUPO AS numeric), CAST(:EMPRESA AS numeric))\n"
                         " WHERE upper(descricao) LIKE upper(:WordSearch)"),
                     2,
                     {{QStringLiteral("EMPRESA"), Codigo(valor("CODIGO_EMPRESA"))},
                      {QStringLiteral("FAMILIA"), m->isEmpty() ? QVariant(0) : m->field(QStringLiteral("CODIGO_FAMILIA")).value()},
                      {QStringLiteral("GRUPO"), m->isEmpty() ? QVariant(0) : m->field(QStringLiteral("CODIGO_GRUPO")).value()}});
    } else {
        r = pesquisa(QStringLiteral(
                         "SELECT descricao AS \"Descrição\", codigo_empenho AS \"Código\"\n"
                         "  FROM orben_ger.empenho\n"
                         " WHERE ativo = 1 AND tipo_empenho_financeiro = 1\n"
                         "   AND upper(trim(descricao)) LIKE upper(trim(:WordSearch))"),
                     2);
    }
    if (r.isNull())
        return;
    poeValor("CODIGO_EMPENHO", r);
    DBEdit14Exit();
}

// --- exits -------------------------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit2Exit()
{
    const QVariant material = valor("CODIGO_MATERIAL");
    // The code below relies on recusaEm not returning: after a refusal nothing further is read or
    // filled in. The same holds for the other exit checks, several of which would otherwise read
    // fields of an empty result.
    if (TemCodigo(material) && solicitacoes::Material_Bloqueado(Codigo(material)))
        recusaEm(DBEdit2, kErro, tr("Não é possível realizar esta operação com um material bloqueado !"));
    // An empty material is allowed on leaving the field. The delivery date is cleared only while
    // the request is new; a stored request keeps its date.
    if (!TemCodigo(material)) {
        if (m_lista->Q_Solicitacao_Compra->state() == db::State::Insert)
            poeValor("PREVISAO_ENTREGA", QVariant());
        return;
    }
    const double mat = Codigo(material);
    const bool temAlmoxarifado = TemCodigo(valor("CODIGO_ALMOXARIFADO"));
    // One read brings what the checks and labels below need. The user is permitted only through an
    // active group in which he has the purchase request flag. The unit is that of the material's
    // default conversion, if there is one, else the material's own. A missing lead time counts as
    // 0, and a material without an identification counts as released for purchase.
    auto s = le(QStringLiteral(
                    "SELECT pkg_solicitacao_compra.material_solicitavel(CAST(:M AS numeric), CAST(:TIPO AS numeric),\n"
                    "                                                   CAST(:ALMOXARIFADO AS numeric)) AS solicitavel,\n"
                    "       EXISTS (SELECT 1 FROM orben_mat.material m\n"
                    "                 JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia\n"
                    "                                       AND g.codigo_grupo = m.codigo_grupo AND g.ativo = 1\n"
                    "                 JOIN orben_mat.grupo_usuario gu ON gu.codigo_familia = m.codigo_familia\n"
                    "                                                AND gu.codigo_grupo = m.codigo_grupo\n"
                    "                                                AND gu.usuario = orben.usuario_atual()\n"
                    "                                                AND gu.solicita_compra = 1\n"
                    "                WHERE m.codigo_material = CAST(:M AS numeric)) AS permitido,\n"
                    "       m.codigo_almoxarifado, m.codigo_familia, m.codigo_grupo, m.nome AS material,\n"
                    "       f.nome AS familia, g.nome AS grupo, COALESCE(m.lead_time, 0) AS lead_time,\n"
                    "       COALESCE(i.compra, 1) AS efetua_compra,\n"
                    "       COALESCE((SELECT u.descricao FROM orben_mat.conversao_unidade c\n"
                    "                   JOIN orben_mat.unidade_medida u ON u.codigo_unidade_medida = c.unidade_medida_conversao\n"
                    "                  WHERE c.codigo_material = m.codigo_material AND c.unidade_default = 1),\n"
                    "                (SELECT u.descricao FROM orben_mat.unidade_medida u\n"
                    "                  WHERE u.codigo_unidade_medida = m.codigo_unidade_medida)) AS unidade_medida\n"
                    "  FROM orben_mat.material m\n"
                    "  JOIN orben_mat.familia f ON f.codigo_familia = m.codigo_familia\n"
                    "  JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo\n"
                    "  LEFT JOIN orben_mat.identificacao i ON i.codigo_identificacao = m.codigo_identificacao\n"
                    " WHERE m.codigo_material = CAST(:M AS numeric)"),
                {{QStringLiteral("M"), mat},
                 {QStringLiteral("TIPO"), m_tipos->checkedId() == 2 ? 2 : 1},
                 {QStringLiteral("ALMOXARIFADO"), temAlmoxarifado ? QVariant(Codigo(valor("CODIGO_ALMOXARIFADO"))) : QVariant()}});
    // An unknown material and one that may not be requested for this type and warehouse are
    // refused alike. isEmpty() must be tested first, as there is no row to read otherwise.
    if (s->isEmpty() || !s->field(QStringLiteral("SOLICITAVEL")).asBoolean())
        recusaEm(DBEdit2, kErro,
                 m_lista->UsaBaixa() ? tr("Material não cadastrado para o almoxarifado informado ou não Existente !")
                                     : tr("Material não Existente !"));
    if (!s->field(QStringLiteral("PERMITIDO")).asBoolean())
        recusaEm(DBEdit2, kErro,
                 tr("Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão "
                    "\"Solicitar Compra\" no cadastro de grupos de Família! !"));
    // The material must have a standard warehouse of its own, even when the request already names
    // another one.
    if (s->field(QStringLiteral("CODIGO_ALMOXARIFADO")).isNull())
        recusaEm(DBEdit2, kErro, tr("ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !"));
    if (temAlmoxarifado)
        ValidaAlmoxarifadoDaLinha(Codigo(valor("CODIGO_ALMOXARIFADO")));
    // The account comes before the cost object, because setting the account can also set the cost
    // object. The check that follows then tests and labels the final value.
    contaPadraoDoMaterial(s->field(QStringLiteral("CODIGO_FAMILIA")).value(), s->field(QStringLiteral("CODIGO_GRUPO")).value(),
                          material);
    DBEdit12Exit();
    poeValor("MATERIAL", s->field(QStringLiteral("MATERIAL")).value());
    poeValor("FAMILIA", s->field(QStringLiteral("FAMILIA")).value());
    poeValor("GRUPO", s->field(QStringLiteral("GRUPO")).value());
    poeValor("UNIDADE_MEDIDA", s->field(QStringLiteral("UNIDADE_MEDIDA")).value());
    // This refusal comes after the names are filled in, so the person still sees which material
    // was refused. The indicators and the delivery date are not updated for it.
    if (s->field(QStringLiteral("EFETUA_COMPRA")).asInteger() == 0)
        recusaEm(DBEdit2, kErro,
                 tr("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "));
    AtualizaIndicadores();
    // The delivery date follows the material once per material entered: the save buttons
    // run this check again and must not undo a date the person typed since.
    if (m_lista->Q_Solicitacao_Compra->state() == db::State::Insert && m_materialPrevisao != material) {
        m_materialPrevisao = material;
        if (ValorConfiguracao(QStringLiteral("utiliza_lead_time")).toInt() == 1) {
            const QDateTime data = valor("DATA").toDateTime();
            // A request dated the 10th with a lead time of 15 days gets the 25th at midnight. With
            // a lead time of 0 it gets the request's own day.
            poeValor("PREVISAO_ENTREGA",
                     QDateTime(data.date().addDays(s->field(QStringLiteral("LEAD_TIME")).asInteger()), QTime(0, 0)));
            // A date worked out from the lead time is locked against typing. Without that setting
            // the field is open and starts empty, for the person to fill in.
            AdrockDBDateTimeEdit2->setEnabled(false);
        } else {
            AdrockDBDateTimeEdit2->setEnabled(true);
            poeValor("PREVISAO_ENTREGA", QVariant());
        }
    }
}

// The abort is caught only to put the focus on the warehouse field, whichever field started the
// check. It must be thrown again, or the caller would go on as if the pair of material and
// warehouse had been accepted. Other exceptions pass through without moving the focus.
void TF_Detalhe_Solicitacao_Compra2_Novo::ValidaAlmoxarifadoDaLinha(double almoxarifado)
{
    try {
        solicitacoes::ValidaAlmoxarifado(Codigo(valor("CODIGO_MATERIAL")), Codigo(valor("CODIGO_EMPRESA")), almoxarifado,
                                         this);
    } catch (const db::SilentAbort &) {
        DBEdit13->setFocus(Qt::OtherFocusReason);
        throw;
    }
}

// Proposes the account that goes with the material's family and group, then runs the account check
// on it. Whether it proposes one depends on the request type and on how many accounts are
// permitted.
void TF_Detalhe_Solicitacao_Compra2_Novo::contaPadraoDoMaterial(const QVariant &familia, const QVariant &grupo,
                                                                const QVariant &material)
{
    auto n = le(QStringLiteral("SELECT count(*) AS n FROM orben_mat.grupo_objeto_empenho\n"
                               " WHERE codigo_familia = CAST(:F AS integer) AND codigo_grupo = CAST(:G AS integer)"),
                {{QStringLiteral("F"), familia}, {QStringLiteral("G"), grupo}});
    // Any choice other than button 2 counts as stock, including none checked. For type 2, a group
    // with accounts of its own configured leaves the choice to the person.
    const bool estoque = m_tipos->checkedId() != 2;
    if (n->field(QStringLiteral("N")).asInteger() != 0 && !estoque)
        return;
    auto contas = le(QStringLiteral("SELECT codigo FROM pkg_solicitacao_compra.contas_permitidas(CAST(:E AS numeric),\n"
                                    "  CAST(:F AS numeric), CAST(:G AS numeric), 1) ORDER BY mensagem, codigo"),
                     {{QStringLiteral("E"), Codigo(valor("CODIGO_EMPRESA"))}, {QStringLiteral("F"), familia},
                      {QStringLiteral("G"), grupo}});
    (void)material;
    // For stock, the first account in order is taken even if three are permitted, and 0 if there
    // is none. For type 2, an account is set only when exactly one is permitted; with none or
    // several, the present value stays.
    if (contas->recordCount() == 1 || estoque) {
        // A material without a permitted account gets account 0, which the account
        // check then refuses where the classification is shown.
        poeValor("CODIGO_EMPENHO", contas->isEmpty() ? QVariant(0) : contas->field(QStringLiteral("CODIGO")).value());
        DBEdit14Exit();
    }
}

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit11Exit()
{
    const QVariant codigo = valor("CODIGO_FUNCIONARIO");
    // The requester may be left empty here: only the name beside it is cleared. A code that finds
    // nobody is refused.
    if (!TemCodigo(codigo)) {
        Label21->clear();
        return;
    }
    auto f = le(QStringLiteral("SELECT nome FROM orben_rh.funcionario WHERE codigo_funcionario = CAST(:C AS numeric)"),
                {{QStringLiteral("C"), Codigo(codigo)}});
    if (f->isEmpty()) {
        Label21->clear();
        recusaEm(DBEdit11, kErro, tr("Funcionário Inexistente !"));
    }
    Label21->setText(f->field(QStringLiteral("NOME")).asString());
}

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit1Exit()
{
    // There is no exception for an empty company: it is looked up like any other code. A company
    // that does not exist and one the user may not use both return no row, and so get the same
    // message.
    auto e = le(QStringLiteral("SELECT razao_social FROM orben_fis.empresa\n"
                               " WHERE codigo_empresa = CAST(:C AS numeric) AND orben.permissao_empresa(codigo_empresa) = 1"),
                {{QStringLiteral("C"), Codigo(valor("CODIGO_EMPRESA"))}});
    if (e->isEmpty()) {
        Label8->clear();
        recusaEm(DBEdit1, kAviso, tr("Usuário não tem Permissão para esta Empresa! - Verifique!"));
    }
    Label8->setText(e->field(QStringLiteral("RAZAO_SOCIAL")).asString());
}

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit13Exit()
{
    const QVariant codigo = valor("CODIGO_ALMOXARIFADO");
    if (!TemCodigo(codigo)) {
        lblAlmoxarifadoNome->clear();
        return;
    }
    auto a = le(QStringLiteral("SELECT nome FROM orben_mat.v_almoxarifado WHERE codigo_almoxarifado = CAST(:C AS numeric)"),
                {{QStringLiteral("C"), Codigo(codigo)}});
    if (a->isEmpty()) {
        lblAlmoxarifadoNome->clear();
        // Unlike the other exits, this one also removes the refused code from the request, so an
        // unknown warehouse does not stay behind in it.
        poeValor("CODIGO_ALMOXARIFADO", QVariant());
        recusaEm(DBEdit13, kAviso, tr("Almoxarifado não cadastrado ou inativo no Sistema!"));
    }
    lblAlmoxarifadoNome->setText(a->field(QStringLiteral("NOME")).asString());
    // DBEdit2Exit makes the same check from the material's side, so the pair is tested whichever
    // of the two fields is entered last.
    if (TemCodigo(valor("CODIGO_MATERIAL")))
        ValidaAlmoxarifadoDaLinha(Codigo(codigo));
}

void TF_Detalhe_Solicitacao_Compra2_Novo::edtOrdemServicoExit()
{
    const QVariant codigo = valor("SEQUENCIAL_ORDEM_SERVICO");
    if (!TemCodigo(codigo)) {
        txtOrdemServico->clear();
        return;
    }
    // A closed order is filtered out by the statement, so it is refused exactly like a number that
    // does not exist.
    auto o = le(QStringLiteral("SELECT descricao_ordem_servico FROM orben_man.ordem_servico\n"
                               " WHERE sequencial_ordem_servico = CAST(:C AS numeric)\n"
                               "   AND data_pre_encerramento IS NULL AND data_encerramento IS NULL"),
                {{QStringLiteral("C"), Codigo(codigo)}});
    if (o->isEmpty()) {
        txtOrdemServico->clear();
        recusaEm(edtOrdemServico, kErro, tr("Ordem de Serviço Inexistente ou Encerrada!"));
    }
    txtOrdemServico->setText(o->field(QStringLiteral("DESCRICAO_ORDEM_SERVICO")).asString());
    // The description is copied into the request's own data as well as shown beside the field.
    poeValor("DESCRICAO_ORDEM_SERVICO", txtOrdemServico->text());
}

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit12Exit()
{
    // With no text, or with the classification hidden, there is nothing to check. This lets
    // DBEdit2Exit and DBEdit14Exit call it without testing first.
    if (DBEdit12->text().trimmed().isEmpty() || !ClassificacaoVisivel())
        return;
    auto o = le(QStringLiteral("SELECT descricao, ativo FROM orben_ger.objeto_custo WHERE codigo_objeto_custo = CAST(:C AS numeric)"),
                {{QStringLiteral("C"), Codigo(valor("CODIGO_OBJETO_CUSTO_ORCAMENTO"))}});
    if (o->isEmpty()) {
        Label17->clear();
        ui::Dialogs::instance().message(ui::MessageKind::Error, tr("Objeto de Custo Inexistente !"), 0, {}, this);
    } else {
        Label17->setText(o->field(QStringLiteral("DESCRICAO")).asString());
    }
    // A missing cost object has already had its error message above and is refused here together
    // with the inactive ones. The name of an inactive one stays visible beside the field.
    if (o->isEmpty() || o->field(QStringLiteral("ATIVO")).asInteger() == 0)
        recusaEm(DBEdit12, kAviso, tr("Objeto de Custo não esta Ativo!!"));
}

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit14Exit()
{
    if (DBEdit14->text().trimmed().isEmpty() || !ClassificacaoVisivel())
        return;
    const QVariant conta = valor("CODIGO_EMPENHO");
    auto e = le(QStringLiteral("SELECT descricao, ativo FROM orben_ger.empenho WHERE codigo_empenho = CAST(:C AS numeric)"),
                {{QStringLiteral("C"), Codigo(conta)}});
    if (e->isEmpty()) {
        Label18->clear();
        recusaEm(DBEdit14, kErro, plano_contas_unificado == 1 ? tr("Conta contábil inexistente !") : tr("Empenho Inexistente !"));
    }
    Label18->setText(e->field(QStringLiteral("DESCRICAO")).asString());
    // Under the unified chart the account decides whether the cost object is imposed, free or
    // absent, so that is settled as soon as the account is known to exist, even before the test
    // for an inactive account.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(conta);
    if (e->field(QStringLiteral("ATIVO")).asInteger() == 0)
        recusaEm(DBEdit14, kAviso, tr("Empenho Desativado!!"));

    auto m = le(QStringLiteral("SELECT m.codigo_familia, m.codigo_grupo, m.nome, g.nome AS grupo\n"
                               "  FROM orben_mat.material m\n"
                               "  JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo\n"
                               " WHERE m.codigo_material = CAST(:M AS numeric)"),
                {{QStringLiteral("M"), Codigo(valor("CODIGO_MATERIAL"))}});
    const QVariant familia = m->isEmpty() ? QVariant(0) : m->field(QStringLiteral("CODIGO_FAMILIA")).value();
    const QVariant grupo = m->isEmpty() ? QVariant(0) : m->field(QStringLiteral("CODIGO_GRUPO")).value();
    // Without the unified chart, the family, group and account together may name a default cost
    // object. It is filled in only when the request has none, so one already chosen is kept, and
    // it then goes through its own check. The list of permitted accounts below is not consulted in
    // this case.
    if (plano_contas_unificado != 1) {
        auto d = le(QStringLiteral("SELECT codigo_objeto_custo FROM orben_mat.grupo_objeto_empenho\n"
                                   " WHERE codigo_familia = CAST(:F AS integer) AND codigo_grupo = CAST(:G AS integer)\n"
                                   "   AND codigo_empenho = CAST(:C AS numeric)"),
                    {{QStringLiteral("F"), familia}, {QStringLiteral("G"), grupo}, {QStringLiteral("C"), Codigo(conta)}});
        if (!d->isEmpty() && !d->field(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull()
            && !TemCodigo(valor("CODIGO_OBJETO_CUSTO_ORCAMENTO"))) {
            poeValor("CODIGO_OBJETO_CUSTO_ORCAMENTO", d->field(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
            DBEdit12Exit();
        }
        return;
    }
    // The list of permitted accounts is enforced here only for type 2; other types are done at
    // this point.
    if (m_tipos->checkedId() != 2)
        return;
    auto contas = le(QStringLiteral("SELECT codigo, mensagem FROM pkg_solicitacao_compra.contas_permitidas(\n"
                                    "  CAST(:E AS numeric), CAST(:F AS numeric), CAST(:G AS numeric), 1)\n"
                                    " ORDER BY mensagem DESC, codigo"),
                     {{QStringLiteral("E"), Codigo(valor("CODIGO_EMPRESA"))}, {QStringLiteral("F"), familia},
                      {QStringLiteral("G"), grupo}});
    // Codigo gives a floating-point number, so it is turned into a whole one for the comparison
    // with the CODIGO column. An account found in the list is accepted and ends the check.
    if (contas->locate(QStringLiteral("CODIGO"), {qlonglong(Codigo(conta))}))
        return;
    Label18->clear();
    // After the failed search the cursor goes back to the first row. The descending order on
    // MENSAGEM decides which row that is, and so which of the refusals below is given.
    contas->first();
    // The three refusals go from the narrowest case to the general one: no permitted account at
    // all, then a first row marked "1", which blames the material's group, and last the company.
    // The empty case must come first, since the next test reads a row.
    if (contas->isEmpty())
        recusaEm(DBEdit14, kAviso, tr("Código conta contábil informado não existe"));
    if (contas->field(QStringLiteral("MENSAGEM")).asString() == QLatin1String("1"))
        recusaEm(DBEdit14, kAviso,
                 tr("Conta contábil inválida para o material informado (Material: %1).\nSó serão permitidas o uso das "
                    "contas contábeis configuradas na aba \"Consumo\" do cadastro do grupo deste material(Grupo: %2).")
                     .arg(m->isEmpty() ? QString() : m->field(QStringLiteral("NOME")).asString(),
                          m->isEmpty() ? QString() : m->field(QStringLiteral("GRUPO")).asString()));
    recusaEm(DBEdit14, kAviso, tr("Conta contábil inválida para esta empresa"));
}

void TF_Detalhe_Solicitacao_Compra2_Novo::verifica_conta_contabil(const QVariant &codigo_empenho)
{
    const solicitacoes::ClassificacaoConta c = solicitacoes::LeClassificacaoConta(codigo_empenho, valor("CODIGO_EMPRESA"));
    db::Query &q = *m_lista->Q_Solicitacao_Compra;
    // The values below can only be written while the request is being edited or inserted, so a
    // request merely being viewed is put into edit first.
    if (q.state() == db::State::Browse)
        q.edit();
    // With a cost centre flag of 1 and exactly one cost object, that object is filled in and
    // locked. With any other nonzero flag or count, for instance 1 and 3, the person chooses and
    // the present value is kept. With a flag of 0 the object is cleared and locked. Each branch
    // sets both the button and the field, because the previous account may have left them the
    // other way.
    if (c.possuiCentroCusto == 1 && c.possuiObjetoCusto == 1) {
        poeValor("CODIGO_OBJETO_CUSTO_ORCAMENTO", c.objetoCusto);
        Label17->setText(c.descricao);
        SpeedButton4->setEnabled(false);
        DBEdit12->setReadOnly(true);
    } else if (c.possuiCentroCusto != 0) {
        SpeedButton4->setEnabled(true);
        DBEdit12->setReadOnly(false);
    } else {
        poeValor("CODIGO_OBJETO_CUSTO_ORCAMENTO", QVariant());
        Label17->clear();
        SpeedButton4->setEnabled(false);
        DBEdit12->setReadOnly(true);
    }
}
