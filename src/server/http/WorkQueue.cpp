#include "server/http/WorkQueue.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvanta::Server {

WorkQueue::WorkQueue(int most, WorkSharing sharing) : m_MaxPending(most), m_Sharing(std::move(sharing)) {}

std::string WorkQueue::TurnKey(const Keys& keys, int depth) const {
    return size_t(depth) < keys.size() ? keys[size_t(depth)] : "";
}

int WorkQueue::MostAt(size_t position) const {
    if (m_Sharing.Most.empty())
        return 0;
    return m_Sharing.Most[std::min(position, m_Sharing.Most.size() - 1)];
}

WorkQueue::Added WorkQueue::Add(Keys keys) {
    // A key that has its share already refuses the piece, unless it is a wider one that takes turns: then
    // the piece may take the place of another within it, as within a full queue.
    int deepestFull = -1;
    for (size_t position = 0; position < keys.size(); ++position) {
        const int most = MostAt(position);
        const auto pending = m_PendingByKey.find(keys[position]);
        if (most > 0 && pending != m_PendingByKey.end() && pending->second >= most) {
            if (int(position) + 1 >= m_Sharing.Turns)
                return {};
            deepestFull = int(position);
        }
    }
    Added added;
    if (deepestFull >= 0 || Pending() >= m_MaxPending) {
        added.PutOut = TakePlaceFor(keys, deepestFull + 1);
        if (!added.PutOut)
            return {};
        Forget(m_Keys.at(*added.PutOut));
        m_Keys.erase(*added.PutOut);
    }
    for (const std::string& key : keys)
        ++m_PendingByKey[key];
    const Ticket ticket = m_NextTicket++;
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
    group->Pieces.push_back(ticket);
    m_Keys.emplace(ticket, std::move(keys));
    added.Queued = ticket;
    return added;
}

WorkQueue::Ticket WorkQueue::Start() {
    const Ticket ticket = TakeNext(m_Waiting);
    m_Running.insert(ticket);
    return ticket;
}

void WorkQueue::Finish(Ticket ticket) {
    m_Running.erase(ticket);
    const auto keys = m_Keys.find(ticket);
    Forget(keys->second);
    m_Keys.erase(keys);
}

WorkQueue::Ticket WorkQueue::TakeNext(Group& group, int depth) {
    if (depth == 0)
        ++m_Served;
    --group.Waiting;
    if (depth == m_Sharing.Turns) {
        const Ticket ticket = group.Pieces.front();
        group.Pieces.pop_front();
        return ticket;
    }
    const std::string turn = std::move(group.Turns.front());
    group.Turns.pop_front();
    m_LastServed[{depth, turn}] = m_Served;
    const auto inner = group.Inner.find(turn);
    const Ticket ticket = TakeNext(inner->second, depth + 1);
    if (inner->second.Waiting == 0)
        group.Inner.erase(inner);
    else
        group.Turns.push_back(turn); // Its next piece waits for every other key's turn.
    if (depth == 0 && m_LastServed.size() > kServedRemembered)
        // Only keys served of late can tip a choice between two that have as many waiting.
        std::erase_if(m_LastServed,
                      [&](const auto& served) { return served.second + kServedRemembered / 2 < m_Served; });
    return ticket;
}

uint64_t WorkQueue::LastServed(int depth, const std::string& key) const {
    // A key that comes back at once after each answer is served again within a few queues' worth of pieces;
    // one served before that waits as one never served does, so that keys that have never been served do
    // not take its place for having been served once, long ago.
    const auto served = m_LastServed.find({depth, key});
    return served == m_LastServed.end() || served->second + kOfLate * uint64_t(m_MaxPending) < m_Served
               ? 0
               : served->second;
}

WorkQueue::Ticket WorkQueue::TakeNewest(Group& group, int depth) {
    --group.Waiting;
    if (depth == m_Sharing.Turns) {
        const Ticket ticket = group.Pieces.back();
        group.Pieces.pop_back();
        return ticket;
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
    const auto inner = group.Inner.find(*longest);
    const Ticket ticket = TakeNewest(inner->second, depth + 1);
    if (inner->second.Waiting == 0) {
        group.Inner.erase(inner);
        group.Turns.erase(std::next(longest).base());
    }
    return ticket;
}

std::optional<WorkQueue::Ticket> WorkQueue::TakePlaceFor(const Keys& keys, int within) {
    // Down the newcomer's own keys while its key has as many waiting as any other there. At the first depth
    // where another has more, the one with most gives up its newest: if it has at least two more, so that the
    // two would not just change places, or one more and was served later than the newcomer's, so that keys
    // that come back at once after each answer take the places of one another and not of a key that waits.
    std::vector<std::pair<Group*, std::string>> above; // Each group on the way down, and its key taken.
    Group* group = &m_Waiting;
    for (int depth = 0; depth < within; ++depth) {
        // Within the newcomer's own wider key, whose share is full: only a piece waiting there can make room.
        const std::string turn = TurnKey(keys, depth);
        const auto own = group->Inner.find(turn);
        if (own == group->Inner.end())
            return std::nullopt;
        above.emplace_back(group, turn);
        group = &own->second;
    }
    for (int depth = within; depth < m_Sharing.Turns; ++depth) {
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
            const Ticket ticket = TakeNewest(*group, depth);
            // The groups above lose it too; one that it leaves empty (the newcomer's own, which had one
            // waiting, where another had two) is listed no more, or the newcomer would take two turns in it.
            while (!above.empty()) {
                auto& [holding, key] = above.back();
                --holding->Waiting;
                if (const auto inner = holding->Inner.find(key); inner->second.Waiting == 0) {
                    holding->Inner.erase(inner);
                    std::erase(holding->Turns, key);
                }
                above.pop_back();
            }
            return ticket;
        }
        if (own == group->Inner.end() || most > owns)
            return std::nullopt;
        above.emplace_back(group, turn);
        group = &own->second;
    }
    return std::nullopt;
}

void WorkQueue::Forget(const Keys& keys) {
    for (const std::string& key : keys)
        if (const auto pending = m_PendingByKey.find(key); --pending->second == 0)
            m_PendingByKey.erase(pending);
}

void WorkQueue::CheckGroup(const Group& group, int depth, const std::string& path,
                           std::string& broken) const {
    const auto say = [&](const std::string& what) { broken += fmt::format("{0}: {1}\n", path, what); };
    if (depth > 0 && group.Waiting <= 0)
        say("listed with none waiting");
    if (depth == m_Sharing.Turns) {
        if (group.Waiting != int(group.Pieces.size()))
            say(fmt::format("counts {0} waiting but holds {1}", group.Waiting, group.Pieces.size()));
        if (!group.Inner.empty() || !group.Turns.empty())
            say("has keys below the last depth");
        for (const Ticket ticket : group.Pieces) {
            const auto keys = m_Keys.find(ticket);
            if (keys == m_Keys.end() || m_Running.contains(ticket)) {
                say(fmt::format("piece {0} waits but is not known as waiting", ticket));
                continue;
            }
            std::string own = "/";
            for (int turn = 0; turn < m_Sharing.Turns; ++turn)
                own += TurnKey(keys->second, turn) + "/";
            if (own != path)
                say(fmt::format("piece {0} of {1} waits here", ticket, own));
        }
        return;
    }
    if (!group.Pieces.empty())
        say("holds pieces above the last depth");
    int inner = 0;
    for (const auto& [key, below] : group.Inner) {
        inner += below.Waiting;
        if (std::ranges::count(group.Turns, key) != 1)
            say(fmt::format("'{0}' has {1} turns", key, std::ranges::count(group.Turns, key)));
        CheckGroup(below, depth + 1, path + key + "/", broken);
    }
    for (const std::string& turn : group.Turns)
        if (!group.Inner.contains(turn))
            say(fmt::format("'{0}' has a turn but no group", turn));
    if (inner != group.Waiting)
        say(fmt::format("counts {0} waiting, those below {1}", group.Waiting, inner));
}

std::string WorkQueue::Broken() const {
    std::string broken;
    CheckGroup(m_Waiting, 0, "/", broken);
    if (m_Waiting.Waiting + m_Running.size() != m_Keys.size())
        broken += fmt::format("{0} waiting and {1} running, but {2} known\n", m_Waiting.Waiting,
                              m_Running.size(), m_Keys.size());
    if (Pending() > m_MaxPending)
        broken += fmt::format("{0} pending of {1}\n", Pending(), m_MaxPending);
    std::map<std::string, int> pending;
    for (const auto& [ticket, keys] : m_Keys)
        for (size_t position = 0; position < keys.size(); ++position) {
            const int most = MostAt(position), has = ++pending[keys[position]];
            if (most > 0 && has > most)
                broken += fmt::format("'{0}' has more than its {1}\n", keys[position], most);
        }
    if (pending != m_PendingByKey)
        broken += "the counts by key are not those of the pieces\n";
    for (const Ticket ticket : m_Running)
        if (!m_Keys.contains(ticket))
            broken += fmt::format("piece {0} runs unknown\n", ticket);
    return broken;
}

} // namespace Corvanta::Server
