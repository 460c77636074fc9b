/*
 * Gathers the writes of several lanes into shared transactions on one connection, so that one disk
 * sync can answer for many turns. TakeTurn joins the open group or begins one, and GiveTurn adds
 * to it and may end it; otherwise the syncing thread ends it in a turn of its own. EndGroup
 * commits or undoes the group and queues it in m_Ended, from where Sync moves it to m_Synced and
 * tells the lanes, which fetch it with GroupsAfter. Where m_SyncMutex and m_Mutex are both held,
 * m_SyncMutex is locked first.
 */
#include "server/storage/SqliteFile.h"

#include "server/http/QuietLog.h"
#include "server/storage/AllocatingVfs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace Corvanta::Server {

SqliteFile::SqliteFile(const Files::Path& file)
    : m_File(file),
      m_Writer(file, true),
      m_Syncer([this](std::stop_token stop) { SyncUntilStopped(stop); }) {}

SqliteFile::~SqliteFile() {
    // Assigning an empty jthread stops the thread and joins it, so that it no longer uses the
    // writer or the log's descriptor below.
    m_Syncer = {};
    // What the lanes wrote last, which nobody has been answered for yet, is committed rather than lost.
    if (m_IsGroupOpen)
        EndGroup();
    if (m_LogDescriptor >= 0)
        close(m_LogDescriptor);
}

void SqliteFile::Join(const Lane* lane) {
    const std::scoped_lock lock(m_Mutex);
    m_Lanes.push_back(lane);
}

void SqliteFile::Leave(const Lane* lane) {
    // Held while the lanes are told, so that none is told once it has left.
    const std::scoped_lock telling(m_SyncMutex);
    const std::scoped_lock lock(m_Mutex);
    std::erase(m_Lanes, lane);
}

bool SqliteFile::WaitForTurn(std::stop_token stop) {
    std::unique_lock lock(m_TurnMutex);
    if (!std::exchange(m_IsTurnHeld, true))
        return true;
    // The queue points at this object on the stack, so it must be out of the queue before the
    // return: PassTurn pops it when serving it, and a stopped wait erases it.
    Waiter waiter;
    m_Waiters.push_back(&waiter);
    if (waiter.Woken.wait(lock, stop, [&] { return waiter.IsServed; }))
        return true;
    std::erase(m_Waiters, &waiter);
    return false;
}

void SqliteFile::PassTurn() {
    const std::scoped_lock lock(m_TurnMutex);
    if (m_Waiters.empty()) {
        m_IsTurnHeld = false;
        return;
    }
    // m_IsTurnHeld stays true while the turn changes hands, so that a newcomer cannot slip in
    // ahead of the queue.
    Waiter* next = m_Waiters.front();
    m_Waiters.pop_front();
    next->IsServed = true;
    next->Woken.notify_one();
}

int64_t SqliteFile::TakeTurn() {
    WaitForTurn();
    bool isOpen = false;
    {
        const std::scoped_lock lock(m_Mutex);
        isOpen = m_IsGroupOpen;
    }
    if (isOpen)
        return m_LastGroup;
    try {
        m_Writer.Begin();
    } catch (const DatabaseException&) {
        if (m_Writer.IsInTransaction())
            QuietLog::Catching([&] { m_Writer.Run("ROLLBACK", {}); });
        PassTurn();
        throw;
    }
    ++m_LastGroup;
    m_Parts = 0;
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsGroupOpen = true;
    }
    // The syncing thread commits it once it is free.
    m_Wake.notify_one();
    return m_LastGroup;
}

void SqliteFile::GiveTurn(std::vector<Notice> notices, bool isSpoilt, bool isCommitNow) {
    m_IsGroupSpoilt |= isSpoilt;
    std::move(notices.begin(), notices.end(), std::back_inserter(m_GroupNotices));
    // The group ends before the turn is passed, since COMMIT and ROLLBACK need the write
    // connection. With kMostParts at 1024, the 1024th turn given ends the group.
    if (isCommitNow || m_IsGroupSpoilt || ++m_Parts >= kMostParts)
        EndGroup();
    PassTurn();
}

void SqliteFile::EndOpenGroup() {
    bool isOpen = false;
    {
        const std::scoped_lock lock(m_Mutex);
        isOpen = m_IsGroupOpen;
    }
    if (isOpen)
        EndGroup();
    PassTurn();
}

void SqliteFile::EndGroup() {
    // A read on another connection may see the group from the moment it commits.
    m_Committing = m_LastGroup;
    bool isCommitted = false;
    if (!m_IsGroupSpoilt)
        QuietLog::Catching([&] {
            m_Writer.Run("COMMIT", {});
            isCommitted = true;
        });
    // Still open if the group was spoilt or its COMMIT failed; it must be closed before the next
    // Begin.
    if (m_Writer.IsInTransaction())
        QuietLog::Catching([&] { m_Writer.Run("ROLLBACK", {}); });
    {
        const std::scoped_lock lock(m_Mutex);
        // An undone group is queued too, without notices, so that the lanes learn that its writes
        // did not stay.
        m_Ended.push_back({m_LastGroup, isCommitted, false,
                           isCommitted ? std::exchange(m_GroupNotices, {}) : std::vector<Notice>()});
        m_SyncWanted = m_LastGroup;
        m_IsGroupOpen = false;
    }
    m_GroupNotices.clear();
    m_IsGroupSpoilt = false;
    m_Wake.notify_one();
}

std::vector<std::shared_ptr<const SqliteFile::Group>> SqliteFile::GroupsAfter(int64_t number) {
    const std::scoped_lock lock(m_Mutex);
    std::vector<std::shared_ptr<const Group>> groups;
    for (const auto& group : m_Synced)
        if (group->Number > number)
            groups.push_back(group);
    return groups;
}

void SqliteFile::SyncNow() {
    // The open group is committed first, in its turn.
    bool isOpen = false;
    {
        const std::scoped_lock lock(m_Mutex);
        isOpen = m_IsGroupOpen;
    }
    if (isOpen) {
        WaitForTurn();
        EndOpenGroup();
    }
    int64_t wanted = 0;
    {
        const std::scoped_lock lock(m_Mutex);
        wanted = m_SyncWanted;
    }
    Sync(wanted);
}

void SqliteFile::SyncUntilStopped(std::stop_token stop) {
    for (int64_t synced = 0;;) {
        bool isOpen = false;
        {
            std::unique_lock lock(m_Mutex);
            if (!m_Wake.wait(lock, stop, [&] { return m_IsGroupOpen || m_SyncWanted > synced; }))
                return;
            isOpen = m_IsGroupOpen;
        }
        // The open group is committed in its turn, once those who asked before have had theirs.
        if (isOpen) {
            if (!WaitForTurn(stop))
                return;
            EndOpenGroup();
        }
        // Read again after the turn: with `synced` at 3 and group 4 open, ending it makes this 4.
        // If a lane ended group 4 first, EndOpenGroup merely passes the turn, and 4 is synced all
        // the same.
        int64_t wanted = 0;
        {
            const std::scoped_lock lock(m_Mutex);
            wanted = m_SyncWanted;
        }
        if (wanted > synced)
            Sync(wanted);
        synced = std::max(synced, wanted);
    }
}

void SqliteFile::Sync(int64_t wanted) {
    const std::scoped_lock telling(m_SyncMutex);
    if (m_LogDescriptor < 0)
        m_LogDescriptor = open(m_Writer.LogFile().c_str(), O_RDONLY | O_CLOEXEC);
    // Each group up to `wanted` ended before this sync began, so the sync covers it. If it fails,
    // the groups still move on, marked as not synced.
    const bool isSynced = m_LogDescriptor >= 0 && fdatasync(m_LogDescriptor) == 0;
    // The file's own sync that a checkpoint in line left, before the next group commits.
    SyncWhatIsDue(m_File);
    std::vector<const Lane*> lanes;
    {
        const std::scoped_lock lock(m_Mutex);
        while (!m_Ended.empty() && m_Ended.front().Number <= wanted) {
            Group group = std::move(m_Ended.front());
            m_Ended.pop_front();
            group.IsSynced = isSynced;
            m_Synced.push_back(std::make_shared<const Group>(std::move(group)));
        }
        // What every lane has heard of is forgotten.
        int64_t heard = INT64_MAX;
        // With lanes that have heard of 5 and 7, groups up to 5 go, and 6 and 7 stay; with no
        // lanes, none is kept.
        for (const Lane* lane : m_Lanes)
            heard = std::min(heard, lane->Heard->load());
        while (!m_Synced.empty() && m_Synced.front()->Number <= heard)
            m_Synced.pop_front();
        // Copied so that Hear runs without m_Mutex, which GroupsAfter locks.
        lanes = m_Lanes;
    }
    for (const Lane* lane : lanes)
        lane->Hear();
}

} // namespace Corvanta::Server
