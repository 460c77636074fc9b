#include "server/http/WorkPool.h"

#include "server/http/QuietLog.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace Corvanta::Server {

WorkPool::WorkPool(int threads, int queued, Post post, int mostPerKey)
    : m_MaxPending(threads + queued), m_MostPerKey(mostPerKey), m_Post(std::move(post)) {
    for (int thread = 0; thread < threads; ++thread)
        m_Threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
}

WorkPool::~WorkPool() {
    for (auto& thread : m_Threads)
        thread.request_stop();
    m_Wake.notify_all();
    m_Threads.clear();
}

bool WorkPool::Submit(std::function<std::function<void()>()> work, Post post, Keys keys) {
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_WaitingCount + m_Running >= m_MaxPending)
            return false;
        if (m_MostPerKey > 0 && std::ranges::any_of(keys, [&](const std::string& key) {
                const auto pending = m_PendingByKey.find(key);
                return pending != m_PendingByKey.end() && pending->second >= m_MostPerKey;
            }))
            return false;
        for (const std::string& key : keys)
            ++m_PendingByKey[key];
        const std::string turn = keys.empty() ? "" : keys.front();
        auto& waiting = m_Waiting[turn];
        if (waiting.empty())
            m_Turns.push_back(turn);
        waiting.push_back({std::move(work), post ? std::move(post) : m_Post, std::move(keys)});
        ++m_WaitingCount;
    }
    m_Wake.notify_one();
    return true;
}

int WorkPool::Pending() const {
    const std::scoped_lock lock(m_Mutex);
    return m_WaitingCount + m_Running;
}

WorkPool::Piece WorkPool::TakeNext() {
    const std::string turn = std::move(m_Turns.front());
    m_Turns.pop_front();
    auto waiting = m_Waiting.find(turn);
    Piece piece = std::move(waiting->second.front());
    waiting->second.pop_front();
    if (waiting->second.empty())
        m_Waiting.erase(waiting);
    else
        m_Turns.push_back(turn); // Its next piece waits for every other key's turn.
    --m_WaitingCount;
    return piece;
}

void WorkPool::Finished(const Piece& piece) {
    --m_Running;
    for (const std::string& key : piece.Whose)
        if (const auto pending = m_PendingByKey.find(key); --pending->second == 0)
            m_PendingByKey.erase(pending);
}

void WorkPool::Serve(std::stop_token stop) {
    // Below the serving thread, so that a busy pool takes only the time that requests leave over.
    setpriority(PRIO_PROCESS, int(gettid()), 10);
    for (;;) {
        Piece piece;
        {
            std::unique_lock lock(m_Mutex);
            if (!m_Wake.wait(lock, stop, [&] { return !m_Turns.empty(); }))
                return;
            piece = TakeNext();
            ++m_Running;
        }
        std::function<void()> result;
        QuietLog::Catching([&] { result = piece.Work(); });
        {
            const std::scoped_lock lock(m_Mutex);
            Finished(piece);
        }
        if (result && !stop.stop_requested())
            piece.Posted(std::move(result));
    }
}

} // namespace Corvanta::Server
