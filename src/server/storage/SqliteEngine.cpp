#include "server/storage/SqliteEngine.h"

#include "core/ScopeExit.h"
#include "server/http/QuietLog.h"
#include "server/storage/AllocatingVfs.h"

#include <fmt/format.h>
#include <pthread.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Corvanta::Server {

std::string StoreEngine::Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

/// What checkpoints the log apart from the writer, on its own connection: a thread of its own, unless the
/// engine was given another way to run them.
struct SqliteEngine::Checkpointer {
    Checkpointer(const Files::Path& file, Runner apart)
        : Connection(file, false, true), Others(std::move(apart)) {
        if (!Others)
            Thread = std::jthread([this](std::stop_token stop) {
                // Or it keeps the name of the thread that started it, such as a lane's.
                pthread_setname_np(pthread_self(), "checkpointing");
                Serve(stop);
            });
    }

    /// Asks for a checkpoint apart, unless one is asked for already.
    void Want() { Ask(IsWanted, &Checkpointer::RunApart); }
    /// Asks for the file's sync that a checkpoint in line left due, unless it is asked for already.
    void WantFileSync() { Ask(IsFileSyncWanted, &Checkpointer::RunFileSync); }

    /// Has the thread, or whatever runs the work apart, do `work`, unless `wanted` says it is asked for.
    void Ask(bool& wanted, void (Checkpointer::*work)()) {
        {
            const std::scoped_lock lock(Mutex);
            if (std::exchange(wanted, true))
                return;
        }
        if (Others)
            Others([this, work] { (this->*work)(); });
        else
            Wake.notify_one();
    }

    void RunApart() {
        {
            const std::scoped_lock lock(Mutex);
            IsWanted = false;
            // One in line does what this would.
            if (std::exchange(IsRunning, true))
                return;
        }
        // Passive: it takes no lock from the writer, and copies what was committed when it began. Busy means
        // that another checkpoint runs, which leaves the rest for the next.
        int copied = 0;
        const int status = sqlite3_wal_checkpoint_v2(Connection.m_Connection.get(), nullptr,
                                                     SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied);
        if (status != SQLITE_OK && status != SQLITE_BUSY)
            QuietLog::Error(std::string("The log could not be checkpointed: ") +
                            sqlite3_errmsg(Connection.m_Connection.get()));
        const std::scoped_lock lock(Mutex);
        IsRunning = false;
        Copied = std::max(Copied, copied);
        ++Counts.Apart;
    }

    /// For the committing connection, with the frames that the log holds: whether it is to checkpoint what
    /// is left itself, which it is once none runs apart and either the last one apart left little or the log
    /// holds the most. No checkpoint starts apart until `EndInLine`.
    bool BeginInLine(int frames) {
        const std::scoped_lock lock(Mutex);
        if (IsRunning || (frames - Copied > kLittleLeft && frames < kMostFrames))
            return false;
        IsRunning = true;
        return true;
    }

    void EndInLine() {
        const std::scoped_lock lock(Mutex);
        IsRunning = false;
        ++Counts.InLine;
    }

    /// The sync left due, while the syncing thread syncs the log for the group whose commit left it: that
    /// thread then waits for what is left of it, so that the group's replies wait for the longer of the two
    /// syncs, not for both in turn, and the lane's next commit, which may begin the log anew, for neither.
    void RunFileSync() {
        {
            const std::scoped_lock lock(Mutex);
            IsFileSyncWanted = false;
        }
        // One that fails stays due, for the syncing thread or the log's new header.
        SyncWhatIsDue(Connection.m_File);
    }

    /// Once the log has begun anew, what was copied of it before counts for nothing.
    void Restarted() {
        const std::scoped_lock lock(Mutex);
        Copied = 0;
    }

    void Serve(std::stop_token stop) {
        for (;;) {
            bool isWanted = false, isFileSyncWanted = false;
            {
                std::unique_lock lock(Mutex);
                if (!Wake.wait(lock, stop, [&] { return IsWanted || IsFileSyncWanted; }))
                    return;
                isFileSyncWanted = IsFileSyncWanted;
                isWanted = IsWanted;
            }
            // The sync first: the log cannot begin anew before it.
            if (isFileSyncWanted)
                RunFileSync();
            if (isWanted)
                RunApart();
        }
    }

    SqliteEngine Connection;
    const Runner Others;
    mutable std::mutex Mutex;
    std::condition_variable_any Wake;
    bool IsWanted = false, IsRunning = false, IsFileSyncWanted = false;
    int Copied = 0; ///< Of the frames that the log holds, by the last checkpoint apart.
    Checkpoints Counts;
    std::jthread Thread;
};

SqliteEngine::SqliteEngine(const Files::Path& file, bool isShared, Runner apart)
    : SqliteEngine(file, isShared, false) {
    m_Apart = std::move(apart);
}

SqliteEngine::SqliteEngine(const Files::Path& file, bool isShared, bool isCheckpointer)
    : m_Connection(nullptr, sqlite3_close), m_File(file), m_IsShared(isShared) {
    // SQLite would create the file readable by everyone; its log takes the same rights.
    if (!exists(file))
        Files::WriteAtomically(file, "");

    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                       AllocatingVfs());
    m_Connection.reset(connection);
    if (status != SQLITE_OK)
        Fail();
    Run("PRAGMA journal_mode = WAL", {});
    Run("PRAGMA synchronous = NORMAL", {});
    // The log's file keeps its size, and is written over in place each time it begins anew: cut back to
    // nothing, every frame written after that would take new pages of the system's cache and new blocks of
    // the disk, each sync would have to write the file's size too, and the cut itself cost as much again.
    // Only a log that grew past twice the most that a commit lets it hold (`kMostFrames`), as under a load
    // that leaves no checkpoint a pause, is cut back to that, so that the file takes at most 33 MB of the
    // disk. The cut is made by the commit that begins the log anew: with a limit of twice a checkpoint's
    // frames (8 MB), a log of 5,000 codes a second, which often held 2,000 to 4,000 frames before it could
    // begin anew, was cut back five times a second, 8 to 9 ms of the lane each and up to 20.
    RunText(fmt::format("PRAGMA journal_size_limit = {0}", int64_t(2 * kMostFrames) * (4096 + 24)), {});
    Run("PRAGMA foreign_keys = ON", {});
    // A request's savepoint keeps the pages it changes in memory, not in a file of its own.
    Run("PRAGMA temp_store = MEMORY", {});
    // In place of SQLite's checkpoints on the committing connection, which would hold its thread.
    if (!isCheckpointer)
        sqlite3_wal_hook(m_Connection.get(), &SqliteEngine::AfterCommit, this);
    // Every connection shares the file, with the checkpointer's at least; one that finds it busy for a
    // moment, as while the log is begun anew or its index read by another, waits rather than fails.
    Run("PRAGMA busy_timeout = 5000", {});
}

SqliteEngine::~SqliteEngine() = default;

int SqliteEngine::AfterCommit(void* engine, sqlite3* connection, const char* database, int frames) {
    auto& self = *static_cast<SqliteEngine*>(engine);
    const bool isRestarted = frames < std::exchange(self.m_LogFrames, frames);
    if (isRestarted && self.m_Checkpointer)
        self.m_Checkpointer->Restarted();
    if (frames < kCheckpointFrames)
        return SQLITE_OK;
    // Nothing may be thrown through SQLite: a checkpointer that cannot be opened leaves the log as it is,
    // and the next commit tries again.
    if (!self.m_Checkpointer)
        try {
            self.m_Checkpointer = std::make_unique<Checkpointer>(self.m_File, self.m_Apart);
        } catch (const std::exception& error) {
            QuietLog::Error(error.what());
            return SQLITE_OK;
        }
    Checkpointer& checkpointer = *self.m_Checkpointer;
    if (!checkpointer.BeginInLine(frames)) {
        // Past the most, no new checkpoint starts apart: once the one under way ends, a commit finishes.
        if (frames < kMostFrames)
            checkpointer.Want();
        return SQLITE_OK;
    }
    // What a failure leaves is tried again after the next commit. The file's own sync is left due: it took 2
    // to 21 ms, three quarters of such a checkpoint, on the lane that serves 5,000 codes a second. The
    // checkpointer's thread starts it at once, beside the log's sync for this commit; whoever syncs the log
    // next (`SyncWhatIsDue`) waits for it or runs it, or else the write that begins the log anew.
    {
        const auto leftDue = LeaveFileSyncsDue();
        sqlite3_wal_checkpoint_v2(connection, database, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    checkpointer.EndInLine();
    if (IsSyncDue(self.m_File))
        checkpointer.WantFileSync();
    return SQLITE_OK;
}

SqliteEngine::Checkpoints SqliteEngine::CheckpointsRun() const {
    Checkpoints counts;
    if (m_Checkpointer) {
        const std::scoped_lock lock(m_Checkpointer->Mutex);
        counts = m_Checkpointer->Counts;
    }
    counts.LogFrames = m_LogFrames;
    return counts;
}

std::vector<std::string> SqliteEngine::Run(const char* sql, std::span<const StoreParameter> parameters) {
    if (!m_Statements.contains(sql)) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(m_Connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK)
            Fail();
        m_Statements.try_emplace(sql, prepared, sqlite3_finalize);
    }
    return Step(m_Statements.at(sql).get(), parameters);
}

std::vector<std::string> SqliteEngine::RunText(const std::string& sql,
                                               std::span<const StoreParameter> parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_Connection.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    return Step(statement.get(), parameters);
}

std::vector<std::string> SqliteEngine::Step(sqlite3_stmt* statement,
                                            std::span<const StoreParameter> parameters) {
    const ScopeExit reset([&] { sqlite3_reset(statement); });
    for (int index = 1; const StoreParameter& parameter : parameters) {
        const auto* text = std::get_if<std::string_view>(&parameter);
        const auto* number = std::get_if<int64_t>(&parameter);
        const int status =
            text     ? sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_STATIC)
            : number ? sqlite3_bind_int64(statement, index, *number)
                     : sqlite3_bind_null(statement, index);
        ++index;
        if (status != SQLITE_OK)
            Fail();
    }

    std::vector<std::string> rows;
    for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (status != SQLITE_ROW)
            Fail();
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows.emplace_back(text ? text : "", sqlite3_column_bytes(statement, 0));
    }
    return rows;
}

bool SqliteEngine::IsInTransaction() {
    return !sqlite3_get_autocommit(m_Connection.get());
}

void SqliteEngine::Begin() {
    Run("BEGIN IMMEDIATE", {});
}

std::vector<std::string> SqliteEngine::Tables() {
    return Run("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
               "ORDER BY name",
               {});
}

void SqliteEngine::Fail() {
    const int error = sqlite3_system_errno(m_Connection.get());
    if (sqlite3_errcode(m_Connection.get()) == SQLITE_FULL || error == ENOSPC || error == EFBIG)
        throw DatabaseException("The database cannot be written: its disk is full");
    throw DatabaseException(std::string("The database failed: ") + sqlite3_errmsg(m_Connection.get()));
}

} // namespace Corvanta::Server
