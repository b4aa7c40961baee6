// Each store is one statement per kind of row, whatever the number of positions: the
// lines of every changed position in one UPDATE from a VALUES list, their participations'
// totals in another. A line is written only while it still holds what the screen read,
// and a total only when it differs, so storing an unchanged row rewrites nothing.
#include "GravacaoCotacao.h"

#include "DatabaseError.h"
#include "Decimal.h"
#include "Transaction.h"
#include "Value.h"

#include <QStringList>

#include <algorithm>

namespace compras {

namespace {

// The bytes are read as Latin-1, so the SQL written through this helper should stay plain ASCII;
// an accented letter in a UTF-8 source would arrive garbled.
QString F(const char *s) { return QString::fromLatin1(s); }

// The stored code of a tax type shown as "%" or "$".
QVariant codigoTipo(const QVariant &v)
{
    // Whatever is not "%", a null included, is stored as "V". The conflict check in gravaLinhas
    // reads codes back by the same rule, with "P" as "%" and the rest as "$".
    return v.toString() == QLatin1String("%") ? F("P") : F("V");
}

} // namespace

std::unique_ptr<db::Query> GravacaoCotacao::consulta(const QString &sql) const
{
    // The caller owns the query and still has to set its parameters and run it. Statements built
    // from a list of lines start with no text and get theirs through setSql.
    auto q = std::make_unique<db::Query>(m_base);
    q->setSqlText(sql);
    return q;
}

bool GravacaoCotacao::existeVencedor() const
{
    // A single winning line in any participation of the quotation is enough. EXISTS returns
    // exactly one row, so the field can be read without testing for an empty result.
    auto q = consulta(F("SELECT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor cf\n"
                        "  JOIN orben_mat.cotacao_compra_material cm\n"
                        "    ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor\n"
                        " WHERE cf.id_cotacao_compra = CAST(:id AS bigint) AND cm.vencedor = 1) AS existe"));
    q->param(F("id")).setAsInteger(m_id);
    q->open();
    return q->field(F("EXISTE")).asBoolean();
}

void GravacaoCotacao::gravaItem(qlonglong material, const QVariant &unidade, const std::vector<LinhaOferta> &linhas,
                                const std::vector<JustificativaQuantidade> &justificativas,
                                const std::function<void()> &participacoes) const
{
    // All steps share this transaction, and an exception from any of them leaves before commit().
    // The order matters: lock, winner check, participations, justifications, lines, totals.
    db::Transaction transacao(m_base);
    {
        // The share lock lets several users save offers of one quotation at the same time, but a
        // transaction that wants to update or delete the quotation's row waits until this one
        // ends. It has to be taken before the winner check, or that row could change between check
        // and write.
        auto trava = consulta(F("SELECT 1 AS ok FROM orben_mat.cotacao_compra\n"
                                " WHERE id_cotacao_compra = CAST(:id AS bigint) FOR SHARE"));
        trava->param(F("id")).setAsInteger(m_id);
        trava->open();
    }
    // Winners determined since the screen checked: nothing may change any more.
    if (existeVencedor())
        throw CotacaoEncerrada();
    // The caller's own writes run here, after the winner check and before the lines and totals, so
    // that those can build on them. An empty function is skipped.
    if (participacoes)
        participacoes();
    gravaJustificativas(material, justificativas);
    gravaLinhas(material, unidade, linhas);
    // The totals come after the lines so that the database function computing them sees the values
    // just written.
    gravaTotais(linhas);
    transacao.commit();
}

void GravacaoCotacao::gravaLinhasMateriais(const std::vector<LinhaMaterial> &linhas, const QString &origem) const
{
    // Follows the same sequence as gravaItem, but for lines of many materials at once and with a
    // note of the change's origin for the session.
    db::Transaction transacao(m_base);
    {
        // The third argument of set_config limits the setting to this transaction. Lock and note
        // share one statement, so both are in place before the first write.
        auto trava = consulta(F("SELECT set_config('orben.origem_alteracao', CAST(:origem AS text), true) AS origem\n"
                                "  FROM orben_mat.cotacao_compra\n"
                                " WHERE id_cotacao_compra = CAST(:id AS bigint) FOR SHARE"));
        trava->param(F("id")).setAsInteger(m_id);
        trava->param(F("origem")).setAsString(origem);
        trava->open();
    }
    if (existeVencedor())
        throw CotacaoEncerrada();
    gravaLinhas(linhas);
    // One supplier's lines for several materials share a participation, whose total needs
    // computing once: participations 7, 7 and 9 leave 7 and 9. gravaTotais uses only the
    // participation of the line kept here.
    std::vector<LinhaOferta> participacoes;
    for (const LinhaMaterial &l : linhas) {
        if (std::none_of(participacoes.begin(), participacoes.end(),
                         [&](const LinhaOferta &p) { return p.participacao == l.linha.participacao; }))
            participacoes.push_back(l.linha);
    }
    // Must run before the note is cleared, so that the update of the totals also carries the
    // origin.
    gravaTotais(participacoes);
    // The note ends with the transaction; cleared here for the savepoint case as well.
    auto limpa = consulta(F("SELECT set_config('orben.origem_alteracao', '', true) AS origem"));
    limpa->open();
    transacao.commit();
}

void GravacaoCotacao::gravaJustificativas(qlonglong material, const std::vector<JustificativaQuantidade> &j) const
{
    for (const JustificativaQuantidade &x : j) {
        // One UPDATE per entry. Without a text, date and user are cleared along with it, so the
        // three change together. The subquery names the parameter once for all the places that use
        // it. The row count is not tested, since clearing an already empty justification rightly
        // matches no row.
        auto q = consulta(F("UPDATE orben_mat.cotacao_compra_material\n"
                            "   SET justificativa_quantidade = j.texto,\n"
                            "       data_justificativa_qtd = CASE WHEN j.texto IS NULL THEN NULL\n"
                            "                                     ELSE date_trunc('day', orben.sysdate()) END,\n"
                            "       usuario_justificativa_qtd = CASE WHEN j.texto IS NULL THEN NULL\n"
                            "                                        ELSE trim(orben.usuario_atual()) END\n"
                            "  FROM (SELECT CAST(:justificativa AS text) AS texto) j\n"
                            " WHERE id_cotacao_compra_fornecedor = CAST(:id AS bigint)\n"
                            "   AND codigo_material = CAST(:material AS integer)\n"
                            // Clearing what is already clear writes nothing.
                            "   AND (j.texto IS NOT NULL OR justificativa_quantidade IS NOT NULL\n"
                            "        OR data_justificativa_qtd IS NOT NULL OR usuario_justificativa_qtd IS NOT NULL)"));
        q->param(F("justificativa")).setValue(x.texto ? QVariant(*x.texto) : QVariant());
        q->param(F("id")).setAsInteger(x.participacao);
        q->param(F("material")).setAsInteger(material);
        q->execSql();
    }
}

void GravacaoCotacao::gravaJustificativaQuantidade(qlonglong participacao, qlonglong material,
                                                   const QString &texto) const
{
    // Stores one justification in a transaction of its own, apart from the item's lines and
    // totals.
    db::Transaction transacao(m_base);
    gravaJustificativas(material, {JustificativaQuantidade{participacao, texto}});
    transacao.commit();
}

void GravacaoCotacao::gravaLinhas(qlonglong material, const QVariant &unidade,
                                  const std::vector<LinhaOferta> &linhas) const
{
    // Repeats the item's material and unit on each line, so that one item and a whole sheet go
    // through the same statement.
    std::vector<LinhaMaterial> l;
    for (const LinhaOferta &x : linhas)
        l.push_back({material, unidade, x});
    gravaLinhas(l);
}

void GravacaoCotacao::gravaLinhas(const std::vector<LinhaMaterial> &linhas) const
{
    // Opens no transaction itself: the caller must hold one, because a conflict is detected only
    // after the matching lines have been updated.
    if (linhas.empty())
        return;
    // One array a column, whatever the number of lines: a parameter a value would make
    // tens of thousands of named parameters for a supplier's 2,000-line sheet, which
    // both the client (finding each by name) and the server (planning a VALUES list of
    // casts) pay for far more than for the rows themselves.
    struct Coluna {
        // `nome` serves both as the parameter's name and as the column's name in the SQL below, so
        // it must be unique in the list.
        const char *nome, *tipo;
        QList<QVariant> valores;
    };
    // The order must match the `valores` array below entry for entry, since values are paired with
    // columns by index alone. The first fifteen are the keys and new values; the ten starting with
    // "o" are what the screen had read. A new column needs its entry in both places.
    std::vector<Coluna> c{{"id", "bigint"},    {"mat", "integer"}, {"un", "text"},     {"q", "numeric"},
                          {"qc", "numeric"},   {"vu", "numeric"},  {"vi", "numeric"},  {"pi", "numeric"},
                          {"ti", "text"},      {"vt", "numeric"},  {"pe", "integer"},  {"ma", "text"},
                          {"va", "numeric"},   {"vd", "numeric"},  {"st", "numeric"},  {"oqc", "numeric"},
                          {"ovu", "numeric"},  {"ovi", "numeric"}, {"opi", "numeric"}, {"oti", "text"},
                          {"ovt", "numeric"},  {"oma", "text"},    {"ova", "numeric"}, {"ovd", "numeric"},
                          {"ost", "numeric"}};
    for (Coluna &x : c)
        x.valores.reserve(qsizetype(linhas.size()));
    for (const LinhaMaterial &m : linhas) {
        const LinhaOferta &l = m.linha;
        // The new tax type is translated to its stored code, while the one read stays as "%" or
        // "$", because the SQL turns the stored code into that form before comparing.
        const QVariant valores[] = {l.participacao,        m.material,           m.unidade,
                                    l.novo.quantidade,     l.novo.quantidadeCompra, l.novo.valorUnitario,
                                    l.novo.valorImposto,   l.novo.percentualIcms, codigoTipo(l.novo.tipoImposto),
                                    l.novo.valorTotal,     l.novo.prazoEntrega,  l.novo.marca,
                                    l.novo.valorAcrescimo, l.novo.valorDesconto, l.novo.valorIcmsSt,
                                    l.lido.quantidadeCompra, l.lido.valorUnitario, l.lido.valorImposto,
                                    l.lido.percentualIcms, l.lido.tipoImposto,   l.lido.valorTotal,
                                    l.lido.marca,          l.lido.valorAcrescimo, l.lido.valorDesconto,
                                    l.lido.valorIcmsSt};
        for (size_t k = 0; k < c.size(); ++k)
            c[k].valores << valores[k];
    }
    // Column "vu" becomes CAST(:vu AS numeric[]) in one list and vu in the other. Both lists keep
    // the same order, which ties each array to its name in v(...).
    QStringList arrays, nomes;
    for (const Coluna &x : c) {
        arrays << QStringLiteral("CAST(:%1 AS %2[])").arg(QLatin1String(x.nome), QLatin1String(x.tipo));
        nomes << QLatin1String(x.nome);
    }
    auto q = consulta(QString());
    // unnest sets the arrays side by side, so element i of each forms line i. The comparison with
    // the values read is part of the UPDATE, leaving no gap between checking and writing. For
    // numbers, null and 0 count as equal, so a stored null discount matches a 0 on the screen; a
    // null brand matches only another null.
    q->setSql(QStringList{
        F("UPDATE orben_mat.cotacao_compra_material cm"),
        F("   SET quantidade = v.q, quantidade_compra = v.qc, valor_unitario = v.vu,"),
        F("       codigo_unidade_medida = v.un, valor_imposto = v.vi, percentual_icms = v.pi,"),
        F("       tipo_imposto = v.ti, valor_total = v.vt, prazo_entrega = v.pe, marca = v.ma,"),
        F("       valor_acrescimo = v.va, valor_desconto = v.vd, valor_icms_st = v.st"),
        F("  FROM unnest(") + arrays.join(F(",\n               ")) + F(")"),
        F("       AS v(") + nomes.join(F(", ")) + F(")"),
        F(" WHERE cm.id_cotacao_compra_fornecedor = v.id"),
        F("   AND cm.codigo_material = v.mat"),
        // The line as the screen read it (the item query's forms of its values).
        F("   AND COALESCE(cm.quantidade_compra, 0) = COALESCE(v.oqc, 0)"),
        F("   AND COALESCE(cm.valor_unitario, 0) = COALESCE(v.ovu, 0)"),
        F("   AND COALESCE(cm.valor_imposto, 0) = COALESCE(v.ovi, 0)"),
        F("   AND COALESCE(cm.percentual_icms, 0) = COALESCE(v.opi, 0)"),
        F("   AND (CASE WHEN cm.tipo_imposto = 'P' THEN '%' ELSE '$' END) = COALESCE(v.oti, '$')"),
        F("   AND COALESCE(cm.valor_total, 0) = COALESCE(v.ovt, 0)"),
        F("   AND cm.marca IS NOT DISTINCT FROM v.oma"),
        F("   AND COALESCE(cm.valor_acrescimo, 0) = COALESCE(v.ova, 0)"),
        F("   AND COALESCE(cm.valor_desconto, 0) = COALESCE(v.ovd, 0)"),
        F("   AND COALESCE(cm.valor_icms_st, 0) = COALESCE(v.ost, 0)")});
    for (const Coluna &x : c)
        q->param(QLatin1String(x.nome)).setAsString(db::arrayLiteral(x.valores));
    // Each line must have updated one row. If three lines are sent and another user has changed
    // the brand of one, the count is 2 and the exception keeps the caller from reaching commit().
    // A deleted line has the same effect, and so does the same participation and material listed
    // twice, because an UPDATE changes a row only once.
    if (q->execSql() != int(linhas.size()))
        throw db::ConflictError(QString());
}

void GravacaoCotacao::gravaTotais(const std::vector<LinhaOferta> &linhas) const
{
    if (linhas.empty())
        return;
    // Only the participation of each line is used. The parameters are numbered by index, id_0,
    // id_1 and so on, and the loop that fills them must use the same numbering.
    QStringList ids;
    for (size_t i = 0; i < linhas.size(); ++i)
        ids << QStringLiteral("(CAST(:id_%1 AS bigint))").arg(i);
    auto t = consulta(QString());
    // IS DISTINCT FROM also compares nulls: a total stored as null is replaced by a computed
    // number, while an equal total leaves the row untouched.
    t->setSql(QStringList{
        F("UPDATE orben_mat.cotacao_compra_fornecedor cf"),
        F("   SET valor_total = s.total"),
        // One total per listed participation, reached by its key.
        F("  FROM (VALUES ") + ids.join(F(", ")) + F(") AS v(id)"),
        F("       CROSS JOIN LATERAL (SELECT pkg_cotacao_compra.total_participacao(v.id) AS total) s"),
        F(" WHERE cf.id_cotacao_compra_fornecedor = v.id"),
        F("   AND cf.valor_total IS DISTINCT FROM s.total")});
    for (size_t i = 0; i < linhas.size(); ++i)
        t->param(QStringLiteral("id_%1").arg(i)).setAsInteger(linhas[i].participacao);
    // The row count is ignored on purpose, since unchanged totals are not counted.
    t->execSql();
}

db::Decimal GravacaoCotacao::quantidadeComparavel(qlonglong material, const QVariant &quantidade,
                                                  const QString &unidadeOferta, const QString &unidadeCotacao) const
{
    // The conversion between units is left to the database function. A null result comes back as a
    // default Decimal, so the caller can't tell it from a quantity of that value.
    auto q = consulta(F("SELECT pkg_cotacao_compra_material.quantidade_comparavel(CAST(:material AS integer),\n"
                        "         CAST(:quantidade AS numeric), CAST(:oferta AS text), CAST(:cotacao AS text)) AS q"));
    q->param(F("material")).setAsInteger(material);
    q->param(F("quantidade")).setValue(quantidade);
    // A unit left empty on the screen is sent as null, not as an empty text.
    q->param(F("oferta")).setValue(unidadeOferta.isEmpty() ? QVariant() : QVariant(unidadeOferta));
    q->param(F("cotacao")).setValue(unidadeCotacao.isEmpty() ? QVariant() : QVariant(unidadeCotacao));
    q->open();
    return db::toDecimal(q->field(F("Q")).value()).value_or(db::Decimal());
}

db::Decimal GravacaoCotacao::indiceConversao(qlonglong moeda, const QDateTime &dataBase, const QString &converter) const
{
    // Here too the calculation is the database's, and a null index comes back as a default
    // Decimal.
    auto q = consulta(F("SELECT pkg_cotacao_compra.indice_conversao(CAST(:moeda AS integer),\n"
                        "         CAST(:data_base AS timestamp), CAST(:converter AS text)) AS indice"));
    q->param(F("moeda")).setAsInteger(moeda);
    q->param(F("data_base")).setAsDateTime(dataBase);
    q->param(F("converter")).setAsString(converter);
    q->open();
    return db::toDecimal(q->field(F("INDICE")).value()).value_or(db::Decimal());
}

QString GravacaoCotacao::converter(qlonglong participacao, qlonglong moeda) const
{
    auto q = consulta(F("SELECT pkg_cotacao_compra.converter(CAST(:id AS bigint), CAST(:p AS bigint),\n"
                        "         CAST(:m AS integer)) AS converter"));
    q->param(F("id")).setAsInteger(m_id);
    // Zero means "not given" for both the participation and the currency, and reaches the database
    // function as null.
    q->param(F("p")).setValue(participacao ? QVariant(participacao) : QVariant());
    q->param(F("m")).setValue(moeda ? QVariant(moeda) : QVariant());
    q->open();
    return q->field(F("CONVERTER")).asString();
}

} // namespace compras
