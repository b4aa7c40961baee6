// The participations of a quotation and their payment-condition lists, read for every
// supplier position at once: one statement for the participations and one for the
// conditions, however many suppliers the process has. Each position's queries then open
// on their own rows of these results (db::Query::openOn) instead of sending a statement
// each; reopened later one by one, they read the same rows through their own statements.
#pragma once

#include "PgResult.h"

#include <QVariant>
#include <map>
#include <vector>

namespace db {
class Database;
}

class LeituraParticipacoes {
public:
    // Reads the participations of the process (year, number) and the conditions their
    // suppliers may choose.
    static LeituraParticipacoes le(db::Database &d, const QVariant &ano, const QVariant &numero);

    const db::SharedPgResult &participacoes() const { return m_participacoes; }
    const db::SharedPgResult &condicoes() const { return m_condicoes; }
    // The participation rows of position `ordem` (none when it is empty).
    std::vector<int> linhasParticipacao(int ordem) const;
    // The conditions a supplier may choose: the general ones and its own, in the list's
    // order.
    std::vector<int> linhasCondicoes(qlonglong codigoFornecedor) const;

private:
    db::SharedPgResult m_participacoes;
    db::SharedPgResult m_condicoes;
    std::map<int, std::vector<int>> m_porOrdem;
};

// The statement of a position's payment-condition list (parameter :codigo_fornecedor);
// the general conditions have no supplier.
QStringList SqlCondicoesPagamento();
