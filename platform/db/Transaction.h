// A transaction guard that nests: the guard that finds no transaction open begins one
// and its commit is the real COMMIT; a guard inside it takes a savepoint, and its
// commit only releases it. A guard that goes out of scope without commit rolls back
// its own level (the whole transaction, or back to its savepoint), so every path of an
// action that owns a transaction ends it.
#pragma once

#include "Database.h"
#include "DatabaseError.h"

namespace db {

class Transaction {
public:
    explicit Transaction(Database &db) : m_db(db)
    {
        m_owns = !m_db.inTransaction();
        m_db.beginLevel();
        m_depth = m_db.transactionDepth();
    }
    ~Transaction()
    {
        if (!m_done) {
            try { rollback(); } catch (...) {}
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // The outermost guard commits; an inner one releases its savepoint.
    void commit()
    {
        if (m_done)
            return;
        requireInnermost();
        m_db.releaseLevel();
        m_done = true;
    }
    void rollback()
    {
        if (m_done)
            return;
        m_done = true;
        // The connection is gone or the level was ended by someone else: nothing to undo.
        if (!m_db.inTransaction() || m_db.transactionDepth() < m_depth) {
            m_db.resetTransactionState();
            return;
        }
        while (m_db.transactionDepth() > m_depth)
            m_db.rollbackLevel();
        m_db.rollbackLevel();
    }
    // Runs `f` after the real commit (see Database::afterCommit).
    void afterCommit(std::function<void()> f) { m_db.afterCommit(std::move(f)); }
    bool ownsTransaction() const { return m_owns; }

private:
    void requireInnermost() const
    {
        if (m_db.transactionDepth() != m_depth)
            throw UsageError(QStringLiteral("Uma transação interna ainda está aberta"));
    }

    Database &m_db;
    bool m_owns = false;
    bool m_done = false;
    int m_depth = 0;
};

} // namespace db
