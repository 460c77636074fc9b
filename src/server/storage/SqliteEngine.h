#pragma once

#include "core/io/Files.h"
#include "server/storage/StoreEngine.h"

#include <functional>
#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Corvanta::Server {

/// The household's store: one SQLite file in WAL mode. A commit only writes the log; a sync of the log
/// makes it durable, as a checkpoint does. The file has one writer, so a key needs no lock: the write turn
/// (`SqliteFile`) keeps the lanes that share it apart. A connection of a lane is `isShared`, so that the
/// services keep what they hold in memory as they would with other servers.
///
/// The log is checkpointed apart from whoever commits: once a commit leaves `kCheckpointFrames` in it, a
/// thread of the engine's own, on a connection of its own, copies them into the file and syncs it, while
/// the writer goes on. A checkpoint that meets newer commits cannot let the log begin anew, so the
/// committing connection checkpoints what is left itself, once none runs apart and the last left no more
/// than `kLittleLeft` frames (or the log holds `kMostFrames`), and its next write begins the log again. That
/// checkpoint leaves the file's own sync due (`LeaveFileSyncsDue`), which the engine's thread then starts
/// beside the log's sync, for whoever syncs the log next to wait for or run, as the log's new header does.
class SqliteEngine final : public StoreEngine {
public:
    /// Runs a checkpoint apart, where a test would rather run it itself than have a thread do so.
    using Runner = std::function<void(std::function<void()> checkpoint)>;

    explicit SqliteEngine(const Files::Path& file, bool isShared = false, Runner apart = {});
    ~SqliteEngine() override;

    std::vector<std::string> Run(const char* sql, std::span<const StoreParameter> parameters) override;
    std::vector<std::string> RunText(const std::string& sql,
                                     std::span<const StoreParameter> parameters) override;
    bool IsInTransaction() override;
    void Begin() override;
    bool IsShared() const override { return m_IsShared; }
    void LockKey(std::string_view) override {}
    void Notify(std::string_view, std::string_view) override {}
    bool IsDurableAtCommit() const override { return false; }
    std::string LogFile() const override { return m_File.string() + "-wal"; }
    bool IsTransactionPerRequest() const override { return false; }
    std::vector<std::string> Tables() override;

    /// SQLite's own threshold, some 4 MB of log.
    static constexpr int kCheckpointFrames = 1000;
    static constexpr int kLittleLeft = kCheckpointFrames / 4;
    static constexpr int kMostFrames = 4 * kCheckpointFrames;

    /// The checkpoints run so far, apart and by the committing connection, and the frames that the log
    /// held after the last commit.
    struct Checkpoints {
        int Apart = 0, InLine = 0, LogFrames = 0;
    };
    Checkpoints CheckpointsRun() const;

private:
    struct Checkpointer;

    /// For the checkpointer's own connection, which commits nothing.
    SqliteEngine(const Files::Path& file, bool isShared, bool isCheckpointer);
    /// SQLite's hook after each commit, with the frames that the log holds.
    static int AfterCommit(void* engine, sqlite3* connection, const char* database, int frames);
    std::vector<std::string> Step(sqlite3_stmt* statement, std::span<const StoreParameter> parameters);
    [[noreturn]] void Fail();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_Statements;
    Files::Path m_File;
    bool m_IsShared;
    Runner m_Apart;
    int m_LogFrames = 0;
    /// Made at the first commit that asks for a checkpoint; it goes first, before the connection closes.
    std::unique_ptr<Checkpointer> m_Checkpointer;
};

} // namespace Corvanta::Server
