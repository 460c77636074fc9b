#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvanta::Server {

/// How the pieces of a `WorkPool` share it by their keys.
struct WorkSharing {
    /// How many of a piece's first keys take nested turns.
    int Turns = 1;
    /// How many the key at each position may have running or waiting; the last for the positions past it.
    std::vector<int> Most;
};

/// The bookkeeping of a `WorkPool`: which pieces wait, in what turns, and which run, with nothing of the
/// pool's threads or lock, so that it can be driven one step at a time. A piece is known by the ticket that
/// `Add` gives it.
///
/// Those waiting take turns by their first `WorkSharing::Turns` keys, nested: by the first key in turn, and
/// within one first key by the second in turn, and so on, so that a key with nothing waiting is served next
/// in its turn whoever else has filled the queue. Each key at position `i` has `WorkSharing::Most[i]` running
/// or waiting at most. A piece that finds the queue full, but whose keys have fewer waiting than the one with
/// most at the first depth where they differ (two fewer, or one fewer and served less lately), takes the
/// place of that one's newest piece, which is put out as if it had found the queue full. So does a piece
/// whose wider key (one that takes turns, above the last) has its share already, among the pieces of that
/// key: a /32's share is shared by its /48s as the queue is by the /32s, so that no /48 keeps its neighbours
/// out.
///
/// What always holds between two steps (`Broken` says which does not):
/// - every group of keys has as many waiting as the groups below it together, or as its pieces at the last
///   depth, and at least one: a group that has none is no longer listed;
/// - the turns of a group name each group below it once, and nothing else;
/// - every waiting piece is in the group of its own keys, and the root's count is the number waiting;
/// - what each key has running or waiting is counted once for each piece of that key, and a key with none
///   is not counted at all;
/// - no key has more than its `Most`, and those that run and wait are no more than the queue holds.
class WorkQueue {
public:
    using Keys = std::vector<std::string>;
    using Ticket = uint64_t;

    /// At most `most` running and waiting together.
    WorkQueue(int most, WorkSharing sharing);

    struct Added {
        /// The new piece's ticket; none when it was refused.
        std::optional<Ticket> Queued;
        /// The waiting piece whose place it took, now out of the queue.
        std::optional<Ticket> PutOut;
    };
    /// Queues a piece of those keys, unless one of them has its share already or the queue is full and no
    /// piece of a key with more waiting can give up its place.
    Added Add(Keys keys);
    bool IsWaiting() const { return m_Waiting.Waiting > 0; }
    /// The waiting piece whose turn it is, which runs from now on. Only while one waits.
    Ticket Start();
    /// A piece that `Start` gave is done, and counts no more.
    void Finish(Ticket ticket);
    /// How many pieces run or wait now.
    int Pending() const { return m_Waiting.Waiting + int(m_Running.size()); }

    /// Which of the invariants above do not hold, in words; empty when all do.
    std::string Broken() const;

private:
    /// The pieces waiting under one key of a piece's turns, with the keys below it in the order of their
    /// turns; those of the last key in the order they came.
    struct Group {
        int Waiting = 0;
        std::map<std::string, Group> Inner;
        std::deque<std::string> Turns;
        std::deque<Ticket> Pieces;
    };

    /// The key of a piece's turn at that depth.
    std::string TurnKey(const Keys& keys, int depth) const;
    int MostAt(size_t position) const;
    /// The first waiting piece of the key whose turn it is, at each depth.
    Ticket TakeNext(Group& group, int depth = 0);
    /// When the key at that depth last had a piece served; 0 if not of late.
    uint64_t LastServed(int depth, const std::string& key) const;
    /// Takes out the newest piece of the key with most waiting, at each depth from `depth` down, and lists
    /// no group that it leaves empty.
    Ticket TakeNewest(Group& group, int depth);
    /// The waiting piece that a piece of these keys may take the place of, taken out; none if its keys have
    /// as many waiting as any other. With `within`, only one that shares its first `within` keys.
    std::optional<Ticket> TakePlaceFor(const Keys& keys, int within = 0);
    /// Counts the piece's keys no more.
    void Forget(const Keys& keys);
    void CheckGroup(const Group& group, int depth, const std::string& path, std::string& broken) const;

    const int m_MaxPending; ///< Those that run and those that wait.
    const WorkSharing m_Sharing;
    Group m_Waiting;
    Ticket m_NextTicket = 1;
    /// The keys of every piece that waits or runs, and which of them run.
    std::map<Ticket, Keys> m_Keys;
    std::set<Ticket> m_Running;
    /// How many pieces have been served, and when each key was last, by its depth.
    uint64_t m_Served = 0;
    std::map<std::pair<int, std::string>, uint64_t> m_LastServed;
    static constexpr size_t kServedRemembered = 4096;
    /// How many queues' worth of pieces served ago a key was served of late.
    static constexpr uint64_t kOfLate = 4;
    /// How many each key has running or waiting.
    std::map<std::string, int> m_PendingByKey;
};

} // namespace Corvanta::Server
