#include "server/storage/SqliteEngine.h"

#include "core/ScopeExit.h"
#include "server/storage/AllocatingVfs.h"

#include <sqlite3.h>

#include <cerrno>

namespace Corvanta::Server {

std::string StoreEngine::Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

SqliteEngine::SqliteEngine(const Files::Path& file, bool isShared)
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
    // The log is cut back to what it holds whenever it begins anew, so that its size says how much waits
    // to be checkpointed; left at its largest, it would ask for a checkpoint after every sync.
    Run("PRAGMA journal_size_limit = 0", {});
    Run("PRAGMA foreign_keys = ON", {});
    // The lanes' connections share the file; one that finds it busy for a moment, as while the log is
    // begun anew, waits rather than fails.
    if (m_IsShared)
        Run("PRAGMA busy_timeout = 5000", {});
}

SqliteEngine::~SqliteEngine() = default;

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
