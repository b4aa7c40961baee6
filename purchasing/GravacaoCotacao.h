// The writes of the quotation screen: every statement that changes a quotation's offers,
// with the transaction around it. No widgets and no dialogs: the screen asks the person
// first and hands over what was decided; a write never waits for a person inside an open
// transaction. Built on platform/db only.
#pragma once

#include "Database.h"
#include "Decimal.h"
#include "Query.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace compras {

// The quotation already has winners: offers can no longer change. Raised from inside the
// store's transaction, after which it is rolled back.
class CotacaoEncerrada : public std::exception {
public:
    const char *what() const noexcept override { return "quotation closed"; }
};

// The values of an offer line a person types, in the item query's forms (tax type "%" or
// "$"; empty values null).
struct ValoresLinha {
    QVariant quantidade, quantidadeCompra, valorUnitario, valorImposto, percentualIcms, tipoImposto, valorTotal,
        prazoEntrega, marca, valorAcrescimo, valorDesconto, valorIcmsSt;
};

// One participation's line of the item being stored.
struct LinhaOferta {
    qlonglong participacao = 0;
    ValoresLinha novo;
    ValoresLinha lido; // as the screen read it: the line is written only if it still holds this
};

// One participation's line of a material, with the unit it is counted in.
struct LinhaMaterial {
    qlonglong material = 0;
    QVariant unidade;
    LinhaOferta linha;
};

// What the person decided about a differing offered quantity: a justification to store,
// or (no text) the stored one to clear because the quantity matches again.
struct JustificativaQuantidade {
    qlonglong participacao = 0;
    std::optional<QString> texto;
};

class GravacaoCotacao {
public:
    GravacaoCotacao(db::Database &base, qlonglong idCotacao) : m_base(base), m_id(idCotacao) {}

    // Whether some offer line of the quotation wins an item.
    bool existeVencedor() const;

    // Stores one item row: the quantity justifications, the changed offer lines and their
    // participations' totals, in one transaction under a shared lock on the quotation (the
    // winner determination takes it exclusively). `participacoes` runs first inside it, to
    // store the participations being edited with the row. Throws CotacaoEncerrada when
    // winners exist, db::ConflictError when another buyer changed a line since it was read.
    void gravaItem(qlonglong material, const QVariant &unidade, const std::vector<LinhaOferta> &linhas,
                   const std::vector<JustificativaQuantidade> &justificativas,
                   const std::function<void()> &participacoes) const;

    // Stores lines of many materials at once (a supplier's filled sheet), through the same
    // line write as gravaItem, in one transaction under the same lock and checks, with
    // their participations' totals; `origem` is noted in the log of every changed value.
    // Throws CotacaoEncerrada and db::ConflictError as gravaItem does.
    void gravaLinhasMateriais(const std::vector<LinhaMaterial> &linhas, const QString &origem) const;

    // A quantity justification edited later, on its own.
    void gravaJustificativaQuantidade(qlonglong participacao, qlonglong material, const QString &texto) const;

    // The offered quantity as it is compared with the requested one (in the quotation's
    // unit, to two places).
    db::Decimal quantidadeComparavel(qlonglong material, const QVariant &quantidade, const QString &unidadeOferta,
                                     const QString &unidadeCotacao) const;

    // The factor that converts position totals at the opening date (1 without conversion).
    db::Decimal indiceConversao(qlonglong moeda, const QDateTime &dataBase, const QString &converter) const;

    // The quotation's currency switch, with one participation counted in `moeda` (0: as stored).
    QString converter(qlonglong participacao = 0, qlonglong moeda = 0) const;

private:
    std::unique_ptr<db::Query> consulta(const QString &sql) const;
    void gravaJustificativas(qlonglong material, const std::vector<JustificativaQuantidade> &j) const;
    void gravaLinhas(qlonglong material, const QVariant &unidade, const std::vector<LinhaOferta> &linhas) const;
    void gravaLinhas(const std::vector<LinhaMaterial> &linhas) const;
    void gravaTotais(const std::vector<LinhaOferta> &linhas) const;

    db::Database &m_base;
    qlonglong m_id;
};

} // namespace compras
