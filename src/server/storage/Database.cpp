#include "server/storage/Database.h"

#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "server/http/QuietLog.h"
#include "server/storage/AllocatingVfs.h"
#include "server/storage/PostgresEngine.h"
#include "server/storage/SqliteEngine.h"
#include "server/storage/StoreNotices.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace Corvanta::Server {
namespace {
std::unique_ptr<StoreEngine> EngineFor(const StoreLocation& location) {
    if (location.IsPostgres())
        return std::make_unique<PostgresEngine>(location.Url);
    return std::make_unique<SqliteEngine>(location.File);
}

} // namespace

Database::Database(const StoreLocation& location, Defer defer, std::shared_ptr<SqliteFile> file)
    : m_Location(location),
      m_Engine(file ? std::make_unique<SqliteEngine>(file->File(), true) : EngineFor(location)),
      m_Defer(std::move(defer)),
      m_Notices(std::make_unique<StoreNotices>(*this)),
      m_File(std::move(file)) {
    if (m_File) {
        m_FileLane = {.Hear = [this] { m_Defer([this] { HearGroups(); }); }, .Heard = &m_Heard};
        m_File->Join(&m_FileLane);
    } else if (m_Defer && !m_Engine->IsDurableAtCommit())
        m_Syncer = std::jthread([this](std::stop_token stop) { SyncUntilStopped(stop); });
}

Database::Database(const Files::Path& file, Defer defer)
    : Database(StoreLocation{.File = file}, std::move(defer)) {}

Database::~Database() {
    if (m_File) {
        // Nothing that it wrote was answered yet, but the turn is the other lanes' too.
        QuietLog::Catching([&] { GiveTurn(true); });
        m_File->Leave(&m_FileLane);
    }
    m_Notices.reset();
    m_Syncer = {};
    if (m_LogDescriptor >= 0)
        close(m_LogDescriptor);
}

std::vector<std::string> Database::Write(const char* sql, Parameters parameters) {
    // With no savepoint around its last write, nothing would undo both.
    if (m_Request && m_Request->IsLastWritten)
        throw std::logic_error("A request wrote after its last write");
    OpenForWriting();
    return Run(sql, parameters);
}

std::vector<std::string> Database::WriteLast(const char* sql, Parameters parameters) {
    const bool isAlone = m_Request && !m_Request->HasSavepoint && !m_Request->IsDoomed &&
                         !m_Request->IsLastWritten && !m_File && !m_Engine->IsTransactionPerRequest();
    if (!isAlone) {
        auto rows = Write(sql, parameters);
        if (m_Request)
            m_Request->IsLastWritten = true;
        return rows;
    }
    OpenForWriting(false);
    m_Request->IsLastWritten = m_Request->IsStatementApart = true;
    return Run(sql, parameters);
}

std::vector<std::string> Database::Read(const char* sql, Parameters parameters) {
    return Run(sql, parameters);
}

void Database::LockKey(std::string_view key) {
    if (!m_Engine->IsShared())
        return;
    OpenForWriting();
    // A key is held until the transaction ends, so a second lock of it would only cost a round trip.
    if (m_HeldKeys.contains(key))
        return;
    Guarded([&] { m_Engine->LockKey(key); });
    m_HeldKeys.emplace(key);
}

void Database::Notify(std::string_view channel, std::string_view payload) {
    if (!m_Engine->IsShared())
        return;
    OpenForWriting();
    // The same notice twice in one transaction is heard once.
    auto notice = std::pair(std::string(channel), std::string(payload));
    if (Contains(m_Told, notice))
        return;
    // The lanes of a file hear it from the file, with the group, and not if this request is undone; the
    // servers on PostgreSQL once it is committed (`Commit`).
    if (m_File)
        m_TurnNotices.push_back(notice);
    m_Told.push_back(std::move(notice));
}

void Database::OpenForWriting(bool isSavepointWanted) {
    if (m_File)
        return TakeTurn();
    if (m_IsGroupDoomed)
        throw DatabaseException("An earlier write of this group failed");
    if (m_Request && m_Request->IsDoomed)
        throw DatabaseException("An earlier write of this request failed");
    if (!std::exchange(m_IsGroupOpen, true)) {
        // A request's own transaction is committed when the request ends.
        if (!(m_Request && m_Engine->IsTransactionPerRequest()))
            m_Defer([this] { CommitUnlessSyncing(); });
        Guarded([&] { m_Engine->Begin(); });
    }
    if (isSavepointWanted && m_Request && !m_Engine->IsTransactionPerRequest() && !m_Request->HasSavepoint) {
        Guarded([&] { m_Engine->Run("SAVEPOINT request", {}); });
        m_Request->HasSavepoint = true;
    }
}

std::vector<std::string> Database::Run(const char* sql, Parameters parameters) {
    // A lane reads what the group holds once it has the turn, and what is committed before.
    StoreEngine& engine = m_File && m_IsGroupOpen ? m_File->Writer() : *m_Engine;
    return Guarded([&] { return engine.Run(sql, std::span(parameters.begin(), parameters.size())); });
}

bool Database::IsRequestApart() const {
    return m_Request &&
           (m_Request->HasSavepoint || m_Request->IsStatementApart || m_Engine->IsTransactionPerRequest());
}

template <typename Function>
auto Database::Guarded(Function function) -> decltype(function()) {
    try {
        return function();
    } catch (const DatabaseException& error) {
        if (IsRequestApart()) {
            m_Request->IsDoomed = true;
            m_Request->IsConflicted |= dynamic_cast<const DatabaseConflict*>(&error) != nullptr;
            // Its own transaction is spoilt whole, and so is the group if SQLite rolled it back for a
            // statement that failed with no savepoint around it (a full disk, say).
            m_IsGroupDoomed |= m_Engine->IsTransactionPerRequest() && m_IsGroupOpen;
            m_IsGroupDoomed |= m_Request->IsStatementApart && !m_Engine->IsInTransaction();
        } else
            m_IsGroupDoomed |= m_IsGroupOpen;
        throw;
    }
}

void Database::BeginRequest() {
    // A request's transaction holds only its own writes, and so does a lane's turn. A lane of a file hears
    // first what the other lanes have told in the groups synced so far, whose writers may have been answered
    // already: a caller who heard of a change from one lane then finds it in every lane's memory too.
    if (m_File) {
        GiveTurn(false);
        HearGroups();
    } else if (m_Engine->IsTransactionPerRequest())
        Commit();
    else
        CompleteSynced();
    m_Request = Request{.FirstAction = m_Waiting.size()};
}

Database::RequestEnd Database::EndRequest() {
    const RequestEnd end = m_Request->IsConflicted ? RequestEnd::Conflicted
                           : m_Request->IsDoomed   ? RequestEnd::Undone
                                                   : RequestEnd::Kept;
    if (m_File) {
        GiveTurn(false);
        m_Request.reset();
        return end;
    }
    const Request request = *std::exchange(m_Request, std::nullopt);
    if (m_Engine->IsTransactionPerRequest()) {
        Commit();
        return end;
    }
    if (!request.HasSavepoint && !request.IsStatementApart)
        return end;
    // A statement that ran apart is undone by SQLite if it failed, and there is no savepoint to end.
    if (request.HasSavepoint)
        QuietLog::Catching([&] {
            try {
                if (request.IsDoomed)
                    m_Engine->Run("ROLLBACK TO request", {});
                m_Engine->Run("RELEASE request", {});
            } catch (const DatabaseException&) {
                m_IsGroupDoomed = true;
                throw;
            }
        });
    if (request.IsDoomed)
        for (size_t index = request.FirstAction; index < m_Waiting.size(); ++index)
            m_Waiting[index] = [action = std::move(m_Waiting[index])](bool) { action(false); };
    // A group waits for the last sync to end, but not for ever on a slow disk.
    if (++m_GroupRequests >= kMostRequestsInGroup)
        Commit();
    return end;
}

void Database::AddSweep(std::function<void()> sweep) {
    m_Sweeps.push_back(std::move(sweep));
}

void Database::SweepIfDue() {
    const TimeSpan now = Clock::SinceStartup();
    if (m_LastSweep && now - *m_LastSweep < kSweepEvery)
        return;
    m_LastSweep = now;
    // In a group of their own, so that a failure dooms no request's writes.
    Commit();
    for (const auto& sweep : m_Sweeps)
        QuietLog::Catching(sweep);
    Commit();
}

void Database::AfterCommit(std::function<void(bool)> action, Runs runs) {
    if (m_IsGroupOpen) {
        m_IsWaitingAnywhere &= runs == Runs::Anywhere;
        return m_Waiting.push_back(std::move(action));
    }
    if (m_File) {
        // What it read may be of any group whose commit has begun, and the actions keep their order.
        const int64_t seen =
            std::max(m_File->NewestVisible(), m_Unsynced.empty() ? 0 : m_Unsynced.back().Number);
        if (seen <= m_Heard)
            return action(true);
        // Until the lane hears of the group that it last wrote in, what it does depends on that group, as
        // a request's answer does on the group of its writes.
        if (m_Unsynced.empty() || (m_Unsynced.back().IsCommitted && m_Unsynced.back().Number != seen))
            m_Unsynced.push_back({seen, true, {}});
        m_Unsynced.back().Number = seen;
        return m_Unsynced.back().Actions.push_back(std::move(action));
    }
    {
        const std::scoped_lock lock(m_Mutex);
        // Behind the actions that another thread is running, even if none is left to wait for.
        if (!m_Unsynced.empty() || m_IsRunning) {
            // It depends on what was committed before it, not on a group that was undone, and was synced
            // with the last batch if that was.
            if (m_Unsynced.empty() || !m_Unsynced.back().IsCommitted)
                m_Unsynced.push_back({m_LastBatch,
                                      true,
                                      {},
                                      0,
                                      false,
                                      m_Unsynced.empty() ? std::optional(true) : m_Unsynced.back().IsSynced});
            m_Unsynced.back().IsAnywhere &= runs == Runs::Anywhere;
            return m_Unsynced.back().Actions.push_back(std::move(action));
        }
    }
    action(true);
}

void Database::RunAnywhereIn(Defer scope) {
    const std::scoped_lock lock(m_Mutex);
    m_AnywhereScope = std::move(scope);
}

bool Database::WhileSyncing(std::function<void()> action) {
    if (!m_Syncer.joinable())
        return false;
    const std::scoped_lock lock(m_WhileSyncingMutex);
    m_WhileSyncing = std::move(action);
    return true;
}

void Database::Commit() {
    if (m_File)
        return GiveTurn(true);
    if (!m_IsGroupOpen)
        return;
    bool isCommitted = false;
    m_GroupRequests = 0;
    if (!m_IsGroupDoomed)
        QuietLog::Catching([&] {
            m_Engine->Run("COMMIT", {});
            isCommitted = true;
        });
    if (m_Engine->IsInTransaction())
        QuietLog::Catching([&] { m_Engine->Run("ROLLBACK", {}); });
    m_IsGroupOpen = m_IsGroupDoomed = false;
    // Each notice is a statement of its own, which writes nothing and so waits for no flush, sent while the
    // keys are still held: the next writer of a key then tells of its change after this one. A notice that
    // fails leaves the commit as it is; the listeners read what they missed on their own (`StoreNotices`).
    if (isCommitted)
        for (const auto& [channel, payload] : m_Told)
            QuietLog::Catching([&] { m_Engine->Notify(channel, payload); });
    if (!m_HeldKeys.empty())
        QuietLog::Catching([&] { m_Engine->UnlockKeys(); });
    m_HeldKeys.clear();
    m_Told.clear();

    // Even an undone group waits its turn, since its actions must follow those of earlier groups.
    const int64_t number = ++m_LastBatch;
    size_t size = 0;
    {
        const std::scoped_lock lock(m_Mutex);
        Batch& batch = m_Unsynced.emplace_back(number, isCommitted, std::exchange(m_Waiting, {}));
        batch.IsAnywhere = std::exchange(m_IsWaitingAnywhere, true);
        if (!m_Engine->IsDurableAtCommit())
            m_SyncWanted = m_LastBatch;
        size = batch.Actions.size();
    }
    // The next group takes about as many: its list is not grown a step at a time at every request.
    m_Waiting.reserve(size);
    if (m_Engine->IsDurableAtCommit()) {
        if (m_Defer)
            m_Defer([this, number] { Complete(number, true); });
        return;
    }
    m_Wake.notify_one();
}

void Database::CommitUnlessSyncing() {
    if (m_Syncer.joinable()) {
        const std::scoped_lock lock(m_Mutex);
        // The syncing thread asks for it once the disk is done.
        if (m_IsSyncing) {
            m_IsCommitWanted = true;
            return;
        }
    }
    Commit();
}

void Database::Flush() {
    if (m_File) {
        GiveTurn(true);
        m_File->SyncNow();
        return HearGroups();
    }
    Commit();
    Complete(m_LastBatch, Sync());
}

bool Database::Sync() {
    if (m_Engine->IsDurableAtCommit())
        return true;
    int descriptor = -1;
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_LogDescriptor < 0)
            m_LogDescriptor = open(m_Engine->LogFile().c_str(), O_RDONLY | O_CLOEXEC);
        descriptor = m_LogDescriptor;
    }
    const bool isSynced = descriptor >= 0 && fdatasync(descriptor) == 0;
    // The file's own sync that a checkpoint in line left (`SqliteEngine`), before the next group commits.
    SyncWhatIsDue(m_Location.File);
    return isSynced;
}

void Database::SyncUntilStopped(std::stop_token stop) {
    pthread_setname_np(pthread_self(), "syncing");
    for (int64_t synced = 0;;) {
        int64_t wanted = 0;
        {
            std::unique_lock lock(m_Mutex);
            if (!m_Wake.wait(lock, stop, [&] { return m_SyncWanted > synced; }))
                return;
            wanted = m_SyncWanted;
            m_IsSyncing = true;
        }
        {
            const std::scoped_lock lock(m_WhileSyncingMutex);
            if (m_WhileSyncing)
                QuietLog::Catching(m_WhileSyncing);
        }
        const bool isSynced = Sync();
        synced = wanted;
        bool isLaneWanted = false, isAnywhere = false;
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsSyncing = false;
            MarkSynced(wanted, isSynced);
            isAnywhere = bool(m_AnywhereScope);
            // The group that gathered meanwhile is for that thread to commit, so that the next sync starts
            // while these groups' replies and pushes go out here.
            isLaneWanted = m_IsCommitWanted || !isAnywhere;
            m_IsAnySynced = m_IsAnySynced || isLaneWanted;
        }
        if (isLaneWanted)
            m_Defer([this] { CompleteSynced(); });
        if (isAnywhere && RunSynced(false)) {
            m_IsAnySynced = true;
            m_Defer([this] { CompleteSynced(); });
        }
    }
}

void Database::MarkSynced(int64_t lastNumber, bool isSynced) {
    for (Batch& batch : m_Unsynced) {
        if (batch.Number > lastNumber)
            break;
        if (!batch.IsSynced)
            batch.IsSynced = isSynced;
    }
}

bool Database::RunSynced(bool isOnItsThread) {
    Defer scope;
    {
        const std::scoped_lock lock(m_Mutex);
        // That one goes on until nothing is left that it may run, and leaves the rest to this thread.
        if (m_IsRunning)
            return false;
        m_IsRunning = true;
        scope = m_AnywhereScope;
    }
    const auto isReady = [&] {
        return !m_Unsynced.empty() && m_Unsynced.front().IsSynced &&
               (isOnItsThread || m_Unsynced.front().IsAnywhere);
    };
    const auto runReady = [&] {
        for (;;) {
            Batch batch{0, false, {}};
            {
                const std::scoped_lock lock(m_Mutex);
                if (!isReady())
                    return;
                batch = std::move(m_Unsynced.front());
                m_Unsynced.pop_front();
            }
            const bool isDurable = *batch.IsSynced && batch.IsCommitted;
            for (const auto& action : batch.Actions)
                if (isOnItsThread)
                    action(isDurable);
                else
                    QuietLog::Catching([&] { action(isDurable); });
        }
    };
    const auto stop = [&] {
        const std::scoped_lock lock(m_Mutex);
        m_IsRunning = false;
    };
    for (;;) {
        try {
            // What they send is handed on inside the scope, before another thread may run later actions.
            if (scope)
                scope(runReady);
            else
                runReady();
        } catch (...) {
            stop();
            throw;
        }
        const std::scoped_lock lock(m_Mutex);
        if (isReady())
            continue;
        m_IsRunning = false;
        return !m_Unsynced.empty() && m_Unsynced.front().IsSynced;
    }
}

void Database::CompleteSynced() {
    if (!m_IsAnySynced.load(std::memory_order_acquire))
        return;
    bool isCommitWanted = false;
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsAnySynced = false;
        isCommitWanted = std::exchange(m_IsCommitWanted, false);
    }
    // The group that gathered meanwhile is committed first, so that its sync runs while these groups'
    // actions do.
    if (isCommitWanted)
        Commit();
    RunSynced(true);
}

void Database::Complete(int64_t lastNumber, bool isSynced) {
    {
        const std::scoped_lock lock(m_Mutex);
        MarkSynced(lastNumber, isSynced);
    }
    RunSynced(true);
}

void Database::TakeTurn() {
    if (m_IsGroupDoomed)
        throw DatabaseException("An earlier write of this turn failed");
    if (m_Request && m_Request->IsDoomed)
        throw DatabaseException("An earlier write of this request failed");
    if (m_IsGroupOpen)
        return;
    m_Group = m_File->TakeTurn();
    m_IsGroupOpen = true;
    // Outside a request, the turn goes back once what is queued on this thread now has run.
    if (!m_Request)
        m_Defer([this] { QuietLog::Catching([&] { GiveTurn(false); }); });
    Guarded([&] { m_File->Writer().Run("SAVEPOINT request", {}); });
    m_HasTurnSavepoint = true;
    if (m_Request)
        m_Request->HasSavepoint = true;
}

void Database::GiveTurn(bool isCommitNow) {
    if (!m_IsGroupOpen)
        return;
    const bool isUndone = m_IsGroupDoomed || (m_Request && m_Request->IsDoomed);
    // Undone alone if its savepoint can be rolled back, or else with the whole group.
    bool isSpoilt = isUndone && !m_HasTurnSavepoint;
    if (m_HasTurnSavepoint)
        QuietLog::Catching([&] {
            try {
                if (isUndone)
                    m_File->Writer().Run("ROLLBACK TO request", {});
                m_File->Writer().Run("RELEASE request", {});
            } catch (const DatabaseException&) {
                isSpoilt = true;
                throw;
            }
        });
    std::vector<Action> actions = std::exchange(m_Waiting, {});
    m_Waiting.reserve(actions.size());
    if (isUndone)
        for (Action& action : actions)
            action = [action = std::move(action)](bool) { action(false); };
    m_Unsynced.push_back({m_Group, false, std::move(actions), m_Group});
    auto notices = std::exchange(m_TurnNotices, {});
    if (isUndone)
        notices.clear();
    m_IsGroupOpen = m_IsGroupDoomed = m_HasTurnSavepoint = false;
    m_HeldKeys.clear();
    m_Told.clear();
    m_File->GiveTurn(std::move(notices), isSpoilt, isCommitNow);
}

void Database::HearGroups() {
    bool isAnyLost = false;
    for (const auto& group : m_File->GroupsAfter(m_Heard)) {
        for (Batch& batch : m_Unsynced)
            if (!batch.IsCommitted && batch.Group == group->Number)
                batch.IsGroupKept = group->IsCommitted;
        while (!m_Unsynced.empty() && m_Unsynced.front().Number <= group->Number) {
            const Batch batch = std::move(m_Unsynced.front());
            m_Unsynced.pop_front();
            const bool isDurable = group->IsSynced && (batch.IsCommitted || batch.IsGroupKept);
            for (const auto& action : batch.Actions)
                action(isDurable);
        }
        isAnyLost |= group->IsCommitted && !group->IsSynced;
        if (group->IsSynced && m_Notices->IsListening())
            for (const auto& [channel, payload] : group->Notices)
                m_Notices->Hear(channel, payload);
        m_Heard = group->Number;
    }
    // What a group that is not known to be on disk told is not heard, and the lanes read anew instead.
    if (isAnyLost)
        m_Notices->Missed();
}

} // namespace Corvanta::Server
