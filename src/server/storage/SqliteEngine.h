#pragma once

#include "core/io/Files.h"
#include "server/storage/StoreEngine.h"

#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Corvanta::Server {

/// The household's store: one SQLite file in WAL mode. A commit only writes the log; a sync of the log
/// makes it durable, as a checkpoint does. The file has one writer, so a key needs no lock: the write turn
/// (`SqliteFile`) keeps the lanes that share it apart. A connection of a lane is `isShared`, so that the
/// services keep what they hold in memory as they would with other servers.
class SqliteEngine final : public StoreEngine {
public:
    explicit SqliteEngine(const Files::Path& file, bool isShared = false);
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

private:
    std::vector<std::string> Step(sqlite3_stmt* statement, std::span<const StoreParameter> parameters);
    [[noreturn]] void Fail();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_Statements;
    Files::Path m_File;
    bool m_IsShared;
};

} // namespace Corvanta::Server
