#pragma once

#include "core/io/Files.h"
#include "core/time/DateTime.h"
#include "server/storage/SqliteFile.h"
#include "server/storage/StoreEngine.h"
#include "server/storage/StoreLocation.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Corvanta::Server {

class StoreNotices;

/// The server's store, committed in groups: writes gather in a transaction until `Commit`, and whatever
/// depends on them is held back until they are durable. Nobody hears of a change that a crash could undo.
///
/// The engine is SQLite (a household's one file) or PostgreSQL (a database that several servers share);
/// the services speak SQLite's dialect to both. On SQLite, the disk is synced on a thread of its own, and
/// one sync serves every group committed since the last, so requests keep being served while it waits. On
/// PostgreSQL, `COMMIT` returns once the group is durable.
///
/// A request's writes are kept apart between `BeginRequest` and `EndRequest`: on SQLite in a savepoint of
/// the group, on PostgreSQL in a transaction of its own that commits when the request ends. A failure then
/// undoes that request's writes alone.
///
/// A lane of a server on SQLite shares the file's group with the other lanes (`SqliteFile`): it reads on a
/// connection of its own until it writes, locks a key or tells something, and from then holds the file's
/// write turn, until the request ends (or, outside a request, until what is queued on its thread has run).
/// Its store is then shared as PostgreSQL's is: the other lanes hear what it tells once the group is durable.
class Database {
public:
    using Parameter = StoreParameter;
    using Parameters = std::initializer_list<Parameter>;

    /// Runs a function on the thread that uses the database, after what is already queued there. Any
    /// thread may call it.
    using Defer = std::function<void(std::function<void()>)>;

    /// `defer` is left empty by those who only read. With `file`, a lane's share of a SQLite file that other
    /// lanes share too, which is the location's.
    Database(const StoreLocation& location, Defer defer, std::shared_ptr<SqliteFile> file = nullptr);
    /// The SQLite file.
    Database(const Files::Path& file, Defer defer);
    ~Database();

    /// `sql` is a literal. A failure throws and dooms the request, or outside a request the whole group.
    /// The group is committed soon, but not at once. Returns the first column of what a `RETURNING`
    /// clause gives.
    std::vector<std::string> Write(const char* sql, Parameters parameters = {});

    /// As `Write`, for a request's last write, after which it writes nothing more. Where it is the request's
    /// one write too, on a SQLite file of its own, it runs without the request's savepoint: SQLite undoes a
    /// statement that fails by itself, so the request leaves nothing behind all the same, and the
    /// savepoint's two statements are spared. A write after that one throws.
    std::vector<std::string> WriteLast(const char* sql, Parameters parameters = {});

    /// The first column of every row.
    std::vector<std::string> Read(const char* sql, Parameters parameters = {});

    /// Holds `key` (a lobby's id, an account's) until the request's writes are committed and its notices
    /// sent, so that requests for one key run one at a time whichever server they reach, and their notices
    /// follow one another as their commits do. Call it before reading what the request will change.
    /// SQLite's file has one writer: a lane takes the write turn, and a server of one lane does nothing.
    void LockKey(std::string_view key);

    /// Tells the servers that listen on `channel`, once this request's writes are committed, in the order
    /// asked; they are the others that share a PostgreSQL store, or the lanes that share a SQLite file. On
    /// PostgreSQL a notice goes after its commit rather than in it, so that the database may flush many
    /// commits at once: one that notifies is committed alone. A server of one lane on SQLite has nobody else
    /// listening, and does nothing.
    void Notify(std::string_view channel, std::string_view payload);

    /// Where an action may run: on the thread that uses the database, or on whichever thread learns that
    /// its group is durable, for one that touches nothing but what it holds and what any thread may call
    /// (a reply, a push to sockets).
    enum class Runs { OnItsThread, Anywhere };

    /// Runs `action` once everything written so far is durable or has been undone, and tells it which.
    /// Actions run in the order given, one at a time, whichever thread runs them.
    void AfterCommit(std::function<void(bool isDurable)> action, Runs runs = Runs::OnItsThread);

    /// Lets the syncing thread of a SQLite file of its own run the synced groups' actions that run
    /// `Anywhere` itself, as soon as the disk is done, each in a call of `scope`, rather than leave them to
    /// the thread that uses the database. Elsewhere, and until this is called, they run on that thread.
    void RunAnywhereIn(Defer scope);

    /// Runs `action` on the syncing thread of a SQLite file of its own as each sync of the disk begins, for
    /// work that the synced groups' actions want done by the time it ends (their pushes packed), so that the
    /// thread that uses the database wakes nobody for it. Returns false where there is no such thread, and
    /// `action` never runs. An empty one takes it back, once a call under way has returned.
    bool WhileSyncing(std::function<void()> action);

    /// Ends the open group. Its actions run when it is durable.
    void Commit();

    /// How a request ended: its writes kept, undone by a failure, or undone by a conflict with another
    /// writer, after which the same request may be run again.
    enum class RequestEnd { Kept, Undone, Conflicted };

    /// Requests do not nest. The actions that a request adds hear that it was undone if it was.
    void BeginRequest();
    RequestEnd EndRequest();

    /// Where it lives. With PostgreSQL, the file is not used, but the keys kept beside the store are in
    /// its folder.
    const StoreLocation& Location() const { return m_Location; }
    const Files::Path& File() const { return m_Location.File; }
    StoreEngine& Engine() { return *m_Engine; }

    /// What the other servers that share the store tell this one. It listens once started.
    StoreNotices& Notices() { return *m_Notices; }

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

    /// A committed group, waiting for the disk. A lane's batch waits for the sync of the file's group of
    /// that number; `IsCommitted` there says that its actions wait for nothing else, as a read's do, and
    /// otherwise they hear whether `Group`, which the lane wrote in, was kept.
    struct Batch {
        int64_t Number;
        bool IsCommitted;
        std::vector<Action> Actions;
        int64_t Group = 0;
        bool IsGroupKept = false;
        /// On a file of its own: whether the sync that covers it is done, and how.
        std::optional<bool> IsSynced;
        bool IsAnywhere = true; ///< Whether every action may run `Anywhere`.
    };

    /// The request between `BeginRequest` and `EndRequest`.
    struct Request {
        size_t FirstAction = 0; ///< Its first action in `m_Waiting`.
        bool HasSavepoint = false, IsDoomed = false, IsConflicted = false;
        /// Whether its last write was made (`WriteLast`), and whether that, its one write, ran apart with no
        /// savepoint.
        bool IsLastWritten = false, IsStatementApart = false;
    };

    void OpenForWriting(bool isSavepointWanted = true);
    /// Runs a statement, and dooms what a failure spoils.
    std::vector<std::string> Run(const char* sql, Parameters parameters);
    template <typename Function>
    auto Guarded(Function function) -> decltype(function());
    bool IsRequestApart() const;

    bool Sync();
    void SyncUntilStopped(std::stop_token stop);
    /// Runs the actions of the batches up to that number.
    void Complete(int64_t lastNumber, bool isSynced);
    /// With `m_Mutex` held: tells the batches up to that number how their sync went.
    void MarkSynced(int64_t lastNumber, bool isSynced);
    /// Runs the synced batches in order from the first, those that run `Anywhere` only unless on the thread
    /// that uses the database, unless another thread runs them already. Returns whether some are left that
    /// only that thread may run.
    bool RunSynced(bool isOnItsThread);
    /// Ends the open group, or while the disk syncs the last one leaves it open for the syncing thread to
    /// end once it is done: a sync cannot start sooner, and one commit of a larger group writes each page
    /// that its requests share once.
    void CommitUnlessSyncing();
    static constexpr int kMostRequestsInGroup = 1024;
    /// Commits the group that waited for the sync, if one did, and runs the actions of the groups synced
    /// since it last ran: as the syncing thread asks once it is done, and as each request begins, which may
    /// be sooner.
    void CompleteSynced();

    // A lane's share of a SQLite file.
    void TakeTurn();
    /// Ends what the lane wrote since it took the turn: kept, or undone if it failed.
    void GiveTurn(bool isCommitNow);
    /// Runs the actions and hears the notices of the groups synced since the last it heard of.
    void HearGroups();

    StoreLocation m_Location;
    std::unique_ptr<StoreEngine> m_Engine;
    Defer m_Defer;
    std::unique_ptr<StoreNotices> m_Notices;
    std::vector<Action> m_Waiting;
    bool m_IsWaitingAnywhere = true;
    /// Shared with the syncing thread on a file of its own, under `m_Mutex`.
    std::deque<Batch> m_Unsynced;
    int64_t m_LastBatch = 0;
    std::vector<std::function<void()>> m_Sweeps;
    std::optional<TimeSpan> m_LastSweep;
    bool m_IsGroupOpen = false, m_IsGroupDoomed = false;
    int m_GroupRequests = 0; ///< Those that wrote in the open group.
    /// What the open transaction holds and is to tell once committed, on a shared store.
    std::set<std::string, std::less<>> m_HeldKeys;
    std::vector<std::pair<std::string, std::string>> m_Told;
    std::optional<Request> m_Request;

    // A lane's share of a SQLite file, where `m_IsGroupOpen` says that it holds the write turn and
    // `m_IsGroupDoomed` that what it wrote outside a request failed.
    std::shared_ptr<SqliteFile> m_File;
    SqliteFile::Lane m_FileLane;
    std::atomic<int64_t> m_Heard = 0; ///< The newest of the file's groups that it has heard of.
    int64_t m_Group = 0;
    bool m_HasTurnSavepoint = false;
    std::vector<std::pair<std::string, std::string>> m_TurnNotices;

    // Shared with the syncing thread.
    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    int64_t m_SyncWanted = 0;
    bool m_IsSyncing = false, m_IsCommitWanted = false;
    /// Set once a sync has left something to the thread that uses the database: a group to commit, or
    /// synced actions that only it may run, which it does in `CompleteSynced`.
    std::atomic<bool> m_IsAnySynced = false;
    /// Whether a thread is running synced actions, which it goes on doing until none is left that it may.
    bool m_IsRunning = false;
    Defer m_AnywhereScope;
    /// What runs as each sync begins, under its own mutex so that taking it back waits for a call under way.
    std::mutex m_WhileSyncingMutex;
    std::function<void()> m_WhileSyncing;
    int m_LogDescriptor = -1;
    std::jthread m_Syncer;
};

} // namespace Corvanta::Server
