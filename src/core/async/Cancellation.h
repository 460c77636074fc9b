#pragma once

#include "core/async/Task.h"

namespace Corvanta {

/// Tells work that its result is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancellationRequested() const { return m_Signal && m_Signal->IsDone(); }

    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested())
            throw OperationCancelledException();
    }

    /// Calls `action` on cancellation; at once if that has already happened.
    void OnCancelled(Action action) const {
        if (m_Signal)
            m_Signal->OnDone(std::move(action));
    }

private:
    friend class CancellationSource;
    std::optional<Task<>> m_Signal;
};

/// Hands out tokens and cancels them all. Assign a fresh source to start over.
class CancellationSource {
public:
    CancellationToken Token() const {
        CancellationToken token;
        token.m_Signal = m_Signal.GetTask();
        return token;
    }

    void Cancel() const { m_Signal.SetResult(); }
    bool IsCancellationRequested() const { return m_Signal.IsDone(); }

private:
    Promise<> m_Signal;
};

} // namespace Corvanta
