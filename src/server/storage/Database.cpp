#include "server/storage/Database.h"

#include "core/Log.h"
#include "core/ScopeExit.h"

#include <sqlite3.h>

namespace Corvanta::Server {

Database::Database(const Files::Path& file, std::function<void()> requestCommit)
    : m_Connection(nullptr, sqlite3_close), m_RequestCommit(std::move(requestCommit)) {
    // SQLite would create the file readable by everyone; its log takes the same rights.
    if (!exists(file))
        Files::WriteAtomically(file, "");

    sqlite3* connection = nullptr;
    const int status =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_Connection.reset(connection);
    if (status != SQLITE_OK)
        Fail();
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    Run("PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

void Database::Write(const char* sql, Parameters parameters) {
    if (m_IsGroupDoomed)
        throw DatabaseException("An earlier write of this group failed");
    if (!std::exchange(m_IsGroupOpen, true)) {
        m_RequestCommit();
        Run("BEGIN IMMEDIATE");
    }
    Run(sql, parameters);
}

std::vector<std::string> Database::Read(const char* sql, Parameters parameters) {
    return Run(sql, parameters);
}

void Database::AfterCommit(std::function<void(bool)> action) {
    if (m_IsGroupOpen)
        m_Waiting.push_back(std::move(action));
    else
        action(true);
}

void Database::Commit() {
    if (m_IsGroupOpen && !m_IsGroupDoomed)
        Log::Catching([&] { Run("COMMIT"); });
    if (!sqlite3_get_autocommit(m_Connection.get()))
        Log::Catching([&] { Run("ROLLBACK"); });

    m_IsGroupOpen = false;
    const bool isDurable = !std::exchange(m_IsGroupDoomed, false);
    for (const auto& action : std::exchange(m_Waiting, {}))
        action(isDurable);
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
    throw DatabaseException(std::string("The database failed: ") + sqlite3_errmsg(m_Connection.get()));
}

} // namespace Corvanta::Server
