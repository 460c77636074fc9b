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
    void Want() {
        {
            const std::scoped_lock lock(Mutex);
            if (std::exchange(IsWanted, true))
                return;
        }
        if (Others)
            Others([this] { RunApart(); });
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

    /// Once the log has begun anew, what was copied of it before counts for nothing.
    void Restarted() {
        const std::scoped_lock lock(Mutex);
        Copied = 0;
    }

    void Serve(std::stop_token stop) {
        for (;;) {
            {
                std::unique_lock lock(Mutex);
                if (!Wake.wait(lock, stop, [&] { return IsWanted; }))
                    return;
            }
            RunApart();
        }
    }

    SqliteEngine Connection;
    const Runner Others;
    mutable std::mutex Mutex;
    std::condition_variable_any Wake;
    bool IsWanted = false, IsRunning = false;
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
    // Only a log that grew past twice a checkpoint's frames, as under a load that leaves a checkpoint no
    // pause, is cut back to that, so that the file takes at most 8 MB of the disk. A log begins anew a little
    // past `kCheckpointFrames`, so a limit of those frames cut it back each time, in the commit that began it
    // anew: 6 ms of the lane on average and up to 41, seven to eleven times a second at 5,000 codes.
    RunText(fmt::format("PRAGMA journal_size_limit = {0}", int64_t(2 * kCheckpointFrames) * (4096 + 24)), {});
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
    // What a failure leaves is tried again after the next commit. The file's own sync is left to whoever
    // syncs the log next (`SyncWhatIsDue`), or else to the write that begins the log anew: it took 2 to 21
    // ms, three quarters of such a checkpoint, on the lane that serves 5,000 codes a second.
    {
        const auto leftDue = LeaveFileSyncsDue();
        sqlite3_wal_checkpoint_v2(connection, database, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    checkpointer.EndInLine();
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
