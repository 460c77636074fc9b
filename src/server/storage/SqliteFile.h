#pragma once

#include "core/io/Files.h"
#include "server/storage/SqliteEngine.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Corvanta::Server {

/// One SQLite file that the lanes of a server share: its one write connection, the write turn, the open
/// group and the syncing thread. Each lane's `Database` reads on a connection of its own until it takes the
/// turn; from then until it gives the turn back, it alone runs statements on the write connection, in the
/// open group's transaction and in a savepoint of its own.
///
/// The syncing thread commits the open group as soon as it has synced the one before, taking the turn as the
/// lanes do, and then syncs the log: a group gathers every turn taken while the disk syncs the last, so that
/// a busy server commits and syncs once for many requests, and an idle one at once. Once a sync is done each
/// lane is told, on its own thread, and reads the groups it covers (`GroupsAfter`): which were committed and
/// what they told, in the order of their commits. The write connection checkpoints the log apart, on a
/// thread of its own (`SqliteEngine`), so that neither a commit nor a sync waits for the file's.
class SqliteFile {
public:
    using Notice = std::pair<std::string, std::string>;

    /// A group that has ended and been synced.
    struct Group {
        int64_t Number = 0;
        bool IsCommitted = false, IsSynced = false;
        std::vector<Notice> Notices; ///< Of the turns that were kept.
    };

    /// A lane: how it hears that a sync is done, which it does on its own thread, and the newest group that
    /// it has heard of, below which the file forgets the groups.
    struct Lane {
        std::function<void()> Hear;
        const std::atomic<int64_t>* Heard = nullptr;
    };

    explicit SqliteFile(const Files::Path& file);
    ~SqliteFile();

    const Files::Path& File() const { return m_File; }

    /// Any thread may call these.
    void Join(const Lane* lane);
    void Leave(const Lane* lane);

    /// Waits for the turn, in the order asked, and opens a group if none is open. Returns the group's
    /// number. Throws, without the turn, if the group cannot be begun.
    int64_t TakeTurn();
    /// The write connection, for whoever holds the turn.
    StoreEngine& Writer() { return m_Writer; }
    /// By the holder of the turn: what it told, if it was kept, and whether the group's transaction was
    /// spoilt, as when its savepoint could not be rolled back. `isCommitNow` ends the group at once, as a
    /// spoilt one is and one that holds `kMostParts` turns.
    void GiveTurn(std::vector<Notice> notices, bool isSpoilt, bool isCommitNow);

    /// The newest group that a read may have seen: one whose commit has begun.
    int64_t NewestVisible() const { return m_Committing.load(); }

    /// The synced groups after `number`, in their order.
    std::vector<std::shared_ptr<const Group>> GroupsAfter(int64_t number);

    /// Commits the open group, syncs on this thread every group ended so far, and tells the lanes: for
    /// start-up, by one that does not hold the turn.
    void SyncNow();

    static constexpr int kMostParts = 1024;

private:
    /// One that waits for the turn, woken alone when it is its own.
    struct Waiter {
        std::condition_variable_any Woken;
        bool IsServed = false;
    };

    /// Returns whether it has the turn, which it lacks only once stopped.
    bool WaitForTurn(std::stop_token stop = {});
    void PassTurn();
    /// By one that has just taken the turn, for no writes of its own: ends the group if one is open, and
    /// passes the turn on.
    void EndOpenGroup();
    void EndGroup();
    void SyncUntilStopped(std::stop_token stop);
    /// Syncs, and moves the groups up to `wanted` from ended to synced.
    void Sync(int64_t wanted);

    Files::Path m_File;
    SqliteEngine m_Writer;

    // The turn, and those who wait for it in the order they asked.
    std::mutex m_TurnMutex;
    bool m_IsTurnHeld = false;
    std::deque<Waiter*> m_Waiters;

    // Touched only by the holder of the turn.
    bool m_IsGroupSpoilt = false;
    int64_t m_LastGroup = 0;
    int m_Parts = 0;
    std::vector<Notice> m_GroupNotices;

    std::atomic<int64_t> m_Committing = 0;

    // Shared with the syncing thread and the lanes.
    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    bool m_IsGroupOpen = false;                        ///< Set by the holder of the turn.
    std::deque<Group> m_Ended;                         ///< Ended, waiting for a sync.
    std::deque<std::shared_ptr<const Group>> m_Synced; ///< Synced, until every lane has heard of them.
    std::vector<const Lane*> m_Lanes;
    int64_t m_SyncWanted = 0;
    int m_LogDescriptor = -1;
    std::mutex m_SyncMutex; ///< Held while syncing and telling, so that lanes hear the groups in order.
    std::jthread m_Syncer;
};

} // namespace Corvanta::Server
