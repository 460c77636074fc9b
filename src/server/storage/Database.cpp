#include "server/storage/Database.h"

#include "core/ScopeExit.h"
#include "core/time/Clock.h"
#include "server/http/QuietLog.h"
#include "server/storage/AllocatingVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace Corvanta::Server {

Database::Database(const Files::Path& file, Defer defer)
    : m_Connection(nullptr, sqlite3_close),
      m_Defer(std::move(defer)),
      m_File(file),
      m_LogFile(file.string() + "-wal") {
    // SQLite would create the file readable by everyone; its log takes the same rights.
    if (!exists(file))
        Files::WriteAtomically(file, "");

    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                       AllocatingVfs());
    m_Connection.reset(connection);
    if (status != SQLITE_OK)
        Fail();
    // A commit only writes the log; the syncing thread makes it durable, as a checkpoint does.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA foreign_keys = ON");
    if (m_Defer)
        m_Syncer = std::jthread([this](std::stop_token stop) { SyncUntilStopped(stop); });
}

Database::~Database() {
    m_Syncer = {};
    if (m_LogDescriptor >= 0)
        close(m_LogDescriptor);
}

void Database::Write(const char* sql, Parameters parameters) {
    if (m_IsGroupDoomed)
        throw DatabaseException("An earlier write of this group failed");
    if (!std::exchange(m_IsGroupOpen, true)) {
        m_Defer([this] { Commit(); });
        Run("BEGIN IMMEDIATE");
    }
    Run(sql, parameters);
}

std::vector<std::string> Database::Read(const char* sql, Parameters parameters) {
    return Run(sql, parameters);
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

void Database::AfterCommit(std::function<void(bool)> action) {
    if (m_IsGroupOpen)
        return m_Waiting.push_back(std::move(action));
    if (m_Unsynced.empty())
        return action(true);
    // It depends on what was committed before it, not on a group that was undone.
    if (!m_Unsynced.back().IsCommitted)
        m_Unsynced.push_back({m_LastBatch, true, {}});
    m_Unsynced.back().Actions.push_back(std::move(action));
}

void Database::Commit() {
    if (!m_IsGroupOpen)
        return;
    bool isCommitted = false;
    if (!m_IsGroupDoomed)
        QuietLog::Catching([&] {
            Run("COMMIT");
            isCommitted = true;
        });
    if (!sqlite3_get_autocommit(m_Connection.get()))
        QuietLog::Catching([&] { Run("ROLLBACK"); });
    m_IsGroupOpen = m_IsGroupDoomed = false;

    // Even an undone group waits for the sync, since its actions must follow those of earlier groups.
    m_Unsynced.push_back({++m_LastBatch, isCommitted, std::exchange(m_Waiting, {})});
    {
        const std::scoped_lock lock(m_Mutex);
        m_SyncWanted = m_LastBatch;
    }
    m_Wake.notify_one();
}

void Database::Flush() {
    Commit();
    Complete(m_LastBatch, Sync());
}

bool Database::Sync() {
    int descriptor = -1;
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_LogDescriptor < 0)
            m_LogDescriptor = open(m_LogFile.c_str(), O_RDONLY | O_CLOEXEC);
        descriptor = m_LogDescriptor;
    }
    return descriptor >= 0 && fdatasync(descriptor) == 0;
}

void Database::SyncUntilStopped(std::stop_token stop) {
    for (int64_t synced = 0;;) {
        int64_t wanted = 0;
        {
            std::unique_lock lock(m_Mutex);
            if (!m_Wake.wait(lock, stop, [&] { return m_SyncWanted > synced; }))
                return;
            wanted = m_SyncWanted;
        }
        const bool isSynced = Sync();
        synced = wanted;
        m_Defer([this, wanted, isSynced] { Complete(wanted, isSynced); });
    }
}

void Database::Complete(int64_t lastNumber, bool isSynced) {
    while (!m_Unsynced.empty() && m_Unsynced.front().Number <= lastNumber) {
        const Batch batch = std::move(m_Unsynced.front());
        m_Unsynced.pop_front();
        for (const auto& action : batch.Actions)
            action(isSynced && batch.IsCommitted);
    }
}

std::vector<std::string> Database::Run(const char* sql, Parameters parameters) {
    if (!m_Statements.contains(sql)) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(m_Connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK)
            Fail();
        m_Statements.try_emplace(sql, prepared, sqlite3_finalize);
    }
    sqlite3_stmt* statement = m_Statements.at(sql).get();
    const ScopeExit reset([&] { sqlite3_reset(statement); });

    for (int index = 1; const Parameter& parameter : parameters) {
        const auto* text = std::get_if<std::string_view>(&parameter);
        const int status =
            text ? sqlite3_bind_text(statement, index++, text->data(), int(text->size()), SQLITE_STATIC)
                 : sqlite3_bind_int64(statement, index++, std::get<int64_t>(parameter));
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

void Database::Fail() {
    m_IsGroupDoomed = m_IsGroupOpen;
    const int error = sqlite3_system_errno(m_Connection.get());
    if (sqlite3_errcode(m_Connection.get()) == SQLITE_FULL || error == ENOSPC || error == EFBIG)
        throw DatabaseException("The database cannot be written: its disk is full");
    throw DatabaseException(std::string("The database failed: ") + sqlite3_errmsg(m_Connection.get()));
}

} // namespace Corvanta::Server
