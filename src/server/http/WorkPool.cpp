#include "server/http/WorkPool.h"

#include "server/http/QuietLog.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace Corvanta::Server {

WorkPool::WorkPool(int threads, int queued, Post post, Sharing sharing)
    : m_MaxPending(threads + queued), m_Sharing(std::move(sharing)), m_Post(std::move(post)) {
    for (int thread = 0; thread < threads; ++thread)
        m_Threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
}

WorkPool::~WorkPool() {
    for (auto& thread : m_Threads)
        thread.request_stop();
    m_Wake.notify_all();
    m_Threads.clear();
}

std::string WorkPool::TurnKey(const Keys& keys, int depth) const {
    return size_t(depth) < keys.size() ? keys[size_t(depth)] : "";
}

int WorkPool::MostAt(size_t position) const {
    if (m_Sharing.Most.empty())
        return 0;
    return m_Sharing.Most[std::min(position, m_Sharing.Most.size() - 1)];
}

bool WorkPool::Submit(std::function<std::function<void()>()> work, Post post, Keys keys,
                      std::function<void()> refused) {
    std::optional<Piece> displaced;
    {
        const std::scoped_lock lock(m_Mutex);
        for (size_t position = 0; position < keys.size(); ++position) {
            const int most = MostAt(position);
            const auto pending = m_PendingByKey.find(keys[position]);
            if (most > 0 && pending != m_PendingByKey.end() && pending->second >= most)
                return false;
        }
        if (m_Waiting.Waiting + m_Running >= m_MaxPending) {
            displaced = TakePlaceFor(keys);
            if (!displaced)
                return false;
            Forget(*displaced);
        }
        for (const std::string& key : keys)
            ++m_PendingByKey[key];
        Group* group = &m_Waiting;
        for (int depth = 0; depth < m_Sharing.Turns; ++depth) {
            ++group->Waiting;
            const std::string turn = TurnKey(keys, depth);
            Group& inner = group->Inner[turn];
            if (inner.Waiting == 0)
                group->Turns.push_back(turn);
            group = &inner;
        }
        ++group->Waiting;
        group->Pieces.push_back(
            {std::move(work), post ? std::move(post) : m_Post, std::move(keys), std::move(refused)});
    }
    m_Wake.notify_one();
    if (displaced && displaced->Refused)
        displaced->Posted(std::move(displaced->Refused));
    return true;
}

int WorkPool::Pending() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Waiting.Waiting + m_Running;
}

WorkPool::Piece WorkPool::TakeNext(Group& group, int depth) {
    if (depth == 0)
        ++m_Served;
    --group.Waiting;
    if (depth == m_Sharing.Turns) {
        Piece piece = std::move(group.Pieces.front());
        group.Pieces.pop_front();
        return piece;
    }
    const std::string turn = std::move(group.Turns.front());
    group.Turns.pop_front();
    m_LastServed[{depth, turn}] = m_Served;
    const auto inner = group.Inner.find(turn);
    Piece piece = TakeNext(inner->second, depth + 1);
    if (inner->second.Waiting == 0)
        group.Inner.erase(inner);
    else
        group.Turns.push_back(turn); // Its next piece waits for every other key's turn.
    if (depth == 0 && m_LastServed.size() > kServedRemembered)
        // Only keys served of late can tip a choice between two that have as many waiting.
        std::erase_if(m_LastServed,
                      [&](const auto& served) { return served.second + kServedRemembered / 2 < m_Served; });
    return piece;
}

uint64_t WorkPool::LastServed(int depth, const std::string& key) const {
    const auto served = m_LastServed.find({depth, key});
    return served == m_LastServed.end() ? 0 : served->second;
}

WorkPool::Piece WorkPool::TakeNewest(Group& group, int depth) {
    --group.Waiting;
    if (depth == m_Sharing.Turns) {
        Piece piece = std::move(group.Pieces.back());
        group.Pieces.pop_back();
        return piece;
    }
    // Of those with most waiting, the one served last, or else the one whose turn comes last.
    auto longest = group.Turns.rend();
    for (auto turn = group.Turns.rbegin(); turn != group.Turns.rend(); ++turn) {
        if (longest == group.Turns.rend()) {
            longest = turn;
            continue;
        }
        const int waiting = group.Inner.at(*turn).Waiting, most = group.Inner.at(*longest).Waiting;
        if (waiting > most || (waiting == most && LastServed(depth, *turn) > LastServed(depth, *longest)))
            longest = turn;
    }
    const std::string key = *longest;
    const auto inner = group.Inner.find(key);
    Piece piece = TakeNewest(inner->second, depth + 1);
    if (inner->second.Waiting == 0) {
        group.Inner.erase(inner);
        group.Turns.erase(std::next(longest).base());
    }
    return piece;
}

std::optional<WorkPool::Piece> WorkPool::TakePlaceFor(const Keys& keys) {
    // Down the newcomer's own keys while its key has as many waiting as any other there. At the first depth
    // where another has more, the one with most gives up its newest: if it has at least two more, so that the
    // two would not just change places, or one more and was served later than the newcomer's, so that keys
    // that come back at once after each answer take the places of one another and not of a key that waits.
    std::vector<Group*> above;
    Group* group = &m_Waiting;
    for (int depth = 0; depth < m_Sharing.Turns; ++depth) {
        const std::string turn = TurnKey(keys, depth);
        const auto own = group->Inner.find(turn);
        const int owns = own == group->Inner.end() ? 0 : own->second.Waiting;
        int most = 0;
        uint64_t latest = 0;
        for (const auto& [key, inner] : group->Inner)
            most = std::max(most, inner.Waiting);
        for (const auto& [key, inner] : group->Inner)
            if (inner.Waiting == most)
                latest = std::max(latest, LastServed(depth, key));
        if (most >= owns + 2 || (most == owns + 1 && latest > LastServed(depth, turn))) {
            for (Group* holding : above)
                --holding->Waiting;
            return TakeNewest(*group, depth);
        }
        if (own == group->Inner.end() || most > owns)
            return std::nullopt;
        above.push_back(group);
        group = &own->second;
    }
    return std::nullopt;
}

void WorkPool::Forget(const Piece& piece) {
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
            if (!m_Wake.wait(lock, stop, [&] { return m_Waiting.Waiting > 0; }))
                return;
            piece = TakeNext(m_Waiting);
            ++m_Running;
        }
        std::function<void()> result;
        QuietLog::Catching([&] { result = piece.Work(); });
        {
            const std::scoped_lock lock(m_Mutex);
            --m_Running;
            Forget(piece);
        }
        if (result && !stop.stop_requested())
            piece.Posted(std::move(result));
    }
}

} // namespace Corvanta::Server
