// A transaction guard: starts a transaction when none is open and, unless committed,
// rolls back what it started when it goes out of scope. A transaction that was already
// open is left to whoever opened it.
#pragma once

#include "Database.h"

namespace db {

class Transaction {
public:
    explicit Transaction(Database &db) : m_db(db)
    {
        if (!m_db.inTransaction()) {
            m_db.startTransaction();
            m_owns = true;
        }
    }
    ~Transaction()
    {
        if (m_owns && !m_done) {
            try { m_db.rollback(); } catch (...) {}
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Commits when this guard opened the transaction.
    void commit()
    {
        if (m_owns && !m_done) m_db.commit();
        m_done = true;
    }
    void rollback()
    {
        if (!m_done) m_db.rollback();
        m_done = true;
    }
    bool ownsTransaction() const { return m_owns; }

private:
    Database &m_db;
    bool m_owns = false;
    bool m_done = false;
};

} // namespace db
