// The request rules: block state, warehouse check, account classification and the
// chain of store checks.
#include "RegrasSolicitacao.h"

#include "Consultas.h"
#include "DatabaseError.h"
#include "Decimal.h"
#include "Query.h"

#include <QCoreApplication>
#include <QDateTime>

namespace solicitacoes {

namespace {

// One row of a look-up, or none.
std::unique_ptr<db::Query> le(const QString &sql, const QVariantMap &valores)
{
    // The map's keys are parameter names without the colon. The caller owns the opened query and
    // must keep it alive while reading fields; a look-up without rows comes back as an empty
    // query, not as a null pointer.
    auto q = NovaQuery(sql);
    for (auto it = valores.begin(); it != valores.end(); ++it)
        q->param(it.key()).setValue(it.value());
    q->open();
    return q;
}

} // namespace

void Recusa(ui::MessageKind tipo, const QString &texto, QWidget *parent)
{
    // The message has to come before the throw, which leaves this function and the rule that
    // called it. Callers rely on this: the code after a Recusa() call runs only when the check
    // passed.
    ui::Dialogs::instance().message(tipo, texto, 0, QString(), parent);
    throw db::SilentAbort();
}

// Converts directly first and then retries with the trimmed text. Text such as "abc" fails both
// attempts and gives 0, so callers cannot tell an unreadable code from an empty one; both count as
// no code.
double Codigo(const QVariant &v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    double d = v.toDouble(&ok);
    if (!ok)
        d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

bool TemCodigo(const QVariant &v) { return Codigo(v) != 0; }

// Fifteen significant digits keep long codes readable: 1234567 stays "1234567", where the default
// of six digits would print "1.23457e+06".
QString NumeroCurto(const QVariant &v) { return QString::number(Codigo(v), 'g', 15); }

bool Material_Bloqueado(double codigo_material)
{
    auto q = le(QStringLiteral("SELECT pkg_solicitacao_compra.material_bloqueado(CAST(:MATERIAL AS numeric)) AS b"),
                {{QStringLiteral("MATERIAL"), codigo_material}});
    return q->field(QStringLiteral("B")).asInteger() == 1;
}

// Looks up a single stock row and judges it in two steps, first whether it exists and then whether
// it is active, because each failure has its own message. Returning normally means the warehouse
// is accepted; every refusal leaves through Recusa().
void ValidaAlmoxarifado(double codigo_material, double codigo_empresa, double codigo_almoxarifado, QWidget *parent)
{
    // The join limits the search to warehouses of the company. With material 0 the material
    // condition is always true, so the ordering and LIMIT 1 pick the stock row with the lowest
    // material code, and that row alone decides whether the warehouse counts as active.
    auto q = le(QStringLiteral(
                    "SELECT e.ativo\n"
                    "  FROM orben_mat.estoque e\n"
                    "  JOIN orben_mat.v_almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado\n"
                    " WHERE a.codigo_empresa = CAST(:EMPRESA AS numeric)\n"
                    "   AND e.codigo_almoxarifado = CAST(:ALMOXARIFADO AS numeric)\n"
                    "   AND (CAST(:MATERIAL AS numeric) = 0 OR e.codigo_material = CAST(:MATERIAL AS numeric))\n"
                    " ORDER BY e.codigo_material\n"
                    " LIMIT 1"),
                {{QStringLiteral("EMPRESA"), codigo_empresa},
                 {QStringLiteral("ALMOXARIFADO"), codigo_almoxarifado},
                 {QStringLiteral("MATERIAL"), codigo_material}});
    const QString alm = NumeroCurto(codigo_almoxarifado), emp = NumeroCurto(codigo_empresa),
                  mat = NumeroCurto(codigo_material);
    // No row can mean a warehouse of another company or one without a stock row for the material;
    // the query does not tell them apart, so the message names both. This test must precede the
    // reading of ATIVO, which needs a row.
    if (q->isEmpty())
        Recusa(ui::MessageKind::Error,
               QCoreApplication::translate("RegrasSolicitacao", "ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! "
                  "Por favor, verifique! ").arg(alm, emp, mat),
               parent);
    if (q->field(QStringLiteral("ATIVO")).asInteger() == 0)
        Recusa(ui::MessageKind::Error,
               QCoreApplication::translate("RegrasSolicitacao", "Operação não permitida! Almoxarifado %1 desativado para o Material %2! "
                  "Verifique o cadastro de Materiais!").arg(alm, mat),
               parent);
}

ClassificacaoConta LeClassificacaoConta(const QVariant &conta, const QVariant &codigo_empresa)
{
    ClassificacaoConta c;
    // Without an account the database is not asked. The caller gets the defaults, with encontrada
    // false and both counters 0, the same answer as for an account that is not found.
    if (!TemCodigo(conta))
        return c;
    auto q = le(QStringLiteral("SELECT * FROM pkg_solicitacao_compra.classificacao_conta(CAST(:CONTA AS numeric), "
                               "CAST(:EMPRESA AS numeric))"),
                {{QStringLiteral("CONTA"), Codigo(conta)}, {QStringLiteral("EMPRESA"), Codigo(codigo_empresa)}});
    if (q->isEmpty())
        return c;
    // Set only once a row exists, so that an account that is known but has counters of 0 can be
    // told from one that is not found.
    c.encontrada = true;
    c.possuiCentroCusto = int(q->field(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger());
    c.possuiObjetoCusto = int(q->field(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger());
    c.objetoCusto = q->field(QStringLiteral("CODIGO_OBJETO_CUSTO")).value();
    c.descricao = q->field(QStringLiteral("DESCRICAO")).asString();
    c.codigoContaContabil = q->field(QStringLiteral("CODIGO_CONTA_CONTABIL")).value();
    return c;
}

void AtualizaAprovacao(db::Query &q)
{
    // Only a row being edited has a stored counterpart; a row being inserted keeps the approval it
    // has.
    if (q.state() != db::State::Edit)
        return;
    // Reads the approval again by year and number, because it may have changed in the table since
    // the row was loaded, and storing the old value would undo that decision.
    auto r = le(QStringLiteral("SELECT aprovado FROM orben_mat.solicitacao_compra\n"
                               " WHERE ano_solicitacao = CAST(:ANO AS integer) AND numero_solicitacao = CAST(:NUMERO AS integer)"),
                {{QStringLiteral("ANO"), q.field(QStringLiteral("ANO_SOLICITACAO")).value()},
                 {QStringLiteral("NUMERO"), q.field(QStringLiteral("NUMERO_SOLICITACAO")).value()}});
    // If the request is no longer in the table, the row's approval stays as it was.
    if (!r->isEmpty())
        q.field(QStringLiteral("APROVADO")).setValue(r->field(QStringLiteral("APROVADO")).value());
}

// Runs from the material's origin to its account. Each step either passes, writes a default into
// the row or leaves by an exception, so later steps can rely on the earlier ones. The order
// matters: the values written in step 4 are judged again in steps 10 to 13.
void VerificaGravacao(db::Query &q, const ContextoGravacao &c)
{
    QWidget *p = c.parent;
    const auto campo = [&q](const char *nome) { return q.field(QLatin1String(nome)); };
    // These codes are read once, since no step below changes them. The account and the cost object
    // do change on the way, so they are read through campo() at each use.
    const double material = Codigo(campo("CODIGO_MATERIAL").value());
    const double empresa = Codigo(campo("CODIGO_EMPRESA").value());
    const double almoxarifado = Codigo(campo("CODIGO_ALMOXARIFADO").value());
    const int tipo = int(campo("TIPO").asInteger());

    // 1-3: where the material comes from.
    ValidaAlmoxarifado(material, empresa, almoxarifado, p);
    if (Material_Bloqueado(material))
        Recusa(ui::MessageKind::Error, QCoreApplication::translate("RegrasSolicitacao", "Não é possível realizar esta operação com um material bloqueado !"), p);
    // Only screens that work with write-offs ask whether this kind of request may take the
    // material from this warehouse.
    if (c.usaBaixa) {
        auto s = le(QStringLiteral("SELECT pkg_solicitacao_compra.material_solicitavel(CAST(:MATERIAL AS numeric), "
                                   "CAST(:TIPO AS numeric), CAST(:ALMOXARIFADO AS numeric)) AS ok"),
                    {{QStringLiteral("MATERIAL"), material}, {QStringLiteral("TIPO"), tipo},
                     {QStringLiteral("ALMOXARIFADO"), almoxarifado}});
        if (!s->field(QStringLiteral("OK")).asBoolean())
            Recusa(ui::MessageKind::Information, QCoreApplication::translate("RegrasSolicitacao", "Material não pertence ao almoxarifado informado, verifique!"), p);
    }

    // 4: a stock request is charged to the group's stock account and the warehouse's
    // cost object.
    if (tipo == 1) {
        // Fetches the account and the cost object in one round trip. ACHADO is counted separately
        // because a null OBJETO alone could mean either a missing warehouse or a warehouse without
        // a cost object.
        auto e = le(QStringLiteral(
                        "SELECT pkg_solicitacao_compra.conta_estoque(CAST(:MATERIAL AS numeric), CAST(:EMPRESA AS numeric)) AS conta,\n"
                        "       (SELECT count(*) FROM orben_mat.v_almoxarifado a\n"
                        "         WHERE a.codigo_almoxarifado = CAST(:ALMOXARIFADO AS numeric)) AS achado,\n"
                        "       (SELECT a.codigo_objeto_custo FROM orben_mat.v_almoxarifado a\n"
                        "         WHERE a.codigo_almoxarifado = CAST(:ALMOXARIFADO AS numeric)) AS objeto"),
                    {{QStringLiteral("MATERIAL"), material}, {QStringLiteral("EMPRESA"), empresa},
                     {QStringLiteral("ALMOXARIFADO"), almoxarifado}});
        // Without a stock account the account already in the row is kept.
        if (!e->field(QStringLiteral("CONTA")).isNull())
            campo("CODIGO_EMPENHO").setValue(e->field(QStringLiteral("CONTA")).value());
        // For a warehouse that exists, its cost object replaces the row's even when it is null,
        // which empties the field; step 10 may then fill it. For a warehouse that is not found,
        // the row's value stays.
        if (e->field(QStringLiteral("ACHADO")).asInteger() > 0)
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(e->field(QStringLiteral("OBJETO")).value());
    }

    // 5: the unit is the material's default conversion unit.
    auto u = le(QStringLiteral("SELECT unidade_medida_conversao FROM orben_mat.conversao_unidade\n"
                               " WHERE codigo_material = CAST(:MATERIAL AS numeric) AND unidade_default = 1"),
                {{QStringLiteral("MATERIAL"), material}});
    if (u->isEmpty())
        Recusa(ui::MessageKind::Error, QCoreApplication::translate("RegrasSolicitacao", "ATENÇÃO: Este material não possui uma unidade conversão default !"), p);
    // Replaces whatever unit the row had, so a stored request always carries the default
    // conversion unit.
    campo("CODIGO_UNIDADE_MEDIDA").setValue(u->field(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO")).value());

    // 6-7: released for purchase, in an active group.
    auto m = le(QStringLiteral(
                    "SELECT orben.sysdate() AS agora, COALESCE(i.confirma, 0) AS confirma, COALESCE(i.compra, 0) AS compra,\n"
                    // a material without identification is not released, whatever its date says
                    "       CASE WHEN i.codigo_identificacao IS NULL THEN NULL ELSE m.data_visto END AS data_visto,\n"
                    "       g.ativo AS grupo_ativo, f.codigo_familia, f.nome AS familia,\n"
                    "       g.codigo_grupo, g.nome AS grupo\n"
                    "  FROM orben_mat.material m\n"
                    "  JOIN orben_mat.familia f ON f.codigo_familia = m.codigo_familia\n"
                    "  JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo\n"
                    "  LEFT JOIN orben_mat.identificacao i ON i.codigo_identificacao = m.codigo_identificacao\n"
                    " WHERE m.codigo_material = CAST(:MATERIAL AS numeric)"),
                {{QStringLiteral("MATERIAL"), material}});
    // The LEFT JOIN keeps a material without identification, and the CASE turns its date into
    // null. The inner joins drop a material whose family or group is missing, which leaves no row.
    // Both end in this refusal.
    if (m->isEmpty() || m->field(QStringLiteral("DATA_VISTO")).isNull())
        Recusa(ui::MessageKind::Error,
               QCoreApplication::translate("RegrasSolicitacao", "ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o "
                  "Departamento de Compras."),
               p);
    // COALESCE turns a missing flag into 0, so an identification that does not say whether
    // purchase is allowed refuses it.
    if (m->field(QStringLiteral("COMPRA")).asInteger() == 0)
        Recusa(ui::MessageKind::Error,
               QCoreApplication::translate("RegrasSolicitacao", "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "), p);
    // All four values go into one arg() call, which replaces the markers in a single pass; a
    // family name that contained "%3" would not be mistaken for a marker.
    if (m->field(QStringLiteral("GRUPO_ATIVO")).asInteger() != 1)
        Recusa(ui::MessageKind::Error,
               QCoreApplication::translate("RegrasSolicitacao", "Não será possível comprar este material, pois o grupo do mesmo está desativado! \r"
                  "(FAMILIA = %1 - %2; GRUPO = %3 - %4)")
                   .arg(m->field(QStringLiteral("CODIGO_FAMILIA")).asString(),
                        m->field(QStringLiteral("FAMILIA")).asString(),
                        m->field(QStringLiteral("CODIGO_GRUPO")).asString(),
                        m->field(QStringLiteral("GRUPO")).asString()),
               p);

    // 8-9: approval.
    AtualizaAprovacao(q);
    // Only a blank approval gets a default. The value was refreshed just above, so for an edited
    // request a decision already stored is kept.
    if (campo("APROVADO").asString().trimmed().isEmpty()) {
        // A material whose identification asks for no confirmation is approved at once with "S"
        // and a date. Otherwise the request gets "P" and no date is written here, which leaves it
        // waiting. A null flag reads as 0 and so approves.
        if (m->field(QStringLiteral("CONFIRMA")).asInteger() == 0) {
            campo("APROVADO").setValue(QStringLiteral("S"));
            // The day comes from the database's clock, not the workstation's, and its time is cut
            // off: 14:35 becomes 00:00 of the same day.
            campo("DATA_APROVACAO").setValue(QDateTime(m->field(QStringLiteral("AGORA")).asDateTime().date(), QTime(0, 0)));
        } else {
            campo("APROVADO").setValue(QStringLiteral("P"));
        }
    }

    // 10-11: the cost object.
    const bool unificadoVisivel = c.planoContasUnificado && c.classificacaoVisivel;
    // Runs after step 4, so for a stock request the account judged here is the one that step may
    // have written.
    if (unificadoVisivel) {
        const ClassificacaoConta conta = LeClassificacaoConta(campo("CODIGO_EMPENHO").value(), empresa);
        // The user's own cost object is only a fallback: it is used when the account demands one
        // and neither the person nor step 4 supplied it.
        if (conta.encontrada && conta.possuiCentroCusto == 1 && !TemCodigo(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").value())) {
            auto f = le(QStringLiteral("SELECT codigo_objeto_custo FROM orben_rh.funcionario\n"
                                       " WHERE upper(trim(username)) = orben.usuario_atual()"),
                        {});
            // A user without an employee row passes with the field still empty, while an employee
            // row without a cost object is refused.
            if (!f->isEmpty()) {
                if (f->field(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull())
                    Recusa(ui::MessageKind::Error,
                           QCoreApplication::translate("RegrasSolicitacao", "ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!"), p);
                campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(f->field(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
            }
        }
    }
    // Applies to whatever object the row holds by now, whether typed, taken from the warehouse or
    // taken from the user. An empty one is skipped, as there is no permission to check.
    if (c.classificacaoVisivel && TemCodigo(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").value())) {
        auto o = le(QStringLiteral("SELECT count(*) AS n FROM pkg_solicitacao_compra.objetos_custo_usuario() u\n"
                                   " WHERE u.codigo_objeto_custo = CAST(:OBJETO AS numeric)"),
                    {{QStringLiteral("OBJETO"), Codigo(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").value())}});
        if (o->field(QStringLiteral("N")).asInteger() == 0)
            Recusa(ui::MessageKind::Error,
                   QCoreApplication::translate("RegrasSolicitacao", "ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !"), p);
    }

    // 12: the quantity; the column holds 11 whole digits.
    const std::optional<db::Decimal> quantidade = db::toDecimal(campo("QUANTIDADE").value());
    // Empty or unreadable quantities give no value and are refused together with zero and negative
    // ones; the first test also guards the dereferences after it.
    if (!quantidade || quantidade->isZero() || quantidade->isNegative())
        Recusa(ui::MessageKind::Error, QCoreApplication::translate("RegrasSolicitacao", "A quantidade deve ser maior ZERO !"), p);
    // 99,999,999,999.99 still fits, while 100,000,000,000 has twelve whole digits and is refused
    // here with a clear message instead of failing in the database.
    if (!(*quantidade < db::Decimal::fromParts(100000000000LL, 0)))
        Recusa(ui::MessageKind::Error, QCoreApplication::translate("RegrasSolicitacao", "A quantidade informada é grande demais."), p);

    // 13: the account and the cost object it allows.
    if (unificadoVisivel) {
        const ClassificacaoConta conta = LeClassificacaoConta(campo("CODIGO_EMPENHO").value(), empresa);
        // As leaving the account field does: an account that demands a cost object and
        // allows exactly one gets that one, before the row's cost object is judged.
        if (conta.possuiCentroCusto == 1 && conta.possuiObjetoCusto == 1)
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(conta.objetoCusto);
        // The row's object must be linked to the account and be active itself. An empty field is
        // looked up as 0. An account that allows no objects has no list to compare with, so the
        // check is skipped.
        if (conta.possuiObjetoCusto >= 1) {
            auto o = le(QStringLiteral(
                            "SELECT count(*) AS n FROM orben_fis.conta_contabil_objeto_custo co\n"
                            "  JOIN orben_ger.objeto_custo o ON o.codigo_objeto_custo = co.codigo_objeto_custo AND o.ativo = 1\n"
                            " WHERE co.codigo_conta_contabil = CAST(:CONTA AS integer)\n"
                            "   AND co.codigo_objeto_custo = CAST(:OBJETO AS numeric)"),
                        {{QStringLiteral("CONTA"), conta.codigoContaContabil},
                         {QStringLiteral("OBJETO"), Codigo(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").value())}});
            if (o->field(QStringLiteral("N")).asInteger() == 0)
                Recusa(ui::MessageKind::Error,
                       QCoreApplication::translate("RegrasSolicitacao", "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), p);
        }
        // An account that demands no cost object is stored without one. An empty or unknown
        // account also ends up here, because its counters keep their default of 0.
        if (conta.possuiCentroCusto == 0)
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").clear();
        // An account is optional at this point, but one that is given must be active, belong to
        // the company and have no child accounts, so that requests are charged only to the lowest
        // level of the chart of accounts.
        if (TemCodigo(campo("CODIGO_EMPENHO").value())) {
            auto e = le(QStringLiteral(
                            "SELECT count(*) AS n FROM orben_ger.empenho e\n"
                            " WHERE e.codigo_empenho = CAST(:CONTA AS numeric) AND e.ativo = 1\n"
                            "   AND e.tipo_empenho_financeiro = 1\n"
                            "   AND EXISTS (SELECT 1 FROM orben_fis.conta_contabil c\n"
                            "                WHERE c.conta = e.codigo_empenho\n"
                            "                  AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0\n"
                            "                  AND pkg_solicitacao_compra.conta_da_empresa(c.codigo_empresa, CAST(:EMPRESA AS numeric)))"),
                        {{QStringLiteral("CONTA"), Codigo(campo("CODIGO_EMPENHO").value())},
                         {QStringLiteral("EMPRESA"), empresa}});
            // The count merges all those conditions, so one message has to cover every reason for
            // a refusal.
            if (e->field(QStringLiteral("N")).asInteger() == 0)
                Recusa(ui::MessageKind::Error,
                       QCoreApplication::translate("RegrasSolicitacao", "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                          "É necessário configurá-la no cadastro de Plano de Contas! "),
                       p);
        }
    }

    // 14: a new request of a material already asked for.
    if (q.state() == db::State::Insert && c.pendencias
        && ui::Dialogs::instance().message(ui::MessageKind::Confirmation,
                                           QCoreApplication::translate("RegrasSolicitacao", "Já existem Solicitações de Compra/Ordens de Compra pendentes deste "
                                              "material. Realmente deseja continuar? "),
                                           ui::btYesNo, QString(), p)
               != ui::mrYes)
        throw db::SilentAbort();
}

} // namespace solicitacoes
