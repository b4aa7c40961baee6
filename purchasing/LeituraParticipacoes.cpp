// Reading every supplier position of a quotation in two statements (see the header).
#include "LeituraParticipacoes.h"

#include "Database.h"
#include "PainelFornecedor.h"

#include <QStringList>

namespace {

// The column of `nome` in a result (-1 when missing).
int coluna(const db::SharedPgResult &r, const char *nome) { return PQfnumber(r.get(), nome); }

} // namespace

QStringList SqlCondicoesPagamento()
{
    // The id breaks ties of the description, so that the list and its part read for
    // all positions at once keep the same order.
    return {QStringLiteral("SELECT id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor"),
            QStringLiteral("  FROM orben_mat.condicao_pagamento_compra"),
            QStringLiteral(" WHERE codigo_fornecedor IS NULL OR codigo_fornecedor = CAST(:codigo_fornecedor AS integer)"),
            QStringLiteral(" ORDER BY descricao, id_condicao_pagamento_compra")};
}

LeituraParticipacoes LeituraParticipacoes::le(db::Database &d, const QVariant &ano, const QVariant &numero)
{
    LeituraParticipacoes l;
    // The position's statement without its position: every position of the process.
    QStringList participacoes = SqlParticipacao();
    participacoes.removeIf([](const QString &linha) { return linha.contains(QLatin1String("cf.ordem = CAST(:ordem")); });
    participacoes << QStringLiteral(" ORDER BY cf.ordem");
    l.m_participacoes = db::share(d.execNamed(participacoes.join(u'\n'), {ano, numero}));

    // The positions' condition list for all their suppliers at once.
    QStringList condicoes = SqlCondicoesPagamento();
    for (QString &linha : condicoes)
        if (linha.contains(QLatin1String(":codigo_fornecedor")))
            linha = QStringLiteral(
                " WHERE codigo_fornecedor IS NULL\n"
                "    OR codigo_fornecedor IN (SELECT cf.codigo_fornecedor\n"
                "                               FROM orben_mat.cotacao_compra c\n"
                "                               JOIN orben_mat.cotacao_compra_fornecedor cf\n"
                "                                 ON cf.id_cotacao_compra = c.id_cotacao_compra\n"
                "                              WHERE c.ano_processo = CAST(:ano_processo AS integer)\n"
                "                                AND c.numero_processo = CAST(:numero_processo AS integer))");
    l.m_condicoes = db::share(d.execNamed(condicoes.join(u'\n'), {ano, numero}));

    const int cOrdem = coluna(l.m_participacoes, "ordem");
    for (int i = 0, n = PQntuples(l.m_participacoes.get()); i < n; ++i)
        l.m_porOrdem[QByteArray(PQgetvalue(l.m_participacoes.get(), i, cOrdem)).toInt()].push_back(i);
    return l;
}

std::vector<int> LeituraParticipacoes::linhasParticipacao(int ordem) const
{
    const auto it = m_porOrdem.find(ordem);
    return it == m_porOrdem.end() ? std::vector<int>{} : it->second;
}

std::vector<int> LeituraParticipacoes::linhasCondicoes(qlonglong codigoFornecedor) const
{
    std::vector<int> linhas;
    PGresult *r = m_condicoes.get();
    const int c = coluna(m_condicoes, "codigo_fornecedor");
    for (int i = 0, n = PQntuples(r); i < n; ++i)
        if (PQgetisnull(r, i, c) || QByteArray(PQgetvalue(r, i, c)).toLongLong() == codigoFornecedor)
            linhas.push_back(i);
    return linhas;
}

void PainelFornecedor::abre(const QVariant &ano, const QVariant &numero, const LeituraParticipacoes *leitura)
{
    db::Query &q = *Q_Fornecedor;
    q.close();
    q.param(QStringLiteral("ordem")).setAsInteger(m_posicao);
    q.param(QStringLiteral("ano_processo")).setAsInteger(ano.toLongLong());
    q.param(QStringLiteral("numero_processo")).setAsInteger(numero.toLongLong());
    if (!leitura) {
        q.open();
        return;
    }
    // The conditions are opened from the same reading when the participation has opened.
    m_leitura = leitura;
    struct Fim {
        const LeituraParticipacoes *&l;
        ~Fim() { l = nullptr; }
    } fim{m_leitura};
    q.openOn(leitura->participacoes(), leitura->linhasParticipacao(m_posicao));
}

void PainelFornecedor::abreCondicoes(qlonglong codigoFornecedor)
{
    Q_PrazoPagamento->close();
    Q_PrazoPagamento->param(QStringLiteral("codigo_fornecedor")).setAsInteger(codigoFornecedor);
    if (m_leitura)
        Q_PrazoPagamento->openOn(m_leitura->condicoes(), m_leitura->linhasCondicoes(codigoFornecedor));
    else
        Q_PrazoPagamento->open();
}
