#pragma once

#include "core/io/Files.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Corvanta::Server {

class DatabaseException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The server's one SQLite file, committed in groups: writes gather in a transaction until `Commit`,
/// and whatever depends on them is held back until then. So one sync serves many requests, and nobody
/// hears of a change that a crash could undo.
class Database {
public:
    using Parameter = std::variant<std::string_view, int64_t>;
    using Parameters = std::initializer_list<Parameter>;

    /// `requestCommit` is called when a group opens. It should have `Commit` called soon, but not at once.
    Database(const Files::Path& file, std::function<void()> requestCommit);
    ~Database();

    /// `sql` is a literal. A failure throws and dooms the whole group.
    void Write(const char* sql, Parameters parameters = {});

    /// The first column of every row.
    std::vector<std::string> Read(const char* sql, Parameters parameters = {});

    /// Runs `action` once everything written so far is durable or has been undone, and tells it which.
    /// Actions run in the order given.
    void AfterCommit(std::function<void(bool isDurable)> action);

    void Commit();

private:
    std::vector<std::string> Run(const char* sql, Parameters parameters = {});
    [[noreturn]] void Fail();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_Statements;
    std::function<void()> m_RequestCommit;
    std::vector<std::function<void(bool)>> m_Waiting;
    bool m_IsGroupOpen = false, m_IsGroupDoomed = false;
};

} // namespace Corvanta::Server
