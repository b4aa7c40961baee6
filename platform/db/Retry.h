// Running an action once more when it lost to another session: a serialization failure
// (40001) or a deadlock (40P01) undoes the losing transaction whole, so what ran in it
// can simply run again, but only when that transaction was the action's own: a single
// statement in autocommit, or a transaction the database layer began for the action.
// Inside a caller's transaction the loss reaches the caller, who owns what else the
// transaction did, and from there the person (the error form says it in plain words).
#pragma once

#include "DatabaseError.h"

namespace db {

// True for the SQLSTATEs of a transaction that lost to another one.
bool isRetryableState(const QString &sqlState);

// Runs `action`; when it throws RetryableError and `ownTransaction` holds, runs it once
// more (a second loss goes to the caller). `undo` ends what is left of the failed
// attempt first (rolling the layer's own transaction back); it may be empty.
template <class Action, class Undo>
auto retryOnce(bool ownTransaction, Action &&action, Undo &&undo) -> decltype(action())
{
    try {
        return action();
    } catch (const RetryableError &) {
        if (!ownTransaction)
            throw;
    }
    undo();
    return action();
}

template <class Action>
auto retryOnce(bool ownTransaction, Action &&action) -> decltype(action())
{
    return retryOnce(ownTransaction, std::forward<Action>(action), [] {});
}

} // namespace db
