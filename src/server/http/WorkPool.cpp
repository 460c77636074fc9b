#include "server/http/WorkPool.h"

#include "server/http/QuietLog.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Corvanta::Server {

WorkPool::WorkPool(int threads, int queued, Post post)
    : m_MaxPending(threads + queued), m_Post(std::move(post)) {
    for (int thread = 0; thread < threads; ++thread)
        m_Threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
}

WorkPool::~WorkPool() {
    for (auto& thread : m_Threads)
        thread.request_stop();
    m_Wake.notify_all();
    m_Threads.clear();
}

bool WorkPool::Submit(std::function<std::function<void()>()> work, Post post) {
    {
        const std::scoped_lock lock(m_Mutex);
        if (int(m_Queue.size()) + m_Running >= m_MaxPending)
            return false;
        m_Queue.push_back({std::move(work), post ? std::move(post) : m_Post});
    }
    m_Wake.notify_one();
    return true;
}

int WorkPool::Pending() const {
    const std::scoped_lock lock(m_Mutex);
    return int(m_Queue.size()) + m_Running;
}

void WorkPool::Serve(std::stop_token stop) {
    // Below the serving thread, so that a busy pool takes only the time that requests leave over.
    setpriority(PRIO_PROCESS, int(gettid()), 10);
    for (;;) {
        Piece piece;
        {
            std::unique_lock lock(m_Mutex);
            if (!m_Wake.wait(lock, stop, [&] { return !m_Queue.empty(); }))
                return;
            piece = std::move(m_Queue.front());
            m_Queue.pop_front();
            ++m_Running;
        }
        std::function<void()> result;
        QuietLog::Catching([&] { result = piece.Work(); });
        {
            const std::scoped_lock lock(m_Mutex);
            --m_Running;
        }
        if (result && !stop.stop_requested())
            piece.Posted(std::move(result));
    }
}

} // namespace Corvanta::Server
