/*
 * Copies the rows of a SQLite store into a PostgreSQL one, table by table, in a single transaction
 * on the target. CopyStore opens both with one deferral queue, has their tables made and runs what
 * was deferred, and only then reads. Tables go in the order of their foreign keys, so that a row's
 * referred table is filled before it. Each row travels as the text of a JSON array, because an
 * engine returns only the first column of a result. Counts are compared after each table, and the
 * identity sequences are moved on before the commit.
 */
#include "server/storage/StoreCopy.h"

#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"

#include <fmt/format.h>

#include <mutex>

namespace Corvanta::Server {
namespace {

// Each store keeps its own version.
constexpr std::string_view kVersionTable = "schema_version";

int64_t CountOf(StoreEngine& engine, const std::string& table) {
    return std::stoll(engine.RunText("SELECT count(*) FROM " + StoreEngine::Quoted(table), {}).front());
}

// Empty tables pass, so a target left with bare tables by a failed copy can be tried again. The
// version table is passed over, as it may hold a row without any data having been copied.
void RefuseIfNotEmpty(StoreEngine& engine) {
    for (const std::string& table : engine.Tables())
        if (table != kVersionTable && CountOf(engine, table) > 0)
            throw DatabaseException(fmt::format(
                "The target already holds data (in {0}): copy only into an empty database", table));
}

/// A deferral that keeps what it is given, from any thread, until the copy runs it.
class Queue {
public:
    // The deferral holds a pointer to this queue, so the queue must outlive each database that was
    // given it.
    Database::Defer Defer() {
        return [this](std::function<void()> action) {
            const std::scoped_lock lock(m_Mutex);
            m_Actions.push_back(std::move(action));
        };
    }

    void RunAll() {
        for (;;) {
            std::vector<std::function<void()>> actions;
            {
                const std::scoped_lock lock(m_Mutex);
                // Taken out under the lock but run without it, since an action may defer another;
                // the loop goes on until a round finds none.
                actions = std::exchange(m_Actions, {});
            }
            if (actions.empty())
                return;
            for (const auto& action : actions)
                action();
        }
    }

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Actions;
};

// A string is returned as a view into `value`, which must therefore live until the statement has
// run. Numbers with a fraction, such as 1.5, are among what is refused.
StoreParameter ParameterOf(const Json::Value& value) {
    if (value.is_string())
        return std::string_view(value.get_string());
    if (value.is_int64())
        return value.get_int64();
    if (value.is_null())
        return nullptr;
    throw DatabaseException("The file holds a value that the store never writes: " + Json::Serialize(value));
}

int64_t CopyTable(StoreEngine& from, StoreEngine& to, const std::string& table) {
    const StoreParameter name[] = {table};
    const std::vector<std::string> columns =
        Transform(from.RunText("SELECT name FROM pragma_table_info(?)", name), StoreEngine::Quoted);
    // The same list serves the SELECT and the INSERT, so the two stores may hold their columns in
    // different orders. Columns id and name give json_array(id, name) and VALUES (?, ?), and a row
    // then arrives as [7,"milk"].
    const std::string list = Strings::Join(columns, ", ");
    const std::string insert =
        fmt::format("INSERT INTO {0} ({1}) VALUES ({2})", StoreEngine::Quoted(table), list,
                    Strings::Join(std::vector<std::string>(columns.size(), "?"), ", "));
    int64_t copied = 0;
    for (const std::string& row :
         from.RunText(fmt::format("SELECT json_array({0}) FROM {1}", list, StoreEngine::Quoted(table)), {})) {
        const Json::Value values = Json::Parse(row);
        std::vector<StoreParameter> parameters;
        for (const Json::Value& value : values.as_array())
            parameters.push_back(ParameterOf(value));
        to.RunText(insert, parameters);
        ++copied;
    }
    return copied;
}

/// The tables in an order in which each comes after those that its rows refer to.
std::vector<std::string> InOrderOfReference(StoreEngine& from) {
    std::vector<std::string> waiting = from.Tables(), ordered;
    while (!waiting.empty()) {
        // Each round takes the first table whose references are all in `ordered`: if items refers
        // to lists, lists goes first and items in the next round. A table's reference to itself is
        // let through, or it would wait for itself for ever.
        const auto ready = std::ranges::find_if(waiting, [&](const std::string& table) {
            const StoreParameter name[] = {table};
            return std::ranges::all_of(from.RunText("SELECT \"table\" FROM pragma_foreign_key_list(?)", name),
                                       [&](const std::string& referred) {
                                           return referred == table || Contains(ordered, referred);
                                       });
        });
        if (ready == waiting.end())
            throw DatabaseException("The file's tables refer to one another in a circle");
        ordered.push_back(*ready);
        waiting.erase(ready);
    }
    return ordered;
}

/// Identity columns go on from the highest number copied.
void AdvanceIdentities(StoreEngine& to) {
    for (const std::string& column : to.RunText(
             "SELECT table_name || ' ' || column_name FROM information_schema.columns WHERE table_schema = "
             "current_schema() AND is_identity = 'YES'",
             {})) {
        const auto parts = Strings::Split(column, " ");
        // Rows copied with their own numbers do not move the sequence. With `false`, setval makes
        // the given number the next one handed out: after a highest of 41 that is 42, and for an
        // empty table 1. The table's name is quoted because pg_get_serial_sequence parses it as an
        // identifier, while it takes the column's name literally.
        to.RunText(
            fmt::format("SELECT setval(pg_get_serial_sequence('{0}', '{1}'), coalesce(max({2}), 0) + 1, "
                        "false) FROM {3}",
                        StoreEngine::Quoted(parts.at(0)), parts.at(1), StoreEngine::Quoted(parts.at(1)),
                        StoreEngine::Quoted(parts.at(0))),
            {});
    }
}

} // namespace

std::vector<CopiedTable> CopyStore(const Files::Path& file, const StoreLocation& target,
                                   const std::function<void(Database&)>& makeTables) {
    if (!exists(file))
        throw DatabaseException("There is no database at " + file.string());
    Queue queue;
    Database source(file, queue.Defer());
    Database copy(target, queue.Defer());
    // Asked before makeTables, so that a target with data is refused unchanged.
    RefuseIfNotEmpty(copy.Engine());
    makeTables(source);
    makeTables(copy);
    queue.RunAll();

    StoreEngine &from = source.Engine(), &to = copy.Engine();
    std::vector<CopiedTable> copied;
    to.Begin();
    try {
        // Another copy may have begun meanwhile.
        RefuseIfNotEmpty(to);
        const std::vector<std::string> targetTables = to.Tables();
        for (const std::string& table : InOrderOfReference(from)) {
            if (table == kVersionTable)
                continue;
            if (std::ranges::find(targetTables, table) == targetTables.end())
                throw DatabaseException(fmt::format("The target has no table {0}", table));
            const int64_t rows = CopyTable(from, to, table);
            // The file is counted again after the copy, so a row added to it or removed meanwhile
            // can show up here and undo everything.
            if (CountOf(from, table) != rows || CountOf(to, table) != rows)
                throw DatabaseException(
                    fmt::format("The rows of {0} do not count the same on both sides", table));
            copied.push_back({table, rows});
        }
        AdvanceIdentities(to);
        to.RunText("COMMIT", {});
    } catch (...) {
        if (to.IsInTransaction())
            to.RunText("ROLLBACK", {});
        throw;
    }
    return copied;
}

} // namespace Corvanta::Server
