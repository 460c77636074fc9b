/*
 * Runs pieces of work on threads of its own and hands each result to a `Post` function. `m_Queue`
 * decides by ticket what may wait and what starts next, while `m_Pieces` holds the work itself;
 * both change under one mutex, so a started ticket always finds its piece.
 */
#include "server/http/WorkPool.h"

#include "server/http/QuietLog.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Corvanta::Server {

WorkPool::WorkPool(int threads, int queued, Post post, Sharing sharing)
    : m_Post(std::move(post)), m_Queue(threads + queued, std::move(sharing)) {
    for (int thread = 0; thread < threads; ++thread)
        m_Threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
}

WorkPool::~WorkPool() {
    // All threads are told to stop before `clear` joins the first, so they wind down together.
    for (auto& thread : m_Threads)
        thread.request_stop();
    m_Wake.notify_all();
    m_Threads.clear();
}

bool WorkPool::Submit(std::function<std::function<void()>()> work, Post post, Keys keys,
                      std::function<void()> refused) {
    std::optional<Piece> putOut;
    {
        const std::scoped_lock lock(m_Mutex);
        const WorkQueue::Added added = m_Queue.Add(std::move(keys));
        if (!added.Queued)
            return false;
        if (added.PutOut) {
            const auto piece = m_Pieces.find(*added.PutOut);
            putOut = std::move(piece->second);
            m_Pieces.erase(piece);
        }
        m_Pieces.emplace(*added.Queued,
                         Piece{std::move(work), post ? std::move(post) : m_Post, std::move(refused)});
    }
    m_Wake.notify_one();
    // The piece put out is told through its own `Post`, after the lock is released. A piece that
    // is turned away at once gets only `false`; its `refused` is not called.
    if (putOut && putOut->Refused)
        putOut->Posted(std::move(putOut->Refused));
    return true;
}

int WorkPool::Pending() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Queue.Pending();
}

void WorkPool::Serve(std::stop_token stop) {
    // Below the serving thread, so that a busy pool takes only the time that requests leave over.
    setpriority(PRIO_PROCESS, int(gettid()), 10);
    for (;;) {
        WorkQueue::Ticket ticket = 0;
        Piece piece;
        {
            std::unique_lock lock(m_Mutex);
            // After a stop the wait still returns true while a piece is waiting, so the threads
            // work those off before they leave.
            if (!m_Wake.wait(lock, stop, [&] { return m_Queue.IsWaiting(); }))
                return;
            ticket = m_Queue.Start();
            const auto started = m_Pieces.find(ticket);
            piece = std::move(started->second);
            m_Pieces.erase(started);
        }
        std::function<void()> result;
        // A throw is logged and leaves `result` empty, so `Finish` is still reached and nothing is
        // posted.
        QuietLog::Catching([&] { result = piece.Work(); });
        {
            const std::scoped_lock lock(m_Mutex);
            m_Queue.Finish(ticket);
        }
        if (result && !stop.stop_requested())
            piece.Posted(std::move(result));
    }
}

} // namespace Corvanta::Server
