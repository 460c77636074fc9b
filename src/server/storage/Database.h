#pragma once

#include "core/io/Files.h"
#include "core/time/DateTime.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Corvanta::Server {

class DatabaseException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The server's one SQLite file, committed in groups: writes gather in a transaction until `Commit`,
/// and whatever depends on them is held back until they are on disk. The disk is synced on a thread of
/// its own, and one sync serves every group committed since the last, so requests keep being served
/// while it waits. Nobody hears of a change that a crash could undo.
class Database {
public:
    using Parameter = std::variant<std::string_view, int64_t>;
    using Parameters = std::initializer_list<Parameter>;

    /// Runs a function on the thread that uses the database, after what is already queued there. Any
    /// thread may call it.
    using Defer = std::function<void(std::function<void()>)>;

    /// `defer` is left empty by those who only read.
    Database(const Files::Path& file, Defer defer);
    ~Database();

    /// `sql` is a literal. A failure throws and dooms the whole group. The group is committed soon,
    /// but not at once.
    void Write(const char* sql, Parameters parameters = {});

    /// The first column of every row.
    std::vector<std::string> Read(const char* sql, Parameters parameters = {});

    /// Runs `action` once everything written so far is durable or has been undone, and tells it which.
    /// Actions run in the order given.
    void AfterCommit(std::function<void(bool isDurable)> action);

    /// Ends the open group. Its actions run when the sync after it is done.
    void Commit();

    /// The SQLite file.
    const Files::Path& File() const { return m_File; }

    /// How it runs a function on its thread, for those who share that thread.
    const Defer& Deferral() const { return m_Defer; }

    /// Commits, syncs on this thread and runs every waiting action: for start-up.
    void Flush();

    /// What has run out (codes, mails, tokens) is deleted by time in rounds, rather than by every request
    /// that adds to it: `SweepIfDue` runs every sweep once a minute has passed on the clock since the last
    /// round. A sweep's failure dooms only its group, and is tried again next round.
    void AddSweep(std::function<void()> sweep);
    void SweepIfDue();
    static constexpr TimeSpan kSweepEvery = TimeSpan::FromMinutes(1);

private:
    using Action = std::function<void(bool)>;

    /// A committed group, waiting for the disk.
    struct Batch {
        int64_t Number;
        bool IsCommitted;
        std::vector<Action> Actions;
    };

    std::vector<std::string> Run(const char* sql, Parameters parameters = {});
    [[noreturn]] void Fail();

    bool Sync();
    void SyncUntilStopped(std::stop_token stop);
    /// Runs the actions of the batches up to that number.
    void Complete(int64_t lastNumber, bool isSynced);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_Statements;
    Defer m_Defer;
    Files::Path m_File, m_LogFile;
    std::vector<Action> m_Waiting;
    std::deque<Batch> m_Unsynced;
    int64_t m_LastBatch = 0;
    std::vector<std::function<void()>> m_Sweeps;
    std::optional<TimeSpan> m_LastSweep;
    bool m_IsGroupOpen = false, m_IsGroupDoomed = false;

    // Shared with the syncing thread.
    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    int64_t m_SyncWanted = 0;
    int m_LogDescriptor = -1;
    std::jthread m_Syncer;
};

} // namespace Corvanta::Server
