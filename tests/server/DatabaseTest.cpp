#include "server/storage/Database.h"

#include "core/data/Lists.h"
#include "server/storage/AllocatingVfs.h"
#include "server/storage/PostgresEngine.h"
#include "server/storage/SqliteEngine.h"
#include "server/storage/SqliteFile.h"
#include "server/storage/StoreNotices.h"
#include "support/TemporaryFolder.h"
#include "support/server/PostgresCluster.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Corvanta {
namespace {

using testing::ElementsAre;

/// The database's own thread, played by the test: what is deferred to it waits until the test runs it.
class DeferredActions {
public:
    Server::Database::Defer Defer() {
        return [this](std::function<void()> action) {
            const std::scoped_lock lock(m_Mutex);
            m_Actions.push_back(std::move(action));
            m_Added.notify_one();
        };
    }

    /// Runs the oldest, waiting for the syncing thread to defer one if need be.
    void RunNext() {
        std::unique_lock lock(m_Mutex);
        ASSERT_TRUE(m_Added.wait_for(lock, std::chrono::seconds(30), [&] { return !m_Actions.empty(); }));
        const auto action = std::move(m_Actions.front());
        m_Actions.pop_front();
        lock.unlock();
        action();
    }

    /// Waits until the syncing thread has deferred so many, without running any.
    void WaitUntilQueued(size_t count) {
        std::unique_lock lock(m_Mutex);
        ASSERT_TRUE(
            m_Added.wait_for(lock, std::chrono::seconds(30), [&] { return m_Actions.size() >= count; }));
    }

    void RunAll() {
        while (!Empty())
            RunNext();
    }

    bool Empty() {
        const std::scoped_lock lock(m_Mutex);
        return m_Actions.empty();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Added;
    std::deque<std::function<void()>> m_Actions;
};

/// Each test runs on both engines: a file of its own, or a database of its own on the test program's
/// cluster.
class Database : public testing::TestWithParam<std::string> {
protected:
    Server::StoreLocation Location() { return TestStore(GetParam(), Folder.Path); }

    auto Hear(std::string name) {
        return [this, name](bool isDurable) { Heard.push_back(name + (isDurable ? " held" : " undone")); };
    }

    const TemporaryFolder Folder;
    DeferredActions Thread;
    std::vector<std::string> Heard;
};

INSTANTIATE_TEST_SUITE_P(Engines, Database, testing::Values("sqlite", "postgresql"),
                         [](const auto& engine) { return engine.param; });

TEST_P(Database, WhatDependsOnAGroupWaitsForTheSyncAndHearsInOrderWhetherItHeld) {
    Server::Database database(Location(), Thread.Defer());
    auto& heard = Heard;
    const auto hear = [&](std::string name) { return Hear(std::move(name)); };
    auto& thread = Thread;

    database.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    database.AfterCommit(hear("created"));
    database.Commit();
    EXPECT_THAT(heard, testing::IsEmpty()) << "before the sync";
    // A reader may have seen the table, so it waits for the same sync.
    database.AfterCommit(hear("read"));

    database.Write("INSERT INTO moves VALUES (1)");
    database.AfterCommit(hear("first"));
    EXPECT_ANY_THROW(database.Write("INSERT INTO moves VALUES (1)"));
    database.AfterCommit(hear("second"));
    database.Commit();
    database.AfterCommit(hear("after"));

    while (heard.size() < 5)
        thread.RunNext();
    EXPECT_THAT(heard,
                ElementsAre("created held", "read held", "first undone", "second undone", "after held"));
    EXPECT_THAT(database.Read("SELECT count(*) FROM moves"), ElementsAre("0"));
}

TEST_P(Database, ARequestThatFailsUndoesItsOwnWritesAloneAndItsActionsHearSo) {
    Server::Database database(Location(), Thread.Defer());
    database.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    database.Flush();

    using End = Server::Database::RequestEnd;
    const auto request = [&](std::string name, std::vector<int64_t> ids) {
        database.BeginRequest();
        try {
            for (const int64_t id : ids)
                database.Write("INSERT INTO moves VALUES (?)", {id});
        } catch (const Server::DatabaseException&) {
            EXPECT_THROW(database.Write("INSERT INTO moves VALUES (?)", {int64_t(99)}),
                         Server::DatabaseException)
                << "a failed request writes no more";
        }
        database.AfterCommit(Hear(name));
        return database.EndRequest();
    };
    EXPECT_EQ(request("first", {1}), End::Kept);
    EXPECT_EQ(request("second", {2, 1}), End::Undone); // 1 is there already
    EXPECT_EQ(request("third", {3}), End::Kept);
    database.Flush();
    while (Heard.size() < 3)
        Thread.RunNext();
    EXPECT_THAT(Heard, ElementsAre("first held", "second undone", "third held"));
    EXPECT_THAT(database.Read("SELECT id FROM moves ORDER BY id"), ElementsAre("1", "3"));
}

// A request's last write, where it is its one write, runs without a savepoint on SQLite, and one that fails
// half-way (its first row written, its second refused) still leaves nothing behind, and the group's other
// requests keep theirs; after its own writes, a request's last one is undone with them. A request writes
// nothing after its last write.
TEST_P(Database, ARequestsLastWriteThatFailsLeavesNothingBehindAndTheGroupsOtherWritesStay) {
    Server::Database database(Location(), Thread.Defer());
    database.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    database.Flush();

    using End = Server::Database::RequestEnd;
    const auto request = [&](std::string name, std::vector<int64_t> before, int64_t first, int64_t second) {
        database.BeginRequest();
        try {
            for (const int64_t id : before)
                database.Write("INSERT INTO moves VALUES (?)", {id});
            database.WriteLast("INSERT INTO moves VALUES (?), (?)", {first, second});
        } catch (const Server::DatabaseException&) {
        }
        database.AfterCommit(Hear(name));
        return database.EndRequest();
    };
    EXPECT_EQ(request("first", {}, 1, 2), End::Kept);
    EXPECT_EQ(request("second", {}, 5, 1), End::Undone); // 1 is there already
    EXPECT_EQ(request("third", {6}, 7, 2), End::Undone);
    database.BeginRequest();
    database.WriteLast("INSERT INTO moves VALUES (?)", {int64_t(3)});
    EXPECT_THROW(database.Write("INSERT INTO moves VALUES (?)", {int64_t(4)}), std::logic_error);
    EXPECT_THROW(database.WriteLast("INSERT INTO moves VALUES (?)", {int64_t(4)}), std::logic_error);
    database.AfterCommit(Hear("fourth"));
    EXPECT_EQ(database.EndRequest(), End::Kept);
    EXPECT_EQ(request("fifth", {}, 8, 9), End::Kept);
    database.Flush();
    while (Heard.size() < 5)
        Thread.RunNext();
    EXPECT_THAT(Heard,
                ElementsAre("first held", "second undone", "third undone", "fourth held", "fifth held"));
    EXPECT_THAT(database.Read("SELECT id FROM moves ORDER BY id"), ElementsAre("1", "2", "3", "8", "9"));
}

TEST_P(Database, ReadsGiveTheFirstColumnAsSqlitePrintsIt) {
    Server::Database database(Location(), Thread.Defer());
    database.Write("CREATE TABLE records (id TEXT PRIMARY KEY, ticks INTEGER NOT NULL, json TEXT)");
    database.Write("INSERT INTO records VALUES (?, ?, ?)",
                   {"a", int64_t(638000000000000000), R"({"Stars": 3, "Name": "x y"})"});
    database.Write("INSERT INTO records VALUES (?, ?, ?)", {"b", int64_t(-1), nullptr});
    database.Flush();
    const struct {
        const char* sql;
        std::vector<std::string> rows;
    } cases[] = {
        {"SELECT ticks FROM records ORDER BY id", {"638000000000000000", "-1"}},
        {"SELECT json FROM records WHERE id = 'b'", {""}},
        {"SELECT id = 'a' FROM records ORDER BY id", {"1", "0"}},
        {"SELECT json_array(id, ticks, json) FROM records ORDER BY id",
         {R"(["a",638000000000000000,"{\"Stars\": 3, \"Name\": \"x y\"}"])", R"(["b",-1,null])"}},
        {"SELECT json_object('Id', id, 'Json', json(json)) FROM records WHERE id = 'a'",
         {R"({"Id":"a","Json":{"Stars":3,"Name":"x y"}})"}},
        {"SELECT coalesce(json_extract(json, '$.Name'), '') FROM records ORDER BY id", {"x y", ""}},
        {"SELECT CAST(coalesce(json_extract(json, '$.Stars'), '0') AS BIGINT) FROM records ORDER BY id",
         {"3", "0"}},
        {"SELECT id FROM records WHERE id IN (SELECT value FROM json_each(?1)) AND instr(id, ?2) > 0", {"b"}},
        {"SELECT id || ' ' || ticks FROM records WHERE id = 'b'", {"b -1"}},
    };
    for (const auto& test : cases) {
        const auto rows = std::string_view(test.sql).find("?1") != std::string_view::npos
                              ? database.Read(test.sql, {R"(["b","c"])", "b"})
                              : database.Read(test.sql);
        EXPECT_EQ(rows, test.rows) << test.sql;
    }
}

TEST_P(Database, AnUpsertAndReturningReadTheSameOnBoth) {
    Server::Database database(Location(), Thread.Defer());
    database.Write(
        "CREATE TABLE saves (owner TEXT NOT NULL, game TEXT NOT NULL, save TEXT NOT NULL, PRIMARY KEY "
        "(owner, game))");
    database.Write("CREATE TABLE mails (number INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT NOT NULL)");
    for (const char* save : {"one", "two"})
        database.Write(
            "INSERT INTO saves VALUES (?, ?, ?) ON CONFLICT (owner, game) DO UPDATE SET save = excluded.save",
            {"ada", "corvanta", save});
    database.Write("INSERT OR IGNORE INTO saves VALUES (?, ?, ?)", {"ada", "corvanta", "three"});
    EXPECT_THAT(database.Write("INSERT INTO mails (text) VALUES (?) RETURNING number", {"hi"}),
                ElementsAre("1"));
    EXPECT_THAT(database.Write("INSERT INTO mails (text) VALUES (?) RETURNING number", {"ho"}),
                ElementsAre("2"));
    database.Flush();
    EXPECT_THAT(database.Read("SELECT save FROM saves"), ElementsAre("two"));
}

// A server of one lane on SQLite: the syncing thread hands the lane what it has synced, and a request that
// begins before the lane has run that hears it first, so that its own answer never waits behind a sync that
// is done; nothing is heard twice, nor before its sync.
TEST(SqliteGroups, ARequestHearsTheSyncsDoneBeforeItBeginsOnceAndNeverBeforeTheSync) {
    const TemporaryFolder folder;
    DeferredActions thread;
    Server::Database database(folder.Path / "server.sqlite", thread.Defer());
    std::vector<std::string> heard;
    const auto move = [&](std::string name, int64_t id) {
        database.BeginRequest();
        database.Write("INSERT INTO moves VALUES (?)", {id});
        database.AfterCommit(
            [&heard, name](bool isDurable) { heard.push_back(name + (isDurable ? " held" : " undone")); });
        return database.EndRequest();
    };
    database.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    database.Flush();
    thread.WaitUntilQueued(2); // the group's end, and what the syncing thread hands on after its sync
    thread.RunAll();

    ASSERT_EQ(move("first", 1), Server::Database::RequestEnd::Kept);
    thread.RunNext(); // the lane ends the group once what was queued has run, and the disk syncs it
    thread.WaitUntilQueued(1);
    EXPECT_THAT(heard, testing::IsEmpty()) << "synced, but the lane has not heard so yet";
    ASSERT_EQ(move("second", 2), Server::Database::RequestEnd::Kept);
    EXPECT_THAT(heard, ElementsAre("first held")) << "heard as the next request began";
    while (heard.size() < 2)
        thread.RunNext();
    thread.RunAll();
    EXPECT_THAT(heard, ElementsAre("first held", "second held"));
    EXPECT_THAT(database.Read("SELECT id FROM moves ORDER BY id"), ElementsAre("1", "2"));
}

/// What actions heard, and on which thread, from the lane's thread and the syncing one; an action can be
/// held as it begins.
class HeardAcross {
public:
    std::function<void(bool)> Hear(std::string name, bool isHeld = false) {
        return [this, name, isHeld](bool isDurable) {
            std::unique_lock lock(m_Mutex);
            if (isHeld) {
                ++m_Runs;
                m_Changed.notify_all();
                m_Changed.wait(lock, [&] { return !m_IsHeld; });
            }
            m_Heard.push_back(name + (isDurable ? " held" : " undone") +
                              (std::this_thread::get_id() == m_Lane ? "" : " aside"));
            m_Changed.notify_all();
        };
    }

    /// Where the syncing thread runs them.
    Server::Database::Defer Scope() {
        return [this](const std::function<void()>& run) {
            ++m_Scopes;
            run();
        };
    }

    /// Holds the actions that are to be held as they begin, from the next.
    void Hold() {
        const std::scoped_lock lock(m_Mutex);
        m_IsHeld = true;
        m_RunsBeforeHeld = m_Runs;
    }

    void WaitUntilHeld() {
        std::unique_lock lock(m_Mutex);
        ASSERT_TRUE(
            m_Changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_Runs > m_RunsBeforeHeld; }));
    }

    void Release() {
        const std::scoped_lock lock(m_Mutex);
        m_IsHeld = false;
        m_Changed.notify_all();
    }

    int Scopes() const { return m_Scopes; }

    std::vector<std::string> WaitFor(size_t count) {
        std::unique_lock lock(m_Mutex);
        EXPECT_TRUE(
            m_Changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_Heard.size() >= count; }));
        return m_Heard;
    }

    std::vector<std::string> Now() {
        const std::scoped_lock lock(m_Mutex);
        return m_Heard;
    }

private:
    const std::thread::id m_Lane = std::this_thread::get_id();
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Heard;
    int m_Runs = 0, m_RunsBeforeHeld = 0;
    bool m_IsHeld = false;
    std::atomic<int> m_Scopes = 0;
};

// With a scope to run in, the syncing thread of a file of its own runs the synced actions that may run
// anywhere as soon as the disk is done, without waiting for the lane, and leaves a group with any other
// action to the lane whole; whichever runs them, they run in the order given, and one added while the syncing
// thread runs the earlier ones waits for them.
TEST(SqliteGroups, TheSyncingThreadRunsWhatMayRunAnywhereInOrderAndLeavesTheRestToTheLane) {
    using Runs = Server::Database::Runs;
    const TemporaryFolder folder;
    DeferredActions thread;
    HeardAcross heard;
    Server::Database database(folder.Path / "server.sqlite", thread.Defer());
    database.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    database.Flush();
    thread.WaitUntilQueued(2);
    thread.RunAll();
    database.RunAnywhereIn(heard.Scope());
    const auto move = [&](int64_t id, auto&&... actions) {
        database.BeginRequest();
        database.Write("INSERT INTO moves VALUES (?)", {id});
        (database.AfterCommit(std::get<0>(actions), std::get<1>(actions)), ...);
        ASSERT_EQ(database.EndRequest(), Server::Database::RequestEnd::Kept);
        thread.RunNext(); // the lane ends the group
    };

    move(1, std::pair(heard.Hear("reply"), Runs::Anywhere), std::pair(heard.Hear("push"), Runs::Anywhere));
    EXPECT_THAT(heard.WaitFor(2), ElementsAre("reply held aside", "push held aside"));

    move(2, std::pair(heard.Hear("second"), Runs::Anywhere),
         std::pair(heard.Hear("lane's"), Runs::OnItsThread));
    thread.WaitUntilQueued(1);
    EXPECT_THAT(heard.Now(), testing::SizeIs(2)) << "a group with an action of the lane's is the lane's";
    // Read on the lane, it waits for the same sync as the group before it.
    database.AfterCommit(heard.Hear("read"), Runs::Anywhere);
    thread.RunAll();
    EXPECT_THAT(heard.Now(), ElementsAre("reply held aside", "push held aside", "second held", "lane's held",
                                         "read held"));

    heard.Hold();
    move(3, std::pair(heard.Hear("third", true), Runs::Anywhere));
    heard.WaitUntilHeld(); // the third is on disk, and its action under way
    database.AfterCommit(heard.Hear("after"), Runs::Anywhere);
    EXPECT_THAT(heard.Now(), testing::SizeIs(5)) << "behind what the syncing thread is running";
    heard.Release();
    EXPECT_THAT(heard.WaitFor(7),
                ElementsAre("reply held aside", "push held aside", "second held", "lane's held", "read held",
                            "third held aside", "after held aside"));
    thread.RunAll();
    EXPECT_GE(heard.Scopes(), 2);
    EXPECT_THAT(database.Read("SELECT count(*) FROM moves"), ElementsAre("3"));
}

// What is to be ready by the time a sync ends (the group's pushes packed) runs on the syncing thread as each
// sync begins, before any of the synced group's actions, and not once taken back; a lane of a shared file has
// no syncing thread of its own to run it.
TEST(SqliteGroups, WhatRunsWhileTheDiskSyncsRunsAsEachSyncBeginsBeforeTheGroupsActions) {
    const TemporaryFolder folder;
    DeferredActions thread;
    Server::Database database(folder.Path / "server.sqlite", thread.Defer());
    database.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    database.Flush();
    thread.WaitUntilQueued(2);
    thread.RunAll();
    std::mutex mutex;
    std::vector<std::string> heard;
    const auto hear = [&](std::string what) {
        const std::scoped_lock lock(mutex);
        heard.push_back(std::move(what));
    };
    const auto heardNow = [&] {
        const std::scoped_lock lock(mutex);
        return heard;
    };
    const std::thread::id lane = std::this_thread::get_id();
    ASSERT_TRUE(database.WhileSyncing(
        [&] { hear(std::this_thread::get_id() == lane ? "syncing on the lane" : "syncing aside"); }));
    const auto move = [&](int64_t id) {
        database.BeginRequest();
        database.Write("INSERT INTO moves VALUES (?)", {id});
        database.AfterCommit([&, id](bool isDurable) { hear(fmt::format("{0} {1}", id, isDurable)); });
        ASSERT_EQ(database.EndRequest(), Server::Database::RequestEnd::Kept);
        thread.RunNext(); // the lane ends the group, and the disk syncs it
        while (heardNow().empty() || !heardNow().back().starts_with(std::to_string(id)))
            thread.RunNext();
    };

    move(1);
    move(2);
    EXPECT_THAT(heardNow(), ElementsAre("syncing aside", "1 true", "syncing aside", "2 true"));
    ASSERT_TRUE(database.WhileSyncing({}));
    move(3);
    EXPECT_THAT(heardNow(), ElementsAre("syncing aside", "1 true", "syncing aside", "2 true", "3 true"));
    thread.RunAll();

    const std::shared_ptr<Server::SqliteFile> shared =
        std::make_shared<Server::SqliteFile>(folder.Path / "shared.sqlite");
    DeferredActions sharedThread;
    Server::Database sharedLane({.File = shared->File()}, sharedThread.Defer(), shared);
    EXPECT_FALSE(sharedLane.WhileSyncing([&] { hear("never"); }));
}

/// Two lanes of a server on one SQLite file, each with its own thread, played by the test.
struct SqliteLanes : testing::Test {
    const TemporaryFolder Folder;
    const std::shared_ptr<Server::SqliteFile> File =
        std::make_shared<Server::SqliteFile>(Folder.Path / "server.sqlite");
    DeferredActions Threads[2];
    Server::Database Lanes[2]{{{.File = File->File()}, Threads[0].Defer(), File},
                              {{.File = File->File()}, Threads[1].Defer(), File}};
    std::vector<std::string> Heard[2], Told[2];

    SqliteLanes() {
        Lanes[0].Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
        Lanes[0].Flush();
        for (int lane = 0; lane < 2; ++lane) {
            Lanes[lane].Notices().On(
                "moves", [this, lane](const std::string& payload) { Told[lane].push_back(payload); });
            Lanes[lane].Notices().Start();
        }
    }

    auto Hear(int lane, std::string name) {
        return [this, lane, name](bool isDurable) {
            Heard[lane].push_back(name + (isDurable ? " held" : " undone"));
        };
    }

    /// A request on `lane` that writes each id and tells of it.
    Server::Database::RequestEnd Move(int lane, std::string name, std::vector<int64_t> ids) {
        Server::Database& store = Lanes[lane];
        store.BeginRequest();
        try {
            for (const int64_t id : ids) {
                store.Notify("moves", std::to_string(id));
                store.Write("INSERT INTO moves VALUES (?)", {id});
            }
        } catch (const Server::DatabaseException&) {
        }
        store.AfterCommit(Hear(lane, std::move(name)));
        return store.EndRequest();
    }

    void RunUntil(int lane, size_t heard, size_t told = 0) {
        while ((Heard[lane].size() < heard || Told[lane].size() < told) && !testing::Test::HasFatalFailure())
            Threads[lane].RunNext();
    }
};

// The lanes' requests share the file's groups: one that fails is undone alone, and every lane hears what the
// kept ones told, once they are on disk, in the order of the turns, and nothing of the undone one.
TEST_F(SqliteLanes, ARequestUndoneInAGroupLeavesTheOthersWritesAndEveryLaneHearsTheKeptOnesInOrder) {
    using End = Server::Database::RequestEnd;
    EXPECT_EQ(Move(0, "first", {1}), End::Kept);
    EXPECT_EQ(Move(1, "second", {2, 1}), End::Undone); // 1 is there already
    EXPECT_EQ(Move(0, "third", {3}), End::Kept);
    EXPECT_EQ(Move(1, "fourth", {4}), End::Kept);
    // Nothing is heard before its group is on disk; the first group may be, once the third move begins.
    EXPECT_THAT(Heard[0], testing::AnyOf(testing::IsEmpty(), ElementsAre("first held")));
    EXPECT_THAT(Told[0], testing::AnyOf(testing::IsEmpty(), ElementsAre("1")));
    RunUntil(0, 2, 3);
    RunUntil(1, 2, 3);
    EXPECT_THAT(Heard[0], ElementsAre("first held", "third held"));
    EXPECT_THAT(Heard[1], ElementsAre("second undone", "fourth held"));
    EXPECT_THAT(Told[0], ElementsAre("1", "3", "4"));
    EXPECT_EQ(Told[1], Told[0]);
    EXPECT_THAT(Lanes[1].Read("SELECT id FROM moves ORDER BY id"), ElementsAre("1", "3", "4"));
}

// A lane that has not written reads on a connection of its own what is committed, which may be more than is
// on disk: what depends on the read waits for the sync of the newest group that it could have seen.
TEST_F(SqliteLanes, AReadWaitsForTheSyncOfTheNewestGroupThatItCouldHaveSeen) {
    Lanes[0].Write("INSERT INTO moves VALUES (7)");
    Lanes[0].Commit();
    EXPECT_THAT(Lanes[1].Read("SELECT id FROM moves"), ElementsAre("7")) << "committed, not yet synced";
    Lanes[1].AfterCommit(Hear(1, "read"));
    EXPECT_THAT(Heard[1], testing::IsEmpty());
    RunUntil(1, 1);
    EXPECT_THAT(Heard[1], ElementsAre("read held"));
    // Once heard of, the group holds nothing back.
    Lanes[1].AfterCommit(Hear(1, "again"));
    EXPECT_THAT(Heard[1], ElementsAre("read held", "again held"));
}

// A writer is answered once its group is on disk, and its caller may turn to another lane at once: that lane
// hears the group as its next request begins, whether or not it has yet run what the sync queued for it.
TEST_F(SqliteLanes, ARequestBeginsAfterWhatTheSyncedGroupsToldEveryLane) {
    ASSERT_EQ(Move(0, "first", {1}), Server::Database::RequestEnd::Kept);
    RunUntil(0, 1, 1);
    ASSERT_THAT(Heard[0], ElementsAre("first held"));
    EXPECT_THAT(Told[1], testing::IsEmpty()) << "lane 1 has run nothing yet";
    Lanes[1].BeginRequest();
    EXPECT_THAT(Told[1], ElementsAre("1"));
    Lanes[1].EndRequest();
}

/// A writer on a file of its own, whose checkpoints apart, and the file's syncs that its thread would run,
/// wait for the test to run them.
struct DatabaseCheckpoints : testing::Test {
    const TemporaryFolder Folder;
    const Files::Path File = Folder.Path / "server.sqlite";
    std::deque<std::function<void()>> Apart;
    Server::SqliteEngine Writer{
        File, false, [this](std::function<void()> checkpoint) { Apart.push_back(std::move(checkpoint)); }};
    int Rows = 0;

    DatabaseCheckpoints() {
        Writer.Run("CREATE TABLE pages (id INTEGER PRIMARY KEY, page BLOB NOT NULL)", {});
    }

    /// Commits rows of most of a page each, a frame of the log each; returns the frames that it then holds.
    int Commit(int rows = 100) {
        Writer.Begin();
        for (int row = 0; row < rows; ++row)
            Writer.Run("INSERT INTO pages (page) VALUES (zeroblob(3000))", {});
        Writer.Run("COMMIT", {});
        Rows += rows;
        return Writer.CheckpointsRun().LogFrames;
    }

    int64_t FileSize() const { return int64_t(file_size(File)); }

    /// The log's header, which changes as the log begins anew.
    std::string LogHeader() const { return Files::Read(Writer.LogFile()).substr(0, 32); }

    /// Brings the log to the threshold and has the commit after it finish what the checkpoint apart left.
    void FinishACheckpointInLine() {
        while (Commit() < Server::SqliteEngine::kCheckpointFrames)
            ;
        const int inLine = Writer.CheckpointsRun().InLine;
        Writer.Begin();
        for (int row = 0; row < 100; ++row, ++Rows)
            Writer.Run("INSERT INTO pages (page) VALUES (zeroblob(3000))", {});
        RunApart();
        Writer.Run("COMMIT", {});
        ASSERT_EQ(Writer.CheckpointsRun().InLine, inLine + 1);
    }

    void RunApart() {
        ASSERT_FALSE(Apart.empty());
        const auto checkpoint = std::move(Apart.front());
        Apart.pop_front();
        checkpoint();
    }

    /// What another connection finds in the file and its log.
    void ExpectEveryRowInASoundFile() {
        Server::SqliteEngine reader(File);
        EXPECT_THAT(reader.Run("PRAGMA integrity_check", {}), ElementsAre("ok"));
        EXPECT_THAT(reader.Run("SELECT count(*) FROM pages", {}), ElementsAre(std::to_string(Rows)));
    }
};

// The committing connection leaves the checkpoint to be run apart, asked for once however many commits
// pass the threshold meanwhile; run with nothing committed during it, it lets the next write begin the log
// anew.
TEST_F(DatabaseCheckpoints, ACommitPastTheThresholdLeavesTheCheckpointApart) {
    const int64_t emptyFile = FileSize();
    while (Commit() < Server::SqliteEngine::kCheckpointFrames)
        ASSERT_TRUE(Apart.empty());
    Commit();
    Commit();
    EXPECT_EQ(Apart.size(), 1u);
    EXPECT_EQ(Writer.CheckpointsRun().InLine, 0);
    EXPECT_EQ(FileSize(), emptyFile) << "nothing checkpointed by the writer";

    RunApart();
    EXPECT_EQ(Writer.CheckpointsRun().Apart, 1);
    EXPECT_GT(FileSize(), emptyFile + 1000 * 3000);
    EXPECT_LE(Commit(), 120) << "the log began anew";
    EXPECT_THAT(Apart, testing::IsEmpty());
    ExpectEveryRowInASoundFile();
}

// A checkpoint apart that meets a commit under way leaves that commit's frames: the commit finishes them in
// line, and the log begins anew.
TEST_F(DatabaseCheckpoints, WhatACheckpointApartLeftIsFinishedInLine) {
    while (Commit() < Server::SqliteEngine::kCheckpointFrames)
        ;
    Writer.Begin();
    for (int row = 0; row < 100; ++row, ++Rows)
        Writer.Run("INSERT INTO pages (page) VALUES (zeroblob(3000))", {});
    RunApart();
    Writer.Run("COMMIT", {});
    EXPECT_EQ(Writer.CheckpointsRun().InLine, 1);
    EXPECT_TRUE(Server::IsSyncDue(File));
    RunApart(); // the file's sync, on the engine's thread
    EXPECT_FALSE(Server::IsSyncDue(File));
    EXPECT_LE(Commit(), 120) << "the log began anew";
    EXPECT_THAT(Apart, testing::IsEmpty());
    ExpectEveryRowInASoundFile();
}

// The commit that finishes a checkpoint copies the frames into the file without waiting for the disk to hold
// them, and leaves the file's own sync due, for the engine's thread to run at once: the log keeps its header,
// and with it every frame, until that sync is done, by that thread, by whoever syncs the log next or else by
// the write that begins the log anew.
TEST_F(DatabaseCheckpoints, TheFileIsOnDiskBeforeTheLogBeginsAnew) {
    enum class SyncedBy { TheEnginesThread, TheLogsSync, TheLogsNewHeader };
    for (const SyncedBy syncedBy :
         {SyncedBy::TheEnginesThread, SyncedBy::TheLogsSync, SyncedBy::TheLogsNewHeader}) {
        SCOPED_TRACE(int(syncedBy));
        FinishACheckpointInLine();
        EXPECT_TRUE(Server::IsSyncDue(File));
        ASSERT_EQ(Apart.size(), 1u) << "the engine's thread is asked for the sync";
        auto sync = std::move(Apart.front());
        Apart.pop_front();
        const std::string header = LogHeader();
        EXPECT_THAT(Server::SqliteEngine(File).Run("SELECT count(*) FROM pages", {}),
                    ElementsAre(std::to_string(Rows)));
        if (syncedBy == SyncedBy::TheEnginesThread)
            sync();
        if (syncedBy == SyncedBy::TheLogsSync)
            EXPECT_TRUE(Server::SyncWhatIsDue(File));
        if (syncedBy != SyncedBy::TheLogsNewHeader) {
            EXPECT_FALSE(Server::IsSyncDue(File));
            EXPECT_EQ(LogHeader(), header);
        }
        const auto logSize = std::filesystem::file_size(Writer.LogFile());
        EXPECT_LE(Commit(), 120) << "the log began anew";
        EXPECT_NE(LogHeader(), header);
        EXPECT_EQ(std::filesystem::file_size(Writer.LogFile()), logSize)
            << "the log's file is written over, not cut back";
        EXPECT_FALSE(Server::IsSyncDue(File));
        EXPECT_TRUE(Server::SyncWhatIsDue(File)) << "nothing left due";
        if (syncedBy != SyncedBy::TheEnginesThread)
            sync(); // late, with nothing left to do
        EXPECT_FALSE(Server::IsSyncDue(File));
        ExpectEveryRowInASoundFile();
    }
}

// A process that ends while the file's sync is due, as a crash would end it, leaves the log whole: another
// finds every row committed and a sound file.
TEST_F(DatabaseCheckpoints, AnEndWhileTheFileSyncIsDueLosesNoCommit) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FinishACheckpointInLine();
        Files::WriteAtomically(Folder.Path / "rows", std::to_string(Rows));
        // The end, with no connection closed and nothing synced since.
        _exit(Server::IsSyncDue(File) ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the sync was not left due";
    Server::SqliteEngine reader(File);
    EXPECT_THAT(reader.Run("PRAGMA integrity_check", {}), ElementsAre("ok"));
    EXPECT_THAT(reader.Run("SELECT count(*) FROM pages", {}), ElementsAre(Files::Read(Folder.Path / "rows")));
}

// Under commits that never stop, a checkpoint apart never finds the log whole, and one that never runs
// copies nothing: either way, once the log holds the most, the committing connection checkpoints what is
// left itself, and the log begins anew from its next write.
TEST_F(DatabaseCheckpoints, ALogThatHoldsTheMostIsFinishedInLineAndBeginsAnew) {
    int frames = 0;
    while ((frames = Commit()) < Server::SqliteEngine::kMostFrames)
        ASSERT_EQ(Writer.CheckpointsRun().InLine, 0);
    EXPECT_EQ(Writer.CheckpointsRun().InLine, 1);
    const auto logSize = std::filesystem::file_size(Writer.LogFile());
    EXPECT_LE(Commit(), 120) << "the log began anew after " << frames << " frames";
    EXPECT_EQ(std::filesystem::file_size(Writer.LogFile()), logSize)
        << "a log of the most frames is written over, not cut back";

    // What was asked for apart meanwhile finds little or nothing left, and the log stays as short; the
    // file's sync was done as the log began anew.
    EXPECT_EQ(Apart.size(), 2u);
    RunApart();
    RunApart();
    EXPECT_FALSE(Server::IsSyncDue(File));
    EXPECT_LE(Commit(), 240);
    EXPECT_EQ(Writer.CheckpointsRun().InLine, 1);
    ExpectEveryRowInASoundFile();
}

// On the engine's own thread, checkpoints run beside the commits, and the file holds every row.
TEST(DatabaseCheckpointsApart, RunBesideTheCommitsAndLeaveEveryRow) {
    const TemporaryFolder folder;
    int rows = 0;
    {
        Server::SqliteEngine writer(folder.Path / "server.sqlite");
        writer.Run("CREATE TABLE pages (id INTEGER PRIMARY KEY, page BLOB NOT NULL)", {});
        for (; writer.CheckpointsRun().LogFrames < 2 * Server::SqliteEngine::kCheckpointFrames ||
               writer.CheckpointsRun().Apart == 0;) {
            writer.Begin();
            for (int row = 0; row < 50; ++row, ++rows)
                writer.Run("INSERT INTO pages (page) VALUES (zeroblob(3000))", {});
            writer.Run("COMMIT", {});
            if (rows > 20 * Server::SqliteEngine::kMostFrames)
                break;
        }
    }
    Server::SqliteEngine reader(folder.Path / "server.sqlite");
    EXPECT_THAT(reader.Run("PRAGMA integrity_check", {}), ElementsAre("ok"));
    EXPECT_THAT(reader.Run("SELECT count(*) FROM pages", {}), ElementsAre(std::to_string(rows)));
}

/// Two servers' connections to one database of their own.
struct PostgresStore : testing::Test {
    const std::string Url = PostgresCluster::Shared().NewDatabase();
    const TemporaryFolder Folder;
    DeferredActions Thread;
    Server::Database One{{.File = Folder.Path / "x", .Url = Url}, Thread.Defer()},
        Other{{.File = Folder.Path / "x", .Url = Url}, {}};
};

TEST_F(PostgresStore, AKeyIsHeldAgainstEveryOtherServerUntilTheRequestEnds) {
    const auto isFree = [&] {
        return Other.Read("SELECT pg_try_advisory_xact_lock(hashtext(?))", {"lobby 7"}) ==
               std::vector<std::string>{"1"};
    };
    // Locked twice in a request, and again in the next: each request holds it until it ends.
    for (int request = 0; request < 2; ++request) {
        One.BeginRequest();
        One.LockKey("lobby 7");
        One.LockKey("lobby 7");
        EXPECT_FALSE(isFree()) << request;
        EXPECT_EQ(One.EndRequest(), Server::Database::RequestEnd::Kept);
        EXPECT_TRUE(isFree()) << request;
    }
    // The lock outlasts the transaction, so it must be let go however the request ends: undone by a
    // failure, by a conflict with another writer, or in a group that is not a request's.
    const struct {
        const char* Failure;
        Server::Database::RequestEnd End;
    } ends[] = {{"INSERT INTO nowhere VALUES (1)", Server::Database::RequestEnd::Undone},
                {"DO $$ BEGIN RAISE EXCEPTION 'serialisation' USING ERRCODE = '40001'; END $$",
                 Server::Database::RequestEnd::Conflicted}};
    for (const auto& end : ends) {
        One.BeginRequest();
        One.LockKey("lobby 7");
        EXPECT_THROW(One.Write(end.Failure), Server::DatabaseException);
        EXPECT_FALSE(isFree()) << end.Failure;
        EXPECT_EQ(One.EndRequest(), end.End);
        EXPECT_TRUE(isFree()) << end.Failure;
    }
    One.LockKey("lobby 7");
    EXPECT_FALSE(isFree());
    One.Commit();
    EXPECT_TRUE(isFree());
}

TEST_F(PostgresStore, ANoticeThatCannotBeSentLeavesItsCommitKeptAndItsKeyFree) {
    One.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    One.Flush();
    std::vector<std::string> heard;
    One.BeginRequest();
    One.LockKey("lobby 7");
    One.Write("INSERT INTO moves VALUES (1)");
    // Longer than any notice the database takes.
    One.Notify("corvanta_push", std::string(9000, 'x'));
    One.AfterCommit([&](bool isDurable) { heard.push_back(isDurable ? "held" : "undone"); });
    EXPECT_EQ(One.EndRequest(), Server::Database::RequestEnd::Kept);
    while (heard.empty())
        Thread.RunNext();
    EXPECT_THAT(heard, ElementsAre("held"));
    EXPECT_THAT(Other.Read("SELECT id FROM moves"), ElementsAre("1"));
    EXPECT_THAT(Other.Read("SELECT pg_try_advisory_xact_lock(hashtext(?))", {"lobby 7"}), ElementsAre("1"));
}

TEST_F(PostgresStore, AnotherServerHearsANoticeOnceTheWritesWithItAreCommittedAndNeverIfUndone) {
    auto& ear = dynamic_cast<Server::PostgresEngine&>(Other.Engine());
    ear.Listen("corvanta_push");
    const auto notify = [&](std::vector<const char*> lobbies, bool isFailing) {
        One.BeginRequest();
        for (const char* lobby : lobbies)
            One.Notify("corvanta_push", lobby);
        if (isFailing)
            EXPECT_THROW(One.Write("INSERT INTO nowhere VALUES (1)"), Server::DatabaseException);
        EXPECT_THAT(ear.TakeNotices(std::chrono::milliseconds(0)), testing::IsEmpty()) << "before the commit";
        return One.EndRequest();
    };
    EXPECT_EQ(notify({"lobby 7"}, true), Server::Database::RequestEnd::Undone);
    // What the undone request told is told anew by the next, and a notice told twice is heard once.
    EXPECT_EQ(notify({"lobby 7", "lobby 8", "lobby 7"}, false), Server::Database::RequestEnd::Kept);
    std::vector<Server::PostgresEngine::Notice> notices;
    while (notices.size() < 2) {
        const auto heard = ear.TakeNotices(std::chrono::seconds(30));
        ASSERT_FALSE(heard.empty());
        Append(notices, heard);
    }
    EXPECT_THAT(ear.TakeNotices(std::chrono::milliseconds(0)), testing::IsEmpty());
    EXPECT_EQ(notices[0].Channel, "corvanta_push");
    EXPECT_THAT(Transform(notices, [](const auto& notice) { return notice.Payload; }),
                ElementsAre("lobby 7", "lobby 8"));
}

TEST_F(PostgresStore, AConflictEndsTheRequestForAnotherTryAndAFullDiskReadsAsOnSqlite) {
    One.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    One.Flush();
    const auto failWith = [&](const char* raise) {
        One.BeginRequest();
        One.Write("INSERT INTO moves VALUES (1)");
        std::string error;
        try {
            One.Write(raise);
        } catch (const Server::DatabaseException& thrown) {
            error = thrown.what();
        }
        return std::pair(One.EndRequest(), error);
    };
    const auto [conflicted, conflict] =
        failWith("DO $$ BEGIN RAISE EXCEPTION 'serialisation' USING ERRCODE = '40001'; END $$");
    EXPECT_EQ(conflicted, Server::Database::RequestEnd::Conflicted);
    const auto [undone, full] =
        failWith("DO $$ BEGIN RAISE EXCEPTION 'no room' USING ERRCODE = '53100'; END $$");
    EXPECT_EQ(undone, Server::Database::RequestEnd::Undone);
    EXPECT_EQ(full, "The database cannot be written: its disk is full");
    One.Flush();
    EXPECT_THAT(One.Read("SELECT count(*) FROM moves"), ElementsAre("0"));
}

TEST_F(PostgresStore, ALostConnectionUndoesItsGroupAndTheNextGroupConnectsAgain) {
    One.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    One.Flush();
    std::vector<std::string> heard;
    One.Write("INSERT INTO moves VALUES (1)");
    One.AfterCommit([&](bool isDurable) { heard.push_back(isDurable ? "held" : "undone"); });
    Other.Read(
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() AND "
        "pid != pg_backend_pid()");
    EXPECT_THROW(One.Write("INSERT INTO moves VALUES (2)"), Server::DatabaseException);
    One.Flush();
    EXPECT_THAT(heard, ElementsAre("undone"));
    One.Write("INSERT INTO moves VALUES (3)");
    One.Flush();
    EXPECT_THAT(Other.Read("SELECT id FROM moves"), ElementsAre("3"));
}

TEST(StoreLocation, APostgresUrlPicksPostgresAndItsPasswordIsNeverShown) {
    const struct {
        const char* option;
        bool isPostgres;
        const char* shown;
    } cases[] = {
        {"", false, "/data/server.sqlite"},
        {"postgresql://corvanta:s3cret@db.example.org:5432/corvanta", true,
         "postgresql://corvanta:***@db.example.org:5432/corvanta"},
        {"postgres://db.example.org/corvanta?user=c&password=s3cret&sslmode=require", true,
         "postgres://db.example.org/corvanta?user=c&password=***&sslmode=require"},
        {"postgresql://corvanta@db/corvanta", true, "postgresql://corvanta@db/corvanta"},
    };
    for (const auto& test : cases) {
        const auto location = Server::StoreLocation::Of(test.option, "/data");
        EXPECT_EQ(location.IsPostgres(), test.isPostgres) << test.option;
        EXPECT_EQ(location.Shown(), test.shown);
    }
    EXPECT_THROW(Server::StoreLocation::Of("mysql://db/corvanta", "/data"), std::invalid_argument);
}

TEST(StoreLocation, AServerThatCannotReachItsDatabaseSaysWhyWithoutThePassword) {
    try {
        Server::Database database({.File = {}, .Url = "postgresql://corvanta:s3cret@127.0.0.1:1/corvanta"},
                                  {});
        FAIL() << "connected to nothing";
    } catch (const Server::DatabaseException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("cannot be reached"));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("s3cret")));
    }
}

} // namespace
} // namespace Corvanta
